// own
#include "engine/play/fill_piles.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/main_window_services.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "platform/busy_guard.h"

// std
#include <algorithm>
#include <array>

namespace {

// A card that may fill a place, where it flies from, and which stock-group pile to redraw after
// it left (0 stock, 1 waste, 2 second waste; -1 a reserve or a tableau pile).
struct FillSourceCard {
    int card = 0;
    int source = -1;
    int x = 0;
    int y = 0;
};

FillSourceCard FillFromStockGroup(int pile)
{
    FillSourceCard c;
    c.card = PileTopCard(StockPiles[static_cast<std::size_t>(pile)]);
    c.source = pile;
    c.x = MainGame->StockLeft(pile);
    c.y = MainGame->StockTop(pile);
    return c;
}

FillSourceCard FillFromNamedPile(const PileList& piles, const char* prefix, int index)
{
    FillSourceCard c;
    if (index < 0 || index >= static_cast<int>(piles.size()))
        return c;
    c.card = PileTopCard(piles[static_cast<std::size_t>(index)]);
    const std::string name = prefix + std::to_string(index + 1);
    c.x = TableServices::Get().PileCardLeft(name, index, 0, false);
    c.y = TableServices::Get().PileCardTop(name, index, 0, false);
    return c;
}

FillSourceCard FillWasteElseStock()
{
    const FillSourceCard waste = FillFromStockGroup(1);
    return waste.card > 0 ? waste : FillFromStockGroup(0);
}

FillSourceCard FillStockElseWaste()
{
    const FillSourceCard stock = FillFromStockGroup(0);
    return stock.card > 0 ? stock : FillFromStockGroup(1);
}

bool FillStockOrWasteHasCards() { return !StockPiles[0].empty() || !StockPiles[1].empty(); }

int FillTableauCount() { return std::min(GameParams.TableauCount(), static_cast<int>(TableauPiles.size())); }
int FillReserveCount() { return std::min(GameParams.ReserveCount(), static_cast<int>(ReservePiles.size())); }

// Rule 14: the partner pile (pile + 8 or pile - 8), or when it is empty the first non-empty pile
// going down from it to pile 9, then from pile 16 down to pile 9. Pile numbers from 1.
FillSourceCard FillFromPartnerPile(int n)
{
    const int partner = n <= 8 ? n + 8 : n - 8;
    std::vector<int> order;
    for (int p = partner; p >= 9; --p)
        order.push_back(p);
    for (int p = 16; p >= 9; --p)
        order.push_back(p);
    for (int p : order) {
        if (p - 1 < FillTableauCount() && !TableauPiles[static_cast<std::size_t>(p - 1)].empty())
            return FillFromNamedPile(TableauPiles, "Fila", p - 1);
    }
    return {};
}

// Rule 23: the waste, the stock, then reserves 4, 3, 2 and 1.
FillSourceCard FillWasteStockOrReserve()
{
    const FillSourceCard c = FillWasteElseStock();
    if (c.card > 0)
        return c;
    for (int r = 3; r >= 0; --r) {
        if (r < static_cast<int>(ReservePiles.size()) && !ReservePiles[static_cast<std::size_t>(r)].empty())
            return FillFromNamedPile(ReservePiles, "Appogg", r);
    }
    return {};
}

// Whether empty tableau pile n (from 1) is one the rule fills in the visit of the tableau.
bool FillRuleTakesTableauPile(int rule, int n)
{
    const int leading = GameParams.TableauGridRows();
    switch (rule) {
        case 1:
        case 3:
        case 5:
        case 9:
        case 12:
        case 18:
        case 24:
            return true;
        case 2:
        case 4:
        case 8:
        case 10:
            return n > leading;
        case 6:
            return n == 1 || n == 7 || n == 8 || n == 14 || n == 15 || n == 21 || n == 22 || n == 28;
        case 7:
            return n >= 11;
        case 11:
        case 23:
            return n >= 25 && n <= 32;
        case 14:
            return (n >= 1 && n <= 8) || (n >= 17 && n <= 24);
        case 19:
            return n >= 15 && n <= 26;
        case 20:
            return n >= 17 && n <= 25;
        case 21:
            return n - 1 >= static_cast<int>(FoundationPiles.size()) ||
                   PileCardCount(FoundationPiles[static_cast<std::size_t>(n - 1)]) != 13;
        default:
            return false;  // 13, 15, 16, 17 and 22 fill in their own way
    }
}

// How many cards one place receives.
int FillCardsPerPlace(int rule, int n)
{
    switch (rule) {
        case 5:
            return 3;
        case 9:
        case 12:
        case 18:
            return 4;
        case 24:
            return n <= 5 ? 5 : 3;
        default:
            return 1;
    }
}

// The next card for tableau place n (from 1).
FillSourceCard FillCardForTableau(int rule, int n)
{
    switch (rule) {
        case 1:
            return FillFromNamedPile(ReservePiles, "Appogg", 0);
        case 3:
            return FillStockElseWaste();
        case 5:
        case 6:
            return FillFromStockGroup(1);
        case 7:
        case 9:
        case 24:
            return FillFromStockGroup(0);
        case 14:
            return FillFromPartnerPile(n);
        case 23:
            return FillWasteStockOrReserve();
        default:
            return FillWasteElseStock();  // 2, 4, 8, 10, 11, 12, 18, 19, 20, 21
    }
}

// A place counts for the result as soon as it is found (rather than only when a card came).
bool FillCountsWhenFound(int rule)
{
    switch (rule) {
        case 2:
        case 3:
        case 4:
        case 8:
        case 10:
        case 11:
        case 13:
        case 16:
        case 19:
        case 20:
        case 21:
        case 23:
            return true;
        default:
            return false;
    }
}

// One run of AutoFillTableaus. reportOnly (a hint) finds the places and their cards but moves
// nothing; a fill whose wait saw the table change (or whose move was refused) stops there.
class PileFiller {
public:
    explicit PileFiller(bool reportOnly) : reportOnly_(reportOnly) {}

