// own
#include "engine/play/mouse_play.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "core/services/special_families_services.h"
#include "engine/rules/building_rules.h"
#include "engine/play/drag_state.h"
#include "engine/play/drop_play.h"
#include "engine/game/end_game.h"
#include "engine/play/fill_piles.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_drawing_services.h"
#include "engine/play/move_execution.h"
#include "engine/rules/move_legality.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_services.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "engine/play/timed_face_down.h"
#include "engine/model/undo_redo.h"
#include "platform/busy_guard.h"
#include "platform/waits.h"

// std
#include <algorithm>
#include <cstdlib>

int RevealX = 0;
int RevealY = 0;

namespace {

// The press on an empty stock counted a move of its own (the release takes it back, and so does a
// press that is called off). It belongs to that one press: whatever ends the press or starts
// another clears it, so that a press of an earlier table never takes a move off the next one.
bool g_stockPressCounted = false;

// The table's change count when the last press reached play.
int g_pressTableChange = -1;
// When the player made the press that is handled next (-1: when it is handled), and the last one.
std::int64_t g_nextPressMadeAt = -1;
std::int64_t g_pressMadeAt = -1;

void CallOffStockPress()
{
    TableServices::Get().StockImageUp();
    MainGame->StockPressed() = 0;
    if (g_stockPressCounted)
        Services::MainWindow().DecMoveCounter(1);
    g_stockPressCounted = false;
}

// What the press found under the point.
struct MouseHit {
    std::string pileName;
    int card = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    PixelRect Rect() const { return {left, top, right, bottom}; }
};

// A pick-up decided by the rules of the press, carried to the drag start.
struct PickUpDecision {
    bool allowed = false;
    bool wholePile = false;  // a reserve taken with the cards above the card (ReservePickUpRule -11)
    bool single = true;      // passed to DrawPilesWithoutCard: the card alone, not a run
};

// How a rule of the press ended.
enum class PressOutcome { End, Allowed, Nothing };

bool MouseNameStarts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// The stock lies off the table while the waste, turned to from it, lies on it: the waste's place
// stands for the stock's.
// A left press on the waste of such a game that takes no card up (the waste empty or lying face
// down) is the press on its stock: it turns cards, or on an empty stock redeals.
bool PressTurnsHiddenStock(const MouseHit& hit)
{
    return hit.pileName == "Mazzo_Vis" && StockHiddenBehindWaste() &&
           (hit.card <= 0 || GameParams.WasteFaceDown() != 0);
}

// The pile number of "Dest"/"Fila" (from character 5) and "Appogg" (from 7) names, two characters.
int MousePileNumber(const std::string& name)
{
    const std::size_t from = MouseNameStarts(name, "Appogg") ? 6 : 4;
    if (name.size() <= from)
        return 0;
    return std::atoi(name.substr(from, 2).c_str());
}

bool FamilyIn(int family, std::initializer_list<int> families)
{
    return std::find(families.begin(), families.end(), family) != families.end();
}

bool InHintOrDemo() { return MainGame->TutorMode() != 0; }
// Outside a hint: the demonstration carries actions out, a hint only shows them.
bool OutsideHint() { return MainGame->TutorMode() == 0 || MainGame->TutorMode() == 3; }

void RecomputeWonFlagAfterClick() { SetSharedFlag(SharedFlags::GameWon, PlaySteps::Get().IsGameWon() ? 1 : 0); }

void EndGameWhenWon()
{
    if (GetSharedFlag(SharedFlags::GameWon) == 1)
        EndGame();
}

PixelRect CardRectOfStockGroup(int pile)
{
    const int x = MainGame->StockLeft(pile);
    const int y = MainGame->StockTop(pile);
    return {x, y, x + TableServices::Get().CardWidth(), y + TableServices::Get().CardHeight()};
}

bool IsTopCard(int card) { return IsCardInTableauOrReserve(card); }

// The memory families after a turned card.
void MemoryEnding()
{
    PlaySteps::Get().UpdateScore();
    RecomputeWonFlagAfterClick();
    if (AllTableauFaceUp() && !EndGame()) {
        TableServices::Get().PaintConfiguredBackground();
        TableServices::Get().PresentBackBuffer();
    }
}

// Families 2, 12 and 15: a tableau top card goes to the second waste when it is a rank off the
// second waste's top card.
PressOutcome SecondWasteRule(int family, const MouseHit& hit, int n, bool& result)
{
    const int card = hit.card;
    const int wasteTop = PileTopCard(StockPiles[2]);
    bool allowed = false;
    if (IsTopCard(card)) {
        if (IsJoker(card) || IsJoker(wasteTop)) {
            allowed = true;
        } else if (family == Family::ToWasteUpOrDown) {
            const int a = CardRank(card), b = CardRank(wasteTop);
            allowed = std::abs(a - b) == 1 || (a == 1 && b == 13) || (a == 13 && b == 1);
        } else {
            allowed = CheckBuildingRule(wasteTop, card, -1, -1, 1, 2, false, false, n - 1) ||
                      CheckBuildingRule(card, wasteTop, -1, -1, 1, 2, false, false, n - 1);
            const int a = CardRank(card), b = CardRank(wasteTop);
            if (allowed && family == Family::ToWasteByRuleA && ((a == 1 && b == 13) || (a == 13 && b == 1)))
                allowed = false;
        }
    }
    if (allowed) {
        result = true;
        if (InHintOrDemo()) {
            const PixelRect source{hit.left, hit.top, hit.right, hit.bottom};
            ShowHintArrowForDrop(card, PileKind::SecondWaste, 0, source, CardRectOfStockGroup(2));
        }
        const int tutor = MainGame->TutorMode();
        if (tutor == 1 || tutor == 2)
            return PressOutcome::End;
        return PressOutcome::Allowed;
    }
    if (MainGame->TutorMode() == 0) {
        Beep();
        return PressOutcome::End;
    }
    return PressOutcome::Nothing;
}

// Family 61: a click is a play to foundation 1, or a penalty of two stock turns.
PressOutcome FamilySixtyOneClick(const MouseHit& hit, int n)
{
    const int card = hit.card;
    if (IsCardFaceDown(card))
        TurnCardFaceUp(card, hit.left, hit.top, n - 1);
    const int foundationTop = PileTopCard(FoundationPiles[0]);
    const bool follows = CardRank(card) == CardRank(foundationTop + 1);
    if (StockPiles[0].empty() && !StockPassRemains() && !follows) {
        ShowInfo("This game is over due to an incorrect move.");
        Services::MainWindow().UpdateGameWindows();
        EndGame();
        return PressOutcome::End;
    }
    if (follows) {
        PickUpCard(card, hit.left, hit.top, hit.right, hit.bottom, true, false, false, true, true, false);
        ExecuteMove(card, "Dest01", 1);
        Services::MainWindow().DecMoveCounter(2);
    } else {
        WaitWithMessages(50);
        TurnTableauCardsDown();
        ExecuteMove(card, "Mazzo_Vis", 1);
        ExecuteMove(card, "Mazzo_Vis", 1);
        DeleteLastSnapshots(true, 1);
        Services::MainWindow().DecMoveCounter(1);
    }
    RecomputeWonFlagAfterClick();
    if (GetSharedFlag(SharedFlags::GameWon) == 1) {
        EndGame();
        return PressOutcome::End;
    }
    return PressOutcome::Nothing;
}

// The tableau rules of a press on a card of tableau pile n.
// A run under the top of tableau pile n (from 1) that a press picks up: it follows the pile's rule
// and the game lets it move.
bool RunFollowsItsPile(int card, int n)
{
    return IsRunInSequence(card, n - 1) && CanMoveRun(card, false) && !IsCardFaceDown(card);
}

PressOutcome TableauPress(int button, const MouseHit& hit, int n, PickUpDecision& pick, bool& result)
{
    const int family = GameParams.SpecialFamily();
    const int card = hit.card;
    const int fan = GameParams.TableauFanType();
    MousePlaySteps& steps = CurrentMousePlaySteps();
    ISpecialFamilies& families = Services::SpecialFamilies();
    const bool left = button == MouseButton::Left;
    const bool right = button == MouseButton::Right;

    if (family == Family::ToWasteByRuleA || family == Family::ToWasteByRuleB || family == Family::ToWasteUpOrDown)
        return SecondWasteRule(family, hit, n, result);
    if (left && FamilyIn(family, {Family::FourteenSelection, Family::ThirteensCoveredJoker, Family::ThirteensCoveredA,
                                  Family::UncoveredRowsOfSeven, Family::ThirteensCoveredB})) {
        if (RowCardMayBeSelected(card) && steps.toggleRemovalSelection)
            steps.toggleRemovalSelection(card, hit.Rect());
        return PressOutcome::End;
    }
    if (IsPathFamily(family)) {
        if (steps.toggleRemovalSelection)
            steps.toggleRemovalSelection(card, hit.Rect());
        return PressOutcome::End;
    }
    if (right && FamilyIn(family, {Family::GapsSuitSequence, Family::GapsScored, Family::GapsColumnSums})) {
        families.TryPlaceCardInGap(hit.pileName, card);
        EndGameWhenWon();
        return PressOutcome::End;
    }
    if (family == Family::MemoryAceToKing) {
        if (IsCardFaceDown(card)) {
            TurnCardFaceUp(card, hit.left, hit.top, n - 1);
            families.ReserveRunLength(CardCodeText(card));
            Services::MainWindow().IncMoveCounter();
        }
        MemoryEnding();
        return PressOutcome::End;
    }
    if (family == Family::MemoryPairs || family == Family::MemoryConcentration) {
        if (IsCardFaceDown(card))
            families.MemoryTurnCard(card, hit.left, hit.top, n - 1);
        MemoryEnding();
        return PressOutcome::End;
    }
    if (family == Family::ClockRotation || family == Family::ClockRows)
        return IsTopCard(card) && !IsCardFaceDown(card) ? PressOutcome::Allowed : PressOutcome::End;
    if (family == Family::ClickRangesB)
        return n >= 9 && n <= 16 ? PressOutcome::End : PressOutcome::Allowed;
    if (family == Family::ClickRangesA) {
        bool allowed = false;
        const auto emptyTableau = [](int number) {
            return number >= 1 && number <= MaxTableauPiles &&
                   TableauPiles[static_cast<std::size_t>(number - 1)].empty();
        };
        if (n <= 8)
            allowed =
                (n <= MaxReserves && ReservePiles[static_cast<std::size_t>(n - 1)].empty()) || emptyTableau(n + 8);
        else if (n >= 33 && n <= 40)
            allowed = true;
        else
            allowed = emptyTableau(n - 8) || emptyTableau(n + 8);
        return allowed ? PressOutcome::Allowed : PressOutcome::End;
    }
    if (fan == FanType::Grid || fan == FanType::Slots)
        return CanMoveRun(card, false) ? PressOutcome::Allowed : PressOutcome::Nothing;
    if (family == Family::TimedFaceDown)
        return FamilySixtyOneClick(hit, n);
    if (fan == FanType::LongDown)
        return CanMoveRun(card, false) ? PressOutcome::Allowed : PressOutcome::Nothing;
    const int gridRows = GameParams.TableauGridRows();
    if (left && gridRows > 0 && n < gridRows * GameParams.TableauGridColumns())
        return IsGridColumnFreeBelow(hit.pileName) ? PressOutcome::Allowed : PressOutcome::Nothing;
    if (left && IsTopCard(card)) {
        if (!IsCardFaceDown(card))
            return CanMoveRun(card, false) ? PressOutcome::Allowed : PressOutcome::Nothing;
        if (family != Family::CribbageHands)
            TurnCardFaceUp(card, hit.left, hit.top, n - 1);
        return PressOutcome::Nothing;
    }
    if (left) {
        if (RunFollowsItsPile(card, n)) {
            DragHeight = TableServices::Get().PileBottom(hit.pileName) - hit.top;
            pick.single = false;
            return PressOutcome::Allowed;
        }
        return PressOutcome::Nothing;
    }
    if (right && !IsCardFaceDown(card) && SettingIsYes(SettingsRecord::Show_Partial_Hidden_Card)) {
        TableServices::Get().DrawCardOnWindow(card, hit.left, hit.top, PileKind::Tableau, n - 1);
        RevealX = hit.left;
        RevealY = hit.top;
    }
    return PressOutcome::Nothing;
}

// A Ctrl + right press that reached this far may show a partly hidden reserve card whole.
void RevealPress(const MouseHit& hit)
{
    const int reserveFan = GameParams.ReserveFanType();
    if (MouseNameStarts(hit.pileName, "Appogg") && (reserveFan == 1 || reserveFan == 2) && hit.card > 0 &&
        !IsCardFaceDown(hit.card) && SettingIsYes(SettingsRecord::Show_Partial_Hidden_Card)) {
        TableServices::Get().DrawCardOnWindow(hit.card, hit.left, hit.top, PileKind::Reserve,
                                              MousePileNumber(hit.pileName) - 1);
        RevealX = hit.left;
        RevealY = hit.top;
    }
    if (RevealX > 0 || RevealY > 0)
        return;
    Beep();
}

// The stock click in all its modes. The actions named here are move execution's table actions.
bool StockClick(const MouseHit& hit)
{
    TMainGame& game = *MainGame;
    const int family = GameParams.SpecialFamily();
    MousePlaySteps& steps = CurrentMousePlaySteps();
    ISpecialFamilies& families = Services::SpecialFamilies();
    IMainWindowServices& window = Services::MainWindow();
    const int topCard = PileTopCard(StockPiles[0]);
    const bool stockHasCard = !StockPiles[0].empty();
    bool result = false;

    if (StockTopJoinsSelection(family) && stockHasCard && steps.hasRemovalSelection && steps.hasRemovalSelection()) {
        if (steps.toggleRemovalSelection)
            steps.toggleRemovalSelection(topCard, hit.Rect());
        return result;
    }
    switch (family) {
        case Family::FillFoundationsBeforeDeal:
            if (!families.CheckFoundationsFilledBeforeReserveDeal())
                return result;
            break;
        case Family::FillTableauBeforeDeal:
            result = false;
            if (stockHasCard || !StockPiles[1].empty()) {
                if (families.HasEmptyTableauPile()) {
                    if (game.TutorMode() == 0)
                        ShowInfo("You must fill any space on the tableau before dealing.");
                    return result;
                }
                result = true;
            }
            break;
        case Family::StockToRankPiles:
            if (stockHasCard) {
                families.PlayStockCardToRankPile();
                return true;
            }
            if (!StockPassRemains())
                return false;
            break;
        case Family::KingQueenJackPiles:
            // The family's click on the empty stock is its redeal; a game of it without a redeal
            // method (its waste turned back as often as its passes allow) takes the stock's
            // ordinary turn back below, where a redeal would do nothing at all.
            if (!stockHasCard && GameParams.RedealMethod() > 0) {
                StockActionSteps& stockSteps = CurrentStockActionSteps();
                if (OutsideHint()) {
                    if (stockSteps.redeal)
                        stockSteps.redeal();
                } else if (stockSteps.showStockHint) {
                    stockSteps.showStockHint(0);
                }
                return true;
            }
            break;
        case Family::CribbageHands:
            families.CribbageNextStep();
            return result;
        case Family::GapsFromStock:
            result = FillGapsFromStock();
            if (result)
                return result;
            break;
        default:
            break;
    }

    const bool outsideHint = OutsideHint();
    const auto stockHolds = [] { return !StockPiles[0].empty(); };
    // Cards dealt one by one from the stock stand as one move: one snapshot group, one count.
    const auto countDealtCardsAsOneMove = [&window](int dealt) {
        if (dealt > 1) {
            DeletePreviousSnapshots(true, dealt - 1);
            window.IncMoveCounter();
        }
        if (dealt > 0)
            ReplaceLastGroup(2);
    };
    if (GameParams.StockToWaste() == 1) {
        const int rowDeal = GameParams.TableauRowDeal(0);
        if (rowDeal == 9) {
            int dealt = 0;
            bool redealt = false;
            const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
            for (int n = 1; n <= tableau; ++n) {
                for (int k = 0; k < 3 && PileCardCount(TableauPiles[static_cast<std::size_t>(n - 1)]) < 3; ++k) {
                    if (!stockHolds() && !StockPiles[1].empty() && StockPassRemains()) {
                        game.StockPressed() = 1;
                        result = ExecuteMove(n, "Mazzo_Vis", 1);
                        if (outsideHint) {
                            DeleteLastSnapshots(true, 1);
                            window.DecMoveCounter(1);
                        }
                        redealt = true;
                        game.StockPressed() = 0;
                    }
                    if (stockHolds()) {
                        char action[32];
                        std::snprintf(action, sizeof action, "Add_Tableau_%02d", n);
                        result = ExecuteMove(dealt + 1, action, 1);
                        if (outsideHint)
                            window.DecMoveCounter(1);
                        ++dealt;
                    } else {
                        break;
                    }
                }
            }
            if (dealt > 1) {
                DeleteLastSnapshots(true, dealt - 1);
                dealt = stockHolds() ? 1 : 0;
            } else {
                dealt = 0;
            }
            if (!redealt) {
                result = ExecuteMove(PileTopCard(StockPiles[0]), "Mazzo_Vis", 1);
                if (dealt == 1)
                    DeleteLastSnapshots(true, 1);
            }
        } else if (rowDeal == 15) {
            if (CountCodeInGroups(CodeLog::Undo, 2) < 3) {
                ReplaceLastGroup(2);
                result = ExecuteMove(1, "Add_Tableaus", 1);
            } else {
                result = ExecuteMove(topCard, "Mazzo_Vis", 1);
            }
        } else {
            const int rule = GameParams.StockClickRule();
            const bool wasteEmpty = StockPiles[1].empty();
            if (rule == 0 || (rule == 1 && wasteEmpty) || (rule == 2 && (wasteEmpty || game.StockPass() > 2)))
                result = ExecuteMove(topCard, "Mazzo_Vis", 1);
        }
    } else {
        const int lastTableau = std::max(0, std::min(GameParams.TableauCount(), MaxTableauPiles) - 1);
        const int lastReserve = std::max(0, std::min(GameParams.ReserveCount(), MaxReserves) - 1);
        const auto tableauRowDeal = [&](int value) {
            return GameParams.TableauRowDeal(0) == value || GameParams.TableauRowDeal(lastTableau) == value;
        };
        const int method = GameParams.RedealMethod();
        if ((method > 0 && !stockHasCard) || method == 6) {
            result = ExecuteMove(topCard, "Mazzo_Redeal", 1);
        } else if (tableauRowDeal(1)) {
            result = ExecuteMove(1, "Add_Tableaus", 1);
            if (GameParams.ReserveRowDeal(0) == 5) {
                ExecuteMove(1, "Add_Reserves", 1);
                DeleteLastSnapshots(true, 1);
            }
        } else if (tableauRowDeal(2)) {
            bool everyPileHolds = true;
            for (int i = 0; i <= lastTableau; ++i)
                everyPileHolds = everyPileHolds && !TableauPiles[static_cast<std::size_t>(i)].empty();
            if (everyPileHolds)
                result = ExecuteMove(1, "Add_Tableaus", 1);
            else
                ShowInfo("Fill in any gaps in the tableau before dealing.");
        } else if (GameParams.ReserveRowDeal(0) == 1 || GameParams.ReserveRowDeal(lastReserve) == 1) {
            result = ExecuteMove(1, "Add_Reserves", 1);
        } else if (GameParams.ReserveRowDeal(0) == 3) {
            if (PileCardCount(StockPiles[0]) == 8) {
                result = ExecuteMove(1, "Add_Tableaus_Last", 1);
            } else {
                result = ExecuteMove(1, "Add_Reserves", 1);
                ExecuteMove(1, "Add_Reserves", 1);
            }
        } else if (GameParams.ReserveRowDeal(0) == 4) {
            if (stockHolds()) {
                if (outsideHint)
                    SetSharedInt(SharedInts::DealCounter, GetSharedInt(SharedInts::DealCounter) + 1);
                const int r = GetSharedInt(SharedInts::DealCounter) % 2 == 0 ? 2 : 1;
                int dealt = 0;
                for (int i = 1; i <= 3 && stockHolds(); ++i) {
                    ExecuteMove(i, "Add_Reserve_" + std::to_string(r), 1);
                    if (outsideHint)
                        window.DecMoveCounter(1);
                    result = true;
                    ++dealt;
                }
                if (outsideHint)
                    countDealtCardsAsOneMove(dealt);
            }
        } else if (GameParams.TableauRowDeal(0) == 8 || GameParams.TableauRowDeal(8) == 8) {
            PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Tableau));
            int dealt = 0;
            const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
            for (int n = 1; n <= tableau; ++n) {
                if (GameParams.TableauRowDeal(n - 1) != 8)
                    continue;
                for (int i = 1; i <= 4 && stockHolds(); ++i) {
                    char action[32];
                    std::snprintf(action, sizeof action, "Add_Tableau_%02d", n);
                    ExecuteMove(n + i - 1, action, 1);
                    if (outsideHint)
                        window.DecMoveCounter(1);
                    result = true;
                    ++dealt;
                }
            }
            if (dealt > 1 && outsideHint) {
                DeleteLastSnapshots(true, dealt - 1);
                window.IncMoveCounter();
            }
            StopSounds();
        } else if (GameParams.TableauRowDeal(0) == 10 || GameParams.TableauRowDeal(0) == 11) {
            const bool rowOfEight = GameParams.TableauRowDeal(0) == 10;
            if (stockHolds()) {
                if (outsideHint)
                    SetSharedInt(SharedInts::DealCounter, GetSharedInt(SharedInts::DealCounter) + 1);
                int dealt = 0;
                if (rowOfEight) {
                    const int k = GetSharedInt(SharedInts::DealCounter) + (outsideHint ? 0 : 1);
                    for (int j = 1; j <= 8 && stockHolds(); ++j) {
                        const bool ok = ExecuteMove(j, "Add_Tableau_" + std::to_string((k - 1) * 8 + j), 1);
                        ++dealt;
                        if (ok) {
                            result = true;
                            if (!outsideHint)
                                break;
                            window.DecMoveCounter(1);
                        }
                    }
                } else {
                    const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
                    for (int n = 1; n <= tableau; ++n) {
                        const bool ok = ExecuteMove(1, "Add_Tableau_" + std::to_string(n), 1);
                        if (ok) {
                            result = true;
                            if (!outsideHint)
                                break;
                            ++dealt;
                            window.DecMoveCounter(1);
                        }
                    }
                }
                if (outsideHint)
                    countDealtCardsAsOneMove(dealt);
            }
        } else if (GameParams.TableauRowDeal(0) == 13) {
            if (TableauPiles[0].empty()) {
                result = true;
                ExecuteMove(1, "Add_Tableau_01", 1);
                ExecuteMove(0, "Add_Tableau_02", 1);
                if (outsideHint) {
                    window.DecMoveCounter(1);
                    DeleteLastSnapshots(true, 1);
                }
            } else if (TableauPiles[2].empty()) {
                result = true;
                ExecuteMove(1, "Add_Tableau_03", 1);
            }
            families.ShowBaccaratScore(TableauPiles[0] + TableauPiles[1] + TableauPiles[2]);
        } else if (GameParams.TableauRowDeal(0) == 14) {
            const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
            const int left = PileCardCount(StockPiles[0]);
            if (left > tableau) {
                result = true;
                ExecuteMove(1, "Add_Tableaus", 1);
            } else {
                int stepsMade = 0;
                for (int i = 1; i <= left - 4; ++i, ++stepsMade)
                    ExecuteMove(1, "Add_Tableau_" + std::to_string(i), 1);
                for (int r = 1; r <= 4; ++r, ++stepsMade)
                    ExecuteMove(1, "Add_Reserve_" + std::to_string(r), 1);
                if (stepsMade > 1)
                    DeleteLastSnapshots(true, stepsMade - 1);
            }
        } else if (GameParams.ReserveRowDeal(0) == 16) {
            bool reservesEmpty = true;
            for (int r = 0; r < 5; ++r)
                reservesEmpty = reservesEmpty && ReservePiles[static_cast<std::size_t>(r)].empty();
            if (reservesEmpty) {
                for (int r = 1; r <= 5; ++r)
                    ExecuteMove(1, "Add_Reserve_" + std::to_string(r), 1);
                DeleteLastSnapshots(true, 4);
                result = true;
            } else if (game.TutorMode() == 0) {
                ShowInfo("You must play all the cards from the Reserve piles before dealing.");
            }
        } else if (GameParams.SecondWasteLayout() != 0) {
            result = ExecuteMove(topCard, "Mazzo_Waste", 1);
        }
    }
    if (family == Family::ToWasteByRuleA || family == Family::ToWasteByRuleB)
        EndGameWhenWon();
    return result;
}

