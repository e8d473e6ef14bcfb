// own
#include "engine/hints/hints.h"
#include "engine/params/family_codes.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/shared_tables.h"
#include "engine/play/autoplay.h"
#include "engine/rules/building_rules.h"
#include "engine/play/drag_state.h"
#include "engine/play/drop_play.h"
#include "engine/play/fill_piles.h"
#include "engine/params/game_params.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "engine/play/mouse_play.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"

// std
#include <algorithm>
#include <cstddef>

namespace {

std::vector<HintMove> g_hintHistory;
bool g_stoppingHint = false;
// While a demonstration step runs: every card move the demonstration has made in this game. Its
// finder never takes a card back to the place it once left, however long ago that was.
const std::vector<HintMove>* g_demoMovesMade = nullptr;

// The move that takes the card back from where the move put it to where it came from.
HintMove ReverseOf(const HintMove& move)
{
    return {move.card, move.toKind, move.toIndex, move.fromKind, move.fromKind == PileKind::Reserve ? 0 : move.fromIndex};
}

bool DemoMadeTheReverseOf(const HintMove& move)
{
    return g_demoMovesMade != nullptr && move.card != 0 &&
           std::find(g_demoMovesMade->begin(), g_demoMovesMade->end(), ReverseOf(move)) != g_demoMovesMade->end();
}
// The listed actions a hint has shown since the finder last found a move of its own, so that
// asking again shows the next one.
std::vector<LegalAction> g_listedShown;

int HintCardWidth() { return TableServices::Get().CardWidth(); }
int HintCardHeight() { return TableServices::Get().CardHeight(); }

// The slot of the card in a pile string from 0; -1 when it is not there.
int HintSlotOf(const std::string& pile, int card)
{
    const int count = PileCardCount(pile);
    for (int slot = 0; slot < count; ++slot)
        if (PileCardAt(pile, slot) == card)
            return slot;
    return -1;
}

// The card below sits on this one by tableau pile p's own rule.
bool HintSitsInSequence(int below, int card, int p)
{
    return CheckBuildingRule(below, card, GameParams.TableauFirstCard(p), GameParams.TableauFirstCard(p),
                             GameParams.TableauDirection(p), GameParams.TableauBuildRule(p), true,
                             GameParams.TableauRuleFlag(p) > 0, p);
}

// The card lies on tableau pile p on a face-up card on which it sits by the pile's rule.
bool HintBuiltOnCardBelow(int card, int p, bool onlyTop)
{
    const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
    const int slot = HintSlotOf(pile, card);
    if (slot < 1 || (onlyTop && slot != PileCardCount(pile) - 1))
        return false;
    const int below = PileCardAt(pile, slot - 1);
    return below != 0 && !IsCardFaceDown(below) && HintSitsInSequence(below, card, p);
}

// The pile a stock or waste card should go to in the games that build on the tableau by those
// codes: one rank higher on top, else a higher card on top, else the shortest pile.
int PreferredPileFor(int card)
{
    const int rank = (card - 1) % 13 + 1;
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    const auto topRank = [](int p) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(p)]);
        return top == 0 ? 0 : (top - 1) % 13 + 1;
    };
    for (int p = 0; p < count; ++p)
        if (topRank(p) == rank + 1)
            return p;
    for (int p = 0; p < count; ++p)
        if (topRank(p) > rank)
            return p;
    int shortest = 0;
    for (int p = 1; p < count; ++p)
        if (PileCardCount(TableauPiles[static_cast<std::size_t>(p)]) <
            PileCardCount(TableauPiles[static_cast<std::size_t>(shortest)]))
            shortest = p;
    return shortest;
}

bool IsPreferredPileCode(int code) { return code == 17 || code == 18 || code == 19 || code == 181; }

HintMove MakeHintMove(int card, int kind, int index)
{
    const auto [fromKind, fromIndex] = card == 0 ? std::pair<int, int>{-1, 0} : CardHintLocation(card);
    return {card, fromKind, fromIndex, kind, kind == PileKind::Reserve ? 0 : index};
}

bool HistoryHolds(const HintMove& move)
{
    return std::find(g_hintHistory.begin(), g_hintHistory.end(), move) != g_hintHistory.end();
}

