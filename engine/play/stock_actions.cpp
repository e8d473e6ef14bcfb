// own
#include "engine/play/stock_actions.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "core/services/special_families_services.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_drawing_services.h"
#include "engine/play/play_steps.h"
#include "engine/play/redeal.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "platform/waits.h"

// std
#include <algorithm>
#include <cstdlib>
#include <vector>

// The rows need closing up when a tableau pile is empty and either the stock can fill it or the
// gap stands before cards; otherwise the close-up changes nothing.
bool TableauNeedsClosingUp()
{
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    bool anyEmpty = false;
    bool gapBeforeCards = false;
    for (int i = 0; i < count; ++i) {
        if (TableauPiles[static_cast<std::size_t>(i)].empty())
            anyEmpty = true;
        else if (anyEmpty)
            gapBeforeCards = true;
    }
    return anyEmpty && (!StockPiles[0].empty() || gapBeforeCards);
}

namespace stock_actions_impl {
namespace {

// The code that flies a card's back.
constexpr int kCardBack = -1;

bool NameStarts(const std::string& action, const char* prefix) { return action.rfind(prefix, 0) == 0; }

int CardsIn(const std::string& pile) { return static_cast<int>(pile.size() / 3); }

std::string& Stock() { return StockPiles[0]; }

// TutorMode 0 (play) and 3 (demonstration) carry actions out; 1 (a hint) only shows them.
bool CarriesOut()
{
    const int mode = MainGame->TutorMode();
    return mode == 0 || mode == 3;
}

bool InHintOrDemonstration() { return MainGame->TutorMode() != 0; }

void ShowStockHintAt(int pile)
{
    if (CurrentStockActionSteps().showStockHint)
        CurrentStockActionSteps().showStockHint(pile);
}

void RecomputeWon()
{
    const MoveFollowUps& steps = CurrentMoveFollowUps();
    SetSharedFlag(SharedFlags::GameWon, steps.isGameWon && steps.isGameWon() ? 1 : 0);
}

// A departure from the source kind (unless it is the target's own kind) and an arrival as the
// target's kind.
void TellCounter(int card, int sourceKind, int targetKind)
{
    IMainWindowServices& window = Services::MainWindow();
    if (sourceKind > 0 && sourceKind != targetKind)
        window.CardCounterUpdateCard(card, sourceKind, 0, 2);
    window.CardCounterUpdateCard(card, targetKind, 1, 1);
}

bool IsRemovalFamily(int family)
{
    return family == Family::ThirteensCoveredJoker || family == Family::ThirteensCoveredA ||
           family == Family::UncoveredRowsOfSeven || family == Family::ThirteensCoveredB;
}

// Up to two digits of the name from character `from` (counted from 1); 0 when there are none.
int NumberInName(const std::string& action, std::size_t from)
{
    int number = 0;
    for (std::size_t p = from - 1; p < action.size() && p < from + 1; ++p) {
        const char ch = action[p];
        if (ch < '0' || ch > '9')
            break;
        number = number * 10 + (ch - '0');
    }
    return number;
}

std::string PileNameOf(bool reserve, int number) { return (reserve ? "Appogg" : "Fila") + std::to_string(number); }

// The demonstration shows the stock raised before its stock click goes on.
void RaiseStockForDemonstration()
{
    IMainWindowServices& window = Services::MainWindow();
    window.UpdateGameWindows();
    TableServices::Get().StockImageUp();
    MainGame->StockPressed() = 0;
    window.UpdateGameWindows();
    BusyWait(100);
    MainGame->AutoMoveActive() = 1;
}

void ShowStockPressed()
{
    TableServices::Get().StockImageDown();
    MainGame->StockPressed() = 1;
}

// The waste's cards go back to the stock, top card first, so that the waste's bottom card ends on
// top of the stock.
void TurnWasteOver()
{
    IMoveDrawing& drawing = TableServices::Get();
    const bool animate = GetSetting(SettingsRecord::Redeal_Animation) != "N";
    if (animate)
        PlaySoundLooped("Redeal", SettingIsYes(SettingsRecord::Sounds_Redeal));
    else
        PlaySoundIfEnabled("Red_no_a", SettingIsYes(SettingsRecord::Sounds_Redeal_Without_Animation));
    const bool faceDown = GameParams.StockFaceDown() != 0;
    std::string& waste = StockPiles[1];
    while (!waste.empty()) {
        const int card = PileTopCard(waste);
        const int fromX = MainGame->StockLeft(1);
        const int fromY = MainGame->StockTop(1);
        waste.erase(waste.size() - 3);
        const bool firstOnStock = Stock().empty();
        if (animate) {
            drawing.RedrawStackDepth(0, 1, true);
            drawing.FlyCard(faceDown ? kCardBack : card, fromX, fromY, MainGame->StockLeft(0), MainGame->StockTop(0));
        }
        AppendCardToPile(StockPiles, 0, card, faceDown ? FaceDown : FaceUp);
        if (animate) {
            drawing.RedrawStackDepth(0, 0, true);
            if (firstOnStock)
                drawing.RestoreCardCorners(MainGame->StockLeft(0), MainGame->StockTop(0));
        }
    }
    if (animate) {
        drawing.RedrawPile("Mazzo_Vis", 1);
        BusyWait(100);
        StopSounds();
    } else {
        drawing.RedrawStackDepth(0, 0, true);
        drawing.RedrawPile("Mazzo_Vis", 1);
    }
    // A selected card that has just gone back into the stock is selected no more.
    if (IsRemovalFamily(GameParams.SpecialFamily())) {
        std::string& selection = FoundationPiles[0];
        const int stockBottom = PileCardAt(Stock(), 0);
        for (int slot = 0; slot < 2 && slot < CardsIn(selection); ++slot) {
            if (PileCardAt(selection, slot) == stockBottom) {
                selection.erase(static_cast<std::size_t>(slot) * 3, 3);
                break;
            }
        }
    }
    Services::MainWindow().CardCounterUpdateCard(-1, PileKind::Stock, 0, 0);
}

// CardsPerClick cards from the stock to the waste (or the second waste), one by one.
int DealStockCards(bool toWaste)
{
    IMoveDrawing& drawing = TableServices::Get();
    const int target = toWaste ? 1 : 2;
    const int targetKind = toWaste ? PileKind::Waste : PileKind::SecondWaste;
    const bool animate = GetSetting(SettingsRecord::Cards_Animate) != "N";
    int lowestY = 0;
    for (int i = 0; i < GameParams.CardsPerClick() && !Stock().empty(); ++i) {
        const int card = PileTopCard(Stock());
        const int fromX = MainGame->StockLeft(0);
        const int fromY = MainGame->StockTop(0);
        Stock().erase(Stock().size() - 3);
        drawing.RedrawStackDepth(0, 0, true);
        if (animate) {
            BusyWait(10);
            drawing.FlyCard(card, fromX, fromY, MainGame->StockLeft(target), MainGame->StockTop(target));
        }
        AppendCardToPile(StockPiles, target, card, FaceUp);
        drawing.RedrawStackDepth(0, target, true);
        if (!toWaste)
            TellCounter(card, PileKind::Stock, targetKind);
        else
            Services::MainWindow().CardCounterUpdateCard(card, targetKind, 1, 1);
        PlaySoundIfEnabled("Stock", SettingIsYes(SettingsRecord::Sounds_Stock));
        if (CardsIn(Stock()) == 1)
            drawing.RestoreCardCorners(MainGame->StockLeft(0), MainGame->StockTop(0));
        if (CardsIn(StockPiles[static_cast<std::size_t>(target)]) == 1)
            drawing.RestoreCardCorners(MainGame->StockLeft(target), MainGame->StockTop(target));
        lowestY = std::max(lowestY, MainGame->StockTop(target));
        RecomputeWon();
    }
    return lowestY;
}

TableActionResult StockClick(const std::string& action)
{
    TableActionResult result;
    result.handled = true;
    TMainGame& game = *MainGame;
    ISpecialFamilies& families = Services::SpecialFamilies();
    const int family = GameParams.SpecialFamily();

    if (family == Family::FillSecondRow && !families.CheckSecondRowFilled()) {
        result.runTail = false;
        return result;
    }

    bool redealBranch = false;
    bool hintShown = false;
    bool snapshotTaken = false;
    const int method = GameParams.RedealMethod();
    const bool redealDue = method >= 1 && StockPassRemains() && (Stock().empty() || method == 6);
    if (redealDue && !RedealChangesTable()) {
        // A redeal made once a game: the click is no action, and the waste is not turned over
        // in its place.
        result.runTail = false;
        return result;
    }
    if (redealDue) {
        redealBranch = true;
        result.done = true;
        if (InHintOrDemonstration()) {
            ShowStockHintAt(0);
            hintShown = true;
        }
        if (CarriesOut()) {
            if (game.StockPressed() == 1) {
                if (game.TutorMode() == 3)
                    RaiseStockForDemonstration();
                PlaySteps::Get().PushUndoState(true, true);
                ++game.StockPass();
                if (CurrentStockActionSteps().redeal)
                    CurrentStockActionSteps().redeal();
            } else {
                ShowStockPressed();
            }
        }
    } else if (action == "Mazzo_Vis" && Stock().empty() && CardsIn(StockPiles[1]) > 1 && StockPassRemains()) {
        result.done = true;
        if (InHintOrDemonstration()) {
            ShowStockHintAt(0);
            hintShown = true;
        }
        if (CarriesOut()) {
            if (game.StockPressed() == 1) {
                if (game.TutorMode() == 3)
                    RaiseStockForDemonstration();
                ++game.StockPass();
                PlaySteps::Get().PushUndoState(true, true);
                snapshotTaken = true;
                TurnWasteOver();
            } else {
                ShowStockPressed();
            }
        }
    }

    game.AutoMoveActive() = 0;

    if (!Stock().empty() && !redealBranch) {
        result.done = true;
        if (family == Family::FillSecondRow)
            families.CheckSecondRowFilled();
        if (InHintOrDemonstration() && !hintShown)
            ShowStockHintAt(0);
        if (CarriesOut()) {
            if (!snapshotTaken)
                PlaySteps::Get().PushUndoState(true, true);
            if (GameParams.TableauRowDeal(0) == 12) {
                // The row goes with the click: one move and one undo step for both.
                result.done = ExecuteMove(1, "Add_Tableaus");
                Services::MainWindow().DecMoveCounter(1);
                PlaySteps::Get().DeleteLastSnapshots(true, 1);
            }
            result.lowestCardY = DealStockCards(action == "Mazzo_Vis");
            if (family == Family::CountersOfTheirOwn) {
                SetSharedInt(SharedInts::DealCounter, GetSharedInt(SharedInts::DealCounter) + 1);
                ReplaceLastGroup(2);
            }
        }
    }

    // The count shown under the waste reads the waste's cards, which the click has just changed.
    if (result.done && family == Family::TwentyCount && CarriesOut())
        families.DrawTwentyCounter();
    if (result.done && game.GameCounted() < 1 && game.TutorMode() == 0)
        game.GameCounted() = 1;
    return result;
}

// --- Row deals

enum class RowDealKind { Each, Last, Fill };

struct RowDealPlan {
    bool reserves = false;
    int first = 1;  // pile numbers from 1
    int last = 0;
    RowDealKind kind = RowDealKind::Each;
    bool valid = true;
};

RowDealPlan PlanRowDeal(const std::string& action)
{
    RowDealPlan plan;
    const int tableauCount = std::min(GameParams.TableauCount(), MaxTableauPiles);
    const int reserveCount = std::min(GameParams.ReserveCount(), MaxReserves);
    if (action == "Add_Tableaus" || action == "Fill_Tableaus" || action == "Add_Tableaus_Last") {
        plan.last = tableauCount;
        if (action == "Fill_Tableaus")
            plan.kind = RowDealKind::Fill;
        else if (action == "Add_Tableaus_Last")
            plan.kind = RowDealKind::Last;
    } else if (action == "Add_Reserves") {
        plan.reserves = true;
        plan.last = reserveCount;
    } else if (NameStarts(action, "Add_Reserve_")) {
        plan.reserves = true;
        plan.first = plan.last = NumberInName(action, 13);
        plan.valid = plan.first >= 1 && plan.first <= reserveCount;
    } else if (NameStarts(action, "Add_Tableau_")) {
        // A pile outside the game's tableau takes nothing, whatever the caller counted.
        plan.first = plan.last = NumberInName(action, 13);
        plan.valid = plan.first >= 1 && plan.first <= tableauCount;
    } else {
        plan.valid = false;
    }
    return plan;
}

bool AnyTableauPileEmpty()
{
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    for (int i = 0; i < count; ++i) {
        if (TableauPiles[static_cast<std::size_t>(i)].empty())
            return true;
    }
    return false;
}

// The stock's top card to the pile, flown from the stock place. Returns the y of its place.
int DealOneStockCard(bool reserve, int number, bool faceDown)
{
    IMoveDrawing& drawing = TableServices::Get();
    const int index = number - 1;
    const std::string name = PileNameOf(reserve, number);
    const int fromX = MainGame->StockLeft(0);
    const int fromY = MainGame->StockTop(0);
    const int card = PileTopCard(Stock());
    RemoveCardFromTable(card);
    drawing.RedrawStackDepth(0, 0, true);
    if (!reserve && GameParams.TableauFanType() == FanType::Grid && !TableauPiles[0].empty())
        TableauPiles[0] += "000";
    TableServices::Get().FlyCardToPile(card, name, index, 0, fromX, fromY, faceDown);
    PileList& piles = reserve ? ReservePiles : TableauPiles;
    AppendCardToPile(piles, index, card, faceDown ? FaceDown : FaceUp);
    const int x = TableServices::Get().PileCardLeft(name, index, 0, false);
    const int y = TableServices::Get().PileCardTop(name, index, 0, false);
    if (CardsIn(piles[static_cast<std::size_t>(index)]) == 1)
        drawing.RestoreCardCorners(x, y);
    TellCounter(card, PileKind::Stock, reserve ? PileKind::Reserve : PileKind::Tableau);
    return y;
}

TableActionResult RowDeal(int card, const std::string& action)
{
    TableActionResult result;
    result.handled = true;
    TMainGame& game = *MainGame;
    const RowDealPlan plan = PlanRowDeal(action);
    if (Stock().empty() || !plan.valid)
        return result;

    if (InHintOrDemonstration() && card == 1)
        ShowStockHintAt(0);
    if (!CarriesOut()) {
        result.done = true;
        return result;
    }
    // Waiting events are let through before the deal; one that changed the table meanwhile ends
    // the action before anything is recorded.
    if (!WaitWithMessagesUnchanged(5) || Stock().empty())
        return result;
    result.done = true;

    int first = plan.first;
    int last = plan.last;
    if (plan.reserves) {
        if (GameParams.ReserveRowDeal(0) == 5 && !StockPassRemains()) {
            last = first - 1;
        } else if (GameParams.RedealMethod() == 18) {
            const int pass = game.StockPass();
            if (pass >= 1 && pass <= 3)
                last = std::min(last, 4 - pass);
            const bool reservesEmpty = ReservePiles[0].empty() && ReservePiles[1].empty() && ReservePiles[2].empty();
            if (AnyTableauPileEmpty() && !reservesEmpty) {
                // Refused before anything is recorded: no snapshot, no move.
                ShowInfo("Fill in any gaps in the tableau before dealing.");
                result.done = false;
                return result;
            }
        }
    }

    game.AutoMoveActive() = 1;
    if (plan.kind != RowDealKind::Fill)
        PlaySteps::Get().PushUndoState(true, true);

    PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Shuffle));
    const int family = GameParams.SpecialFamily();
    for (int p = first; p <= last && !Stock().empty(); ++p) {
        const int index = p - 1;
        int code = 0;
        switch (plan.kind) {
            case RowDealKind::Last:
                code = 1;
                break;
            case RowDealKind::Fill:
                code = TableauPiles[static_cast<std::size_t>(index)].empty() ? 1 : 0;
                break;
            case RowDealKind::Each:
                code = plan.reserves ? GameParams.ReserveRowDeal(index) : GameParams.TableauRowDeal(index);
                break;
        }
        if (code < 1 || code > 16)
            continue;
        const PileList& piles = plan.reserves ? ReservePiles : TableauPiles;
        if (code == 7 && piles[static_cast<std::size_t>(index)].empty())
            continue;
        const bool faceDown = (plan.reserves && code == 5) || (action == "Add_Tableaus" && code == 6);
        result.lowestCardY = std::max(result.lowestCardY, DealOneStockCard(plan.reserves, p, faceDown));
        if (!plan.reserves && CurrentMoveFollowUps().moveCompletedSequence)
            CurrentMoveFollowUps().moveCompletedSequence(index);
    }
    StopSounds();

