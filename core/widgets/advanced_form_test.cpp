// own
#include "core/widgets/advanced_form.h"
#include "core/widgets/sort_grid.h"

// Qt
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// std
#include <gtest/gtest.h>
#include <memory>

namespace {

// A dialog laid out for Tahoma, as the program's forms are: every control asks for it.
class TahomaDialog : public C_TAdvancedForm {
public:
    TahomaDialog()
    {
        const QFont tahoma(kDialogFontName, 8);
        for (QWidget* control : std::initializer_list<QWidget*>{label, button, group, panel, combo, grid, check, edit, tabs}) {
            control->setParent(this);
            control->setFont(tahoma);
        }
        tabs->addTab(new QWidget, "Page");
        inherits->setParent(this);
    }
    QLabel* label = new QLabel("Won");
    QPushButton* button = new QPushButton("OK");
    QGroupBox* group = new QGroupBox("Totals");
    QFrame* panel = new QFrame;
    QComboBox* combo = new QComboBox;
    TSortGrid* grid = new TSortGrid;
    QCheckBox* check = new QCheckBox("Again");
    QLineEdit* edit = new QLineEdit;
    QTabWidget* tabs = new QTabWidget;
    QLabel* inherits = new QLabel("Lost");
};

class AdvancedFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogFontChoice = 0;
        SetFontEnumerator([this] {
            ++enumerations;
            return families;
        });
    }
    void TearDown() override
    {
        SetFontEnumerator(nullptr);
        DialogFontChoice = 0;
    }

    std::vector<std::string> families{"DejaVu Sans"};
    int enumerations = 0;
};

TEST_F(AdvancedFormTest, WithoutTahomaTheFormsTakeTheFallbackOnce)
{
    TahomaDialog first;
    first.ensurePolished();
    EXPECT_EQ(DialogFontChoice, DialogFontFallback);
    for (QWidget* control : std::initializer_list<QWidget*>{&first, first.label, first.button, first.group, first.panel,
                                                            first.combo, first.grid, first.tabs, first.inherits})
        EXPECT_EQ(control->font().family().toStdString(), kDialogFallbackFontName) << control->metaObject()->className();
    EXPECT_EQ(first.tabs->tabBar()->font().family().toStdString(), kDialogFallbackFontName);
    EXPECT_EQ(first.check->font().family().toStdString(), kDialogFontName) << "check boxes keep their font";
    EXPECT_EQ(first.edit->font().family().toStdString(), kDialogFontName) << "edits keep their font";
    EXPECT_EQ(first.label->font().pointSize(), 8) << "the size stays";

    TahomaDialog second;
    second.ensurePolished();
    EXPECT_EQ(enumerations, 1) << "the fonts are asked for once per run";
    EXPECT_EQ(second.button->font().family().toStdString(), kDialogFallbackFontName);
}

TEST_F(AdvancedFormTest, WithTahomaNothingChanges)
{
    families = {"DejaVu Sans", "tahoma"};
    TahomaDialog form;
    form.ensurePolished();
    EXPECT_EQ(DialogFontChoice, DialogFontTahoma);
    EXPECT_EQ(form.label->font().family().toStdString(), kDialogFontName);
    EXPECT_EQ(form.button->font().family().toStdString(), kDialogFontName);
}

TEST_F(AdvancedFormTest, FontInstalledSeesARegisteredFontFileWithoutRegardToCase)
{
    SetFontEnumerator(nullptr);
    const QString file = "/usr/share/wine/fonts/tahoma.ttf";
    if (!QFile::exists(file))
        GTEST_SKIP() << "no Tahoma clone on this system";
    const int id = QFontDatabase::addApplicationFont(file);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(FontInstalled("TAHOMA"));
    EXPECT_FALSE(FontInstalled("No Such Font Family"));
    TahomaDialog form;
    EXPECT_EQ(DialogFontChoice, DialogFontTahoma);
    QFontDatabase::removeApplicationFont(id);
}

}  // namespace

namespace {

// A small dialog with one short label, laid out as the case asks.
enum class TitleTestLayout { FixedColumn, Grid, Row, None };

std::unique_ptr<C_TAdvancedForm> ShortDialog(TitleTestLayout kind, const QString& title)
{
    auto dialog = std::make_unique<C_TAdvancedForm>();
    dialog->setWindowTitle(title);
    auto* label = new QLabel(QStringLiteral("OK"), dialog.get());
    switch (kind) {
        case TitleTestLayout::FixedColumn: {
            auto* column = new QVBoxLayout(dialog.get());
            column->addWidget(label);
            column->setSizeConstraint(QLayout::SetFixedSize);
            break;
        }
        case TitleTestLayout::Grid:
            (new QGridLayout(dialog.get()))->addWidget(label, 0, 0);
            break;
        case TitleTestLayout::Row:
            (new QHBoxLayout(dialog.get()))->addWidget(label);
            break;
        case TitleTestLayout::None:
            dialog->resize(60, 40);
            break;
    }
    return dialog;
}

}  // namespace

TEST(TitleWidthTest, ADialogIsAtLeastAsWideAsItsTitle)
{
    const QString title = QStringLiteral("Cribbage Square Solitaire score");
    struct Case {
        const char* what;
        TitleTestLayout layout;
    };
    const Case cases[] = {
        {"a column that fixes the size", TitleTestLayout::FixedColumn},
        {"a grid", TitleTestLayout::Grid},
        {"a row", TitleTestLayout::Row},
        {"no layout", TitleTestLayout::None},
    };
    for (const Case& c : cases) {
        auto dialog = ShortDialog(c.layout, title);
        dialog->show();
        QApplication::processEvents();
        EXPECT_GE(dialog->width(), TitleBarWidth(title)) << c.what;
        EXPECT_LT(dialog->width(), TitleBarWidth(title) + 60) << c.what << ": no wider than it needs";
    }

    // A title that grows while the dialog shows widens it again.
    auto dialog = ShortDialog(TitleTestLayout::FixedColumn, QStringLiteral("Lost"));
    dialog->show();
    QApplication::processEvents();
    dialog->setWindowTitle(title);
    QApplication::processEvents();
    EXPECT_GE(dialog->width(), TitleBarWidth(title));
}