PixelRect HintCardPlaceRect(const std::string& pileName, int pileIndex, int above)
{
    const int x = TableServices::Get().PileCardLeft(pileName, pileIndex, above, false);
    const int y = TableServices::Get().PileCardTop(pileName, pileIndex, above, false);
    return {x, y, x + HintCardWidth(), y + HintCardHeight()};
}

bool OfferHintCard(bool reservesAllowed, const std::string& pileName, int card, const PixelRect& rect)
{
    return AutoMoveClickedCard(false, true, true, reservesAllowed, pileName, card, rect.left, rect.top, rect.right,
                               rect.bottom);
}

// Every card of the piles, bottom card first (only the top card of piles fanned as fan type 3),
// offered as a clicked card.
bool OfferHintPileCards(const PileList& piles, int count, const char* prefix, bool onlyTop, bool reservesAllowed,
                        bool cardRect)
{
    for (int p = 0; p < count; ++p) {
        const std::string& pile = piles[static_cast<std::size_t>(p)];
        const std::string name = prefix + std::to_string(p + 1);
        const int cards = PileCardCount(pile);
        for (int slot = onlyTop ? cards - 1 : 0; slot >= 0 && slot < cards; ++slot) {
            const int card = PileCardAt(pile, slot);
            if (card == 0)
                continue;
            PixelRect rect = HintCardPlaceRect(name, p, cards - 1 - slot);
            if (cardRect) {
                PixelRect clickable;
                if (TableServices::Get().GetCardRect(card, clickable.left, clickable.top, clickable.right,
                                                     clickable.bottom))
                    rect = clickable;
            }
            if (OfferHintCard(reservesAllowed, name, card, rect))
                return true;
        }
    }
    return false;
}

bool PressForHint(int x, int y)
{
    MainGame->HintTicks() = 0;
    return PlayMouseDown(MouseButton::Left, false, x, y);
}

// The finder's steps in their order; true at the first one that reports a move.
bool FindHintMove()
{
    if (AutoplayToFoundations())
        return true;
    if (AutoFillTableaus())
        return true;
    const int waste = PileTopCard(StockPiles[1]);
    if (waste != 0 && !IsCardFaceDown(waste) && GameParams.WasteFaceDown() == 0) {
        PixelRect rect;
        TableServices::Get().GetCardRect(waste, rect.left, rect.top, rect.right, rect.bottom);
        if (OfferHintCard(true, "Mazzo_Vis", waste, rect))
            return true;
    }
    const int reserves = std::min(GameParams.ReserveCount(), MaxReserves);
    if (OfferHintPileCards(ReservePiles, reserves, "Appogg", GameParams.ReserveFanType() == 3, false, false))
        return true;
    const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
    const bool onlyTop = GameParams.TableauFanType() == 3;
    if (OfferHintPileCards(TableauPiles, tableau, "Fila", onlyTop, false, false))
        return true;
    if (OfferHintPileCards(TableauPiles, tableau, "Fila", onlyTop, true, true))
        return true;
    const int family = GameParams.SpecialFamily();
    if (family == Family::ToWasteByRuleA || family == Family::ToWasteUpOrDown || family == Family::ToWasteByRuleB) {
        for (int p = 0; p < tableau; ++p) {
            const std::string name = "Fila" + std::to_string(p + 1);
            const int x = TableServices::Get().PileCardLeft(name, p, 0, true);
            const int y = TableServices::Get().PileCardTop(name, p, 0, true);
            if (PressForHint(x + 1, y + 1))
                return true;
        }
    }
    int stockX = 0, stockY = 0;
    if (StockPressPoint(0, stockX, stockY) && PressForHint(stockX, stockY))
        return true;
    return family == Family::BaccaratPoints && StockPressPoint(2, stockX, stockY) && PressForHint(stockX, stockY);
}

