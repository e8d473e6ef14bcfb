// own
#include "special/special_families.h"
#include "special/deal_checks.h"
#include "engine/params/game_params.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "core/cards/card_numbers.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A module owning two routines, answering so that the test sees whose answer came back.
class PlantedModule final : public FamilyModule {
public:
    explicit PlantedModule(const char* name) : name_(name) {}
    const char* Name() const override { return name_; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::ComputeGapsScore, FamilyRoutine::DiscardFourOfAKind};
        return owned;
    }
    int ComputeGapsScore() override { return 17; }
    void DiscardFourOfAKind() override { ++discards; }
    int discards = 0;

private:
    const char* name_;
};

FamilyModules Planted(std::vector<const char*> names)
{
    FamilyModules modules;
    for (const char* name : names)
        modules.push_back(std::make_unique<PlantedModule>(name));
    return modules;
}

TEST(SpecialFamiliesTest, EachRoutineGoesToItsOwnerAndTheOthersAnswerAsNoFamily)
{
    SpecialFamilies families(Planted({"planted"}));
    const auto* owner = static_cast<const PlantedModule*>(families.Owner(FamilyRoutine::DiscardFourOfAKind));
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(families.ComputeGapsScore(), 17);
    families.DiscardFourOfAKind();
    EXPECT_EQ(owner->discards, 1);
    // Unclaimed: the no-family answers, out-parameters included.
    EXPECT_EQ(families.Owner(FamilyRoutine::CheckMagicSquare), nullptr);
    int score = 99;
    EXPECT_FALSE(families.CheckMagicSquare(score));
    EXPECT_EQ(score, 0);
    int between = 5;
    EXPECT_FALSE(families.GridNeighbourPair(3, 4, between));
    EXPECT_EQ(between, -1);
    EXPECT_TRUE(families.ClaimConflicts().empty());
}

TEST(SpecialFamiliesTest, ARoutineClaimedTwiceIsReportedAndStaysWithTheFirstModule)
{
    SpecialFamilies families(Planted({"first", "second"}));
    ASSERT_EQ(families.ClaimConflicts().size(), 2u);
    EXPECT_NE(families.ClaimConflicts()[0].find("first and second"), std::string::npos);
    EXPECT_STREQ(families.Owner(FamilyRoutine::ComputeGapsScore)->Name(), "first");
}

TEST(SpecialFamiliesTest, TheBuiltInModulesClaimEachRoutineOnce)
{
    SpecialFamilies families(BuiltInFamilyModules());
    EXPECT_TRUE(families.ClaimConflicts().empty()) << families.ClaimConflicts().front();
    std::set<std::string> names;
    for (const auto& module : BuiltInFamilyModules()) {
        EXPECT_FALSE(module->Routines().empty()) << module->Name();
        EXPECT_TRUE(names.insert(module->Name()).second) << module->Name();
        for (FamilyRoutine routine : module->Routines())
            EXPECT_STREQ(families.Owner(routine)->Name(), module->Name());
    }
}

TEST(SpecialFamiliesTest, InstallingPutsTheProgramsFamiliesInPlaceAndTakesThemBack)
{
    InstallSpecialFamilies(true);
    EXPECT_NE(dynamic_cast<SpecialFamilies*>(&Services::SpecialFamilies()), nullptr);
    InstallSpecialFamilies(false);
    EXPECT_EQ(dynamic_cast<SpecialFamilies*>(&Services::SpecialFamilies()), nullptr);
}

// The tableau: piles 1 to TableauCount, empty where `spaces` names them (1-based).
class DealChecksTest : public ::testing::Test {
protected:
    void SetUp() override { ResetTableModel(); }
    void TearDown() override
    {
        ResetTableModel();
        GameParams.Clear();
    }
    void Tableau(int piles, const std::vector<int>& spaces)
    {
        GameParams.Set(Param::TableauCount, piles);
        for (int p = 1; p <= piles; ++p)
            TableauPiles[static_cast<std::size_t>(p - 1)] = "001";
        for (int space : spaces)
            TableauPiles[static_cast<std::size_t>(space - 1)].clear();
    }
    ScopedFakeServices services;
};

struct DealCheckCase {
    const char* what;
    int piles;
    std::vector<int> spaces;
    bool foundationsFilled;  // family 49: the deal goes ahead
    bool hasSpace;           // family 51: the deal is refused
};

