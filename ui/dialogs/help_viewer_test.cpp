// own
#include "core/files/data_folder.h"
#include "engine/catalogue/games_catalogue.h"
#include "engine/catalogue/help_contents.h"
#include "ui/dialogs/help_viewer.h"

// Qt
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

// std
#include <gtest/gtest.h>

namespace {

QTextBrowser* HelpBrowserShown()
{
    QWidget* window = HelpWindow();
    return window && window->isVisible() ? window->findChild<QTextBrowser*>("brwHelp") : nullptr;
}

// The contents page the build wrote beside the program names every game of the catalogue and
// links it to a rules page that opens under that name.
TEST(HelpViewerTest, TheContentsPageOpensEveryGamesRulesPage)
{
    ASSERT_EQ(ProgramFolder(), std::string(QV_BIN_DIR) + "/") << "the tests run beside the built program";
    std::vector<GameDefinition> games;
    std::string error;
    ASSERT_TRUE(LoadGameCatalogue(QV_SOURCE_DIR "/data/games", games, error)) << error;
    ASSERT_FALSE(games.empty());

    QWidget mainWindow;
    ShowHelpContents(&mainWindow);
    QTextBrowser* browser = HelpBrowserShown();
    ASSERT_NE(browser, nullptr);
    const QUrl contents = browser->source();
    EXPECT_EQ(contents.fileName(), "index.html");
    const QString html = browser->toHtml();
    for (const GameDefinition& game : games) {
        if (game.hidden)
            continue;
        const QString link = QString::fromStdString(RulesPageName(game.code));
        EXPECT_TRUE(html.contains("href=\"" + link + "\"")) << game.name << " has no link";
        EXPECT_TRUE(browser->toPlainText().contains(QString::fromLatin1(game.name.c_str()))) << game.name;
        // Following the link shows the game's own page.
        browser->setSource(contents.resolved(QUrl(link)));
        EXPECT_EQ(browser->documentTitle().toStdString(), game.name) << link.toStdString();
        browser->setSource(contents);
    }
    HelpWindow()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The page lists the games by name with the names escaped; a hidden game has no entry.
TEST(HelpViewerTest, TheContentsPageListsTheShownGamesInNameOrder)
{
    auto game = [](int code, const std::string& name, bool hidden) {
        GameDefinition definition;
        definition.code = code;
        definition.name = name;
        definition.hidden = hidden;
        return definition;
    };
    const std::string html =
        HelpContentsHtml({game(18, "Spider", false), game(5, "Retired", true), game(300, "Cats & <Dogs>", false)});
    const std::size_t cats = html.find("<a href=\"rules/3300.html\">Cats &amp; &lt;Dogs&gt;</a>");
    const std::size_t spider = html.find("<a href=\"rules/3018.html\">Spider</a>");
    ASSERT_NE(cats, std::string::npos) << html;
    ASSERT_NE(spider, std::string::npos) << html;
    EXPECT_LT(cats, spider) << "name order";
    EXPECT_EQ(html.find("3005"), std::string::npos) << "hidden game listed";
}

// The help window is asked for by the main window, then from a modal dialog (as the open-a-game
// dialog's Rules button does), then by the main window again.
TEST(HelpViewerTest, HelpAskedForFromAModalDialogIsAWindowTheDialogDoesNotBlock)
{
    QWidget mainWindow;
    mainWindow.show();
    ShowHelpContents(&mainWindow);
    QPointer<QWidget> help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->parentWidget(), &mainWindow);

    {
        QDialog dialog(&mainWindow);
        dialog.setModal(true);
        dialog.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        // The dialog asks on behalf of the main window, which the modal dialog blocks.
        ShowHelpContext(&mainWindow, 3001);
        ASSERT_EQ(HelpWindow(), help) << "one help window";
        EXPECT_TRUE(help->isWindow() && help->isVisible());
        // A modal dialog leaves its own windows open to input.
        EXPECT_EQ(help->parentWidget(), &dialog);
        dialog.hide();
        EXPECT_TRUE(help->isVisible()) << "the help stays when the dialog closes";
        ShowHelpContents(&mainWindow);
        EXPECT_EQ(help->parentWidget(), &mainWindow) << "back with the main window before the dialog goes";
    }
    ASSERT_NE(help, nullptr);
    help->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpWindow(), nullptr);
}

}  // namespace
