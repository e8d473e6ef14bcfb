#pragma once
// TSortGrid: the program's table of texts (scores, logs, statistics, series, game lists). A grid
// of cells addressed as (column, row) with one header row, row 0, shown by a Qt table view over a
// model of its own. A click on a header sorts by that column (again: the other way round; a right
// click: descending), keeping equal rows in their order and breaking ties by the columns of
// SecondaryIndex; numbers, dates and times sort as such in the forms of core/widgets/sort_grid_compare.h.
// Rows are coloured by a scheme, header texts too wide for their column end in "..", a typed
// character jumps to the next row whose first column begins with it, and a search can filter the
// rows down to those that hold a text (and bring the others back).
//
// Rows beyond the row count keep their texts, as with the classic string grid: lowering the row
// count and raising it again shows them again. The filter relies on it.

// own
#include "core/widgets/sort_grid_compare.h"

// Qt
#include <QColor>
#include <QFont>
#include <QTableView>

// std
#include <functional>
#include <string>
#include <vector>

class QHeaderView;
class QPainter;
class SortGridModel;
class SortGridHeader;

enum class TCellBevelStyle { cbNone, cbRaised, cbLowered };
enum class TVertAlignment { taTopJustify, taBottomJustify, taMiddle };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TSearchOptions {
    bool Filtered = false;  // written through TSortGrid::SetFiltered
    int SearchCol = -1;     // -1: every column
    bool CaseSensitive = false;
    std::string SearchText;
};

// Settings only: nothing in the grid reads them.
struct TPrintOptions {
    std::string JobTitle;
    std::string PageTitle;
    unsigned Copies = 0;
    unsigned FromRow = 0;
    unsigned ToRow = 0;
    unsigned PreviewPage = 0;
};

struct TGridDrawState {
    bool fixed = false;     // the header row
    bool focused = false;   // the current cell of a grid that has the focus
    bool selected = false;  // inside the selection
};

// A cell's look, which OnGetCellFormat may change before the cell is drawn.
struct TFormatOptions {
    QColor Brush;
    QFont Font;
    QColor FontColor;
    TAlignment AlignmentHorz = TAlignment::taLeftJustify;
    TVertAlignment AlignmentVert = TVertAlignment::taTopJustify;
    TCellBevelStyle BevelStyle = TCellBevelStyle::cbNone;
    QColor BevelHighlight;
    QColor BevelShadow;
    bool HideText = false;
};

// The colours of the row schemes (m_CellsColor).
inline const QColor kSortGridCyan(222, 255, 255);
inline const QColor kSortGridCream(255, 255, 200);
inline const QColor kSortGridMint(204, 255, 204);
inline const QColor kSortGridCurrentRow(0, 128, 128);

class TSortGrid : public QTableView {
    Q_OBJECT
public:
    explicit TSortGrid(QWidget* owner = nullptr);
    ~TSortGrid() override;

    // --- The cells (row 0 is the header)
    int RowCount() const;
    void SetRowCount(int rows);  // at least 2: the header and one data row
    int ColCount() const;
    void SetColCount(int columns);  // at least 1
    std::string Cells(int column, int row) const;
    void SetCells(int column, int row, const std::string& text);
    int ColWidths(int column) const;
    void SetColWidths(int column, int width);
    int DefaultRowHeight() const;
    // The current cell.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // The first data row in view.
    int TopRow() const;

