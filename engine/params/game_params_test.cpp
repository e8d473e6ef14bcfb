// own
#include "engine/params/game_params.h"
#include "core/settings/settings_record.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "tests/support/game_files_fixture.h"

// std
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace {

TEST(GameParamsCatalogueTest, NamesAreUniqueAndNumbersInRange)
{
    std::set<std::string_view> names;
    for (const GameParamName& entry : GameParamNames()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_GE(entry.first, 1) << entry.name;
        EXPECT_LE(entry.first + entry.size - 1, 518) << entry.name;
        EXPECT_EQ(FindGameParamName(entry.name), &entry);
    }
    EXPECT_EQ(FindGameParamName("tableaucount"), nullptr) << "names are spelt exactly";
}

TEST(GameParamsCatalogueTest, ArraysTileTheirRangesWithoutOverlap)
{
    // Each parameter number belongs to at most one array; a scalar may only share a number with
    // an array where the open-a-game dialog and the rules wizard name single elements.
    std::map<int, std::string_view> arrayOwner;
    for (const GameParamName& entry : GameParamNames()) {
        if (!entry.isArray)
            continue;
        for (int n = entry.first; n < entry.first + entry.size; ++n)
            EXPECT_TRUE(arrayOwner.emplace(n, entry.name).second) << n << " " << entry.name;
    }
    std::set<int> scalarNumbers;
    for (const GameParamName& entry : GameParamNames()) {
        if (entry.isArray)
            continue;
        EXPECT_TRUE(scalarNumbers.insert(entry.first).second) << entry.name;
        const auto owner = arrayOwner.find(entry.first);
        if (owner != arrayOwner.end()) {
            EXPECT_TRUE(owner->second == "CustomizableRuleFlags" || owner->second == "GameFeatures") << entry.name;
        }
    }
    // Every number from 1 to 518 is named except the five unused ones.
    for (int n = 1; n <= 518; ++n) {
        const bool named = arrayOwner.count(n) > 0 || scalarNumbers.count(n) > 0;
        const bool unused = n == 12 || n == 21 || n == 29 || n == 31 || n == 38;
        EXPECT_EQ(named, !unused) << n;
    }
}

TEST(GameParamsCatalogueTest, KnownNumbers)
{
    struct Case {
        int number;
        int expected;
    };
    const Case cases[] = {
        {Param::FoundationStartMode, 1},
        {Param::CardsPerClick, 24},
        {Param::SpecialFamily, 54},
        {Param::FoundationBase.first, 55},
        {Param::TableauFirstCard.first, 135},
        {Param::TableauDealCount.first, 390},
        {Param::TableauDealFaces.first, 430},
        {Param::CardCount, 386},
        {Param::SecondWasteDealCount, 470},
        {Param::WinChanceGames, 518},
        {Param::ReserveDealFaces.first + 15, 502},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number, c.expected);
    EXPECT_EQ(GameParamLabel(386), "CardCount");
    EXPECT_EQ(GameParamLabel(218), "TableauBuildRule[3]");
    EXPECT_EQ(GameParamLabel(513), "GameTimeClass");
    EXPECT_EQ(GameParamLabel(12), "parameter 12");
}

TEST(GameParamsTest, AccessorsReadTheirNumbers)
{
    TGameParams params;
    params[Param::TableauCount] = 7;
    params.At(Param::TableauBuildRule, 6) = 3;
    params.Set(Param::FoundationBase.Number(15), 13);
    EXPECT_EQ(params.TableauCount(), 7);
    EXPECT_EQ(params[383], 7);
    EXPECT_EQ(params.TableauBuildRule(6), 3);
    EXPECT_EQ(params[215 + 6], 3);
    EXPECT_EQ(params.FoundationBase(15), 13);
    // Out of range: tolerant reads give 0, strict access throws, a tolerant write is ignored.
    EXPECT_EQ(params.TableauBuildRule(40), 0);
    EXPECT_EQ(params.Value(519), 0);
    EXPECT_THROW(params.At(Param::TableauBuildRule, 40), std::out_of_range);
    EXPECT_THROW(params[519], std::out_of_range);
    params.Set(-1, 5);
    params.Clear();
    EXPECT_EQ(params.TableauCount(), 0);
}

TEST(GameParamsTest, SaveRestorePileRulesKeepsTheLoadedFirstCardsAndBases)
{
    GameParams.Clear();
    GameParams.At(Param::TableauFirstCard, 0) = 91;
    GameParams.At(Param::TableauFirstCard, 39) = -1;
    GameParams.At(Param::FoundationBase, 0) = 1;
    SaveRestorePileRules(false);
    // The deal rewrites them ...
    GameParams.At(Param::TableauFirstCard, 0) = 13;
    GameParams.At(Param::FoundationBase, 0) = 5;
    GameParams.At(Param::TableauDirection, 0) = 2;
    // ... and a repeated deal starts from the loaded values again.
    SaveRestorePileRules(true);
    EXPECT_EQ(GameParams.TableauFirstCard(0), 91);
    EXPECT_EQ(GameParams.TableauFirstCard(39), -1);
    EXPECT_EQ(GameParams.FoundationBase(0), 1);
    EXPECT_EQ(GameParams.TableauDirection(0), 2) << "only first cards and bases are restored";
    GameParams.Clear();
}

const GameDefinition& FixtureGame(const ScopedGameFiles& files, int code)
{
    for (const GameDefinition& game : files.games) {
        if (game.code == code)
            return game;
    }
    throw std::runtime_error("no fixture game " + std::to_string(code));
}

class LoadGameParametersTest : public ::testing::Test {
protected:
    void SetUp() override { InitSettings(); }
    void TearDown() override { InitSettings(); }

    bool LoadGame(int code)
    {
        GameParams.Clear();
        SetSettingPadded(SettingsRecord::Game, code);
        return LoadCurrentGameParameters();
    }

    ScopedGameFiles files;
};

TEST_F(LoadGameParametersTest, ABuiltInGameLoadsItsWholeColumn)
{
    for (int code : {18, 1, 2, 300}) {
        ASSERT_TRUE(LoadGame(code)) << code;
        EXPECT_EQ(GameParams.Values(), FixtureGame(files, code).params.Values()) << code;
    }
    EXPECT_EQ(GameParams.CardCount(), 104);
    EXPECT_EQ(GameParams.TableauDealCount(9), 4);
    // The copies for a repeated deal are taken.
    GameParams.At(Param::FoundationBase, 0) = 7;
    SaveRestorePileRules(true);
    EXPECT_EQ(GameParams.FoundationBase(0), 1);
}

TEST_F(LoadGameParametersTest, UnknownGamesLoadNothing)
{
    struct Case {
        const char* what;
        int code;
    };
    // A customized game whose record is missing must not read the column before the first.
    files.WriteCustomGames({{"8001", "No Base", "00x1", "001"}, {"8002", "Custom Base", "8001", "001"}});
    const Case cases[] = {
        {"a code not in the game list", 77},
        {"a hidden game", 5},
        {"a customized game without its record", 8000},
        {"a customized game whose base is not a number", 8001},
        {"a customized game based on a customized game", 8002},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(LoadGame(c.code)) << c.what;
        EXPECT_EQ(GameParams.Values(), TGameParams().Values()) << c.what;
    }
}

TEST_F(LoadGameParametersTest, ACustomizedGameOverridesItsBaseFromTheRuleLine)
{
    struct Case {
        const char* what;
        int base;
        std::string rules;
        int cardsPerClick, redeals, firstCard, tableauDirection, tableauBuild, foundationDirection, foundationBuild;
    };
    const Case cases[] = {
        // 1, -1, any card, wizard down (1) = engine 0, wizard colour (3) = engine 1, wizard up, in suit
        {"every field", 1, "001-0120100300000", 1, -1, -1, 0, 1, 1, 0},
        {"letters keep the base's values", 1, "abc***0**xyz**xyz", 1, -1, 13, 0, 3, 1, 0},
        {"king spaces become 91, alternating becomes 3, any-suit-but-own 21", 18, "00300210000102004", 3, 2, 91, 1, 3,
         2, 21},
        {"no spaces, either direction", 1, "001000302002", 1, 0, 0, 2, 2, 1, 0},
        {"a short line changes only what it holds", 1, "002", 2, -1, 13, 0, 3, 1, 0},
    };
    for (const Case& c : cases) {
        files.WriteCustomGames({{"8000", "Custom", c.base == 1 ? "0001" : "0018", c.rules}});
        ASSERT_TRUE(LoadGame(8000)) << c.what;
        const TGameParams& base = FixtureGame(files, c.base).params;
        EXPECT_EQ(GameParams.CardsPerClick(), c.cardsPerClick) << c.what;
        EXPECT_EQ(GameParams.RedealsAllowed(), c.redeals) << c.what;
        const int tableauCount = base.TableauCount();
        for (int i = 0; i < 40; ++i) {
            const bool inPlay = i < tableauCount;
            EXPECT_EQ(GameParams.TableauFirstCard(i), inPlay ? c.firstCard : base.TableauFirstCard(i)) << c.what << i;
            EXPECT_EQ(GameParams.TableauDirection(i), inPlay ? c.tableauDirection : base.TableauDirection(i)) << c.what;
            EXPECT_EQ(GameParams.TableauBuildRule(i), inPlay ? c.tableauBuild : base.TableauBuildRule(i)) << c.what;
        }
        for (int i = 0; i < 16; ++i) {
            const bool inPlay = i < base.FoundationCount();
            EXPECT_EQ(GameParams.FoundationDirection(i), inPlay ? c.foundationDirection : base.FoundationDirection(i))
                << c.what << i;
            EXPECT_EQ(GameParams.FoundationBuildRule(i), inPlay ? c.foundationBuild : base.FoundationBuildRule(i))
                << c.what << i;
        }
        EXPECT_EQ(GameParams.CardCount(), base.CardCount()) << c.what;
        // The copies are taken after the overrides.
        EXPECT_EQ(SavedTableauFirstCard[0], GameParams.TableauFirstCard(0)) << c.what;
    }
}

TEST_F(LoadGameParametersTest, ReadGameParametersFindsParametersByNumber)
{
    std::array<int, 9> values{};
    ReadGameParameters(300,
                       {Param::CardCount, -1, Param::TableauDealFaces.first, 0, 600, -5, Param::WinChanceGames,
                        Param::RedealsAllowed, Param::TableauCount},
                       values);
    // The file holds no parameter 0, nor 600.
    EXPECT_EQ(values, (std::array<int, 9>{104, -99, 4, -99, -99, -99, 0, 0, 10}));
    ReadGameParameters(77, {Param::CardCount, -1, -1, -1, -1, -1, -1, -1, -1}, values);
    EXPECT_EQ(values[0], -99) << "an unknown game";
    ReadGameParameters(8000, {Param::CardCount, -1, -1, -1, -1, -1, -1, -1, -1}, values);
    EXPECT_EQ(values[0], -99) << "customized games are asked by their base code";
}

TEST_F(LoadGameParametersTest, BothReadersAgreeOnAFileWhoseLinesAreOutOfOrder)
{
    // The matrix lines in reverse order: a reader that went by line position would read the
    // wrong parameter.
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(WriteGamesFileLines(files.games, lines, error)) << error;
    const auto first = std::find(lines.begin(), lines.end(), "[Sect2]") + 1;
    const auto last = std::find(lines.begin(), lines.end(), "[SectS]");
    std::reverse(first, last);
    ASSERT_TRUE(files.WriteGamesFile(lines, error)) << error;

    ASSERT_TRUE(LoadGame(1));
    EXPECT_EQ(GameParams.Values(), FixtureGame(files, 1).params.Values());
    std::array<int, 9> values{};
    ReadGameParameters(
        1, {Param::CardCount, Param::StockDealCount, Param::TableauDealCount.first + 6, -1, -1, -1, -1, -1, -1},
        values);
    EXPECT_EQ(values[0], GameParams.CardCount());
    EXPECT_EQ(values[1], GameParams.StockDealCount());
    EXPECT_EQ(values[2], GameParams.TableauDealCount(6));
}

TEST_F(LoadGameParametersTest, PairLinesFollowTheGameList)
{
    std::vector<std::string> lines{"stale"};
    ReadGameParameterPairs(Param::CardCount, Param::RedealsAllowed, lines);
    // Game list order: 18, 1, 2, 300.
    const std::vector<std::string> expected{"00000001040000000000", "0000000052-000000001", "00000000520000000003",
                                            "00000001040000000000"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