PixelRect HintSourceStrip(int card, const PixelRect& source)
{
    if (IsCardInTableauOrReserve(card))
        return source;
    const auto [kind, index] = CardHintLocation(card);
    PixelRect strip = source;
    const auto placeOf = [&, index = index](const std::string& name, const std::string& pile) {
        const int above = PileCardCount(pile) - 1 - HintSlotOf(pile, card);
        strip.left = TableServices::Get().PileCardLeft(name, index, above, false);
        strip.top = TableServices::Get().PileCardTop(name, index, above, false);
    };
    if (kind == PileKind::Tableau) {
        const int fan = GameParams.TableauFanType();
        if (fan != 1 && fan != 13)
            return source;
        placeOf("Fila" + std::to_string(index + 1), TableauPiles[static_cast<std::size_t>(index)]);
        strip.right = strip.left + HintCardWidth();
        strip.bottom = strip.top + MainGame->FanStepFaceUp();
    } else if (kind == PileKind::Reserve) {
        const int fan = GameParams.ReserveFanType();
        if (fan != 1 && fan != 2)
            return source;
        placeOf("Appogg" + std::to_string(index + 1), ReservePiles[static_cast<std::size_t>(index)]);
        strip.right = strip.left + (fan == 1 ? HintCardWidth() : MainGame->HorzFanStepFaceUp());
        strip.bottom = strip.top + (fan == 1 ? MainGame->FanStepFaceUp() : HintCardHeight());
    }
    return strip;
}

void DescribeDemoMove(const std::string& text) { Services::MainWindow().SetDemoDescription(text); }

// The legal actions that change the position; in the games played by selections the selections
// come first.
std::vector<LegalAction> ActionsThatChangeThePosition()
{
    std::vector<LegalAction> actions = ListLegalActions();
    std::erase_if(actions, [](const LegalAction& action) { return !ChangesPosition(action); });
    if (PlaysBySelections())
        std::stable_partition(actions.begin(), actions.end(),
                              [](const LegalAction& action) { return action.kind == ActionKind::Selection; });
    return actions;
}

bool HoldsSelection(const std::vector<LegalAction>& actions)
{
    return std::any_of(actions.begin(), actions.end(),
                       [](const LegalAction& action) { return action.kind == ActionKind::Selection; });
}

// In a game played by selections the finder sees no selection (it would point at the stock while
// a pair is free): while the position holds one, the hint and the demonstration take the list.
bool SelectionComesFirst() { return PlaysBySelections() && HoldsSelection(ActionsThatChangeThePosition()); }

// The window point of the place a move's target pile offers (its top card's place).
PixelRect ListedTargetRect(const LegalAction& move)
{
    ITableServices& table = TableServices::Get();
    int x = 0, y = 0;
    if (move.toKind == PileKind::SecondWaste) {
        x = MainGame->StockLeft(1);
        y = MainGame->StockTop(1);
    } else if (move.slot > 0 && GameParams.SpecialFamily() != Family::PairedRows) {
        // A place of a row of fixed places.
        x = table.TableauFanCardLeft(move.slot - 1, move.toIndex);
        y = table.TableauTop(move.toIndex);
    } else {
        const char* prefix = move.toKind == PileKind::Foundation ? "Dest"
                             : move.toKind == PileKind::Reserve  ? "Appogg"
                                                                 : "Fila";
        const std::string name = prefix + std::to_string(move.toIndex + 1);
        x = table.PileCardLeft(name, move.toIndex, 0, false);
        y = table.PileCardTop(name, move.toIndex, 0, false);
    }
    return {x, y, x + HintCardWidth(), y + HintCardHeight()};
}

// Shows a listed action as a hint: an arrow from the card to its target for a move, the stock
// hint for a stock click, an arrow pointing at each card of a selection or at a pile to click.
void ShowListedAction(const LegalAction& action)
{
    ITableServices& table = TableServices::Get();
    switch (action.kind) {
        case ActionKind::Move: {
            PixelRect source;
            table.GetCardRect(action.card, source.left, source.top, source.right, source.bottom);
            const PixelRect from = HintSourceStrip(action.card, source);
            const PixelRect to = ListedTargetRect(action);
            table.DrawHintArrow(from.left + from.Width() / 2, from.top + from.Height() / 2, to.left + to.Width() / 2,
                                to.top + to.Height() / 2);
            RecordHintMove(action.card, action.toKind, action.toIndex);
            break;
        }
        case ActionKind::StockClick:
            ShowStockHint(action.pile);
            break;
        case ActionKind::PileClick:
            ShowCardHintArrow(table.PileCardLeft(action.from, action.pile, 0, false),
                              table.PileCardTop(action.from, action.pile, 0, false));
            break;
        case ActionKind::Selection:
            for (int card : action.cards) {
                PixelRect rect;
                if (table.GetCardRect(card, rect.left, rect.top, rect.right, rect.bottom))
                    ShowCardHintArrow(rect.left, rect.top);
            }
            break;
    }
}