// The waste, second waste, foundation and reserve rules of a left press.
PressOutcome OtherPilePress(int button, const MouseHit& hit, bool& result, PickUpDecision& pick)
{
    const int family = GameParams.SpecialFamily();
    MousePlaySteps& steps = CurrentMousePlaySteps();
    const std::string& name = hit.pileName;
    const int card = hit.card;
    if (name == "Mazzo_Vis") {
        if (card > 0 && GameParams.WasteFaceDown() == 0) {
            if (button == MouseButton::Left &&
                FamilyIn(family, {Family::ThirteensCoveredJoker, Family::ThirteensCoveredA,
                                  Family::UncoveredRowsOfSeven, Family::ThirteensCoveredB})) {
                if (steps.toggleRemovalSelection)
                    steps.toggleRemovalSelection(card, hit.Rect());
                return PressOutcome::End;
            }
            if (family == Family::TimedFaceDown) {
                if (CardRank(card) == CardRank(PileTopCard(FoundationPiles[0]) + 1)) {
                    PickUpCard(card, hit.left, hit.top, hit.right, hit.bottom, true, false, false, true, true, false);
                    ExecuteMove(card, "Dest01", 1);
                    Services::MainWindow().DecMoveCounter(1);
                }
                return PressOutcome::End;
            }
            return PressOutcome::Allowed;
        }
        if (GameParams.RedealMethod() > 0 && StockPiles[0].empty() && StockPiles[1].empty())
            ExecuteMove(0, "Mazzo_Redeal", 1);
        return PressOutcome::Nothing;
    }
    if (name == "Mazzo_Waste") {
        if (family == Family::BaccaratPoints && !(TableauPiles[0].empty() && TableauPiles[1].empty())) {
            result = ExecuteMove(0, "Selezionate_Dest_Deck", 1);
            Services::SpecialFamilies().ShowBaccaratScore("");
            EndGameWhenWon();
        }
        return PressOutcome::Nothing;
    }
    if (MouseNameStarts(name, "Dest") && card > 0) {
        const int n = MousePileNumber(name);
        switch (GameParams.FoundationPickUpRule()) {
            case 1:
                return PressOutcome::Allowed;
            case 2:
                return n >= 1 && n <= MaxFoundations &&
                               PileCardCount(FoundationPiles[static_cast<std::size_t>(n - 1)]) > 1
                           ? PressOutcome::Allowed
                           : PressOutcome::Nothing;
            case 3:
                return IsJoker(card) ? PressOutcome::Allowed : PressOutcome::Nothing;
            default:
                return PressOutcome::Nothing;
        }
    }
    if (MouseNameStarts(name, "Appogg") && card > 0) {
        const int n = MousePileNumber(name);
        const int rule = GameParams.ReservePickUpRule();
        if (rule == -14)
            return Services::SpecialFamilies().AreFollowingReservesEmpty(n - 1) ? PressOutcome::Allowed
                                                                                : PressOutcome::Nothing;
        if (rule == -15)
            return IsCardFree(card) ? PressOutcome::Allowed : PressOutcome::Nothing;
        if (IsTopCard(card))
            return IsCardFaceDown(card) ? PressOutcome::Nothing : PressOutcome::Allowed;
        if (rule == -11) {
            pick.wholePile = true;
            return PressOutcome::Allowed;
        }
    }
    return PressOutcome::Nothing;
}

