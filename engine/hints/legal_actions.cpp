// own
#include "engine/hints/legal_actions.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "engine/play/drag_state.h"
#include "engine/play/drop_play.h"
#include "engine/params/family_codes.h"
#include "engine/play/fill_piles.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/rules/move_legality.h"
#include "engine/play/mouse_play.h"
#include "engine/play/play_steps.h"
#include "engine/play/selection_play.h"
#include "engine/rules/special_building_rules.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"

// std
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <cstddef>
#include <set>
#include <string>
#include <utility>

namespace {

// A selection is looked for among this many clicks at most, and with at most this many cards.
constexpr int SelectionProbeBudget = 6000;
constexpr std::size_t SelectionMostCards = 4;

// The most cards a selection of the family may hold: a path across the rows runs from the left
// column to the right one (at least a card a column), and the family's rule refuses every card
// that does not continue it, so its search may go as far as the table reaches.
std::size_t MostSelectedCards(int family)
{
    if (IsPathFamily(family))
        return static_cast<std::size_t>(std::clamp(GameParams.TableauCount(), 0, MaxTableauPiles));
    return SelectionMostCards;
}

bool IsRemovalFamily(int family)
{
    return family == Family::FourteenSelection || family == Family::ThirteensCoveredJoker ||
           IsPathFamily(family) || family == Family::ThirteensCoveredA ||
           family == Family::UncoveredRowsOfSeven || family == Family::ThirteensCoveredB;
}

bool PlaysByPileClicks(int family)
{
    return family == Family::ToWasteByRuleA || family == Family::ToWasteUpOrDown || family == Family::ToWasteByRuleB;
}

// The card's own rectangle, as the press of a player's click on it gives it: where a click finds
// it, or else (a card covered by the run it heads) its place in its pile. The run's picture and
// its flight start there; a rectangle at the window's corner would make the picture reach from
// there down to the pile's bottom.
PixelRect ActionCardRect(int card)
{
    ITableServices& table = TableServices::Get();
    PixelRect rect;
    if (table.GetCardRect(card, rect.left, rect.top, rect.right, rect.bottom))
        return rect;
    int x = 0, y = 0;
    if (table.FindCardPoint(card, x, y))
        return {x, y, x + table.CardWidth(), y + table.CardHeight()};
    return {};
}

// The rectangle of the card at `slot` (from the bottom) of a pile of `cards` cards, for a move
// asked in the hint mode: its place in the pile. The asking drop routine reads of it only the
// run's height from the card's top to the pile's bottom (whether one card or a run moves), which
// this place and the one a click finds give alike; the place in the pile is worked out at once,
// where a click's search probes every pile's cards.
PixelRect AskingCardRect(const std::string& pileName, int pileIndex, int cards, int slot)
{
    ITableServices& table = TableServices::Get();
    const int above = cards - 1 - slot;
    const int x = table.PileCardLeft(pileName, pileIndex, above, false);
    const int y = table.PileCardTop(pileName, pileIndex, above, false);
    return {x, y, x + table.CardWidth(), y + table.CardHeight()};
}

// The rectangle a move of the card is played from. The top card of a tableau pile or a reserve
// lies whole at its pile's top place, where a click finds it: that place is worked out at once,
// where the search of the place a click finds walks every pile.
PixelRect MovedCardRect(const LegalAction& action)
{
    int index = 0;
    const PileList* piles = NamedPile(action.from, index);
    if (piles == &TableauPiles || piles == &ReservePiles) {
        const std::string& pile = (*piles)[static_cast<std::size_t>(index)];
        const int cards = PileCardCount(pile);
        if (cards > 0 && PileTopCard(pile) == action.card)
            return AskingCardRect(action.from, index, cards, cards - 1);
    }
    return ActionCardRect(action.card);
}

// Whether the table places the card anywhere (no table is laid out in a test of the rules alone).
bool CardIsPlaced(int card)
{
    int left = 0, top = 0, right = 0, bottom = 0, x = 0, y = 0;
    return TableServices::Get().GetCardRect(card, left, top, right, bottom) ||
           TableServices::Get().FindCardPoint(card, x, y);
}

// What the asking routines may change besides the piles: the game's entries, the drag state, the
// shared flags, the hint hooks. Kept at the start and put back at the end.
class ProbeScope {
public:
    ProbeScope()
        : entries_(MainGame->P),
          dragRect_(DragRect),
          dragHeight_(DragHeight),
          grabX_(GrabOffsetX),
          grabY_(GrabOffsetY),
          skipNextClick_(GetSharedFlag(SharedFlags::SkipNextClick)),
          gameWon_(GetSharedFlag(SharedFlags::GameWon)),
          hints_(CurrentDropHintSteps()),
          stockHint_(CurrentStockActionSteps().showStockHint),
          table_(TakeTableSnapshot()),
          piles_{StockPiles, FoundationPiles, TableauPiles, ReservePiles},
          faceChanges_(CardFaceChanges())
    {
    }
    ~ProbeScope()
    {
        SetDropHintSteps(hints_);
        CurrentStockActionSteps().showStockHint = stockHint_;
        RestoreTableSnapshot(table_);
        MainGame->P = entries_;
        DragRect = dragRect_;
        DragHeight = dragHeight_;
        GrabOffsetX = grabX_;
        GrabOffsetY = grabY_;
        SetSharedFlag(SharedFlags::SkipNextClick, skipNextClick_);
        SetSharedFlag(SharedFlags::GameWon, gameWon_);
    }
    ProbeScope(const ProbeScope&) = delete;
    ProbeScope& operator=(const ProbeScope&) = delete;

