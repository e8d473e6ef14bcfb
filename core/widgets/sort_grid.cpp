// own
#include "core/widgets/sort_grid.h"
#include "core/services/services.h"

// Qt
#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

// std
#include <algorithm>
#include <sstream>

// The cells behind the view: row 0 is the header, the view shows rows 1 onward. Rows and
// columns beyond the counts keep their texts.
class SortGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : rows_ - 1;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : columns_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return QString::fromLatin1(Cell(index.column(), index.row() + 1).c_str());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return QString::fromLatin1(Cell(section, 0).c_str());
    }

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    const std::string& Cell(int column, int row) const
    {
        static const std::string kEmpty;
        if (row < 0 || column < 0 || row >= static_cast<int>(cells_.size()) ||
            column >= static_cast<int>(cells_[row].size()))
            return kEmpty;
        return cells_[row][column];
    }
    void SetCell(int column, int row, const std::string& text)
    {
        if (row < 0 || column < 0)
            return;
        if (row >= static_cast<int>(cells_.size()))
            cells_.resize(row + 1);
        if (column >= static_cast<int>(cells_[row].size()))
            cells_[row].resize(column + 1);
        cells_[row][column] = text;
        if (row == 0 && column < columns_)
            Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        else if (row < rows_ && column < columns_)
            Q_EMIT dataChanged(index(row - 1, column), index(row - 1, column));
    }
    void SetRows(int rows)
    {
        if (rows == rows_)
            return;
        if (rows > rows_) {
            beginInsertRows(QModelIndex(), rows_ - 1, rows - 2);
            rows_ = rows;
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), rows - 1, rows_ - 2);
            rows_ = rows;
            endRemoveRows();
        }
    }
    void SetColumns(int columns)
    {
        if (columns == columns_)
            return;
        if (columns > columns_) {
            beginInsertColumns(QModelIndex(), columns_, columns - 1);
            columns_ = columns;
            endInsertColumns();
        } else {
            beginRemoveColumns(QModelIndex(), columns, columns_ - 1);
            columns_ = columns;
            endRemoveColumns();
        }
    }
    // Every shown text may have changed (sorts and moves keep the counts).
    void AllChanged()
    {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 2, columns_ - 1));
    }
    std::vector<std::vector<std::string>>& Storage() { return cells_; }
    void EnsureStored(int rows, int columns)
    {
        if (static_cast<int>(cells_.size()) < rows)
            cells_.resize(rows);
        for (auto& row : cells_) {
            if (static_cast<int>(row.size()) < columns)
                row.resize(columns);
        }
    }

private:
    std::vector<std::vector<std::string>> cells_;
    int rows_ = 2;
    int columns_ = 5;
};

