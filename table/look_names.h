#pragma once
// The names of the customized and add-on card set, card back and background that the table's
// loaders draw with. They come from the preferences keys of the same names ("Customized_Cards_Set",
// "Additional_Cards_Set", "Customized_Deck", "Additional_Deck", "Customized_Background",
// "Additional_Background"), unless a look that is only shown for a while (the customize dialog's
// preview, a random look) hands the drawing names of its own with ScopedLookNames: the player's
// stored choice in Cfg.dat is never written to show another look.

// std
#include <map>
#include <string>

// The key's name as the loaders should use it now: the name handed over for this key when there
// is one, else the preference.
std::string LookName(const std::string& key);

// Names handed to the drawing for the life of the object (keys as above; a key not in the map
// keeps reading its preference). Nested objects stack: the innermost name of a key wins.
class ScopedLookNames {
public:
    explicit ScopedLookNames(std::map<std::string, std::string> names);
    ~ScopedLookNames();
    ScopedLookNames(const ScopedLookNames&) = delete;
    ScopedLookNames& operator=(const ScopedLookNames&) = delete;

private:
    std::map<std::string, std::string> saved_;
};
