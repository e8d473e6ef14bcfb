// own
#include "core/widgets/sort_grid.h"
#include "tests/support/fake_services.h"

// Qt
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A shown grid with a header and the given data rows (each row's cells from column 0).
class SortGridTest : public ::testing::Test {
protected:
    void Fill(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows)
    {
        grid.SetColCount(static_cast<int>(header.size()));
        grid.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int c = 0; c < static_cast<int>(header.size()); ++c)
            grid.SetCells(c, 0, header[c]);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                grid.SetCells(c, r + 1, rows[r][c]);
        }
        grid.resize(400, 300);
        grid.show();
    }
    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 1; row < grid.RowCount(); ++row)
            texts.push_back(grid.Cells(column, row));
        return texts;
    }
    void ClickHeader(int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QHeaderView* header = grid.horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5);
        QTest::mousePress(header->viewport(), button, Qt::NoModifier, at);
        QTest::mouseRelease(header->viewport(), button, Qt::NoModifier, at);
    }

    ScopedFakeServices services;
    TSortGrid grid;
};

TEST(SortGridTexts, ReadInFixedFormsWhateverTheLocale)
{
    struct Case {
        const char* text;
        bool number;
        bool date;
        bool time;
    };
    const Case cases[] = {
        {"1234567", true, false, false}, {"-12.5", true, false, false},  {" 42 ", true, false, false},
        {"+7", true, false, false},      {"1,234", false, false, false}, {"12,5", false, false, false},
        {"inf", false, false, false},    {"0x1A", false, false, false},  {"2026-12-14", false, true, false},
        {"14/12/2026", false, true, false}, {"14/12/26", false, true, false}, {"29/02/2025", false, false, false},
        {"2024-02-29 10:30", false, true, false}, {"31/04/2026", false, false, false}, {"1:02:03", false, false, true},
        {"125:00", false, false, true},  {"10:5", false, false, false},   {"", false, false, false},
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(ReadGridNumber(c.text, &value), c.number) << c.text;
        EXPECT_EQ(ReadGridDate(c.text, 2026, &value), c.date) << c.text;
        EXPECT_EQ(ReadGridTime(c.text, &value), c.time) << c.text;
    }
    double a = 0, b = 0;
    // Two-digit years fall in the hundred years from 50 years back: 76 is 1976, 75 is 2075.
    ASSERT_TRUE(ReadGridDate("01/01/76", 2026, &a));
    ASSERT_TRUE(ReadGridDate("01/01/1976", 2026, &b));
    EXPECT_EQ(a, b);
    ASSERT_TRUE(ReadGridDate("01/01/75", 2026, &a));
    ASSERT_TRUE(ReadGridDate("2075-01-01", 2026, &b));
    EXPECT_EQ(a, b);
}

