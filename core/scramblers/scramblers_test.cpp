// own
#include "core/scramblers/scrambler_constants.h"
#include "core/scramblers/scramblers.h"

// std
#include <gtest/gtest.h>
#include <set>

namespace {

std::string AllBytes()
{
    std::string text;
    for (int c = 0; c < 256; ++c)
        text += static_cast<char>(c);
    return text;
}

// Stored check values and published codes depend on these; changing one breaks every file and
// code written before.
TEST(ScramblerConstants, ArePinned)
{
    using namespace ScramblerConstants;
    EXPECT_EQ(ChecksumFractionNumerator, 37);
    EXPECT_EQ(ChecksumFractionDenominator, 100);
    EXPECT_EQ(ChecksumModulus, 11);
    EXPECT_STREQ(Text64Alphabet, "cAItl5f3YxQbRiZeMXoJ2d1WOqgUSw9NyvmG78_ah6ksnuHBzpDj0-FrKPC4EVTL");
    EXPECT_EQ(Text64Padding, '=');
    EXPECT_EQ(XorAddend, 0xB3C5);
    EXPECT_STREQ(OverallScoreKey, "QvrZn");
    EXPECT_EQ(OverallCodeStartKey, 0x5A3C);
    EXPECT_EQ(SingleGameCodeStartKey, 0x2D71);
    EXPECT_STREQ(SingleGameMarkerDigits, "73");
    EXPECT_EQ(XorMultiplier, 0x6A1F);
    // And the results they give, so that a changed routine shows too.
    EXPECT_EQ(TextChecksum("Quorvane"), 2355);
    EXPECT_EQ(EncodeText64("Quorvane"), "2WdBSaqvU_2=");
    EXPECT_EQ(XorEncrypt("0123", 0x1234), std::string("\x22\xEE\x62\x88", 4));
}

TEST(ScramblerConstants, AlphabetHas64DistinctLettersWithoutThePadding)
{
    const std::string alphabet = ScramblerConstants::Text64Alphabet;
    EXPECT_EQ(alphabet.size(), 64u);
    EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()).size(), 64u);
    EXPECT_EQ(alphabet.find(ScramblerConstants::Text64Padding), std::string::npos);
}

TEST(Scramblers, ShiftDecodeUndoesShiftEncode)
{
    const std::string texts[] = {"", "Klondike 0018", AllBytes()};
    const std::string keys[] = {"k", "a longer key", std::string("\xFF\x01\x80", 3)};
    for (const std::string& text : texts) {
        for (const std::string& key : keys) {
            const std::string encoded = ShiftEncode(text, key);
            EXPECT_EQ(encoded.size(), text.size());
            EXPECT_EQ(ShiftDecode(encoded, key), text) << "key " << key;
        }
    }
}

TEST(Scramblers, ShiftEncodeAddsTheRepeatingKeyAndWraps)
{
    EXPECT_EQ(ShiftEncode("AAAA", std::string("\x01\x02", 2)), "BCBC");
    EXPECT_EQ(ShiftEncode("\xFF", "\x02"), "\x01");
    EXPECT_EQ(ShiftEncode("text", ""), "text") << "an empty key changes nothing";
}

TEST(Scramblers, TextChecksumSumsEveryTerm)
{
    // One character "A" (65) at position 1: 65 + trunc(1 * 65 * 0.37) + (1 + 65) mod 11 + 1.
    EXPECT_EQ(TextChecksum("A"), 65 + 24 + 0 + 1);
    EXPECT_EQ(TextChecksum(""), 0);
    EXPECT_NE(TextChecksum("Ab"), TextChecksum("bA")) << "the position counts";
}

TEST(Scramblers, EncodeText64EndingsAndLength)
{
    struct Case {
        std::string text;
        std::size_t length;
        const char* ending;
    };
    const Case cases[] = {
        {"a", 4, "=="}, {"ab", 4, "="}, {"abc", 4, ""}, {"abcd", 8, "=="}, {"", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string code = EncodeText64(c.text);
        EXPECT_EQ(code.size(), c.length) << c.text;
        const std::string ending = c.ending;
        EXPECT_EQ(code.substr(code.size() - ending.size()), ending) << c.text;
        if (ending.size() < 2 && !code.empty()) {
            EXPECT_NE(code[code.size() - ending.size() - 1], '=') << c.text;
        }
    }
    // The missing bytes count as zero: "a" encodes like the first two letters of "a\0\0".
    EXPECT_EQ(EncodeText64("a").substr(0, 2), EncodeText64(std::string("a\0\0", 3)).substr(0, 2));
    // The bit layout of base64: the first letter is the top 6 bits of the first byte.
    EXPECT_EQ(EncodeText64(std::string("\xFC\0\0", 3))[0], ScramblerConstants::Text64Alphabet[63]);
}

TEST(Scramblers, XorDecryptUndoesXorEncrypt)
{
    for (std::uint16_t start : {0, 1, 0x1234, 0xFFFF}) {
        const std::string text = AllBytes();
        const std::string encrypted = XorEncrypt(text, start);
        EXPECT_NE(encrypted, text);
        EXPECT_EQ(XorDecrypt(encrypted, start), text) << start;
    }
    // The first character is combined with the high byte of the start value.
    EXPECT_EQ(XorEncrypt(std::string(1, 0), 0xAB00)[0], '\xAB');
}

}  // namespace
