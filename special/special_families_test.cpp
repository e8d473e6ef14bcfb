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

}  // namespace
