// own
#include "engine/play/selection_play.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/services.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/shared_tables.h"
#include "core/services/special_families_services.h"
#include "engine/game/end_game.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/mouse_play.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/waits.h"

// std
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace selection_play_impl {
namespace {

// While the legal actions are listed, the clicks only ask the rules: nothing is marked, beeped,
// removed or exchanged, and a selection that would be removed is only noted as complete.
struct SelectionProbeState {
    bool active = false;
    bool completed = false;
};
SelectionProbeState g_selectionProbe;

bool Probing() { return g_selectionProbe.active; }

// The refusal's beep; silent while the rules are only asked.
void SelectionBeep()
{
    if (!Probing())
        Beep();
}

std::string& SelectedCodes() { return FoundationPiles[0]; }
int SelectedCount() { return static_cast<int>(SelectedCodes().size() / 3); }
int SelectedAt(int k) { return PileCardAt(SelectedCodes(), k); }

std::vector<int> SelectedCards()
{
    std::vector<int> cards;
    for (int k = 0; k < SelectedCount(); ++k)
        cards.push_back(SelectedAt(k));
    return cards;
}

// Takes the card out of the selection when it is there, else appends it; true when it was added.
bool ToggleSelected(int card)
{
    if (FindCardInPile(FoundationPiles, 0, card, FindMode::Remove))
        return false;
    SelectedCodes() += CardCodeText(card);
    return true;
}

void MarkCard(const PixelRect& rect)
{
    if (!Probing())
        TableServices::Get().ToggleCardMark(rect);
}

// A hint (and the listing of the legal actions) presses the stock to learn what it would do: the
// press is shown, never carried out, since the table is put back afterwards without a redraw.
bool PressOnlyShown() { return MainGame->TutorMode() == 1; }

void ShowStockPress()
{
    if (const auto& showStockHint = CurrentStockActionSteps().showStockHint)
        showStockHint(0);
}

// The pile number in a name such as "Fila12"; 0 when there is none.
int PileNumber(const std::string& name, const char* prefix)
{
    const std::string head(prefix);
    if (name.compare(0, head.size(), head) != 0 || name.size() == head.size())
        return 0;
    int number = 0;
    for (std::size_t i = head.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

void RecomputeWon() { SetSharedFlag(SharedFlags::GameWon, PlaySteps::Get().IsGameWon() ? 1 : 0); }

void EndGameWhenWon()
{
    if (GetSharedFlag(SharedFlags::GameWon) == 1)
        EndGame();
}

// The counts the adding rules look at.
struct Tally {
    int count = 0;
    int lowSum = 0;                // ranks up to the rule's highest number card
    std::vector<int> highRanks;    // the ranks above it, one entry per card
    int aces = 0;
};

Tally TallyOf(const std::vector<int>& cards, int highestNumber)
{
    Tally tally;
    for (int card : cards) {
        const int rank = CardRank(card);
        ++tally.count;
        if (rank == 1)
            ++tally.aces;
        if (rank <= highestNumber)
            tally.lowSum += rank;
        else
            tally.highRanks.push_back(rank);
    }
    return tally;
}

bool AllDistinct(std::vector<int> ranks)
{
    std::sort(ranks.begin(), ranks.end());
    return std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
}

bool AllEqual(const std::vector<int>& ranks)
{
    return std::all_of(ranks.begin(), ranks.end(), [&](int r) { return r == ranks.front(); });
}

enum class Verdict { Refuse, Open, Complete };

// Family 1: number cards adding up to the target (15 or 20, or 10 by pairs), or four of a rank from
// ten up.
Verdict FifteensOrTens(const std::vector<int>& cards)
{
    const int target = GameParams.SelectionSum();
    const Tally t = TallyOf(cards, 9);
    if (!t.highRanks.empty() && (t.lowSum > 0 || !AllEqual(t.highRanks)))
        return Verdict::Refuse;
    if (target == 10 && t.count > 2 && t.lowSum > 0)
        return Verdict::Refuse;
    if (t.highRanks.size() == 4)
        return Verdict::Complete;
    if (t.highRanks.empty() && t.lowSum == target && (target != 10 || t.count == 2))
        return Verdict::Complete;
    return Verdict::Open;
}

// Family 104: two number cards adding up to ten, or two jacks, two queens or two kings; a ten never
// goes.
Verdict PairsToTenOrFaceTwins(const std::vector<int>& cards)
{
    const Tally t = TallyOf(cards, 9);
    if (t.count > 2 || std::find(t.highRanks.begin(), t.highRanks.end(), 10) != t.highRanks.end())
        return Verdict::Refuse;
    if (!t.highRanks.empty() && (t.lowSum > 0 || !AllEqual(t.highRanks)))
        return Verdict::Refuse;
    if (t.highRanks.empty() && t.lowSum > 10)
        return Verdict::Refuse;
    if (t.count < 2)
        return Verdict::Open;
    return t.highRanks.size() == 2 || t.lowSum == 10 ? Verdict::Complete : Verdict::Refuse;
}

// Families 17, 24 and 26: a pair of number cards adding up to pairSum, or one each of the ranks
// above highestNumber. A lone card adding up to pairSum (family 24's nine) goes too when allowed.
Verdict PairOrHighSet(const std::vector<int>& cards, int highestNumber, int pairSum, bool loneAllowed, int mostCards)
{
    const Tally t = TallyOf(cards, highestNumber);
    const int highSet = 13 - highestNumber;
    if (t.count > mostCards)
        return Verdict::Refuse;
    if (!t.highRanks.empty() && (t.lowSum > 0 || !AllDistinct(t.highRanks)))
        return Verdict::Refuse;
    if (t.count > 2 && t.lowSum > 0)
        return Verdict::Refuse;
    if (t.highRanks.empty() && t.lowSum == pairSum && (t.count == 2 || (loneAllowed && t.count == 1)))
        return Verdict::Complete;
    if (static_cast<int>(t.highRanks.size()) == highSet)
        return Verdict::Complete;
    return Verdict::Open;
}

// Family 18: a lone ace, or one face card with three number cards of distinct ranks adding up to 18.
Verdict Eighteens(const std::vector<int>& cards)
{
    const Tally t = TallyOf(cards, 10);
    const int faces = static_cast<int>(t.highRanks.size());
    if (t.count > 4 || faces > 1 || t.count - faces > 3 || (t.aces > 0 && t.count > 1))
        return Verdict::Refuse;
    if (!AllRanksDistinct(SelectedCodes()))
        return Verdict::Refuse;
    if (t.aces == 1 && t.count == 1)
        return Verdict::Complete;
    if (t.count == 4 && faces == 1 && t.lowSum == 18)
        return Verdict::Complete;
    return Verdict::Open;
}

// Family 85: runs of three upward, in the order of selection, the king followed by the ace.
Verdict RunsOfThree(const std::vector<int>& cards, int clicked)
{
    if (cards.size() > 3 || !IsCardInTableauOrReserve(clicked))
        return Verdict::Refuse;
    for (std::size_t k = 1; k < cards.size(); ++k)
        if (CardRank(cards[k]) != NextRank(CardRank(cards[k - 1])))
            return Verdict::Refuse;
    return cards.size() == 3 ? Verdict::Complete : Verdict::Open;
}

// Families 14, 16 and 25: a pair of equal rank.
Verdict EqualPair(const std::vector<int>& cards)
{
    if (cards.size() > 2 || (cards.size() == 2 && CardRank(cards[0]) != CardRank(cards[1])))
        return Verdict::Refuse;
    return cards.size() == 2 ? Verdict::Complete : Verdict::Open;
}

// Every family without a rule of its own: the ranks add up to SelectionSum; family 7 takes pairs of
// top cards only.
Verdict PlainSum(int family, const std::vector<int>& cards, int clicked, bool added)
{
    if (family == Family::TwoCardSelection && (cards.size() > 2 || (added && !IsCardInTableauOrReserve(clicked))))
        return Verdict::Refuse;
    int sum = 0;
    for (int card : cards)
        sum += CardRank(card);
    return !cards.empty() && sum == GameParams.SelectionSum() ? Verdict::Complete : Verdict::Open;
}

// --- Removal of a complete selection

class InputBlock {
public:
    InputBlock() { Services::MainWindow().SetAppMessageFilter(AppMessageFilter::BlockInput); }
    ~InputBlock() { Services::MainWindow().SetAppMessageFilter(AppMessageFilter::Saved); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
};

void RemoveCompleteSelection()
{
    if (Probing()) {
        g_selectionProbe.completed = true;
        return;
    }
    const int family = GameParams.SpecialFamily();
    InputBlock block;
    if (family == Family::MatchOneOrThreeLeft)
        Services::SpecialFamilies().TryMatchOneOrThreeLeft(true);
    else
        ExecuteMove(0, "Selezionate_Dest");
    if (MainGame->CloseAfterGame() != 1) {
        if (family != Family::AdjacentPairsA && family != Family::RowCompaction && family != Family::AdjacentPairsB &&
            family != Family::AdjacentPairsC)
            ExecuteMove(0, "Selezionate_Fila");
        if (family == Family::TwentyOnePlaceShift)
            Services::SpecialFamilies().ShiftTableauPiles();
    }
    if (family == Family::EqualRankPairsWasteFaceUp)
        AutoFaceUpTableau();
    EndGameWhenWon();
}

// --- Exchanges

// The tableau pile (of the first `limit`) whose first card is the card; -1 when none.
int TableauPileStartingWith(int card, int limit)
{
    const int count = std::min({GameParams.TableauCount(), limit, static_cast<int>(TableauPiles.size())});
    for (int i = 0; i < count; ++i)
        if (!TableauPiles[static_cast<std::size_t>(i)].empty() && PileCardAt(TableauPiles[static_cast<std::size_t>(i)], 0) == card)
            return i;
    return -1;
}

void FlyExchangedCards(int first, int clicked, const PixelRect& firstRect, const PixelRect& clickedRect)
{
    ITableServices& table = TableServices::Get();
    table.AnimateCardMove(clicked, clickedRect.left, clickedRect.top, firstRect.left, firstRect.top, true, false, true,
                          true);
    BusyWait(50);
    table.AnimateCardMove(first, firstRect.left, firstRect.top, clickedRect.left, clickedRect.top, true, false, true,
                          true);
}

PixelRect CardRectOf(int card)
{
    PixelRect rect;
    TableServices::Get().GetCardRect(card, rect.left, rect.top, rect.right, rect.bottom);
    return rect;
}

void AfterExchange()
{
    if (Probing())
        return;
    PlaySteps::Get().UpdateScore();
    RecomputeWon();
    EndGameWhenWon();
}

// A refused second card of an exchange: the beep, and the card leaves the selection unmarked.
void RefuseExchange(int card)
{
    SelectionBeep();
    FindCardInPile(FoundationPiles, 0, card, FindMode::Remove);
}

// Family 57: two cards at the bottom of tableau piles change places.
void ExchangeOfFamily57(int card, const PixelRect& rect)
{
    ToggleSelected(card);
    if (SelectedCount() > 2) {
        RefuseExchange(card);
        return;
    }
    if (SelectedCount() == 2) {
        const int first = SelectedAt(0);
        const int i1 = TableauPileStartingWith(first, 16);
        const int i2 = TableauPileStartingWith(SelectedAt(1), 16);
        if (i1 < 0 || i2 < 0) {
            RefuseExchange(card);
            AfterExchange();
            return;
        }
        if (Probing()) {
            g_selectionProbe.completed = true;
            return;
        }
        MarkCard(rect);
        const PixelRect firstRect = CardRectOf(first);
        TableauPiles[static_cast<std::size_t>(i1)].clear();
        TableauPiles[static_cast<std::size_t>(i2)].clear();
        AppendCardToPile(TableauPiles, i1, SelectedAt(1), FaceUp);
        AppendCardToPile(TableauPiles, i2, first, FaceUp);
        SelectedCodes().clear();
        FlyExchangedCards(first, card, firstRect, rect);
        Services::MainWindow().IncMoveCounter();
    } else {
        MarkCard(rect);
    }
    AfterExchange();
}

// Families 81 and 91: a tableau pile's first card and the waste's top card, or two tableau piles'
// first cards, change places.
void ExchangeOfFamilies81And91(int family, int card, const PixelRect& rect)
{
    ToggleSelected(card);
    if (SelectedCount() > 2) {
        RefuseExchange(card);
        return;
    }
    const auto place = [](int code) {
        const int pile = TableauPileStartingWith(code, 40);
        if (pile >= 0)
            return pile;
        return PileTopCard(StockPiles[1]) == code ? -1 : -2;  // -1 the waste, -2 not found
    };
    if (SelectedCount() == 2) {
        const int first = SelectedAt(0);
        const int second = SelectedAt(1);
        const int i1 = place(first);
        const int i2 = place(second);
        if (i1 == -2 || i2 == -2 || i1 == i2) {
            RefuseExchange(card);
        } else if (Probing()) {
            g_selectionProbe.completed = true;
            return;
        } else {
            MarkCard(rect);
            const PixelRect firstRect = CardRectOf(first);
            PlaySteps::Get().PushUndoState(true, true);
            const auto put = [](int pile, int code) {
                if (pile >= 0) {
                    TableauPiles[static_cast<std::size_t>(pile)].clear();
                    AppendCardToPile(TableauPiles, pile, code, FaceUp);
                } else {
                    std::string& waste = StockPiles[1];
                    waste.erase(waste.size() - 3);
                    AppendCardToPile(StockPiles, 1, code, FaceUp);
                }
            };
            put(i1, second);
            put(i2, first);
            SelectedCodes().clear();
            FlyExchangedCards(first, card, firstRect, rect);
            Services::MainWindow().IncMoveCounter();
            if (family == Family::CollectRunsOnClick) {
                // The turn is the exchange's own, not a press on the stock: with the stock empty
                // the waste goes back over at once (a press would only show the stock pressed,
                // leaving the turn to whatever release came next).
                TMainGame& game = *MainGame;
                game.StockPressed() = 1;
                ExecuteMove(0, "Mazzo_Vis");
                game.StockPressed() = 0;
                Services::MainWindow().DecMoveCounter(1);
            }
        }
    } else {
        MarkCard(rect);
    }
    if (family == Family::CollectRunsOnClick && Services::SpecialFamilies().CollectThirteenRuns())
        SelectedCodes().clear();
    AfterExchange();
}

// The tableau pile (from 1) that holds the card, whatever other pile lists it; 0 when none does.
// The selected cards are listed in the first foundation too, where CardLocation finds them first.
int TableauPileHolding(int card)
{
    const std::string code = CardCodeText(card);
    const int count = std::min(GameParams.TableauCount(), static_cast<int>(TableauPiles.size()));
    for (int i = 0; i < count; ++i)
        if (CodeInString(code, TableauPiles[static_cast<std::size_t>(i)]))
            return i + 1;
    return 0;
}

// Family 47: a pair of equal rank two places apart in one row of seven.
Verdict PairTwoApartInRow(const std::vector<int>& cards)
{
    if (cards.size() > 2)
        return Verdict::Refuse;
    if (cards.size() < 2)
        return Verdict::Open;
    const int a = TableauPileHolding(cards[0]);
    const int b = TableauPileHolding(cards[1]);
    const bool sameRow = a >= 1 && b >= 1 && a <= 21 && b <= 21 && (a - 1) / 7 == (b - 1) / 7;
    if (CardRank(cards[0]) == CardRank(cards[1]) && sameRow && std::abs(a - b) == 2)
        return Verdict::Complete;
    return Verdict::Refuse;
}

// --- Grids of places

// The tableau index of the pile whose first card is the card; -1 when none holds it there. (The
// selected cards are listed in the first foundation too, where a location search finds them first.)
int GridPlaceOf(int card) { return TableauPileStartingWith(card, 40); }

// Families 8 and 84: a pair that touches on the five-column grid, of equal rank (8) or adding up
// to 13 (84, where a lone king goes by itself). `clickedPlace` is the clicked pile's index.
Verdict TouchingPair(int family, const std::vector<int>& cards, int clickedPlace)
{
    if (cards.size() > 2)
        return Verdict::Refuse;
    if (cards.size() == 1)
        return family == Family::AdjacentPairsB && CardRank(cards[0]) == 13 ? Verdict::Complete : Verdict::Open;
    if (cards.size() < 2)
        return Verdict::Open;
    const int first = GridPlaceOf(cards[0]);
    const bool ranksMatch = family == Family::AdjacentPairsA ? CardRank(cards[0]) == CardRank(cards[1])
                                                             : CardRank(cards[0]) + CardRank(cards[1]) == 13;
    if (ranksMatch && first >= 0 && clickedPlace >= 0 &&
        Services::SpecialFamilies().GridAdjacent5(first, clickedPlace))
        return Verdict::Complete;
    return Verdict::Refuse;
}

// Family 95: a chain of up to four cards, each one rank from the one before (king and ace
// neighbours), each touching the one before on the grid. A complete chain that leaves eight cards
// on the table takes them all with it.
Verdict RankChain(const std::vector<int>& cards, int clickedPlace)
{
    if (cards.size() > 4)
        return Verdict::Refuse;
    for (std::size_t k = 1; k < cards.size(); ++k) {
        const int a = CardRank(cards[k - 1]);
        const int b = CardRank(cards[k]);
        if (!(std::abs(a - b) == 1 || (a == 1 && b == 13) || (a == 13 && b == 1)))
            return Verdict::Refuse;
    }
    if (cards.size() >= 2) {
        const int before = GridPlaceOf(cards[cards.size() - 2]);
        if (before < 0 || clickedPlace < 0 || !Services::SpecialFamilies().GridAdjacent5(before, clickedPlace))
            return Verdict::Refuse;
    }
    return cards.size() == 4 ? Verdict::Complete : Verdict::Open;
}

// The last eight cards of family 95 go together: every other first card joins the selection.
void TakeTheLastEight()
{
    const int count = std::min(GameParams.TableauCount(), static_cast<int>(TableauPiles.size()));
    int occupied = 0;
    for (int i = 0; i < count; ++i)
        occupied += TableauPiles[static_cast<std::size_t>(i)].empty() ? 0 : 1;
    if (occupied != 8)
        return;
    for (int i = 0; i < count; ++i) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
        const int first = pile.empty() ? 0 : PileCardAt(pile, 0);
        if (first > 0 && !CodeInString(CardCodeText(first), SelectedCodes()))
            SelectedCodes() += CardCodeText(first);
    }
}

// Family 45: a pair of one suit in one row or column of the four-column grid; aces never go.
Verdict SuitPairInLine(const std::vector<int>& cards, int clicked, int clickedPlace)
{
    if (CardRank(clicked) == 1 || cards.size() > 2)
        return Verdict::Refuse;
    if (cards.size() < 2)
        return Verdict::Open;
    const int first = GridPlaceOf(cards[0]);
    if (CardSuit(cards[0]) == CardSuit(cards[1]) && first >= 0 && clickedPlace >= 0 &&
        Services::SpecialFamilies().GridSameRowOrColumn(first, clickedPlace, 4))
        return Verdict::Complete;
    return Verdict::Refuse;
}

// Family 75: a pair adding up to 13 in one row or column of the cross, or a lone king.
Verdict CrossPair(const std::vector<int>& cards)
{
    if (cards.size() > 2)
        return Verdict::Refuse;
    int sum = 0;
    for (int card : cards)
        sum += CardRank(card);
    if (cards.size() == 2 &&
        (sum != 13 || !Services::SpecialFamilies().Layout21Adjacent(GridPlaceOf(cards[0]), GridPlaceOf(cards[1]), 5)))
        return Verdict::Refuse;
    return sum == 13 ? Verdict::Complete : Verdict::Open;
}

// --- One long row

// Family 20: a stretch of the row adding up to 10, 20 or 30, the face cards counting 10.
Verdict StretchOfTens(const std::vector<int>& cards)
{
    int sum = 0;
    for (int card : cards)
        sum += std::min(CardRank(card), 10);
    const bool contiguous = Services::SpecialFamilies().IsSelectionContiguousInRow();
    return contiguous && cards.size() > 1 && (sum == 10 || sum == 20 || sum == 30) ? Verdict::Complete
                                                                                    : Verdict::Open;
}

// Families 21 and 22: one or two neighbouring cards between two cards of one rank or suit; in 22
// the queen and the king (cards 12 and 13, of hearts) stay: the deal sets them apart, and the game
// is won when they are the last cards of the row.
Verdict BetweenMatchingNeighbours(int family, const std::vector<int>& cards)
{
    ISpecialFamilies& families = Services::SpecialFamilies();
    const bool contiguous = families.IsSelectionContiguousInRow();
    bool valid = contiguous && cards.size() <= 2;
    constexpr int BrideCard = 12, GroomCard = 13;
    if (family == Family::NeighbourMatchB)
        for (int card : cards)
            valid = valid && card != BrideCard && card != GroomCard;
    if (!valid)
        return Verdict::Refuse;
    return !cards.empty() && families.AreSelectionNeighboursMatching() ? Verdict::Complete : Verdict::Open;
}

// Family 23: a stretch of the row whose ranks add up to a multiple of seven.
Verdict StretchOfSevens(const std::vector<int>& cards)
{
    if (!Services::SpecialFamilies().IsSelectionContiguousInRow())
        return Verdict::Refuse;
    int sum = 0;
    for (int card : cards)
        sum += CardRank(card);
    return sum > 0 && sum % 7 == 0 ? Verdict::Complete : Verdict::Open;
}

// Family 70: one card of the row between two cards of one rank or suit.
Verdict LoneCardBetweenMatchingNeighbours(const std::vector<int>& cards)
{
    if (cards.size() > 1)
        return Verdict::Refuse;
    return cards.size() == 1 && Services::SpecialFamilies().AreSelectionNeighboursMatching() ? Verdict::Complete
                                                                                             : Verdict::Open;
}

// Family 41: a stretch of number cards of the row whose ranks add up to the rank of one face card
// (jack 11, queen 12, king 13), the face card standing in the row or on a foundation.
Verdict NumbersMatchingAFaceCard(const std::vector<int>& cards)
{
    int numbers = 0;
    int faces = 0;
    for (int card : cards) {
        const int rank = CardRank(card);
        (rank <= 10 ? numbers : faces) += rank;
    }
    if (faces > 13)
        return Verdict::Refuse;
    return numbers != 0 && numbers == faces && Services::SpecialFamilies().IsSelectionContiguousInRow()
               ? Verdict::Complete
               : Verdict::Open;
}

// Family 48: a card one or three places left of another of its rank or suit.
Verdict OneOrThreeApart(const std::vector<int>& cards)
{
    if (cards.size() > 2)
        return Verdict::Refuse;
    if (cards.size() < 2)
        return Verdict::Open;
    return Services::SpecialFamilies().TryMatchOneOrThreeLeft(false) ? Verdict::Complete : Verdict::Refuse;
}

constexpr char ExchangeQuestion[] =
    "Would you like to exchange the position of these two cards?\rYou may perform this action only once during a "
    "game.";

// Family 71: pairs adding up to 14 in one row or column of the five-column grid are removed; once
// a game, two cards that make no pair may trade places instead.
Verdict PairOrExchange(bool added, const PixelRect& rect)
{
    const std::vector<int> cards = SelectedCards();
    if (cards.size() < 2)
        return Verdict::Open;
    const int a = GridPlaceOf(cards[0]);
    const int b = GridPlaceOf(cards[1]);
    const bool valid = cards.size() == 2 && CardRank(cards[0]) + CardRank(cards[1]) == 14 && a >= 0 && b >= 0 &&
                       Services::SpecialFamilies().GridSameRowOrColumn(a, b, 5);
    if (valid)
        return Verdict::Complete;
    if (cards.size() == 2 && added && MainGame->SpecialCounters(0) != 1 && a >= 0 && b >= 0 && !Probing()) {
        MarkCard(rect);
        const MessageResult answer =
            Services::Messages().Show(ExchangeQuestion, ProgramTitle, MessageButtons::YesNo, MessageIcon::Information);
        if (answer == MessageResult::Yes) {
            MainGame->SpecialCounters(0) = 1;
            Services::MainWindow().IncMoveCounter();
            MarkCard(CardRectOf(cards[0]));
            MarkCard(rect);
            Services::SpecialFamilies().SwapTableauCards(a, b);
            ReplaceLastGroup(4);
            SelectedCodes().clear();
        } else {
            MarkCard(rect);
        }
    }
    return Verdict::Refuse;
}

// Family 55: the selection gathers cards of one suit and is never complete by a click; the fill
// rule and the win test decide after every click.
template <typename Refuse>
void OneSuitClick(int card, const PixelRect& rect, const Refuse& refuse)
{
    ToggleSelected(card);
    const std::vector<int> cards = SelectedCards();
    const bool oneSuit = std::all_of(cards.begin(), cards.end(),
                                     [&](int selected) { return CardSuit(selected) == CardSuit(cards.front()); });
    if (!oneSuit)
        refuse();
    else
        MarkCard(rect);  // a card that left the selection is un-marked by the same inversion
    PlaySteps::Get().AutoFillTableaus();
    RecomputeWon();
    EndGameWhenWon();
}

// The verdict of the families whose rule looks at the selection alone.
bool RuleOfSelection(int family, int card, bool added, Verdict& verdict)
{
    const std::vector<int> cards = SelectedCards();
    switch (family) {
        case Family::SumTargetOrFourFaces:
            verdict = FifteensOrTens(cards);
            return true;
        case Family::TenPairsFaceTwins:
            verdict = PairsToTenOrFaceTwins(cards);
            return true;
        case Family::ElevensAndFaceTriples:
            verdict = PairOrHighSet(cards, 10, 11, false, 3);
            return true;
        case Family::NinesAndFaceQuartets:
            verdict = PairOrHighSet(cards, 9, 9, true, 4);
            return true;
        case Family::FaceAndEighteen:
            verdict = Eighteens(cards);
            return true;
        case Family::ThreeCardRuns:
            verdict = RunsOfThree(cards, card);
            return true;
        default:
            break;
    }
    (void)added;
    return false;
}

}  // namespace

void SelectionClickOfFamily(int button, const std::string& pileName, int card, const PixelRect& rect)
{
    const int family = GameParams.SpecialFamily();
    const int n = PileNumber(pileName, "Fila");
    const bool onTableau = n > 0;
    const std::string before = SelectedCodes();
    Verdict verdict = Verdict::Open;
    // Asking the rules clicks cards only: the stock's actions, the face-down turn and the one-suit
    // family (whose clicks fill piles) are no selection.
    if (Probing() && (card <= 0 || pileName == "Mazzo" || IsCardFaceDown(card) || family == Family::OneSuitSelection))
        return;

    const auto refuse = [&] {
        SelectionBeep();
        SelectedCodes() = before;
    };

    if (family == Family::RowSums) {
        if (onTableau && card > 0)
            ExchangeOfFamily57(card, rect);
        return;
    }
    if (family == Family::MagicSquare || family == Family::CollectRunsOnClick) {
        if ((onTableau || pileName == "Mazzo_Vis") && card > 0)
            ExchangeOfFamilies81And91(family, card, rect);
        else if (pileName == "Mazzo")
            ExecuteMove(0, "Mazzo_Vis");
        return;
    }
    if (family == Family::AdjacentPairsA || family == Family::AdjacentPairsB || family == Family::AdjacentPairsC) {
        if (pileName == "Mazzo") {
            ExecuteMove(0, "Stock_To_Pile_Monte_Carlo");
            return;
        }
        if ((!onTableau && PileNumber(pileName, "Appogg") == 0) || card <= 0)
            return;
        if (family == Family::AdjacentPairsC && CodeInString(CardCodeText(card), SelectedCodes()) && !Probing()) {
            for (int selected : SelectedCards())
                MarkCard(CardRectOf(selected));
            SelectedCodes().clear();
            return;
        }
        ToggleSelected(card);
        verdict = family == Family::AdjacentPairsC ? RankChain(SelectedCards(), n - 1)
                                                   : TouchingPair(family, SelectedCards(), n - 1);
        if (verdict == Verdict::Refuse) {
            refuse();
            return;
        }
        MarkCard(rect);
        if (verdict == Verdict::Complete) {
            if (family == Family::AdjacentPairsC)
                TakeTheLastEight();
            RemoveCompleteSelection();
        }
        return;
    }
    if (family == Family::ContiguousRowSelection || family == Family::NeighbourMatchA ||
        family == Family::NeighbourMatchB || family == Family::TwentyCount || family == Family::ContiguousRowPick ||
        family == Family::MatchOneOrThreeLeft) {
        if (pileName == "Mazzo") {
            ExecuteMove(1, "Add_Tableaus");
            return;
        }
    }
    if (family == Family::ContiguousRowSelection || family == Family::NeighbourMatchA ||
        family == Family::NeighbourMatchB || family == Family::TwentyCount || family == Family::MatchOneOrThreeLeft) {
        if (!onTableau || card <= 0)
            return;
        ToggleSelected(card);
        const std::vector<int> cards = SelectedCards();
        if (family == Family::ContiguousRowSelection)
            verdict = StretchOfTens(cards);
        else if (family == Family::TwentyCount)
            verdict = StretchOfSevens(cards);
        else if (family == Family::MatchOneOrThreeLeft)
            verdict = OneOrThreeApart(cards);
        else
            verdict = BetweenMatchingNeighbours(family, cards);
    } else if (family == Family::SameRowOrColumnPairs || family == Family::SwapAndFill ||
               family == Family::TwentyOnePlaceShift) {
        if (pileName == "Mazzo") {
            if (family == Family::SameRowOrColumnPairs)
                ExecuteMove(0, "Stock_To_Pile_Monte_Carlo");
            else if (family == Family::SwapAndFill && StockPiles[0].empty() && !PressOnlyShown())
                Services::SpecialFamilies().FillTableauSpace();
            // With the stock empty, the fill moves something when a gap lies before the grid's last card.
            else if (family == Family::SwapAndFill && StockPiles[0].empty() && TableauNeedsClosingUp())
                ShowStockPress();
            return;
        }
        if (!onTableau || card <= 0)
            return;
        const bool added = ToggleSelected(card);
        if (family == Family::SameRowOrColumnPairs)
            verdict = SuitPairInLine(SelectedCards(), card, n - 1);
        else if (family == Family::TwentyOnePlaceShift)
            verdict = CrossPair(SelectedCards());
        else
            verdict = PairOrExchange(added, rect);
        if (family == Family::SwapAndFill && verdict == Verdict::Refuse && SelectedCodes().empty()) {
            SelectionBeep();  // after the exchange, as after every refused pair
            return;
        }
    } else if (family == Family::EqualRankPairsWasteFaceUp || family == Family::EqualRankPairsWaste) {
        if (card <= 0)
            return;
        if (!onTableau && pileName != "Mazzo_Vis") {
            if (Probing())
                return;
            if (StockPiles[1].empty())
                ExecuteMove(0, "Mazzo_Vis");
            return;
        }
        ToggleSelected(card);
        verdict = EqualPair(SelectedCards());
        if (verdict != Verdict::Refuse && onTableau && !IsCardInTableauOrReserve(card))
            verdict = Verdict::Refuse;
    } else if (family == Family::EqualRankPairs || family == Family::ElevensFaceDown) {
        if (!onTableau)
            return;
        if (IsCardFaceDown(card)) {
            if (IsCardInTableauOrReserve(card) && button == MouseButton::Left)
                TurnCardFaceUp(card, rect.left, rect.top, n - 1);
            return;
        }
        ToggleSelected(card);
        verdict = family == Family::EqualRankPairs ? EqualPair(SelectedCards())
                                                   : PairOrHighSet(SelectedCards(), 10, 11, false, 3);
    } else if (family == Family::NeighbourMatchRedeal) {
        if (pileName == "Mazzo") {
            ExecuteMove(0, "Mazzo_Redeal");
            return;
        }
        if (!onTableau || card <= 0)
            return;
        ToggleSelected(card);
        verdict = LoneCardBetweenMatchingNeighbours(SelectedCards());
    } else if (family == Family::ContiguousRowPick) {
        const int foundation = PileNumber(pileName, "Dest");
        if (foundation == 0 && (!onTableau || card <= 0))
            return;
        if (foundation > 0 && (card <= 0 || foundation > static_cast<int>(FoundationPiles.size()) ||
                               FoundationPiles[static_cast<std::size_t>(foundation - 1)].empty())) {
            SelectionBeep();  // an empty foundation offers no face card
            return;
        }
        ToggleSelected(card);
        verdict = NumbersMatchingAFaceCard(SelectedCards());
    } else if (family == Family::OneSuitSelection) {
        if (!onTableau || card <= 0)
            return;
        OneSuitClick(card, rect, refuse);
        return;
    } else if (family == Family::RowCompaction) {
        if (pileName == "Mazzo") {
            if (!PressOnlyShown()) {
                TableServices::Get().ClearSelectedCards();
                SelectedCodes().clear();
            }
            ExecuteMove(1, "Add_Tableaus");
            return;
        }
        if (!onTableau || card <= 0)
            return;
        ToggleSelected(card);
        verdict = IsCardFaceDown(card) ? Verdict::Refuse : PairTwoApartInRow(SelectedCards());
    } else {
        if (card <= 0)
            return;
        const bool added = ToggleSelected(card);
        if (!RuleOfSelection(family, card, added, verdict))
            verdict = PlainSum(family, SelectedCards(), card, added);
    }

    if (verdict == Verdict::Refuse) {
        refuse();
        return;
    }
    MarkCard(rect);
    if (verdict == Verdict::Complete)
        RemoveCompleteSelection();
}

void ToggleRemovalSelectionOfFamily(int card, const PixelRect& rect)
{
    const int family = GameParams.SpecialFamily();
    ITableServices& table = TableServices::Get();
    if ((family == Family::ThirteensCoveredA || family == Family::ThirteensCoveredB) && !Probing()) {
        const std::string whole = SelectedCodes();
        SelectedCodes() = CardCodeText(card);
        table.ClearSelectedCards();
        SelectedCodes() = whole;
    }
    bool valid = true;
    bool complete = false;
    if (IsPathFamily(family)) {
        if (!CodeInString(CardCodeText(card), SelectedCodes())) {
            SelectedCodes() += CardCodeText(card);
            valid = Services::SpecialFamilies().CheckPathSelection(complete);
            if (!valid) {
                SelectionBeep();
                FindCardInPile(FoundationPiles, 0, card, FindMode::Remove);
            }
        } else {
            FindCardInPile(FoundationPiles, 0, card, FindMode::Remove);
        }
    } else {
        ToggleSelected(card);
        int sum = 0;
        bool joker = false;
        for (int code : SelectedCards()) {
            joker = joker || IsJoker(code);
            sum += CardRank(code);
        }
        if (family == Family::ThirteensCoveredJoker && GameParams.JokerCount() == 1 && SelectedCount() == 2 && joker)
            sum = 13;
        if (family != Family::UncoveredRowsOfSeven && SelectedCount() > 2) {
            SelectionBeep();
            FindCardInPile(FoundationPiles, 0, card, FindMode::Remove);
            valid = false;
        }
        if (family == Family::UncoveredRowsOfSeven)
            sum = SelectedCount() == 0 ? -1 : sum % 7;
        complete = valid && ((family == Family::FourteenSelection && sum == 14) ||
                             ((family == Family::ThirteensCoveredJoker || family == Family::ThirteensCoveredA ||
                               family == Family::ThirteensCoveredB) &&
                              sum == 13) ||
                             (family == Family::UncoveredRowsOfSeven && sum == 0));
    }
    if (!valid)
        return;
    if (Probing()) {
        g_selectionProbe.completed = complete;
        return;
    }
    if (family == Family::ThirteensCoveredA || family == Family::ThirteensCoveredB)
        table.DrawSelectedCardsInverted();
    else
        MarkCard(rect);
    if (complete) {
        InputBlock block;
        ExecuteMove(0, "Selezionate_Dest");
        EndGameWhenWon();
    }
}

namespace {

bool IsAllEmptyPlaces(const std::string& row)
{
    for (std::size_t k = 0; k + 3 <= row.size(); k += 3)
        if (PileCardAt(row, static_cast<int>(k / 3)) > 0)
            return false;
    return true;
}

// The card at position k of a row; 0 for an empty place or beyond the row's end.
int RowCardAt(const std::string& row, int k) { return k < 0 ? 0 : PileCardAt(row, k); }

}  // namespace

bool IsRowCardUncoveredOfFamily(int card)
{
    const int family = GameParams.SpecialFamily();
    const int rows = std::clamp(GameParams.TableauCount(), 0, static_cast<int>(TableauPiles.size()));
    bool belowEmpty = true;
    int row = -1;
    int position = -1;
    for (int r = rows - 1; r >= 0; --r) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(r)];
        for (int k = 0; k < PileCardCount(pile); ++k)
            if (PileCardAt(pile, k) == card) {
                row = r;
                position = k;
            }
        if (row >= 0)
            break;
        belowEmpty = belowEmpty && (r == 0 || IsAllEmptyPlaces(pile));
    }
    if (row < 0)
        return false;
    if (belowEmpty)
        return true;
    const std::string& next = TableauPiles[static_cast<std::size_t>(row + 1)];
    const int k = position;
    if (family == Family::ThirteensCoveredJoker || family == Family::UncoveredRowsOfSeven) {
        if (GameParams.TableauDealCount(0) < GameParams.TableauDealCount(1))
            return RowCardAt(next, k) == 0 && RowCardAt(next, k + 1) == 0;
        return RowCardAt(next, k) == 0 && (k == 0 || RowCardAt(next, k - 1) == 0);
    }
    if (family == Family::ThirteensCoveredA || family == Family::ThirteensCoveredB) {
        const int left = RowCardAt(next, k);
        const int right = RowCardAt(next, k + 1);
        bool uncovered = left == 0 && right == 0;
        if (left != 0 && right != 0)
            return false;
        if (!uncovered)
            uncovered = SelectedCount() > 0 && SelectedAt(0) == (left != 0 ? left : right);
        if (uncovered && SelectedCount() > 1 && row > 0) {
            const std::string& above = TableauPiles[static_cast<std::size_t>(row - 1)];
            const int second = SelectedAt(1);
            if (second == RowCardAt(above, k - 1) || (k < PileCardCount(above) && second == RowCardAt(above, k)))
                return false;
        }
        return uncovered;
    }
    return true;
}

}  // namespace selection_play_impl