// The picked card (with the cards above it) becomes the drag image, or, in click-to-move mode,
// the selected card.
void StartDrag(int x, int y, const MouseHit& hit, const PickUpDecision& pick)
{
    TMainGame& game = *MainGame;
    const int card = hit.card;
    const bool clickMode = game.ClickToMoveNow() == 1;
    bool deselected = false;
    if (pick.allowed && clickMode) {
        if (game.ClickSelectedCard() == 0) {
            game.ClickSelectedCard() = static_cast<std::int16_t>(card);
            game.ClickStep() = 1;
        } else if (game.ClickSelectedCard() == card) {
            // The second click on the selected card takes the selection back.
            CancelClickSelection();
            deselected = true;
        }
    }
    if (pick.allowed && !deselected) {
        game.LastDragX() = static_cast<std::int16_t>(x);
        game.LastDragY() = static_cast<std::int16_t>(y);
        game.MovingCard() = static_cast<std::int16_t>(card);
        GrabOffsetX = x - hit.left;
        GrabOffsetY = y - hit.top;
        TableServices::Get().SetDragRects(hit.left, hit.top, hit.right, hit.top + DragHeight);
        TableServices::Get().BuildDragImage();
        if (!clickMode)
            DrawPilesWithoutCard(card, pick.single);
        if (GetSetting(SettingsRecord::Cards_Shadowed) != "N") {
            if (!clickMode) {
                TableServices::Get().MoveDragImage(hit.left - TableServices::Get().ShadowOffset() + 2,
                                                   hit.top - TableServices::Get().ShadowOffset() + 2, false, true);
                GrabOffsetX += TableServices::Get().ShadowOffset() - 2;
                GrabOffsetY += TableServices::Get().ShadowOffset() - 2;
            }
            if (game.TutorMode() == 0)
                PlaySoundIfEnabled("card_up", SettingIsYes(SettingsRecord::Sounds_CardUp));
        } else if (!clickMode && ((pick.wholePile && GameParams.ReservePickUpRule() == -11) ||
                                  GetSetting(SettingsRecord::Piles_TT) != "N")) {
            TableServices::Get().MoveDragImage(hit.left, hit.top, false, true);
        }
        if (clickMode)
            ShowSelectionMark(hit.left, hit.top, hit.right, hit.top + DragHeight);
        const int family = GameParams.SpecialFamily();
        if (family == Family::ToWasteByRuleA || family == Family::ToWasteUpOrDown || family == Family::ToWasteByRuleB) {
            TableServices::Get().AnimateCardMove(card, DragRect.left, DragRect.top, game.StockLeft(2), game.StockTop(2),
                                                 true, false, true, true);
            game.MovingCard() = static_cast<std::int16_t>(card);
            ExecuteMove(card, "Waste", 1);
            game.MovingCard() = 0;
            EndGameWhenWon();
        }
    }
    if (clickMode)
        game.MovingCard() = 0;
}