    if (family == Family::FourOfAKindTops) {
        for (int p = first; p <= last; ++p)
            Services::SpecialFamilies().DiscardTopFourOfAKind(p - 1);
    } else if (GameParams.ReserveRowDeal(0) == 5 && Stock().empty()) {
        // The last row is dealt: the reserves' face-down cards are shown.
        std::vector<int> revealed;
        const int reserveCount = std::min(GameParams.ReserveCount(), MaxReserves);
        for (int r = 0; r < reserveCount; ++r) {
            const std::string& pile = ReservePiles[static_cast<std::size_t>(r)];
            if (pile.empty())
                continue;
            for (int slot = 0; slot < CardsIn(pile); ++slot)
                SetCardFace(PileCardAt(pile, slot), FaceUp);
            revealed.push_back(r);
        }
        if (!revealed.empty()) {
            BusyWait(1000);
            for (int r : revealed)
                TableServices::Get().RedrawPile(PileNameOf(true, r + 1), r);
        }
    }
    game.AutoMoveActive() = 0;
    RecomputeWon();
    return result;
}

// One stock card to every empty tableau pile in play ("Selezionate_Fila" and the Monte Carlo
// refill).
void FillEmptyTableauFromStock(TableActionResult& result)
{
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    for (int i = 0; i < count && !Stock().empty(); ++i) {
        if (!TableauPiles[static_cast<std::size_t>(i)].empty())
            continue;
        result.lowestCardY = std::max(result.lowestCardY, DealOneStockCard(false, i + 1, false));
        RefreshTimeLabel();
    }
}

