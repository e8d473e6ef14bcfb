// own
#include "core/scramblers/scramblers.h"
#include "core/scramblers/scrambler_constants.h"

namespace {

std::string ShiftWithKey(const std::string& text, const std::string& key, int sign)
{
    if (key.empty())
        return text;
    std::string result = text;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const int code = static_cast<unsigned char>(result[i]) + sign * static_cast<unsigned char>(key[i % key.size()]);
        result[i] = static_cast<char>(static_cast<unsigned char>(code & 0xFF));
    }
    return result;
}

std::uint16_t NextXorValue(std::uint16_t running, unsigned char produced)
{
    using namespace ScramblerConstants;
    return static_cast<std::uint16_t>(XorAddend - static_cast<std::uint32_t>(running + produced) * XorMultiplier);
}

}  // namespace

std::string ShiftEncode(const std::string& text, const std::string& key) { return ShiftWithKey(text, key, 1); }

std::string ShiftDecode(const std::string& text, const std::string& key) { return ShiftWithKey(text, key, -1); }

std::int64_t TextChecksum(const std::string& text)
{
    using namespace ScramblerConstants;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::int64_t p = static_cast<std::int64_t>(i) + 1;
        const std::int64_t c = static_cast<unsigned char>(text[i]);
        sum += c + p * c * ChecksumFractionNumerator / ChecksumFractionDenominator + (p + c) % ChecksumModulus + p;
    }
    return sum;
}

std::string EncodeText64(const std::string& text)
{
    using namespace ScramblerConstants;
    std::string out;
    out.reserve(4 * ((text.size() + 2) / 3));
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t n = text.size() - i < 3 ? text.size() - i : 3;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(text[i + k]) : 0u);
        out += Text64Alphabet[(group >> 18) & 63];
        out += Text64Alphabet[(group >> 12) & 63];
        out += n > 1 ? Text64Alphabet[(group >> 6) & 63] : Text64Padding;
        out += n > 2 ? Text64Alphabet[group & 63] : Text64Padding;
    }
    return out;
}

std::string XorEncrypt(const std::string& text, std::uint16_t startValue)
{
    std::string out = text;
    std::uint16_t running = startValue;
    for (char& c : out) {
        const auto produced = static_cast<unsigned char>(static_cast<unsigned char>(c) ^ (running >> 8));
        c = static_cast<char>(produced);
        running = NextXorValue(running, produced);
    }
    return out;
}

std::string XorDecrypt(const std::string& text, std::uint16_t startValue)
{
    std::string out = text;
    std::uint16_t running = startValue;
    for (char& c : out) {
        const auto encrypted = static_cast<unsigned char>(c);
        c = static_cast<char>(static_cast<unsigned char>(encrypted ^ (running >> 8)));
        running = NextXorValue(running, encrypted);
    }
    return out;
}