    // Puts the table back whole, its counters with it: after a press played to see what it leaves.
    void RestoreTable() { RestoreTableSnapshot(table_); }

    // Puts the piles back when an asking routine changed them after all.
    void RestoreTableIfChanged()
    {
        // The piles and the cards' faces as they were leave the same lines: most asking routines
        // change nothing, and that is told without writing the lines.
        if (StockPiles == piles_[0] && FoundationPiles == piles_[1] && TableauPiles == piles_[2] &&
            ReservePiles == piles_[3] && CardFaceChanges() == faceChanges_)
            return;
        if (TakeTableSnapshot().lines != table_.lines)
            RestoreTableSnapshot(table_);
    }

private:
    decltype(MainGame->P) entries_;
    PixelRect dragRect_;
    int dragHeight_;
    int grabX_;
    int grabY_;
    int skipNextClick_;
    int gameWon_;
    DropHintSteps hints_;
    std::function<void(int)> stockHint_;
    TableSnapshot table_;
    std::array<PileList, 4> piles_;
    unsigned long long faceChanges_;
};

// --- Moves

// Every card of the piles, offered as a clicked card in the hint mode: the drop routine reports
// each target its rules accept to the recording hook, which answers "not shown" so that the search
// goes on to the next target.
void ListMovesOfCard(const std::string& pileName, int card, const PixelRect& rect, std::vector<LegalAction>& out)
{
    if (card <= 0 || IsCardFaceDown(card))
        return;
    std::vector<LegalAction> found;
    DropHintSteps recorder;
    recorder.showHintArrow = [&](int moved, int kind, int index, const PixelRect&, const PixelRect&) {
        if (moved == card)
            found.push_back({ActionKind::Move, card, pileName, kind, index, 0, {}});
        return false;
    };
    recorder.isLastHintMove = [](int, int, int) { return true; };
    SetDropHintSteps(recorder);
    AutoMoveClickedCard(false, true, true, true, pileName, card, rect.left, rect.top, rect.right, rect.bottom);
    // Only a card a press picks up has moves (asked once the rules offer one: it takes a few
    // searches of the table), and a run only where its pile lets it go.
    int pressX = 0, pressY = 0;
    if (found.empty() || (!CardPressPoint(card, pressX, pressY) && CardIsPlaced(card)))
        return;
    if (pileName.rfind("Fila", 0) == 0 && !PressLetsRunGo(card, std::atoi(pileName.c_str() + 4)))
        return;
    const auto [fromKind, fromIndex] = CardHintLocation(card);
    for (const LegalAction& move : found) {
        const bool ownPile = move.toKind == fromKind && move.toIndex == fromIndex && fromKind != -1;
        const bool ownFoundation =
            move.toKind == PileKind::Foundation && pileName == "Dest" + std::to_string(move.toIndex + 1);
        if (!ownPile && !ownFoundation && std::find(out.begin(), out.end(), move) == out.end())
            out.push_back(move);
    }
}

void ListMovesOfPiles(const PileList& piles, int count, const char* prefix, bool onlyTop, std::vector<LegalAction>& out)
{
    for (int p = 0; p < count && p < static_cast<int>(piles.size()); ++p) {
        const std::string& pile = piles[static_cast<std::size_t>(p)];
        const int cards = PileCardCount(pile);
        const std::string name = prefix + std::to_string(p + 1);
        for (int slot = onlyTop ? cards - 1 : 0; slot >= 0 && slot < cards; ++slot) {
            const int card = PileCardAt(pile, slot);
            if (card > 0 && !IsCardFaceDown(card))
                ListMovesOfCard(name, card, AskingCardRect(name, p, cards, slot), out);
        }
    }
}

void ListMoves(std::vector<LegalAction>& out)
{
    // The row that closes up takes no drop in the hint mode: its moves are the drops into its
    // places (ListPlaceDrops).
    if (GameParams.SpecialFamily() == Family::DropRuleOfItsOwn)
        return;
    const int waste = PileTopCard(StockPiles[1]);
    if (waste != 0 && GameParams.WasteFaceDown() == 0)
        ListMovesOfCard("Mazzo_Vis", waste, ActionCardRect(waste), out);
    ListMovesOfPiles(ReservePiles, std::min(GameParams.ReserveCount(), MaxReserves), "Appogg",
                     GameParams.ReserveFanType() == 3, out);
    ListMovesOfPiles(TableauPiles, std::min(GameParams.TableauCount(), MaxTableauPiles), "Fila",
                     GameParams.TableauFanType() == 3, out);
    if (GameParams.SelectionSum() == 0)
        ListMovesOfPiles(FoundationPiles, std::min(GameParams.FoundationCount(), MaxFoundations), "Dest", true, out);
}

// The moves of the families whose cards lie in fixed places: every face-up card of the tableau
// put to every other place through the family's own drop rule, asked without moving anything.
void ListPlaceDrops(std::vector<LegalAction>& out, ProbeScope& scope)
{
    const int family = GameParams.SpecialFamily();
    // The row that closes up names its places too: a card goes onto the top of a place.
    if (!IsPositionedFamily(family) && family != Family::DropRuleOfItsOwn)
        return;
    const int piles = std::min(GameParams.TableauCount(), MaxTableauPiles);
    std::vector<std::pair<std::string, int>> cards;
    for (int p = 0; p < piles; ++p)
        for (int slot = 0; slot < PileCardCount(TableauPiles[static_cast<std::size_t>(p)]); ++slot) {
            const int card = PileCardAt(TableauPiles[static_cast<std::size_t>(p)], slot);
            if (card > 0 && !IsCardFaceDown(card))
                cards.emplace_back("Fila" + std::to_string(p + 1), card);
        }
    const PlaceDropQuestion asking;
    for (const auto& [pileName, card] : cards)
        for (int p = 0; p < piles; ++p) {
            // The row of pairs numbers its places by the cards it holds.
            const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
            int places = PileCardCount(pile);
            if (family == Family::PairedRows) {
                places = 0;
                for (int slot = 0; slot < PileCardCount(pile); ++slot)
                    places += PileCardAt(pile, slot) > 0 ? 1 : 0;
            }
            for (int slot = 1; slot <= places; ++slot)
                if (DropOnTableauPlace(card, p, slot))
                    out.push_back({ActionKind::Move, card, pileName, PileKind::Tableau, p, 0, {}, slot});
            scope.RestoreTableIfChanged();
        }
}

// --- Presses on the stock group and on piles

bool PressInHintMode(int x, int y)
{
    bool shown = false;
    CurrentStockActionSteps().showStockHint = [&](int) { shown = true; };
    DropHintSteps recorder;
    recorder.showHintArrow = [&](int, int, int, const PixelRect&, const PixelRect&) {
        shown = true;
        return true;
    };
    SetDropHintSteps(recorder);
    MainGame->HintTicks() = 0;
    const bool result = PlayMouseDown(MouseButton::Left, false, x, y);
    return result || shown;
}

// A press the asking left held (a stock pressed down) is called off as mouse play calls it off, so
// that no count of it is left behind for a later release.
void CallOffProbePress()
{
    if (MainGame->StockPressed() == 1)
        ReleasePendingGesture();
    MainGame->StockPressed() = 0;
}

// The installed steps of play, with the hint arrow at a card only recorded: a press in the hint
// mode that would turn a face-down card shows that arrow and turns nothing. A quiet recorder keeps
// no undo step and no score either, and leaves the fill and the automatic play after the release
// out: a press played only to see what it leaves itself is taken back.
class TurnRecorder : public IPlaySteps {
public:
    explicit TurnRecorder(bool quiet = false) : inner_(PlaySteps::Get()), quiet_(quiet) { PlaySteps::Set(this); }
    ~TurnRecorder() override { PlaySteps::Set(&inner_); }
    TurnRecorder(const TurnRecorder&) = delete;
    TurnRecorder& operator=(const TurnRecorder&) = delete;