// The hint when the finder has found nothing: the next action of the list not yet shown, or the
// first again once all have been. False when the position has none.
bool ShowHintFromList()
{
    const std::vector<LegalAction> actions = ActionsThatChangeThePosition();
    if (actions.empty())
        return false;
    auto next = std::find_if(actions.begin(), actions.end(), [](const LegalAction& action) {
        return std::find(g_listedShown.begin(), g_listedShown.end(), action) == g_listedShown.end();
    });
    if (next == actions.end()) {
        g_listedShown.clear();
        next = actions.begin();
    }
    g_listedShown.push_back(*next);
    ShowListedAction(*next);
    return true;
}
}  // namespace

// --- The history

const std::vector<HintMove>& HintHistory() { return g_hintHistory; }

void RestoreHintHistory(const std::vector<HintMove>& history) { g_hintHistory = history; }

void RecordHintMove(int card, int kind, int index)
{
    g_hintHistory.push_back(MakeHintMove(card, kind, index));
    if (g_hintHistory.size() > HintHistoryLength)
        g_hintHistory.erase(g_hintHistory.begin());
}

bool WasHintMoveSuggested(int card, int kind, int index)
{
    if (kind == 3)
        return false;
    const HintMove move = MakeHintMove(card, kind, index);
    return HistoryHolds(move) || HistoryHolds(ReverseOf(move)) || DemoMadeTheReverseOf(move);
}

bool IsLastHintMove(int card, int kind, int index)
{
    if (g_hintHistory.empty())
        return true;
    const HintMove& last = g_hintHistory.back();
    if (last.card != card)
        return true;
    return last.toKind == kind && last.toIndex == (kind == PileKind::Reserve ? 0 : index);
}

void ClearHintHistory(bool all)
{
    if (all) {
        g_hintHistory.clear();
        return;
    }
    if ((MainGame == nullptr || MainGame->TutorMode() != 3) && g_hintHistory.size() > 1)
        g_hintHistory.erase(g_hintHistory.begin(), g_hintHistory.end() - 1);
}

// --- The filters

bool AllTableauTopsBuilt()
{
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    for (int p = 0; p < count; ++p) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
        const int cards = PileCardCount(pile);
        if (cards < 2)
            continue;
        const int top = PileCardAt(pile, cards - 1);
        if (top == 0 || IsCardFaceDown(top))
            continue;
        const int below = PileCardAt(pile, cards - 2);
        if (below == 0 || !HintSitsInSequence(below, top, p))
            return false;
    }
    return true;
}

bool IsHintMoveUseful(int card, int kind, int index)
{
    const auto [fromKind, fromIndex] = CardHintLocation(card);
    if (kind == PileKind::Tableau && fromKind == PileKind::Tableau) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(fromIndex)];
        const int slot = HintSlotOf(pile, card);
        if (slot > 0) {
            if (HintBuiltOnCardBelow(card, fromIndex, false) && !AllTableauTopsBuilt())
                return false;
        } else if (slot == 0 && index >= 0 && index < MaxTableauPiles &&
                   PileCardCount(TableauPiles[static_cast<std::size_t>(index)]) == 0) {
            return false;
        }
    }
    const bool fromStockGroup = fromKind == 3 || HintSlotOf(StockPiles[0], card) >= 0;
    if (kind == PileKind::Tableau && fromStockGroup && index >= 0 && index < MaxTableauPiles &&
        IsPreferredPileCode(GameParams.TableauBuildRule(index)) && PreferredPileFor(card) != index)
        return false;
    if (kind == PileKind::Reserve && fromKind == PileKind::Tableau) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(fromIndex)];
        if (PileCardCount(pile) >= 2 && HintBuiltOnCardBelow(card, fromIndex, true) && !AllTableauTopsBuilt())
            return false;
    }
    return !WasHintMoveSuggested(card, kind, index);
}

// --- Showing a hint

