// The program as assembled, started through its real start-up and played as a player plays it:
// every case begins with the first start's Klondike dealt (tests/support/program_fixture.h).

// own
#include "core/cards/card_numbers.h"
#include "core/files/data_folder.h"
#include "core/text/number_format.h"
#include "core/widgets/pie_chart.h"
#include "core/settings/preferences.h"
#include "core/services/records_services.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/widgets/sort_grid.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/play/engine_play_steps.h"
#include "engine/game/game_clock.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/play/row_drop.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/clock_label.h"
#include "platform/status_panel_bar.h"
#include "records/game_log/game_log.h"
#include "records/statistics/game_records.h"
#include "records/hi_scores/hi_scores.h"
#include "records/statistics/progress_file.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "records/statistics/overall_score.h"
#include "records/series/series.h"
#include "engine/catalogue/custom_games.h"
#include "special/poker_squares.h"
#include "special/special_families.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"
#include "table/places/pile_origins.h"
#include "table/table_services.h"
#include "tests/support/fake_open_game.h"
#include "tests/support/file_saves_watch.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/hold_and_exit_dialog.h"
#include "ui/main_window/card_counter.h"
#include "ui/main_window/table_widget.h"
#include "ui/record_dialogs/game_won_dialog.h"
#include "ui/record_dialogs/hi_score_dialog.h"
#include "ui/record_dialogs/overall_score_dialog.h"
#include "ui/record_dialogs/series_manager.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/rules_wizard/rules_wizard.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QCursor>
#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QTimerEvent>

// std
#include <gtest/gtest.h>
#include <iostream>
#include <tuple>
#include <map>
#include <optional>
#include <set>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class ProgramTest : public ProgramFixture {
protected:
    // The one card a click on Klondike's stock turns to the waste.
    void TurnAStockCard()
    {
        const int stock = PileCardCount(StockPiles[0]);
        ClickAt(StockPoint());
        ASSERT_EQ(PileCardCount(StockPiles[0]), stock - 1) << "the click on the stock turned a card";
        ASSERT_EQ(PileCardCount(StockPiles[1]), 1);
    }
    // The game log's lines and the seconds of one (columns 19-24).
    std::vector<std::string> GameLog() const { return DataFileLines(GameLogFileName); }
    static int LoggedSeconds(const std::string& line) { return std::stoi(line.substr(18, 6)); }
    // Every card on the foundations but the king of spades, which lies alone on the first column.
    static void LeaveOnlyTheLastKing();
    // The king's drag to its foundation, which wins the game.
    void PlayTheLastKing();
    // A game's end: won by its last king, or lost by leaving it after a card off the stock.
    void EndAGame(bool won);
    // A won and a lost game's end, each followed by a new deal, so that every record file a game's
    // end touches is there.
    void EndAWonAndALostGame();
};

// Card codes of the first deck: rank 1 (ace) to 13, suits hearts, diamonds, clubs, spades.
constexpr int Card(int rank, int suit) { return suit * 13 + rank; }

void ProgramTest::LeaveOnlyTheLastKing()
{
    ResetTableModel();
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= (suit == 3 ? 12 : 13); ++rank)
            FoundationPiles[static_cast<std::size_t>(suit)] += CardCodeText(Card(rank, suit));
    }
    TableauPiles[0] = CardCodeText(Card(13, 3));
    // Face up, whatever face the deal gave them.
    for (int card = 1; card <= 52; ++card)
        SetCardFace(card, FaceUp);
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
}

void ProgramTest::PlayTheLastKing()
{
    Drag(CardPoint(Card(13, 3)), PilePoint("Dest4"));
    // What follows the winning move runs once the move has ended.
    QApplication::processEvents();
}

void ProgramTest::EndAGame(bool won)
{
    if (won) {
        LeaveOnlyTheLastKing();
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        PlayTheLastKing();
    } else {
        // A card off the stock makes the game one that counts (automatic play may take it on).
        ClickAt(StockPoint());
        Menu("mnuQuitGame");
    }
}

void ProgramTest::EndAWonAndALostGame()
{
    EndAGame(true);
    Menu("mnuNew");
    EndAGame(false);
    Menu("mnuNew");
}

}  // namespace

TEST_F(ProgramTest, StartUpInstallsTheProgramsOwnServicesAndRoutes)
{
    EXPECT_EQ(&Services::Records(), &GameRecordsServices()) << "the records, not statistics switched off";
    EXPECT_EQ(&Services::MainWindow(), static_cast<IMainWindowServices*>(form_.get()));
    EXPECT_EQ(&PlaySteps::Get(), &EnginePlaySteps());
    EXPECT_NE(dynamic_cast<SpecialFamilies*>(&Services::SpecialFamilies()), nullptr)
        << "the special families, not the no-family default";

    const CommandRoutes& commands = form_->GetCommandRoutes();
    EXPECT_TRUE(commands.undo && commands.redo && commands.restartGame);
    EXPECT_TRUE(commands.autoplayToFoundations && commands.autoFillTableaus);
    EXPECT_TRUE(commands.playNextSeriesGame && commands.quitSeries);

    const EngineRoutes& routes = form_->PlayRoutes();
    EXPECT_TRUE(routes.playMouseDown && routes.playMouseUp && routes.tableMouseMove && routes.doubleClickMove);
    EXPECT_TRUE(routes.setPause && routes.specialFamilyTimerStep && routes.endGame && routes.holdCurrentGame);

    const MoveFollowUps& followUps = CurrentMoveFollowUps();
    EXPECT_TRUE(followUps.isGameWon && followUps.updateScore && followUps.endGame && followUps.tableAction);
    EXPECT_TRUE(followUps.sortFoundation && followUps.moveCompletedSequence && followUps.triggerFillTableaus);
    EXPECT_TRUE(followUps.adjustTableScrollBar) << "a pile grown below the window lengthens the scroll bar";

    EXPECT_EQ(GetSetting(SettingsRecord::Game), "0001");
    EXPECT_TRUE(form_->IsMenuItemEnabled(MainMenuItem::HoldAndExit)) << "the program's records keep a held game";
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(ProgramTest, AMoveIsUndoneAndRedoneByTheMenuAndByTheKeys)
{
    TurnAStockCard();
    const Table moved = Piles();

    Menu("mnuUndo");
    EXPECT_EQ(Piles(), dealt_) << "Undo from the menu";
    Menu("mnuRedo");
    EXPECT_EQ(Piles(), moved) << "Redo from the menu";
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), dealt_) << "Ctrl+Z";
    Shortcut(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Piles(), moved) << "Ctrl+Y";
    EXPECT_TRUE(services_.messages.shown.empty()) << services_.messages.shown.front().text;
}

TEST_F(ProgramTest, RestartDealsTheSameGameAgainAfterRecordingTheAbandonedOne)
{
    const std::string number = GetSetting(SettingsRecord::GameNumber);
    TurnAStockCard();
    Shortcut(Qt::Key_F2, Qt::ControlModifier);
    ASSERT_EQ(services_.messages.Texts(), std::vector<std::string>{"Restart this game?\rGame number: " + number});
    EXPECT_EQ(Piles(), dealt_);
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), number);
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), dealtMoves_);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 1LL)) << "the deal left is lost";

    // Cancel keeps the game as it stands.
    TurnAStockCard();
    const Table moved = Piles();
    services_.messages.answers = {MessageResult::Cancel};
    Menu("mnuRestartGame");
    EXPECT_EQ(Piles(), moved);
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 1LL));
}

// A deal left once is recorded once: dealt again by Restart and left untouched, however it is
// left, it adds nothing; played, it is a game of its own again.
TEST_F(ProgramTest, ARestartedDealLeftUntouchedAddsNothingToTheRecords)
{
    const auto records = [this] {
        return std::make_tuple(WonAndLost(1), GameLog().size(), DataFile(ProgressFileName()).size());
    };
    TurnAStockCard();
    Shortcut(Qt::Key_F2, Qt::ControlModifier);
    const auto once = records();
    ASSERT_EQ(std::get<0>(once), std::make_pair(0LL, 1LL)) << "the deal left is lost";
    ASSERT_EQ(std::get<1>(once), 1u);

    Menu("mnuRestartGame");
    EXPECT_EQ(records(), once) << "restarting the untouched deal again";
    Menu("mnuQuitGame");
    EXPECT_EQ(records(), once) << "quitting the untouched restarted deal";

    // The next deal is a game of its own; restarted and played, the restarted deal counts again.
    ASSERT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << "the open-a-game dialog dealt the next game";
    Menu("mnuRestartGame");
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 2LL)) << "the new deal left by the restart";
    TurnAStockCard();
    Menu("mnuQuitGame");
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 3LL)) << "the restarted deal played and left";
    EXPECT_EQ(GameLog().size(), 3u);
}

TEST_F(ProgramTest, QuittingTheGameRecordsOneLossInEveryRecord)
{
    TurnAStockCard();
    Shortcut(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 1LL));
    const std::vector<std::string> log = GameLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(112, 4), "Lost");
    EXPECT_EQ(DataFile(ProgressFileName()).size(), ProgressRecordSize) << "one progress record";
}

// The statistics and the hi-score list that a game's end writes are saved once each, the first
// time too, when the file is made with its head and the game's values in one save.
TEST_F(ProgramTest, TheEndOfAGameSavesEachRecordFileOnce)
{
    struct Record {
        const char* file;
        const char* head;
        const char* holds;  // what the file holds after the game's end
        int nextSaves;      // at the next game's end
    };
    const Record records[] = {
        {StatFileName, StatFileHead, "[0001]", 1},
        {HiScoreFileName, StatFileHead, "[0001]", 0},  // the lost game's score makes no place on the list
        {OverallScoreFileName, OverallScoreFileHead, "VOvS=", 0},  // nor a best of the overall score
    };
    for (const Record& r : records)
        ::unlink((DataFolder() + r.file).c_str());
    FileSavesWatch watch(DataFolder().substr(0, DataFolder().size() - 1));
    ASSERT_TRUE(watch.Watching());
    for (const bool first : {true, false}) {
        TurnAStockCard();
        Shortcut(Qt::Key_Q, Qt::ControlModifier);
        std::map<std::string, int> saves = watch.SavesByName();
        for (const Record& r : records) {
            EXPECT_EQ(saves[r.file], first ? 1 : r.nextSaves)
                << r.file << (first ? ": the first game's end makes it" : ": the next game's end");
            EXPECT_EQ(DataFile(r.file).rfind(r.head, 0), 0u) << r.file << " begins with its head";
            EXPECT_NE(DataFile(r.file).find(r.holds), std::string::npos) << r.file;
        }
        Menu("mnuNew");
    }
}

// A player's first won game makes each record file its end writes in one save, the overall score
// too: its head and the game's best together.
TEST_F(ProgramTest, TheFirstWonGameSavesEachRecordFileOnce)
{
    const char* const files[] = {StatFileName, HiScoreFileName, OverallScoreFileName};
    for (const char* file : files)
        ::unlink((DataFolder() + file).c_str());
    FileSavesWatch watch(DataFolder().substr(0, DataFolder().size() - 1));
    ASSERT_TRUE(watch.Watching());
    LeaveOnlyTheLastKing();
    {
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        PlayTheLastKing();
    }
    const int score = SettingInt(SettingsRecord::Score, 0);
    ASSERT_GT(score, 0) << "the game was won with a score";
    std::map<std::string, int> saves = watch.SavesByName();
    for (const char* file : files)
        EXPECT_EQ(saves[file], 1) << file;
    EXPECT_EQ(DataFile(OverallScoreFileName).rfind(std::string(OverallScoreFileHead) + "\r\n[" + CurrentPlayer() + "]\r\nT01=", 0),
              0u)
        << "the head, then the player's totals";
    std::vector<OverallGameBest> bests;
    std::int64_t scoreSum = 0;
    std::int64_t timeSum = 0;
    ASSERT_TRUE(ReadPlayerGameBests(CurrentPlayer(), scoreSum, timeSum, bests));
    EXPECT_EQ(scoreSum, score) << "the game's best reads back";
}

