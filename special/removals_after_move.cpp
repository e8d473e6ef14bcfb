// own
#include "special/removals_after_move.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/waits.h"
#include "special/card_flights.h"
#include "special/special_families.h"

// std
#include <algorithm>
#include <array>
#include <string>

namespace {

std::string& RemovalPile(int p) { return TableauPiles[static_cast<std::size_t>(p)]; }

int RemovalPileCount() { return std::clamp(static_cast<int>(GameParams.TableauCount()), 0, MaxTableauPiles); }

// The automatic move just made keeps no undo step of its own.
void DropAutomaticStep() { PlaySteps::Get().DeleteLastSnapshots(true, 1); }

// The routines of the common tail call ExecuteMove, whose tail calls them again: the inner call
// finds the table in mid-removal and does nothing.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~ReentryGuard()
    {
        if (entered_)
            busy_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    bool Entered() const { return entered_; }

private:
    bool& busy_;
    bool entered_;
};

bool g_removingRun = false;
bool g_clearingSequences = false;

// The eight lines of the 4 x 4 grid: the rows, then the columns.
constexpr std::array<std::array<int, 4>, 8> kGridLines = {{{0, 1, 2, 3},
                                                         {4, 5, 6, 7},
                                                         {8, 9, 10, 11},
                                                         {12, 13, 14, 15},
                                                         {0, 4, 8, 12},
                                                         {1, 5, 9, 13},
                                                         {2, 6, 10, 14},
                                                         {3, 7, 11, 15}}};

int GridPlaceCard(int place)
{
    const int card = PileCardAt(RemovalPile(place), 0);
    return card > 0 ? card : -1;
}

bool SameRankSequence(int i, int j)
{
    const std::string& a = RemovalPile(i);
    const std::string& b = RemovalPile(j);
    const int count = PileCardCount(a);
    if (count < 2 || PileCardCount(b) != count)
        return false;
    for (int k = 0; k < count; ++k) {
        if (CardRank(PileCardAt(a, k)) != CardRank(PileCardAt(b, k)))
            return false;
    }
    return true;
}

// Empties tableau pile i onto the second waste, top card first, then refills the place from the
// waste or else the stock; nothing of it is an undo step or a counted move.
void DiscardPileToWaste(int i)
{
    while (!RemovalPile(i).empty()) {
        if (!DiscardTableauTop(i))
            return;
        DropAutomaticStep();
        Services::MainWindow().DecMoveCounter(1);
    }
    for (int source : {1, 0}) {
        const int card = PileTopCard(StockPiles[static_cast<std::size_t>(source)]);
        if (card > 0) {
            AnimateCardToPile("Fila" + std::to_string(i + 1), i, MainGame->StockTop(source), source, card,
                              MainGame->StockLeft(source));
            return;
        }
    }
}

// Family 103: the top pair of pile `index` of the list goes to foundation 1; true when it went.
bool RemoveTopThirteenPair(PileList& piles, int index, const std::string& prefix)
{
    const std::string& pile = piles[static_cast<std::size_t>(index)];
    const int count = PileCardCount(pile);
    if (count < 2)
        return false;
    const int top = PileCardAt(pile, count - 1);
    const int below = PileCardAt(pile, count - 2);
    if (top <= 0 || below <= 0 || CardSuit(top) != CardSuit(below) || CardRank(top) + CardRank(below) != 13)
        return false;
    ITableServices& table = TableServices::Get();
    const std::string pileName = prefix + std::to_string(index + 1);
    for (int card : {top, below}) {
        DrawPilesWithoutCard(card, true);
        table.FlyCard(card, table.PileCardLeft(pileName, index, 0, false), table.PileCardTop(pileName, index, 0, false),
                      MainGame->FoundationLeft(0), MainGame->FoundationTop(0));
        if (!ExecuteMove(card, "Dest1", 1))
            return false;
        DropAutomaticStep();
    }
    Services::MainWindow().DecMoveCounter(2);
    return true;
}

class RemovalsAfterMove final : public FamilyModule {
public:
    const char* Name() const override { return "removals after a move"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::DiscardFourOfAKind, FamilyRoutine::DiscardFromTwoCardPile,
            FamilyRoutine::RemoveRunsOfFour,   FamilyRoutine::ClearEqualSequences,
            FamilyRoutine::RemoveThirteenPairs, FamilyRoutine::MoveCardBelowTop};
        return owned;
    }
    void DiscardFourOfAKind() override { ::DiscardFourOfAKind(); }
    void DiscardFromTwoCardPile(int i) override { ::DiscardFromTwoCardPile(i); }
    void RemoveRunsOfFour() override { ::RemoveRunsOfFour(); }
    void ClearEqualSequences() override { ::ClearEqualSequences(); }
    void RemoveThirteenPairs(int n) override { ::RemoveThirteenPairs(n); }
    void MoveCardBelowTop(int d, int t) override { ::MoveCardBelowTop(d, t); }
};

}  // namespace

