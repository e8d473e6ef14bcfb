// The statistics windows through the real start-up: the game statistics (F4), the game log and the
// game-number dialog (F3) show what the played games left in the records, and deal from there.

// own
#include "core/files/data_folder.h"
#include "core/widgets/pie_chart.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/widgets/sort_grid.h"
#include "core/text/text_helpers.h"
#include "engine/catalogue/games_catalogue.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "records/game_log/game_log.h"
#include "records/statistics/overall_score.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "tests/support/fake_open_game.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/game_choice/game_number_dialog.h"
#include "ui/record_dialogs/clear_values_dialog.h"
#include "ui/record_dialogs/game_log_dialog.h"
#include "ui/record_dialogs/overall_score_dialog.h"
#include "ui/record_dialogs/stat_charts.h"
#include "ui/record_dialogs/statistics_dialog.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

// std
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Starts the whole program through the fixture and reads its statistics, log, game-number and
// overall-score dialogs after some play. A test first leaves records behind, then sets up a
// ScopedModalDialogRunner and opens a window by key or menu. The runner's handler gets the dialog
// while it is open, copies what it shows into the test's locals and closes it. Most checks on
// those locals come after the runner's scope, once the key or menu call has returned. Answers to
// message boxes have to be queued before that call. Two further fixtures below run the same way on
// the full catalogue and on a changed copy of it.
class StatisticsProgramTest : public ProgramFixture {
protected:
    // Turns a stock card and quits the game: one lost Klondike in every record.
    void LoseTheDealtGame()
    {
        ClickAt(StockPoint());
        Shortcut(Qt::Key_Q, Qt::ControlModifier);
        // Game code 1 is Klondike, and the pair is won, then lost. A failed ASSERT leaves only
        // this helper, so the calling test still runs on.
        ASSERT_EQ(WonAndLost(1), std::make_pair(0LL, 1LL));
        ASSERT_EQ(DataFileLines(GameLogFileName).size(), 1u);
    }
    // A key to the window after a modal dialog: the window is made the active one again first (the
    // offscreen platform does not give the activation back by itself).
    void Key(int key)
    {
        form_->activateWindow();
        QApplication::processEvents();
        Shortcut(key);
    }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string TrimmedNumber(const std::string& number) { return TrimLeftSpaces(TrimRightSpaces(number)); }
};

TEST_F(StatisticsProgramTest, GameStatisticsAfterAQuitGameShowOneLoss)
{
    LoseTheDealtGame();
    // Read after the loss, so that the comparison at the end covers just the opening and closing
    // of the window.
    const std::string number = GetSetting(SettingsRecord::GameNumber);
    std::vector<std::string> game;
    std::vector<std::string> total;
    std::vector<std::string> listRow;
    std::string listCount;
    bool pieShown = false;
    std::string reference;
    int progressionPoints = -1;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* statistics = qobject_cast<TfrmStatistics*>(&dialog);
            // Another dialog is closed unread. The locals then keep their starting values, and the
            // expectations below fail instead of the program waiting in a modal loop.
            if (statistics == nullptr)
                return dialog.reject();
            const StatWonLostControls& g = statistics->gameWonLost;
            game = {statistics->cboGames->currentText().toStdString(), Text(g.won), Text(g.lost), Text(g.total),
                    Text(g.percentWon), Text(g.percentLost)};
            // This has to be read before the page changes: isVisibleTo() answers as if the dialog
            // were shown, but a tab page that is not in front is hidden, and so is what lies on
            // it.
            pieShown = g.pie->isVisibleTo(statistics) && g.pie->Value() == 0 && !g.noValues->isVisibleTo(statistics);
            reference = statistics->lblAverageGame->text().toStdString();
            progressionPoints = statistics->GraphProgressionGame->Series()->count();
            statistics->TabbedNotebook1->setCurrentIndex(1);
            const StatWonLostControls& t = statistics->totalWonLost;
            total = {Text(t.won), Text(t.lost), Text(t.total)};
            statistics->TabbedNotebook1->setCurrentIndex(2);
            // click() sends the button's clicked signal as a user's press does, which setChecked()
            // would not. The cells are read only afterwards, from the list for this choice.
            statistics->rgbType->button(2)->click();  // Not Won
            // Row 0 is the heading, so row 1 is the first listed game. Cells() takes the column
            // first, then the row.
            for (int c = 0; c < 5; ++c)
                listRow.push_back(statistics->stgGames->Cells(c, 1));
            listCount = Text(statistics->lblTotGames);
            dialog.accept();
        });
        Key(Qt::Key_F4);
    }
    EXPECT_EQ(game, (std::vector<std::string>{"Klondike", "0", "1", "1", "(0%)", "(100%)"}));
    EXPECT_TRUE(pieShown) << "a pie of no won game, all lost";
    EXPECT_EQ(progressionPoints, 2) << "one record draws a flat line of two points";
    EXPECT_EQ(total, (std::vector<std::string>{"0", "1", "1"}));
    ASSERT_EQ(listRow.size(), 5u);
    // The fifth cell is left out here because its figure is the game's reference. It is compared
    // with the label of the Game page instead, so a newly measured reference does not break the
    // test: a cell "20" would have to meet a label "20 %".
    EXPECT_EQ(std::vector<std::string>(listRow.begin(), listRow.begin() + 4),
              (std::vector<std::string>{"Klondike", "", "1", ""}));
    EXPECT_EQ(listRow[4] + " %", reference) << "the game's reference, as on the Game page";
    EXPECT_EQ(listCount, "1");
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), number) << "nothing dealt";
}

