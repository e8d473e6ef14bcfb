// own
#include "engine/params/game_params.h"

// std
#include <stdexcept>

// The parameter table and its names use nothing but the standard library: the games-file
// generator, a build-time tool, compiles this file too.

namespace {

constexpr GameParamName kGameParamNames[] = {
#define QV_SCALAR_NAME_ENTRY(name, number) {#name, number, 1, false},
#define QV_ARRAY_NAME_ENTRY(name, first, size) {#name, first, size, true},
    QV_GAME_PARAM_SCALARS(QV_SCALAR_NAME_ENTRY) QV_GAME_PARAM_ARRAYS(QV_ARRAY_NAME_ENTRY)
#undef QV_SCALAR_NAME_ENTRY
#undef QV_ARRAY_NAME_ENTRY
};

}  // namespace

std::int16_t& TGameParams::At(GameParamArray array, int i)
{
    if (i < 0 || i >= array.size)
        throw std::out_of_range("game parameter " + std::to_string(array.first) + " + " + std::to_string(i));
    return values_[static_cast<std::size_t>(array.first + i)];
}

std::int16_t TGameParams::At(GameParamArray array, int i) const
{
    if (i < 0 || i >= array.size)
        throw std::out_of_range("game parameter " + std::to_string(array.first) + " + " + std::to_string(i));
    return values_[static_cast<std::size_t>(array.first + i)];
}

int TGameParams::Value(int number) const
{
    if (number < 0 || number >= GameParamCount)
        return 0;
    return values_[static_cast<std::size_t>(number)];
}

int TGameParams::Element(GameParamArray array, int i) const
{
    if (i < 0 || i >= array.size)
        return 0;
    return values_[static_cast<std::size_t>(array.first + i)];
}

void TGameParams::Set(int number, int value)
{
    if (number < 0 || number >= GameParamCount)
        return;
    values_[static_cast<std::size_t>(number)] = static_cast<std::int16_t>(value);
}

std::span<const GameParamName> GameParamNames() { return kGameParamNames; }

const GameParamName* FindGameParamName(std::string_view name)
{
    for (const GameParamName& entry : kGameParamNames) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

std::string GameParamLabel(int number)
{
    for (const GameParamName& entry : kGameParamNames) {
        if (!entry.isArray && entry.first == number)
            return std::string(entry.name);
    }
    for (const GameParamName& entry : kGameParamNames) {
        if (entry.isArray && number >= entry.first && number < entry.first + entry.size)
            return std::string(entry.name) + "[" + std::to_string(number - entry.first) + "]";
    }
    return "parameter " + std::to_string(number);
}