TableActionResult RefillFromStock()
{
    TableActionResult result;
    result.handled = true;
    result.done = true;
    if (!CarriesOut()) {
        ShowStockHintAt(0);
        return result;
    }
    // The tail counts the action again: the refill is not a move of its own.
    Services::MainWindow().DecMoveCounter(1);
    PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Shuffle));
    FillEmptyTableauFromStock(result);
    StopSounds();
    return result;
}

TableActionResult CloseUpAndRefill()
{
    TableActionResult result;
    result.handled = true;
    result.done = true;
    const bool needed = TableauNeedsClosingUp();
    if (!CarriesOut()) {
        // The hint points at the stock only where the click changes the table.
        if (needed)
            ShowStockHintAt(0);
        return result;
    }
    if (!needed)
        return result;
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);

    ITableServices& table = TableServices::Get();
    IMoveDrawing& drawing = TableServices::Get();
    table.DrawTable();
    table.PresentBackBuffer();
    FoundationPiles[0].clear();
    PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Tableau));
    if (!WaitWithMessagesUnchanged(5)) {
        StopSounds();
        return result;
    }
    for (int i = 0; i < count; ++i) {
        if (!TableauPiles[static_cast<std::size_t>(i)].empty())
            continue;
        int j = i + 1;
        while (j < count && TableauPiles[static_cast<std::size_t>(j)].empty())
            ++j;
        if (j >= count)
            break;
        const std::string fromName = PileNameOf(false, j + 1);
        const std::string toName = PileNameOf(false, i + 1);
        const int fromX = TableServices::Get().PileCardLeft(
            fromName, j, CardsIn(TableauPiles[static_cast<std::size_t>(j)]) - 1, false);
        const int fromY = TableServices::Get().PileCardTop(
            fromName, j, CardsIn(TableauPiles[static_cast<std::size_t>(j)]) - 1, false);
        const int bottom = PileCardAt(TableauPiles[static_cast<std::size_t>(j)], 0);
        TableauPiles[static_cast<std::size_t>(i)] = TableauPiles[static_cast<std::size_t>(j)];
        TableauPiles[static_cast<std::size_t>(j)].clear();
        drawing.RedrawPile(fromName, j);
        drawing.FlyCard(bottom, fromX, fromY, TableServices::Get().PileCardLeft(toName, i, 0, false),
                        TableServices::Get().PileCardTop(toName, i, 0, false));
        drawing.RedrawPile(toName, i);
        drawing.RestoreTableauCardCorners(i);
    }
    StopSounds();
    PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Shuffle));
    FillEmptyTableauFromStock(result);
    StopSounds();
    return result;
}