TEST(SortGridTexts, SortedOrderTable)
{
    using S = TSortStyle;
    const auto up = TSortDirection::sdAscending;
    const auto down = TSortDirection::sdDescending;
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        S style;
        TSortDirection direction;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"ties keep their order ascending", {"b", "a", "b", "a"}, S::ssNormal, up, {1, 3, 0, 2}},
        {"ties keep their order descending", {"b", "a", "b", "a"}, S::ssNormal, down, {0, 2, 1, 3}},
        {"case does not count", {"b", "A", "a", "B"}, S::ssNormal, up, {1, 2, 0, 3}},
        {"numbers by value, thousands after hundreds", {"999", "1000", "25", "-3", "1000"}, S::ssNumeric, up,
         {3, 2, 0, 1, 4}},
        {"numbers descending", {"999", "1000", "25.5"}, S::ssNumeric, down, {1, 0, 2}},
        {"an empty number sorts first ascending", {"5", "", "-7"}, S::ssNumeric, up, {1, 2, 0}},
        {"an empty number sorts last descending", {"5", "", "-7"}, S::ssNumeric, down, {0, 2, 1}},
        {"text in a number column stays put", {"x", "2", "1"}, S::ssNumeric, up, {0, 2, 1}},
        {"dates across years", {"2026-01-05", "2025-12-31", "2026-01-04 23:59"}, S::ssDateTime, up, {1, 2, 0}},
        {"day-first dates across years", {"05/01/2026", "31/12/2025", "01/02/2025"}, S::ssDateTime, up, {2, 1, 0}},
        {"two-digit years across the century", {"01/01/01", "01/01/99", "01/01/2000"}, S::ssDateTime, up, {1, 2, 0}},
        {"an empty date sorts first", {"2026-01-05", "", "2020-01-01"}, S::ssDateTime, up, {1, 2, 0}},
        {"times past a day", {"25:00:00", "9:59:59", "10:00:00"}, S::ssTime, up, {1, 2, 0}},
        {"an empty time compares equal", {"10:00", "", "9:00"}, S::ssTime, up, {2, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortedOrder(c.texts, c.style, false, c.direction, 2026), c.order) << c.what;
    EXPECT_EQ(SortedOrder({"b", "A", "a", "B"}, S::ssNormal, true, up, 2026), (std::vector<int>{1, 3, 2, 0}))
        << "with case, capitals first";
}

TEST(SortGridTexts, DetectsTheColumnStyle)
{
    struct Case {
        std::vector<std::string> texts;
        TSortStyle style;
    };
    const Case cases[] = {
        {{"12", " ", "-3.5", ""}, TSortStyle::ssNumeric},
        {{"", "  "}, TSortStyle::ssNumeric},
        {{"2026-12-14", "", "01/02/03"}, TSortStyle::ssDateTime},
        {{"12", "2026-12-14"}, TSortStyle::ssNormal},
        {{"10:30", "11:00"}, TSortStyle::ssNormal},
        {{"Klondike", "7"}, TSortStyle::ssNormal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectColumnStyle(c.texts, 2026), c.style) << c.texts[0];
}

TEST(SortGridTexts, HeaderShortensToTwoDots)
{
    // Every character 10 pixels wide.
    const auto measure = [](const std::string& text) { return static_cast<int>(text.size()) * 10; };
    EXPECT_EQ(ShortenedHeaderText("Statistics", 80, measure), "Statis..");
    EXPECT_EQ(ShortenedHeaderText("Statistics", 100, measure), "Statistics");
    EXPECT_EQ(ShortenedHeaderText("Statistics", 5, measure), "S..") << "never below three characters";
    EXPECT_EQ(ShortenedHeaderText("W", 5, measure), "W");
}

TEST_F(SortGridTest, HeaderClicksSortUpDownAndRightClickDown)
{
    Fill({"Game", "Score"}, {{"Klondike", "120"}, {"Spider", "1500"}, {"FreeCell", "80"}});
    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"80", "120", "1500"}));
    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1500", "120", "80"}));
    ClickHeader(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"80", "120", "1500"}));
    ClickHeader(0, Qt::RightButton);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Spider", "Klondike", "FreeCell"}));
    ClickHeader(0, Qt::RightButton);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Spider", "Klondike", "FreeCell"}));
    EXPECT_EQ(grid.SortOptions.SortCol, 0);
    // Whole rows move.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1500", "120", "80"}));
}

TEST_F(SortGridTest, PressOnOneHeaderAndReleaseOnAnotherDoesNotSort)
{
    Fill({"Game", "Score"}, {{"b", "2"}, {"a", "1"}});
    QHeaderView* header = grid.horizontalHeader();
    const QPoint first(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, 5);
    const QPoint second(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, 5);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(grid.PressedHeader(), 0);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(grid.PressedHeader(), -1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"b", "a"}));
    grid.HeaderPressed(0);
    grid.HeaderReleased(0, false, true);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"b", "a"})) << "a press that ended a resize";
}