bool PlayMouseDownInAction(int button, bool ctrl, int x, int y, std::int64_t madeAt)
{
    TMainGame& game = *MainGame;
    IMainWindowServices& window = Services::MainWindow();
    const bool left = button == MouseButton::Left;
    const bool right = button == MouseButton::Right;
    bool result = false;

    SetSharedInt(SharedInts::LastMouseMoveTick, -1);
    window.HidePileHints();
    if (GetSharedFlag(SharedFlags::GameInProgress) == 0) {
        if (right && ctrl)
            window.ShowMainPopup(x, y);
        return result;
    }
    if (game.MovingCard() != 0)
        return result;
    game.DragMoved() = 0;
    if (GetSharedFlag(SharedFlags::SkipNextClick) == 1) {
        SetSharedFlag(SharedFlags::SkipNextClick, 0);
        return result;
    }
    g_pressTableChange = TableChangeCount();
    g_pressMadeAt = madeAt;

    if (game.StockPressed() == 0)
        g_stockPressCounted = false;
    RefreshTimeLabel();
    game.MouseDownX() = static_cast<std::int16_t>(x);
    game.MouseDownY() = static_cast<std::int16_t>(y);
    MouseHit hit;
    TableServices::Get().HitTestTable(x, y, hit.card, hit.pileName, false, hit.bottom, hit.right, hit.top, hit.left);
    const int family = GameParams.SpecialFamily();

    if (right && !ctrl && !IsPathFamily(family) &&
        !FamilyIn(family, {Family::ToWasteByRuleA, Family::ToWasteByRuleB, Family::GapsSuitSequence,
                           Family::GapsScored, Family::GapsColumnSums})) {
        RightClickMove(hit.pileName, hit.card, hit.left, hit.top, hit.right, hit.bottom);
        return result;
    }
    if (right && ctrl && hit.pileName.empty()) {
        window.ShowMainPopup(x, y);
        return result;
    }
    if (left && ctrl && MouseNameStarts(hit.pileName, "Fila")) {
        const int n = MousePileNumber(hit.pileName);
        if (n >= 3 && n <= 10 && GameParams.TableauBuildRule(n - 1) == 149) {
            if (!StockPiles[0].empty()) {
                ShowInfo(
                    "The stock must be exhausted before you can reverse the column building order from "
                    "\"descending\" to \"ascending\" and back to \"descending\".");
                return result;
            }
            Services::SpecialFamilies().ReversePile(n - 1);
            PlaySteps::Get().UpdateScore();
            RecomputeWonFlagAfterClick();
            EndGameWhenWon();
            return result;
        }
    }
    if (GameParams.ClickPlaysCard() == 1) {
        AutoMoveClickedCard(false, false, true, true, hit.pileName, hit.card, hit.left, hit.top, hit.right, hit.bottom);
        return result;
    }
    if (game.ClickToMoveNow() == 1 && game.ClickSelectedCard() != 0 && game.ClickSelectedCard() != hit.card) {
        ++game.ClickStep();
        return result;
    }
    DragHeight = TableServices::Get().CardHeight();

    if (GameParams.SelectionSum() != 0) {
        const bool qualifies = SelectionClickQualifies(left, hit.pileName);
        MousePlaySteps& steps = CurrentMousePlaySteps();
        if (qualifies && steps.selectionClick)
            steps.selectionClick(button, hit.pileName, hit.card, hit.Rect());
        return result;
    }

    PickUpDecision pick;
    bool decided = false;
    if (hit.card > 0 && MouseNameStarts(hit.pileName, "Fila")) {
        const PressOutcome outcome = TableauPress(button, hit, MousePileNumber(hit.pileName), pick, result);
        if (outcome == PressOutcome::End)
            return result;
        if (outcome == PressOutcome::Allowed) {
            pick.allowed = true;
            decided = true;
        }
    }
    const bool secondWasteFamily = family == Family::ToWasteByRuleA || family == Family::ToWasteByRuleB;
    if (!decided && right && !secondWasteFamily) {
        RevealPress(hit);
        return result;
    }
    if (!decided && (left || secondWasteFamily)) {
        if (hit.pileName == "Mazzo" || PressTurnsHiddenStock(hit)) {
            const bool pressedBefore = game.StockPressed() == 1;
            const int movesBefore = GetSharedInt(SharedInts::MoveCount);
            result = StockClick(hit) || result;
            // A press on a stock that is redealt counts no move, one that turns the waste over does.
            if (!pressedBefore && game.StockPressed() == 1)
                g_stockPressCounted = GetSharedInt(SharedInts::MoveCount) > movesBefore;
            return result;
        }
        const PressOutcome outcome = OtherPilePress(button, hit, result, pick);
        if (outcome == PressOutcome::End)
            return result;
        pick.allowed = outcome == PressOutcome::Allowed;
    }
    if (hit.pileName != "Mazzo")
        StartDrag(x, y, hit, pick);
    return result;
}

}  // namespace

