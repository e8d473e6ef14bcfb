// The Rules command (menu item, F1 and the toolbar button share it) opens the help window on the
// rules page of the game being played: help/rules/<3000 + code>.html beside the program.

// own
#include "core/files/data_folder.h"
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/game_engine.h"
#include "engine/game/main_game.h"
#include "platform/input_gate.h"
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/main_window/main_window.h"
#include "ui/startup/main_program.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

// std
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The help pages the build copies beside the program, copied beside the test's program folder.
void CopyHelpPagesToProgramFolder()
{
    const QString from = QString::fromStdString(std::string(QV_SOURCE_DIR) + "/data/help");
    const QString to = QString::fromStdString(ProgramFolder() + "help");
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString target = to + path.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(path, target);
    }
}

QTextBrowser* OpenHelpBrowser()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "frmHelp" && widget->isVisible())
            return widget->findChild<QTextBrowser*>("brwHelp");
    return nullptr;
}

class GameRulesCommandTest : public MainWindowFixture {
protected:
    GameRulesCommandTest() : MainWindowFixture(std::string(QV_SOURCE_DIR) + "/data/games") {}
    void SetUp() override
    {
        CopyHelpPagesToProgramFolder();
        ASSERT_TRUE(CreateMainWindow());
        ShowMainWindow(1000, 700);
        form_->m_AppActivate();
    }
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "frmHelp")
                widget->close();
        MainWindowFixture::TearDown();
    }
};

}  // namespace

TEST_F(GameRulesCommandTest, OpensTheRulesPageOfTheGameBeingPlayed)
{
    struct Case {
        int code;
        const char* page;
        const char* title;
    };
    const Case cases[] = {
        {18, "3018.html", "Spider"},
        {1, "3001.html", "Klondike"},
        {3, "3003.html", "FreeCell"},
        {44, "3044.html", "Gargantua"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        SetSettingInt(SettingsRecord::Game, c.code);
        form_->Action("mnuRules")->trigger();
        QTextBrowser* browser = OpenHelpBrowser();
        ASSERT_NE(browser, nullptr) << "the help window is open";
        EXPECT_EQ(browser->source(),
                  QUrl::fromLocalFile(QString::fromStdString(ProgramFolder() + "help/rules/" + c.page)));
        EXPECT_EQ(browser->documentTitle().toStdString(), c.title);
        EXPECT_TRUE(services_.messages.Texts().empty()) << "no message about a missing window";
    }
}

TEST_F(GameRulesCommandTest, EveryBuiltinGameHasThePageTheCommandOpens)
{
    for (const GameDefinition& game : games_.games) {
        if (game.hidden)
            continue;
        EXPECT_FALSE(HelpPageForContext(3000 + game.code).empty()) << game.name;
    }
}
