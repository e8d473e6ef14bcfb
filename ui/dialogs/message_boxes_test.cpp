// own
#include "ui/dialogs/message_boxes.h"
#include "core/widgets/advanced_form.h"

// Qt
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// std
#include <gtest/gtest.h>
#include <string>

namespace {

// The width of the box QtMessageBoxes shows, read as it opens and answered at once.
int ShownBoxWidth(const std::string& text, const std::string& caption)
{
    int width = -1;
    QTimer::singleShot(0, [&width] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            box->done(QMessageBox::Ok);
        }
    });
    QtMessageBoxes boxes;
    boxes.Show(text, caption, MessageButtons::Ok, MessageIcon::Information);
    return width;
}

TEST(MessageBoxesTest, ABoxIsAtLeastAsWideAsItsTitle)
{
    const struct {
        const char* text;
        const char* caption;
    } cases[] = {
        {"No hidden cards to show.", "Quorvane"},
        {"Lost", "Game Lost"},
        {"OK", "Cribbage Square Solitaire: your score"},
    };
    for (const auto& c : cases) {
        const int width = ShownBoxWidth(c.text, c.caption);
        ASSERT_GT(width, 0) << c.caption << ": the box did not open";
        EXPECT_GE(width, TitleBarWidth(QString::fromLatin1(c.caption))) << c.caption;
    }
}

}  // namespace