TEST_F(StatisticsProgramTest, APlayerWithNoGamesSeesTheNoValuesPicture)
{
    // The two flags start as the opposite of what is expected. If the statistics dialog never
    // comes up, they fail, though the empty text alone would pass.
    bool noValues = false;
    bool pie = true;
    std::string lost;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* statistics = qobject_cast<TfrmStatistics*>(&dialog)) {
                // isVisible() is true only when the dialog itself is on the screen too, a stricter
                // question than isVisibleTo() in the test above.
                noValues = statistics->gameWonLost.noValues->isVisible();
                pie = statistics->gameWonLost.pie->isVisible();
                lost = Text(statistics->gameWonLost.percentLost);
            }
            dialog.reject();
        });
        Menu("mnuGameStatistics");
    }
    EXPECT_TRUE(noValues);
    EXPECT_FALSE(pie);
    EXPECT_EQ(lost, "");
}

TEST_F(StatisticsProgramTest, PlayFromTheListDealsThatGame)
{
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* statistics = qobject_cast<TfrmStatistics*>(&dialog);
            if (statistics == nullptr)
                return dialog.reject();
            statistics->TabbedNotebook1->setCurrentIndex(2);
            // The row is looked up by name, so the order of the list does not matter. The search
            // starts below the heading row, and the row found is made the current one for the Play
            // button.
            for (int r = 1; r < statistics->stgGames->RowCount(); ++r) {
                if (statistics->stgGames->Cells(0, r) == "Spider")
                    statistics->stgGames->MoveTo(0, r);
            }
            statistics->btnPlay->click();
        });
        // Leaving the running Klondike is confirmed.
        services_.messages.answers = {MessageResult::Ok};
        // The Ok is queued first because the question comes up while this call is still running.
        Menu("mnuGameStatistics");
    }
    // 18 is Spider's game code; -1 is the fallback for a missing setting and matches no game.
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 18);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    // No game was lost on purpose in this test, so the one loss can come only from leaving the
    // dealt Klondike for Spider.
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 1LL)) << "the Klondike left counts as lost";
}

TEST_F(StatisticsProgramTest, TheOpenGameDialogsStatisticsButtonShowsTheChosenPlayersGame)
{
    LoseTheDealtGame();
    std::string shown;
    {
        // Two runners are at work here. The one below drives the Open Game dialog, and the click
        // on its statistics button opens the statistics dialog, which this handler reads and
        // closes before the click returns.
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* statistics = qobject_cast<TfrmStatistics*>(&dialog))
                shown = statistics->cboGames->currentText().toStdString() + " " + Text(statistics->gameWonLost.lost);
            dialog.reject();
        });
        ScopedOpenGameRunner statisticsFromOpenGame([](TfrmOpenGame& dialog) {
            dialog.show();
            ASSERT_TRUE(dialog.tbStatistics->isEnabled());
            dialog.tbStatistics->click();
            dialog.close();
        });
        Menu("mnuOpen");
    }
    // Only the last two characters are compared, which leaves the game's name open: "Klondike 1"
    // gives " 1", while eleven losses would give "11" and fail.
    EXPECT_EQ(shown.substr(shown.size() - 2), " 1") << shown;
}