// A won game reaches the overall score, which Statistics > Overall Score ranks (its details list
// the game's best, its code is shown for copying), and the single-game champions' counts.
TEST_F(ProgramTest, AWonGameReachesTheOverallScoreAndThePublishedCodes)
{
    LeaveOnlyTheLastKing();
    {
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        PlayTheLastKing();
    }
    const int score = SettingInt(SettingsRecord::Score, 0);
    ASSERT_GT(score, 0);
    std::vector<std::string> row;
    std::string detailsTitle;
    std::string detailsScore;
    std::string detailsGame;
    std::string overallCode;
    bool overallCodeReadOnly = false;
    std::vector<std::string> publishable;
    std::string singleCode;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* overall = qobject_cast<TfrmStatisOverall*>(&dialog)) {
                for (int c = 0; c < 3; ++c)
                    row.push_back(overall->slScores->Cells(c, 1));
                if (overall->btnDetails->isEnabled())
                    overall->btnDetails->click();
                if (overall->btnInternet->isEnabled())
                    overall->btnInternet->click();
            } else if (auto* published = qobject_cast<TfrmPublishedCode*>(&dialog)) {
                overallCode = published->memScore->text().toStdString();
                overallCodeReadOnly = published->memScore->isReadOnly();
            } else if (auto* single = qobject_cast<TfrmStatInternetSingleGame*>(&dialog)) {
                single->rbPublishable->setChecked(true);
                for (int r = 1; r < single->stgGames->RowCount(); ++r)
                    publishable.push_back(single->stgGames->Cells(0, r) + " " + single->stgGames->Cells(1, r));
                single->SelectRow(1);
                singleCode = single->memScores->text().toStdString();
            } else if (auto* details = qobject_cast<TfrmStatisOverallDetails*>(&dialog)) {
                detailsTitle = details->windowTitle().toStdString();
                detailsScore = details->lblScore->text().toStdString();
                for (int r = 1; r < details->slDetails->RowCount(); ++r) {
                    if (!details->slDetails->Cells(1, r).empty())
                        detailsGame = details->slDetails->Cells(0, r) + " " + details->slDetails->Cells(1, r);
                }
            }
            dialog.reject();
        });
        Menu("mnuOverallScore");
        Menu("mnuSingleGame");
    }
    EXPECT_EQ(row, (std::vector<std::string>{"1", CurrentPlayer(), std::to_string(score)}));
    EXPECT_EQ(detailsTitle, "Overall score details [" + CurrentPlayer() + "]");
    EXPECT_EQ(detailsScore, std::to_string(score));
    EXPECT_EQ(detailsGame, "Klondike " + std::to_string(score));
    // The published codes: the overall score's, and the single game's of the freshly dealt game.
    EXPECT_EQ(overallCode.size(), 145u);
    EXPECT_EQ(overallCode.substr(0, 1), "2");
    EXPECT_TRUE(overallCodeReadOnly);
    EXPECT_EQ(publishable, std::vector<std::string>{"Klondike 1"});
    EXPECT_EQ(singleCode.size(), 105u);
    EXPECT_EQ(singleCode.substr(0, 1), "2");
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(ProgramTest, TheScoreWindowsDealTheGameChosenInThem)
{
    LeaveOnlyTheLastKing();
    {
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        PlayTheLastKing();
    }
    // The details of the overall score deal their row's game again, with a new number, and every
    // window of the overall score closes.
    int detailsSeen = 0;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* overall = qobject_cast<TfrmStatisOverall*>(&dialog)) {
                overall->btnDetails->click();
                if (overall->isVisible())
                    dialog.reject();
            } else if (auto* details = qobject_cast<TfrmStatisOverallDetails*>(&dialog)) {
                ++detailsSeen;
                ASSERT_TRUE(details->btnPlay->isEnabled());
                for (int r = 1; r < details->slDetails->RowCount(); ++r) {
                    if (details->slDetails->Cells(0, r) == "Klondike")
                        details->slDetails->MoveTo(0, r);
                }
                details->btnPlay->click();
                EXPECT_TRUE(details->GameStarted());
                if (details->isVisible())
                    dialog.reject();
            } else {
                dialog.reject();
            }
        });
        Menu("mnuOverallScore");
    }
    EXPECT_EQ(detailsSeen, 1);
    EXPECT_EQ(TrimRightSpaces(GetSetting(SettingsRecord::Game_name)), "Klondike");
    EXPECT_EQ(PileCardCount(StockPiles[0]), 24) << "Klondike dealt afresh (the won table had no stock)";

    // The single-game champions deal another game and keep it as the player's choice.
    std::string chosen;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* single = qobject_cast<TfrmStatInternetSingleGame*>(&dialog)) {
                for (int r = 1; r < single->stgGames->RowCount() && chosen.empty(); ++r) {
                    if (single->stgGames->Cells(0, r) != "Klondike") {
                        chosen = single->stgGames->Cells(0, r);
                        single->stgGames->MoveTo(0, r);
                        single->SelectRow(r);
                    }
                }
                ASSERT_FALSE(chosen.empty());
                single->btnPlay->click();
                if (single->isVisible())
                    dialog.reject();
            } else {
                dialog.reject();
            }
        });
        Menu("mnuSingleGame");
    }
    EXPECT_EQ(TrimRightSpaces(GetSetting(SettingsRecord::Game_name)), chosen);
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(ProgramTest, AWonGameIsCounted)
{
    LeaveOnlyTheLastKing();

    // The result that entered the list is congratulated with the list, its row selected.
    std::string congratulation;
    int selectedRow = -1;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* hiScores = qobject_cast<TfrmHiScore*>(&dialog)) {
                congratulation = hiScores->windowTitle().toStdString();
                selectedRow = hiScores->slScores->Row();
            }
            dialog.reject();
        });
        PlayTheLastKing();
    }
    EXPECT_EQ(WonAndLost(1), std::make_pair(1LL, 0LL));
    const std::vector<std::string> log = GameLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].substr(112, 3), "Won");

    // The game's hi-score list was made with its placeholders and took the result in rank order.
    const int code = SettingInt(SettingsRecord::Game, -1);
    const std::vector<std::string> list =
        ReadHiScoreEntries(HiScoreList::Game, code, GetSetting(SettingsRecord::ScoringMode)).entries;
    ASSERT_EQ(list.size(), 20u);
    const int score = SettingInt(SettingsRecord::Score, 0);
    int place = -1;
    for (int i = 0; i < 20; ++i) {
        if (list[i].substr(32, 30).rfind(CurrentPlayer(), 0) == 0)
            place = i;
    }
    int placeholdersAbove = 0;
    for (const std::string& entry : list)
        placeholdersAbove += entry.substr(32, 2) == "* " && HiScoreRankScore(entry) >= score ? 1 : 0;
    EXPECT_EQ(place, placeholdersAbove < 20 ? placeholdersAbove : -1) << "score " << score;
    ASSERT_GE(place, 0) << "score " << score;
    EXPECT_EQ(list[place].substr(79, 4), "Won ");
    EXPECT_EQ(congratulation, "Congratulations! Your score has made the \"Klondike\" Hi-Scores list!");
    EXPECT_EQ(selectedRow, place + 1);

    // Statistics > Hi-Scores (F9) shows the list of the game.
    std::vector<std::string> rowShown;
    std::string caption;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* hiScores = qobject_cast<TfrmHiScore*>(&dialog)) {
                caption = hiScores->windowTitle().toStdString();
                for (int c = 0; c < 7; ++c)
                    rowShown.push_back(hiScores->slScores->Cells(c, place + 1));
            }
            dialog.reject();
        });
        Menu("mnuHiScores");
    }
    EXPECT_EQ(caption, "Hi-Scores [Klondike]");
    ASSERT_EQ(rowShown.size(), 7u);
    EXPECT_EQ(rowShown[1], CurrentPlayer());
    EXPECT_EQ(rowShown[2], std::to_string(score));
    EXPECT_EQ(rowShown[4], "Won");
    EXPECT_EQ(rowShown[6], GetSetting(SettingsRecord::GameNumber).substr(0, 13));
}

TEST_F(ProgramTest, TheHiScoreListShowsItsCupAndANewEntryTheStarredOne)
{
    // Which picture showed: "view", "new", or what went wrong.
    const auto pictureOf = [](TfrmHiScore& list) -> std::string {
        const bool view = list.imgScore->isVisible() && !list.imgScore->pixmap().isNull();
        const bool fresh = list.imgNewScore->isVisible() && !list.imgNewScore->pixmap().isNull();
        return view && !fresh ? "view" : fresh && !view ? "new" : "none or both";
    };
    std::vector<std::string> shown;
    const ScopedModalDialogRunner runner([&](QDialog& dialog) {
        if (auto* hiScores = qobject_cast<TfrmHiScore*>(&dialog))
            shown.push_back(pictureOf(*hiScores));
        dialog.reject();
    });
    LeaveOnlyTheLastKing();
    PlayTheLastKing();
    Menu("mnuHiScores");
    EXPECT_EQ(shown, (std::vector<std::string>{"new", "view"}));
}

// The game's list cannot be read at the first look (its file's open fails): Hi-Scores (F9) says
// so and writes nothing, so the entries the file holds are never taken for an empty list and
// written over with placeholders.
TEST_F(ProgramTest, AHiScoreListThatCannotBeReadIsNamedAndItsFileLeftAsItIs)
{
    {
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        LeaveOnlyTheLastKing();
        PlayTheLastKing();
    }
    const std::string before = DataFile(HiScoreFileName);
    ASSERT_NE(before.find(CurrentPlayer()), std::string::npos) << "the won game entered the list";
    const auto isTheList = [](const std::string& path) {
        const std::string name = HiScoreFileName;
        return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
    };
    int opens = 0;
    SetFileOpenFault([&](const std::string& path) { return isTheList(path) && ++opens == 1 ? EIO : 0; });
    services_.messages.shown.clear();
    {
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        Menu("mnuHiScores");
    }
    SetFileOpenFault({});
    EXPECT_EQ(opens >= 1, true) << "the list was read";
    EXPECT_EQ(DataFile(HiScoreFileName), before);
    bool told = false;
    for (const std::string& text : services_.messages.Texts())
        told = told || (text.find(HiScoreFileName) != std::string::npos && text.find("could not be read") != std::string::npos);
    EXPECT_TRUE(told);

    // Read again, the list shows the player's entry.
    bool shown = false;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* hiScores = qobject_cast<TfrmHiScore*>(&dialog)) {
                for (int row = 1; row <= HiScoreListSize; ++row)
                    shown = shown || hiScores->slScores->Cells(1, row) == CurrentPlayer();
            }
            dialog.reject();
        });
        Menu("mnuHiScores");
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(DataFile(HiScoreFileName), before);
}

TEST_F(ProgramTest, AWonGameOpensTheWonDialogWithThePlayersTotals)
{
    // What the player saw each time the dialog showed.
    struct Shown {
        std::string group, won, lost, total, percentWon, percentLost;
        bool pieShown = false;
        int pieValue = -1;
    };
    std::vector<Shown> shown;
    const auto look = [&shown](TfrmGameWon& won) {
        shown.push_back({won.grbGame->title().toStdString(), won.lblGraphTotWon->text().toStdString(),
                         won.lblGraphTotLost->text().toStdString(), won.lblGraphTotTotal->text().toStdString(),
                         won.lblGraphTotPercWon->text().toStdString(), won.lblGraphTotPercLost->text().toStdString(),
                         won.pieGameWonLost->isVisible(), won.pieGameWonLost->Value()});
    };
    int openDialogs = 0;
    std::vector<bool> hiScoreMenus;

    // The first win: Open, cancelled, brings the dialog back; Restart deals the won deal again.
    const std::string number = GetSetting(SettingsRecord::GameNumber);
    LeaveOnlyTheLastKing();
    {
        ScopedOpenGameRunner cancel([&openDialogs](TfrmOpenGame& dialog) {
            ++openDialogs;
            dialog.btnCancel->click();
        });
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* hiScores = qobject_cast<TfrmHiScore*>(&dialog)) {
                // The new entry's list offers to stop showing itself; the player agrees.
                hiScoreMenus.push_back(hiScores->mnuDontShow->isVisible());
                hiScores->mnuDontShow->trigger();
            }
            auto* won = qobject_cast<TfrmGameWon*>(&dialog);
            if (won == nullptr)
                return dialog.reject();
            look(*won);
            (shown.size() == 1 ? won->tbOpen_Large : won->tbRestart_Large)->click();
        });
        PlayTheLastKing();
    }
    EXPECT_EQ(hiScoreMenus, std::vector<bool>{true});
    EXPECT_EQ(ReadPreference("Preference", "ConfirmEnterHiScores", "Y"), "N");
    ASSERT_EQ(shown.size(), 2u) << "Open, then Cancel in the open-a-game dialog, shows the dialog again";
    EXPECT_EQ(openDialogs, 1);
    for (const Shown& s : shown) {
        EXPECT_EQ(s.group, "Total [Klondike]");
        EXPECT_EQ(s.won + "/" + s.lost + "/" + s.total, "1/0/1");
        EXPECT_EQ(s.percentWon + " " + s.percentLost, "(100%) (0%)");
        EXPECT_TRUE(s.pieShown);
        EXPECT_EQ(s.pieValue, 100) << "a full pie";
    }
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    EXPECT_EQ(Piles(), dealt_) << "the won deal from its start";
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), number);
    TfrmGameWon* const dialog = frmGameWon();
    ASSERT_NE(dialog, nullptr);

    // A game lost, then one more won: the same dialog shows the new totals; ticked "don't show",
    // its New deals the next game.
    TurnAStockCard();
    Menu("mnuQuitGame");
    ASSERT_EQ(WonAndLost(1), std::make_pair(1LL, 1LL));
    ASSERT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << "the open-a-game dialog dealt the next game";
    LeaveOnlyTheLastKing();
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* hiScores = qobject_cast<TfrmHiScore*>(&dialog))
                hiScoreMenus.push_back(hiScores->mnuDontShow->isVisible());
            auto* won = qobject_cast<TfrmGameWon*>(&dialog);
            if (won == nullptr)
                return dialog.reject();
            look(*won);
            won->chkDontShow->setChecked(true);
            won->tbNew_Large->click();
        });
        PlayTheLastKing();
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(frmGameWon(), dialog) << "one dialog for the whole run";
    EXPECT_EQ(shown[2].won + "/" + shown[2].lost + "/" + shown[2].total, "2/1/3");
    EXPECT_EQ(shown[2].percentWon + " " + shown[2].percentLost, "(66.7%) (33.3%)");
    EXPECT_EQ(shown[2].pieValue, 66);
    EXPECT_EQ(ReadPreference("Preference", "Show_Game_Won_Dialog_Box", "Y"), "N");
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << "New dealt a game";

    // Turned off, a win is followed by the open-a-game dialog.
    LeaveOnlyTheLastKing();
    {
        ScopedOpenGameRunner cancel([&openDialogs](TfrmOpenGame& dialog) {
            ++openDialogs;
            dialog.btnCancel->click();
        });
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* won = qobject_cast<TfrmGameWon*>(&dialog))
                look(*won);
            dialog.reject();
        });
        PlayTheLastKing();
    }
    EXPECT_EQ(shown.size(), 3u) << "\"don't show\" sticks";
    EXPECT_EQ(openDialogs, 2);
    EXPECT_EQ(hiScoreMenus.size(), 1u) << "the hi-score list no longer opens after an entry";

    // Viewed from the menu, the list has no don't-show item.
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            if (auto* hiScores = qobject_cast<TfrmHiScore*>(&dialog))
                hiScoreMenus.push_back(hiScores->mnuDontShow->isVisible());
            dialog.reject();
        });
        Menu("mnuHiScores");
    }
    EXPECT_EQ(hiScoreMenus, (std::vector<bool>{true, false}));

    // A player without a record: no percentages, and a picture in the pie's place.
    dialog->FillTotals("Klondike", "Nobody");
    EXPECT_EQ(dialog->lblGraphTotWon->text() + dialog->lblGraphTotPercWon->text() +
                  dialog->lblGraphTotPercLost->text(),
              "0");
    EXPECT_TRUE(dialog->pieGameWonLost->isHidden());
    EXPECT_FALSE(dialog->imgGraphTot->isHidden());
}

