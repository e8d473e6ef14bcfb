// own
#include "ui/record_dialogs/family_dialogs.h"

// Qt
#include <QLabel>

// std
#include <gtest/gtest.h>

namespace {

QString LabelText(const QWidget& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("(missing)");
}

}  // namespace

TEST(FamilyDialogsTest, TheMemoryResultShowsItsTotals)
{
    MemoryEndPage page;
    page.family = 37;
    page.page = "Pairs";
    page.groupCaption = "Grid: 6 x 4";
    page.matches = 3, page.eachMatch = 10, page.totalMatches = 30;
    page.misses = 5, page.eachMiss = -2, page.totalMisses = -10;
    page.total = -32;
    page.scoreToWin = 100;
    TfrmMemoryEnd lost(page);
    EXPECT_EQ(lost.windowTitle(), "Game Lost");
    EXPECT_EQ(LabelText(lost, "lblTotMatches"), "30");
    EXPECT_EQ(LabelText(lost, "lblTotMisses"), "-10");
    EXPECT_EQ(LabelText(lost, "lblTotal"), "-32");
    page.won = true;
    EXPECT_EQ(TfrmMemoryEnd(page).windowTitle(), "Game Won");
}

TEST(FamilyDialogsTest, TheSquareScoreShowsItsTotal)
{
    CribbageSquareScore score;
    score.rows[0].fifteens = 4;
    score.columns[3].runs = 3;
    score.categories.fifteens = 4;
    score.categories.runs = 3;
    const TfrmCribbage_Square dialog(score);
    EXPECT_EQ(dialog.windowTitle(), "Cribbage Square Solitaire score");
    EXPECT_EQ(LabelText(dialog, "lbl_Tot"), "7");
}

TEST(FamilyDialogsTest, TheSquareScoreGoesWhereItWasOrCentredAndStaysAThirdOnScreen)
{
    const QSize dialog(300, 240), screen(1024, 768);
    const struct {
        int left, top;
        QPoint expected;
    } cases[] = {
        {-1, -1, {362, 264}},   // not stored: centred
        {0, 100, {362, 264}},   // either at 0 or less: centred
        {200, 150, {200, 150}}, // stored
        {1000, 700, {924, 688}},  // a third of the dialog stays on the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(CribbageSquarePlace(c.left, c.top, dialog, screen), c.expected) << c.left << ", " << c.top;
}
