// own
#include "records/saved_games/saved_games.h"
#include "core/text/code_logs.h"
#include "core/settings/preferences.h"
#include "core/services/records_services.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "core/files/data_folder.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_clock.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/life_cycle_fixture.h"

// Qt
#include <QDir>
#include <QFile>

// POSIX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// std
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

bool Exists(const std::string& path) { return QFile::exists(QString::fromStdString(path)); }

std::string ReadAll(const std::string& path) { return ReadFileBytes(path).value_or("<missing>"); }

void WriteAll(const std::string& path, const std::string& bytes) { ASSERT_TRUE(WriteFileAtomically(path, bytes)); }

std::string JoinLines(const Lines& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The fixture's game with the saved games of the records behind the recording fake: a game to
// play (the Klondike deal of the life-cycle fixture, known to the game list as 18), the file
// choosers scripted, and the documents folder for the player's files.
class SavedGamesTest : public LifeCycleFixture {
protected:
    void SetUp() override
    {
        LifeCycleFixture::SetUp();
        ForgetOpenedGameFile();
        MainGame->GameList = {"001 007000Baker's Dozen", "001 018000Klondike"};
        fakes.records.whileSaving = [](int mode) { return SaveGame(mode); };
        fakes.records.whileLoading = [](int mode, const std::string& path) { LoadGame(mode, path); };
        // The question before leaving a game is answered by the first button unless scripted.
        SetSetting(SettingsRecord::ConfirmQuitGame, "N");
    }

    std::string Documents() const { return dataFolder.Root() + "documents/"; }

    // A recorded move: the stock's top card goes face up to the waste.
    static void MoveStockCardToWaste()
    {
        PushUndoState(true, true);
        std::string& stock = StockPiles[0];
        const int card = PileTopCard(stock);
        stock.resize(stock.size() - 3);
        AppendCardToPile(StockPiles, 1, card, FaceUp);
        SetSharedInt(SharedInts::MoveCount, GetSharedInt(SharedInts::MoveCount) + 1);
    }

    // A game in progress with moves, score and time, saved to the documents folder.
    std::string PlayAndSave(int moves)
    {
        StartPlaying();
        for (int i = 0; i < moves; ++i)
            MoveStockCardToWaste();
        SetSettingInt(SettingsRecord::Score, 15);
        services.clock.SleepMs(754'000);
        const std::string path = Documents() + "mine.gam";
        files.dialogs.saveAnswers = {Documents() + "mine"};
        EXPECT_TRUE(SaveGame(1));
        return path;
    }

    int Recorded(const char* call) const { return fakes.log.Count(call); }

    ScopedFakeFileDialogs files;
};

TEST_F(SavedGamesTest, AGameSavedAndOpenedAgainIsTheSameGameAndUndoWorks)
{
    StartPlaying();
    MoveStockCardToWaste();
    MoveStockCardToWaste();
    const Lines beforeLastMove = Table();
    MoveStockCardToWaste();
    SetSettingInt(SettingsRecord::Score, 15);
    services.clock.SleepMs(754'000);
    files.dialogs.saveAnswers = {Documents() + "mine"};
    ASSERT_TRUE(SaveGame(1));
    const std::string path = Documents() + "mine.gam";
    ASSERT_TRUE(Exists(path)) << "the default extension is added";
    EXPECT_EQ(files.dialogs.saveRequests.at(0).proposedName, "Klondike.gam");
    EXPECT_EQ(files.dialogs.saveRequests.at(0).folder, PersonalFolder());
    EXPECT_EQ(files.dialogs.saveRequests.at(0).filter, "Quorvane Game (*.gam)");
    EXPECT_EQ(ReadPreference("Preference", "Dir_Save", ""), Documents());
    const Lines table = Table();
    const SnapshotHistory history = PileHistory;

    StartPlaying();  // another deal
    ASSERT_NE(Table(), table);
    fakes.log.Clear();
    files.dialogs.openAnswers = {path};
    LoadGame(1, "");

    EXPECT_EQ(Table(), table);
    EXPECT_EQ(PileHistory, history);
    EXPECT_EQ(ElapsedSeconds(), 754);
    services.clock.SleepMs(6'000);
    EXPECT_EQ(ElapsedSeconds(), 760) << "the clock runs on";
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 3);
    EXPECT_EQ(GetSetting(SettingsRecord::Score), "15");
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
    EXPECT_EQ(fakes.log.Only({"AppendGameLog"}).size(), 1u) << "the deal that was left counts as lost";
    EXPECT_EQ(files.dialogs.openRequests.at(0).title, "Open game");

    UndoRedoMove(true);
    EXPECT_EQ(Table(), beforeLastMove) << "undo steps back through the saved history";
}

TEST_F(SavedGamesTest, AnExistingFileIsReplacedOnlyWhenThePlayerSaysSo)
{
    struct Case {
        const char* what;
        std::vector<MessageResult> answers;
        bool replaced;
        bool savedElsewhere;
    } cases[] = {
        {"yes", {MessageResult::Yes}, true, false},
        {"no, then another name", {MessageResult::No}, false, true},
        {"cancel", {MessageResult::Cancel}, false, false},
    };
    StartPlaying();
    for (const Case& c : cases) {
        const std::string existing = Documents() + "old.gam";
        const std::string other = Documents() + "other.gam";
        WriteAll(existing, "old");
        QFile::remove(QString::fromStdString(other));
        services.messages.shown.clear();
        services.messages.answers.assign(c.answers.begin(), c.answers.end());
        files.dialogs.saveAnswers = {existing, other};

        EXPECT_EQ(SaveGame(1), c.replaced || c.savedElsewhere) << c.what;
        ASSERT_EQ(services.messages.Texts().size(), 1u) << c.what;
        EXPECT_EQ(services.messages.Texts()[0], existing + "\rThis file already exists.\rReplace existing file?");
        EXPECT_EQ(ReadAll(existing) != "old", c.replaced) << c.what;
        EXPECT_EQ(Exists(other), c.savedElsewhere) << c.what;
    }
}

// Every damaged file is refused before anything happens: one message naming the file and what is
// wrong, the game on the table goes on as it was, nothing is recorded.
TEST_F(SavedGamesTest, ADamagedFileIsRefusedWithTheTableUntouched)
{
    const std::string good = PlayAndSave(2);
    const Lines lines = SplitTextLines(ReadAll(good));
    const auto sectionLine = [&lines](const char* header) {
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), header) - lines.begin());
    };
    struct Case {
        const char* what;
        std::function<void(Lines&)> damage;
        const char* detail;
    } cases[] = {
        {"no lines", [](Lines& l) { l.clear(); }, "too short"},
        {"49 lines", [](Lines& l) { l.resize(49); }, "too short"},
        {"50 lines", [](Lines& l) { l.resize(50); }, "table ends"},
        {"a short header", [](Lines& l) { l[0].resize(100); }, "cut short"},
        {"letters in the score", [](Lines& l) { l[0].replace(83, 6, "00ab12"); }, "score"},
        {"asterisks in the score", [](Lines& l) { l[0].replace(83, 6, "******"); }, "score"},
        {"letters in the time", [](Lines& l) { l[0].replace(75, 6, "0x0754"); }, "elapsed time"},
        {"letters in the stock pass", [](Lines& l) { l[0].replace(89, 6, "00000A"); }, "stock pass"},
        {"a time of a whole day", [](Lines& l) { l[0].replace(75, 6, "086400"); }, "out of range"},
        {"version ABCD", [](Lines& l) { l[0].replace(3, 4, "ABCD"); }, "header"},
        {"a newer version", [](Lines& l) { l[0].replace(3, 4, "1400"); }, "newer format"},
        {"an unknown game", [](Lines& l) { l[0].replace(8, 4, "7999"); }, "7999"},
        {"letters in the game code", [](Lines& l) { l[0].replace(8, 4, "00x8"); }, "game code"},
        {"card 999", [](Lines& l) { l[12] = "9991"; }, "999"},
        {"a duplicated card", [](Lines& l) { l[40] = l[12].substr(0, 4); }, "a second time"},
        {"a five-character line", [](Lines& l) { l[40] = "00111"; }, "whole card places"},
        {"74 history lines",
         [&](Lines& l) {
             l.insert(l.begin() + static_cast<std::ptrdiff_t>(sectionLine("[UNDO - Piles]") + 1), 34, "");
         },
         "incomplete"},
        {"a card twice in an undo step",
         [&](Lines& l) { l[sectionLine("[UNDO - Stock]") + 2] = l[sectionLine("[UNDO - Stock]") + 1].substr(0, 4); },
         "undo step 1"},
        {"letters in the undo log", [](Lines& l) { l.back() = ",00x,"; }, "undo log"},
    };
    const Lines table = Table();
    const std::string bad = Documents() + "bad.gam";
    for (const Case& c : cases) {
        Lines damaged = lines;
        c.damage(damaged);
        WriteAll(bad, JoinLines(damaged));
        services.messages.shown.clear();
        fakes.log.Clear();
        files.dialogs.openAnswers = {bad};

        LoadGame(1, "");

        const std::vector<std::string> shown = services.messages.Texts();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown[0].rfind("Error in reading the file: " + bad + "\r", 0), 0u) << c.what << ": " << shown[0];
        EXPECT_NE(shown[0].find(c.detail), std::string::npos) << c.what << ": " << shown[0];
        EXPECT_EQ(Table(), table) << c.what;
        EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << c.what;
        EXPECT_EQ(fakes.log.Count("AppendGameLog"), 0) << c.what;
    }
}