// A game the demonstration wins is not counted: the won dialog shows the player's real totals,
// none, and no percentage of a total that is not there.
TEST_F(ProgramTest, TheWonDialogAfterTheDemonstrationsWinShowsNoPercentOfNoGames)
{
    std::vector<std::string> shown;
    LeaveOnlyTheLastKing();
    {
        ScopedModalDialogRunner runner([&shown](QDialog& dialog) {
            if (auto* won = qobject_cast<TfrmGameWon*>(&dialog)) {
                for (QLabel* label : won->findChildren<QLabel*>())
                    if (label->isVisible() && !label->text().isEmpty())
                        shown.push_back(label->text().toStdString());
            }
            dialog.reject();
        });
        Menu("mnuTutorDemo");
        for (int tick = 0; tick < 5 && GetSharedFlag(SharedFlags::GameInProgress) == 1; ++tick)
            form_->tmrDemoTimer();
        QApplication::processEvents();
    }
    ASSERT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0) << "the demonstration won the game";
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 0LL));
    EXPECT_EQ(shown, (std::vector<std::string>{"Won:", "Lost:", "Total: ", "0", "0", "0"}));
}

TEST_F(ProgramTest, AutomaticPlayTickedMidGamePlaysAtOnce)
{
    if (form_->IsMenuItemChecked(MainMenuItem::AutoPlay))
        Menu("mnuAutoPlay");
    ASSERT_FALSE(form_->IsMenuItemChecked(MainMenuItem::AutoPlay));
    ResetTableModel();
    TableauPiles[0] = CardCodeText(Card(1, 3));
    TableauPiles[1] = CardCodeText(Card(2, 3));
    TableServices::Get().DrawTable();

    Menu("mnuAutoPlay");
    EXPECT_TRUE(form_->IsMenuItemChecked(MainMenuItem::AutoPlay));
    EXPECT_TRUE(TableauPiles[0].empty() && TableauPiles[1].empty());
    EXPECT_EQ(FoundationPiles[0], CardCodeText(Card(1, 3)) + CardCodeText(Card(2, 3)));
}

TEST_F(ProgramTest, AWindowMadeTooNarrowKeepsEveryPileInReach)
{
    form_->resize(250, 500);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_GT(LayoutRightEdge(), 250) << "the layout does not fit so narrow a table";
    EXPECT_GE(form_->imgSfondo->width(), LayoutRightEdge()) << "the window kept the table wide enough";
}

TEST_F(ProgramTest, AWideWindowCanBeMadeNarrowAgainDownToWhatThePilesNeed)
{
    const auto resizeTo = [this](int width) {
        form_->resize(width, 560);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return form_->width();
    };
    const int narrowest = resizeTo(250);
    ASSERT_GT(narrowest, 250) << "the piles keep the window from getting that narrow";
    ASSERT_EQ(resizeTo(narrowest + 700), narrowest + 700);
    EXPECT_EQ(resizeTo(narrowest + 40), narrowest + 40) << "the wide layout held the window wide";
    EXPECT_EQ(resizeTo(250), narrowest) << "and narrower than the piles it does not go";
}

// The narrowest table is measured for each height the window takes and kept for it: a window
// resized through several heights and back again, each height met twice, is at every one of them
// kept from getting narrower than its piles need.
TEST_F(ProgramTest, AWindowResizedThroughSeveralHeightsAndBackKeepsThePilesInReach)
{
    const int heights[] = {560, 700, 480, 640, 640, 480, 700, 560};
    for (const int height : heights) {
        form_->resize(250, height);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_GT(form_->width(), 250) << "at height " << height;
        EXPECT_GE(form_->imgSfondo->width(), LayoutRightEdge()) << "at height " << height;
    }
}

// The clock that start-up set going ticks on the toolbar: each second's tick of its timer shows the
// time played, and repaints the clock's text alone, not its panel or the toolbar around it.
TEST_F(ProgramTest, TheClockTicksOnTheToolbarAndRepaintsOnlyItsText)
{
    ASSERT_TRUE(form_->Timer1->isActive()) << "start-up set the clock's timer going";
    ASSERT_TRUE(form_->lblTempo->isVisible());
    QApplication::processEvents();
    std::map<QObject*, int> paints;
    struct PaintCounter : QObject {
        std::map<QObject*, int>* paints;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++(*paints)[watched];
            return false;
        }
    } counter;
    counter.paints = &paints;
    const std::vector<QWidget*> around = {form_->pnlTempo, form_->lblTempo2, form_->coolBarToolBarLarge,
                                          form_->coolBarToolBarSmall, form_->pnlMoves};
    for (QWidget* widget : around)
        widget->installEventFilter(&counter);
    form_->lblTempo->installEventFilter(&counter);
    const auto tick = [&](std::int64_t milliseconds) {
        services_.clock.now += milliseconds;
        QTimerEvent event(form_->Timer1->timerId());
        QCoreApplication::sendEvent(form_->Timer1, &event);
        QApplication::processEvents();
    };

    const struct {
        const char* what;
        std::int64_t advance;
        const char* shown;
        int paints;  // of the clock's text so far
    } ticks[] = {
        {"a minute and a second", 61'000, "0:01:01", 1},
        {"the same second again", 0, "0:01:01", 1},
        {"a second more", 1'000, "0:01:02", 2},
        {"an hour more", 3'600'000, "1:01:02", 3},
    };
    for (const auto& t : ticks) {
        tick(t.advance);
        EXPECT_EQ(form_->TimeLabel(), t.shown) << t.what;
        EXPECT_EQ(paints[form_->lblTempo], t.paints) << t.what;
    }
    for (QWidget* widget : around)
        EXPECT_EQ(paints[widget], 0) << widget->objectName().toStdString() << " was not repainted";
}

TEST_F(ProgramTest, TimePausedIsNotPlayingTime)
{
    services_.clock.now += 10'000;
    Menu("mnuPause");
    EXPECT_TRUE(form_->IsMenuItemChecked(MainMenuItem::Pause));
    services_.clock.now += 100'000;
    Menu("mnuPause");
    EXPECT_FALSE(form_->IsMenuItemChecked(MainMenuItem::Pause));
    services_.clock.now += 5'000;
    Shortcut(Qt::Key_Q, Qt::ControlModifier);
    const std::vector<std::string> log = GameLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(LoggedSeconds(log[0]), 15);
}

namespace {

// Calculation from the built-in catalogue, dealt by the first start's dialog: its foundations
// build by ones, twos, threes and fours, its four waste piles take only the turned card.
class CalculationProgramTest : public ProgramFixture {
protected:
    CalculationProgramTest() : ProgramFixture(45, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

// The status bar takes the game's own texts from the rules-text file written from the catalogue.
TEST_F(CalculationProgramTest, TheStatusBarTellsEachFoundationsStepAndNamesTheWastePiles)
{
    HoverAt(PilePoint("Dest2"));
    EXPECT_EQ(StatusPanel(0), "Foundation");
    EXPECT_EQ(StatusPanel(1), "4");
    EXPECT_EQ(StatusPanel(3), "Build up by twos regardless of suit (2, 4, 6 ... J, K)");
    HoverAt(PilePoint("Dest4"));
    EXPECT_EQ(StatusPanel(3), "Build up by fours regardless of suit (4, 8, Q ... 9, K)");

    // The tableau piles are the game's waste piles, named so with their count.
    HoverAt(PilePoint("Fila3"));
    EXPECT_EQ(StatusPanel(0), "Waste pile");
    EXPECT_EQ(StatusPanel(1), "04");
    EXPECT_EQ(StatusPanel(3), "Takes any card from the stock; its top card plays only to a foundation");
}

TEST_F(CalculationProgramTest, TheTwoFoundationTakesAFourAndAWastePileKeepsItsCard)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0045");
    ASSERT_EQ(CardRank(PileTopCard(FoundationPiles[1])), 2) << "a two starts the second foundation";

    // Turn the stock card by card; each card that is not a four goes onto the first waste pile
    // (any turned card may), until a four comes and is played onto the two.
    while (CardRank(PileTopCard(FoundationPiles[1])) == 2 && !StockPiles[0].empty()) {
        ClickAt(StockPoint());
        const int turned = PileTopCard(StockPiles[1]);
        if (turned == 0)
            continue;  // automatic play took it
        const std::string target = CardRank(turned) == 4 ? "Dest2" : "Fila1";
        const std::string& pile = target == "Dest2" ? FoundationPiles[1] : TableauPiles[0];
        Drag(CardPoint(turned), PilePoint(target));
        ASSERT_EQ(PileTopCard(pile), turned) << "the turned card goes onto " << target;
    }
    EXPECT_EQ(CardRank(PileTopCard(FoundationPiles[1])), 4) << "the two took a four";

    // A waste pile's card never moves onto another waste pile.
    const int kept = PileTopCard(TableauPiles[0]);
    ASSERT_NE(kept, 0);
    const Table before = Piles();
    Drag(CardPoint(kept), PilePoint("Fila2"));
    EXPECT_EQ(Piles(), before);
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(ProgramTest, TheEngineAsksTheInstalledTableWhatAClickHits)
{
    ITableServices& table = TableServices::Get();
    ASSERT_NE(dynamic_cast<TableLayerServices*>(&table), nullptr) << "start-up installed the table, not the default";
    EXPECT_EQ(table.CardWidth(), CardWidth);
    EXPECT_EQ(table.CardHeight(), CardHeight);
    // Where the table draws each tableau pile's top card is where the engine's hit test finds it.
    for (int i = 0; i < 7; ++i) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
        if (top <= 0)
            continue;
        const QPoint at = CardPoint(top);
        int card = 0, bottom = 0, right = 0, upper = 0, left = 0;
        std::string name;
        table.HitTestTable(at.x(), at.y(), card, name, false, bottom, right, upper, left);
        EXPECT_EQ(card, top) << "pile " << i + 1;
        EXPECT_EQ(name, "Fila" + std::to_string(i + 1));
    }
}

TEST_F(ProgramTest, ASavedGameOpensAgainWithItsTableAndItsUndo)
{
    TurnAStockCard();
    const Table saved = Piles();
    const std::string path = home_.Root() + "documents/kept.gam";
    files_.dialogs.saveAnswers = {path};
    Menu("mnuSave");
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));

    Menu("mnuNew");
    ASSERT_NE(Piles(), saved) << "another deal";
    files_.dialogs.openAnswers = {path};
    {
        ScopedOpenGameRunner runner([](TfrmOpenGame& dialog) { dialog.btnOpen->click(); });
        Menu("mnuOpen");
    }
    EXPECT_EQ(Piles(), saved);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    Menu("mnuUndo");
    EXPECT_EQ(Piles(), dealt_) << "the saved history undoes the saved move";
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 2LL)) << "the two deals that were left are lost";
}

TEST_F(ProgramTest, AHeldGameIsBackAtTheNextStartAndNothingIsRecorded)
{
    TurnAStockCard();
    services_.clock.now += 125'000;
    const Table held = Piles();
    const int seconds = ElapsedSeconds();
    {
        ScopedModalDialogRunner runner([](QDialog& dialog) { dynamic_cast<TfrmHoldAndExit&>(dialog).btnSave->click(); });
        Menu("mnuHoldAndExit");
    }
    ASSERT_EQ(MainGame, nullptr) << "the program closed";
    EXPECT_FALSE(DataFile(HeldGameFileName).empty());

    StartTheProgramAgain();
    EXPECT_EQ(Piles(), held);
    EXPECT_GE(ElapsedSeconds(), seconds);
    EXPECT_LE(ElapsedSeconds(), seconds + 1);
    EXPECT_TRUE(DataFile(HeldGameFileName).empty()) << "the held game is taken up";
    EXPECT_EQ(WonAndLost(1), std::make_pair(0LL, 0LL)) << "a held game is neither won nor lost";
    EXPECT_TRUE(GameLog().empty());
    Menu("mnuUndo");
    EXPECT_EQ(Piles(), dealt_);
}