    // --- Settings
    int m_CellsColor = 2;
    std::string m_CellsAlignment;
    TSearchOptions SearchOptions;
    TSortOptions SortOptions;
    TPrintOptions PrintOptions;
    bool MultiSelect = false;
    bool ExtendedKeys = false;
    bool UpdateOnSizeChange = false;
    std::string SecondaryIndex;
    int FixedRows() const { return 1; }
    TAlignment AlignmentHorz() const { return alignmentHorz_; }
    void SetAlignmentHorz(TAlignment alignment);
    TVertAlignment AlignmentVert() const { return alignmentVert_; }
    void SetAlignmentVert(TVertAlignment alignment);
    TCellBevelStyle BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TCellBevelStyle style);
    bool ProportionalScrollBars() const { return proportionalScrollBars_; }
    void SetProportionalScrollBars(bool on);
    // Stores the flag; switching it on filters by SearchOptions at once and switching it off brings
    // back the rows the last filter hid.
    void SetFiltered(bool on);
    // Rows the last filter hid (negative when nothing matched: 1 - the row count before it).
    int HiddenRowCount() const { return hiddenRows_; }

    // --- Events
    std::function<void(TSortGrid&, int column, int row, const TGridDrawState&, TFormatOptions&)> OnGetCellFormat;
    std::function<void(TSortGrid&, int)> OnRowInsert, OnRowDelete, OnColumnInsert, OnColumnDelete;
    std::function<void(TSortGrid&)> OnColumnWidthsChanged, OnRowHeightsChanged;
    std::function<void(TSortGrid&, int oldColCount, int oldRowCount)> OnSizeChanged;
    std::function<void(TSortGrid&, int column)> OnBeginSort, OnEndSort;

    // --- Operations
    TSortStyle DetectSortStyle(int column) const;
    void UpdateScrollPage();
    void SortByColumn(int column);
    // Empties every data row and leaves the header and one empty data row.
    void Clear();
    // Hourglass pointer, the parent's repaints held back, re-sorting on size changes off; pairs may
    // nest.
    void BeginUpdate();
    void EndUpdate();
    void MoveTo(int column, int row);
    void InsertRow(int index);
    void InsertColumn(int index);
    void DeleteRow(int row);
    void DeleteColumn(int column);
    void MoveRow(int from, int to);
    void MoveColumn(int from, int to);
    void SwapRows(int a, int b);
    void SwapColumns(int a, int b);
    void AutoSizeColumn(int column);
    void AutoSizeColumns();
    // Looks for SearchOptions.SearchText from that row on; true when a row holds it.
    bool Search(int firstRow);

    // --- Marking of several rows (with MultiSelect)
    bool RowMarked(int row) const;
    void ClearMarks();
    void MarkRows(int from, int to);

    // --- Drawing (the header view and the cell painter use these)
    TFormatOptions CellFormat(int column, int row, const TGridDrawState& state);
    void DrawCell(QPainter& painter, const QRect& rect, int column, int row, const TGridDrawState& state);
    // The text a header cell shows in a column of that width.
    std::string HeaderTextToShow(int column, int width) const;
    // The header click: press and release on the header row at a column; right for the right
    // button; resized when the press ended a resize of a column.
    void HeaderPressed(int column);
    void HeaderReleased(int column, bool right, bool resized);
    int PressedHeader() const { return pressedHeader_; }
    // The typed-character jump: true when a row was selected.
    bool JumpToLetter(char key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void SizeChanged(int oldColCount, int oldRowCount);
    void SyncCurrentIndex();
    void FitRowHeight();
    int TextWidth(const std::string& text, const QFont& font) const;
    int VisibleRowCount() const;
    void RestoreFilteredRows();

    SortGridModel* model_ = nullptr;
    SortGridHeader* header_ = nullptr;
    int col_ = 0;
    int row_ = 1;
    TAlignment alignmentHorz_ = TAlignment::taLeftJustify;
    TVertAlignment alignmentVert_ = TVertAlignment::taTopJustify;
    TCellBevelStyle bevelStyle_ = TCellBevelStyle::cbNone;
    bool proportionalScrollBars_ = false;
    int hiddenRows_ = 0;
    int updateDepth_ = 0;
    bool savedUpdateOnSizeChange_ = false;
    bool parentUpdatesWereOn_ = true;
    std::vector<bool> marks_;
    int anchorRow_ = 1;
    int pressRow_ = -1;
    int pressCol_ = -1;
    int pressedHeader_ = -1;
    int leftColumnAtPress_ = 0;
};
