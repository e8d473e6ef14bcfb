// own
#include "engine/game/main_game.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/rules_text.h"
#include "engine/model/table_model.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"

// std
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MainGameEntriesTest, NamedEntriesAddressTheirIndexes)
{
    TMainGame game;
    game.TutorMode() = 3;
    game.SpecialCounters(1) = 7;
    game.FoundationCopyY(15) = 400;
    EXPECT_EQ(game.P[122], 3);
    EXPECT_EQ(game.P[131], 7);
    EXPECT_EQ(game.P[207], 400);
    EXPECT_THROW(game.SpecialCounters(4), std::out_of_range);
    EXPECT_THROW(game.StockX(3), std::out_of_range);
}

TEST(MainGameEntriesTest, YGettersSubtractTheScrollShiftSettersStoreTableCoordinates)
{
    TMainGame game;
    game.SetStockTop(1, 300);
    game.ScrollShift() = 40;
    EXPECT_EQ(game.StockTop(1), 260);
    EXPECT_EQ(game.StockY(1), 300);
    game.SetFoundationLeft(15, 700);
    game.SetFoundationTop(15, 100);
    game.SetReserveLeft(2, -10000);
    game.SetReserveTop(2, 90);
    EXPECT_EQ(game.FoundationLeft(15), 700);
    EXPECT_EQ(game.FoundationTop(15), 60);
    EXPECT_EQ(game.P[15], 700);
    EXPECT_EQ(game.P[32], 100);
    EXPECT_EQ(game.ReserveLeft(2), -10000);
    EXPECT_EQ(game.ReserveTop(2), 50);
    EXPECT_EQ(game.P[53], 90);
}

TEST(MainGameListTest, CodeLookUpTriesTheLineOfTheSameIndexThenScans)
{
    TMainGame game;
    // Line 1 holds game 1 (answered without a scan); game 18 is found by the scan; line 2 holds
    // game 40, so code 2 is not there although line 2 exists.
    game.GameList = {"003 018000Spider", "001 001000Klondike", "002 040100Big Forty"};
    struct Case {
        int code;
        int index;
        const char* name;
        int type;
    };
    const Case cases[] = {
        {1, 1, "Klondike", 1}, {18, 0, "Spider", 3}, {40, 2, "Big Forty", 2}, {2, -1, "", -1},
        {-1, -1, "", -1},      {999, -1, "", -1},    {7999, -1, "", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game.GameListIndex(c.code), c.index) << c.code;
        EXPECT_EQ(game.GameNameByCode(c.code), c.name) << c.code;
        EXPECT_EQ(game.GameTypeOfGame(c.code), c.type) << c.code;
    }
    // Customized codes never come from the game list.
    EXPECT_EQ(game.GameListIndex(8000), -1);
    EXPECT_EQ(game.GameTypeOfGame(8000), 800);
    // An empty list, and a code beyond the last line: bounds-checked, no line read.
    TMainGame empty;
    EXPECT_EQ(empty.GameListIndex(0), -1);
    EXPECT_EQ(game.GameListIndex(3), -1);
}

TEST(MainGameListTest, NamesCompareIgnoringCaseAndTrailingBlanksOnly)
{
    ScopedGameFiles files;
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"Spider", 18},           {"spider", 18}, {"SPIDER   ", 18}, {"   Spider", -1}, {"Klondike by Threes", 2},
        {"Retired Patience", -1}, {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainGame->GameCodeByName(c.name), c.code) << '"' << c.name << '"';
}