TEST_F(DealChecksTest, SpacesThatHoldBackTheDeal)
{
    const DealCheckCase cases[] = {
        {"no space", 8, {}, true, false},
        {"only the last pile empty: family 49 deals", 8, {8}, true, true},
        {"the first pile empty", 8, {1}, false, true},
        {"a middle pile empty", 8, {4}, false, true},
        {"a single pile, empty: family 49 has nothing to test", 1, {1}, true, true},
        {"piles beyond the game's count are not asked", 3, {}, true, false},
    };
    for (const DealCheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTableModel();
        services.messages.shown.clear();
        Tableau(c.piles, c.spaces);
        EXPECT_EQ(HasEmptyTableauPile(), c.hasSpace);
        EXPECT_TRUE(services.messages.shown.empty());
        EXPECT_EQ(CheckFoundationsFilledBeforeReserveDeal(), c.foundationsFilled);
        if (c.foundationsFilled)
            EXPECT_TRUE(services.messages.shown.empty());
        else
            EXPECT_EQ(services.messages.Texts(),
                      std::vector<std::string>{
                          "You must fill any space(s) on the foundations before dealing new cards to the reserve."});
    }
}

// Family 60: the undo history as the engine records it, one snapshot before each move, with the
// stock's size and whether piles 1 to 13 were all filled.
class SecondRowTest : public DealChecksTest {
protected:
    void SetUp() override
    {
        DealChecksTest::SetUp();
        ClearHistory(PileHistory);
        Tableau(22, {});
    }
    void TearDown() override
    {
        ClearHistory(PileHistory);
        DealChecksTest::TearDown();
    }
    // A snapshot of the table as it would be with `stockCards` in the stock and the row full or not.
    void Snapshot(int stockCards, bool rowFull)
    {
        for (int k = 0; k < 3; ++k)
            PileHistory[0].push_back(k == 0 ? std::string(static_cast<std::size_t>(stockCards) * 4, '1') : "");
        PileHistory[1].insert(PileHistory[1].end(), 16, "");
        for (int p = 0; p < 40; ++p)
            PileHistory[2].push_back(p < 22 && (rowFull || p != 4) ? "0011" : "");
        PileHistory[3].insert(PileHistory[3].end(), 16, "");
    }
    void Now(int stockCards, bool rowFull)
    {
        StockPiles[0] = std::string(static_cast<std::size_t>(stockCards) * 3, '0');
        for (int k = 0; k < stockCards; ++k)
            StockPiles[0].replace(static_cast<std::size_t>(k) * 3, 3, CardCodeText(k + 1));
        TableauPiles[4] = rowFull ? "001" : "";
    }
};

TEST_F(SecondRowTest, ASpaceLeftOpenThroughThreeSingleCardDealsRefusesTheFourth)
{
    // The row was full; a card left it, then three deals of one card each.
    Snapshot(10, true);
    Snapshot(10, false);
    Snapshot(9, false);
    Snapshot(8, false);
    Now(7, false);
    EXPECT_FALSE(CheckSecondRowFilled());
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Fill all the vacancies in the 2nd row."});
}

