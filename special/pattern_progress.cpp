// own
#include "special/pattern_progress.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "special/special_families.h"
#include "special/sum_families.h"

// std
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The rank `steps` above `rank`, the ace following the king (either way round).
int RankAfter(int rank, int steps) { return ((rank - 1 + steps) % 13 + 13) % 13 + 1; }

// The first rank of the run of four that holds the four ranks (the ace following the king); 0
// when they make no run.
int RunStart(const std::array<int, 4>& ranks)
{
    for (int first = 1; first <= 13; ++first) {
        std::array<bool, 4> found{};
        for (int rank : ranks)
            for (int k = 0; k < 4; ++k)
                if (rank == RankAfter(first, k))
                    found[static_cast<std::size_t>(k)] = true;
        if (std::all_of(found.begin(), found.end(), [](bool f) { return f; }))
            return first;
    }
    return 0;
}

// Whether the cards of one line (0 for an empty place) can all belong to one run of four read
// along it whose first rank is not in `used` (a bit a rank): some first rank and direction puts
// each card's rank at its place.
bool FitsOneRun(const std::array<int, 4>& line, unsigned used)
{
    for (int first = 1; first <= 13; ++first)
        for (int direction : {1, -1}) {
            const int lowest = direction > 0 ? first : RankAfter(first, -3);
            if ((used & (1U << static_cast<unsigned>(lowest))) != 0)
                continue;
            bool fits = true;
            for (int k = 0; k < 4 && fits; ++k)
                fits = line[static_cast<std::size_t>(k)] == 0 ||
                       line[static_cast<std::size_t>(k)] == RankAfter(first, direction * k);
            if (fits)
                return true;
        }
    return false;
}

// Every 3 x 3 square of ranks 1 to 13 whose rows, columns and diagonals add up to 15: the middle is
// 5, and the square is 5 plus a, -a-b, b / -a+b, 0, a-b / -b, a+b, -a for some a and b.
const std::vector<std::array<int, 9>>& MagicSquares()
{
    static const std::vector<std::array<int, 9>> squares = [] {
        std::vector<std::array<int, 9>> found;
        for (int a = -4; a <= 4; ++a)
            for (int b = -4; b <= 4; ++b) {
                const std::array<int, 9> square = {5 + a,     5 - a - b, 5 + b,     5 - a + b, 5,
                                                   5 + a - b, 5 - b,     5 + a + b, 5 - a};
                if (std::all_of(square.begin(), square.end(), [](int r) { return r >= 1 && r <= 13; }) &&
                    IsMagicSquare(square))
                    found.push_back(square);
            }
        return found;
    }();
    return squares;
}

// The rank of the first card of tableau pile p (from 0); 0 while the pile is empty.
int FirstRankOfPile(int p)
{
    const int card = PileCardAt(TableauPiles[static_cast<std::size_t>(p)], 0);
    return card > 0 ? CardRank(card) : 0;
}

template <std::size_t N>
std::array<int, N> FirstRanks()
{
    std::array<int, N> ranks{};
    const int piles = std::min(static_cast<int>(N), std::min(GameParams.TableauCount(), MaxTableauPiles));
    for (int p = 0; p < piles; ++p)
        ranks[static_cast<std::size_t>(p)] = FirstRankOfPile(p);
    return ranks;
}

// The ranks of the cards on the discard pile (the second waste), from its bottom.
std::vector<int> DiscardedRanks()
{
    std::vector<int> ranks;
    const std::string& pile = StockPiles[2];
    for (int slot = 0; slot < PileCardCount(pile); ++slot)
        ranks.push_back(CardRank(PileCardAt(pile, slot)));
    return ranks;
}

class PatternProgressModule final : public FamilyModule {
public:
    const char* Name() const override { return "pattern progress"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::PatternProgress};
        return owned;
    }

    int PatternProgress() override
    {
        switch (GameParams.SpecialFamily()) {
            case Family::RunsOfFourGrid:
                return RunsOfFourProgress(FirstRanks<16>(), DiscardedRanks());
            case Family::MagicSquare:
                return MagicSquareProgress(FirstRanks<9>());
            case Family::CollectRunsOnClick:
                return ThirteenRingProgress(FirstRanks<13>());
            // A first card is changed only by emptying its column, which the search weighs about
            // as much as a card in place, and every card moved aside weighs against it: a card in
            // place counts eight times, or the search only tidies the columns.
            case Family::CollectRunsAfterMove:
                return 8 * ThirteenRingProgress(FirstRanks<13>());
            // The score counts the columns in order from the first, ten points each: each counts
            // as much as three empty columns, so the search empties the next one for its card.
            case Family::WonByScoreFormula:
                return (SettingInt(SettingsRecord::Score) + GameParams.CardCount()) / 2;
            default:
                return 0;
        }
    }
};

}  // namespace

int RunsOfFourProgress(const std::array<int, 16>& ranks, const std::vector<int>& discarded)
{
    // Thirteen runs of four hold four cards of each rank only when each rank starts one run: a
    // second run from one first rank leaves the deck's last cards unable to make runs.
    unsigned used = 0;
    int progress = 0;
    for (std::size_t at = 0; at + 4 <= discarded.size(); at += 4) {
        const int first = RunStart({discarded[at], discarded[at + 1], discarded[at + 2], discarded[at + 3]});
        const unsigned bit = 1U << static_cast<unsigned>(first);
        if (first != 0 && (used & bit) != 0)
            progress -= 100;
        used |= bit;
    }
    for (int line = 0; line < 8; ++line) {
        std::array<int, 4> cards{};
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            const int place = line < 4 ? 4 * line + k : line - 4 + 4 * k;
            cards[static_cast<std::size_t>(k)] = ranks[static_cast<std::size_t>(place)];
            count += cards[static_cast<std::size_t>(k)] != 0 ? 1 : 0;
        }
        progress += FitsOneRun(cards, used) ? count * count : -4 * count;
    }
    return progress;
}

int MagicSquareProgress(const std::array<int, 9>& ranks)
{
    int best = 0;
    for (const std::array<int, 9>& square : MagicSquares()) {
        std::array<int, 14> wanted{};
        int inPlace = 0;
        for (std::size_t k = 0; k < 9; ++k) {
            ++wanted[static_cast<std::size_t>(square[k])];
            inPlace += ranks[k] == square[k] ? 1 : 0;
        }
        int held = 0;
        for (int rank : ranks)
            if (rank >= 1 && rank <= 13 && wanted[static_cast<std::size_t>(rank)] > 0) {
                --wanted[static_cast<std::size_t>(rank)];
                ++held;
            }
        best = std::max(best, held + 2 * inPlace);
    }
    return best;
}

int ThirteenRingProgress(const std::array<int, 13>& ranks)
{
    int best = 0;
    for (int start = 0; start < 13; ++start) {
        int inPlace = 0;
        for (int k = 0; k < 13; ++k)
            inPlace += ranks[static_cast<std::size_t>((start + k) % 13)] == k + 1 ? 1 : 0;
        best = std::max(best, inPlace);
    }
    return best;
}

std::unique_ptr<FamilyModule> MakePatternProgress() { return std::make_unique<PatternProgressModule>(); }