TEST_F(SavedGamesTest, APlayerNameThatCouldNotNameRecordsKeepsTheCurrentPlayer)
{
    const std::string path = PlayAndSave(1);
    const Lines lines = SplitTextLines(ReadAll(path));
    for (const char* player : {"../x", "[x]", "Alice"}) {
        Lines named = lines;
        named[1].replace(0, 30, PadRight(player, 30));
        WriteAll(path, JoinLines(named));
        SetSetting(SettingsRecord::UserDefault, "Bob");
        files.dialogs.openAnswers = {path};
        LoadGame(1, "");
        EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), std::string(player) == "Alice" ? "Alice" : "Bob") << player;
        EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << player;
    }
}

TEST_F(SavedGamesTest, AHeldGameResumesWithItsClockAndHistoryAndIsNotRecorded)
{
    StartPlaying();
    MoveStockCardToWaste();
    MoveStockCardToWaste();
    services.clock.SleepMs(3'570'000);  // 0:59:30
    InsertBookmark();
    const std::string bookmark = GetSetting(SettingsRecord::BookmarkFile);
    ASSERT_TRUE(Exists(bookmark));
    const Lines table = Table();
    const SnapshotHistory history = PileHistory;
    ASSERT_TRUE(HoldCurrentGame());
    EXPECT_FALSE(Exists(bookmark)) << "no bookmark outlives the run";

    StartTheProgramAgain();

    EXPECT_TRUE(ResumeHeldGame(true));
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(PileHistory, history);
    EXPECT_EQ(ElapsedSeconds(), 3570);
    EXPECT_EQ(ClockText(ElapsedSeconds()), "0:59:30");
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 2);
    EXPECT_EQ(QDir(QString::fromStdString(dataFolder.Data())).entryList(QDir::Files).filter("Stat_e01"),
              QStringList{}) << "the held game is gone once it is back";
    EXPECT_EQ(fakes.log.Count("AppendGameLog"), 0) << "a held game is neither won nor lost";
}

