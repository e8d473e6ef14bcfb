// own
#include "core/text/substitution.h"

namespace {

constexpr std::array<unsigned char, 256> MakeSubstitutionTable()
{
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        int substitute = c;
        if (c >= SubstitutionFirst && c <= SubstitutionLast)
            substitute = c >= SubstitutionThreshold ? c - SubstitutionShift : c + SubstitutionShift;
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>(substitute);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kSubstitutionTable = MakeSubstitutionTable();

// The two halves must meet exactly, or some code would map outside the range and back elsewhere.
static_assert(SubstitutionThreshold - SubstitutionFirst == SubstitutionShift);
static_assert(SubstitutionLast + 1 - SubstitutionThreshold == SubstitutionShift);

}  // namespace

const std::array<unsigned char, 256>& SubstitutionTable() { return kSubstitutionTable; }

std::string SubstituteText(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(kSubstitutionTable[static_cast<unsigned char>(c)]);
    return result;
}