TEST_F(SortGridTest, SecondaryColumnsBreakTies)
{
    Fill({"Player", "Game", "Score"},
         {{"Ann", "Spider", "10"}, {"Bob", "Klondike", "30"}, {"Ann", "Klondike", "20"}, {"Bob", "Spider", "5"}});
    grid.SecondaryIndex = "2, 1";
    grid.SortByColumn(0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Ann", "Ann", "Bob", "Bob"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"10", "20", "5", "30"}));
    grid.SecondaryIndex = "0,x";
    grid.SortByColumn(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Klondike", "Klondike", "Spider", "Spider"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Ann", "Bob", "Ann", "Bob"})) << "a key that is no number is left out";
}

TEST_F(SortGridTest, SortEventsAndTheCasesThatDoNotSort)
{
    Fill({"Game"}, {{"b"}});
    std::vector<std::string> events;
    grid.OnBeginSort = [&](TSortGrid&, int column) { events.push_back("begin " + std::to_string(column)); };
    grid.OnEndSort = [&](TSortGrid&, int column) { events.push_back("end " + std::to_string(column)); };
    grid.SortByColumn(0);
    EXPECT_EQ(events, std::vector<std::string>{"begin 0"}) << "one data row is not sorted";

    TSortGrid hidden;
    hidden.SetColCount(2);
    hidden.SetRowCount(3);
    hidden.SetCells(0, 1, "b");
    hidden.SetCells(0, 2, "a");
    hidden.SortByColumn(1);
    EXPECT_EQ(hidden.SortOptions.SortCol, 0);
    EXPECT_EQ(hidden.Cells(0, 1), "b");
}

TEST_F(SortGridTest, TypedLetterSelectsTheNextRowThatBeginsWithIt)
{
    Fill({"Game"}, {{"Klondike"}, {"spider"}, {"FreeCell"}, {"Scorpion"}, {"Golf"}});
    grid.setFocus();
    grid.MoveTo(0, 1);
    QTest::keyClick(&grid, Qt::Key_S, Qt::NoModifier, 0);
    EXPECT_EQ(grid.Row(), 2);
    QTest::keyClicks(&grid, "s");
    EXPECT_EQ(grid.Row(), 4);
    QTest::keyClicks(&grid, "s");
    EXPECT_EQ(grid.Row(), 2) << "wraps round to the top";
    QTest::keyClicks(&grid, "z");
    EXPECT_EQ(grid.Row(), 2) << "no row begins with it";
    QTest::keyClicks(&grid, "k");
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(SortGridTest, FilterHidesAndRestoresRows)
{
    Fill({"Game", "Player"}, {{"Klondike", "Ann"}, {"Spider", "Bob"}, {"Golf", "ann"}, {"FreeCell", "Cy"}});
    grid.SearchOptions.SearchText = "ANN";
    grid.SetFiltered(true);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Golf", "Klondike"})) << "filtered rows are sorted again";
    EXPECT_EQ(grid.HiddenRowCount(), 2);
    grid.SetFiltered(false);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"FreeCell", "Golf", "Klondike", "Spider"}));

    grid.SearchOptions.SearchText = "nobody";
    grid.SetFiltered(true);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(Column(0), std::vector<std::string>{""}) << "one empty row shows that nothing matched";
    EXPECT_EQ(grid.HiddenRowCount(), -4);
    grid.SetFiltered(false);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"FreeCell", "Golf", "Klondike", "Spider"}));

    grid.SearchOptions.SearchCol = 1;
    grid.SearchOptions.SearchText = "Bob";
    grid.SearchOptions.CaseSensitive = true;
    EXPECT_TRUE(grid.Search(1));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 1);
    grid.SearchOptions.SearchText = "bob";
    EXPECT_FALSE(grid.Search(1));
}