TEST_F(ProgramTest, AnOldHiScoreFileIsWidenedAtTheNextStart)
{
    form_->close();
    ASSERT_EQ(MainGame, nullptr) << "the program closed";
    // A list of the older format: 83-character entries, version 0200; an old "S" preference.
    const LocalDateTime when{2026, 1, 2, 3, 4, 5, 0};
    std::string old = "[Version]\r\nVersion=0200\r\n\r\n[0001]\r\n";
    for (int rank = 1; rank <= 20; ++rank)
        old += "01-" + IntToStrPadded(rank, 2) + "=" +
               MakeHiScoreEntry(100 - rank, 60, when, when, "Ann", "1", true).substr(0, 83) + "\r\n";
    ASSERT_TRUE(WriteFileAtomically(DataFolder() + HiScoreFileName, old));
    WritePreference("Preference", "ConfirmQuit", "S");

    StartTheProgramAgain();
    EXPECT_EQ(DataFile(HiScoreFileName).rfind("[Version]\r\nVersion=0300\r\n", 0), 0u);
    const std::vector<std::string> list = ReadHiScoreEntries(HiScoreList::Game, 1, "01").entries;
    EXPECT_EQ(list[0], MakeHiScoreEntry(99, 60, when, when, "Ann", "1", true));
    EXPECT_EQ(ReadPreference("Preference", "ConfirmQuit", ""), "Y");
    for (const auto& shown : services_.messages.shown)
        EXPECT_EQ(shown.text.find("damaged"), std::string::npos) << "widened before any list is read";
}

// Something that is no ordinary record file in place of the preferences and the statistics: a
// FIFO no one writes to, a gigabyte (sparse), a link to an endless device. The program starts
// without waiting or reading without end, says which file it cannot read, and the play goes on;
// the thing itself is left where it is.
TEST_F(ProgramTest, AFifoAHugeFileOrADeviceInPlaceOfTheRecordsIsReportedAndPlayGoesOn)
{
    const struct {
        const char* what;
        std::function<void(const std::string&)> put;
    } cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a sparse gigabyte",
         [](const std::string& path) {
             const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, 1LL << 30), 0);
             ::close(fd);
         }},
        {"a link to /dev/zero", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
    };
    const std::string folder = DataFolder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form_->close();
        ASSERT_EQ(MainGame, nullptr) << "the program closed";
        for (const char* name : {"Cfg.dat", StatFileName}) {
            QFile::remove(QString::fromStdString(folder + name));
            c.put(folder + name);
        }
        services_.messages.shown.clear();
        const std::size_t logged = GameLog().size();

        StartTheProgramAgain();
        ASSERT_NE(MainGame, nullptr) << "the program runs";
        const int stock = PileCardCount(StockPiles[0]);
        ClickAt(StockPoint());
        EXPECT_LT(PileCardCount(StockPiles[0]), stock) << "the play goes on";
        Shortcut(Qt::Key_Q, Qt::ControlModifier);
        bool preferencesNamed = false;
        bool statisticsNamed = false;
        for (const std::string& text : services_.messages.Texts()) {
            preferencesNamed = preferencesNamed || text.find(folder + "Cfg.dat") != std::string::npos;
            statisticsNamed = statisticsNamed || text.find(folder + StatFileName) != std::string::npos;
        }
        EXPECT_TRUE(preferencesNamed);
        EXPECT_TRUE(statisticsNamed);
        EXPECT_EQ(GameLog().size(), logged + 1) << "the game log still records the game";
        for (const char* name : {"Cfg.dat", StatFileName}) {
            struct stat st {};
            ASSERT_EQ(::lstat((folder + name).c_str(), &st), 0);
            EXPECT_FALSE(S_ISREG(st.st_mode) && st.st_size < (1 << 30)) << name << " is left as it was";
            ::unlink((folder + name).c_str());
        }
    }
}

// A game ends while the statistics file cannot be read: whichever call of the read fails, the
// player's records in it stay as they were (no game counted from an empty record), the player is
// told which file could not be read, and the game log still records the game.
TEST_F(ProgramTest, AGameThatEndsWhileTheStatisticsCannotBeReadLeavesThemAsTheyWere)
{
    TurnAStockCard();
    Menu("mnuQuitGame");
    Menu("mnuNew");
    const std::string stat = DataFolder() + StatFileName;
    ASSERT_NE(DataFile(StatFileName).find("[0001]"), std::string::npos) << "a game was counted";
    const struct {
        const char* what;
        FileCall call;
        FaultOccurrence occurrence;
    } faults[] = {
        {"the open", FileCall::Open, FaultOccurrence::First()},
        {"a read at an offset", FileCall::Pread, FaultOccurrence::Every()},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        services_.messages.shown.clear();
        const std::size_t logged = GameLog().size();
        const std::string before = DataFile(StatFileName);
        TurnAStockCard();
        SetFileCallFault(FaultOnFile(fault.call, stat, fault.occurrence, EIO));
        Menu("mnuQuitGame");
        SetFileCallFault({});
        EXPECT_EQ(DataFile(StatFileName), before);
        bool told = false;
        for (const std::string& text : services_.messages.Texts())
            told = told || (text.find(stat) != std::string::npos && text.find("could not be read") != std::string::npos);
        EXPECT_TRUE(told);
        EXPECT_EQ(GameLog().size(), logged + 1);
        Menu("mnuNew");
    }
}

// The record files of the data folder, each with its bytes (temporaries left aside).
std::map<std::string, std::string> RecordFilesIn(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden)) {
        if (name.contains(".tmp"))
            continue;
        QFile file(QString::fromStdString(folder) + name);
        if (file.open(QIODevice::ReadOnly))
            files[name.toStdString()] = file.readAll().toStdString();
    }
    return files;
}

// Whether a game's end lost a record: a record file is gone or shorter than it was (a game's end
// only adds lines and rewrites values at their length).
bool ARecordFileLostBytes(const std::map<std::string, std::string>& before,
                          const std::map<std::string, std::string>& after)
{
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        if (now == after.end() || now->second.size() < bytes.size())
            return true;
    }
    return false;
}

// A step of the player, from where it starts to where the next one may start: `prepare` brings the
// program to the step (a series running, a customized game made), `step` is what the player does,
// `tidy` puts the program back for the next run. Only the step's own reads are failed.
struct PlayerStep {
    const char* what;
    std::function<void()> prepare;
    std::function<void()> step;
    std::function<void()> tidy;
};

// Over the player's steps that read the records (a lost and a won game's end; showing each list and
// dialog of the records, the series' lists among them; a series started, its next game and its end; the customized games listed,
// one saved and one deleted), every open, read and read at an offset of every record file fails in
// turn, one occurrence per run: the first, the second and the last the step makes, and the one after
// the last, which is no longer made. No run changes the file whose read failed, from the moment it
// failed, without telling the player (the other files take the step as they would), and none loses
// a record: no file is gone or
// shorter than it was, but those the step itself takes from (a series' end, a game's deletion). The
// preferences file is among them: a failed read of it leaves it unwritten for the rest of the run.
TEST_F(ProgramTest, AFailedReadOfAnyRecordFileAtAnyStepChangesNothingUntold)
{
    const std::string folder = DataFolder();
    const auto show = [this](const char* menu) {
        return [this, menu] {
            ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
            Menu(menu);
        };
    };
    // A series of the player's own, long enough never to end in the sweep.
    int series = -1;
    ASSERT_EQ(SaveUserSeries(series, "Long Klondike", std::vector<int>(30, 1)), SeriesSaveResult::Saved);
    const auto startTheSeries = [this, series] {
        ScopedModalDialogRunner runner([series](QDialog& dialog) {
            auto* manager = dynamic_cast<TfrmSeriesManager*>(&dialog);
            if (manager == nullptr || !manager->SelectNumber(series))
                return dialog.reject();
            manager->btnPlay->click();
        });
        Menu("mnuSeriesManager");
    };
    const auto endTheSeries = [this] {
        if (MainGame->SeriesPosition() <= 0)
            return;
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        services_.messages.answers = {MessageResult::Ok};  // "Quit this Series?"
        Menu("mnuSeriesEnd");
        services_.messages.answers.clear();
    };
    // A customized game as the rules wizard saves it, Klondike turning three cards.
    const auto saveACustomizedGame = [this] {
        ScopedModalDialogRunner runner([this](QDialog& dialog) {
            auto* wizard = qobject_cast<TfrmWizardRules*>(&dialog);
            if (wizard == nullptr)
                return dialog.reject();
            for (int page = 0; page < 10 && wizard->CurrentPage() != TfrmWizardRules::FinishPage; ++page)
                wizard->btnNextClick();
            wizard->edtName->setText("Klondike Threes");
            services_.messages.answers = {MessageResult::No};  // not now
            wizard->btnNextClick();
            services_.messages.answers.clear();
            if (wizard->isVisible())
                wizard->reject();
        });
        Menu("mnuCustomizeRules");
    };
    // The open-a-game dialog's customized games, and the first of them deleted when asked.
    const auto customizedGames = [this](bool deleteTheFirst) {
        ScopedOpenGameRunner open([this, deleteTheFirst](TfrmOpenGame& dialog) {
            dialog.show();
            dialog.tbGameGroupsClick();
            QTreeWidgetItem* group = TfrmOpenGame::FindNode(dialog.trvGameGroups, -2070);
            dialog.FillGroupNode(group, -1);
            if (deleteTheFirst) {
                if (QTreeWidgetItem* game = TfrmOpenGame::FindNode(dialog.trvGameGroups, FirstCustomGameCode)) {
                    dialog.SelectNode(game);
                    services_.messages.answers = {MessageResult::Yes};  // delete it
                    dialog.mnuRightClickDeleteCustomGameClick();
                    services_.messages.answers.clear();
                }
            }
            dialog.btnCancelClick();
        });
        Menu("mnuOpen");
    };
    const auto customizedGameThere = [] { return !MainGame->CustomGameName(FirstCustomGameCode).empty(); };
    const auto customizedGameMade = [customizedGameThere] {
        std::string error;
        if (!customizedGameThere())
            ASSERT_TRUE(AddCustomGame("Klondike Threes", 1, "0030010**********", error)) << error;
    };
    const auto noCustomizedGame = [customizedGames, customizedGameThere] {
        if (customizedGameThere())
            customizedGames(true);
    };
    const auto nothing = [] {};
    // Klondike dealt, as the game's end and the series of Klondike games need it.
    const auto klondikeDealt = [this] {
        if (SettingInt(SettingsRecord::Game, -1) == 1 && MainGame->SeriesPosition() <= 0 &&
            GetSharedFlag(SharedFlags::GameInProgress) == 1)
            return;
        ScopedOpenGameRunner klondike([](TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, 1); });
        Menu("mnuOpen");
    };
    const auto newDeal = [this, klondikeDealt] {
        Menu("mnuNew");
        klondikeDealt();
    };
    const auto then = [klondikeDealt](std::function<void()> first) {
        return [first, klondikeDealt] {
            first();
            klondikeDealt();
        };
    };
    const PlayerStep steps[] = {
        {"a lost game's end", klondikeDealt, [this] { EndAGame(false); }, newDeal},
        {"a won game's end", klondikeDealt, [this] { EndAGame(true); }, newDeal},
        {"the game statistics shown", nothing, show("mnuGameStatistics"), nothing},
        {"the hi-scores shown", nothing, show("mnuHiScores"), nothing},
        {"the overall score shown", nothing, show("mnuOverallScore"), nothing},
        {"the published counts shown", nothing, show("mnuSingleGame"), nothing},
        {"the game information shown", nothing, show("mnuGameInformation"), nothing},
        {"the game log shown", nothing, show("mnuLogStatistics"), nothing},
        {"the series list shown", nothing, show("mnuSeriesManager"), nothing},
        {"the series hi-scores shown", nothing, show("mnuSeriesStatistics"), nothing},
        {"a series started", nothing, startTheSeries, then(endTheSeries)},
        {"the series' next game", startTheSeries, [this] { Menu("mnuSeriesNextGame"); }, then(endTheSeries)},
        {"the series ended", startTheSeries, endTheSeries, then(endTheSeries)},
        {"the customized games listed", customizedGameMade, [&] { customizedGames(false); }, then(noCustomizedGame)},
        {"a customized game saved", noCustomizedGame, saveACustomizedGame, then(noCustomizedGame)},
        {"a customized game deleted", customizedGameMade, [&] { customizedGames(true); }, then(noCustomizedGame)},
    };
    // Every record file the steps touch is there before the faults begin.
    EndAWonAndALostGame();
    for (const PlayerStep& step : steps) {
        step.prepare();
        step.step();
        step.tidy();
    }
    int runs = 0;
    int faults = 0;
    int silent = 0;
    int lost = 0;
    for (const PlayerStep& step : steps) {
        SCOPED_TRACE(step.what);
        // The calls the step makes, counted in a run without faults, and the files it takes from.
        std::map<std::pair<int, std::string>, int> made;
        step.prepare();
        const auto start = RecordFilesIn(folder);
        SetFileCallFault([&made, &folder](FileCall call, const std::string& path) {
            if (call != FileCall::Write && call != FileCall::Rename && path.rfind(folder, 0) == 0)
                ++made[{static_cast<int>(call), path}];
            return 0;
        });
        step.step();
        SetFileCallFault({});
        const auto done = RecordFilesIn(folder);
        step.tidy();
        std::set<std::string> takenFrom;
        for (const auto& [name, bytes] : start) {
            if (!done.count(name) || done.at(name).size() < bytes.size())
                takenFrom.insert(name);
        }
        ASSERT_FALSE(made.empty()) << ::testing::PrintToString(services_.messages.Texts()) << " game "
                                   << SettingInt(SettingsRecord::Game, -1) << " in progress "
                                   << int(GetSharedFlag(SharedFlags::GameInProgress)) << " series "
                                   << MainGame->SeriesPosition();
        int faultsHere = 0;
        for (const auto& [key, count] : made) {
            const FileCall call = static_cast<FileCall>(key.first);
            const std::string& path = key.second;
            const std::string name = path.substr(folder.size());
            for (const int n : std::set<int>{1, 2, count, count + 1}) {
                SCOPED_TRACE(path + " call " + std::to_string(key.first) + " occurrence " + std::to_string(n));
                step.prepare();
                const auto before = RecordFilesIn(folder);
                services_.messages.shown.clear();
                int hits = 0;
                // The file as it was when its read failed (read past the file layer): what the
                // step wrote before does not come from the failed read.
                std::optional<std::optional<std::string>> atTheFault;
                const FileCallFault fault = CountedFaultOnFile(call, path, FaultOccurrence::Nth(n), EIO, hits);
                SetFileCallFault([&](FileCall made, const std::string& on) {
                    const int error = fault(made, on);
                    if (error != 0 && !atTheFault) {
                        QFile file(QString::fromStdString(path));
                        atTheFault = file.open(QIODevice::ReadOnly)
                                         ? std::optional<std::string>(file.readAll().toStdString())
                                         : std::nullopt;
                    }
                    return error;
                });
                step.step();
                SetFileCallFault({});
                ++runs;
                auto after = RecordFilesIn(folder);
                const auto now = after.find(name);
                const std::optional<std::string> was = atTheFault ? *atTheFault : std::nullopt;
                const bool changed = was.has_value() != (now != after.end()) || (was && *was != now->second);
                bool told = false;
                for (const std::string& text : services_.messages.Texts())
                    told = told || text.find("could not be read") != std::string::npos;
                if (hits > 0) {
                    ++faultsHere;
                    if (changed && !told) {
                        ++silent;
                        ADD_FAILURE() << "the file changed while its read failed, and the player was not told";
                    }
                } else {
                    EXPECT_FALSE(told) << "no read failed";
                }
                for (const std::string& taken : takenFrom)
                    after.erase(taken);
                auto kept = before;
                for (const std::string& taken : takenFrom)
                    kept.erase(taken);
                if (ARecordFileLostBytes(kept, after)) {
                    ++lost;
                    ADD_FAILURE() << "a record was lost";
                }
                step.tidy();
            }
        }
        EXPECT_GT(faultsHere, 0) << "a read of the step failed";
        faults += faultsHere;
        std::cout << "[          ] " << step.what << ": " << faultsHere << " runs with a failed read\n";
    }
    std::cout << "[          ] " << runs << " steps, " << faults << " with a failed read, " << silent
              << " silent changes, " << lost << " lost\n";
}