TEST_F(SavedGamesTest, AHeldGameThatCannotBeLoadedIsKeptAsideAndTheStartGoesOn)
{
    const std::string held = HeldGameFilePath();
    WriteAll(held, "[S-1301]0018\r\n");
    EXPECT_FALSE(ResumeHeldGame(true));
    const std::vector<std::string> shown = services.messages.Texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Error in reading the file: " + held), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("kept as"), std::string::npos) << shown[0];
    EXPECT_FALSE(Exists(held));
    const QStringList kept =
        QDir(QString::fromStdString(dataFolder.Data())).entryList(QDir::Files).filter("Stat_e01.dat.resuming.bad-");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadAll(dataFolder.Data() + kept[0].toStdString()), "[S-1301]0018\r\n");
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0);
}

// A child process saves the held game over an older one and is killed by the file-size limit
// while it writes. The older file must be whole; the next save replaces it and leaves nothing else.
TEST_F(SavedGamesTest, AKilledSaveLeavesTheOldFileWhole)
{
    StartPlaying();
    ASSERT_TRUE(SaveGame(GameFileModeHeld));
    const std::string held = HeldGameFilePath();
    const std::string old = ReadAll(held);
    for (int i = 0; i < 20; ++i)
        MoveStockCardToWaste();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{old.size() + 1000, old.size() + 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SaveGame(GameFileModeHeld);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadAll(held), old);

    ASSERT_TRUE(SaveGame(GameFileModeHeld));
    SavedGame read;
    ASSERT_EQ(ParseSavedGame(SplitTextLines(ReadAll(held)), read), std::nullopt);
    EXPECT_EQ(read.positions, Table());
    EXPECT_EQ(QDir(QString::fromStdString(dataFolder.Data())).entryList(QDir::Files), QStringList{"Stat_e01.dat"});
}

