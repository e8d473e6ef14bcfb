// own
#include "core/widgets/color_combo_box.h"
#include "core/widgets/sort_grid_compare.h"

// Qt
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kColorComboColourRole = Qt::UserRole + 1;

std::int32_t ColorComboWindowsRgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

QColor ColorComboQColor(std::int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Swatch and name of an item in the rectangle: the swatch's outline in the text colour, the name
// beside it.
void ColorComboDrawItem(QPainter& painter, const QRect& r, int colorWidth, bool selected, const QPalette& palette,
                        std::int32_t colour, const QString& name)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(r, selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
    painter.setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text));
    painter.setBrush(ColorComboQColor(colour));
    // The outline's right and bottom edges are the last pixels inside the swatch area.
    painter.drawRect(r.left() + 2, r.top() + 2, colorWidth - 4, r.height() - 4);
    painter.setBrush(Qt::NoBrush);
    const QRect textArea(r.left() + colorWidth + 3, r.top() + 1, r.width() - colorWidth - 3, r.height() - 2);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
    painter.restore();
}

class ColorComboItemPainter : public QStyledItemDelegate {
public:
    ColorComboItemPainter(C_TColorComboBox* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ColorComboDrawItem(*painter, option.rect, box_->ColorWidth(), (option.state & QStyle::State_Selected) != 0,
                           option.palette, index.data(kColorComboColourRole).toInt(), index.data().toString());
    }

private:
    C_TColorComboBox* box_;
};

}  // namespace

C_TColorComboBox::C_TColorComboBox(QWidget* owner) : QComboBox(owner)
{
    setItemDelegate(new ColorComboItemPainter(this));
}

void C_TColorComboBox::paintEvent(QPaintEvent*)
{
    // The closed box shows the selected item as the list does.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    ColorComboDrawItem(painter, field, colorWidth_, false, palette(), ItemColor(currentIndex()), currentText());
}

std::int32_t C_TColorComboBox::ItemColor(int index) const { return itemData(index, kColorComboColourRole).toInt(); }

std::string C_TColorComboBox::ItemName(int index) const { return itemText(index).toLatin1().toStdString(); }

void C_TColorComboBox::AddColor(const std::string& name, std::int32_t colour)
{
    int at = count();
    if (sortBy_ != TSortBy::ccsUnsorted && count() > 0) {
        at = 0;
        const std::string lower = GridLowerText(name);
        while (at < count()) {
            const bool notGreater = sortBy_ == TSortBy::ccsColor ? ItemColor(at) <= colour
                                                                  : GridLowerText(ItemName(at)) <= lower;
            if (!notGreater)
                break;
            ++at;
        }
    }
    insertItem(at, QString::fromLatin1(name.c_str()));
    setItemData(at, colour, kColorComboColourRole);
}

std::int64_t C_TColorComboBox::SelectedColor() const
{
    return currentIndex() < 0 ? -1 : ItemColor(currentIndex());
}

void C_TColorComboBox::SelectColor(std::int64_t colour)
{
    for (int i = 0; i < count(); ++i) {
        if (ItemColor(i) == colour) {
            setCurrentIndex(i);
            return;
        }
    }
}

void C_TColorComboBox::SetSortBy(TSortBy sortBy)
{
    sortBy_ = sortBy;
    if (sortBy == TSortBy::ccsUnsorted)
        return;
    const std::int64_t selected = SelectedColor();
    std::vector<std::pair<std::string, std::int32_t>> items;
    for (int i = 0; i < count(); ++i)
        items.emplace_back(ItemName(i), ItemColor(i));
    // Exchanges only when strictly smaller: equal items keep their order.
    const auto smaller = [sortBy](const auto& a, const auto& b) {
        return sortBy == TSortBy::ccsColor ? a.second < b.second : GridLowerText(a.first) < GridLowerText(b.first);
    };
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        for (std::size_t j = items.size() - 1; j > i; --j) {
            if (smaller(items[j], items[j - 1]))
                std::swap(items[j], items[j - 1]);
        }
    }
    clear();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        addItem(QString::fromLatin1(items[i].first.c_str()));
        setItemData(i, items[i].second, kColorComboColourRole);
    }
    setCurrentIndex(-1);
    SelectColor(selected);
}

void C_TColorComboBox::SetColorWidth(int width)
{
    if (width == colorWidth_ || width < 5)
        return;
    colorWidth_ = width;
    update();
}

std::vector<std::pair<std::string, std::int32_t>> FoundationMarkColours()
{
    return {
        {"Black", ColorComboWindowsRgb(0, 0, 0)},       {"Blue", ColorComboWindowsRgb(20, 140, 240)},
        {"Turquoise", ColorComboWindowsRgb(0, 255, 255)}, {"Bright Green", ColorComboWindowsRgb(0, 255, 0)},
        {"Pink", ColorComboWindowsRgb(255, 185, 220)},   {"Red", ColorComboWindowsRgb(255, 70, 70)},
        {"Yellow", ColorComboWindowsRgb(255, 255, 128)}, {"Dark Blue", ColorComboWindowsRgb(0, 0, 160)},
        {"Teal", ColorComboWindowsRgb(0, 128, 128)},     {"Green", ColorComboWindowsRgb(0, 128, 64)},
        {"Violet", ColorComboWindowsRgb(255, 128, 255)}, {"Dark Red", ColorComboWindowsRgb(128, 0, 64)},
        {"Dark Yellow", ColorComboWindowsRgb(128, 128, 0)},
        {"Maroon", ColorComboWindowsRgb(128, 0, 0)},     {"Silver", ColorComboWindowsRgb(192, 192, 192)},
    };
}
