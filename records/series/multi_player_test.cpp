// own
#include "records/series/multi_player.h"
#include "core/settings/preferences.h"
#include "tests/support/records_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class MultiPlayerTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        WritePreference(MultiPlayerSection, "Player_1", "Ann");
        WritePreference(MultiPlayerSection, "Player_2", "Ben");
        WritePreference(MultiPlayerSection, "Player_3", "Cid");
    }
    static std::string Key(const std::string& key) { return ReadPreference(MultiPlayerSection, key, "<missing>"); }
};

TEST_F(MultiPlayerTest, ResultsAddUpPerPlayerAndAnUnknownPlayerWritesNothing)
{
    ResetMultiPlayerTotals();
    AddMultiPlayerResult("Ben", true, 120, 95);
    AddMultiPlayerResult("Ben", false, -20, 5);
    AddMultiPlayerResult("Cid", false, 0, 30);
    EXPECT_EQ(ReadMultiPlayerTotals("Ann"), (MultiPlayerTotals{0, 0, 0, 0}));
    EXPECT_EQ(ReadMultiPlayerTotals("Ben"), (MultiPlayerTotals{100, 2, 1, 100}));
    EXPECT_EQ(ReadMultiPlayerTotals("Cid"), (MultiPlayerTotals{0, 1, 0, 30}));
    EXPECT_EQ(Key("Stat_Score_2"), "100");
    EXPECT_EQ(Key("Stat_Time_2"), "100");

    // A player who is none of the three (names match exactly, capitals count) is skipped.
    const std::string before = Read("Cfg.dat");
    for (const std::string stranger : {"Dan", "ben", "", "Ben "})
        AddMultiPlayerResult(stranger, true, 50, 10);
    EXPECT_EQ(Read("Cfg.dat"), before);
    EXPECT_EQ(Key("Stat_Played_"), "<missing>");
    EXPECT_EQ(MultiPlayerNumber("ben"), 0);
    EXPECT_TRUE(services.messages.Texts().empty());
    EXPECT_EQ(ReadMultiPlayerTotals("Dan"), MultiPlayerTotals{});
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"RMPS - Player not found"});
}

TEST_F(MultiPlayerTest, TotalsAreSixtyFourBitAndTheResetZeroesAllThree)
{
    WritePreference(MultiPlayerSection, "Stat_Score_1", "4294967290");
    WritePreference(MultiPlayerSection, "Stat_Time_1", "2147483647");
    WritePreference(MultiPlayerSection, "Stat_Played_1", "not a number");
    AddMultiPlayerResult("Ann", true, 10, 1);
    EXPECT_EQ(ReadMultiPlayerTotals("Ann"), (MultiPlayerTotals{4294967300, 1, 1, 2147483648}));
    EXPECT_EQ(Key("Stat_Score_1"), "4294967300");

    ResetMultiPlayerTotals();
    for (const char* total : {"Stat_Score_", "Stat_Played_", "Stat_Won_", "Stat_Time_"})
        for (const char* n : {"1", "2", "3"})
            EXPECT_EQ(Key(std::string(total) + n), "0") << total << n;
}

TEST_F(MultiPlayerTest, QuittingTheModeAsksFirst)
{
    MainGame->MultiPlayerTurn() = 2;
    services.messages.answers = {MessageResult::Cancel};
    EXPECT_FALSE(QuitMultiPlayerMode());
    EXPECT_EQ(MainGame->MultiPlayerTurn(), 2);
    EXPECT_TRUE(QuitMultiPlayerMode());
    EXPECT_EQ(MainGame->MultiPlayerTurn(), 0);
    EXPECT_EQ(services.messages.Texts(),
              (std::vector<std::string>{"Quit Multi-Player Mode?", "Quit Multi-Player Mode?"}));
}

}  // namespace