    bool Stopped() const { return stopped_; }
    bool ReportOnly() const { return reportOnly_; }

    // Puts up to `cards` cards on the empty pile, each from `next()`; true when a card came (in
    // report mode: would come).
    template <typename Next>
    bool FillPlace(const PileList& piles, const char* prefix, int index, int cards, bool firstThreeFaceDown, Next next)
    {
        bool moved = false;
        TMainGame& game = *MainGame;
        if (cards > 1 && !reportOnly_)
            game.AutoMoveActive() = 1;
        for (int k = 0; k < cards && !stopped_; ++k) {
            const FillSourceCard c = next();
            if (c.card <= 0)
                break;
            moved = true;
            if (reportOnly_)
                break;
            MoveCard(piles, prefix, index, c, firstThreeFaceDown && k < 3);
        }
        game.AutoMoveActive() = 0;
        return moved;
    }

    // A pause that lets waiting events through; the fill stops when the table changed meanwhile.
    void Pause(int ms)
    {
        if (!stopped_ && !reportOnly_ && !WaitWithMessagesUnchanged(ms))
            stopped_ = true;
    }

    // Rule 16 and the gap fill: the stock's top card into slot (from 1) of tableau pile index.
    bool PutStockCardInSlot(int index, int slot)
    {
        const FillSourceCard c = FillFromStockGroup(0);
        if (c.card <= 0 || stopped_)
            return false;
        if (reportOnly_)
            return true;
        const std::string name = "Fila" + std::to_string(index + 1);
        PutCardInPile(name, index, slot, PileKind::Stock, 0, c.card, c.y, c.x);
        return true;
    }

private:
    void MoveCard(const PileList& piles, const char* prefix, int index, const FillSourceCard& c, bool faceDown)
    {
        const std::string name = prefix + std::to_string(index + 1);
        bool unchanged = true;
        if (faceDown)
            AnimateCardToPileFaceDown(name, index, c.y, c.source, c.card, c.x);
        else
            unchanged = AnimateCardToPile(name, index, c.y, c.source, c.card, c.x);
        // A refused move would offer the same card for ever.
        if (!unchanged || PileTopCard(piles[static_cast<std::size_t>(index)]) != c.card)
            stopped_ = true;
    }