// --- Selection removal

std::string& Selection() { return FoundationPiles[0]; }

int TableauIndexOf(int card)
{
    const int location = CardLocation(card);
    return location >= 1 && location <= MaxTableauPiles ? location - 1 : -1;
}

int TopOfTableau(int index)
{
    if (index < 0 || index >= MaxTableauPiles)
        return 0;
    return PileTopCard(TableauPiles[static_cast<std::size_t>(index)]);
}

// Family 47: the chain of removals that runs leftwards along the row.
struct RemovalChain {
    bool active = false;
    int pile = -1;  // the tableau pile the chain stands on
};

void StartChain(RemovalChain& chain)
{
    std::string& selection = Selection();
    if (CardsIn(selection) != 2)
        return;
    const int a = PileCardAt(selection, 0);
    const int b = PileCardAt(selection, 1);
    // Emptied first: while the pair is listed there, its cards' location is the first foundation.
    selection.clear();
    const int taken = std::abs(CardLocation(a)) > std::abs(CardLocation(b)) ? a : b;
    chain.active = true;
    chain.pile = TableauIndexOf(taken);
    const int before = chain.pile - 1;
    if (before >= 0 && TopOfTableau(before) > 0) {
        selection = CardCodeText(TopOfTableau(before));
        TableServices::Get().RedrawPile(PileNameOf(false, before + 1), before);
    }
}

