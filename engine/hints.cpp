// own
#include "engine/hints.h"
#include "engine/family_codes.h"
#include "core/main_window_services.h"
#include "core/message_box.h"
#include "core/shared_tables.h"
#include "engine/autoplay.h"
#include "engine/building_rules.h"
#include "engine/drag_state.h"
#include "engine/drop_play.h"
#include "engine/fill_piles.h"
#include "engine/game_params.h"
#include "engine/main_game.h"
#include "engine/mouse_play.h"
#include "engine/stock_actions.h"
#include "engine/table_model.h"
#include "engine/table_services.h"

// std
#include <algorithm>
#include <cstddef>

namespace {

// Finds a playable move by offering cards and piles in turn to the code that handles clicks, then
// shows it as an arrow or, in a demonstration, as a line of text. SuggestMove sets the mode and
// runs FindHintMove; ShowHintArrow and ShowStockHint, which InstallHints hooks into the play code,
// report what was found. The shared history of suggested moves keeps a move or its reverse from
// being offered again. DemoRun repeats SuggestMove until the game ends, no move is found, the step
// cap is reached or a position recurs too often.
std::vector<HintMove> g_hintHistory;
// Set while StopHintMode runs, so that a call coming back from the windows it closes returns at
// once.
bool g_stoppingHint = false;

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
    // Slot 0 is the bottom card and -1 means the card is not in the pile; neither has a card below
    // it.
    if (slot < 1 || (onlyTop && slot != PileCardCount(pile) - 1))
        return false;
    const int below = PileCardAt(pile, slot - 1);
    return below != 0 && !IsCardFaceDown(below) && HintSitsInSequence(below, card, p);
}

// The pile a stock or waste card should go to in the games that build on the tableau by those
// codes: one rank higher on top, else a higher card on top, else the shortest pile.
int PreferredPileFor(int card)
{
    // Card numbers run from 1 in groups of thirteen ranks: card 27 gives 26 % 13 + 1 = 1.
    const int rank = (card - 1) % 13 + 1;
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    const auto topRank = [](int p) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(p)]);
        // An empty pile has rank 0, so it can match neither of the first two searches and is
        // chosen only as the shortest pile.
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
    // Equal lengths keep the lower index. A card of rank 13 ends up here too, as no top card can
    // rank higher.
    return shortest;
}

bool IsPreferredPileCode(int code) { return code == 17 || code == 18 || code == 19 || code == 181; }

HintMove MakeHintMove(int card, int kind, int index)
{
    // Card 0 marks a stock click, which has no source pile to look up, so it gets the source kind
    // -1.
    const auto [fromKind, fromIndex] = card == 0 ? std::pair<int, int>{-1, 0} : CardHintLocation(card);
    // The index of a target reserve is folded to 0, so moves of one card to different reserves
    // compare as equal.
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
        // For an empty pile the top-only start is -1, which the slot >= 0 test turns into no pass
        // at all.
        for (int slot = onlyTop ? cards - 1 : 0; slot >= 0 && slot < cards; ++slot) {
            const int card = PileCardAt(pile, slot);
            if (card == 0)
                continue;
            // The position is asked for by the number of cards above: slot 1 in a pile of 5 has 5
            // - 1 - 1 = 3.
            PixelRect rect = HintCardPlaceRect(name, p, cards - 1 - slot);
            if (cardRect) {
                PixelRect clickable;
                // When no card rectangle is available, the one worked out from the pile position
                // stays in use.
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
    TMainGame& game = *MainGame;
    // The order decides which move is offered. These two automatic steps come first, so single
    // cards are tried only when neither reports a move.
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
    // The tableau is offered a second time, now with reserves allowed and the cards' own
    // rectangles. A move that needs a reserve thus waits until every tableau pile has been tried
    // without one.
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
    // The stock comes after all card moves, so turning up cards is suggested only when nothing on
    // the table can be played.
    if (PressForHint(game.StockLeft(0) + 1, game.StockTop(0)))
        return true;
    if (family == Family::BaccaratPoints && PressForHint(game.StockLeft(2) + 1, game.StockTop(2)))
        return true;
    return false;
}

PixelRect HintSourceStrip(int card, const PixelRect& source)
{
    // The unchanged source is also the answer for stock and waste cards and for the fan types not
    // handled below.
    if (IsCardInTableauOrReserve(card))
        return source;
    const auto [kind, index] = CardHintLocation(card);
    PixelRect strip = source;
    // A structured binding cannot be captured by a lambda in C++17, so index gets a capture of its
    // own.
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
        // Fan type 1 overlaps downwards and leaves a strip of full width, one step high. Type 2
        // overlaps sideways and leaves one step of width at full height.
        strip.right = strip.left + (fan == 1 ? HintCardWidth() : MainGame->HorzFanStepFaceUp());
        strip.bottom = strip.top + (fan == 1 ? MainGame->FanStepFaceUp() : HintCardHeight());
    }
    return strip;
}

void DescribeDemoMove(const std::string& text)
{
    Services::MainWindow().SetDemoDescription(text);
}

}  // namespace

