#pragma once
// The names of the player's own and add-on pictures that the drawing uses. They are the preference
// keys "Customized_Background", "Additional_Background", "Customized_Deck", "Additional_Deck",
// "Customized_Cards_Set" and "Additional_Cards_Set" of [Preference], unless a look that is shown
// for a while hands the drawing names of its own: the random look's pick for a deal, or a preview
// (ScopedLookNames). Those names are kept here, in memory only, so that the player's own choice
// stays in the preferences file. Writing one of those keys (the player chose again) drops the
// handed name of that key.

// std
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

// The name handed over for the key when there is one, else the stored preference.
std::string LookName(const std::string& key);
// True while a name is handed over for the key.
bool HasPickedLook(const std::string& key);
// Hands the drawing the name for the key (the random look's pick for the deal).
void SetPickedLook(const std::string& key, const std::string& name);
// Drops the handed names of the keys (all of them when the list is empty).
void ClearPickedLook(std::initializer_list<const char*> keys = {});

// Names handed to the drawing for the life of the object (a preview); when it ends each key gets
// back what it had before. Nested objects stack: the innermost name of a key wins.
class ScopedLookNames {
public:
    explicit ScopedLookNames(const std::map<std::string, std::string>& names);
    ~ScopedLookNames();
    ScopedLookNames(const ScopedLookNames&) = delete;
    ScopedLookNames& operator=(const ScopedLookNames&) = delete;

private:
    std::map<std::string, std::optional<std::string>> saved_;
};
// Names that could not be used are forgotten: when the random look picked any of the keys, its
// picks of them are dropped and true comes back; otherwise the stored preferences are written
// empty.
bool ForgetLookPreferences(std::initializer_list<const char*> keys);