    int shown = 0;

    void ShowHintArrow(int card) override { shown = card; }
    void ClearUndoHistory() override { inner_.ClearUndoHistory(); }
    void ClearRedoHistory() override { inner_.ClearRedoHistory(); }
    void ClearHintHistory() override { inner_.ClearHintHistory(); }
    void TrimHintHistory() override { inner_.TrimHintHistory(); }
    void PushUndoState(bool piles, bool counters) override
    {
        if (!quiet_)
            inner_.PushUndoState(piles, counters);
    }
    void DeleteLastSnapshots(bool undo, int count) override
    {
        if (!quiet_)
            inner_.DeleteLastSnapshots(undo, count);
    }
    void ExecuteMove(int card, const std::string& pileName) override { inner_.ExecuteMove(card, pileName); }
    void PlayFaceUpSound() override {}
    void WaitWithMessages(int) override {}
    bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode,
                           bool pileFlag, int pileIndex) override
    {
        return inner_.CheckBuildingRule(top, card, firstCard, base, direction, code, foundationMode, pileFlag,
                                        pileIndex);
    }
    void AddScore(int cards) override
    {
        if (!quiet_)
            inner_.AddScore(cards);
    }
    void UpdateScore() override
    {
        if (!quiet_)
            inner_.UpdateScore();
    }
    bool IsGameWon() override { return inner_.IsGameWon(); }
    bool AutoplayToFoundations(bool ask) override { return !quiet_ && inner_.AutoplayToFoundations(ask); }
    void AutoFillTableaus() override
    {
        if (!quiet_)
            inner_.AutoFillTableaus();
    }
    void PlayNamedSound(const std::string&) override {}

private:
    IPlaySteps& inner_;
    bool quiet_;
};

// A press on a tableau pile's face-down top card that turns it (where the pile's rules turn a card
// by a click, and automatic play has not turned it already): offered as a press on the pile.
void ListTurns(std::vector<LegalAction>& out, ProbeScope& scope)
{
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    for (int p = 0; p < count; ++p) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(p)]);
        if (top <= 0 || !IsCardFaceDown(top))
            continue;
        const std::string name = "Fila" + std::to_string(p + 1);
        const int x = TableServices::Get().PileCardLeft(name, p, 0, true);
        const int y = TableServices::Get().PileCardTop(name, p, 0, true);
        bool turns = false;
        {
            const TurnRecorder recorder;
            PressInHintMode(x + 1, y + 1);
            turns = recorder.shown == top;
        }
        if (turns)
            out.push_back({ActionKind::PileClick, 0, name, 0, 0, p, {}});
        scope.RestoreTableIfChanged();
        CallOffProbePress();
    }
}

