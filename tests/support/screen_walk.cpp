// own
#include "tests/support/screen_walk.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/hints/hints.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "engine/play/selection_play.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "table/drawing/highlight_marks.h"
#include "table/drawing/table_painter.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"
#include "ui/main_window/demo_window.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

// std
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

namespace {

std::string PaddedGameNumber(long long number)
{
    std::string text = std::to_string(number);
    return std::string(13 - std::min<std::size_t>(13, text.size()), '0') + text;
}

void WalkMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void LetEventsRun()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// The point where a click finds the card: the middle of its top strip, when the table names that
// card there.
bool ShownCardPoint(int card, QPoint& point)
{
    int x = 0, y = 0;
    if (card <= 0 || !FindCardPoint(card, x, y))
        return false;
    point = {x + CardWidth / 2, y + 5};
    int found = 0, bottom = 0, right = 0, top = 0, left = 0;
    std::string name;
    HitTestTable(point.x(), point.y(), found, name, false, bottom, right, top, left);
    return found == card;
}

// The tableau and reserve cards a click finds, in pile order.
std::vector<int> ShownCards()
{
    std::vector<int> cards;
    for (const PileList* piles : {&TableauPiles, &ReservePiles})
        for (const std::string& pile : *piles)
            for (int slot = 0; slot < PileCardCount(pile); ++slot) {
                QPoint point;
                const int card = PileCardAt(pile, slot);
                if (ShownCardPoint(card, point))
                    cards.push_back(card);
            }
    return cards;
}

// The cards still in play: the tableau, the reserves, the stock and the waste (the second waste is
// where removed cards go).
int CardsOnTable()
{
    int count = 0;
    for (int pile = 0; pile < 2 && pile < static_cast<int>(StockPiles.size()); ++pile)
        count += PileCardCount(StockPiles[static_cast<std::size_t>(pile)]);
    for (const PileList* piles : {&TableauPiles, &ReservePiles})
        for (const std::string& pile : *piles)
            for (int slot = 0; slot < PileCardCount(pile); ++slot)
                count += PileCardAt(pile, slot) > 0 ? 1 : 0;
    return count;
}

// "QC" for the queen of clubs (a second deck's cards as the first's).
std::string CardName(int card)
{
    static const char* const ranks[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char suits[] = {'H', 'D', 'C', 'S'};
    const int rank = CardRank(card);
    const int suit = CardSuit(card);
    if (rank < 1 || rank > 13 || suit < 0 || suit > 3)
        return "card " + std::to_string(card);
    return std::string(ranks[rank]) + suits[suit];
}

bool InProgress() { return GetSharedFlag(SharedFlags::GameInProgress) == 1; }

// The rank a selection game adds: ace 1 to king 13.
int SelectionValue(int card) { return CardRank(card); }

}  // namespace

std::string ScreenFault::Describe() const
{
    std::string text = "game " + std::to_string(game) + " " + gameName + ", deal " + std::to_string(deal) + ", step " +
                       std::to_string(step) + " (" + action + "): " + result.Describe();
    for (const ScreenMark& mark : result.marks)
        text += "; left out: " + mark.name;
    if (!pictures.empty())
        text += "; pictures " + pictures + "-shown.png and -redrawn.png";
    return text;
}

ScreenWalk::ScreenWalk(TfrmMain& form, std::string pictureFolder)
    : form_(form), pictureFolder_(std::move(pictureFolder))
{
}

bool ScreenWalk::Check(const std::string& action)
{
    LetEventsRun();
    ++step_;
    const ScreenCheckResult result = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    if (onCheck)
        onCheck(step_, action, result);
    if (!result.checked) {
        ++skipped_;
        return true;
    }
    ++checks_;
    if (result.same)
        return true;
    ScreenFault fault;
    fault.game = game_;
    fault.gameName = MainGame != nullptr ? MainGame->GameNameByCode(game_) : std::string();
    fault.deal = deal_;
    fault.step = step_;
    fault.action = action;
    fault.result = result;
    if (!pictureFolder_.empty() && !result.shown.isNull()) {
        const std::string stem =
            "game" + std::to_string(game_) + "-deal" + std::to_string(deal_) + "-step" + std::to_string(step_);
        std::string problem;
        if (SaveScreenDifference(result, pictureFolder_, stem, problem))
            fault.pictures = pictureFolder_ + "/" + stem;
    }
    fault.result.shown = QImage();
    fault.result.redrawn = QImage();
    faults_.push_back(fault);
    if (onFault)
        onFault(fault);
    // The whole table drawn again, so that the next check finds only what the next step draws
    // wrong: each fault is counted at the step that makes it.
    RedrawTable();
    LetEventsRun();
    return false;
}

void ScreenWalk::ClickAt(int x, int y)
{
    QWidget* table = form_.imgSfondo;
    WalkMouse(table, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton, Qt::LeftButton);
    WalkMouse(table, QEvent::MouseButtonRelease, {x, y}, Qt::LeftButton, Qt::NoButton);
}

void ScreenWalk::ClickCard(int card, const std::string& action)
{
    QPoint point;
    if (!ShownCardPoint(card, point))
        return;
    ClickAt(point.x(), point.y());
    Check(action + " (" + CardName(card) + ")");
}

void ScreenWalk::DragTo(int fromX, int fromY, int toX, int toY)
{
    QWidget* table = form_.imgSfondo;
    WalkMouse(table, QEvent::MouseButtonPress, {fromX, fromY}, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at(fromX + (toX - fromX) * step / 4, fromY + (toY - fromY) * step / 4);
        WalkMouse(table, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }
    WalkMouse(table, QEvent::MouseButtonRelease, {toX, toY}, Qt::LeftButton, Qt::NoButton);
}

void ScreenWalk::Menu(const std::string& name)
{
    if (QAction* action = form_.Action(name); action != nullptr && action->isEnabled())
        action->trigger();
}

bool ScreenWalk::Deal(int code, long long deal)
{
    if (MainGame == nullptr || MainGame->GameNameByCode(code).empty())
        return false;
    game_ = code;
    deal_ = deal;
    step_ = 0;
    form_.AskDemoToStop(true);
    SetSetting(SettingsRecord::GameNumber, PaddedGameNumber(deal));
    if (SettingInt(SettingsRecord::Game, -1) != code) {
        ChangeGame(code, MainGame->GameNameByCode(code), GetSetting(SettingsRecord::UserDefault), false, 0);
    } else {
        if (!QueryQuitGame() || EndGame())
            return false;
        SetSetting(SettingsRecord::GameNumber, PaddedGameNumber(deal));
        StartNewGame(true, true, SameGameNumberMode, false);
    }
    LetEventsRun();
    if (SettingInt(SettingsRecord::Game, -1) != code || !InProgress())
        return false;
    if (std::find(games_.begin(), games_.end(), code) == games_.end())
        games_.push_back(code);
    ++deals_;
    return true;
}

void ScreenWalk::MemoryTurns()
{
    const int family = GameParams.SpecialFamily();
    std::vector<int> down;
    for (const std::string& pile : TableauPiles)
        for (int slot = 0; slot < PileCardCount(pile); ++slot)
            if (const int card = PileCardAt(pile, slot); card > 0 && IsCardFaceDown(card))
                down.push_back(card);
    const auto pair = [family](int a, int b) {
        if (family == Family::MemoryPairs)
            return std::abs(a - b) == 52;
        return CardRank(a) == CardRank(b);
    };
    if (family == Family::MemoryAceToKing) {
        // An ace starts the run, a card other than a two breaks it.
        const auto ace = std::find_if(down.begin(), down.end(), [](int c) { return CardRank(c) == 1; });
        if (ace == down.end())
            return;
        ClickCard(*ace, "memory: an ace turned");
        const auto wrong = std::find_if(down.begin(), down.end(), [](int c) { return CardRank(c) > 2; });
        if (wrong != down.end())
            ClickCard(*wrong, "memory: a wrong card turns the run back");
        return;
    }
    if (family != Family::MemoryPairs && family != Family::MemoryConcentration)
        return;
    for (std::size_t i = 1; i < down.size(); ++i)
        if (!pair(down[0], down[i])) {
            ClickCard(down[0], "memory: the first card of a miss turned");
            ClickCard(down[i], "memory: the miss turned back");
            break;
        }
    for (std::size_t i = 1; i < down.size(); ++i)
        if (pair(down[0], down[i])) {
            ClickCard(down[0], "memory: the first card of a pair turned");
            ClickCard(down[i], "memory: the pair leaves");
            break;
        }
}

void ScreenWalk::SelectionClicks()
{
    if (!GameKeepsCardSelection())
        return;
    const int family = GameParams.SpecialFamily();
    // The total a pair makes: the game's own, else the removal families' fourteen and thirteen.
    int sum = GameParams.SelectionSum();
    if (sum == 0 && family == Family::FourteenSelection)
        sum = 14;
    if (sum == 0 && family == Family::ThirteensCoveredJoker)
        sum = 13;
    std::vector<int> shown = ShownCards();
    if (GameParams.SelectionSum() == 0)
        shown.erase(std::remove_if(shown.begin(), shown.end(), [](int card) { return !IsRowCardUncovered(card); }),
                    shown.end());
    const auto deselect = [this] {
        // What stays selected is clicked again, which takes it out of the selection.
        const std::string selection = FoundationPiles.empty() ? std::string() : FoundationPiles[0];
        for (int slot = PileCardCount(selection) - 1; slot >= 0; --slot)
            ClickCard(PileCardAt(selection, slot), "selection: a selected card clicked again");
    };
    if (sum > 0) {
        bool pairDone = false;
        for (std::size_t i = 0; i < shown.size() && !pairDone; ++i)
            for (std::size_t j = i + 1; j < shown.size() && !pairDone; ++j)
                if (SelectionValue(shown[i]) + SelectionValue(shown[j]) == sum) {
                    const int before = CardsOnTable();
                    ClickCard(shown[i], "selection: the first card of a pair");
                    QPoint point;
                    if (!ShownCardPoint(shown[j], point))
                        continue;
                    ClickAt(point.x(), point.y());
                    Check(CardsOnTable() < before ? "selection: a pair removed" : "selection: a pair clicked");
                    deselect();
                    pairDone = true;
                }
        for (int card : ShownCards())
            if (SelectionValue(card) == sum) {
                const int before = CardsOnTable();
                QPoint point;
                if (!ShownCardPoint(card, point))
                    continue;
                ClickAt(point.x(), point.y());
                Check(CardsOnTable() < before ? "selection: a single card removed"
                                              : "selection: a single card clicked");
                deselect();
                break;
            }
        return;
    }
    // The removal families: pairs tried until one leaves.
    int tries = 0;
    for (std::size_t i = 0; i < shown.size() && tries < 12; ++i)
        for (std::size_t j = i + 1; j < shown.size() && tries < 12; ++j, ++tries) {
            const int before = CardsOnTable();
            ClickCard(shown[i], "selection: the first card of a pair");
            ClickCard(shown[j], "selection: the second card of a pair");
            if (CardsOnTable() < before)
                return;
            deselect();
        }
}

void ScreenWalk::GapMove()
{
    const int family = GameParams.SpecialFamily();
    if (family != Family::GapsSuitSequence && family != Family::GapsScored && family != Family::GapsColumnSums)
        return;
    // The first gap of the rows, and the shown cards tried in turn until one moves there.
    for (int row = 0; row < static_cast<int>(TableauPiles.size()); ++row) {
        const std::string& pile = TableauPiles[static_cast<std::size_t>(row)];
        for (int slot = 0; slot < PileCardCount(pile); ++slot) {
            if (PileCardAt(pile, slot) != 0)
                continue;
            int gapX = 0, gapY = 0, code = 0;
            TableServices::Get().GridCardPlace(gapX, gapY, code, slot, row);
            gapX += CardWidth / 2;
            gapY += CardHeight / 2;
            int tries = 0;
            for (int card : ShownCards()) {
                if (++tries > 52)
                    return;
                QPoint from;
                if (!ShownCardPoint(card, from))
                    continue;
                const std::string before = TableauPiles[static_cast<std::size_t>(row)];
                DragTo(from.x(), from.y(), gapX, gapY);
                if (TableauPiles[static_cast<std::size_t>(row)] != before) {
                    Check("gaps: a card moved into a gap");
                    return;
                }
            }
            Check("gaps: no card moved into the gap");
            return;
        }
    }
}

void ScreenWalk::TableClicks(int clicks)
{
    const std::vector<int> shown = ShownCards();
    const std::size_t every = std::max<std::size_t>(1, shown.size() / static_cast<std::size_t>(std::max(clicks, 1)));
    int made = 0;
    for (std::size_t i = 0; i < shown.size() && made < clicks && InProgress(); i += every, ++made)
        ClickCard(shown[i], "a click on a shown card");
    // A selection left by the clicks is taken back.
    if (InProgress() && GameKeepsCardSelection() && !FoundationPiles.empty()) {
        const std::string selection = FoundationPiles[0];
        for (int slot = PileCardCount(selection) - 1; slot >= 0; --slot)
            ClickCard(PileCardAt(selection, slot), "selection: a selected card clicked again");
    }
    if (InProgress() && MainGame->StockLeft(0) > -10000 && !StockPiles.empty() && !StockPiles[0].empty()) {
        ClickAt(MainGame->StockLeft(0) + CardWidth / 2, MainGame->StockTop(0) + CardHeight / 2);
        Check("a click on the stock");
    }
}

void ScreenWalk::DemoSteps(int steps)
{
    if (!InProgress() || steps <= 0)
        return;
    const bool windowDemo = form_.IsMenuItemEnabled(MainMenuItem::TutorDemo);
    if (windowDemo) {
        Menu("mnuTutorDemo");
        for (int step = 1; step <= steps && form_.tmrDemo->isActive(); ++step) {
            form_.tmrDemoTimer();
            Check("demo step " + std::to_string(step));
            if (step == steps / 2 && form_.tmrDemo->isActive()) {
                form_.frmDemo->tbPauseClick();
                Check("demo paused");
                form_.frmDemo->tbPauseClick();
                Check("demo played on");
            }
        }
        // Stopped after a step, as a player's Pause leaves it.
        if (form_.tmrDemo->isActive()) {
            form_.frmDemo->tbPauseClick();
            Check("demo paused at the end");
        }
        form_.AskDemoToStop(true);
        Check("demo window closed");
        return;
    }
    // A game without the demo command: the demo's moves made all the same, as the demo tool
    // makes them.
    DemoRun run;
    MainGame->TutorMode() = 3;
    for (int step = 1; step <= steps && InProgress() && MainGame->TutorMode() == 3; ++step) {
        if (run.Step() != DemoStepResult::Moved) {
            Check("demo's last step");
            break;
        }
        Check("demo step " + std::to_string(step) + " (no demo command)");
    }
    if (MainGame != nullptr && MainGame->TutorMode() == 3)
        MainGame->TutorMode() = 0;
}

void ScreenWalk::CommandSteps(const ScreenWalkOptions& options)
{
    if (!InProgress())
        return;
    Menu("mnuPause");
    Check("pause");
    Menu("mnuPause");
    Check("resume");
    for (int i = 1; i <= 3 && InProgress(); ++i) {
        Menu("mnuUndo");
        Check("undo " + std::to_string(i));
    }
    for (int i = 1; i <= 2 && InProgress(); ++i) {
        Menu("mnuRedo");
        Check("redo " + std::to_string(i));
    }
    if (InProgress()) {
        Menu("mnuUndoToSnapshot");
        Check("go to bookmark");
    }
    if (options.resize && InProgress() && !form_.isMaximized() && !form_.isFullScreen()) {
        const QSize size = form_.size();
        form_.resize(size.width() - 57, size.height() - 41);
        LetEventsRun();
        Check("window made smaller");
        form_.resize(size);
        LetEventsRun();
        Check("window made larger");
    }
    if (InProgress()) {
        Menu("mnuRestartGame");
        Check("restart");
    }
}

bool ScreenWalk::WalkDeal(int code, long long deal, const ScreenWalkOptions& options)
{
    if (!Deal(code, deal))
        return false;
    Check("deal");
    Menu("mnuSnapshotPosition");
    Check("insert bookmark");
    MemoryTurns();
    if (InProgress())
        SelectionClicks();
    if (InProgress())
        GapMove();
    if (InProgress())
        TableClicks(options.tableClicks);
    DemoSteps(options.demoSteps);
    CommandSteps(options);
    return true;
}

std::vector<int> BuiltInGameCodes()
{
    std::vector<int> codes;
    if (MainGame == nullptr)
        return codes;
    std::vector<std::string> names;
    MainGame->AllGameNames(names);
    for (const std::string& name : names)
        if (const int code = MainGame->GameCodeByName(name); code > 0 && code < 8000)
            codes.push_back(code);
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

std::vector<int> RepresentativeGameCodes(const std::vector<int>& codes)
{
    // SpecialFamily, the five layout codes and the tableau's fan type.
    const std::array<int, 9> numbers{54, 370, 372, 374, 377, 379, 3, -1, -1};
    std::map<int, std::set<std::pair<int, int>>> kinds;
    std::set<std::pair<int, int>> uncovered;
    for (int code : codes) {
        std::array<int, 9> values{};
        ReadGameParameters(code, numbers, values);
        for (std::size_t i = 0; i < 7; ++i) {
            kinds[code].insert({numbers[i], values[i]});
            uncovered.insert({numbers[i], values[i]});
        }
    }
    // Each time the game that shows the most kinds not shown yet (the lowest code of those).
    std::vector<int> chosen;
    while (!uncovered.empty()) {
        int best = 0;
        std::size_t bestCount = 0;
        for (const auto& [code, gameKinds] : kinds) {
            std::size_t count = 0;
            for (const auto& kind : gameKinds)
                count += uncovered.count(kind);
            if (count > bestCount) {
                best = code;
                bestCount = count;
            }
        }
        if (bestCount == 0)
            break;
        chosen.push_back(best);
        for (const auto& kind : kinds[best])
            uncovered.erase(kind);
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}
