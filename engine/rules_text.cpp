// own
#include "engine/rules_text.h"
#include "core/scramblers.h"

// Forwards to the shift cipher on string copies of the views, and builds a key=value line by
// scrambling each side separately, leaving the equals sign readable.
std::string RulesTextScramble(std::string_view text, std::string_view key)
{
    return ShiftEncode(std::string(text), std::string(key));
}

std::string RulesTextUnscramble(std::string_view text, std::string_view key)
{
    return ShiftDecode(std::string(text), std::string(key));
}

std::string RulesTextLine(std::string_view plainKey, std::string_view plainValue)
{
    return RulesTextScramble(plainKey) + "=" + RulesTextScramble(plainValue);
}