// The next card of the removal; 0 when the removal is over.
int NextRemovedCard(RemovalChain& chain)
{
    std::string& selection = Selection();
    if (!chain.active) {
        if (selection.empty())
            return 0;
        const int card = PileCardAt(selection, 0);
        FindCardInPile(FoundationPiles, 0, card, FindMode::Remove);
        return card;
    }
    for (int guard = 0; guard <= MaxTableauPiles; ++guard) {
        const int top = TopOfTableau(chain.pile);
        if (top > 0)
            return top;
        if (!selection.empty()) {
            const int card = PileCardAt(selection, 0);
            FindCardInPile(FoundationPiles, 0, card, FindMode::Remove);
            chain.pile = TableauIndexOf(card);
            return card;
        }
        const int before = chain.pile - 1;
        if (chain.pile < 0 || !Services::SpecialFamilies().RowHasSingleCard(chain.pile) || before < 0 ||
            TopOfTableau(before) == 0)
            return 0;
        selection = CardCodeText(TopOfTableau(before));
    }
    return 0;
}

// The character position (from 1) of the card in a grid row whose cards stand every six
// characters; 0 when it is not there.
int GridRowPosition(const std::string& row, int card)
{
    for (std::size_t at = 0; at + 3 <= row.size(); at += 6) {
        if (ParseCardCode(row.substr(at, 3)) == card)
            return static_cast<int>(at) + 1;
    }
    return 0;
}

