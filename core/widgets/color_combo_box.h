#pragma once
// C_TColorComboBox: a drop-down list of named colours, each drawn with a swatch of its colour.
// Colour values are the stored form 0x00BBGGRR (ColourFromWindowsValue turns one into a QRgb).

// Qt
#include <QComboBox>

// std
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class TSortBy { ccsUnsorted, ccsColor, ccsText };

class C_TColorComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit C_TColorComboBox(QWidget* owner = nullptr);

    // Appends the colour, or with a sorted list puts it after every item that is not greater (by
    // value, or by name without regard to case), so that equal items keep the order they came in.
    void AddColor(const std::string& name, std::int32_t colour);
    // The selected item's colour, or -1 when none is selected.
    std::int64_t SelectedColor() const;
    // Selects the first item of that colour; without one the selection stays.
    void SelectColor(std::int64_t colour);
    std::int32_t ItemColor(int index) const;
    std::string ItemName(int index) const;

    TSortBy SortBy() const { return sortBy_; }
    // Sorts the items (unless unsorted) and keeps the selected colour selected.
    void SetSortBy(TSortBy sortBy);
    int ColorWidth() const { return colorWidth_; }
    // Widths below 5 are refused.
    void SetColorWidth(int width);
    std::string Version() const { return "1.00.00"; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int colorWidth_ = 20;
    TSortBy sortBy_ = TSortBy::ccsUnsorted;
};

// The colours the advanced options offer for marking the foundations, in their order.
std::vector<std::pair<std::string, std::int32_t>> FoundationMarkColours();
