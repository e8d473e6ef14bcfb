#pragma once
// The names of the player's own and add-on pictures that the drawing uses for this deal. They are
// the preference keys "Customized_Background", "Additional_Background", "Customized_Deck",
// "Additional_Deck", "Customized_Cards_Set" and "Additional_Cards_Set" of [Preference], unless the
// random look picked another item for the deal: the pick is kept here, in memory only, so that the
// player's own choice stays in the preferences file. Writing one of those keys (the player chose
// again) drops the pick of that key.

// std
#include <initializer_list>
#include <string>

// The picked name of the key when the random look picked one, else the stored preference.
std::string LookPreference(const std::string& key);
// True while the random look holds a pick for the key.
bool HasPickedLook(const std::string& key);
// Makes the name the deal's pick for the key.
void SetPickedLook(const std::string& key, const std::string& name);
// Drops the picks of the keys (all picks when the list is empty).
void ClearPickedLook(std::initializer_list<const char*> keys = {});
// Names that could not be used are forgotten: when the random look picked any of the keys, its
// picks of them are dropped and true comes back; otherwise the stored preferences are written
// empty.
bool ForgetLookPreferences(std::initializer_list<const char*> keys);