bool ShowHintArrow(int card, int kind, int index, const PixelRect& source, const PixelRect& target)
{
    if (!IsHintMoveUseful(card, kind, index))
        return false;
    RecordHintMove(card, kind, index);
    const PixelRect from = HintSourceStrip(card, source);
    const int fromY = from.top + (GameParams.TableauFanType() == 12 ? from.Height() / 4 : from.Height() / 2);
    const int fromX = from.left + from.Width() / 2;
    const int toX = target.left + target.Width() / 2;
    const int toY = target.top + target.Height() / 2;
    if (MainGame->TutorMode() != 3)
        TableServices::Get().DrawHintArrow(fromX, fromY, toX, toY);
    else
        DescribeDemoMove(DragRect.Height() == HintCardHeight() ? "Move a card" : "Move a group of cards");
    return true;
}

void ShowStockHint(int pile)
{
    TMainGame& game = *MainGame;
    if (game.TutorMode() == 3) {
        const bool holdsCards = pile >= 0 && pile < 3 && PileCardCount(StockPiles[static_cast<std::size_t>(pile)]) > 0;
        DescribeDemoMove(holdsCards ? "Click to turn up a card(s)" : "Click to redeal");
        return;
    }
    if (game.TutorMode() != 1)
        return;
    // A hidden stock is turned at the waste's place: the arrow points there.
    const int place = pile == 0 && StockHiddenBehindWaste() ? 1 : pile;
    const int y = game.StockTop(place) + HintCardHeight() / 2;
    const int fromX = game.StockLeft(place) - 2 * HintCardWidth();
    const int toX = fromX + static_cast<int>(2.5 * HintCardWidth());
    TableServices::Get().DrawHintArrow(fromX, y, toX, y);
    RecordHintMove(0, 0, pile);
}

void ShowCardHintArrow(int x, int y)
{
    if (MainGame->TutorMode() == 3)
        return;
    const int h = HintCardHeight();
    const int arrowX = x + HintCardWidth() / 2;
    TableServices::Get().DrawHintArrow(arrowX, y + 2 * h, arrowX, y + 2 * h - static_cast<int>(1.5 * h));
}

// --- The finder

bool SuggestMove(bool demo)
{
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0 || MainGame->MovingCard() != 0)
        return false;
    // The games that keep the hint and the demonstration off (the memory games: they would show
    // the hidden cards).
    if (GameParams.TutorAllowed() != 1)
        return false;
    TMainGame& game = *MainGame;
    if (game.TutorMode() != 0)
        StopHintMode(false);
    if (!demo)
        game.TutorMode() = 1;
    game.HintTicks() = 0;
    const bool selectionFirst = !demo && SelectionComesFirst();
    bool found = !selectionFirst && FindHintMove();
    // The history keeps the demonstration from undoing its own moves, but late in a game the only
    // way on is often a move it made many moves before (a card going back to a pile it once left):
    // before giving up the demonstration looks again remembering only its newest move, which it
    // still must not undo. Its position check stops a run that then goes round.
    if (!found && demo && g_hintHistory.size() > 1) {
        g_hintHistory.erase(g_hintHistory.begin(), g_hintHistory.end() - 1);
        found = FindHintMove();
    }
    if (found && !demo)
        g_listedShown.clear();
    // The finder offers the cards to the moves of piles only; the games played by selections, by
    // pile clicks or by moves it filters out still have their moves in the list of legal actions.
    if (!found && !demo)
        found = ShowHintFromList();
    if (!found) {
        if (demo)
            DescribeDemoMove("End of the Game Demo");
        else
            ShowInfo("No other moves.");
        ClearHintHistory(true);
        return false;
    }
    game.HintShown() = 1;
    // A game whose first move was shown to the player does not count in the records.
    if (!demo && game.GameCounted() == -1)
        game.GameCounted() = 0;
    return true;
}

void StopHintMode(bool force)
{
    if (MainGame == nullptr || g_stoppingHint)
        return;
    TMainGame& game = *MainGame;
    if (!force && game.TutorMode() != 1)
        return;
    g_stoppingHint = true;
    const bool wasRunning = game.TutorMode() != 0;
    game.TutorMode() = 0;
    game.HintTicks() = 0;
    // What the hint or the demonstration had under way must not outlive it.
    if (wasRunning)
        ReleasePendingGesture();
    game.MovingCard() = 0;
    Services::MainWindow().SetMenuItemEnabled(MainMenuItem::TutorDemo, GameParams.TutorAllowed() == 1);
    if (Services::MainWindow().IsDemoWindowVisible())
        Services::MainWindow().CloseDemoWindow();
    TableServices::Get().PresentBackBuffer();
    g_stoppingHint = false;
}