TEST_F(StatisticsProgramTest, TheLogListsTheLostGameAndReplaysItsDeal)
{
    const std::string number = GetSetting(SettingsRecord::GameNumber);
    LoseTheDealtGame();
    std::vector<std::string> row;
    std::string count;
    bool browseShown = true;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* log = qobject_cast<TfrmStatisLog*>(&dialog);
            if (log == nullptr)
                return dialog.reject();
            // Nine columns, 0 to 8, of the first row under the heading. They are copied before
            // Play is pressed, while the dialog is still open.
            for (int c = 0; c < 9; ++c)
                row.push_back(log->stgLog->Cells(c, 1));
            count = Text(log->lblRecCount);
            browseShown = log->cboBrowse->isVisibleTo(log);
            // Play takes the deal from the current row, so the row is chosen first.
            log->stgLog->MoveTo(0, 1);
            log->btnPlay->click();
        });
        Menu("mnuLogStatistics");
    }
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(row[3], "Klondike");
    EXPECT_EQ(row[4], "Lost");
    EXPECT_EQ(row[7], CurrentPlayer());
    // The cell holds the number without spaces around it, so the setting's text is trimmed before
    // the two are compared.
    EXPECT_EQ(row[8], TrimmedNumber(number));
    EXPECT_EQ(count, "1");
    EXPECT_FALSE(browseShown) << "a short log has no browse choice";
    // The same deal again, with its number.
    EXPECT_EQ(TrimmedNumber(GetSetting(SettingsRecord::GameNumber)), TrimmedNumber(number));
    // Equal numbers alone would not prove the replay; the cards themselves have to lie as in the
    // first deal.
    EXPECT_EQ(Piles(), dealt_);
}

TEST_F(StatisticsProgramTest, ATypedGameNumberDealsThatDeal)
{
    const std::string number = GetSetting(SettingsRecord::GameNumber);
    // Types the texts one after another into the same open dialog, pressing OK after each. A
    // refused text has to leave the dialog open for the next one, and the last text has to be a
    // valid number, since nothing else here closes the dialog.
    const auto typeNumbers = [this](const std::vector<std::string>& typed) {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* select = qobject_cast<TfrmSelectGameNumber*>(&dialog);
            if (select == nullptr)
                return dialog.reject();
            // EXPECT rather than ASSERT: a failed ASSERT would return from the handler at once and
            // leave the dialog open.
            EXPECT_EQ(select->cboGames->currentText().toStdString(), "Klondike");
            for (const std::string& text : typed) {
                select->cboNumbers->setEditText(QString::fromStdString(text));
                select->btnOk->click();
            }
        });
        // Assigned anew at each call, so answers left over from the first round do not reach the
        // second.
        services_.messages.answers = {MessageResult::Ok, MessageResult::Ok, MessageResult::Ok};
        Key(Qt::Key_F3);
    };
    // A text with a letter, a number of nothing but zeros and a valid number. The first two must
    // not deal, which the single loss checked below confirms.
    typeNumbers({"12a", "00000000000000", "42"});
    ASSERT_FALSE(services_.messages.shown.empty());
    // The first message belongs to "12a"; later messages are not checked here.
    EXPECT_EQ(services_.messages.shown.front().text, "Numbers only are required.");
    // The number is stored with zeros in front up to thirteen digits, so "42" becomes
    // "0000000000042". The cut leaves out whatever the setting holds after them.
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber).substr(0, 13), "0000000000042");
    EXPECT_NE(Piles(), dealt_);
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 1LL)) << "the deal left for the typed one";

    // Typing the first number again must bring back the first cards, although another deal was
    // played in between: the number alone decides the deal.
    typeNumbers({TrimmedNumber(number)});
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber).substr(0, 13), number.substr(0, 13));
    EXPECT_EQ(Piles(), dealt_) << "the first deal again";
}

