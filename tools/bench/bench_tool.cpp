// quorvane-bench: what the program costs in processor and wall time, measured on the real program
// (started through StartProgram on the platform Qt is given, normally offscreen) with the real
// clock, so that every wait and animation runs at its true pace.
//
//   quorvane-bench [DEALS [MEMORY_DEALS]]
//
// Prints the table's size, then, each on a line of its own as "name: cpu X ms, wall Y ms" (medians
// of the repeats):
//   startup      StartProgram until the main window is up (its first activation not yet run)
//   first-deal   the window maximised (a first start's), then the first activation: the open-a-game
//                dialog deals Klondike, animated
//   deal         a new deal of Klondike (F2), animated, with the pause after it (DEALS runs, default 5)
//   spider-deal  the same for Spider (two decks, 54 cards dealt), after the figures of Klondike
//   drag         one card pressed, moved 30 times and let go where it was (10 runs)
//   draw-table   the whole table drawn and shown (20 runs)
//   idle         the event loop for 3 s with the game clock running, as CPU ms per second
//   idle-later   the same over the next 5 s, once what the start left to the event loop is done
//   memory       resident memory after the first deal and after MEMORY_DEALS (default 200) more
//                deals made on a clock that jumps (waits take no time, every drawing is done)
// Nothing of the player's is touched: HOME points to a temporary folder for the run.
//
// Under callgrind (tools/bench-instructions.sh) each figure above ends a dump of its own, named
// after it, holding the instructions of that stretch alone. QV_BENCH_CLOCK=jumping runs the
// start, the deals, the drag and the drawing on a clock that moves only when slept on, as the
// memory's deals do, so that their instruction counts do not follow how slowly the program runs
// (under callgrind every step would overrun its wait and be shown as a frame of its own); the idle
// figures keep the real clock.

// own
#include "core/services/advice_boxes.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "engine/game/change_game.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "engine/model/table_model.h"
#include "table/drawing/table_painter.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"
#include "ui/startup/program.h"

// Valgrind's client requests: nothing but a few no-op instructions outside callgrind.
#include <valgrind/callgrind.h>

// Qt
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

// std
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Cost {
    double cpuMs = 0;
    double wallMs = 0;
};

double BenchNowMs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

Cost Measure(const std::function<void()>& work)
{
    const double cpu = BenchNowMs(CLOCK_PROCESS_CPUTIME_ID);
    const double wall = BenchNowMs(CLOCK_MONOTONIC);
    work();
    return {BenchNowMs(CLOCK_PROCESS_CPUTIME_ID) - cpu, BenchNowMs(CLOCK_MONOTONIC) - wall};
}