// The message boxes a probed press would show (a press the rules refuse tells the player why),
// held for as long as it lives: none is shown, and each is answered as its last button would be
// (Cancel or No, where a box asks).
class HeldMessages final : public IMessageBoxes {
public:
    HeldMessages() : shown_(Services::Messages()) { Services::SetMessages(this); }
    ~HeldMessages() override { Services::SetMessages(&shown_); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    MessageResult Show(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override
    {
        switch (buttons) {
            case MessageButtons::Ok:
                return MessageResult::Ok;
            case MessageButtons::YesNo:
                return MessageResult::No;
            case MessageButtons::OkCancel:
            case MessageButtons::YesNoCancel:
                break;
        }
        return MessageResult::Cancel;
    }
    void Beep() override {}

private:
    IMessageBoxes& shown_;
};

// The table drawn again as the model holds it, after a press played to see what it leaves and
// taken back: the whole table from the bare background, as undo draws it (drawing the piles over
// the picture would leave a card the press dealt into a place the table has empty again, the next
// place of a row), the chosen cards marked again.
void ShowTableAsItWas()
{
    ITableServices& table = TableServices::Get();
    table.PaintConfiguredBackground();
    table.DrawTable();
    table.PresentBackBuffer();
    table.DrawSelectedCards();
}

// A Ctrl press on a column that turns its cards round (the columns that change their building
// direction): offered as a pile press with Ctrl held. The rule decides which columns turn and
// when (before the stock is out a press only tells the player why it is refused, a box held here).
void ListCtrlTurns(std::vector<LegalAction>& out, ProbeScope& scope)
{
    if (GameParams.SpecialFamily() != Family::AscendingDescending)
        return;
    const HeldMessages held;
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    for (int p = 0; p < count; ++p) {
        if (TableauPiles[static_cast<std::size_t>(p)].empty())
            continue;
        const std::string name = "Fila" + std::to_string(p + 1);
        const int x = TableServices::Get().PileCardLeft(name, p, 0, true);
        const int y = TableServices::Get().PileCardTop(name, p, 0, true);
        const TableSnapshot before = TakeTableSnapshot();
        PlayMouseDown(MouseButton::Left, true, x + 1, y + 1);
        // A column of one card reads the same turned round: its direction (a counter) tells.
        const TableSnapshot after = TakeTableSnapshot();
        const bool turned = MainGame->MovingCard() == 0 &&
                            (after.lines != before.lines || after.specialCounters != before.specialCounters);
        if (turned) {
            LegalAction press{ActionKind::PileClick, 0, name, 0, 0, p, {}};
            press.ctrl = true;
            out.push_back(press);
        }
        MainGame->MovingCard() = 0;
        scope.RestoreTable();
        CallOffProbePress();
        if (turned)
            ShowTableAsItWas();
    }
}

// The settings that make a press fly its cards and sound, off for as long as it lives.
class NoAnimationScope {
public:
    NoAnimationScope()
    {
        for (std::size_t k = 0; k < fields_.size(); ++k) {
            saved_[k] = GetSetting(fields_[k]);
            SetSetting(fields_[k], "N");
        }
    }
    ~NoAnimationScope()
    {
        for (std::size_t k = 0; k < fields_.size(); ++k)
            SetSetting(fields_[k], saved_[k]);
    }
    NoAnimationScope(const NoAnimationScope&) = delete;
    NoAnimationScope& operator=(const NoAnimationScope&) = delete;

private:
    const std::array<SettingField, 4> fields_ = {SettingsRecord::Cards_Animate, SettingsRecord::Redeal_Animation,
                                                 SettingsRecord::Sounds_Redeal,
                                                 SettingsRecord::Sounds_Redeal_Without_Animation};
    std::array<std::string, 4> saved_;
};

// Whether a press on the stock group that the hint mode offers changes the piles: a redeal may give
// back what it took (the waste turned over and the same cards dealt out again in the same order),
// and a press the hint mode shows may do nothing when played; only playing it tells. It is played
// as a player's press and release, quietly (no flight, no sound, no undo step, no score, no
// automatic play after it), the piles and faces compared with those before (the pass it spends is
// no change of the position), and the table put back.
bool PressChangesPiles(int x, int y, ProbeScope& scope)
{
    TMainGame& game = *MainGame;
    std::vector<std::string> before;
    std::vector<std::string> after;
    WritePositionLines(before);
    const int tutorMode = game.TutorMode();
    {
        const NoAnimationScope still;
        const TurnRecorder quiet(true);
        game.TutorMode() = 0;
        PlayMouseDown(MouseButton::Left, false, x, y);
        if (game.StockPressed() == 1)
            PlayMouseUp(0, 0);
        game.TutorMode() = static_cast<std::int16_t>(tutorMode);
        WritePositionLines(after);
    }
    CallOffProbePress();
    scope.RestoreTable();
    // What the press showed (the stock pressed down, the piles redrawn, the count of moves) shows
    // the table as it was again.
    ShowTableAsItWas();
    Services::MainWindow().DecMoveCounter(0);
    return after != before;
}

void ListPresses(std::vector<LegalAction>& out, ProbeScope& scope)
{
    const int family = GameParams.SpecialFamily();
    // In the memory games a card turned is a guess their own rules play, not a turn of a top card.
    if (!PlaysByPileClicks(family) && !IsMemoryFamily(family))
        ListTurns(out, scope);
    ListCtrlTurns(out, scope);
    if (PlaysByPileClicks(family)) {
        const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
        for (int p = 0; p < count; ++p) {
            const std::string name = "Fila" + std::to_string(p + 1);
            const int x = TableServices::Get().PileCardLeft(name, p, 0, true);
            const int y = TableServices::Get().PileCardTop(name, p, 0, true);
            if (PressInHintMode(x + 1, y + 1))
                out.push_back({ActionKind::PileClick, 0, name, 0, 0, p, {}});
            scope.RestoreTableIfChanged();
            CallOffProbePress();
        }
    }
    const std::array<int, 2> stockPiles = {0, 2};
    for (int pile : stockPiles) {
        if (pile == 2 && family != Family::BaccaratPoints)
            continue;
        // The stock is pressed where a player turns it: its place, or the waste's where it is hidden.
        int x = 0, y = 0;
        if (!StockPressPoint(pile, x, y))
            continue;
        bool offered = PressInHintMode(x, y);
        scope.RestoreTableIfChanged();
        CallOffProbePress();
        if (offered)
            offered = PressChangesPiles(x, y, scope);
        if (offered)
            out.push_back({ActionKind::StockClick, 0, "", 0, 0, pile, {}});
    }
}

// --- Selections

struct SelectableCard {
    std::string pileName;
    int card;
};

std::vector<SelectableCard> SelectableCards()
{
    std::vector<SelectableCard> cards;
    const auto add = [&](const std::string& name, int card) {
        if (card > 0 && !IsCardFaceDown(card))
            cards.push_back({name, card});
    };
    const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
    for (int p = 0; p < tableau; ++p) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
        for (int slot = 0; slot < PileCardCount(pile); ++slot)
            add("Fila" + std::to_string(p + 1), PileCardAt(pile, slot));
    }
    if (GameParams.WasteFaceDown() == 0)
        add("Mazzo_Vis", PileTopCard(StockPiles[1]));
    if (StockTopJoinsSelection(GameParams.SpecialFamily()))
        add("Mazzo", PileTopCard(StockPiles[0]));
    const int reserves = std::min(GameParams.ReserveCount(), MaxReserves);
    for (int p = 0; p < reserves; ++p)
        add("Appogg" + std::to_string(p + 1), PileTopCard(ReservePiles[static_cast<std::size_t>(p)]));
    // The first foundation holds the selection in these games; the others may offer a card.
    const int foundations = std::min(GameParams.FoundationCount(), MaxFoundations);
    for (int p = 1; p < foundations; ++p)
        add("Dest" + std::to_string(p + 1), PileTopCard(FoundationPiles[static_cast<std::size_t>(p)]));
    return cards;
}

// Whether a left press on the card reaches the selection rules, as PlayMouseDown routes it.
bool ReachesSelection(const SelectableCard& c, bool removal)
{
    if (!removal)
        return SelectionClickQualifies(true, c.pileName);
    const int family = GameParams.SpecialFamily();
    if (c.pileName == "Mazzo")
        return StockTopJoinsSelection(family);
    if (c.pileName == "Mazzo_Vis")
        return family != Family::FourteenSelection && !IsPathFamily(family);
    if (c.pileName.rfind("Fila", 0) != 0)
        return false;
    return IsPathFamily(family) || RowCardMayBeSelected(c.card);
}

struct SelectionSearch {
    const std::vector<SelectableCard>& cards;
    bool removal;
    int budget = SelectionProbeBudget;
    std::vector<int> chosen = {};
    std::set<std::vector<int>> found = {};
    std::vector<LegalAction> out = {};

