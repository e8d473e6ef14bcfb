// own
#include "engine/rules_text.h"

std::string RulesTextScramble(std::string_view text, std::string_view key)
{
    std::string result(text);
    if (key.empty())
        return result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const unsigned sum = static_cast<unsigned char>(result[i]) + static_cast<unsigned char>(key[i % key.size()]);
        result[i] = static_cast<char>(sum & 0xFFu);
    }
    return result;
}

std::string RulesTextUnscramble(std::string_view text, std::string_view key)
{
    std::string result(text);
    if (key.empty())
        return result;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const unsigned difference =
            256u + static_cast<unsigned char>(result[i]) - static_cast<unsigned char>(key[i % key.size()]);
        result[i] = static_cast<char>(difference & 0xFFu);
    }
    return result;
}

std::string RulesTextLine(std::string_view plainKey, std::string_view plainValue)
{
    return RulesTextScramble(plainKey) + "=" + RulesTextScramble(plainValue);
}
