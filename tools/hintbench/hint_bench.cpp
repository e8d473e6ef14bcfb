// quorvane-hintbench: a Google Benchmark of the move finder as a hint asks it (SuggestMove(false):
// the search and the arrow drawn; taking the hint away is not timed), on fixed positions of
// Klondike, FreeCell and Spider.
//
//   quorvane-hintbench [--benchmark_... options]
//
// The positions are those the game demo passes through on deals 1 to 5 of each game (the same
// every run: the deals and the demo's moves are deterministic). Every iteration puts the next
// position on the table with an empty hint history and times one hint by the processor time it
// takes (the manual time Google Benchmark reports); besides the mean, the counters give the
// median, the 95th percentile and the largest time of one hint in microseconds, and the number
// of positions.

// own
#include "tools/common/headless_program.h"
#include "tools/common/headless_play.h"
#include "engine/hints/hints.h"
#include "engine/game/main_game.h"

// Qt
#include <QApplication>

// benchmark
#include <benchmark/benchmark.h>

// std
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kHintBenchDeals = 5;

// The processor time of this thread: on a shared machine the wall time of one hint varies with
// the load, its processor time much less.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The positions the demo passes through on the first deals of the current game, the dealt one
// included.
std::vector<std::vector<std::string>> DemoPositions()
{
    std::vector<std::vector<std::string>> positions;
    for (long long number = 1; number <= kHintBenchDeals; ++number) {
        DealHeadlessGame(number);
        positions.push_back(TablePosition());
        MainGame->TutorMode() = 3;
        DemoRun demo;
        while (demo.Step() == DemoStepResult::Moved && GetSharedFlag(SharedFlags::GameInProgress) == 1) {
            positions.push_back(TablePosition());
            MainGame->TutorMode() = 3;
        }
        MainGame->TutorMode() = 0;
    }
    return positions;
}

void BM_SuggestMoveHint(benchmark::State& state)
{
    const int code = static_cast<int>(state.range(0));
    if (!PrepareHeadlessGame("quorvane-hintbench", code)) {
        state.SkipWithError("the games file has no such game");
        return;
    }
    const std::vector<std::vector<std::string>> positions = DemoPositions();
    std::vector<double> micros;
    std::size_t next = 0;
    for (auto _ : state) {
        RestoreTablePosition(positions[next]);
        next = (next + 1) % positions.size();
        SetSharedFlag(SharedFlags::GameInProgress, 1);
        ClearHintHistory(true);
        const double start = ThreadCpuSeconds();
        benchmark::DoNotOptimize(SuggestMove(false));
        const double took = ThreadCpuSeconds() - start;
        StopHintMode(true);
        state.SetIterationTime(took);
        micros.push_back(took * 1e6);
    }
    state.SetLabel(MainGame->GameNameByCode(code));
    state.counters["median_us"] = Percentile(micros, 0.5);
    state.counters["p95_us"] = Percentile(micros, 0.95);
    state.counters["max_us"] = Percentile(micros, 1.0);
    state.counters["positions"] = static_cast<double>(positions.size());
}
// Klondike, FreeCell, Spider.
BENCHMARK(BM_SuggestMoveHint)->Arg(1)->Arg(3)->Arg(18)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    HeadlessProgram program("quorvane-hintbench", 1280, 1024);
    if (!program.Start())
        return 1;
    HeadlessPlayServices services;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