    void Extend()
    {
        const std::string selection = FoundationPiles[0];
        for (const SelectableCard& c : cards) {
            if (budget <= 0)
                return;
            if (std::find(chosen.begin(), chosen.end(), c.card) != chosen.end() || !ReachesSelection(c, removal))
                continue;
            // A press on the stock with no selection begun turns its card over instead.
            if (c.pileName == "Mazzo" && chosen.empty())
                continue;
            --budget;
            const SelectionProbe answer = ProbeSelectionClick(c.pileName, c.card, removal);
            chosen.push_back(c.card);
            if (answer == SelectionProbe::Complete) {
                std::vector<int> key = chosen;
                std::sort(key.begin(), key.end());
                if (found.insert(key).second)
                    out.push_back({ActionKind::Selection, 0, "", 0, 0, 0, chosen});
            } else if (answer == SelectionProbe::Open &&
                       chosen.size() < MostSelectedCards(GameParams.SpecialFamily())) {
                Extend();
            }
            chosen.pop_back();
            FoundationPiles[0] = selection;
        }
    }
};

// The families whose selection is a stretch of the row of tableau pile 1 (gaps passed over), of
// any length: a stretch adding up to ten, twenty or thirty, to a multiple of seven, or number cards
// adding up to a face card's rank.
bool SelectsRowStretches(int family)
{
    return family == Family::ContiguousRowSelection || family == Family::TwentyCount ||
           family == Family::ContiguousRowPick;
}

// Every stretch of the row, its cards clicked from the left until the rules refuse the next; in
// family 41 each stretch also with each face card that lies outside the row (on a foundation).
void ListRowStretches(SelectionSearch& search)
{
    std::vector<const SelectableCard*> row;
    std::vector<const SelectableCard*> outside;
    for (const SelectableCard& c : search.cards) {
        if (!ReachesSelection(c, false))
            continue;
        if (c.pileName == "Fila1")
            row.push_back(&c);
        else if (CardRank(c.card) > 10)
            outside.push_back(&c);
    }
    const bool facesOutside = GameParams.SpecialFamily() == Family::ContiguousRowPick;
    const std::string selection = FoundationPiles[0];
    const auto record = [&] {
        std::vector<int> key = search.chosen;
        std::sort(key.begin(), key.end());
        if (search.found.insert(key).second)
            search.out.push_back({ActionKind::Selection, 0, "", 0, 0, 0, search.chosen});
    };
    for (std::size_t first = 0; first < row.size(); ++first) {
        for (std::size_t last = first; last < row.size() && search.budget > 0; ++last) {
            --search.budget;
            const SelectionProbe answer = ProbeSelectionClick(row[last]->pileName, row[last]->card, false);
            if (answer == SelectionProbe::Refused)
                break;
            search.chosen.push_back(row[last]->card);
            if (answer == SelectionProbe::Complete) {
                record();
                // A longer stretch goes on only from a selection the completion left standing.
                if (!CodeInString(CardCodeText(row[last]->card), FoundationPiles[0]))
                    break;
            }
            if (!facesOutside || answer != SelectionProbe::Open)
                continue;
            const std::string stretch = FoundationPiles[0];
            for (const SelectableCard* face : outside) {
                if (search.budget-- <= 0)
                    break;
                if (ProbeSelectionClick(face->pileName, face->card, false) == SelectionProbe::Complete) {
                    search.chosen.push_back(face->card);
                    record();
                    search.chosen.pop_back();
                }
                FoundationPiles[0] = stretch;
            }
        }
        search.chosen.clear();
        FoundationPiles[0] = selection;
    }
}

// The calls of the family whose clicks fill piles: the top cards of one suit, clicked in the
// piles' order, are a call when the fill takes them (asked in the hint mode, which moves nothing).
void ListCalls(std::vector<LegalAction>& out)
{
    const int piles = std::min(GameParams.TableauCount(), MaxTableauPiles);
    const std::string selection = FoundationPiles[0];
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<int> cards;
        FoundationPiles[0].clear();
        for (int p = 0; p < piles; ++p) {
            const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(p)]);
            if (top > 0 && !IsCardFaceDown(top) && CardSuit(top) == suit) {
                cards.push_back(top);
                FoundationPiles[0] += CardCodeText(top);
            }
        }
        MainGame->TutorMode() = 1;
        if (!cards.empty() && AutoFillTableaus())
            out.push_back({ActionKind::Selection, 0, "", 0, 0, 0, cards});
    }
    FoundationPiles[0] = selection;
}