TEST_F(SavedGamesTest, RestartPutsTheDealBackAndStartsAfresh)
{
    struct Case {
        const char* what;
        int moves;
        bool won;
        MessageResult answer;
        bool restarted;
    } cases[] = {
        {"after moves", 2, false, MessageResult::Ok, true},
        {"before any move", 0, false, MessageResult::Ok, true},
        {"cancelled", 2, false, MessageResult::Cancel, false},
        {"after a won game, without a question", 2, true, MessageResult::Cancel, true},
    };
    for (const Case& c : cases) {
        StartPlaying();
        ClearHistory(PileHistory);  // the fixture's play steps leave that to the deal's caller
        const Lines deal = Table();
        for (int i = 0; i < c.moves; ++i)
            MoveStockCardToWaste();
        const Lines played = Table();
        services.clock.SleepMs(90'000);
        if (c.won) {
            SetSharedFlag(SharedFlags::GameWon, 1);
            EndGame();
        }
        services.messages.shown.clear();
        services.messages.answers = {c.answer};
        fakes.log.Clear();

        LoadGame(LoadModeRestart, "");

        const std::vector<std::string> shown = services.messages.Texts();
        if (c.won) {
            EXPECT_TRUE(shown.empty()) << c.what;
        } else {
            ASSERT_EQ(shown.size(), 1u) << c.what;
            EXPECT_EQ(shown[0], "Restart this game?\rGame number: " + GetSetting(SettingsRecord::GameNumber));
        }
        EXPECT_EQ(Table(), c.restarted ? deal : played) << c.what;
        EXPECT_EQ(SnapshotCount(PileHistory), c.restarted ? 0 : c.moves) << c.what;
        EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), c.restarted ? 0 : c.moves) << c.what;
        EXPECT_EQ(ElapsedSeconds(), c.restarted ? 0 : 90) << c.what;
        EXPECT_EQ(fakes.log.Count("DrawTableWithDeal"), c.restarted ? 1 : 0) << c.what;
        EXPECT_EQ(fakes.log.Count("AppendGameLog"), c.restarted && !c.won ? 1 : 0) << c.what;
        if (c.restarted) {
            EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << c.what;
        }
    }
}

TEST_F(SavedGamesTest, GoingToTheBookmarkBringsBackTableHistoryAndScoreOnly)
{
    StartPlaying();
    MoveStockCardToWaste();
    SetSettingInt(SettingsRecord::Score, 5);
    services.messages.answers = {MessageResult::Ok};
    InsertBookmark();
    EXPECT_EQ(GetSetting(SettingsRecord::BookmarkFile), dataFolder.Data() + "Bookmark.gam");
    EXPECT_TRUE(fakes.mainWindow.menuEnabled[MainMenuItem::UndoToSnapshot]);
    const Lines marked = Table();
    const SnapshotHistory markedHistory = PileHistory;

    MoveStockCardToWaste();
    MoveStockCardToWaste();
    SetSettingInt(SettingsRecord::Score, 9);
    services.clock.SleepMs(30'000);
    for (int visit = 0; visit < 2; ++visit) {
        GoToBookmark();
        EXPECT_EQ(Table(), marked) << visit;
        EXPECT_EQ(PileHistory, markedHistory) << visit;
        EXPECT_EQ(GetSetting(SettingsRecord::Score), "5") << visit;
        EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), 3) << "the move counter goes on";
        EXPECT_EQ(ElapsedSeconds(), 30) << "the clock goes on";
    }

    EndGame();  // the deal ends, and its bookmark with it
    EXPECT_FALSE(Exists(dataFolder.Data() + "Bookmark.gam"));
    EXPECT_EQ(GetSetting(SettingsRecord::BookmarkFile), "");
    EXPECT_FALSE(fakes.mainWindow.menuEnabled[MainMenuItem::UndoToSnapshot]);

    services.messages.shown.clear();
    SetSetting(SettingsRecord::BookmarkFile, dataFolder.Data() + "Bookmark.gam");
    GoToBookmark();
    EXPECT_EQ(services.messages.Texts(),
              (std::vector<std::string>{"Go to bookmark?", "File not found: " + dataFolder.Data() + "Bookmark.gam"}));
}

TEST_F(SavedGamesTest, ACancelledChoiceOrQuestionChangesNothing)
{
    StartPlaying();
    const Lines table = Table();
    services.messages.answers = {MessageResult::Cancel};
    InsertBookmark();
    EXPECT_FALSE(Exists(BookmarkFilePath()));
    EXPECT_FALSE(SaveGame(1)) << "no file chosen";
    LoadGame(1, "");
    files.dialogs.openAnswers = {Documents() + "missing.gam"};
    services.messages.shown.clear();
    LoadGame(1, "");
    EXPECT_EQ(services.messages.Texts(), (std::vector<std::string>{"File not found: " + Documents() + "missing.gam"}));
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1);
}

}  // namespace