bool SelectionClickQualifies(bool left, const std::string& pileName)
{
    const int family = GameParams.SpecialFamily();
    return (left && MouseNameStarts(pileName, "Fila")) ||
           (left && FamilyIn(family, {Family::AdjacentPairsA, Family::EqualRankPairsWaste,
                                      Family::ContiguousRowSelection, Family::NeighbourMatchA, Family::NeighbourMatchB,
                                      Family::TwentyCount, Family::SameRowOrColumnPairs, Family::RowCompaction,
                                      Family::MatchOneOrThreeLeft, Family::NeighbourMatchRedeal, Family::SwapAndFill,
                                      Family::AdjacentPairsB, Family::CollectRunsOnClick, Family::AdjacentPairsC})) ||
           MouseNameStarts(pileName, "Dest") || family == Family::ContiguousRowPick;
}

bool PressLetsRunGo(int card, int n)
{
    const int fan = GameParams.TableauFanType();
    const int gridRows = GameParams.TableauGridRows();
    if (GameParams.SpecialFamily() != 0 || fan == FanType::Grid || fan == FanType::Slots ||
        fan == FanType::LongDown || (gridRows > 0 && n < gridRows * GameParams.TableauGridColumns()) ||
        IsTopCard(card))
        return true;
    return RunFollowsItsPile(card, n);
}

