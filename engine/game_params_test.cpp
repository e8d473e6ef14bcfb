// own
#include "engine/game_params.h"

// std
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace {

// Checks the catalogue of named game parameters and the parameter record that is read through it.
// The catalogue tests walk all entries and verify unique names, numbers from 1 to 518, arrays that
// do not overlap, and some fixed numbers and labels. The record tests write through one form of
// access and read through another, then check that the saved pile rules come back. The last of
// them works on the global GameParams, the others on local data.
TEST(GameParamsCatalogueTest, NamesAreUniqueAndNumbersInRange)
{
    std::set<std::string_view> names;
    for (const GameParamName& entry : GameParamNames()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_GE(entry.first, 1) << entry.name;
        // An entry covers first to first + size - 1, so an array of 40 starting at 135 would end
        // at 174.
        EXPECT_LE(entry.first + entry.size - 1, 518) << entry.name;
        // Addresses are compared, so the lookup has to return the catalogue's own entry and not a
        // copy.
        EXPECT_EQ(FindGameParamName(entry.name), &entry);
    }
    EXPECT_EQ(FindGameParamName("tableaucount"), nullptr) << "names are spelt exactly";
}

TEST(GameParamsCatalogueTest, ArraysTileTheirRangesWithoutOverlap)
{
    // Each parameter number belongs to at most one array; a scalar may only share a number with
    // an array where the open-a-game dialog and the rules wizard name single elements.
    std::map<int, std::string_view> arrayOwner;
    // All arrays are entered before any scalar is looked up, so the result does not depend on the
    // catalogue's order.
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
        // The comparison works both ways: a number that loses its name fails, and so does an
        // unused one that gains a name.
        EXPECT_EQ(named, !unused) << n;
    }
}

TEST(GameParamsCatalogueTest, KnownNumbers)
{
    struct Case {
        int number;
        int expected;
    };
    // These pairs pin the numbering itself, so renumbering a parameter fails here even if the
    // catalogue stays consistent.
    const Case cases[] = {
        { Param::FoundationStartMode, 1 },
        { Param::CardsPerClick, 24 },
        { Param::SpecialFamily, 54 },
        { Param::FoundationBase.first, 55 },
        { Param::TableauFirstCard.first, 135 },
        { Param::TableauDealCount.first, 390 },
        { Param::TableauDealFaces.first, 430 },
        { Param::CardCount, 386 },
        { Param::SecondWasteDealCount, 470 },
        { Param::WinChanceGames, 518 },
        { Param::ReserveDealFaces.first + 15, 502 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number, c.expected);
    EXPECT_EQ(GameParamLabel(386), "CardCount");
    // The array starts at 215, so number 218 is its element 3.
    EXPECT_EQ(GameParamLabel(218), "TableauBuildRule[3]");
    EXPECT_EQ(GameParamLabel(513), "GameTimeClass");
    // A number without a name still gets a label, built from the number.
    EXPECT_EQ(GameParamLabel(12), "parameter 12");
}

TEST(GameParamsTest, AccessorsReadTheirNumbers)
{
    TGameParams params;
    params[Param::TableauCount] = 7;
    params.At(Param::TableauBuildRule, 6) = 3;
    // Number(15) turns the array index into a parameter number, here 55 + 15 = 70.
    params.Set(Param::FoundationBase.Number(15), 13);
    EXPECT_EQ(params.TableauCount(), 7);
    EXPECT_EQ(params[383], 7);
    EXPECT_EQ(params.TableauBuildRule(6), 3);
    EXPECT_EQ(params[215 + 6], 3);
    EXPECT_EQ(params.FoundationBase(15), 13);
    // Out of range: tolerant reads give 0, strict access throws, a tolerant write is ignored.
    EXPECT_EQ(params.TableauBuildRule(40), 0);
    // 519 is the first number past the end of the record.
    EXPECT_EQ(params.Value(519), 0);
    EXPECT_THROW(params.At(Param::TableauBuildRule, 40), std::out_of_range);
    EXPECT_THROW(params[519], std::out_of_range);
    params.Set(-1, 5);
    params.Clear();
    EXPECT_EQ(params.TableauCount(), 0);
}

TEST(GameParamsTest, SaveRestorePileRulesKeepsTheLoadedFirstCardsAndBases)
{
    // The global record is cleared here and again at the end, so no values pass between this test
    // and others that use it.
    GameParams.Clear();
    GameParams.At(Param::TableauFirstCard, 0) = 91;
    GameParams.At(Param::TableauFirstCard, 39) = -1;
    GameParams.At(Param::FoundationBase, 0) = 1;
    // The argument picks the direction: false saves the current values, true puts the saved ones
    // back.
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

} // namespace