TableActionResult RemoveSelection(const std::string& action)
{
    TableActionResult result;
    result.handled = true;
    result.done = true;
    TMainGame& game = *MainGame;
    if (InHintOrDemonstration())
        ShowStockHintAt(2);
    if (!CarriesOut())
        return result;

    IMoveDrawing& drawing = TableServices::Get();
    ITableServices& table = TableServices::Get();
    ISpecialFamilies& families = Services::SpecialFamilies();
    const int family = GameParams.SpecialFamily();
    const int fan = GameParams.TableauFanType();
    const bool toReserve = action == "Selezionate_Reserve";
    const bool faceDownArrival = action == "Selezionate_Dest_Deck";

    PlaySoundIfEnabled("Pairing", SettingIsYes(SettingsRecord::Sounds_Pairing));
    const bool gridTopSelected = fan == FanType::Grid && !TableauPiles[0].empty() &&
                                 CodeInString(TableauPiles[0].substr(TableauPiles[0].size() - 3), Selection());
    PlaySteps::Get().PushUndoState(true, true);
    if (!IsRemovalFamily(family))
        BusyWait(150);

    if (family == Family::BaccaratPoints && !(TableauPiles[0].empty() && TableauPiles[1].empty()))
        Selection() = TableauPiles[0].substr(0, 3) + TableauPiles[1].substr(0, 3) + TableauPiles[2].substr(0, 3);

    RemovalChain chain;
    if (family == Family::RowCompaction)
        StartChain(chain);

    std::vector<int> gridRemoved;
    const int cardLimit = LastCardCode;
    for (int pass = 0; pass < cardLimit; ++pass) {
        const int card = NextRemovedCard(chain);
        if (card <= 0)
            break;
        int fromX = 0;
        int fromY = 0;
        const bool placed = table.CardPlace(card, fromX, fromY);
        int sourceKind = 0;
        if (fan == FanType::SideBySide) {
            DrawPilesWithoutCard(card, true);
            const int location = CardLocation(card);
            if (location == LocationCode::Waste || location == LocationCode::Stock)
                RemoveCardFromTable(card);
            else
                BlankCardOnTable(card);
            sourceKind = PileKind::Tableau;
        } else if (fan == FanType::Grid) {
            DrawPilesWithoutCard(card, true);
            gridRemoved.push_back(card);
            sourceKind = PileKind::Tableau;
        } else {
            DrawPilesWithoutCard(card, true);
            sourceKind = RemoveCardFromTable(card);
        }

        const std::string targetName = toReserve ? "Appogg1" : "Mazzo_Waste";
        const int targetIndex = toReserve ? 0 : 2;
        if (placed && toReserve)
            table.FlyCardToPile(card, targetName, targetIndex, 0, fromX, fromY, false);
        else if (placed)
            drawing.FlyCard(faceDownArrival ? kCardBack : card, fromX, fromY, MainGame->StockLeft(2),
                            MainGame->StockTop(2));
        if (toReserve) {
            AppendCardToPile(ReservePiles, 0, card, FaceUp);
        } else {
            AppendCardToPile(StockPiles, 2, card, FaceUp);
            drawing.RedrawStackDepth(0, 2, true);
        }
        if (faceDownArrival)
            SetCardFace(card, FaceDown);
        const int toX = toReserve ? TableServices::Get().PileCardLeft(targetName, 0, 0, false) : MainGame->StockLeft(2);
        const int toY = toReserve ? TableServices::Get().PileCardTop(targetName, 0, 0, false) : MainGame->StockTop(2);
        const std::string& target = toReserve ? ReservePiles[0] : StockPiles[2];
        if (CardsIn(target) == 1)
            drawing.RestoreCardCorners(toX, toY);
        if (sourceKind == PileKind::SecondWaste)
            Services::MainWindow().CardCounterUpdateCard(card, PileKind::SecondWaste, 1, 1);
        else
            TellCounter(card, sourceKind, toReserve ? PileKind::Reserve : PileKind::SecondWaste);
        RefreshTimeLabel();
    }

    if (chain.active) {
        if (chain.pile >= 0)
            drawing.RedrawPile(PileNameOf(false, chain.pile + 1), chain.pile);
        families.CompactRow(chain.pile);
        if (CurrentMoveFollowUps().updateScore)
            CurrentMoveFollowUps().updateScore();
    }

    if (fan == FanType::Grid && !gridRemoved.empty()) {
        int position = GridRowPosition(TableauPiles[0], gridRemoved.back());
        position -= 6 * (static_cast<int>(gridRemoved.size()) - 1);
        for (int code : gridRemoved) {
            if (!FindCardInPile(TableauPiles, 0, code, FindMode::RemoveWithGapBelow) &&
                family == Family::ContiguousRowPick)
                RemoveCardFromTable(code);
        }
        families.DealAlongRow(std::max(position, 1));
        if (!gridTopSelected) {
            table.PaintConfiguredBackground();
            table.DrawTable();
            table.PresentBackBuffer();
        }
    }

    if (family == Family::EqualRankPairs || family == Family::ElevensFaceDown)
        result.fromTableau = true;
    if (IsPathFamily(family))
        PlaySteps::Get().AutoFillTableaus();
    RecomputeWon();
    if (game.GameCounted() < 1 && game.TutorMode() != 3)
        game.GameCounted() = 1;
    return result;
}

}  // namespace
}  // namespace stock_actions_impl