TEST_F(StatisticsProgramTest, TheGameNumberDialogIsAsTallAsThePageInFront)
{
    LoseTheDealtGame();
    // -1 and 0 are values that fail the first and third checks below when the dialog was never
    // measured.
    int emptyUnderTheFields = -1;
    int gridRowsInSight = 0;
    int firstPageAgain = -1;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* select = qobject_cast<TfrmSelectGameNumber*>(&dialog);
            if (select == nullptr)
                return dialog.reject();
            // Heights mean nothing until the layout has run, so the dialog is shown and the
            // pending events are handled before the first measurement.
            dialog.show();
            QApplication::processEvents();
            const auto emptyUnderFields = [select] {
                const QWidget* page = select->TabbedNotebook1->widget(0);
                // QRect::bottom() is top + height - 1, so the result is one more than the free
                // pixels. On a page 200 high, a box at 10 with height 180 has its bottom at 189
                // and gives 11.
                return page->height() - page->findChild<QGroupBox*>()->geometry().bottom();
            };
            emptyUnderTheFields = emptyUnderFields();
            select->TabbedNotebook1->setCurrentIndex(1);
            QApplication::processEvents();
            // The floor of 1 keeps the division below from dividing by zero.
            const int rowHeight = std::max(1, select->stgPrevious->verticalHeader()->defaultSectionSize());
            // Whole rows only: a viewport of 205 pixels with rows of 20 gives 10, just enough for
            // the check below.
            gridRowsInSight = select->stgPrevious->viewport()->height() / rowHeight;
            select->TabbedNotebook1->setCurrentIndex(0);
            QApplication::processEvents();
            // Measured a second time because the dialog grows for the grid page and has to shrink
            // again when the first page returns.
            firstPageAgain = emptyUnderFields();
            dialog.reject();
        });
        Key(Qt::Key_F3);
    }
    // A negative gap would mean that the group box reaches past the end of its page.
    EXPECT_GE(emptyUnderTheFields, 0);
    EXPECT_LE(emptyUnderTheFields, 20) << "the first page is mostly empty";
    EXPECT_GE(gridRowsInSight, 10) << "the previous games need room";
    EXPECT_LE(firstPageAgain, 20) << "back on the first page";
}

TEST_F(StatisticsProgramTest, TheLostPageOffersOnlyDealsNeverWon)
{
    LoseTheDealtGame();
    std::vector<std::string> lost;
    std::vector<std::string> previous;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* select = qobject_cast<TfrmSelectGameNumber*>(&dialog);
            if (select == nullptr)
                return dialog.reject();
            select->TabbedNotebook1->setCurrentIndex(1);
            // This page names the game in column 1 and the result in column 2. The lost page has
            // the game in its combo box, so there the result stands in column 1 and the player is
            // read from column 3.
            previous = {select->stgPrevious->Cells(1, 1), select->stgPrevious->Cells(2, 1)};
            select->TabbedNotebook1->setCurrentIndex(2);
            lost = {select->cboGamesLost->currentText().toStdString(), select->stgLostGames->Cells(1, 1),
                    select->stgLostGames->Cells(3, 1)};
            dialog.reject();
        });
        Key(Qt::Key_F3);
    }
    EXPECT_EQ(previous, (std::vector<std::string>{"Klondike", "Lost"}));
    EXPECT_EQ(lost, (std::vector<std::string>{"Klondike", "Lost", CurrentPlayer()}));
}