void InstallHints(bool on)
{
    DropHintSteps hints;
    if (on) {
        hints.showHintArrow = ShowHintArrow;
        hints.isLastHintMove = IsLastHintMove;
    }
    SetDropHintSteps(hints);
    CurrentStockActionSteps().showStockHint = on ? std::function<void(int)>(ShowStockHint) : nullptr;
    g_hintHistory.clear();
}

// --- The demonstration

namespace {

std::string JoinPositionLines(const std::vector<std::string>& lines)
{
    std::string key;
    for (const std::string& line : lines) {
        key += line;
        key += '|';
    }
    return key;
}

}  // namespace

std::string PositionKey()
{
    std::vector<std::string> lines;
    WritePositionLines(lines);
    return JoinPositionLines(lines);
}

namespace {

int FaceDownCardsOf(const PileList& piles, int count)
{
    int faceDown = 0;
    for (int p = 0; p < count && p < static_cast<int>(piles.size()); ++p) {
        const std::string& pile = piles[static_cast<std::size_t>(p)];
        for (int slot = 0; slot < PileCardCount(pile); ++slot) {
            const int card = PileCardAt(pile, slot);
            faceDown += card != 0 && IsCardFaceDown(card) ? 1 : 0;
        }
    }
    return faceDown;
}

}  // namespace

AlikePiles FindAlikePiles()
{
    AlikePiles alike;
    if (GameParams.SpecialFamily() != 0 && !FamilyIgnoresPilePlaces(GameParams.SpecialFamily()))
        return alike;
    const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
    alike.tableau = tableau > 1;
    for (int p = 1; p < tableau && alike.tableau; ++p)
        alike.tableau = TableauPilesShareRules(p, 0) && GameParams.TableauRowDeal(p) == GameParams.TableauRowDeal(0);
    alike.reserves = std::min(GameParams.ReserveCount(), MaxReserves) > 1 && GameParams.ReserveFanType() == 3;
    return alike;
}

namespace {

// Puts the position lines of piles the rules treat alike in order.
void SortAlikePileLines(std::vector<std::string>& lines)
{
    // The position lines: the stock group, the foundations, the tableau piles, the reserves.
    constexpr std::size_t firstTableau = 3 + MaxFoundations;
    constexpr std::size_t firstReserve = firstTableau + MaxTableauPiles;
    const auto sortLines = [&](std::size_t first, int count) {
        const std::size_t last = std::min(lines.size(), first + static_cast<std::size_t>(std::max(count, 0)));
        if (first < last)
            std::sort(lines.begin() + static_cast<std::ptrdiff_t>(first),
                      lines.begin() + static_cast<std::ptrdiff_t>(last));
    };
    const AlikePiles alike = FindAlikePiles();
    if (alike.tableau)
        sortLines(firstTableau, std::min(GameParams.TableauCount(), MaxTableauPiles));
    if (alike.reserves)
        sortLines(firstReserve, std::min(GameParams.ReserveCount(), MaxReserves));
}

}  // namespace

std::string DemoPositionKey()
{
    std::vector<std::string> lines;
    WritePositionLines(lines);
    SortAlikePileLines(lines);
    return JoinPositionLines(lines);
}

DemoProgress MeasureDemoProgress()
{
    DemoProgress progress;
    for (const std::string& pile : FoundationPiles)
        progress.outOfPlay += PileCardCount(pile);
    progress.outOfPlay += PileCardCount(StockPiles[2]);
    progress.faceDown = FaceDownCardsOf(TableauPiles, std::min(GameParams.TableauCount(), MaxTableauPiles)) +
                        FaceDownCardsOf(ReservePiles, std::min(GameParams.ReserveCount(), MaxReserves));
    progress.stock = PileCardCount(StockPiles[0]);
    return progress;
}