TEST_F(SortGridTest, RowAndColumnEditing)
{
    Fill({"A", "B"}, {{"1", "x"}, {"2", "y"}, {"3", "z"}});
    std::vector<std::string> events;
    grid.OnRowInsert = [&](TSortGrid&, int i) { events.push_back("row+ " + std::to_string(i)); };
    grid.OnRowDelete = [&](TSortGrid&, int i) { events.push_back("row- " + std::to_string(i)); };
    grid.InsertRow(2);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "", "2", "3"}));
    EXPECT_EQ(grid.Row(), 2);
    grid.DeleteRow(1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"", "2", "3"}));
    grid.SwapRows(3, 1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"3", "2", ""}));
    grid.SwapColumns(0, 1);
    EXPECT_EQ(grid.Cells(0, 0), "B");
    EXPECT_EQ(Column(1), (std::vector<std::string>{"3", "2", ""}));
    EXPECT_EQ(events, (std::vector<std::string>{"row+ 2", "row- 1"}));

    grid.ExtendedKeys = true;
    grid.SetRowCount(2);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.RowCount(), 2) << "the last data row stays";
    grid.SetColCount(1);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid.ColCount(), 1) << "the last column stays";
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(grid.RowCount(), 3);
}

TEST_F(SortGridTest, ClearMoveToAndAutoSize)
{
    Fill({"Game", "Won", ""}, {{"Klondike", "12"}, {"Spider", "3"}});
    grid.MoveTo(-5, 0);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.Row(), 1);

    const QFontMetrics metrics(grid.font());
    const int widest = metrics.horizontalAdvance("Klondike");
    grid.SortOptions.SortCol = 0;
    grid.AutoSizeColumns();
    EXPECT_EQ(grid.ColWidths(0), widest + 12 + metrics.horizontalAdvance("X")) << "the sort column has room for a mark";
    EXPECT_EQ(grid.ColWidths(2), metrics.horizontalAdvance("xx")) << "an empty column";

    grid.Clear();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(0, 0), "Game");
    EXPECT_EQ(grid.Cells(0, 1), "");
    grid.SetRowCount(3);
    EXPECT_EQ(grid.Cells(0, 2), "") << "cleared rows do not come back";
}

TEST_F(SortGridTest, RowSchemesAndTheCurrentRow)
{
    Fill({"A", "B"}, {{"1", "2"}, {"3", "4"}, {"5", "6"}});
    grid.MoveTo(0, 3);
    const auto brush = [&](int column, int row) { return grid.CellFormat(column, row, TGridDrawState()).Brush; };
    grid.m_CellsColor = 2;
    EXPECT_EQ(brush(0, 1), kSortGridCream);
    EXPECT_EQ(brush(1, 1), QColor(Qt::white));
    EXPECT_EQ(brush(0, 2), kSortGridMint);
    EXPECT_EQ(brush(1, 2), kSortGridCyan);
    EXPECT_EQ(brush(0, 3), kSortGridCurrentRow);
    grid.m_CellsColor = 1;
    EXPECT_EQ(brush(1, 2), kSortGridCyan);
    EXPECT_EQ(brush(1, 1), QColor(Qt::white));
    grid.m_CellsColor = 7;
    EXPECT_EQ(brush(0, 1), QColor(Qt::black));
    grid.OnGetCellFormat = [](TSortGrid&, int, int row, const TGridDrawState& state, TFormatOptions& format) {
        if (!state.fixed && row == 2)
            format.Brush = Qt::red;
    };
    EXPECT_EQ(brush(0, 2), QColor(Qt::red));
}

TEST_F(SortGridTest, HeaderTextEndsInDotsWhenTooWide)
{
    Fill({"Statistics"}, {{"1"}});
    const QFontMetrics metrics(grid.horizontalHeader()->font());
    const int fitsEight = metrics.horizontalAdvance("Statisti") + 1;
    EXPECT_EQ(grid.HeaderTextToShow(0, fitsEight), "Statis..");
    EXPECT_EQ(grid.HeaderTextToShow(0, 500), "Statistics");
}

}  // namespace
