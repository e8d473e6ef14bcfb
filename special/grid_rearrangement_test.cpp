// own
#include "special/grid_rearrangement.h"
#include "core/cards/card_numbers.h"
#include "core/settings/shared_tables.h"
#include "engine/play/engine_play_steps.h"
#include "engine/params/game_params.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "tests/support/fake_table.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Places named by a letter each: the tableau written as a string, one character per place, '.'
// for an empty place. Each letter stands for the card of that letter's number (a = 1), so a test
// reads which card went where.
class GridRearrangementTest : public ::testing::Test {
protected:
    void SetUp() override { PlaySteps::Set(&EnginePlaySteps()); }
    void TearDown() override { PlaySteps::Set(nullptr); }

    void Lay(const std::string& places)
    {
        GameParams.Set(Param::TableauCount, static_cast<int>(places.size()));
        for (std::size_t p = 0; p < places.size(); ++p)
            TableauPiles[p] = places[p] == '.' ? std::string() : PileOf({places[p] - 'a' + 1});
    }
    std::string Places() const
    {
        std::string out;
        for (int p = 0; p < GameParams.TableauCount(); ++p) {
            const std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
            out += pile.empty() ? '.' : static_cast<char>('a' + ParseCardCode(pile.substr(0, 3)) - 1);
        }
        return out;
    }
    RulesTable table;
};

struct RearrangeCase {
    const char* what;
    std::string before;
    std::string waste;  // pile strings of the waste and the stock, cards named by letter
    std::string stock;
    std::string after;
    std::string wasteAfter;
    std::string stockAfter;
};

std::string LetterPile(const std::string& letters)
{
    std::string pile;
    for (char c : letters)
        pile += PileOf({c - 'a' + 1});
    return pile;
}

TEST_F(GridRearrangementTest, GravityGridFallsAndRefillsTheTopRow)
{
    const RearrangeCase cases[] = {
        {"a hole at the bottom: the column drops, the top takes the waste", "abcdefghijklmnop.rst", "x", "y",
         "axcdefbhijkgmnoplrst", "", "y"},
        {"waste empty: the top comes from the stock", "abcdefghijklmnop.rst", "", "y", "aycdefbhijkgmnoplrst", "",
         ""},
        {"waste and stock empty: the top place stays empty", "abcdefghijklmnop.rst", "", "", "a.cdefbhijkgmnoplrst",
         "", ""},
        {"two holes: one pass leaves the bottom one", "abcdefghijk.mnop.rst", "", "y", "aycdefbhijkgmnop.rst", "",
         ""},
    };
    for (const RearrangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTableModel();
        Lay(c.before);
        StockPiles[1] = LetterPile(c.waste);
        StockPiles[0] = LetterPile(c.stock);
        RefillGrid();
        EXPECT_EQ(Places(), c.after);
        EXPECT_EQ(StockPiles[1], LetterPile(c.wasteAfter));
        EXPECT_EQ(StockPiles[0], LetterPile(c.stockAfter));
    }
}

TEST_F(GridRearrangementTest, RowsOfSevenCloseTheirGaps)
{
    Lay("..c..f.hijklmnopqrstu");
    EXPECT_FALSE(RowHasSingleCard(0));
    CompactRow(3);
    EXPECT_EQ(Places(), "cf.....hijklmnopqrstu");
    Lay("a......hi....n.......");
    EXPECT_TRUE(RowHasSingleCard(6));
    EXPECT_FALSE(RowHasSingleCard(7));
    EXPECT_FALSE(RowHasSingleCard(14)) << "an empty row";
    EXPECT_FALSE(RowHasSingleCard(21));
    CompactRow(13);
    EXPECT_EQ(Places(), "a......hin...........");
    CompactRow(30);  // off the rows: nothing moves
    EXPECT_EQ(Places(), "a......hin...........");
}

TEST_F(GridRearrangementTest, ShiftsKeepTheOrderOfTheOccupiedPlaces)
{
    Lay("a.c..fg.i");
    ShiftTableauPiles();
    EXPECT_EQ(Places(), "acfgi....");
    EXPECT_EQ(SnapshotCount(PileHistory), 0) << "the removal before it is the recorded step";
}

TEST_F(GridRearrangementTest, FillingSpacesFromTheLastPlaces)
{
    Lay("a.c.efghij");
    FillTableauSpace();
    EXPECT_EQ(Places(), "ajciefgh..");  // place 9 into 1, then place 8 into 3
    EXPECT_EQ(Places().size(), 10u);
    EXPECT_EQ(SnapshotCount(PileHistory), 1) << "all the shifts are one step";
    EXPECT_TRUE(table.services.messages.shown.empty());

    Lay("abcdef....");
    FillTableauSpace();
    EXPECT_EQ(table.services.messages.Texts(), std::vector<std::string>{"No tableau space to fill."});
    EXPECT_EQ(Places(), "abcdef....");

    table.services.messages.shown.clear();
    Lay("..........");
    FillTableauSpace();
    EXPECT_TRUE(table.services.messages.shown.empty()) << "an empty tableau: nothing to say";
}