// Every file of the data folder with its bytes, temporaries included.
std::map<std::string, std::string> DataFolderFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QString::fromStdString(folder) + name);
        if (file.open(QIODevice::ReadOnly))
            files[name.toStdString()] = file.readAll().toStdString();
    }
    return files;
}

// A lost and a won game's end in the running program, as a kill at each of its write and rename
// calls would leave the data folder: the folder as it is when the call is made (a kill stops the
// program before the call, and a write in place is one call). Every record file is then at its old
// version or at its new one, whole, and one the game's end makes is there whole or not at all. (The
// folder is taken at each call of one game's end rather than in a child process killed there: a
// forked copy of the running program waits for ever on the locks of the threads it did not take
// along.) The program started again on the folder of a kill in the middle of the won game's end
// (one that left a temporary file), temporaries and all, removes the temporaries, keeps every record
// file as the kill left it and ends a game with no complaint.
TEST_F(ProgramTest, AGameEndKilledAtAnyWriteOfTheProgramLeavesEveryRecordFileOldOrNew)
{
    const std::string folder = DataFolder();
    // Every record file a game's end touches is there before the kills begin.
    EndAWonAndALostGame();
    int kills = 0;
    std::map<std::string, std::string> killedInTheMiddle;
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "a won game" : "a lost game");
        const auto old = RecordFilesIn(folder);
        std::vector<std::map<std::string, std::string>> killedAt;
        std::vector<std::map<std::string, std::string>> wholeFolderAt;
        SetFileCallFault([&](FileCall call, const std::string& path) {
            if ((call == FileCall::Write || call == FileCall::Rename) && path.rfind(folder, 0) == 0) {
                killedAt.push_back(RecordFilesIn(folder));
                if (won)
                    wholeFolderAt.push_back(DataFolderFiles(folder));
            }
            return 0;
        });
        EndAGame(won);
        SetFileCallFault({});
        const auto finished = RecordFilesIn(folder);
        ASSERT_NE(finished, old) << "a game's end writes its records";
        for (std::size_t k = 0; k < killedAt.size(); ++k) {
            for (const auto& [name, bytes] : killedAt[k]) {
                const auto was = old.find(name);
                const auto will = finished.find(name);
                EXPECT_TRUE((was != old.end() && bytes == was->second) ||
                            (will != finished.end() && bytes == will->second))
                    << name << " after a kill at write " << k + 1 << " is neither its old nor its new version";
            }
            for (const auto& [name, bytes] : old)
                EXPECT_TRUE(killedAt[k].count(name)) << name << " is gone after a kill at write " << k + 1;
        }
        kills += static_cast<int>(killedAt.size());
        EXPECT_GT(killedAt.size(), 2u);
        // The kill taken further is the middle one, or the first after it that left a temporary.
        for (std::size_t k = wholeFolderAt.size() / 2; won && k < wholeFolderAt.size(); ++k) {
            bool temporary = false;
            for (const auto& [name, bytes] : wholeFolderAt[k])
                temporary = temporary || name.find(".tmp") != std::string::npos;
            if (killedInTheMiddle.empty() || temporary)
                killedInTheMiddle = wholeFolderAt[k];
            if (temporary)
                break;
        }
        Menu("mnuNew");
    }
    std::cout << "[          ] " << kills << " game ends of the program killed at a write\n";

    // The folder as the kill in the middle of the won game's end left it, put in place while the
    // program is closed.
    form_->close();
    ASSERT_EQ(MainGame, nullptr) << "the program closed";
    for (const auto& [name, bytes] : DataFolderFiles(folder)) {
        if (!killedInTheMiddle.count(name))
            ::unlink((folder + name).c_str());
    }
    for (const auto& [name, bytes] : killedInTheMiddle) {
        QFile file(QString::fromStdString(folder + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }
    bool temporaries = false;
    for (const auto& [name, bytes] : killedInTheMiddle)
        temporaries = temporaries || name.find(".tmp") != std::string::npos;
    services_.messages.shown.clear();
    StartTheProgramAgain();
    for (const auto& [name, bytes] : DataFolderFiles(folder)) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left by the kill";
        // The start saves the preferences and deals a game of its own.
        const bool record = name != "Cfg.dat" && name.find(".gam") == std::string::npos;
        if (record && killedInTheMiddle.count(name)) {
            EXPECT_EQ(bytes, killedInTheMiddle[name]) << name;
        }
    }
    const std::size_t logged = GameLog().size();
    EndAGame(true);
    EXPECT_EQ(GameLog().size(), logged + 1);
    for (const std::string& text : services_.messages.Texts()) {
        EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
        EXPECT_EQ(text.find("could not be read"), std::string::npos) << text;
    }
    std::cout << "[          ] started again on the folder of a kill" << (temporaries ? " with temporaries" : "")
              << "\n";
}

// The preferences file cannot be read when the program starts (its first open fails): the program
// runs (on its defaults where the read failed), says so once, and writes nothing to the file all the
// run long, even once it reads again, through a game's end, a setting written and the window closed. The next run reads the player's settings
// again and saves them as ever.
TEST_F(ProgramTest, APreferencesFileThatCannotBeReadAtStartUpIsNotSavedOverInThatRun)
{
    const std::string cfg = DataFolder() + "Cfg.dat";
    ASSERT_TRUE(WritePreference("Parameters", "Kept_By_The_Player", "yes"));
    form_->close();
    ASSERT_EQ(MainGame, nullptr) << "the program closed";
    const std::string before = DataFile("Cfg.dat");
    services_.messages.shown.clear();

    SetFileCallFault(FaultOnFile(FileCall::Open, cfg, FaultOccurrence::First(), EIO));
    StartTheProgramAgain();
    SetFileCallFault({});
    ASSERT_NE(MainGame, nullptr) << "the program runs";
    ClickAt(StockPoint());
    Menu("mnuQuitGame");
    Menu("mnuNew");
    EXPECT_FALSE(WritePreference("Preference", "Statusbar", "N"));
    form_->close();
    EXPECT_EQ(DataFile("Cfg.dat"), before);
    std::vector<std::string> told;
    for (const std::string& text : services_.messages.Texts()) {
        if (text.find(cfg) != std::string::npos)
            told.push_back(text);
    }
    ASSERT_EQ(told.size(), 1u) << "once, and no failed save besides";
    EXPECT_EQ(told[0].rfind("The file " + cfg + " could not be read (", 0), 0u) << told[0];
    EXPECT_NE(told[0].find("writes nothing to the file until it is started again"), std::string::npos) << told[0];

    services_.messages.shown.clear();
    StartTheProgramAgain();
    EXPECT_EQ(ReadPreference("Parameters", "Kept_By_The_Player", "default"), "yes");
    EXPECT_TRUE(WritePreference("Parameters", "Kept_By_The_Player", "still"));
    EXPECT_NE(DataFile("Cfg.dat").find("Kept_By_The_Player=still"), std::string::npos);
    EXPECT_TRUE(services_.messages.Texts().empty());
}

// The statistics, the overall score and the published-code counts each just over their kind's cap
// (a few megabytes, far under the cap of the log) at a won game's end: each is refused before it is
// read, named in a message, and left as it was.
TEST_F(ProgramTest, ARecordFileJustOverItsKindsCapAtAGamesEndIsToldAndLeftAsItWas)
{
    {
        LeaveOnlyTheLastKing();
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        PlayTheLastKing();
    }
    Menu("mnuNew");
    const std::string folder = DataFolder();
    for (const char* name : {StatFileName, OverallScoreFileName, InternetValuesFileName}) {
        SCOPED_TRACE(name);
        const std::string path = folder + name;
        ASSERT_FALSE(DataFile(name).empty()) << "a won game wrote it";
        ASSERT_LT(RecordReadLimit(name), FileReadLimit::Record);
        const std::string kept = DataFile(name);
        ASSERT_EQ(::truncate(path.c_str(), RecordReadLimit(name) + 1), 0);
        const std::string before = DataFile(name);
        services_.messages.shown.clear();
        {
            LeaveOnlyTheLastKing();
            ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
            PlayTheLastKing();
        }
        EXPECT_EQ(DataFile(name), before);
        bool told = false;
        for (const std::string& text : services_.messages.Texts())
            told = told || text.find(path + " could not be read (it is far larger than such a file can be)") !=
                               std::string::npos;
        EXPECT_TRUE(told);
        ASSERT_TRUE(WriteFileAtomically(path, kept));
        Menu("mnuNew");
    }
}

TEST_F(ProgramTest, TheStatusBarNamesThePileUnderTheMouseWithItsRuleAndCards)
{
    HoverAt(CardPoint(PileTopCard(TableauPiles[2])));
    EXPECT_EQ(StatusPanel(0), "Tableau");
    EXPECT_EQ(StatusPanel(1), "7");
    EXPECT_EQ(StatusPanel(2), "3 cards");
    EXPECT_EQ(StatusPanel(3), "Build down in alternating colors (ex. 10 [d] on Jack [c][s])");
    EXPECT_EQ(StatusPanel(4), "Unlimited redeals");

    HoverAt(StockPoint());
    EXPECT_EQ(StatusPanel(0), "Stock");
    EXPECT_EQ(StatusPanel(2), std::to_string(PileCardCount(StockPiles[0])) + " cards");
    EXPECT_EQ(StatusPanel(3), "Click to turn up one card at a time to the waste");

    // Off every pile the pile panels empty and the game's redeals stay.
    HoverAt(QPoint(form_->imgSfondo->width() - 3, form_->imgSfondo->height() - 3));
    EXPECT_EQ(StatusPanel(0), "");
    EXPECT_EQ(StatusPanel(2), "");
    EXPECT_EQ(StatusPanel(3), "");
    EXPECT_EQ(StatusPanel(4), "Unlimited redeals");
}