bool StockTopJoinsSelection(int family)
{
    return FamilyIn(family, {Family::ThirteensCoveredJoker, Family::ThirteensCoveredA, Family::UncoveredRowsOfSeven,
                             Family::ThirteensCoveredB});
}

bool RowCardMayBeSelected(int card)
{
    if (GameParams.SpecialFamily() == Family::FourteenSelection)
        return IsTopCard(card);
    const MousePlaySteps& steps = CurrentMousePlaySteps();
    return steps.isRowCardUncovered && steps.isRowCardUncovered(card);
}

MousePlaySteps& CurrentMousePlaySteps()
{
    static MousePlaySteps steps;
    return steps;
}

bool StockPressPoint(int pile, int& x, int& y)
{
    if (!MainGame)
        return false;
    x = MainGame->StockLeft(pile) + 1;
    y = MainGame->StockTop(pile) + 1;
    if (pile != 0 || !StockHiddenBehindWaste())
        return MainGame->StockLeft(pile) > NoPosition;
    // The hidden stock is pressed at its waste, whatever the waste shows; a press on the waste's
    // face-up top card takes that card up and turns nothing.
    x = MainGame->StockLeft(1) + 1;
    y = MainGame->StockTop(1) + 1;
    return StockPiles[1].empty() || GameParams.WasteFaceDown() != 0;
}