// A long row whose places stand 100 pixels apart: the place of a character position is the count
// of gap units before it. Each flight is written "card:from>to" by its x values.
class SlidingRowTable : public FakeTable {
public:
    void GridCardPlace(int& x, int& y, int& code, int position, int) override
    {
        const std::string& row = TableauPiles[0];
        int gaps = 0;
        for (std::size_t at = 0; at + 3 <= row.size() && static_cast<int>(at) + 1 < position; at += 3)
            gaps += row.compare(at, 3, "000") == 0 ? 1 : 0;
        x = 100 * gaps;
        y = 0;
        code = 0;
    }
    void AnimateCardMove(int code, int fromX, int, int toX, int, bool, bool, bool, bool) override
    {
        slides.push_back(std::to_string(code) + ":" + std::to_string(fromX) + ">" + std::to_string(toX));
    }
    std::vector<std::string> slides;
};

// The pile string of a long row: card numbers, 0 for a gap unit.
std::string SlidingRowPile(const std::vector<int>& units)
{
    std::string row;
    for (int unit : units)
        row += unit == 0 ? std::string("000") : PileOf({unit});
    return row;
}

TEST_F(GridRearrangementTest, TheLongRowSlidesBackOnePlaceAfterAClosedGap)
{
    struct Case {
        const char* what;
        std::vector<int> row;  // the row after the gap was closed, 0 a gap unit
        int position;          // the character where the gap was
        int fan;
        std::vector<std::string> slides;
    };
    const Case cases[] = {
        {"a card taken from the middle", {1, 0, 3, 0, 4}, 7, FanType::Grid, {"3:200>100", "4:300>200"}},
        {"the first card taken", {3, 0, 4}, 1, FanType::Grid, {"3:100>0", "4:200>100"}},
        {"the last card taken: nothing follows", {1, 0, 3}, 13, FanType::Grid, {}},
        {"a row that is no long row", {1, 0, 3, 0, 4}, 7, FanType::Down, {}},
    };
    SlidingRowTable rowTable;
    TableServices::Set(&rowTable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTableModel();
        GameParams.Set(Param::TableauCount, 1);
        GameParams.Set(Param::TableauFanType, c.fan);
        TableauPiles[0] = SlidingRowPile(c.row);
        rowTable.slides.clear();
        DealAlongRow(c.position);
        EXPECT_EQ(rowTable.slides, c.slides);
        EXPECT_EQ(TableauPiles[0], SlidingRowPile(c.row)) << "only a picture: the row stays as it is";
    }
    TableServices::Set(&table.fakeTable);
}

// Building rule 180: the card just dropped on a pile trades places with the card it landed on.
TEST_F(GridRearrangementTest, TheDroppedCardSlipsUnderTheCardItLandedOn)
{
    struct SlipCase {
        const char* what;
        std::string pile;  // bottom first, the last card the one just dropped
        char card;         // the card named as the dropped one
        bool landedOnFaceDown;
        std::string after;
    };
    const SlipCase cases[] = {
        {"the dropped card goes under the card it landed on", "ab", 'b', false, "ba"},
        {"only the top two cards of a longer pile trade places", "cab", 'b', false, "cba"},
        {"a card alone on the pile stays", "b", 'b', false, "b"},
        {"a card that is not on top changes nothing", "ab", 'a', false, "ab"},
        {"a face-down card it landed on stays covered", "ab", 'b', true, "ab"},
    };
    GameParams.Set(Param::TableauCount, 2);
    for (const SlipCase& c : cases) {
        SCOPED_TRACE(c.what);
        TableauPiles[1] = LetterPile(c.pile);
        for (char letter : c.pile)
            SetCardFace(letter - 'a' + 1, FaceUp);
        if (c.landedOnFaceDown)
            SetCardFace(c.pile[c.pile.size() - 2] - 'a' + 1, FaceDown);
        const int snapshots = SnapshotCount(PileHistory);
        SwapCardsAnimated(c.card - 'a' + 1, 1);
        EXPECT_EQ(TableauPiles[1], LetterPile(c.after));
        EXPECT_EQ(SnapshotCount(PileHistory), snapshots) << "no undo step of its own";
    }
}

TEST_F(GridRearrangementTest, TwoCardsTradePlacesAsOneStep)
{
    Lay("abcde");
    SwapTableauCards(0, 3);
    EXPECT_EQ(Places(), "dbcae");
    EXPECT_EQ(SnapshotCount(PileHistory), 1);
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    UndoRedoMove(true);
    EXPECT_EQ(Places(), "abcde");
}

}  // namespace