TEST_F(StatisticsProgramTest, ReplayingAnotherPlayersDealKeepsTheCurrentPlayer)
{
    // A deal of Player 2 in the log, between two of the current player's.
    LoseTheDealtGame();
    GameLogEntry other;
    other.date = {2025, 3, 14};
    other.time = {0, 0, 0, 9, 5, 7};
    other.gameCode = 1;
    other.gameName = "Klondike";
    other.player = "Player 2";
    other.scoringMode = "01";
    other.score = "12";
    other.gameNumber = "0000000000042";
    {
        // The block closes the file at its end, so the added line is on disk before the log dialog
        // reads it. Append keeps the line of the game just lost.
        const auto path = RecordFilePath(GameLogFileName);
        ASSERT_TRUE(path);
        QFile log(QString::fromStdString(*path));
        ASSERT_TRUE(log.open(QIODevice::Append));
        // Written with the program's own formatter so that the log can read it back. The file is
        // not opened in text mode, so the line ending is spelled out and goes out unchanged.
        log.write(QByteArray::fromStdString(FormatGameLogLine(other) + "\r\n"));
    }
    const std::string player = CurrentPlayer();
    // If the current player had this name, the check that the player is kept would prove nothing.
    ASSERT_NE(player, "Player 2");
    std::vector<std::string> shownPlayers;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* log = qobject_cast<TfrmStatisLog*>(&dialog);
            if (log == nullptr)
                return dialog.reject();
            // Only Player 2's games.
            log->cboPlayers->setCurrentIndex(log->cboPlayers->findText("Player 2"));
            // Fills the grid for the chosen player before its rows are read. With the filter on,
            // row 1 is the added deal and not the current player's own game.
            log->LoadLog();
            for (int r = 1; r < log->stgLog->RowCount(); ++r)
                shownPlayers.push_back(log->stgLog->Cells(7, r));
            log->stgLog->MoveTo(0, 1);
            log->btnPlay->click();
        });
        Menu("mnuLogStatistics");
    }
    EXPECT_EQ(shownPlayers, std::vector<std::string>{"Player 2"});
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber).substr(0, 13), "0000000000042");
    EXPECT_EQ(CurrentPlayer(), player) << "the deal is played by the current player";
    EXPECT_EQ(SettingInt(SettingsRecord::Game, -1), 1);
}

// The statistics dialog's "Clear values..." through the clear-values dialog: the player's
// statistics of every game are cleared, and F4 shows no values any more.
TEST_F(StatisticsProgramTest, AnOlderOverallScoreWhoseTotalDiffersFromItsGamesIsNoticedOnce)
{
    // A file of an earlier version: its total says 500, the one game's best adds up to 120.
    const OverallEncodedTotals totals = EncodeOverallTotals(500, 900);
    // One section for the player, with the values encoded by the program's own functions. The
    // totals are made from 500 while game 1 holds 120, and this difference is what calls up the
    // notice.
    const std::string file = "[Version]\r\nVersion=0300\r\n\r\n[" + CurrentPlayer() + "]\r\nT01=" + totals.t01 +
                             "\r\nT02=" + totals.t02 + "\r\nT03=" + totals.t03 + "\r\nGS-0001=" +
                             EncodeOverallGameValue(120, false) + "\r\nGT-0001=" + EncodeOverallGameValue(300, true) +
                             "\r\n";
    {
        // Binary mode keeps the "\r\n" endings as they are on every platform. Opening this way
        // replaces an existing file, and the end of the block closes it before the program reads
        // it.
        std::ofstream out(DataFolder() + OverallScoreFileName, std::ios::binary);
        out << file;
    }
    std::vector<std::string> notices;
    const auto openTheOverallScore = [&] {
        // Rejects the notice as well as the score window itself. Dismissing the notice this way
        // must still count as having seen it.
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* notice = qobject_cast<TfrmStatisOverallChangeData*>(&dialog))
                notices.push_back(Text(notice->lblOverallScore) + " -> " + Text(notice->lblSum2));
            dialog.reject();
        });
        Menu("mnuOverallScore");
    };
    openTheOverallScore();
    EXPECT_EQ(notices, std::vector<std::string>{"500 -> 120"});
    // The list of notices is kept across both openings, so a size of still 1 means that the second
    // opening added none.
    openTheOverallScore();
    EXPECT_EQ(notices.size(), 1u) << "the file is marked: the notice is not shown again";
}