bool PlayMouseDown(int button, bool ctrl, int x, int y)
{
    // The moment told belongs to this press alone, whatever becomes of it.
    const std::int64_t madeAt = g_nextPressMadeAt;
    g_nextPressMadeAt = -1;
    if (!MainGame)
        return false;
    ScopedBusy busy;
    ScopedGameAction action;
    return PlayMouseDownInAction(button, ctrl, x, y, madeAt);
}

void TableMouseMove(int x, int y)
{
    if (!MainGame)
        return;
    TMainGame& game = *MainGame;
    IMainWindowServices& window = Services::MainWindow();
    // While an action runs (its waits let the pointer's moves through) a card it holds is its own:
    // the pointer must not carry it off.
    if (game.TutorMode() != 0 || IsTableBusy())
        return;
    SetSharedInt(SharedInts::LastMouseMoveTick, -1);
    if (game.MovingCard() != 0) {
        if (game.ClickToMoveNow() != 0)
            return;
        game.DragMoved() = 1;
        const int cursor = SettingInt(SettingsRecord::Cursor, 10);
        window.SetScreenPointer(cursor == 10 ? PointerDefault : cursor + 10);
        ScrollBarState bar = window.GetTableScrollBar();
        bool scrolled = false;
        if (bar.position > 0 && y < window.GetPlayAreaTop() + 5) {
            bar.position = std::max(0, bar.position - bar.largeChange);
            scrolled = true;
        } else if (bar.visible && y > window.ClientHeight() - 5 && bar.position != bar.max) {
            bar.position = std::min(bar.max, bar.position + bar.largeChange);
            scrolled = true;
        }
        if (scrolled) {
            window.SetTableScrollBar(bar);
            TableServices::Get().ApplyTableScroll(true, true);
        }
        TableServices::Get().MoveDragImage(x - GrabOffsetX, y - GrabOffsetY, false, true);
        return;
    }
    if (game.StockPressed() == 1) {
        const int pile = GameParams.StockShown() == 1 ? 0 : 1;
        const int left = game.StockLeft(pile);
        const int top = game.StockTop(pile);
        const bool inside = x >= left && x <= left + TableServices::Get().CardWidth() && y >= top &&
                            y <= top + TableServices::Get().CardHeight();
        // Leaving the pressed stock calls the press off: nothing happens, nothing is counted.
        if (!inside)
            CallOffStockPress();
        return;
    }
    const bool moved = x != game.TooltipPointX() || y != game.TooltipPointY();
    if (moved)
        window.ShowPileDetails(0, x, y);
    if (GetSharedFlag(SharedFlags::GameInProgress) != 0) {
        SetSharedInt(SharedInts::LastMouseMoveTick, static_cast<int>(Services::Clock().TickMs()));
        if (moved || !window.IsCursorInPlayArea())
            window.HidePileHints();
        game.TooltipPointX() = static_cast<std::int16_t>(x);
        game.TooltipPointY() = static_cast<std::int16_t>(y);
    }
    window.CardCounterRemoveHighlight();
}