TEST_F(ProgramTest, HiddenCardsAndPileLabelsShowUntilTheNextClickWhichIsSwallowed)
{
    Menu("mnuShowHiddenCards");
    EXPECT_EQ(MainGame->HiddenCardsShown(), 2) << "Klondike's tableau hides cards";
    EXPECT_EQ(MainGame->FanStepFaceDown(), MainGame->FanStepFaceUp());
    EXPECT_TRUE(services_.messages.Texts().empty());
    ClickAt(StockPoint());
    EXPECT_EQ(MainGame->HiddenCardsShown(), 0);
    EXPECT_EQ(Piles(), dealt_) << "the click that ended the display did not turn a card";

    Menu("mnuShowPilesInfo");
    EXPECT_EQ(MainGame->PilesInfoShown(), 1);
    ClickAt(StockPoint());
    EXPECT_EQ(MainGame->PilesInfoShown(), 0);
    EXPECT_EQ(Piles(), dealt_);
    ClickAt(StockPoint());
    EXPECT_NE(Piles(), dealt_) << "the next click plays again";

    // With every card face up there is nothing to show, and the player is told so.
    for (int card = 1; card <= 52; ++card)
        SetCardFace(card, FaceUp);
    Menu("mnuShowHiddenCards");
    EXPECT_EQ(services_.messages.Texts(), std::vector<std::string>{"No hidden cards to show."});
    EXPECT_EQ(MainGame->HiddenCardsShown(), 0);
    const auto before = Piles();
    ClickAt(StockPoint());
    EXPECT_NE(Piles(), before) << "no display waits for a click";
}

TEST_F(ProgramTest, PileLabelsNameEveryPileByItsKind)
{
    Menu("mnuShowPilesInfo");
    ASSERT_EQ(MainGame->PilesInfoShown(), 1);
    std::map<std::string, int> kinds;
    for (const TfrmMain::PileInfoLabel& label : form_->PileInfoLabels())
        ++kinds[label.name];
    EXPECT_EQ(kinds["Waste"], 1) << "the waste is labelled as the waste, not by its pile's inner name";
    EXPECT_EQ(kinds.count("Mazzo_Vis"), 0u);
    EXPECT_EQ(kinds["Stock"], 1);
    EXPECT_EQ(kinds["Found."], 4);
    EXPECT_EQ(kinds["Tableau"] + kinds["Tabl."], 7);
    ClickAt(StockPoint());
}

TEST_F(ProgramTest, F8OpensTheCardCounterWhichMarksTheDealtCardsAndFollowsThePlay)
{
    ASSERT_NE(frmCardCounter(), nullptr);
    EXPECT_FALSE(frmCardCounter()->isVisible());
    Shortcut(Qt::Key_F8);
    ASSERT_TRUE(frmCardCounter()->isVisible());
    EXPECT_TRUE(form_->Action("mnuCardCounter")->isChecked());
    // Its first place is beside the table, never over the menus.
    const int tableTop = form_->mapToGlobal(QPoint(0, form_->GetPlayAreaTop())).y();
    EXPECT_GE(frmCardCounter()->frameGeometry().top(), tableTop);
    EXPECT_GE(frmCardCounter()->frameGeometry().left(), form_->frameGeometry().center().x());
    const CardCounterGrid& grid = frmCardCounter()->Grid();
    const int faceUp = PileTopCard(TableauPiles[0]);
    const int faceDown = PileCardAt(TableauPiles[6], 0);
    EXPECT_EQ(grid.Cell(faceUp), CounterCell::Up) << "a dealt face-up card is marked seen";
    EXPECT_EQ(grid.Cell(faceDown), CounterCell::Down);
    EXPECT_EQ(grid.Cell(PileTopCard(StockPiles[0])), CounterCell::None) << "the tableau filter leaves the stock out";

    // Counting the stock too, the card a click turns up is marked as it lands on the waste.
    frmCardCounter()->mnuTableau->trigger();
    const int turned = PileTopCard(StockPiles[0]);
    EXPECT_EQ(grid.Cell(turned), CounterCell::Down);
    TurnAStockCard();
    EXPECT_EQ(grid.Cell(turned), CounterCell::Up);

    Shortcut(Qt::Key_F8);
    EXPECT_FALSE(frmCardCounter()->isVisible());
    EXPECT_FALSE(form_->Action("mnuCardCounter")->isChecked());
}

// The card counter keeps its choices in the preferences file: when that file cannot be written, a
// save of them (a filter chosen, the program closed with the other preferences it saves) tells the
// player once, and the file stays as it was. Once it can be written again, the choice is saved with
// no word.
TEST_F(ProgramTest, ACardCounterSaveThatFailsIsToldOnceAndLeavesThePreferencesAsTheyWere)
{
    Shortcut(Qt::Key_F8);
    ASSERT_TRUE(frmCardCounter()->isVisible());
    const std::string cfg = DataFolder() + "Cfg.dat";
    const struct {
        const char* what;
        FileCall call;
        std::function<void()> save;
    } saves[] = {
        {"a filter chosen, its write failing", FileCall::Write, [] { frmCardCounter()->mnuInverted->trigger(); }},
        {"a filter chosen, its replacement failing", FileCall::Rename,
         [] { frmCardCounter()->mnuInverted->trigger(); }},
        {"the program closed", FileCall::Write, [this] { form_->close(); }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        // A save that works first: a failure is told once until a write works again.
        frmCardCounter()->mnuInverted->trigger();
        const std::string before = DataFile("Cfg.dat");
        services_.messages.shown.clear();
        SetFileCallFault(FaultOnFile(save.call, cfg, FaultOccurrence::Every(), EIO));
        save.save();
        SetFileCallFault({});
        EXPECT_EQ(DataFile("Cfg.dat"), before);
        int told = 0;
        for (const std::string& text : services_.messages.Texts())
            told += text.rfind("Error saving the file: " + cfg, 0) == 0;
        EXPECT_EQ(told, 1) << ::testing::PrintToString(services_.messages.Texts());
    }
    StartTheProgramAgain();
    services_.messages.shown.clear();
    const std::string inverse = ReadPreference("Preference", "CardCounter_Inverse", "");
    frmCardCounter()->mnuInverted->trigger();
    EXPECT_NE(ReadPreference("Preference", "CardCounter_Inverse", ""), inverse);
    EXPECT_TRUE(services_.messages.Texts().empty());
}

TEST_F(ProgramTest, TheCardCounterShowsTheCardUnderTheMouseOnTheTableUntilTheMouseIsBack)
{
    Shortcut(Qt::Key_F8);
    TfrmCardCounter& counter = *frmCardCounter();
    ASSERT_TRUE(counter.mnuHighLight->isChecked());
    // The grid point of a card: its rank's column, its suit's row.
    const auto cellOf = [&](int card) {
        for (int y = 0; y < counter.height(); ++y) {
            for (int x = 0; x < counter.width(); ++x) {
                if (CardCounterCardAt(x, y, TfrmCardCounter::RowHeight) == card)
                    return QPoint(x, y);
            }
        }
        return QPoint(-1, -1);
    };
    const auto hoverCounter = [&](int card) {
        const QPoint at = cellOf(card);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), counter.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&counter, &move);
    };
    Canvas& window = *WindowCanvas();
    const auto differsFromTheBuffer = [&](int card) {
        int x = 0;
        int y = 0;
        EXPECT_TRUE(FindCardPoint(card, x, y));
        int differing = 0;
        for (int dy = 4; dy < CardHeight - 4; ++dy) {
            for (int dx = 4; dx < CardWidth - 4; ++dx)
                differing += window.Pixel(x + dx, y + dy) != TableBuffer.GetCanvas().Pixel(x + dx, y + dy);
        }
        return differing;
    };

    // A card still face down is not shown.
    const int hidden = PileCardAt(TableauPiles[6], 0);
    hoverCounter(hidden);
    EXPECT_EQ(counter.HighlightedCard(), -1);
    EXPECT_EQ(differsFromTheBuffer(hidden), 0);

    // A face-up card is marked on the window only; the mouse back on the table puts it back.
    const int shown = PileTopCard(TableauPiles[3]);
    hoverCounter(shown);
    EXPECT_EQ(counter.HighlightedCard(), shown);
    EXPECT_GT(differsFromTheBuffer(shown), 100) << "the hatched mark lies over the card";
    HoverAt(StockPoint());
    EXPECT_EQ(counter.HighlightedCard(), -1);
    EXPECT_EQ(differsFromTheBuffer(shown), 0);

    // With "Highlight cards" off nothing is shown.
    counter.mnuHighLight->trigger();
    hoverCounter(shown);
    EXPECT_EQ(counter.HighlightedCard(), -1);
    EXPECT_EQ(differsFromTheBuffer(shown), 0);
}

namespace {

// A player whose preferences choose a bitmap of their own, stored in the data folder, as the
// table's background.
class PictureBackgroundProgramTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        QImage picture(5, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                picture.setPixel(x, y, qRgb(40 * x, 60 + 50 * y, 90));
        picture_ = picture;
        const QString data = QString::fromStdString(DefaultDataFolder());
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(picture.save(data + "wood.bmp", "BMP"));
        QFile cfg(data + "Cfg.dat");
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        cfg.write("[Preference]\r\nCustomized_Background=wood\r\nBackground_def=N\r\n");
        cfg.close();
        ProgramFixture::SetUp();
    }
    QImage picture_;
};

}  // namespace

TEST_F(PictureBackgroundProgramTest, ThePlayersPictureTilesTheTable)
{
    ASSERT_EQ(DataFolder(), DefaultDataFolder());
    EXPECT_TRUE(services_.messages.shown.empty());
    ASSERT_GT(TableBuffer.Width(), 100);
    const QImage background = TableBackground.Image();
    for (int y = 0; y < TableBuffer.Height(); y += 7)
        for (int x = 0; x < TableBuffer.Width(); x += 11)
            ASSERT_EQ(background.pixel(x, y), picture_.pixel(x % 5, y % 3)) << x << "," << y;
    // Where no card lies the table shows it too.
    const int x = TableBuffer.Width() - 1, y = TableBuffer.Height() - 1;
    EXPECT_EQ(TableBuffer.GetCanvas().Pixel(x, y), picture_.pixel(x % 5, y % 3));
}

namespace {

// Thirteens from the built-in catalogue: cards are selected by clicks and a pair adding up to
// thirteen leaves the table.
class ThirteensProgramTest : public ProgramFixture {
protected:
    ThirteensProgramTest() : ProgramFixture(100, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_F(ThirteensProgramTest, APairIsRemovedWithTwoClicksAndPutBackByCtrlZ)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0100");
    // The deal's first two cards adding up to thirteen (kings would go alone).
    int first = 0, second = 0;
    for (int i = 0; i < 10 && first == 0; ++i)
        for (int j = i + 1; j < 10 && first == 0; ++j) {
            const int a = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
            const int b = PileTopCard(TableauPiles[static_cast<std::size_t>(j)]);
            if (CardRank(a) != 13 && CardRank(a) + CardRank(b) == 13)
                first = a, second = b;
        }
    ASSERT_NE(first, 0) << "the deal holds a pair adding up to thirteen";

    const QPoint at = CardPoint(first);
    const QRgb plain = TableBuffer.GetCanvas().Pixel(at.x(), at.y());
    ClickAt(at);
    EXPECT_EQ(FoundationPiles[0], CardCodeText(first)) << "the first click selects the card";
    EXPECT_EQ(TableBuffer.GetCanvas().Pixel(at.x(), at.y()) & 0xFFFFFF, ~plain & 0xFFFFFF) << "and marks it";

    ClickAt(CardPoint(second));
    EXPECT_TRUE(FoundationPiles[0].empty());
    EXPECT_EQ(StockPiles[2], CardCodeText(first) + CardCodeText(second)) << "the pair is discarded";
    int onTable = 0;
    for (const auto* list : {&StockPiles, &TableauPiles})
        for (const std::string& pile : *list)
            onTable += PileCardCount(pile);
    EXPECT_EQ(onTable, 52) << "every card is still there once";
    EXPECT_EQ(PileCardCount(StockPiles[0]), 40) << "the stock filled both places";

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Piles(), dealt_) << "Ctrl+Z puts the pair back in one step";
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(ProgramTest, HelpContentsOpensTheListOfTheGamesRules)
{
    Menu("mnuContents");
    QWidget* help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    auto* browser = help->findChild<QTextBrowser*>("brwHelp");
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->source().fileName(), "index.html");
    const QString text = browser->toPlainText();
    EXPECT_TRUE(text.contains("Klondike") && text.contains("Spider")) << text.toStdString();
    EXPECT_FALSE(text.contains("Retired Patience")) << "a game left out of the game list";
    help->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ProgramTest, AboutShowsTheVersionAndTheLicencesOfTheArt)
{
    std::string version, credits, title;
    bool modal = false;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        modal = dialog.isModal() && dialog.isVisible();
        if (auto* label = dialog.findChild<QLabel*>("lblVersion"))
            version = label->text().toStdString();
        if (auto* text = dialog.findChild<QTextBrowser*>("txtCredits"))
            credits = text->toPlainText().toStdString();
        dialog.findChild<QPushButton*>("btnOK")->click();
    });
    Menu("mnuAbout");
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, "About Quorvane 2004");
    EXPECT_EQ(version, "Quorvane 2004 - Version 1.00 - " + std::string(ProgramReleaseDate));
    for (const char* credit : {"GNU General Public License", "KDE games", "Tango icon theme", "Larry Ewing"})
        EXPECT_NE(credits.find(credit), std::string::npos) << credit;
    EXPECT_TRUE(services_.messages.shown.empty()) << "no \"not available\" message";
}