TEST_F(StatisticsProgramTest, ClearingThePlayersStatisticsLeavesNoValues)
{
    LoseTheDealtGame();
    const std::string player = CurrentPlayer();
    int statisticsShown = 0;
    bool clearEnabled = false;
    int pageShown = -1;
    std::vector<std::string> players;
    std::vector<bool> noValues;
    {
        // One handler serves a chain of nested dialogs: statistics, then the clear-values choice,
        // then the choice of player and game. Each call returns only after the dialogs it opened
        // have closed.
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* statistics = qobject_cast<TfrmStatistics*>(&dialog)) {
                // The counter lets only the first showing start the clearing; the second F4 just
                // reads the page.
                if (statisticsShown++ == 0) {
                    auto* clear = statistics->PopupMenu1->findChild<QAction*>("mnuClearstatistics");
                    clearEnabled = clear != nullptr && clear->isEnabled();
                    if (clearEnabled)
                        clear->trigger();
                }
                // Reached after trigger() has returned, so on the first showing it reads the page
                // as it stands after the clearing, in the same open window.
                noValues.push_back(statistics->gameWonLost.noValues->isVisibleTo(statistics));
                return dialog.reject();
            }
            if (auto* clearValues = qobject_cast<TfrmClearValues*>(&dialog)) {
                clearValues->rbSelect->setChecked(true);
                clearValues->cboSelect->setCurrentIndex(0);
                // Read before OK is pressed, while the chosen entry's page is still in front.
                pageShown = clearValues->nbkClearValues->currentIndex();
                return clearValues->btnOk->click();
            }
            if (auto* choose = qobject_cast<TfrmStatisDelete*>(&dialog)) {
                for (int i = 0; i < choose->cboPlayers->count(); ++i)
                    players.push_back(choose->cboPlayers->itemText(i).toStdString());
                choose->cboPlayers->setCurrentText(QString::fromStdString(player));
                // Entry 0 stands for all games, as the question checked below shows.
                choose->cboGames->setCurrentIndex(0);
                return choose->btnOk->click();
            }
            dialog.reject();
        });
        // The Yes answers the question before the clearing. The closing message is shown as well,
        // so two texts are expected.
        services_.messages.answers = {MessageResult::Yes};
        Key(Qt::Key_F4);
        Key(Qt::Key_F4);
    }
    ASSERT_TRUE(clearEnabled) << "start-up installs the clear-values dialog";
    EXPECT_EQ(pageShown, 1) << "the statistics page of the description";
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.front(), "[All players]");
    EXPECT_EQ(services_.messages.Texts(),
              (std::vector<std::string>{"Are you sure you want to clear the statistics for player: " + player +
                                            "\rfor game: [All games]?",
                                        "Statistics have been cleared."}));
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 0LL));
    EXPECT_TRUE(DataFileLines(GameLogFileName).empty()) << "the player's log lines went with the records";
    EXPECT_EQ(noValues, (std::vector<bool>{true, true})) << "refilled at once, and at the next F4";
}

// The whole catalogue in the list page: more games than the grid shows at once.
class StatisticsCatalogueProgramTest : public ProgramFixture {
protected:
    // Deals game 1 at the start, from the catalogue in the source tree. The long list is needed
    // because its vertical scroll bar takes width from the columns.
    StatisticsCatalogueProgramTest() : ProgramFixture(1, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

TEST_F(StatisticsCatalogueProgramTest, TheListOfEveryGameShowsItsFiveColumnsWithinTheGrid)
{
    int rows = 0;
    int lastColumnEnd = -1;
    int viewportWidth = 0;
    int sidewaysScroll = -1;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* statistics = qobject_cast<TfrmStatistics*>(&dialog)) {
                statistics->TabbedNotebook1->setCurrentIndex(2);
                // Column positions and the scroll range are settled only once the page change has
                // been laid out.
                QApplication::processEvents();
                TSortGrid& grid = *statistics->stgGames;
                rows = grid.RowCount();
                // The right edge of the fifth column, counted from the viewport's left: a column
                // at 400 with width 80 ends at 480 and needs a viewport at least that wide.
                lastColumnEnd = grid.columnViewportPosition(4) + grid.columnWidth(4);
                viewportWidth = grid.viewport()->width();
                sidewaysScroll = grid.horizontalScrollBar()->maximum();
            }
            dialog.reject();
        });
        Menu("mnuGameStatistics");
    }
    // Checked first, and fatal: without the dialog the count stays 0 and the test ends here,
    // before the starting values -1 and 0 could pass the width check.
    ASSERT_GT(rows, 100) << "every game of the catalogue is listed";
    EXPECT_LE(lastColumnEnd, viewportWidth) << "the last column is cut off";
    EXPECT_EQ(sidewaysScroll, 0) << "nothing to scroll to sideways";
}

