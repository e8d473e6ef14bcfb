// own
#include "core/settings/picked_look.h"
#include "core/settings/preferences.h"

// std
#include <initializer_list>
#include <map>

namespace {

std::map<std::string, std::string>& PickedLookNames()
{
    static std::map<std::string, std::string> names;
    return names;
}

}  // namespace

std::string LookName(const std::string& key)
{
    const auto picked = PickedLookNames().find(key);
    if (picked != PickedLookNames().end())
        return picked->second;
    return ReadPreference("Preference", key, "");
}

bool HasPickedLook(const std::string& key) { return PickedLookNames().count(key) != 0; }

void SetPickedLook(const std::string& key, const std::string& name) { PickedLookNames()[key] = name; }

void ClearPickedLook(std::initializer_list<const char*> keys)
{
    if (keys.size() == 0) {
        PickedLookNames().clear();
        return;
    }
    for (const char* key : keys)
        PickedLookNames().erase(key);
}

bool ForgetLookPreferences(std::initializer_list<const char*> keys)
{
    bool picked = false;
    for (const char* key : keys)
        picked = picked || HasPickedLook(key);
    if (picked) {
        ClearPickedLook(keys);
        return true;
    }
    for (const char* key : keys)
        WritePreference("Preference", key, "");
    return false;
}

ScopedLookNames::ScopedLookNames(const std::map<std::string, std::string>& names)
{
    for (const auto& [key, name] : names) {
        const auto handed = PickedLookNames().find(key);
        saved_[key] = handed == PickedLookNames().end() ? std::nullopt : std::optional<std::string>(handed->second);
        PickedLookNames()[key] = name;
    }
}

ScopedLookNames::~ScopedLookNames()
{
    for (const auto& [key, name] : saved_) {
        if (name)
            PickedLookNames()[key] = *name;
        else
            PickedLookNames().erase(key);
    }
}