void ListSelections(std::vector<LegalAction>& out)
{
    const int family = GameParams.SpecialFamily();
    if (family == Family::OneSuitSelection) {
        if (FoundationPiles[0].empty())
            ListCalls(out);
        return;
    }
    const bool removal = GameParams.SelectionSum() == 0 && IsRemovalFamily(family);
    if (GameParams.SelectionSum() == 0 && !removal)
        return;
    const std::vector<SelectableCard> cards = SelectableCards();
    SelectionSearch search{cards, removal};
    // A selection the player has begun is completed from where it stands.
    for (int k = 0; k < PileCardCount(FoundationPiles[0]); ++k)
        search.chosen.push_back(PileCardAt(FoundationPiles[0], k));
    // A stretch may be longer than the search over any cards reaches: the row is walked instead.
    if (search.chosen.empty() && SelectsRowStretches(family))
        ListRowStretches(search);
    else
        search.Extend();
    out.insert(out.end(), search.out.begin(), search.out.end());
}

std::string CardText(int card) { return RankLabel(CardRank(card)); }

}  // namespace

bool CardPressPoint(int card, int& x, int& y)
{
    x = y = -1;
    ITableServices& table = TableServices::Get();
    const int w = table.CardWidth();
    const int h = table.CardHeight();
    // The corners first (a fanned card shows its top strip, a card fanned sideways its edge), then
    // the middles of its edges and its centre.
    const std::array<std::pair<int, int>, 9> points = {
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {0, 1}, {2, 1}, {1, 2}, {1, 1}}};
    int left = 0, top = 0, right = 0, bottom = 0;
    const auto pressFinds = [&](const PixelRect& place) {
        for (const auto& [across, down] : points) {
            const int atX = across == 0   ? place.left + 3
                            : across == 1 ? (place.left + place.right) / 2
                                          : place.right - 4;
            const int atY = down == 0 ? place.top + 3 : down == 1 ? (place.top + place.bottom) / 2 : place.bottom - 4;
            int found = 0;
            std::string name;
            table.HitTestTable(atX, atY, found, name, false, bottom, right, top, left);
            if (found == card) {
                x = atX;
                y = atY;
                return true;
            }
        }
        return false;
    };
    // The card's place in its pile first: one walk over the piles, where the search for the place
    // a click finds it probes every pile. Its corner shows for every card but one a neighbouring
    // pile or a run covers; only then is the other place asked for.
    int px = 0, py = 0;
    const bool inPile = table.FindCardPoint(card, px, py);
    const PixelRect pilePlace{px, py, px + w, py + h};
    if (inPile && pressFinds(pilePlace))
        return true;
    if (!table.GetCardRect(card, left, top, right, bottom))
        return false;
    const PixelRect clickPlace{left, top, right, bottom};
    return !(inPile && clickPlace == pilePlace) && pressFinds(clickPlace);
}

namespace {

// Whether a rule of the game tells the tableau piles apart by where they lie: a tableau pile's
// rule that reads its number or its row, a foundation or a reserve that takes cards only from some
// places (from the top row, from a card no other card blocks).
bool RulesReadTableauPlaces(int a, int b)
{
    if (BuildingCodeReadsPlaces(GameParams.TableauBuildRule(a), true) ||
        BuildingCodeReadsPlaces(GameParams.TableauBuildRule(b), true))
        return true;
    for (int f = 0; f < std::min(GameParams.FoundationCount(), MaxFoundations); ++f)
        if (BuildingCodeReadsPlaces(GameParams.FoundationBuildRule(f), false))
            return true;
    for (int r = 0; r < std::min(GameParams.ReserveCount(), MaxReserves); ++r) {
        const int rule = GameParams.ReserveRule(r);
        if (rule == 103 || rule == 161)  // a free card of its row; rows of eight emptied in turn
            return true;
    }
    return false;
}

}  // namespace