// The name of a listed game of the catalogue that has no measured chance of winning (no line, or
// a line that decided no deal); empty when every game has one.
// The real catalogue with Four Ranks' line taken out of its table of chances, in a folder of its
// own: a listed game without a reference, as a game of ours is until the solver has measured it.
std::string CatalogueWithAnUnmeasuredGame()
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "catalogue_unmeasured_game";
    // The folder has a fixed name and may be left from an earlier run. copy_file() fails on a file
    // that already exists, so the folder is emptied first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path source = std::filesystem::path(QV_SOURCE_DIR) / "data" / "games";
    // The table of chances is left out here and written line by line below. Only plain files can
    // be copied this way, so the source folder must hold no subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(source))
        if (entry.path().filename() != "win-chances.txt")
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    std::ifstream in(source / "win-chances.txt");
    std::ofstream out(folder / "win-chances.txt");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("963 ", 0) != 0)
            out << line << "\n";
    return folder.string();
}

// Gives the first listed game for which no measured deals are recorded. A catalogue that does not
// load gives an empty name too, so the caller must compare the result with the name it expects.
std::string AGameWithoutAReference(const std::string& catalogueFolder)
{
    std::vector<GameDefinition> games;
    std::string error;
    if (!LoadGameCatalogue(catalogueFolder, games, error))
        return {};
    for (const GameDefinition& game : games) {
        if (!game.hidden && game.params.WinChanceGames() == 0)
            return game.name;
    }
    return {};
}

class StatisticsUnmeasuredGameProgramTest : public ProgramFixture {
protected:
    // The argument is worked out before the base fixture is built, so the changed folder is
    // complete when the program starts on it.
    StatisticsUnmeasuredGameProgramTest() : ProgramFixture(1, CatalogueWithAnUnmeasuredGame()) {}
};

TEST_F(StatisticsUnmeasuredGameProgramTest, AGameWithoutAReferenceShowsANoteInItsChanceChart)
{
    // Must name the same folder as CatalogueWithAnUnmeasuredGame(), which the fixture's
    // constructor has already filled.
    const std::string unmeasuredGame =
        AGameWithoutAReference((std::filesystem::path(::testing::TempDir()) / "catalogue_unmeasured_game").string());
    ASSERT_EQ(unmeasuredGame, "Four Ranks") << "the game whose line was taken out";
    std::vector<std::string> measured;
    std::vector<std::string> unmeasured;
    std::string note;
    std::string chance;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* statistics = qobject_cast<TfrmStatistics*>(&dialog)) {
                // Read before another game is picked, so these are the bars of Klondike, the game
                // dealt at the start.
                for (const StatBar& bar : statistics->GraphSer->Bars())
                    measured.push_back(bar.label);
                const int index = statistics->cboGames->findText(QString::fromLatin1(unmeasuredGame.c_str()));
                // Not fatal, so that the handler still reaches the reject() that closes the
                // dialog.
                EXPECT_GE(index, 0) << unmeasuredGame;
                statistics->cboGames->setCurrentIndex(index);
                for (const StatBar& bar : statistics->GraphSer->Bars())
                    unmeasured.push_back(bar.label);
                note = statistics->GraphSer->Note();
                chance = statistics->lblGameChanceOfWinning->text().toStdString();
            }
            dialog.reject();
        });
        Menu("mnuGameStatistics");
    }
    // Klondike has a measured chance: a bar of its own where the measure decided every deal, none
    // where it is two bounds.
    std::vector<GameDefinition> games;
    std::string error;
    // The untouched catalogue serves as the yardstick. Klondike's entry is the same in both, since
    // the copy lacks only the line of game 963.
    ASSERT_TRUE(LoadGameCatalogue(std::string(QV_SOURCE_DIR) + "/data/games", games, error)) << error;
    const auto klondike = std::find_if(games.begin(), games.end(), [](const GameDefinition& g) { return g.code == 1; });
    ASSERT_NE(klondike, games.end());
    const std::vector<std::string> bars =
        klondike->winChanceLost ? std::vector<std::string>() : std::vector<std::string>{"Yours", "Average"};
    EXPECT_EQ(measured, bars);
    // The list of bars starts empty and would pass without the dialog; this text and the note show
    // that the page was really read.
    ASSERT_EQ(chance, "No reference value");
    EXPECT_TRUE(unmeasured.empty());
    EXPECT_EQ(note, "No games played yet");
}

}  // namespace