namespace {

// A built-in game dealt by the first start's dialog.
template <int Code>
class BuiltinGameProgramTest : public ProgramFixture {
protected:
    BuiltinGameProgramTest() : ProgramFixture(Code, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Putt Putt: a clicked column top goes onto the discard pile a rank up or down, king and ace both
// ways round.
using PuttPuttProgramTest = BuiltinGameProgramTest<150>;

bool RankNextTo(int card, int other)
{
    const int a = CardRank(card), b = CardRank(other);
    return std::abs(a - b) == 1 || std::abs(a - b) == 12;
}

// The first column top a rank off the discard pile's top, or 0.
int FittingColumnTop()
{
    for (int i = 0; i < 7; ++i) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
        if (top > 0 && RankNextTo(top, PileTopCard(StockPiles[2])))
            return top;
    }
    return 0;
}

// Quick Glance: the deal lies face up, turns face down after three seconds on the clock, and a
// card of the next rank goes up from memory.
using QuickGlanceProgramTest = BuiltinGameProgramTest<151>;

// Black Widow: the stock refuses a row, saying why, while a column is empty.
using BlackWidowProgramTest = BuiltinGameProgramTest<460>;

// Beehive and Quartets: four of a kind leave a column by themselves, counted as one move in
// Beehive and as four in Quartets.
using BeehiveProgramTest = BuiltinGameProgramTest<461>;
using QuartetsProgramTest = BuiltinGameProgramTest<462>;

// Suit Call: every top card of a suit shown twice or more is clicked, then the stock covers them.
using SuitCallProgramTest = BuiltinGameProgramTest<670>;

// The top cards of the four piles that share a suit with another top card, the first such suit's.
std::vector<int> CalledSuitTops()
{
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<int> tops;
        for (int i = 0; i < 4; ++i)
            if (const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]); top > 0 && CardSuit(top) == suit)
                tops.push_back(top);
        if (tops.size() >= 2)
            return tops;
    }
    return {};
}

// Ten in a Row: ten single cards rising across the row of places leave for the discard pile.
using TenInARowProgramTest = BuiltinGameProgramTest<482>;

// Two Step: the whole deck in one row of places; a place's top card is dragged one or two places
// back onto its rank or suit.
using TwoStepProgramTest = BuiltinGameProgramTest<671>;

// The tableau pile (from 0) holding the card; -1 when none.
int TableauPileOf(int card)
{
    for (int i = 0; i < 4; ++i)
        if (TableauPiles[static_cast<std::size_t>(i)].find(CardCodeText(card)) != std::string::npos)
            return i;
    return -1;
}

// Stages three sevens on the first column and the fourth on top of the waste, taken from wherever
// the deal put them, as a player would meet them after some play.
void StageThreeSevensAndOneInHand()
{
    std::vector<int> sevens;
    for (int suit = 0; suit < 4; ++suit)
        sevens.push_back(Card(7, suit));
    for (int seven : sevens)
        TakeOutOfItsPile(seven);
    // An earlier set, the four kings, already lies on the discard pile.
    for (int suit = 0; suit < 4; ++suit) {
        TakeOutOfItsPile(Card(13, suit));
        StockPiles[2] += CardCodeText(Card(13, suit));
        SetCardFace(Card(13, suit), FaceUp);
    }
    StockPiles[0] = TableauPiles[0] + StockPiles[0];
    TableauPiles[0] = CardCodeText(sevens[0]) + CardCodeText(sevens[1]) + CardCodeText(sevens[2]);
    StockPiles[1] += CardCodeText(sevens[3]);
    for (int seven : sevens)
        SetCardFace(seven, FaceUp);
}

// Poker Squares: cards from the stock go one by one onto the grid; a full row scores as a poker
// hand on the panel beside the grid.
using PokerSquaresProgramTest = BuiltinGameProgramTest<463>;

// Canfield: an empty column is filled from the reserve at once.
using CanfieldProgramTest = BuiltinGameProgramTest<6>;

// Against the Grain: the three down foundations start with a king only once the first foundation
// holds its ace.
using AgainstTheGrainProgramTest = BuiltinGameProgramTest<365>;

// River Crossing: a path of touching cards steps up to two ranks.
using RiverCrossingProgramTest = BuiltinGameProgramTest<622>;

// Four Ranks: a card moves as its chess piece and trades places; the board is won with every row
// ace to king.
using FourRanksProgramTest = BuiltinGameProgramTest<963>;

// The board with row r holding suit r from the ace to the king, but for the given pairs of ranks
// swapped in the last row.
void StageRanksButSwapsInTheLastRow(const std::vector<std::pair<int, int>>& swaps)
{
    for (int row = 0; row < 4; ++row) {
        std::vector<int> ranks(13);
        for (int k = 0; k < 13; ++k)
            ranks[static_cast<std::size_t>(k)] = k + 1;
        if (row == 3)
            for (const auto& [a, b] : swaps)
                std::swap(ranks[static_cast<std::size_t>(a - 1)], ranks[static_cast<std::size_t>(b - 1)]);
        std::string pile;
        for (int rank : ranks) {
            pile += CardCodeText(Card(rank, row));
            SetCardFace(Card(rank, row), FaceUp);
        }
        TableauPiles[static_cast<std::size_t>(row)] = pile;
    }
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
}

// Puts card a where card b lies and b where a lies, each place keeping its face.
void SwapPlaces(int a, int b)
{
    const bool aDown = IsCardFaceDown(a), bDown = IsCardFaceDown(b);
    const std::string ta = CardCodeText(a), tb = CardCodeText(b);
    for (PileList* piles : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles}) {
        for (std::string& pile : *piles) {
            for (std::size_t at = 0; at + 3 <= pile.size(); at += 3) {
                if (pile.compare(at, 3, ta) == 0)
                    pile.replace(at, 3, tb);
                else if (pile.compare(at, 3, tb) == 0)
                    pile.replace(at, 3, ta);
            }
        }
    }
    SetCardFace(a, bDown ? FaceDown : FaceUp);
    SetCardFace(b, aDown ? FaceDown : FaceUp);
}

}  // namespace

TEST_F(PuttPuttProgramTest, AColumnTopARankOffTheDiscardPileGoesThere)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0150");
    ASSERT_EQ(PileCardCount(StockPiles[2]), 1) << "one card starts the discard pile";

    // A column top that does not fit stays where it is.
    for (int i = 0; i < 7; ++i) {
        const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
        if (top > 0 && !RankNextTo(top, PileTopCard(StockPiles[2]))) {
            const Table before = Piles();
            ClickAt(CardPoint(top));
            EXPECT_EQ(Piles(), before) << "card " << top << " stays";
            break;
        }
    }
    // Turn stock cards until a column top fits, then click it onto the discard pile.
    int card = FittingColumnTop();
    while (card == 0 && !StockPiles[0].empty()) {
        const int stock = PileCardCount(StockPiles[0]);
        ClickAt(StockPoint());
        ASSERT_EQ(PileCardCount(StockPiles[0]), stock - 1) << "the click on the stock turned a card";
        card = FittingColumnTop();
    }
    ASSERT_NE(card, 0) << "no column top fitted during the whole stock";
    const int discards = PileCardCount(StockPiles[2]);
    ClickAt(CardPoint(card));
    EXPECT_EQ(PileTopCard(StockPiles[2]), card);
    EXPECT_EQ(PileCardCount(StockPiles[2]), discards + 1);
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(QuickGlanceProgramTest, TheDealTurnsDownOnTheClockAndAnAceGoesUpFromMemory)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0151");
    const auto tableauCards = [] {
        std::vector<int> cards;
        for (int i = 0; i < 9; ++i)
            cards.push_back(PileTopCard(TableauPiles[static_cast<std::size_t>(i)]));
        return cards;
    };
    for (int card : tableauCards())
        ASSERT_FALSE(IsCardFaceDown(card)) << "the deal lies face up";

    services_.clock.now += 4'000;
    form_->Timer1Timer();
    for (int card : tableauCards())
        EXPECT_TRUE(IsCardFaceDown(card)) << "card " << card << " turned face down after three seconds";

    // An ace of the table goes up when clicked; without one, the stock is turned to an ace.
    int ace = 0;
    for (int card : tableauCards())
        if (CardRank(card) == 1)
            ace = card;
    while (ace == 0 && !StockPiles[0].empty()) {
        ClickAt(StockPoint());
        if (CardRank(PileTopCard(StockPiles[1])) == 1)
            ace = PileTopCard(StockPiles[1]);
    }
    ASSERT_NE(ace, 0);
    ClickAt(CardPoint(ace));
    EXPECT_EQ(PileTopCard(FoundationPiles[0]), ace);
    EXPECT_EQ(PileCardCount(FoundationPiles[0]), 1);
}

TEST_F(BlackWidowProgramTest, TheStockWaitsForTheEmptyColumnToBeFilled)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0460");
    // The tenth column's cards go under the stock: the column is a space.
    std::string& column = TableauPiles[9];
    StockPiles[0] = column + StockPiles[0];
    column.clear();
    const int stock = PileCardCount(StockPiles[0]);

    ClickAt(StockPoint());
    EXPECT_EQ(PileCardCount(StockPiles[0]), stock) << "no row while a column is empty";
    EXPECT_EQ(services_.messages.Texts(), std::vector<std::string>{"You must fill any space on the tableau before dealing."});

    // Any card fills the space; then the stock deals a card to every column.
    const int top = PileTopCard(TableauPiles[0]);
    Drag(CardPoint(top), PilePoint("Fila10"));
    ASSERT_EQ(PileTopCard(TableauPiles[9]), top);
    ClickAt(StockPoint());
    EXPECT_EQ(PileCardCount(StockPiles[0]), stock - 10);
    EXPECT_EQ(services_.messages.shown.size(), 1u);
}

// Ticking automatic play mid-game plays what can go up at once; a column that empties on the way
// is filled from the reserve, as after any move.
TEST_F(CanfieldProgramTest, TickingAutoplayFillsTheColumnItsPassEmptied)
{
    if (form_->IsMenuItemChecked(MainMenuItem::AutoPlay))
        Menu("mnuAutoPlay");
    ASSERT_FALSE(form_->IsMenuItemChecked(MainMenuItem::AutoPlay));

    // The first column holds only a card of the foundations' base rank, which can start a foundation.
    const int base = PileCardAt(FoundationPiles[0], 0);
    const int starter = Card(CardRank(base), (CardSuit(base) + 1) % 4);
    TakeOutOfItsPile(starter);
    StockPiles[0] = TableauPiles[0] + StockPiles[0];
    TableauPiles[0] = CardCodeText(starter);
    SetCardFace(starter, FaceUp);
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
    const std::string reserve = ReservePiles[0];
    ASSERT_GT(PileCardCount(reserve), 1);

    Menu("mnuAutoPlay");
    ASSERT_TRUE(form_->IsMenuItemChecked(MainMenuItem::AutoPlay));
    bool startedAFoundation = false;
    for (const std::string& pile : FoundationPiles)
        startedAFoundation = startedAFoundation || PileCardAt(pile, 0) == starter;
    EXPECT_TRUE(startedAFoundation) << "the base-rank card went up";
    // Automatic play may send the reserve's top card up too; the column holds a card the reserve held.
    const int filled = PileCardAt(TableauPiles[0], 0);
    bool fromTheReserve = false;
    for (int slot = 0; slot < PileCardCount(reserve); ++slot)
        fromTheReserve = fromTheReserve || (filled > 0 && PileCardAt(reserve, slot) == filled);
    EXPECT_TRUE(fromTheReserve) << "the emptied column was filled from the reserve";
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(TableauPiles[static_cast<std::size_t>(i)].empty()) << "column " << i + 1;
}

TEST_F(AgainstTheGrainProgramTest, AKingWaitsForTheFirstFoundationsAce)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0365");
    if (form_->IsMenuItemChecked(MainMenuItem::AutoPlay))
        Menu("mnuAutoPlay");
    // Whatever automatic play sent up at the deal goes back under the stock.
    for (std::string& foundation : FoundationPiles) {
        for (int slot = 0; slot < PileCardCount(foundation); ++slot)
            SetCardFace(PileCardAt(foundation, slot), FaceDown);
        StockPiles[0] = foundation + StockPiles[0];
        foundation.clear();
    }
    const int king = Card(13, 2), ace = Card(1, 0);
    for (int card : {king, ace})
        TakeOutOfItsPile(card);
    TableauPiles[0] += CardCodeText(king);
    TableauPiles[1] += CardCodeText(ace);
    SetCardFace(king, FaceUp);
    SetCardFace(ace, FaceUp);
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();

    Drag(CardPoint(king), PilePoint("Dest2"));
    EXPECT_TRUE(FoundationPiles[1].empty()) << "no king before the first foundation's ace";
    EXPECT_EQ(PileTopCard(TableauPiles[0]), king);
    Drag(CardPoint(ace), PilePoint("Dest1"));
    ASSERT_EQ(FoundationPiles[0], CardCodeText(ace));
    Drag(CardPoint(king), PilePoint("Dest2"));
    EXPECT_EQ(FoundationPiles[1], CardCodeText(king)) << "the king starts a down foundation now";
}

TEST_F(RiverCrossingProgramTest, APathStepsTwoRanksFromTheLeftColumn)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0622");
    // The place right of the first card gets a card two ranks above it (counted round the corner),
    // the place under that one's right neighbour a card three ranks above that.
    const int first = PileTopCard(TableauPiles[0]);
    ASSERT_GT(first, 0);
    const auto ranksUp = [](int card, int n) { return (CardRank(card) - 1 + n) % 13 + 1; };
    const int twoUp = Card(ranksUp(first, 2), (CardSuit(first) + 1) % 4);
    const int threeUp = Card(ranksUp(twoUp, 3), (CardSuit(first) + 2) % 4);
    SwapPlaces(twoUp, PileTopCard(TableauPiles[1]));
    SwapPlaces(threeUp, PileTopCard(TableauPiles[9]));
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();

    ClickAt(CardPoint(first));
    ClickAt(CardPoint(twoUp));
    EXPECT_EQ(FoundationPiles[0], CardCodeText(first) + CardCodeText(twoUp)) << "two ranks up is a step";
    ClickAt(CardPoint(threeUp));
    EXPECT_EQ(FoundationPiles[0], CardCodeText(first) + CardCodeText(twoUp)) << "three ranks away is not";
}

