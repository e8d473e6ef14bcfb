// own
#include "special/special_families.h"
#include "special/deal_checks.h"
#include "engine/game_params.h"
#include "engine/table_model.h"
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

}  // namespace
