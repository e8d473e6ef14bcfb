// own
#include "table/look_names.h"
#include "core/preferences.h"

namespace {

// Looks a name up first among names handed over for a while and then in the preferences; scoped
// objects change that shared map and put it back.
std::map<std::string, std::string>& HandedLookNames()
{
    static std::map<std::string, std::string> names;
    return names;
}

}  // namespace

std::string LookName(const std::string& key)
{
    const auto& names = HandedLookNames();
    const auto found = names.find(key);
    return found != names.end() ? found->second : ReadPreference("Preference", key, "");
}

ScopedLookNames::ScopedLookNames(std::map<std::string, std::string> names)
{
    // The whole map is saved, so objects must end in reverse order of creation.
    saved_ = HandedLookNames();
    for (auto& [key, name] : names)
        HandedLookNames()[key] = std::move(name);
}

ScopedLookNames::~ScopedLookNames() { HandedLookNames() = std::move(saved_); }