TEST_F(FourRanksProgramTest, ARookTradesAlongItsRowAndTheLastTradeWinsTheBoard)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0963");
    StageRanksButSwapsInTheLastRow({{2, 4}, {6, 8}});
    const int spadeFour = Card(4, 3), spadeTwo = Card(2, 3);

    // A knight does not slide along its row: the 3 dropped on the 4 beside it flies back.
    const Table before = Piles();
    Drag(CardPoint(Card(3, 0)), CardPoint(Card(4, 0)));
    EXPECT_EQ(Piles(), before);

    // The rook trades places with the 2 two places along; the 6 and 8 still stand in each other's
    // places, so the game goes on although the first rows read ace to king.
    Drag(CardPoint(spadeFour), CardPoint(spadeTwo));
    EXPECT_EQ(PileCardAt(TableauPiles[3], 1), spadeTwo);
    EXPECT_EQ(PileCardAt(TableauPiles[3], 3), spadeFour);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);

    {
        ScopedModalDialogRunner runner([](QDialog& dialog) { dialog.reject(); });
        Drag(CardPoint(Card(8, 3)), CardPoint(Card(6, 3)));
    }
    EXPECT_EQ(WonAndLost(963), std::make_pair(1LL, 0LL)) << "every row reads ace to king";
}

TEST_F(PokerSquaresProgramTest, AFullRowIsScoredOnThePanel)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0463");
    ASSERT_GE(MainGame->PokerPanelLeft(), 0) << "the table drawing placed the panel";
    // Five cards, each turned from the stock and dragged to the next place of the first row.
    for (int place = 1; place <= 5; ++place) {
        ClickAt(StockPoint());
        const int card = PileTopCard(StockPiles[1]);
        ASSERT_GT(card, 0) << "the stock turned a card";
        Drag(CardPoint(card), PilePoint("Fila" + std::to_string(place)));
        ASSERT_EQ(PileTopCard(TableauPiles[static_cast<std::size_t>(place - 1)]), card);
    }
    // A placed card stays where it was put: dragged to an empty place, it goes back.
    const int placed = PileTopCard(TableauPiles[0]);
    Drag(CardPoint(placed), PilePoint("Fila6"));
    EXPECT_EQ(PileTopCard(TableauPiles[0]), placed);
    EXPECT_TRUE(TableauPiles[5].empty()) << "the card was not moved to the next row";
    const std::string total = std::to_string(PokerSquaresTotal());
    EXPECT_EQ(GetSetting(SettingsRecord::Score), total);
    EXPECT_EQ(form_->lblScore->text().toStdString(), total);
    // The panel's total line holds dark text pixels on its white ground, in the back buffer.
    const int left = MainGame->PokerPanelLeft();
    const int top = MainGame->PokerPanelTableTop();
    int dark = 0;
    for (int y = top + 41; y < top + 55; ++y)
        for (int x = left + 7; x < left + 60; ++x)
            dark += qGray(TableBuffer.GetCanvas().Pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20) << "\"Total\" is written on the panel";
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(BeehiveProgramTest, FourOfAKindOnAColumnFlyToTheDiscardPileAsOneMore)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0461");
    StageThreeSevensAndOneInHand();
    const int moves = GetSharedInt(SharedInts::MoveCount);
    const int seven = PileTopCard(StockPiles[1]);
    Drag(CardPoint(seven), CardPoint(PileTopCard(TableauPiles[0])));
    EXPECT_EQ(PileCardCount(StockPiles[2]), 8) << "the four sevens are on the discard pile, over the kings";
    EXPECT_EQ(PileCardAt(StockPiles[2], 0), Card(13, 0)) << "the earlier set stays beneath";
    EXPECT_EQ(PileTopCard(StockPiles[2]), Card(7, 0)) << "the column's bottom seven went last";
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), moves + 2) << "the drop and the discard";
    // One undo takes the drop and the discard back together.
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PileCardCount(StockPiles[2]), 4);
    EXPECT_EQ(PileTopCard(StockPiles[1]), seven);
}

TEST_F(QuartetsProgramTest, AColumnOfFourOfAKindLeavesCountingEachCard)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0462");
    StageThreeSevensAndOneInHand();
    const int moves = GetSharedInt(SharedInts::MoveCount);
    Drag(CardPoint(PileTopCard(StockPiles[1])), CardPoint(PileTopCard(TableauPiles[0])));
    EXPECT_EQ(PileCardCount(StockPiles[2]), 8) << "the four sevens over the earlier kings";
    EXPECT_EQ(PileCardAt(StockPiles[2], 0), Card(13, 0));
    EXPECT_TRUE(TableauPiles[0].empty());
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), moves + 5) << "the drop and four discards";
}

TEST_F(TenInARowProgramTest, TheTenthCardOfARisingRowSendsTheRunToTheDiscardPile)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0482");
    // Stage the row as play would leave it: the two to the ten of mixed suits on places 1 to 9,
    // taken from wherever the deal put them, and the jack on top of the first column.
    std::vector<int> run;
    for (int rank = 2; rank <= 11; ++rank)
        run.push_back(Card(rank, rank % 4));
    for (int card : run)
        TakeOutOfItsPile(card);
    for (int k = 0; k < 9; ++k) {
        TableauPiles[static_cast<std::size_t>(k)] = CardCodeText(run[static_cast<std::size_t>(k)]);
        SetCardFace(run[static_cast<std::size_t>(k)], FaceUp);
    }
    TableauPiles[10] += CardCodeText(run[9]);
    SetCardFace(run[9], FaceUp);
    TableServices::Get().DrawTable();
    TableServices::Get().PresentBackBuffer();
    const int discards = PileCardCount(StockPiles[2]);

    Drag(CardPoint(run[9]), PilePoint("Fila10"));
    EXPECT_EQ(PileCardCount(StockPiles[2]), discards + 10) << "the ten run cards are on the discard pile";
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(TableauPiles[static_cast<std::size_t>(k)].empty()) << "place " << k + 1;
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(TwoStepProgramTest, ACardDraggedOntoItsColourOrRankOneOrTwoPlacesBackClosesTheRowAndUndoOpensIt)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0671");
    const std::vector<std::vector<int>> dealt = RowPlaces(TableauPiles[0]);
    ASSERT_EQ(dealt.size(), 52u) << "one card a place";

    // The first place whose card may go back onto a place one or two before it.
    int from = -1, to = -1;
    for (int p = 1; p < 52 && from < 0; ++p)
        for (int back : {1, 2})
            if (p - back >= 0 && RowMoveAllowed(dealt, p, p - back)) {
                from = p;
                to = p - back;
                break;
            }
    ASSERT_GE(from, 0) << "the deal offers no move";
    const int card = dealt[static_cast<std::size_t>(from)].back();
    const int covered = dealt[static_cast<std::size_t>(to)].back();
    const std::string row = TableauPiles[0];
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "-52") << "nothing closed up yet";

    // Three places back is refused, whatever the cards: the row stays as dealt.
    if (from >= 3) {
        Drag(CardPoint(card), CardPoint(dealt[static_cast<std::size_t>(from - 3)].back()));
        EXPECT_EQ(TableauPiles[0], row);
    }
    Drag(CardPoint(card), CardPoint(covered));
    const std::vector<std::vector<int>> after = RowPlaces(TableauPiles[0]);
    ASSERT_EQ(after.size(), 51u) << "the card's place closed up";
    EXPECT_EQ(after[static_cast<std::size_t>(to)], (std::vector<int>{covered, card}));
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1);
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "-47") << "a closed place scores like a card played off";

    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TableauPiles[0], row) << "undo opens the place again";
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "-52");
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(SuitCallProgramTest, ACalledSuitIsCoveredFromTheStockOnceEveryTopCardOfItIsClicked)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0670");
    ASSERT_EQ(PileCardCount(StockPiles[0]), 48);
    if (CalledSuitTops().empty()) {
        // Four different suits on top: the second pile's card trades places with a stock card of
        // the first pile's suit, as another deal would have shown.
        const int wanted = CardSuit(PileTopCard(TableauPiles[0]));
        for (int slot = 0; slot < PileCardCount(StockPiles[0]); ++slot)
            if (const int card = PileCardAt(StockPiles[0], slot); CardSuit(card) == wanted) {
                const std::string second = TableauPiles[1];
                TableauPiles[1] = CardCodeText(card);
                StockPiles[0].replace(static_cast<std::size_t>(slot) * 3, 3, second);
                SetCardFace(card, FaceUp);
                SetCardFace(PileCardAt(second, 0), FaceDown);
                break;
            }
        TableServices::Get().DrawTable();
        TableServices::Get().PresentBackBuffer();
    }
    const std::vector<int> called = CalledSuitTops();
    ASSERT_GE(called.size(), 2u);
    // The score counts the cards laid on the row: -52 and 5 for each of the four dealt.
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "-32");

    // Every top card of the suit but the last: nothing is covered yet.
    for (std::size_t k = 0; k + 1 < called.size(); ++k)
        ClickAt(CardPoint(called[k]));
    EXPECT_EQ(PileCardCount(StockPiles[0]), 48) << "a call is complete only with every top card of its suit";
    ClickAt(CardPoint(called.back()));
    EXPECT_EQ(PileCardCount(StockPiles[0]), 48 - static_cast<int>(called.size()));
    for (int card : called) {
        const int pile = TableauPileOf(card);
        ASSERT_GE(pile, 0);
        EXPECT_EQ(PileCardCount(TableauPiles[static_cast<std::size_t>(pile)]), 2) << "card " << card << " is covered";
        EXPECT_NE(PileTopCard(TableauPiles[static_cast<std::size_t>(pile)]), card);
    }
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 1) << "one call is one move";
    EXPECT_EQ(GetSetting(SettingsRecord::Score), std::to_string(-32 + 5 * static_cast<int>(called.size())))
        << "every card the stock covers a called card with scores";

    // Undo takes the call back whole: the stock gets its cards back.
    Shortcut(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(PileCardCount(StockPiles[0]), 48);
    for (int card : called)
        EXPECT_EQ(PileTopCard(TableauPiles[static_cast<std::size_t>(TableauPileOf(card))]), card);
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "-32");
    EXPECT_TRUE(services_.messages.shown.empty());
}

namespace {

// Hit or Miss: every stock card turned is counted, ace to king and round again; the waste card of
// the rank called goes up.
using HitOrMissProgramTest = BuiltinGameProgramTest<156>;

// Suit Partners: a column's top pair of one suit adding up to 13 leaves for the first foundation.
using SuitPartnersProgramTest = BuiltinGameProgramTest<466>;

}  // namespace

TEST_F(HitOrMissProgramTest, TheWasteCardOfTheRankCalledGoesUpAndAMissStays)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0156");
    int turned = 0;
    int hit = 0;
    bool missTried = false;
    while (hit == 0 && !StockPiles[0].empty()) {
        ClickAt(StockPoint());
        ++turned;
        const int top = PileTopCard(StockPiles[1]);
        ASSERT_EQ(PileCardCount(StockPiles[1]), turned) << "each click turns one card";
        if (CardRank(top) == (turned - 1) % 13 + 1) {
            hit = top;
        } else if (!missTried) {
            Drag(CardPoint(top), PilePoint("Dest1"));
            EXPECT_TRUE(FoundationPiles[0].empty()) << "card " << top << " is not the rank called";
            EXPECT_EQ(PileTopCard(StockPiles[1]), top);
            missTried = true;
        }
    }
    ASSERT_NE(hit, 0) << "no card of the rank called in the whole stock";
    Drag(CardPoint(hit), PilePoint("Dest1"));
    EXPECT_EQ(PileTopCard(FoundationPiles[0]), hit);
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(SuitPartnersProgramTest, ATopPairAddingUpToThirteenLeavesForThePartnersPile)
{
    ASSERT_EQ(GetSetting(SettingsRecord::Game), "0466");
    // The nine of clubs on top of the first column, the four of clubs on top of the second.
    const int nine = Card(9, 2);
    const int four = Card(4, 2);
    TakeOutOfItsPile(nine);
    TakeOutOfItsPile(four);
    TableauPiles[0] += CardCodeText(nine);
    TableauPiles[1] += CardCodeText(four);
    const int under = PileCardAt(TableauPiles[0], PileCardCount(TableauPiles[0]) - 2);
    const int columns = PileCardCount(TableauPiles[0]) + PileCardCount(TableauPiles[1]);

    Drag(CardPoint(four), CardPoint(nine));
    ASSERT_EQ(PileCardCount(FoundationPiles[0]), 2) << "the pair on the partners' pile";
    EXPECT_EQ(PileCardAt(FoundationPiles[0], 0), four) << "the top card went first";
    EXPECT_EQ(PileCardAt(FoundationPiles[0], 1), nine);
    EXPECT_EQ(PileTopCard(TableauPiles[0]), under);
    EXPECT_EQ(PileCardCount(TableauPiles[0]) + PileCardCount(TableauPiles[1]), columns - 2);
    EXPECT_TRUE(services_.messages.shown.empty());
}