// --- The history

const std::vector<HintMove>& HintHistory() { return g_hintHistory; }

void RecordHintMove(int card, int kind, int index)
{
    // The source is looked up at this moment, so the move must be recorded before the card leaves
    // its pile.
    g_hintHistory.push_back(MakeHintMove(card, kind, index));
    if (g_hintHistory.size() > HintHistoryLength)
        g_hintHistory.erase(g_hintHistory.begin());
}

bool WasHintMoveSuggested(int card, int kind, int index)
{
    // Moves to kind 3 are exempt from the history and may be suggested any number of times.
    if (kind == 3)
        return false;
    const HintMove move = MakeHintMove(card, kind, index);
    // The reverse is checked as well: after a card went from tableau 2 to 5, moving it from 5 to 2
    // has the reverse 2 to 5, which is in the history. The reserve index is folded here as in
    // recorded targets.
    const HintMove reverse{card, move.toKind, move.toIndex, move.fromKind,
                           move.fromKind == PileKind::Reserve ? 0 : move.fromIndex};
    return HistoryHolds(move) || HistoryHolds(reverse);
}

bool IsLastHintMove(int card, int kind, int index)
{
    // The answer is false only when the newest entry is for this same card but another target; an
    // empty history or another card passes.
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
    // Without all, the newest move is kept so that it still cannot be undone. In mode 3 the whole
    // history stays.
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
        // Piles with fewer than two cards, and those with a face-down top, count as built, so an
        // empty tableau gives true.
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

// Refuses a move that gains nothing by the tests below, then any move the history holds in either
// direction. The card must still be on its old pile, because its source is looked up here.
bool IsHintMoveUseful(int card, int kind, int index)
{
    const auto [fromKind, fromIndex] = CardHintLocation(card);
    if (kind == PileKind::Tableau && fromKind == PileKind::Tableau) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(fromIndex)];
        const int slot = HintSlotOf(pile, card);
        if (slot > 0) {
            // A card already in sequence stays where it is while some other pile's top is unbuilt.
            // Once all tops are built, such moves are let through.
            if (HintBuiltOnCardBelow(card, fromIndex, false) && !AllTableauTopsBuilt())
                return false;
        } else if (slot == 0 && index >= 0 && index < MaxTableauPiles &&
                   PileCardCount(TableauPiles[static_cast<std::size_t>(index)]) == 0) {
            // Moving a pile from its bottom card to an empty pile would only change the pile's
            // place.
            return false;
        }
    }
    const bool fromStockGroup = fromKind == 3 || HintSlotOf(StockPiles[0], card) >= 0;
    // With these build codes one target is accepted per card: for a card of rank 5, the first pile
    // with a 6 on top, and any other pile is refused.
    if (kind == PileKind::Tableau && fromStockGroup && index >= 0 && index < MaxTableauPiles &&
        IsPreferredPileCode(GameParams.TableauBuildRule(index)) && PreferredPileFor(card) != index)
        return false;
    if (kind == PileKind::Reserve && fromKind == PileKind::Tableau) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(fromIndex)];
        // A top card that sits in sequence is likewise not put into a reserve while another pile's
        // top is unbuilt.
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
    // Recording has to follow the filter; done earlier, the move would find itself in the history
    // and be refused.
    RecordHintMove(card, kind, index);
    const PixelRect from = HintSourceStrip(card, source);
    // For fan type 12 the arrow starts a quarter of the way down instead of half: at 24 rather
    // than 48 for a height of 96.
    const int fromY = from.top + (GameParams.TableauFanType() == 12 ? from.Height() / 4 : from.Height() / 2);
    const int fromX = from.left + from.Width() / 2;
    const int toX = target.left + target.Width() / 2;
    const int toY = target.top + target.Height() / 2;
    // The demonstration draws no arrow. A dragged rectangle exactly one card high is described as
    // a single card.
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
        // The range is tested before indexing, so a pile number outside 0 to 2 is described as a
        // redeal.
        const bool holdsCards = pile >= 0 && pile < 3 && PileCardCount(StockPiles[static_cast<std::size_t>(pile)]) > 0;
        DescribeDemoMove(holdsCards ? "Click to turn up a card(s)" : "Click to redeal");
        return;
    }
    if (game.TutorMode() != 1)
        return;
    const int y = game.StockTop(pile) + HintCardHeight() / 2;
    // The arrow starts two card widths left of the pile and is 2.5 widths long, so it ends in the
    // middle of the card. With a width of 80 it runs from -160 to +40 around the pile's left edge.
    const int fromX = game.StockLeft(pile) - 2 * HintCardWidth();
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
    // The arrow points upwards and ends at the card's middle: for a height of 100, from y + 200 to
    // y + 50.
    TableServices::Get().DrawHintArrow(arrowX, y + 2 * h, arrowX, y + 2 * h - static_cast<int>(1.5 * h));
}

