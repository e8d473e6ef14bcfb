// own
#include "core/widgets/color_combo_box.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const C_TColorComboBox& box)
{
    std::vector<std::string> names;
    for (int i = 0; i < box.count(); ++i)
        names.push_back(box.ItemName(i));
    return names;
}

TEST(ColorComboBox, AddsInTheOrderOfItsSortingKeepingEqualsInTheirOrder)
{
    C_TColorComboBox box;
    box.SetSortBy(TSortBy::ccsColor);
    box.AddColor("Grey", 0x808080);
    box.AddColor("Red", 0x0000FF);
    box.AddColor("Also grey", 0x808080);
    box.AddColor("Black", 0);
    EXPECT_EQ(Names(box), (std::vector<std::string>{"Black", "Red", "Grey", "Also grey"}));

    box.SetSortBy(TSortBy::ccsText);
    EXPECT_EQ(Names(box), (std::vector<std::string>{"Also grey", "Black", "Grey", "Red"}));
    box.AddColor("blue", 0xFF0000);
    EXPECT_EQ(Names(box), (std::vector<std::string>{"Also grey", "Black", "blue", "Grey", "Red"}));
}

TEST(ColorComboBox, SelectionByColourSurvivesASort)
{
    C_TColorComboBox box;
    box.setCurrentIndex(-1);
    EXPECT_EQ(box.SelectedColor(), -1);
    for (const auto& [name, colour] : FoundationMarkColours())
        box.AddColor(name, colour);
    box.setCurrentIndex(-1);
    EXPECT_EQ(box.SelectedColor(), -1);
    box.SelectColor(0x123456);
    EXPECT_EQ(box.SelectedColor(), -1) << "an unknown colour leaves the selection";
    box.SelectColor(0x808000);  // Teal
    EXPECT_EQ(box.currentText().toStdString(), "Teal");
    box.SetSortBy(TSortBy::ccsText);
    EXPECT_EQ(box.currentText().toStdString(), "Teal");
    EXPECT_EQ(box.ItemName(0), "Black");
    EXPECT_EQ(box.ItemName(box.count() - 1), "Yellow");

    box.SetColorWidth(4);
    EXPECT_EQ(box.ColorWidth(), 20);
    box.SetColorWidth(30);
    EXPECT_EQ(box.ColorWidth(), 30);
}

TEST(ColorComboBox, FoundationMarkColoursAreFixed)
{
    const auto colours = FoundationMarkColours();
    ASSERT_EQ(colours.size(), 15u);
    EXPECT_EQ(colours[1], (std::pair<std::string, std::int32_t>{"Blue", 20 | 140 << 8 | 240 << 16}));
    EXPECT_EQ(colours[12], (std::pair<std::string, std::int32_t>{"Dark Yellow", 128 | 128 << 8}));
    EXPECT_EQ(colours[14], (std::pair<std::string, std::int32_t>{"Silver", 0xC0C0C0}));
}

}  // namespace