bool TableChangedSincePress()
{
    return g_pressTableChange != TableChangeCount() || (g_pressMadeAt >= 0 && LastTableChangeMs() > g_pressMadeAt);
}

void NotePressMadeAt(std::int64_t tickMs) { g_nextPressMadeAt = tickMs; }

void PlayMouseUp(int x, int y)
{
    if (!MainGame)
        return;
    TMainGame& game = *MainGame;
    IMainWindowServices& window = Services::MainWindow();
    ScopedBusy busy;
    ScopedGameAction action;

    if (game.StockPressed() == 1) {
        TableServices::Get().StockImageUp();
        ExecuteMove(PileTopCard(StockPiles[0]), "Mazzo_Vis", 1);
        // Press and release are one move: the release takes back what the press counted.
        if (g_stockPressCounted)
            window.DecMoveCounter(1);
        game.StockPressed() = 0;
    }
    g_stockPressCounted = false;

    const bool clickMode = game.ClickToMoveNow() == 1;
    bool runTail = true;
    bool dropping = true;
    if (clickMode) {
        if (game.ClickStep() <= 1) {
            if (game.ClickSelectedCard() > 0)
                runTail = false;
            dropping = false;
        } else {
            game.MovingCard() = game.ClickSelectedCard();
            game.DragMoved() = 1;
            game.MovingRunTop() = 0;
        }
    }
    if (!runTail)
        return;

    if (dropping && game.MovingCard() != 0) {
        const int card = game.MovingCard();
        PixelRect drop = DragRect;
        if (clickMode) {
            int hitCard = 0;
            std::string name;
            TableServices::Get().HitTestTable(x, y, hitCard, name, true, drop.bottom, drop.right, drop.top, drop.left);
        }
        if (game.DragMoved() == 0) {
            ReturnDraggedCard(card);
        } else {
            const bool ok =
                TryDrop(card, drop.left, drop.top, drop.right, drop.bottom, clickMode, true, false, false, -1, -1);
            if (ok) {
                EndGameWhenWon();
                if (clickMode) {
                    game.ClickSelectedCard() = 0;
                    game.ClickStep() = 0;
                }
            } else if (clickMode) {
                CancelClickSelection();
            } else if (!LastDropReturnedCard()) {
                ReturnDraggedCard(card);
            }
        }
        game.MovingCard() = 0;
        game.MovingRunTop() = 0;
    }

    if (RevealX != 0 || RevealY != 0) {
        TableServices::Get().PresentBackBufferArea(
            RectAt(RevealX, RevealY, TableServices::Get().CardWidth(), TableServices::Get().CardHeight()));
        RevealX = 0;
        RevealY = 0;
    }
    FillAndAutoplayAfterRelease();
    window.ShowPileDetails(0, x, y);
}

void FillAndAutoplayAfterRelease()
{
    if (!MainGame)
        return;
    IMainWindowServices& window = Services::MainWindow();
    IPlaySteps& steps = PlaySteps::Get();
    steps.AutoFillTableaus();
    if (window.IsMenuItemChecked(MainMenuItem::AutoPlay) && window.IsMenuItemEnabled(MainMenuItem::AutoPlay)) {
        // A pass that says it played but changed nothing would repeat for ever.
        int changes = TableChangeCount();
        while (steps.AutoplayToFoundations(false) && TableChangeCount() != changes) {
            steps.AutoFillTableaus();
            changes = TableChangeCount();
        }
    }
}

void ReleasePendingGesture()
{
    if (!MainGame)
        return;
    TMainGame& game = *MainGame;
    if (game.StockPressed() == 1)
        CallOffStockPress();
    g_stockPressCounted = false;
    if (game.MovingCard() != 0 && game.ClickToMoveNow() == 0) {
        const int card = game.MovingCard();
        ReturnDraggedCard(card);
        game.MovingCard() = 0;
        game.MovingRunTop() = 0;
        game.DragMoved() = 0;
    }
    CancelClickSelection();
}