void DiscardFourOfAKind()
{
    for (int p = 0; p < RemovalPileCount(); ++p) {
        const std::string& pile = RemovalPile(p);
        if (PileCardCount(pile) != 4)
            continue;
        const int rank = CardRank(PileCardAt(pile, 0));
        bool oneRank = true;
        for (int k = 1; k < 4; ++k)
            oneRank = oneRank && CardRank(PileCardAt(pile, k)) == rank;
        if (!oneRank)
            continue;
        BusyWait(100);
        for (int k = 0; k < 4; ++k) {
            if (!DiscardTableauTop(p))
                return;
            DropAutomaticStep();
        }
        return;
    }
}

void DiscardFromTwoCardPile(int i)
{
    if (i < 0 || i >= MaxTableauPiles)
        return;
    BusyWait(100);
    if (PileCardCount(RemovalPile(i)) != 2 || !DiscardTableauBottom(i))
        return;
    DropAutomaticStep();
    Services::MainWindow().DecMoveCounter(1);
}

bool IsFourCardRun(int a, int b, int c, int d)
{
    const std::array<int, 4> cards = {a, b, c, d};
    if (std::any_of(cards.begin(), cards.end(), [](int card) { return card <= 0; }))
        return false;
    bool up = true;
    bool down = true;
    for (std::size_t k = 0; k + 1 < cards.size(); ++k) {
        up = up && CardRank(cards[k + 1]) == NextRank(CardRank(cards[k]));
        down = down && CardRank(cards[k + 1]) == PrevRank(CardRank(cards[k]));
    }
    return up || down;
}

bool RemoveRunsOfFour()
{
    ReentryGuard guard(g_removingRun);
    if (!guard.Entered())
        return false;
    FoundationPiles[0].clear();
    for (const auto& line : kGridLines) {
        const int a = GridPlaceCard(line[0]), b = GridPlaceCard(line[1]);
        const int c = GridPlaceCard(line[2]), d = GridPlaceCard(line[3]);
        if (!IsFourCardRun(a, b, c, d))
            continue;
        FoundationPiles[0] = CardCodeText(a) + CardCodeText(b) + CardCodeText(c) + CardCodeText(d);
        ExecuteMove(0, "Selezionate_Dest", 1);
        FoundationPiles[0].clear();
        DropAutomaticStep();
        return true;
    }
    return false;
}

void ClearEqualSequences()
{
    ReentryGuard guard(g_clearingSequences);
    if (!guard.Entered())
        return;
    for (int i = 0; i < RemovalPileCount(); ++i) {
        for (int j = 0; j < RemovalPileCount(); ++j) {
            if (i == j || !SameRankSequence(i, j))
                continue;
            BusyWait(100);
            DiscardPileToWaste(std::min(i, j));
            DiscardPileToWaste(std::max(i, j));
            return;
        }
    }
}

void RemoveThirteenPairs(int n)
{
    if (n < 0)
        return;
    for (;;) {
        bool removed = n < MaxTableauPiles && RemoveTopThirteenPair(TableauPiles, n, "Fila");
        if (n < MaxReserves)
            removed = RemoveTopThirteenPair(ReservePiles, n, "Appogg") || removed;
        if (!removed)
            return;
    }
}

void MoveCardBelowTop(int d, int t)
{
    // A move from outside the tableau has no pile to send the card back to.
    if (d < 0 || d >= MaxTableauPiles || t < 0 || t >= MaxTableauPiles || d == t)
        return;
    std::string& pile = RemovalPile(t);
    const int count = PileCardCount(pile);
    if (count < 2)
        return;
    const int card = PileCardAt(pile, count - 2);
    ITableServices& table = TableServices::Get();
    table.FlyCard(card, table.TableauLeft(t), table.TableauTop(t), table.TableauLeft(d), table.TableauTop(d));
    const std::string before = pile;
    pile.erase(static_cast<std::size_t>(count - 2) * 3, 3);
    AppendCardToPile(TableauPiles, d, card, FaceUp);
    // The pile is one card shorter: what its last place covered is bare table again.
    table.RepaintAfterCardTaken(card, t + 1, true, before);
    table.RestoreTableauCardCorners(d);
    table.RedrawPile("Fila" + std::to_string(t + 1), t);
    table.RedrawPile("Fila" + std::to_string(d + 1), d);
}

std::unique_ptr<FamilyModule> MakeRemovalsAfterMove() { return std::make_unique<RemovalsAfterMove>(); }
