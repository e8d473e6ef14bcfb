#pragma once
// A game ready to be dealt for the tests of the start and end of games: the recording neighbours,
// the scripted services, a data folder of its own, a drawing and play steps that record what the
// engine asks of them (into the neighbours' call log), and a random source that draws a different
// game number for every new deal. The drawing's PrepareGame gives the game its parameters: one
// deck, a face-down stock of 24 cards and seven tableau piles of 1 to 7 cards, top cards face up.

// own
#include "core/services/services.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_services.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Every call becomes a line of the shared call log, e.g. "DrawTableWithDeal()".
class LifeCycleDrawing final : public ITableServices {
public:
    explicit LifeCycleDrawing(CallLog& log) : log_(log) {}
    // Runs inside PlayWinningAnimation (the handlers that run during the animation).
    std::function<void()> duringWinningAnimation;

    void PrepareGame() override;
    void PaintConfiguredBackground() override { log_.Add(CallLine("PaintConfiguredBackground")); }
    void PresentBackBuffer() override { log_.Add(CallLine("PresentBackBuffer")); }
    void HideTableScrollBar() override { log_.Add(CallLine("HideTableScrollBar")); }
    void DrawTable() override { log_.Add(CallLine("DrawTable")); }
    void DrawTableWithDeal() override { log_.Add(CallLine("DrawTableWithDeal")); }
    void PlayWinningAnimation() override;
    void DrawBackgroundImage() override { log_.Add(CallLine("DrawBackgroundImage")); }

private:
    CallLog& log_;
};

class LifeCycleSteps final : public IPlaySteps {
public:
    explicit LifeCycleSteps(CallLog& log) : log_(log) {}
    bool gameWon = false;
    int autoplayMoves = 0;  // AutoplayToFoundations answers true this many times
    std::function<void()> duringScoreUpdate;

    void UpdateScore() override;
    bool IsGameWon() override { return gameWon; }
    bool AutoplayToFoundations(bool ask) override;
    void AutoFillTableaus() override { log_.Add(CallLine("AutoFillTableaus")); }
    void PlayNamedSound(const std::string& name) override { log_.Add(CallLine("PlayNamedSound").Arg("name", name)); }
    void WaitWithMessages(int ms) override { log_.Add(CallLine("WaitWithMessages").Arg("ms", ms)); }

private:
    CallLog& log_;
};

// A reproducible stream of different numbers.
class SteppingRandom final : public IRandomSource {
public:
    int Random(int range) override;
    void Seed(std::uint64_t seed) override { state_ = seed; }

private:
    std::uint64_t state_ = 12345;
};

class LifeCycleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The whole table as position lines.
    static std::vector<std::string> Table();
    // Starts a game the way the New command does and clears the log.
    void StartPlaying();
    // What a new run of the program starts from: an empty table without history, logs or clock,
    // an hour later; the log cleared.
    void StartTheProgramAgain();

    ScopedFakeServices services;
    ScopedFakeNeighbours fakes;
    ScopedDataFolder dataFolder;
    LifeCycleDrawing drawing{fakes.log};
    LifeCycleSteps steps{fakes.log};
    SteppingRandom rng;
};