    bool reportOnly_;
    bool stopped_ = false;
};

bool FillRuleCanStart(int rule)
{
    switch (rule) {
        case 1:
            return !ReservePiles.empty() && !ReservePiles[0].empty();
        case 2:
        case 3:
        case 8:
        case 9:
        case 11:
        case 12:
        case 13:
        case 16:
        case 17:
        case 18:
        case 19:
        case 21:
            return FillStockOrWasteHasCards();
        case 10:
            for (int r = 0; r < FillReserveCount(); ++r) {
                if (!ReservePiles[static_cast<std::size_t>(r)].empty())
                    return false;
            }
            return true;
        case 4:
            // Special family 23 records event 1 for its tableau moves.
            return CountCodeInGroups(CodeLog::Undo, 1) == 0;
        default:
            return true;
    }
}

// The selected cards of the selection games (foundation line 0).
std::vector<int> FillSelectedCards()
{
    std::vector<int> cards;
    if (FoundationPiles.empty())
        return cards;
    for (int slot = 0; slot < PileCardCount(FoundationPiles[0]); ++slot)
        cards.push_back(PileCardAt(FoundationPiles[0], slot));
    return cards;
}

// Rule 15: the selection must name as many cards as tableau piles 1 to 4 show the last selected
// card's suit on top, and at least two.
bool FillSelectionQualifies()
{
    const std::vector<int> selected = FillSelectedCards();
    if (selected.empty())
        return false;
    const int suit = CardSuit(selected.back());
    int matching = 0;
    for (int i = 0; i < 4 && i < FillTableauCount(); ++i) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
        if (top > 0 && CardSuit(top) == suit)
            ++matching;
    }
    return matching >= 2 && matching == static_cast<int>(selected.size());
}

bool FillBySelection(PileFiller& filler)
{
    bool counted = false;
    const std::vector<int> selected = FillSelectedCards();
    // No move emptied these places: the call is the player's move of its own. Its undo step is
    // taken before the cards come, with nothing selected, so that undo puts back the table as it
    // was before the call's first click.
    if (!filler.ReportOnly()) {
        const std::string selection = FoundationPiles[0];
        FoundationPiles[0].clear();
        PlaySteps::Get().PushUndoState(true, true);
        FoundationPiles[0] = selection;
    }
    for (int i = 0; i < FillTableauCount() && !filler.Stopped(); ++i) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
        if (top <= 0 || std::find(selected.begin(), selected.end(), top) == selected.end())
            continue;
        if (filler.FillPlace(TableauPiles, "Fila", i, 1, false, [] { return FillFromStockGroup(0); })) {
            counted = true;
            filler.Pause(35);
        }
    }
    if (filler.ReportOnly())
        return counted;
    if (counted)
        Services::MainWindow().IncMoveCounter();
    else
        PlaySteps::Get().DeleteLastSnapshots(true, 1);
    FoundationPiles[0].clear();
    if (StockPiles[0].empty())
        filler.Pause(1000);
    return counted;
}

// Rule 17: one empty pile stays (pile 6 when it is empty, which is never filled; otherwise the
// first empty pile); every other empty pile gets the stock's top card. It never counts.
void FillAllButOne(PileFiller& filler)
{
    if (StockPiles[0].empty())
        return;
    bool oneStays = FillTableauCount() >= 6 && TableauPiles[5].empty();
    for (int i = 0; i < FillTableauCount() && !filler.Stopped(); ++i) {
        if (i == 5 || !TableauPiles[static_cast<std::size_t>(i)].empty())
            continue;
        if (!oneStays) {
            oneStays = true;
            continue;
        }
        filler.FillPlace(TableauPiles, "Fila", i, 1, false, [] { return FillFromStockGroup(0); });
    }
}

// Rule 16: the gaps in the first ten places of every tableau pile.
bool FillGapsInFirstPlaces(PileFiller& filler)
{
    bool counted = false;
    for (int i = 0; i < FillTableauCount() && !filler.Stopped(); ++i) {
        for (int slot = 1; slot <= 10; ++slot) {
            const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
            if (slot > PileCardCount(pile) || pile.compare(static_cast<std::size_t>(slot - 1) * 3, 3, "000") != 0)
                continue;
            counted = true;  // found
            if (!filler.PutStockCardInSlot(i, slot) || filler.ReportOnly())
                break;
        }
    }
    return counted;
}

// Rule 22: tableau piles 1 to 5 from the second waste.
bool FillFromSecondWaste(PileFiller& filler)
{
    bool counted = false;
    for (int i = 0; i < 5 && i < FillTableauCount() && !filler.Stopped(); ++i) {
        if (!TableauPiles[static_cast<std::size_t>(i)].empty())
            continue;
        if (filler.FillPlace(TableauPiles, "Fila", i, 1, false, [] { return FillFromStockGroup(2); }))
            counted = true;
    }
    return counted;
}

// Rules 8 and 13: the empty reserves (rule 8 after the first TableauGridRows of them).
bool FillReserves(PileFiller& filler, int rule)
{
    bool counted = false;
    const int leading = rule == 8 ? GameParams.TableauGridRows() : 0;
    for (int r = 0; r < FillReserveCount() && !filler.Stopped(); ++r) {
        if (r < leading || !ReservePiles[static_cast<std::size_t>(r)].empty())
            continue;
        if (rule == 13 && StockPiles[0].empty())
            break;
        counted = true;  // both rules count a place as soon as it is found
        filler.FillPlace(ReservePiles, "Appogg", r, 1, false,
                         [rule] { return rule == 13 ? FillFromStockGroup(0) : FillWasteElseStock(); });
    }
    return counted;
}

}  // namespace