Cost Median(std::vector<Cost> runs)
{
    auto middle = [&runs](auto field) {
        std::vector<double> values;
        for (const Cost& run : runs)
            values.push_back(run.*field);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {middle(&Cost::cpuMs), middle(&Cost::wallMs)};
}

// Closes the stretch of instructions counted under callgrind as a dump of that name.
void EndCount(const char* name)
{
    CALLGRIND_DUMP_STATS_AT(name);
}

void Report(const char* name, const Cost& cost)
{
    EndCount(name);
    std::printf("%-11s cpu %8.1f ms, wall %8.1f ms\n", name, cost.cpuMs, cost.wallMs);
    std::fflush(stdout);
}

long ResidentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Questions are answered Yes (a new deal over a game in progress goes ahead), notices Ok.
class BenchMessages final : public IMessageBoxes {
public:
    MessageResult Show(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override
    {
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::Yes
                                                                                          : MessageResult::Ok;
    }
    void Beep() override {}
};

class BenchAdvice final : public IAdviceBoxes {
public:
    AdviceAnswer ShowAdvice(const std::string&, int) override { return {}; }
    AdviceAnswer ConfirmAdvice(const std::string&, bool) override { return {}; }
};

// Waits take no time: the clock jumps by what is slept.
class JumpingClock final : public IClock {
public:
    std::int64_t TickMs() override { return now_; }
    LocalDateTime Now() override { return {2026, 12, 14, 10, 30, 0, 0}; }
    void SleepMs(int ms) override { now_ += std::max(ms, 0); }

private:
    std::int64_t now_ = 1'000'000;
};

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
}

// The top card of the first tableau column that has one: where a drag takes it from.
QPoint TopTableauCardPoint()
{
    for (std::size_t i = 0; i < TableauPiles.size(); ++i) {
        const int count = static_cast<int>(TableauPiles[i].size());
        if (count == 0)
            continue;
        const std::string pile = "Fila" + std::to_string(i + 1);
        const int index = static_cast<int>(i);
        return {PileCardLeft(pile, index, count - 1, true) + CardWidth / 2,
                PileCardTop(pile, index, count - 1, true) + CardHeight / 2};
    }
    return {CardWidth / 2, CardHeight / 2};
}

constexpr int kBenchSpiderCode = 18;

std::string TrimmedBenchPlayer()
{
    std::string player = GetSetting(SettingsRecord::UserDefault);
    while (!player.empty() && player.back() == ' ')
        player.pop_back();
    return player;
}

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int memoryDeals = argc > 2 ? std::max(0, std::atoi(argv[2])) : 200;

    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "quorvane-bench: no temporary folder\n");
        return 1;
    }
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    QApplication app(argc, argv);
    BenchMessages messages;
    BenchAdvice advice;
    Services::SetMessages(&messages);
    Services::SetAdviceBoxes(&advice);
    Services::Rng().Seed(51);

    // The first start opens the open-a-game dialog: it deals Klondike.
    SetOpenGameDialogRunner([](TfrmOpenGame& dialog) {
        dialog.show();
        dialog.tbAllGamesClick();
        if (QTreeWidgetItem* node = TfrmOpenGame::FindNode(dialog.trvAllGames, 1)) {
            dialog.SelectNode(node);
            dialog.btnOKClick();
        }
        if (dialog.isVisible())
            dialog.btnCancelClick();
    });

    // The clock of the stretches that are not idle: the system's, or one that jumps (see above).
    const char* clockChoice = std::getenv("QV_BENCH_CLOCK");
    const bool jumpingSteps = clockChoice != nullptr && std::string(clockChoice) == "jumping";
    JumpingClock stepsClock;
    auto useStepsClock = [&stepsClock, jumpingSteps] {
        if (jumpingSteps)
            Services::SetClock(&stepsClock);
    };
    useStepsClock();
    CALLGRIND_ZERO_STATS;

    std::unique_ptr<TfrmMain> form;
    Report("startup", Measure([&form] { form = StartProgram(false); }));
    if (form == nullptr) {
        std::fprintf(stderr, "quorvane-bench: the program did not start\n");
        return 1;
    }
    // Without a window manager (an X server of its own) nobody carries out the maximising of a first
    // start: the bench does, as a desktop would, once the window shows.
    TfrmMain* shown = form.get();
    Report("first-deal", Measure([shown] {
               if (shown->isMaximized() && shown->screen() != nullptr &&
                   shown->size() != shown->screen()->availableSize())
                   shown->setGeometry(shown->screen()->availableGeometry());
               QApplication::processEvents();
               QApplication::processEvents();
           }));

    TableWidget* table = form->imgSfondo;
    std::printf("%-10s %dx%d (window %dx%d)\n", "table", table->width(), table->height(), form->width(),
                form->height());
    QAction* newDeal = form->Action("mnuNew");
    std::vector<Cost> runs;
    for (int i = 0; i < deals; ++i)
        runs.push_back(Measure([newDeal] { newDeal->trigger(); }));
    Report("deal", Median(runs));

    runs.clear();
    for (int i = 0; i < 10; ++i) {
        const QPoint from = TopTableauCardPoint();
        runs.push_back(Measure([table, from] {
            SendMouse(table, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            for (int step = 1; step <= 30; ++step) {
                const int offset = step <= 15 ? step * 8 : (30 - step) * 8;
                SendMouse(table, QEvent::MouseMove, from + QPoint(offset, offset / 2), Qt::NoButton, Qt::LeftButton);
            }
            SendMouse(table, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        }));
    }
    Report("drag", Median(runs));

    runs.clear();
    for (int i = 0; i < 20; ++i) {
        runs.push_back(Measure([] {
            RedrawTable();
            QApplication::processEvents();
        }));
    }
    Report("draw-table", Median(runs));

    Services::SetClock(nullptr);
    QApplication::processEvents();
    EndCount("before-idle");
    const Cost idle = Measure([] { RunFor(3000); });
    EndCount("idle");
    std::printf("%-10s cpu %8.2f ms per second\n", "idle", idle.cpuMs * 1000.0 / idle.wallMs);
    // The first seconds still hold what the start left to the event loop (the platform's
    // connections to the desktop's services, made once): the steady state comes after them.
    const Cost settled = Measure([] { RunFor(5000); });
    EndCount("idle-later");
    std::printf("%-10s cpu %8.2f ms per second\n", "idle-later", settled.cpuMs * 1000.0 / settled.wallMs);
    std::fflush(stdout);
    useStepsClock();

    // Spider last but the memory, so that the figures of Klondike above stay as they were.
    ChangeGame(kBenchSpiderCode, "Spider", TrimmedBenchPlayer(), false, NewGameNumberMode);
    QApplication::processEvents();
    EndCount("change-game");
    runs.clear();
    for (int i = 0; i < deals; ++i)
        runs.push_back(Measure([newDeal] { newDeal->trigger(); }));
    Report("spider-deal", Median(runs));
    ChangeGame(1, "Klondike", TrimmedBenchPlayer(), false, NewGameNumberMode);
    QApplication::processEvents();

    const long firstKb = ResidentKb();
    JumpingClock jumping;
    Services::SetClock(&jumping);
    for (int i = 0; i < memoryDeals; ++i)
        newDeal->trigger();
    Services::SetClock(nullptr);
    EndCount("memory-deals");
    const long afterKb = ResidentKb();
    std::printf("%-10s %ld kB after the deals above, %ld kB after %d more (%+ld kB)\n", "memory", firstKb, afterKb,
                memoryDeals, afterKb - firstKb);

    form->close();
    form.reset();
    FinishProgram();
    Services::SetMessages(nullptr);
    Services::SetAdviceBoxes(nullptr);
    return 0;
}