TEST(MainGameCustomGamesTest, ReadersOfTheCustomizedGamesFile)
{
    ScopedGameFiles files;
    // No file: every query gives its "not found" answer.
    int base = 0;
    std::string rules = "x";
    EXPECT_EQ(MainGame->CustomGameCodeByName("Easy"), -1);
    EXPECT_EQ(MainGame->CustomGameName(8000), "");
    EXPECT_FALSE(MainGame->CustomGameBase(8000, base, rules));
    EXPECT_EQ(base, -1);
    EXPECT_EQ(rules, "");
    std::vector<std::string> names, codes, bases, shortRules;
    EXPECT_FALSE(MainGame->ReadCustomGames(names, codes, bases, shortRules));

    files.WriteCustomGames({
        {"8000", "Easy Spider", "0018", "00100000000200002"},
        {"8001", "easy spider ", "0018", "001-01000100000000"},
        {"80x2", "Broken", "0001", "001"},
        {"8000", "Second of 8000", "0001", "003"},
        {"8003", "Zebra", "0001", "0010010200000000"},
    });
    // The last block of a name wins the name lookup, the first block of a code the code lookups.
    EXPECT_EQ(MainGame->CustomGameCodeByName("EASY SPIDER"), 8001);
    EXPECT_EQ(MainGame->CustomGameCodeByName("Broken"), -1) << "a block whose code is not a number is skipped";
    EXPECT_EQ(MainGame->CustomGameName(8000), "Easy Spider");
    EXPECT_EQ(MainGame->CustomGameName(0), "Broken") << "a code that is not a number counts as 0";
    EXPECT_TRUE(MainGame->CustomGameBase(8001, base, rules));
    EXPECT_EQ(base, 18);
    EXPECT_EQ(rules, "001-01000100000000");
    EXPECT_EQ(MainGame->GameNameByCode(8003), "Zebra");
    EXPECT_EQ(MainGame->GameCodeByName("zebra"), 8003) << "built-in names first, then customized ones";

    ASSERT_TRUE(MainGame->ReadCustomGames(names, codes, bases, shortRules));
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "Broken" + std::string(44, ' '));
    EXPECT_EQ(codes[1], "8000");
    EXPECT_EQ(bases[1], "0018");
    EXPECT_EQ(shortRules[1], "0010000");
    EXPECT_EQ(codes[4], "8003");

    std::vector<std::string> all;
    MainGame->AllGameNames(all);
    const std::vector<std::string> expected{"Broken",         "Easy Spider", "easy spider",
                                            "Forty Thieves",  "Klondike",    "Klondike by Threes",
                                            "Second of 8000", "Spider",      "Zebra"};
    EXPECT_EQ(all, expected);
}

TEST(MainGameRulesTextTest, OnlyTheFirstRunOfAGamesLinesIsLoaded)
{
    ScopedGameFiles files;
    MainGame->LoadRulesLines(18);
    EXPECT_TRUE(MainGame->RulesLines.empty()) << "no file, no lines";

    files.WriteRulesText({
        RulesTextLine("0001T000", "Build down in alternating colors."),
        RulesTextLine("0018T000", "Build down regardless of suit."),
        RulesTextLine("0018TD00", "Column,C"),
        RulesTextLine("0002T000", "Build down in alternating colors."),
        RulesTextLine("0018F000", "A late line of the same game."),
    });
    MainGame->LoadRulesLines(18);
    ASSERT_EQ(MainGame->RulesLines.size(), 2u);
    std::string value;
    EXPECT_TRUE(MainGame->FindRulesValue(RulesTextScramble("0018TD00"), value));
    EXPECT_EQ(value, "Column,C");
    EXPECT_TRUE(MainGame->FindRulesValue(RulesTextScramble("0018T000"), value));
    EXPECT_EQ(value, "Build down regardless of suit.");
    EXPECT_FALSE(MainGame->FindRulesValue(RulesTextScramble("0018F000"), value));
    EXPECT_EQ(value, "");
    // A customized game finds no lines.
    MainGame->LoadRulesLines(8000);
    EXPECT_TRUE(MainGame->RulesLines.empty());
}

TEST(MainGameRulesTextTest, TheKeyIsPinnedAndTheCipherRoundTrips)
{
    // zubr.dat is written with this key; changing it makes every rules text unreadable.
    EXPECT_EQ(RulesTextKey, "kQ4v!Zr8pW2m#Ls");
    EXPECT_EQ(RulesTextKey.size(), 15u);
    EXPECT_EQ(RulesTextScramble("0018"), std::string("\x9B\x81\x65\xAE"));
    std::string all;
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(RulesTextUnscramble(RulesTextScramble(all)), all);
    EXPECT_EQ(RulesTextUnscramble(RulesTextScramble("x", "k"), "k"), "x");
    // Printable text under the printable key never becomes a line break.
    for (int c = 32; c < 127; ++c) {
        for (char k : RulesTextKey) {
            const std::string scrambled = RulesTextScramble(std::string(1, static_cast<char>(c)), std::string(1, k));
            EXPECT_NE(scrambled[0], '\n');
            EXPECT_NE(scrambled[0], '\r');
        }
    }
}