bool AutoFillTableaus()
{
    if (!MainGame)
        return false;
    TMainGame& game = *MainGame;
    const int rule = GameParams.FillRule();
    if (rule == 0 || (GameParams.FirstMoveToFoundation() != 0 && game.FillPhase() == 0))
        return false;
    if (!FillRuleCanStart(rule))
        return false;
    if (rule == 15 && !FillSelectionQualifies())
        return false;

    ScopedBusy busy;
    PileFiller filler(game.TutorMode() == 1);
    bool result = false;
    if (rule == 15)
        filler.Pause(300);

    if (rule == 15) {
        result = FillBySelection(filler);
    } else if (rule != 13 && rule != 16 && rule != 22) {
        for (int i = 0; i < FillTableauCount() && !filler.Stopped(); ++i) {
            const int n = i + 1;
            if (!TableauPiles[static_cast<std::size_t>(i)].empty() || !FillRuleTakesTableauPile(rule, n))
                continue;
            const bool moved = filler.FillPlace(TableauPiles, "Fila", i, FillCardsPerPlace(rule, n), rule == 18,
                                                [rule, n] { return FillCardForTableau(rule, n); });
            if (moved || FillCountsWhenFound(rule))
                result = true;
            if (result && filler.ReportOnly())
                return true;
        }
    }

    switch (rule) {
        case 17:
            if (!filler.ReportOnly())
                FillAllButOne(filler);
            break;
        case 8:
        case 13:
            result = FillReserves(filler, rule) || result;
            break;
        case 16:
            result = FillGapsInFirstPlaces(filler) || result;
            break;
        case 22:
            result = FillFromSecondWaste(filler) || result;
            break;
        default:
            break;
    }
    return result;
}

bool FillGapsFromStock()
{
    if (!MainGame)
        return false;
    TMainGame& game = *MainGame;
    if (game.TutorMode() != 0 && !StockPiles[0].empty()) {
        // The stock hint is the hints' own; the stock actions hold the step where they install it.
        if (const auto& showStockHint = CurrentStockActionSteps().showStockHint)
            showStockHint(0);
        if (game.TutorMode() == 1)
            return true;
    }
    if (game.TutorMode() == 1)
        return false;

    int longest = 0;
    for (int i = 0; i < FillTableauCount(); ++i)
        longest = std::max(longest, PileCardCount(TableauPiles[static_cast<std::size_t>(i)]));
    PlaySteps::Get().PushUndoState(true, true);
    PileFiller filler(false);
    bool placed = false;
    for (int i = 0; i < FillTableauCount(); ++i) {
        for (int slot = 10; slot >= 1; --slot) {
            const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
            if (slot > PileCardCount(pile) || pile.compare(static_cast<std::size_t>(slot - 1) * 3, 3, "000") != 0)
                continue;
            if (!filler.PutStockCardInSlot(i, slot))
                break;
            placed = true;
        }
        while (PileCardCount(TableauPiles[static_cast<std::size_t>(i)]) < longest && !StockPiles[0].empty()) {
            TableauPiles[static_cast<std::size_t>(i)] += "000";
            filler.PutStockCardInSlot(i, PileCardCount(TableauPiles[static_cast<std::size_t>(i)]));
            placed = true;
        }
    }
    if (!placed) {
        PlaySteps::Get().DeleteLastSnapshots(true, 1);
        return false;
    }
    NoteTableChanged();
    Services::MainWindow().IncMoveCounter();
    return true;
}

bool FoundationOnlyDropFilter(int card, const std::string& action, int& kind1, int& kind2, int& kind3, int& kind4)
{
    if (GameParams.FirstMoveToFoundation() != 1 || !MainGame || MainGame->FillPhase() != 0)
        return true;
    if (CardLocation(card) < 1)
        return false;
    if (!action.empty() && action.rfind("Dest", 0) != 0)
        return false;
    for (int* kind : {&kind1, &kind2, &kind3, &kind4}) {
        if (*kind != PileKind::Foundation)
            *kind = -1;
    }
    return true;
}

void TriggerFillTableaus()
{
    if (!MainGame || GameParams.FillAfterFirstMove() != 1 || MainGame->FillPhase() != 1)
        return;
    MainGame->FillPhase() = 2;
    ExecuteMove(0, "Fill_Tableaus");
}