StockActionSteps& CurrentStockActionSteps()
{
    static StockActionSteps steps;
    return steps;
}

TableActionResult RunTableAction(int card, const std::string& action)
{
    using namespace stock_actions_impl;
    if (!MainGame)
        return {};
    if (NameStarts(action, "Mazzo"))
        return StockClick(action);
    if (NameStarts(action, "Add_Tableau") || NameStarts(action, "Add_Reserve") || action == "Fill_Tableaus")
        return RowDeal(card, action);
    if (action == "Selezionate_Dest" || action == "Selezionate_Dest_Deck" || action == "Selezionate_Reserve")
        return RemoveSelection(action);
    if (action == "Selezionate_Fila")
        return RefillFromStock();
    if (action == "Stock_To_Pile_Monte_Carlo")
        return CloseUpAndRefill();
    return {};
}

void InstallStockActions() { CurrentMoveFollowUps().tableAction = &RunTableAction; }

bool StockHiddenBehindWaste()
{
    return MainGame != nullptr && MainGame->StockLeft(0) <= NoPosition && MainGame->StockLeft(1) > NoPosition &&
           GameParams.StockToWaste() == 1;
}

bool StockPassRemains()
{
    const int allowed = GameParams.RedealsAllowed();
    return allowed == -1 || (MainGame != nullptr && MainGame->StockPass() < allowed);
}
