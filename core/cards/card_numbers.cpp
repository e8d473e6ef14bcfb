// own
#include "core/cards/card_numbers.h"

// std
#include <array>
#include <cstdio>

namespace {

// A code of one of the four decks folded onto the first deck (1-52).
int FoldOntoFirstDeck(int code)
{
    if (code > 156)
        return code - 156;
    if (code > 104)
        return code - 104;
    if (code > 52)
        return code - 52;
    return code;
}

}  // namespace

int CardSuit(int code)
{
    if (code > 208)
        return -1;
    if (code <= 0)
        return 0;
    return (FoldOntoFirstDeck(code) - 1) / 13;
}

int CardRank(int code)
{
    if (code > LastCardCode)
        return -1;
    if (code >= FirstJokerCode)
        return JokerRank;
    if (code <= 0)
        return code;
    return (FoldOntoFirstDeck(code) - 1) % 13 + 1;
}

bool IsRedCard(int code)
{
    return code <= 26 || (code >= 53 && code <= 78) || (code >= 105 && code <= 130) || (code >= 157 && code <= 182);
}

bool IsFaceCard(int code)
{
    if (code < 1 || code > 208)
        return false;
    return CardRank(code) >= 11;
}

bool IsJoker(int code) { return code >= FirstJokerCode && code <= LastCardCode; }

int IndexInDeck(int code)
{
    if (code > 208)
        return 52;
    return FoldOntoFirstDeck(code) - 1;
}

int PrevRank(int rank) { return rank == 1 ? 13 : rank - 1; }

int NextRank(int rank) { return rank == 13 ? 1 : rank + 1; }

std::string RankLabel(int rank)
{
    switch (rank) {
        case 0:
            return {};
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(rank);
    }
}

std::string CardCodeText(int code)
{
    // The common case without the formatting machinery: a deal writes hundreds of codes.
    if (code >= 0 && code <= 999)
        return {static_cast<char>('0' + code / 100), static_cast<char>('0' + code / 10 % 10),
                static_cast<char>('0' + code % 10)};
    char text[16];
    std::snprintf(text, sizeof text, "%03d", code);
    return text;
}

int ParseCardCode(const std::string& text)
{
    if (text.empty() || text.size() > 9)
        return -1;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

bool AllRanksDistinct(const std::string& codes)
{
    std::array<int, 14> seen{};
    for (std::size_t i = 0; i + 3 <= codes.size(); i += 3) {
        const int rank = CardRank(ParseCardCode(codes.substr(i, 3)));
        if (rank <= 0 || rank > 13)
            continue;
        if (seen[rank] > 0)
            return false;
        ++seen[rank];
    }
    return true;
}

bool CodeInString(const std::string& codeText, const std::string& codes)
{
    const int wanted = ParseCardCode(codeText);
    if (wanted < 0)
        return false;
    for (std::size_t i = 0; i + 1 < codes.size(); i += 3) {
        if (ParseCardCode(codes.substr(i, 3)) == wanted)
            return true;
    }
    return false;
}

void ReorderCodes(std::vector<std::string>& codes)
{
    if (codes.empty())
        return;
    std::vector<std::string> reordered;
    reordered.reserve(codes.size());
    int index = CardRank(ParseCardCode(codes[codes.size() / 2]));
    while (!codes.empty()) {
        if (index < 0 || index >= static_cast<int>(codes.size()))
            index = 0;
        reordered.push_back(codes[static_cast<std::size_t>(index)]);
        codes.erase(codes.begin() + index);
        if (!codes.empty()) {
            const int step = codes.size() % 2 == 0 ? 3 : 2;
            index = CardRank(ParseCardCode(codes.front())) + step;
        }
    }
    codes = std::move(reordered);
}