// --- The finder

bool SuggestMove(bool demo)
{
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0 || MainGame->MovingCard() != 0)
        return false;
    TMainGame& game = *MainGame;
    // Without force this ends a player's hint of mode 1 but leaves a demonstration's mode alone.
    // It must come before mode 1 is set below, because it resets the mode to 0.
    if (game.TutorMode() != 0)
        StopHintMode(false);
    if (!demo)
        game.TutorMode() = 1;
    game.HintTicks() = 0;
    bool found = FindHintMove();
    // The history keeps the demonstration from undoing its own moves, but late in a game the only
    // way on is often a move it made many moves before (a card going back to a pile it once left):
    // before giving up the demonstration looks again remembering only its newest move, which it
    // still must not undo. Its position check stops a run that then goes round.
    if (!found && demo && g_hintHistory.size() > 1) {
        g_hintHistory.erase(g_hintHistory.begin(), g_hintHistory.end() - 1);
        found = FindHintMove();
    }
    if (!found) {
        if (demo)
            DescribeDemoMove("End of the Game Demo");
        else
            ShowInfo("No other moves.");
        // With the history empty, a later request may suggest the earlier moves again.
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
    // Read before the mode is reset, since the pending gesture is released only if a hint or
    // demonstration was on.
    const bool wasRunning = game.TutorMode() != 0;
    game.TutorMode() = 0;
    game.HintTicks() = 0;
    // What the hint or the demonstration had under way must not outlive it.
    if (wasRunning)
        ReleasePendingGesture();
    game.MovingCard() = 0;
    Services::MainWindow().SetMenuItemEnabled(MainMenuItem::TutorDemo, true);
    if (Services::MainWindow().IsDemoWindowVisible())
        Services::MainWindow().CloseDemoWindow();
    TableServices::Get().PresentBackBuffer();
    g_stoppingHint = false;
}

void InstallHints(bool on)
{
    // When hints are switched off, this default-made set is installed in place of the two
    // callbacks.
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

std::string PositionKey()
{
    std::vector<std::string> lines;
    WritePositionLines(lines);
    std::string key;
    for (const std::string& line : lines) {
        // The separator keeps line boundaries in the key: "1", "23" gives "1|23|" while "12", "3"
        // gives "12|3|".
        key += line;
        key += '|';
    }
    return key;
}

DemoStepResult DemoRun::Step()
{
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0)
        return DemoStepResult::Ended;
    // The cap is tested before a move is looked for, so no more than stepCap_ moves are counted in
    // a run.
    if (steps_ >= stepCap_)
        return DemoStepResult::Stuck;
    if (!SuggestMove(true))
        return DemoStepResult::Ended;
    ++steps_;
    // The move may have ended the game. It is still reported as Moved, and the next call returns
    // Ended.
    if (GetSharedFlag(SharedFlags::GameInProgress) == 0)
        return DemoStepResult::Moved;
    // Positions are counted after the move, so the starting one is not entered until the play
    // returns to it. The move that reaches the limit has already been made when Stuck is returned.
    if (++seen_[PositionKey()] >= RepeatLimit)
        return DemoStepResult::Stuck;
    return DemoStepResult::Moved;
}
