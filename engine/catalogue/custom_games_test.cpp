// own
#include "engine/catalogue/custom_games.h"
#include "core/files/safe_file.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"

// Qt
#include <QDir>

// std
#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(CustomRuleFieldTest, EncodesEachGroupInItsColumns)
{
    struct Case {
        const char* what;
        CustomRuleChoices choices;
        const char* field;
    };
    const Case cases[] = {
        {"nothing offered: counts 1, spaces 0, asterisks", {}, "0010010*********"},
        {"unlimited redeals", {3, -1, 0, {}, {}, {}, {}}, "003-010*********"},
        {"no redeal: one deal", {1, 0, 0, {}, {}, {}, {}}, "0010000*********"},
        {"two redeals: three deals", {1, 3, 0, {}, {}, {}, {}}, "0010030*********"},
        {"spaces none, tableau down alternating", {1, 1, 3, 1, 1, {}, {}}, "001001301001*****"},
        {"foundations up or down, any suit but its own", {1, 1, 2, 0, 0, 2, 4}, "00100120000002004"},
        {"the widest counts", {999, 999, 1, {}, {}, {}, {}}, "9999991*********"},
    };
    for (const Case& c : cases) {
        std::string expected = c.field;
        expected.resize(17, '*');
        EXPECT_EQ(CustomRuleField(c.choices), expected) << c.what;
    }
}

// The parameters of a plain game the wizard may change in every group; each case spoils one
// thing.
TGameParams WizardFriendlyGame()
{
    TGameParams game;
    game.Set(Param::StockGroupCount, 2);
    game.Set(Param::StockShown, 1);
    game.Set(Param::StockToWaste, 1);
    game.Set(Param::FoundationCount, 4);
    game.Set(Param::TableauCount, 7);
    for (int i = 0; i < 7; ++i) {
        game.At(Param::TableauDirection, i) = 0;
        game.At(Param::TableauBuildRule, i) = 3;
    }
    for (int i = 0; i < 4; ++i) {
        game.At(Param::FoundationDirection, i) = 1;
        game.At(Param::FoundationBuildRule, i) = 0;
    }
    for (int group = 1; group <= 7; ++group)
        game.At(Param::CustomizableRuleFlags, group) = 2;
    return game;
}

