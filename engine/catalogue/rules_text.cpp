// own
#include "engine/catalogue/rules_text.h"
#include "core/scramblers/scramblers.h"

// std
#include <stdexcept>

std::string RulesTextScramble(std::string_view text, std::string_view key)
{
    return ShiftEncode(std::string(text), std::string(key));
}

std::string RulesTextUnscramble(std::string_view text, std::string_view key)
{
    return ShiftDecode(std::string(text), std::string(key));
}

bool MakeRulesTextLine(std::string_view plainKey, std::string_view plainValue, std::string& line)
{
    const std::string key = RulesTextScramble(plainKey);
    const std::string value = RulesTextScramble(plainValue);
    line.clear();
    if (key.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
        return false;
    line = key + "=" + value;
    return true;
}

std::string RulesTextLine(std::string_view plainKey, std::string_view plainValue)
{
    std::string line;
    if (!MakeRulesTextLine(plainKey, plainValue, line))
        throw std::invalid_argument("a rules text would hold a line break once scrambled");
    return line;
}