TEST_F(SecondRowTest, TheDealGoesAheadInEveryOtherCase)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> snapshots;
        bool rowFullNow;
        bool supplyEmpty;
    };
    const Case cases[] = {
        {"fewer than three snapshots", {{10, true}, {9, false}}, false, false},
        {"no space now", {{10, true}, {10, false}, {9, false}, {8, false}}, true, false},
        {"only two deals since the row was full", {{10, true}, {10, true}, {10, false}, {9, false}}, false, false},
        {"a deal of two cards among them", {{11, true}, {11, false}, {9, false}, {8, false}}, false, false},
        {"no card on the waste or piles 14 to 22 to fill the space", {{10, true}, {10, false}, {9, false}, {8, false}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearHistory(PileHistory);
        Tableau(22, {});
        services.messages.shown.clear();
        for (const auto& [stock, full] : c.snapshots)
            Snapshot(stock, full);
        Now(c.snapshots.back().first - 1, c.rowFullNow);
        if (c.supplyEmpty)
            for (int p = 13; p < 22; ++p)
                TableauPiles[static_cast<std::size_t>(p)].clear();
        EXPECT_TRUE(CheckSecondRowFilled());
        EXPECT_TRUE(services.messages.shown.empty());
    }
}

// Lines of play as the rule sees them: each move takes a snapshot of the table and then turns a
// stock card, turns the waste back, takes a card out of the row, fills the row or does something
// else. Drawn from a fixed seed, so every run plays the same lines.
class SecondRowLinesTest : public SecondRowTest {
protected:
    struct Table {
        int stock = 12;
        bool rowFull = true;
    };
    enum class Step { Turn, TurnBack, Empty, Fill, Other };

    Step NextStep()
    {
        static constexpr Step steps[] = {Step::Turn, Step::Turn, Step::Turn, Step::Turn, Step::Turn,
                                         Step::Empty, Step::Fill, Step::Other, Step::TurnBack};
        return steps[draw_() % std::size(steps)];
    }
    // The table after the move.
    static Table After(Step step, Table table)
    {
        switch (step) {
            case Step::Turn:
                table.stock = table.stock > 0 ? table.stock - 1 : 12;
                break;
            case Step::TurnBack:
                table.stock = 12;
                break;
            case Step::Empty:
                table.rowFull = false;
                break;
            case Step::Fill:
                table.rowFull = true;
                break;
            case Step::Other:
                break;
        }
        return table;
    }
    // The snapshot the move takes of the table before it, on `history`, cut down or not.
    void TakeSnapshot(SnapshotHistory& history, const Table& table, bool trim)
    {
        PileHistory = history;
        Snapshot(table.stock, table.rowFull);
        if (trim)
            TrimSecondRowHistory();
        history = PileHistory;
    }
    bool Verdict(const SnapshotHistory& history, const Table& table)
    {
        PileHistory = history;
        Now(table.stock, table.rowFull);
        return CheckSecondRowFilled();
    }
    std::mt19937 draw_{2026};
};

// The history cut down after every move, as the solver keeps it, gives the stock the same answer
// as the whole history at every point of many lines, and stays a few snapshots long.
TEST_F(SecondRowLinesTest, TheTrimmedHistoryAnswersAsTheWholeOne)
{
    int refusals = 0;
    for (int line = 0; line < 100; ++line) {
        SnapshotHistory whole;
        SnapshotHistory trimmed;
        Table table;
        for (int move = 0; move < 50; ++move) {
            const Step step = NextStep();
            TakeSnapshot(whole, table, false);
            TakeSnapshot(trimmed, table, true);
            table = After(step, table);
            const bool verdict = Verdict(whole, table);
            ASSERT_EQ(Verdict(trimmed, table), verdict) << "line " << line << ", move " << move;
            ASSERT_LE(SnapshotCount(trimmed), 5);
            refusals += verdict ? 0 : 1;
        }
    }
    EXPECT_GT(refusals, 100) << "the lines reach the refusal often";
}

// Two tables alike whose histories have the same state text get the same answers along the same
// moves to come: the solver keys its positions by that text.
TEST_F(SecondRowLinesTest, HistoriesOfOneStateAnswerAlikeFromThenOn)
{
    std::vector<std::vector<Step>> ahead(3);
    for (std::vector<Step>& steps : ahead)
        for (int k = 0; k < 10; ++k)
            steps.push_back(NextStep());
    // Each state text and table, with the answers along each line ahead.
    std::map<std::string, std::vector<bool>> answers;
    std::set<std::string> states;
    for (int line = 0; line < 60; ++line) {
        SnapshotHistory history;
        Table table;
        for (int move = 0; move < 30; ++move) {
            TakeSnapshot(history, table, false);
            table = After(NextStep(), table);
            PileHistory = history;
            Now(table.stock, table.rowFull);
            const std::string state = SecondRowHistoryState();
            states.insert(std::isdigit(static_cast<unsigned char>(state[0])) ? state.substr(0, 1) : state);
            std::vector<bool> seen;
            for (const std::vector<Step>& steps : ahead) {
                SnapshotHistory after = history;
                Table next = table;
                for (Step step : steps) {
                    TakeSnapshot(after, next, false);
                    next = After(step, next);
                    seen.push_back(Verdict(after, next));
                }
            }
            const std::string key = state + "/" + std::to_string(table.stock) + (table.rowFull ? "f" : "o");
            const auto [known, added] = answers.emplace(key, seen);
            ASSERT_EQ(known->second, seen) << key << ", line " << line << ", move " << move;
        }
    }
    // Every kind of state a line from a full row reaches came up.
    EXPECT_EQ(states, (std::set<std::string>{"0", "1", "2", "3", "free", "full", "stopped"}));
}

}  // namespace