TEST(CustomizableRulesTest, SwitchesAndTheGamesStructureDecideEachGroup)
{
    using G = std::array<bool, 7>;
    struct Case {
        const char* what;
        void (*spoil)(TGameParams&);
        G offered;  // cards, redeals, spaces, tableau direction, building, foundation direction, building
    };
    const Case cases[] = {
        {"a plain game offers everything", [](TGameParams&) {}, {1, 1, 1, 1, 1, 1, 1}},
        {"no waste: no stock groups", [](TGameParams& g) { g.Set(Param::StockToWaste, 0); }, {0, 0, 1, 1, 1, 1, 1}},
        {"a second waste stands in for the waste",
         [](TGameParams& g) {
             g.Set(Param::StockToWaste, 0);
             g.Set(Param::SecondWasteCount, 1);
         },
         {1, 1, 1, 1, 1, 1, 1}},
        {"a stock dealt to the tableau", [](TGameParams& g) { g.At(Param::TableauRowDeal, 1) = 1; },
         {0, 0, 1, 1, 1, 1, 1}},
        {"switch 1 overrides the structure",
         [](TGameParams& g) {
             g.Set(Param::StockShown, 0);
             g.At(Param::CustomizableRuleFlags, 1) = 1;
         },
         {1, 0, 1, 1, 1, 1, 1}},
        {"switch 0 refuses", [](TGameParams& g) { g.At(Param::CustomizableRuleFlags, 3) = 0; }, {1, 1, 0, 1, 1, 1, 1}},
        {"piles 1 to 5 in different directions", [](TGameParams& g) { g.At(Param::TableauDirection, 4) = 1; },
         {1, 1, 1, 0, 1, 1, 1}},
        {"unequal directions beyond pile 5 do not matter",
         [](TGameParams& g) { g.At(Param::TableauDirection, 5) = 1; }, {1, 1, 1, 1, 1, 1, 1}},
        {"switch 1 still needs equal directions",
         [](TGameParams& g) {
             g.At(Param::TableauDirection, 2) = 2;
             g.At(Param::CustomizableRuleFlags, 4) = 1;
         },
         {1, 1, 1, 0, 1, 1, 1}},
        {"a tableau rule of its own", [](TGameParams& g) { g.At(Param::TableauBuildRule, 0) = 30; },
         {1, 1, 1, 1, 0, 1, 1}},
        {"a tableau that builds nothing", [](TGameParams& g) { g.At(Param::TableauBuildRule, 0) = 4; },
         {1, 1, 0, 0, 0, 1, 1}},
        {"selection play", [](TGameParams& g) { g.Set(Param::SelectionSum, 13); }, {1, 1, 0, 0, 0, 1, 0}},
        {"no foundations", [](TGameParams& g) { g.Set(Param::FoundationCount, 0); }, {1, 1, 1, 1, 1, 0, 0}},
        {"a fifth foundation counts when there are more than four",
         [](TGameParams& g) {
             g.Set(Param::FoundationCount, 8);
             g.At(Param::FoundationDirection, 4) = 0;
             g.At(Param::FoundationBuildRule, 4) = 2;
         },
         {1, 1, 1, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        TGameParams game = WizardFriendlyGame();
        c.spoil(game);
        const CustomizableRules rules = CustomizableRulesOf(game);
        EXPECT_EQ(rules.groups, c.offered) << c.what;
        EXPECT_TRUE(rules.Any()) << c.what;
    }
    EXPECT_FALSE(CustomizableRules{}.Any());
}

class CustomGamesFileTest : public ::testing::Test {
protected:
    std::string FilePath() const { return files_.DataFolder() + "GAM_CUST.DAT"; }
    Lines FileLines() const
    {
        Lines lines;
        ReadGameFileLines(FilePath(), lines);
        return lines;
    }
    int Add(const std::string& name, int origin = 1, const std::string& field = "0030010**********")
    {
        std::string error;
        const auto code = AddCustomGame(name, origin, field, error);
        EXPECT_TRUE(code) << name << ": " << error;
        return code.value_or(-1);
    }

    ScopedFakeServices services_;
    ScopedGameFiles files_;
};

TEST_F(CustomGamesFileTest, TheFirstGameGetsCode8000AndAFreedCodeIsReused)
{
    EXPECT_EQ(GetNextCustomGameCode(), 8000);
    EXPECT_EQ(Add("Klondike Threes"), 8000);
    const Lines lines = FileLines();
    ASSERT_EQ(lines.size(), 31u) << "header and one block of 30 lines";
    EXPECT_EQ(lines[0], "[R-0301]");
    EXPECT_EQ(lines[1], "8000" + std::string("Klondike Threes") + std::string(35, ' ') + "0001");
    EXPECT_EQ(lines[2], "0030010**********");
    EXPECT_EQ(lines[30], "");
    EXPECT_NE(ReadFileBytes(FilePath())->find("[R-0301]\r\n8000"), std::string::npos) << "CR LF lines";

    EXPECT_EQ(Add("Spider Easy", 18), 8001);
    EXPECT_EQ(Add("Third One"), 8002);
    ASSERT_TRUE(RemoveCustomGameRecord(8000));
    EXPECT_FALSE(RemoveCustomGameRecord(8000)) << "already gone";
    EXPECT_EQ(FileLines().size(), 61u);
    EXPECT_EQ(GetNextCustomGameCode(), 8000);
    EXPECT_EQ(Add("Fourth One"), 8000) << "the freed code comes first";
    EXPECT_EQ(Add("Fifth One"), 8003);

    // The engine's readers find what was written.
    int origin = -1;
    std::string rules;
    ASSERT_TRUE(MainGame->CustomGameBase(8001, origin, rules));
    EXPECT_EQ(origin, 18);
    EXPECT_EQ(MainGame->CustomGameName(8000), "Fourth One");
    EXPECT_EQ(OriginGameCode(8001), 18);
    EXPECT_EQ(OriginGameCode(2), 2);
    EXPECT_EQ(OriginGameCode(8009), -1);
    EXPECT_TRUE(services_.messages.Texts().empty());
}

TEST_F(CustomGamesFileTest, ADamagedFileIsMovedAsideAndANewOneStarted)
{
    ASSERT_TRUE(WriteFileAtomically(FilePath(), "not a customized games file\r\nXXXX\r\n"));
    EXPECT_EQ(Add("Klondike Threes"), 8000);
    EXPECT_EQ(FileLines().size(), 31u);
    const QStringList aside = QDir(QString::fromStdString(files_.DataFolder())).entryList({"GAM_CUST.DAT.bad-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFileBytes(files_.DataFolder() + aside[0].toStdString()), "not a customized games file\r\nXXXX\r\n")
        << "the player's old file is kept whole";
    ASSERT_EQ(services_.messages.Texts().size(), 1u);
    EXPECT_NE(services_.messages.Texts()[0].find("was damaged"), std::string::npos);
}

TEST_F(CustomGamesFileTest, ALastBlockCutAfterItsFirstLineKeepsItsCode)
{
    ASSERT_EQ(Add("Klondike Threes"), 8000);
    ASSERT_EQ(Add("Spider Easy", 18), 8001);
    // The file ends right after the second block's first line.
    const std::string bytes = *ReadFileBytes(FilePath());
    const std::string cut = bytes.substr(0, bytes.find("\r\n", bytes.find("\r\n8001") + 2) + 2);
    ASSERT_TRUE(WriteFileAtomically(FilePath(), cut));
    EXPECT_EQ(MainGame->CustomGameName(8001), "Spider Easy") << "the readers still list the cut block";

    EXPECT_EQ(GetNextCustomGameCode(), 8002);
    EXPECT_EQ(Add("Third One"), 8002) << "two games never share a code";
    EXPECT_EQ(MainGame->CustomGameName(8001), "Spider Easy");
    EXPECT_EQ(MainGame->CustomGameName(8002), "Third One");
}

TEST_F(CustomGamesFileTest, AFileThatCannotBeReadIsLeftAsItIs)
{
    ASSERT_EQ(Add("Klondike Threes"), 8000);
    const std::string before = *ReadFileBytes(FilePath());
    SetFileOpenFault([this](const std::string& path) { return path == FilePath() ? EIO : 0; });
    std::string error;
    EXPECT_FALSE(AddCustomGame("Spider Easy", 18, "0030010**********", error));
    SetFileOpenFault({});
    EXPECT_NE(error.find("could not be read"), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(FilePath()), before);
    EXPECT_TRUE(QDir(QString::fromStdString(files_.DataFolder())).entryList({"GAM_CUST.DAT.bad-*"}).isEmpty())
        << "a whole file is not moved aside";
}

TEST_F(CustomGamesFileTest, RulesTheEngineCannotPlayAreRefusedAndNothingIsWritten)
{
    std::string error;
    // Tableau building code 195 names no rule.
    EXPECT_FALSE(AddCustomGame("Odd Klondike", 1, "0010010**195*****", error));
    EXPECT_NE(error.find("cannot be played"), std::string::npos) << error;
    EXPECT_FALSE(AddCustomGame("From A Custom", 8000, "0010010**********", error)) << "the origin is built in";
    EXPECT_TRUE(FileLines().empty()) << "no file was created";
}

TEST_F(CustomGamesFileTest, ANameMustBeUsableInFileNamesAndNew)
{
    Add("My Variant");
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {
        {"Klondike Easy", true},
        {"ab", false},
        {"../x", false},
        {"a/b/c", false},
        {"..x", false},
        {"abc.", false},
        {" abc", false},
        {"abc ", false},
        {std::string("ab\x01") + "cd", false},
        {"tab\there", false},
        {"[abc]", false},
        {std::string(51, 'a'), false},
        {"KLONDIKE", false},
        {"klondike by threes", false},
        {"my VARIANT", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!CustomGameNameProblem(c.name).has_value(), c.accepted) << '"' << c.name << '"';
    EXPECT_EQ(CustomGameNameProblem("ab"), "Please enter at least 3 characters.");
    EXPECT_EQ(CustomGameNameProblem("Klondike"), "This game name already exists.");
    // A customized games file that cannot be read may hold the name: it is not taken as free.
    SetFileCallFault(FaultOnFile(FileCall::Read, FilePath(), FaultOccurrence::First(), EIO));
    const std::optional<std::string> unchecked = CustomGameNameProblem("My Variant Two");
    SetFileCallFault({});
    ASSERT_TRUE(unchecked.has_value());
    EXPECT_NE(unchecked->find(FilePath() + " could not be read"), std::string::npos) << *unchecked;
    EXPECT_FALSE(CustomGameNameProblem("My Variant Two").has_value()) << "free once the file reads";
}

}  // namespace