TEST(MainGameRulesTextTest, FieldsThatWouldBreakALineAreRefusedByTheWriterAndTheReader)
{
    // 0x9F + 'k' wraps to 10: scrambled, this value begins with a line feed.
    const std::string breaking = "\x9F rest";
    ASSERT_EQ(RulesTextScramble(breaking)[0], '\n');
    std::string line = "old";
    EXPECT_FALSE(MakeRulesTextLine("0018T001", breaking, line));
    EXPECT_EQ(line, "");
    EXPECT_THROW(RulesTextLine("0018T001", breaking), std::invalid_argument);
    EXPECT_TRUE(MakeRulesTextLine("0018T001", "Fine.", line));
    EXPECT_EQ(line, RulesTextLine("0018T001", "Fine."));

    // A file written without the check: the entry split in two, and a CR inside a field.
    const std::string key = RulesTextScramble("0018T001");
    const std::string value = RulesTextScramble(breaking);
    ScopedGameFiles files;
    files.WriteRulesText({
        RulesTextLine("0018T000", "First."),
        key + "=" + value.substr(0, 0),
        value.substr(1),
        RulesTextScramble("0018T002") + "=ab\rcd",
        RulesTextScramble("0018") + "xy",
        RulesTextLine("0018T003", "Last."),
    });
    MainGame->LoadRulesLines(18);
    std::string found;
    EXPECT_TRUE(MainGame->FindRulesValue(RulesTextScramble("0018T000"), found));
    EXPECT_TRUE(MainGame->FindRulesValue(RulesTextScramble("0018T003"), found)) << "refused lines end no run";
    EXPECT_EQ(found, "Last.");
    EXPECT_FALSE(MainGame->FindRulesValue(RulesTextScramble("0018T002"), found));
    for (const std::string& kept : MainGame->RulesLines)
        EXPECT_EQ(kept.find('\r'), std::string::npos);
}

TEST(MainGameScreenTest, SmallScreensRefuseGamesThatNeedALargeOne)
{
    ScopedGameFiles files;
    ScopedFakeServices services;
    ScopedFakeNeighbours neighbours;
    files.WriteCustomGames({{"8000", "Thieves at Night", "0300", "001"}});

    struct Case {
        int width;
        int code;
        bool fits;
    };
    const Case cases[] = {
        {1024, 300, true}, {650, 300, true},   {640, 300, false}, {640, 18, true},
        {640, 77, true},   {640, 8000, false}, {0, 300, true},
    };
    for (const Case& c : cases) {
        neighbours.mainWindow.results.Push("ScreenWidth", c.width);
        EXPECT_EQ(MainGame->CheckGameFitsScreen(c.code), c.fits) << c.width << " " << c.code;
    }
    // The message names the game asked for, the customized one included.
    ASSERT_EQ(services.messages.Texts().size(), 2u);
    EXPECT_EQ(services.messages.Texts()[1],
              "Your video card's display is 640x480 pixels.\nYou can't play: Thieves at "
              "Night\nPlease set your screen resolution to 800x600 pixels or higher.");
}

TEST(MainGamePilesTest, TopCardsComeFromTheTableModel)
{
    ResetTableModel();
    TableauPiles[2] = "014027";
    TableauPiles[0] = "001";
    TableauPiles[1] = "001";
    StockPiles[0] = "052";
    StockPiles[2] = "005";
    ReservePiles[1] = "212";
    FoundationPiles[15] = "013";
    TMainGame game;
    struct Case {
        const char* pile;
        int top;
    };
    const Case cases[] = {
        {"Fila03", 27}, {"Fila04", 0},       {"Mazzo", 52},  {"Mazzo_Vis", 0}, {"Appogg02", 212},
        {"Dest16", 13}, {"Mazzo_Waste", 0}, {"Fila3", 0},   {"Fila41", 0},    {"Dest00", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game.TopCardOfPile(c.pile), c.top) << c.pile;
    GameParams.Clear();
    GameParams[Param::TableauCount] = 3;
    EXPECT_TRUE(game.IsTableauTopCard(27));
    EXPECT_TRUE(game.IsTableauTopCard(1));
    EXPECT_FALSE(game.IsTableauTopCard(14)) << "a card under another is no top card";
    GameParams[Param::TableauCount] = 2;
    EXPECT_FALSE(game.IsTableauTopCard(27)) << "only piles in play count";
    GameParams.Clear();
    ResetTableModel();
}

}  // namespace