// The header row, drawn by the grid's own cell painter; a pressed header cell shows inverted
// until the release.
class SortGridHeader : public QHeaderView {
public:
    explicit SortGridHeader(TSortGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
        setSectionResizeMode(QHeaderView::Interactive);
        setMinimumSectionSize(1);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        TGridDrawState state;
        state.fixed = true;
        grid_->DrawCell(*painter, rect, logicalIndex, 0, state);
        // The header cells' edges, as the grid lines of the rows below.
        painter->save();
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        painter->setPen(palette().color(QPalette::Light));
        painter->drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
        painter->drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
        painter->restore();
        if (grid_->PressedHeader() == logicalIndex) {
            painter->save();
            painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter->fillRect(rect, Qt::white);
            painter->restore();
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        sizesAtPress_.clear();
        for (int i = 0; i < count(); ++i)
            sizesAtPress_.push_back(sectionSize(i));
        const int x = event->position().toPoint().x();
        const int column = logicalIndexAt(x);
        const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
        pressAtGrip_ = column < 0 || x - sectionViewportPosition(column) < grip ||
                       sectionViewportPosition(column) + sectionSize(column) - x <= grip;
        QHeaderView::mousePressEvent(event);
        grid_->HeaderPressed(column);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QHeaderView::mouseReleaseEvent(event);
        bool resized = pressAtGrip_ || static_cast<int>(sizesAtPress_.size()) != count();
        for (int i = 0; !resized && i < count(); ++i)
            resized = sizesAtPress_[i] != sectionSize(i);
        grid_->HeaderReleased(logicalIndexAt(event->position().toPoint().x()), event->button() == Qt::RightButton,
                              resized);
    }

private:
    TSortGrid* grid_;
    std::vector<int> sizesAtPress_;
    bool pressAtGrip_ = false;
};

namespace {

class SortGridCellPainter : public QStyledItemDelegate {
public:
    explicit SortGridCellPainter(TSortGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TGridDrawState state;
        state.selected = (option.state & QStyle::State_Selected) != 0;
        state.focused = grid_->hasFocus() && index.row() + 1 == grid_->Row() && index.column() == grid_->Col();
        grid_->DrawCell(*painter, option.rect, index.column(), index.row() + 1, state);
    }

private:
    TSortGrid* grid_;
};

int SortGridCurrentYear() { return Services::Clock().Now().year; }

}  // namespace

TSortGrid::TSortGrid(QWidget* owner) : QTableView(owner), model_(new SortGridModel(this))
{
    setModel(model_);
    header_ = new SortGridHeader(this);
    setHorizontalHeader(header_);
    header_->setStretchLastSection(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(16);
    header_->setFixedHeight(16);
    header_->setDefaultSectionSize(64);
    setItemDelegate(new SortGridCellPainter(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    model_->EnsureStored(2, 5);
    marks_.assign(2, false);
    marks_[1] = true;
    connect(header_, &QHeaderView::sectionResized, this, [this] {
        if (OnColumnWidthsChanged)
            OnColumnWidthsChanged(*this);
        UpdateScrollPage();
    });
    SyncCurrentIndex();
}

TSortGrid::~TSortGrid() = default;

// --- Cells

int TSortGrid::RowCount() const { return model_->Rows(); }
int TSortGrid::ColCount() const { return model_->Columns(); }

void TSortGrid::SetRowCount(int rows)
{
    rows = std::max(rows, 2);
    const int oldRows = RowCount();
    if (rows == oldRows)
        return;
    model_->EnsureStored(rows, ColCount());
    model_->SetRows(rows);
    row_ = std::min(row_, rows - 1);
    SyncCurrentIndex();
    SizeChanged(ColCount(), oldRows);
}

void TSortGrid::SetColCount(int columns)
{
    columns = std::max(columns, 1);
    const int oldColumns = ColCount();
    if (columns == oldColumns)
        return;
    model_->EnsureStored(RowCount(), columns);
    model_->SetColumns(columns);
    col_ = std::min(col_, columns - 1);
    SyncCurrentIndex();
    SizeChanged(oldColumns, RowCount());
}

std::string TSortGrid::Cells(int column, int row) const { return model_->Cell(column, row); }

void TSortGrid::SetCells(int column, int row, const std::string& text)
{
    model_->SetCell(column, row, text);
    if (column == 0 && row == 0)
        FitRowHeight();
}

int TSortGrid::ColWidths(int column) const { return columnWidth(column); }
void TSortGrid::SetColWidths(int column, int width) { setColumnWidth(column, width); }
int TSortGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

int TSortGrid::TopRow() const { return std::max(1, rowAt(0) + 1); }

void TSortGrid::SizeChanged(int oldColCount, int oldRowCount)
{
    UpdateScrollPage();
    if (UpdateOnSizeChange)
        SortByColumn(SortOptions.SortCol);
    if (OnSizeChanged)
        OnSizeChanged(*this, oldColCount, oldRowCount);
}

void TSortGrid::SyncCurrentIndex()
{
    const QModelIndex index = model_->index(row_ - 1, col_);
    if (index.isValid() && currentIndex() != index)
        setCurrentIndex(index);
}

void TSortGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid()) {
        row_ = current.row() + 1;
        col_ = current.column();
    }
    viewport()->update();
}

// --- Settings

void TSortGrid::SetAlignmentHorz(TAlignment alignment)
{
    alignmentHorz_ = alignment;
    viewport()->update();
    header_->viewport()->update();
}

void TSortGrid::SetAlignmentVert(TVertAlignment alignment)
{
    alignmentVert_ = alignment;
    viewport()->update();
    header_->viewport()->update();
}

void TSortGrid::SetBevelStyle(TCellBevelStyle style)
{
    bevelStyle_ = style;
    viewport()->update();
}

void TSortGrid::SetProportionalScrollBars(bool on)
{
    proportionalScrollBars_ = on;
    UpdateScrollPage();
}

void TSortGrid::UpdateScrollPage()
{
    // Qt's scroll bars size their thumbs to the visible part by themselves: the view keeps the
    // page steps in step with the rows and columns in view, with or without the setting.
}

// --- Sorting

TSortStyle TSortGrid::DetectSortStyle(int column) const
{
    std::vector<std::string> texts;
    for (int row = 1; row < RowCount(); ++row)
        texts.push_back(Cells(column, row));
    return DetectColumnStyle(texts, SortGridCurrentYear());
}

void TSortGrid::SortByColumn(int column)
{
    if (!isVisible())
        return;
    const TSortStyle savedStyle = SortOptions.SortStyle;
    if (OnBeginSort)
        OnBeginSort(*this, column);
    BeginUpdate();
    SortOptions.SortCol = column;
    // The clicked column first, then the further keys in their order; the last is sorted first.
    std::vector<int> keys{column};
    std::stringstream list(SecondaryIndex);
    std::string entry;
    while (std::getline(list, entry, ',')) {
        try {
            std::size_t used = 0;
            const int key = std::stoi(entry, &used);
            if (key != column && key >= 0 && key < ColCount())
                keys.push_back(key);
        } catch (const std::exception&) {
            // A key that is not a column number is left out.
        }
    }
    const int year = SortGridCurrentYear();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        if (RowCount() <= 2)
            break;
        // Each key column is read in the style that fits it: a text column in front of a
        // number column does not make the numbers sort as texts.
        const TSortStyle style = savedStyle == TSortStyle::ssAutomatic ? DetectSortStyle(*key) : savedStyle;
        SortOptions.SortStyle = style;
        std::vector<std::string> texts;
        for (int row = 1; row < RowCount(); ++row)
            texts.push_back(Cells(*key, row));
        const std::vector<int> order =
            SortedOrder(texts, style, SortOptions.SortCaseSensitive, SortOptions.SortDirection, year);
        auto& storage = model_->Storage();
        std::vector<std::vector<std::string>> sorted;
        sorted.reserve(order.size());
        for (int from : order)
            sorted.push_back(std::move(storage[from + 1]));
        for (std::size_t i = 0; i < sorted.size(); ++i)
            storage[i + 1] = std::move(sorted[i]);
        model_->AllChanged();
        MoveTo(0, row_);
        if (OnEndSort)
            OnEndSort(*this, *key);
    }
    SortOptions.SortStyle = savedStyle;
    const bool lastColumnInView = horizontalScrollBar()->maximum() == 0 && column == ColCount() - 1;
    MoveTo(lastColumnInView ? 0 : column, row_);
    EndUpdate();
}

void TSortGrid::HeaderPressed(int column)
{
    leftColumnAtPress_ = horizontalScrollBar()->value();
    pressRow_ = 0;
    pressCol_ = column;
    pressedHeader_ = column;
    header_->viewport()->update();
}

void TSortGrid::HeaderReleased(int column, bool right, bool resized)
{
    // A click never scrolls sideways.
    horizontalScrollBar()->setValue(leftColumnAtPress_);
    const int pressed = pressCol_;
    pressedHeader_ = -1;
    pressRow_ = -1;
    pressCol_ = -1;
    if (!resized && column >= 0 && column == pressed) {
        if (right)
            SortOptions.SortDirection = TSortDirection::sdDescending;
        else if (SortOptions.SortDirection == TSortDirection::sdAscending && SortOptions.SortCol == column)
            SortOptions.SortDirection = TSortDirection::sdDescending;
        else
            SortOptions.SortDirection = TSortDirection::sdAscending;
        SortByColumn(column);
    }
    header_->viewport()->update();
    viewport()->update();
}

// --- Updates

void TSortGrid::BeginUpdate()
{
    if (updateDepth_++ > 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* parent = parentWidget();
    parentUpdatesWereOn_ = parent == nullptr || parent->updatesEnabled();
    if (parent != nullptr)
        parent->setUpdatesEnabled(false);
    savedUpdateOnSizeChange_ = UpdateOnSizeChange;
    UpdateOnSizeChange = false;
}

void TSortGrid::EndUpdate()
{
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    if (QWidget* parent = parentWidget(); parent != nullptr && parentUpdatesWereOn_)
        parent->setUpdatesEnabled(true);
    UpdateOnSizeChange = savedUpdateOnSizeChange_;
    QApplication::restoreOverrideCursor();
}

void TSortGrid::Clear()
{
    BeginUpdate();
    auto& storage = model_->Storage();
    for (std::size_t row = 1; row < storage.size(); ++row)
        std::fill(storage[row].begin(), storage[row].end(), std::string());
    SetRowCount(2);
    model_->AllChanged();
    AutoSizeColumns();
    EndUpdate();
}

// --- Moving about

int TSortGrid::VisibleRowCount() const
{
    const int height = std::max(1, DefaultRowHeight());
    return std::max(1, viewport()->height() / height);
}

void TSortGrid::MoveTo(int column, int row)
{
    column = std::max(column, 0);
    row = std::max(row, 1);
    if (column >= ColCount() || row >= RowCount())
        return;
    col_ = column;
    row_ = row;
    SyncCurrentIndex();
    const int visible = VisibleRowCount();
    const int lastTop = std::max(1, RowCount() - visible);
    const int top = row > lastTop ? lastTop : std::max(1, row - 1);
    verticalScrollBar()->setValue(top - 1);
    scrollTo(model_->index(row - 1, column), QAbstractItemView::EnsureVisible);
    viewport()->update();
}

void TSortGrid::MoveRow(int from, int to)
{
    if (from < 1 || to < 1 || from >= RowCount() || to >= RowCount() || from == to)
        return;
    auto& storage = model_->Storage();
    model_->EnsureStored(RowCount(), ColCount());
    std::vector<std::string> moved = std::move(storage[from]);
    storage.erase(storage.begin() + from);
    storage.insert(storage.begin() + to, std::move(moved));
    model_->AllChanged();
}

void TSortGrid::MoveColumn(int from, int to)
{
    if (from < 0 || to < 0 || from >= ColCount() || to >= ColCount() || from == to)
        return;
    model_->EnsureStored(RowCount(), ColCount());
    for (auto& row : model_->Storage()) {
        std::string moved = std::move(row[from]);
        row.erase(row.begin() + from);
        row.insert(row.begin() + to, std::move(moved));
    }
    std::vector<int> widths;
    for (int c = 0; c < ColCount(); ++c)
        widths.push_back(columnWidth(c));
    const int width = widths[from];
    widths.erase(widths.begin() + from);
    widths.insert(widths.begin() + to, width);
    for (int c = 0; c < ColCount(); ++c)
        setColumnWidth(c, widths[c]);
    model_->AllChanged();
}

void TSortGrid::SwapRows(int a, int b)
{
    if (a == b)
        return;
    if (a > b)
        std::swap(a, b);
    MoveRow(b, a);
    MoveRow(a + 1, b);
}

void TSortGrid::SwapColumns(int a, int b)
{
    if (a == b)
        return;
    if (a > b)
        std::swap(a, b);
    MoveColumn(b, a);
    MoveColumn(a + 1, b);
}

void TSortGrid::InsertRow(int index)
{
    SetRowCount(RowCount() + 1);
    MoveRow(RowCount() - 1, index);
    for (int column = 0; column < ColCount(); ++column)
        model_->SetCell(column, index, std::string());
    MoveTo(col_, index);
    if (OnRowInsert)
        OnRowInsert(*this, index);
}

void TSortGrid::InsertColumn(int index)
{
    SetColCount(ColCount() + 1);
    MoveColumn(ColCount() - 1, index);
    for (int row = 0; row < RowCount(); ++row)
        model_->SetCell(index, row, std::string());
    MoveTo(index, row_);
    if (OnColumnInsert)
        OnColumnInsert(*this, index);
}

void TSortGrid::DeleteRow(int row)
{
    if (row < 1 || row >= RowCount() || RowCount() <= 2)
        return;
    MoveRow(row, RowCount() - 1);
    for (int column = 0; column < ColCount(); ++column)
        model_->SetCell(column, RowCount() - 1, std::string());
    SetRowCount(RowCount() - 1);
    if (OnRowDelete)
        OnRowDelete(*this, row);
}

void TSortGrid::DeleteColumn(int column)
{
    if (column < 0 || column >= ColCount() || ColCount() <= 1)
        return;
    MoveColumn(column, ColCount() - 1);
    for (int row = 0; row < RowCount(); ++row)
        model_->SetCell(ColCount() - 1, row, std::string());
    SetColCount(ColCount() - 1);
    if (OnColumnDelete)
        OnColumnDelete(*this, column);
}

// --- Widths

int TSortGrid::TextWidth(const std::string& text, const QFont& font) const
{
    return QFontMetrics(font).horizontalAdvance(QString::fromLatin1(text.c_str()));
}

void TSortGrid::AutoSizeColumn(int column)
{
    int widest = 0;
    for (int row = 0; row < RowCount(); ++row) {
        TGridDrawState state;
        state.fixed = row == 0;
        const TFormatOptions format = CellFormat(column, row, state);
        widest = std::max(widest, TextWidth(Cells(column, row), format.Font));
    }
    if (column == SortOptions.SortCol)
        widest += 12;
    setColumnWidth(column, widest <= 0 ? TextWidth("xx", font()) : widest + TextWidth("X", font()));
}

void TSortGrid::AutoSizeColumns()
{
    for (int column = 0; column < ColCount(); ++column)
        AutoSizeColumn(column);
}

void TSortGrid::FitRowHeight()
{
    if (Cells(0, 0).empty())
        return;
    const int height = QFontMetrics(font()).height() + 3;
    if (height == DefaultRowHeight())
        return;
    verticalHeader()->setDefaultSectionSize(height);
    header_->setFixedHeight(height);
    if (OnRowHeightsChanged)
        OnRowHeightsChanged(*this);
    // The columns share out what the client width has to spare.
    int sum = 0;
    for (int column = 0; column < ColCount(); ++column)
        sum += columnWidth(column);
    const int spare = viewport()->width() - sum - 1;
    if (sum > 0 && spare > 0) {
        for (int column = 0; column < ColCount(); ++column)
            setColumnWidth(column, columnWidth(column) + spare * columnWidth(column) / sum);
    }
}

// --- Searching and filtering

bool TSortGrid::Search(int firstRow)
{
    const bool caseSensitive = SearchOptions.CaseSensitive;
    const std::string needle = caseSensitive ? SearchOptions.SearchText : GridLowerText(SearchOptions.SearchText);
    const auto matchingColumn = [&](int row) {
        if (needle.empty())
            return -1;
        const int first = SearchOptions.SearchCol < 0 ? 0 : SearchOptions.SearchCol;
        const int last = SearchOptions.SearchCol < 0 ? ColCount() - 1 : SearchOptions.SearchCol;
        for (int column = first; column <= last; ++column) {
            const std::string text = caseSensitive ? Cells(column, row) : GridLowerText(Cells(column, row));
            if (text.find(needle) != std::string::npos)
                return column;
        }
        return -1;
    };
    if (!SearchOptions.Filtered) {
        for (int row = std::max(firstRow, 1); row < RowCount(); ++row) {
            const int column = matchingColumn(row);
            if (column >= 0) {
                MoveTo(column, row);
                return true;
            }
        }
        return false;
    }
    // Matching rows gather at the top, in their order; the rest stay stored below the row count.
    int matches = 0;
    for (int row = std::max(firstRow, 1); row < RowCount(); ++row) {
        if (matchingColumn(row) >= 0) {
            ++matches;
            MoveRow(row, matches);
        }
    }
    MoveTo(0, 1);
    UpdateOnSizeChange = true;
    const int rows = RowCount();
    if (matches > 0) {
        hiddenRows_ = rows - matches - 1;
        SetRowCount(matches + 1);
    } else {
        // One empty row in front of the stored ones shows that nothing matched.
        hiddenRows_ = 1 - rows;
        auto& storage = model_->Storage();
        storage.insert(storage.begin() + 1, std::vector<std::string>(ColCount()));
        SetRowCount(2);
        model_->AllChanged();
    }
    return matches > 0;
}

void TSortGrid::RestoreFilteredRows()
{
    if (hiddenRows_ > 0) {
        SetRowCount(RowCount() + hiddenRows_);
    } else if (hiddenRows_ < 0) {
        // The empty row that stood for "no match" goes; the stored rows come back.
        auto& storage = model_->Storage();
        if (storage.size() > 1)
            storage.erase(storage.begin() + 1);
        SetRowCount(1 - hiddenRows_);
        model_->AllChanged();
    }
    hiddenRows_ = 0;
}

void TSortGrid::SetFiltered(bool on)
{
    const bool was = SearchOptions.Filtered;
    SearchOptions.Filtered = on;
    BeginUpdate();
    if (was)
        RestoreFilteredRows();
    if (on) {
        hiddenRows_ = 0;
        Search(1);
    }
    SortByColumn(SortOptions.SortCol);
    EndUpdate();
}

// --- Marks

bool TSortGrid::RowMarked(int row) const
{
    return row >= 0 && row < static_cast<int>(marks_.size()) && marks_[row];
}

void TSortGrid::ClearMarks() { std::fill(marks_.begin(), marks_.end(), false); }

void TSortGrid::MarkRows(int from, int to)
{
    if (static_cast<int>(marks_.size()) < RowCount())
        marks_.resize(RowCount(), false);
    if (from > to)
        std::swap(from, to);
    for (int row = std::max(from, 1); row <= to && row < static_cast<int>(marks_.size()); ++row)
        marks_[row] = true;
}

// --- Drawing

TFormatOptions TSortGrid::CellFormat(int column, int row, const TGridDrawState& state)
{
    TFormatOptions format;
    format.Brush = palette().color(QPalette::Base);
    format.Font = row == 0 ? header_->font() : font();
    format.FontColor = palette().color(QPalette::Text);
    format.AlignmentHorz = alignmentHorz_;
    format.AlignmentVert = alignmentVert_;
    format.BevelStyle = bevelStyle_;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    switch (bevelStyle_) {
    case TCellBevelStyle::cbRaised:
        format.BevelHighlight = light, format.BevelShadow = dark;
        break;
    case TCellBevelStyle::cbLowered:
        format.BevelHighlight = dark, format.BevelShadow = light;
        break;
    case TCellBevelStyle::cbNone:
        format.BevelHighlight = format.BevelShadow = palette().color(QPalette::Base);
        break;
    }
    if (row == 0) {
        format.Brush = palette().color(QPalette::Button);
        format.FontColor = palette().color(QPalette::ButtonText);
    } else {
        if (MultiSelect && RowMarked(row)) {
            format.Brush = palette().color(QPalette::Highlight);
            format.FontColor = palette().color(QPalette::HighlightedText);
        }
        const bool oddRow = row % 2 == 1;
        const bool oddColumn = column % 2 == 1;
        switch (m_CellsColor) {
        case 0:
            break;
        case 1:
            format.Brush = oddRow ? QColor(Qt::white) : kSortGridCyan;
            break;
        case 2:
            if (oddRow)
                format.Brush = oddColumn ? QColor(Qt::white) : kSortGridCream;
            else
                format.Brush = oddColumn ? kSortGridCyan : kSortGridMint;
            break;
        case 3:
            format.Brush = oddRow ? QColor(Qt::white) : kSortGridCream;
            break;
        default:
            format.Brush = Qt::black;
            break;
        }
        if (row == row_) {
            format.Brush = kSortGridCurrentRow;
            format.FontColor = Qt::white;
        }
    }
    if (OnGetCellFormat)
        OnGetCellFormat(*this, column, row, state, format);
    return format;
}

std::string TSortGrid::HeaderTextToShow(int column, int width) const
{
    const QFont font = header_->font();
    return ShortenedHeaderText(Cells(column, 0), width - 1,
                               [this, &font](const std::string& text) { return TextWidth(text, font); });
}

void TSortGrid::DrawCell(QPainter& painter, const QRect& rect, int column, int row, const TGridDrawState& state)
{
    if (MultiSelect && row > 0) {
        // The marks follow the row count; a marked cell makes its row current when that is not.
        if (static_cast<int>(marks_.size()) > RowCount())
            marks_.assign(RowCount(), false);
        else if (static_cast<int>(marks_.size()) < RowCount())
            marks_.resize(RowCount(), false);
    }
    const TFormatOptions format = CellFormat(column, row, state);
    const std::string text = row == 0 ? HeaderTextToShow(column, rect.width()) : Cells(column, row);
    const QFontMetrics metrics(format.Font);
    const int textWidth = metrics.horizontalAdvance(QString::fromLatin1(text.c_str()));
    const int textHeight = metrics.height();
    int x = 2;
    if (format.AlignmentHorz == TAlignment::taRightJustify)
        x = rect.width() - textWidth - 2;
    else if (format.AlignmentHorz == TAlignment::taCenter)
        x = (rect.width() - textWidth) / 2;
    if (column >= 0 && column < static_cast<int>(m_CellsAlignment.size())) {
        switch (m_CellsAlignment[column]) {
        case 'L':
            x = 2;
            break;
        case 'R':
            x = rect.width() - textWidth - 3;
            break;
        case 'C':
            x = (rect.width() - textWidth) / 2;
            break;
        default:
            break;
        }
    }
    int y = 2;
    if (format.AlignmentVert == TVertAlignment::taBottomJustify)
        y = rect.height() - textHeight - 3;
    else if (format.AlignmentVert == TVertAlignment::taMiddle)
        y = (rect.height() - textHeight) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(rect);
    painter.fillRect(rect, format.Brush);
    if (!format.HideText) {
        painter.setFont(format.Font);
        painter.setPen(format.FontColor);
        painter.drawText(rect.left() + x, rect.top() + y + metrics.ascent(), QString::fromLatin1(text.c_str()));
    }
    if (row > 0 && format.BevelStyle != TCellBevelStyle::cbNone && showGrid()) {
        painter.setPen(format.BevelShadow);
        painter.drawLine(rect.right() - 1, rect.top(), rect.right() - 1, rect.bottom());
        painter.drawLine(rect.left(), rect.bottom() - 1, rect.right(), rect.bottom() - 1);
        painter.setPen(format.BevelHighlight);
        painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    }
    painter.restore();
}

// --- Keys and mouse

bool TSortGrid::JumpToLetter(char key)
{
    const char wanted = GridUpperChar(key);
    const auto begins = [&](int row) {
        const std::string text = Cells(0, row);
        return !text.empty() && GridUpperChar(text[0]) == wanted;
    };
    for (int row = row_ + 1; row < RowCount(); ++row) {
        if (begins(row)) {
            MoveTo(0, row);
            return true;
        }
    }
    for (int row = 1; row <= row_ && row < RowCount(); ++row) {
        if (begins(row)) {
            MoveTo(0, row);
            return true;
        }
    }
    return false;
}

namespace {

bool SortGridIsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

}  // namespace

void TSortGrid::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (ExtendedKeys && (modifiers & Qt::ControlModifier) != 0 &&
        (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete)) {
        const bool columns = (modifiers & Qt::ShiftModifier) != 0;
        if (event->key() == Qt::Key_Insert) {
            if (columns)
                InsertColumn(col_);
            else
                InsertRow(row_);
        } else if (columns) {
            if (ColCount() > 1)
                DeleteColumn(col_);
        } else if (RowCount() > 2) {
            DeleteRow(row_);
        }
        return;
    }
    if (MultiSelect) {
        if (SortGridIsNavigationKey(event->key()) && modifiers == Qt::NoModifier)
            ClearMarks();
        if (modifiers == Qt::ShiftModifier) {
            if (SortGridIsNavigationKey(event->key()))
                ClearMarks();
            MarkRows(anchorRow_, row_);
            anchorRow_ = row_;
        }
    }
    const QString text = event->text();
    if (modifiers != Qt::ControlModifier && modifiers != Qt::AltModifier && text.size() == 1 && text[0].isPrint() &&
        text[0].unicode() < 256 && text[0] != ' ') {
        JumpToLetter(static_cast<char>(text[0].unicode()));
        return;
    }
    QTableView::keyPressEvent(event);
}

void TSortGrid::keyReleaseEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (MultiSelect && SortGridIsNavigationKey(event->key()) && modifiers == Qt::NoModifier) {
        MarkRows(row_, row_);
        anchorRow_ = row_;
        viewport()->update();
    }
    QTableView::keyReleaseEvent(event);
}

void TSortGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    pressRow_ = index.isValid() ? index.row() + 1 : RowCount() - 1;
    pressCol_ = index.isValid() ? index.column() : col_;
    leftColumnAtPress_ = horizontalScrollBar()->value();
    if (MultiSelect && event->button() == Qt::LeftButton) {
        if ((event->modifiers() & Qt::ControlModifier) != 0) {
            if (static_cast<int>(marks_.size()) <= pressRow_)
                marks_.resize(pressRow_ + 1, false);
            marks_[pressRow_] = !marks_[pressRow_];
            if (marks_[pressRow_])
                anchorRow_ = pressRow_;
        } else if ((event->modifiers() & Qt::ShiftModifier) == 0) {
            ClearMarks();
            MarkRows(pressRow_, pressRow_);
            anchorRow_ = pressRow_;
        }
    }
    QTableView::mousePressEvent(event);
}

void TSortGrid::mouseReleaseEvent(QMouseEvent* event)
{
    horizontalScrollBar()->setValue(leftColumnAtPress_);
    const QModelIndex index = indexAt(event->position().toPoint());
    const int releaseRow = index.isValid() ? index.row() + 1 : RowCount() - 1;
    if (MultiSelect && pressRow_ >= 1) {
        if ((event->modifiers() & Qt::ShiftModifier) != 0) {
            ClearMarks();
            MarkRows(anchorRow_, releaseRow);
        } else if (releaseRow > pressRow_) {
            MarkRows(pressRow_, releaseRow);
        }
        viewport()->update();
    }
    pressRow_ = -1;
    pressCol_ = -1;
    QTableView::mouseReleaseEvent(event);
}

void TSortGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    viewport()->update();
    UpdateScrollPage();
}

void TSortGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    FitRowHeight();
}

void TSortGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        header_->setFont(font());
        FitRowHeight();
    }
}