bool DemoRun::GotOn()
{
    const DemoProgress now = MeasureDemoProgress();
    if (!measured_) {
        measured_ = true;
        best_ = now;
        return true;
    }
    const bool better = now.outOfPlay > best_.outOfPlay || now.faceDown < best_.faceDown || now.stock < best_.stock;
    best_.outOfPlay = std::max(best_.outOfPlay, now.outOfPlay);
    best_.faceDown = std::min(best_.faceDown, now.faceDown);
    best_.stock = std::min(best_.stock, now.stock);
    return better;
}

namespace {

// The position (as DemoPositionKey) that a press on the empty stock makes when it gathers the
// waste back face down, its top card at the stock's bottom; empty while the stock holds cards or
// the waste none.
std::string GatheredStockKey()
{
    if (!StockPiles[0].empty() || StockPiles[1].empty())
        return {};
    std::vector<std::string> lines;
    WritePositionLines(lines);
    if (lines.size() < 2 || lines[1].size() % 4 != 0)
        return {};
    std::string stock;
    for (std::size_t at = lines[1].size(); at >= 4; at -= 4)
        stock += lines[1].substr(at - 4, 3) + '0';
    lines[0] = stock;
    lines[1].clear();
    SortAlikePileLines(lines);
    return JoinPositionLines(lines);
}

}  // namespace

DemoStepResult DemoRun::Step()
{
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0 || GameParams.TutorAllowed() != 1)
        return DemoStepResult::Ended;
    if (steps_ >= stepCap_)
        return DemoStepResult::Stuck;
    // A demonstration that is back where it has been (piles the rules treat alike taken in any
    // order) would only play the same moves round again: it stops there.
    if (++seen_[DemoPositionKey()] > 1) {
        DescribeDemoMove("End of the Game Demo");
        return DemoStepResult::Stuck;
    }
    // One that wanders on through new positions without getting any further stops too.
    if (GotOn())
        stepsSinceProgress_ = 0;
    else if (++stepsSinceProgress_ > DemoStallSteps) {
        DescribeDemoMove("End of the Game Demo");
        return DemoStepResult::Stuck;
    }
    struct MovesMadeInThisStep {
        explicit MovesMadeInThisStep(const std::vector<HintMove>& made) { g_demoMovesMade = &made; }
        ~MovesMadeInThisStep() { g_demoMovesMade = nullptr; }
    } madeSoFar(made_);
    // A press on the empty stock after a pass in which no card left the stock group gathers the
    // stock as it was at the pass's start, a position reached before: the other moves come first.
    const bool redealWouldRepeat = seen_.count(GatheredStockKey()) > 0;
    const std::size_t historyBefore = g_hintHistory.size();
    const HintMove newestBefore = g_hintHistory.empty() ? HintMove{} : g_hintHistory.back();
    bool moved = !redealWouldRepeat && !SelectionComesFirst() && SuggestMove(true);
    // The finder's move is the newest of the history (a stock press is recorded as card 0).
    if (moved && !g_hintHistory.empty() &&
        (g_hintHistory.size() != historyBefore || !(g_hintHistory.back() == newestBefore)))
        made_.push_back(g_hintHistory.back());
    if (!moved) {
        // Neither a card taken off its foundation nor one taken back where it came from: both
        // only go round.
        std::vector<LegalAction> actions = ActionsThatChangeThePosition();
        std::erase_if(actions, [&](const LegalAction& action) {
            if (action.kind == ActionKind::StockClick)
                return redealWouldRepeat && action.pile == 0;
            if (action.kind != ActionKind::Move)
                return false;
            return action.from.rfind("Dest", 0) == 0 || DemoMadeTheReverseOf(MakeHintMove(action.card, action.toKind,
                                                                                            action.toIndex));
        });
        for (const LegalAction& action : actions) {
            DescribeDemoMove(DescribeAction(action));
            MainGame->HintTicks() = 0;
            const HintMove move = action.kind == ActionKind::Move
                                      ? MakeHintMove(action.card, action.toKind, action.toIndex)
                                      : HintMove{};
            if (PlayLegalAction(action)) {
                if (move.card != 0)
                    made_.push_back(move);
                moved = true;
                break;
            }
        }
        if (!moved) {
            DescribeDemoMove("End of the Game Demo");
            return actions.empty() ? DemoStepResult::Ended : DemoStepResult::Stuck;
        }
    }
    ++steps_;
    return DemoStepResult::Moved;
}