bool TableauPilesShareRules(int a, int b)
{
    if (a < 0 || b < 0 || a >= MaxTableauPiles || b >= MaxTableauPiles)
        return false;
    return GameParams.TableauFirstCard(a) == GameParams.TableauFirstCard(b) &&
           GameParams.TableauDirection(a) == GameParams.TableauDirection(b) &&
           GameParams.TableauBuildRule(a) == GameParams.TableauBuildRule(b) &&
           GameParams.TableauRuleFlag(a) == GameParams.TableauRuleFlag(b) && !RulesReadTableauPlaces(a, b);
}

TableSnapshot TakeTableSnapshot()
{
    TableSnapshot snapshot;
    TakeTableSnapshot(snapshot);
    return snapshot;
}

void TakeTableSnapshot(TableSnapshot& snapshot)
{
    // Written over the snapshot's own storage (WritePositionLines rewrites its lines in place).
    WritePositionLines(snapshot.lines);
    snapshot.stockPass = MainGame->StockPass();
    snapshot.dealCounter = GetSharedInt(SharedInts::DealCounter);
    snapshot.moveCount = GetSharedInt(SharedInts::MoveCount);
    snapshot.gameWon = GetSharedFlag(SharedFlags::GameWon);
    snapshot.gameInProgress = GetSharedFlag(SharedFlags::GameInProgress);
    snapshot.stopAutoplay = GetSharedFlag(SharedFlags::StopAutoplay);
    snapshot.score = GetSetting(SettingsRecord::Score);
    snapshot.specialCounters.resize(4);
    for (int i = 0; i < 4; ++i)
        snapshot.specialCounters[static_cast<std::size_t>(i)] = MainGame->SpecialCounters(i);
    snapshot.undoCodes = GetCodeList(CodeLog::Undo);
}

void RestoreTableSnapshot(const TableSnapshot& snapshot)
{
    std::size_t line = 0;
    for (PileList* piles : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (std::size_t index = 0; index < piles->size() && line < snapshot.lines.size(); ++index, ++line)
            ReadPileLine(*piles, static_cast<int>(index), snapshot.lines[line]);
    MainGame->StockPass() = static_cast<std::int16_t>(snapshot.stockPass);
    SetSharedInt(SharedInts::DealCounter, snapshot.dealCounter);
    SetSharedInt(SharedInts::MoveCount, snapshot.moveCount);
    SetSharedFlag(SharedFlags::GameWon, snapshot.gameWon);
    SetSharedFlag(SharedFlags::GameInProgress, snapshot.gameInProgress);
    SetSharedFlag(SharedFlags::StopAutoplay, snapshot.stopAutoplay);
    SetSetting(SettingsRecord::Score, snapshot.score);
    for (std::size_t i = 0; i < snapshot.specialCounters.size(); ++i)
        MainGame->SpecialCounters(static_cast<int>(i)) = static_cast<std::int16_t>(snapshot.specialCounters[i]);
    SetCodeList(CodeLog::Undo, snapshot.undoCodes);
}

void CompactUndoCodes()
{
    const std::string log = GetCodeList(CodeLog::Undo);
    std::map<int, int> counts;
    // Groups end with a comma and hold 3-digit codes.
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t comma = std::min(log.find(',', at), log.size());
        for (std::size_t c = at; c + 3 <= comma; c += 3)
            ++counts[std::atoi(log.substr(c, 3).c_str())];
        at = comma + 1;
    }
    std::string compact;
    for (auto [code, count] : counts) {
        if (code == 1 && GameParams.SpecialFamily() == Family::TwentyCount)
            count %= TwentyCountCycle;
        else
            count = std::min(count, 3);
        char text[8];
        std::snprintf(text, sizeof text, "%03d,", code);
        for (int k = 0; k < count; ++k)
            compact += text;
    }
    SetCodeList(CodeLog::Undo, compact);
}

std::vector<LegalAction> ListLegalActions()
{
    std::vector<LegalAction> actions;
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0 || MainGame->MovingCard() != 0)
        return actions;
    ProbeScope scope;
    MainGame->TutorMode() = 1;
    MainGame->HintShown() = 0;
    ListMoves(actions);
    scope.RestoreTableIfChanged();
    ListPlaceDrops(actions, scope);
    ListPresses(actions, scope);
    MainGame->TutorMode() = 1;
    ListSelections(actions);
    return actions;
}

bool PlaysBySelections() { return GameParams.SelectionSum() != 0 || IsRemovalFamily(GameParams.SpecialFamily()); }

bool ChangesPosition(const LegalAction& action)
{
    if (action.kind != ActionKind::Move)
        return true;
    const auto [fromKind, fromIndex] = CardHintLocation(action.card);
    if (fromKind != action.toKind || (fromKind != PileKind::Tableau && fromKind != PileKind::Reserve))
        return true;
    // In the special families a pile's place is part of the rules (a peg's jump over its neighbour,
    // a grid's rows): a lone card moved to an empty place changes the position. So does a move
    // between tableau piles whose rules differ. The family that only keeps the cards of piles 9 to
    // 16 where they lie tells no two piles of one rule apart (King's Way's cells are piles 1 to 8).
    if (GameParams.SpecialFamily() != 0 && GameParams.SpecialFamily() != Family::ClickRangesB)
        return true;
    if (fromKind == PileKind::Tableau && !TableauPilesShareRules(fromIndex, action.toIndex))
        return true;
    const PileList& piles = fromKind == PileKind::Tableau ? TableauPiles : ReservePiles;
    const std::string& pile = piles[static_cast<std::size_t>(fromIndex)];
    const bool wholePile = PileCardCount(pile) > 0 && PileCardAt(pile, 0) == action.card;
    const bool targetEmpty = action.toIndex >= 0 && action.toIndex < static_cast<int>(piles.size()) &&
                             PileCardCount(piles[static_cast<std::size_t>(action.toIndex)]) == 0;
    return !(wholePile && targetEmpty);
}