void SelectionClick(int button, const std::string& pileName, int card, const PixelRect& rect)
{
    selection_play_impl::SelectionClickOfFamily(button, pileName, card, rect);
}

void ToggleRemovalSelection(int card, const PixelRect& rect)
{
    selection_play_impl::ToggleRemovalSelectionOfFamily(card, rect);
}

bool IsRowCardUncovered(int card) { return selection_play_impl::IsRowCardUncoveredOfFamily(card); }

bool HasRemovalSelection() { return !FoundationPiles[0].empty(); }

SelectionProbe ProbeSelectionClick(const std::string& pileName, int card, bool removalFamily)
{
    using namespace selection_play_impl;
    const std::string before = SelectedCodes();
    g_selectionProbe = {true, false};
    PixelRect rect;
    TableServices::Get().GetCardRect(card, rect.left, rect.top, rect.right, rect.bottom);
    if (removalFamily)
        ToggleRemovalSelectionOfFamily(card, rect);
    else
        SelectionClickOfFamily(MouseButton::Left, pileName, card, rect);
    const bool completed = g_selectionProbe.completed;
    g_selectionProbe = {};
    if (completed)
        return SelectionProbe::Complete;
    const bool joined = !CodeInString(CardCodeText(card), before) && CodeInString(CardCodeText(card), SelectedCodes());
    return joined ? SelectionProbe::Open : SelectionProbe::Refused;
}

void InstallSelectionPlay(bool on)
{
    MousePlaySteps& steps = CurrentMousePlaySteps();
    steps.selectionClick = on ? &SelectionClick : nullptr;
    steps.toggleRemovalSelection = on ? &ToggleRemovalSelection : nullptr;
    steps.isRowCardUncovered = on ? &IsRowCardUncovered : nullptr;
    steps.hasRemovalSelection = on ? &HasRemovalSelection : nullptr;
}