std::string DescribeAction(const LegalAction& action)
{
    switch (action.kind) {
        case ActionKind::Move:
            return RunLength(action.card) > 1 ? "Move a group of cards" : "Move a card";
        case ActionKind::StockClick:
            return PileCardCount(StockPiles[static_cast<std::size_t>(action.pile)]) > 0 ? "Click to turn up a card(s)"
                                                                                        : "Click to redeal";
        case ActionKind::PileClick:
            return action.ctrl ? "Turn a column round" : "Move a card";
        case ActionKind::Selection: {
            std::string text = "Remove";
            for (std::size_t k = 0; k < action.cards.size(); ++k)
                text += (k == 0 ? " " : " + ") + CardText(action.cards[k]);
            return text;
        }
    }
    return {};
}

bool PlayLegalAction(const LegalAction& action)
{
    ActionLines lines;
    return PlayLegalAction(action, lines);
}

bool PlayLegalAction(const LegalAction& action, ActionLines& lines)
{
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0)
        return false;
    TMainGame& game = *MainGame;
    // Only the lines tell whether the table changed: the rest of a snapshot is not written. A
    // column turned round is told by its direction too: a column of one card reads the same.
    WritePositionLines(lines.before);
    const int directions[] = {game.SpecialCounters(0), game.SpecialCounters(1)};
    const int tutorMode = game.TutorMode();
    game.TutorMode() = 3;
    bool released = false;  // the release of mouse play ran, its fill and automatic play with it
    switch (action.kind) {
        case ActionKind::Move: {
            if (action.slot > 0) {
                // As a drag and drop into the place: the card leaves its place, its picture starts
                // there, and the family's drop rule takes it.
                DragRect = ActionCardRect(action.card);
                DragHeight = DragRect.Height();
                // The picture that flies to the place is this card's, not the last one dragged.
                const int moving = game.MovingCard();
                game.MovingCard() = static_cast<std::int16_t>(action.card);
                TableServices::Get().SetDragRects(DragRect.left, DragRect.top, DragRect.right, DragRect.bottom);
                TableServices::Get().BuildDragImage();
                game.MovingCard() = static_cast<std::int16_t>(moving);
                DrawPilesWithoutCard(action.card, true);
                if (!DropOnTableauPlace(action.card, action.toIndex, action.slot)) {
                    TableServices::Get().DrawTable();
                    TableServices::Get().PresentBackBuffer();
                }
                break;
            }
            const DropHintSteps saved = CurrentDropHintSteps();
            DropHintSteps chooser;
            // The drop routine offers the targets in its order; only the action's own is taken.
            chooser.showHintArrow = [&](int card, int kind, int index, const PixelRect&, const PixelRect&) {
                return card == action.card && kind == action.toKind && index == action.toIndex;
            };
            chooser.isLastHintMove = [](int, int, int) { return true; };
            chooser.offersPile = [&](int kind, int index) { return kind == action.toKind && index == action.toIndex; };
            SetDropHintSteps(chooser);
            const PixelRect rect = MovedCardRect(action);
            AutoMoveClickedCard(false, true, true, true, action.from, action.card, rect.left, rect.top, rect.right,
                                rect.bottom);
            SetDropHintSteps(saved);
            break;
        }
        case ActionKind::StockClick: {
            int x = 0, y = 0;
            StockPressPoint(action.pile, x, y);
            PlayMouseDown(MouseButton::Left, false, x, y);
            if (game.StockPressed() == 1) {
                PlayMouseUp(0, 0);
                released = true;
            }
            break;
        }
        case ActionKind::PileClick: {
            const int x = TableServices::Get().PileCardLeft(action.from, action.pile, 0, true);
            const int y = TableServices::Get().PileCardTop(action.from, action.pile, 0, true);
            PlayMouseDown(MouseButton::Left, action.ctrl, x + 1, y + 1);
            break;
        }
        case ActionKind::Selection: {
            const bool removal = GameParams.SelectionSum() == 0;
            for (int card : action.cards) {
                if (CodeInString(CardCodeText(card), FoundationPiles[0]))
                    continue;  // already selected
                const int location = CardLocation(card);
                std::string pileName;
                if (location >= 1 && location <= MaxTableauPiles)
                    pileName = "Fila" + std::to_string(location);
                else if (location == -98)
                    pileName = "Mazzo_Vis";
                else if (location <= -21 && location >= -36)
                    pileName = "Appogg" + std::to_string(-20 - location);
                else if (location <= -1 && location >= -16)
                    pileName = "Dest" + std::to_string(-location);
                const PixelRect rect = ActionCardRect(card);
                if (removal)
                    ToggleRemovalSelection(card, rect);
                else
                    SelectionClick(MouseButton::Left, pileName, card, rect);
                if (GetSharedFlag(SharedFlags::GameInProgress) == 0)
                    break;
            }
            break;
        }
    }
    // What the release after the gesture runs: an emptied pile filled, automatic play when it is on.
    WritePositionLines(lines.after);
    const bool changed =
        lines.after != lines.before ||
        (action.ctrl && (game.SpecialCounters(0) != directions[0] || game.SpecialCounters(1) != directions[1]));
    if (changed && !released && GetSharedFlag(SharedFlags::GameInProgress) != 0)
        FillAndAutoplayAfterRelease();
    if (game.TutorMode() == 3)
        game.TutorMode() = static_cast<std::int16_t>(tutorMode);
    return changed;
}
