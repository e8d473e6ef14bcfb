// own
#include "records/saved_games/saved_games.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/files/data_folder.h"
#include "core/services/file_dialogs.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/settings/preferences.h"
#include "core/text/record_name.h"
#include "core/services/records_services.h"
#include "core/files/safe_file.h"
#include "core/files/section_file.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "records/files/record_names.h"

// Qt
#include <QFile>
#include <QString>

// std
#include <cerrno>
#include <cstdlib>

namespace {

inline constexpr const char* SavedGameFilter = "Quorvane Game (*.gam)";
inline constexpr const char* SavedGameExtension = "gam";
// A saved game of our own stays far below this; a larger file is not read into memory.
inline constexpr std::size_t SavedGameMaxBytes = 64u << 20;
inline constexpr int SavedGameUnfitFoundationTarget = 91;
// The name the save dialog proposes after a game was opened from a file.
std::string g_savedGameProposedName;

bool SavedGameFileExists(const std::string& path)
{
    return !path.empty() && QFile::exists(QString::fromLatin1(path.c_str()));
}

// The folder of a path, with its trailing "/".
std::string SavedGameFolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SavedGameFolderPreference() { return ReadPreference("Preference", "Dir_Save", PersonalFolder()); }

// The player's file for a save: the chooser until a file is chosen that may be written.
std::optional<std::string> ChooseSavedGameTarget()
{
    FileDialogRequest request;
    request.title = "Save game";
    request.folder = SavedGameFolderPreference();
    request.proposedName = g_savedGameProposedName.empty()
                               ? TrimRightSpaces(GetSetting(SettingsRecord::Game_name)) + "." + SavedGameExtension
                               : g_savedGameProposedName;
    request.filter = SavedGameFilter;
    request.defaultExtension = SavedGameExtension;
    for (;;) {
        std::optional<std::string> chosen = Services::FileDialogs().ChooseFileToSave(request);
        if (!chosen)
            return std::nullopt;
        std::string path = *chosen;
        const std::size_t nameStart = path.find_last_of('/') + 1;
        if (path.find('.', nameStart) == std::string::npos)
            path += std::string(".") + SavedGameExtension;
        if (!SavedGameFileExists(path))
            return path;
        const MessageResult answer = Services::Messages().Show(
            path + "\r" + "This file already exists.\rReplace existing file?", ProgramTitle,
            MessageButtons::YesNoCancel, MessageIcon::Warning);
        if (answer == MessageResult::Yes)
            return path;
        if (answer != MessageResult::No)
            return std::nullopt;
        request.proposedName = path;
    }
}

// The pile lists in the order of the position lines and the snapshot lists.
std::array<PileList*, 4> SavedGamePileLists() { return {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles}; }

// The table, its undo history and the foundation bases that the file gives.
void PutSavedTable(const SavedGame& game)
{
    std::size_t line = 0;
    for (PileList* list : SavedGamePileLists()) {
        for (std::size_t i = 0; i < list->size(); ++i)
            ReadPileLine(*list, static_cast<int>(i), game.positions[line++]);
    }
    PileHistory = game.history;
    ClearHistory(RedoHistory);
    SetCodeList(CodeLog::Undo, game.undoLog);
    ClearCodeList(CodeLog::Redo);
    for (std::size_t f = 0; f < game.foundationBase.size(); ++f) {
        if (game.foundationBase[f] != SavedGameNoFoundationBase)
            GameParams.At(Param::FoundationBase, static_cast<int>(f)) = static_cast<std::int16_t>(game.foundationBase[f]);
    }
}

// The loaded game becomes the game on the table.
void PutLoadedGame(const SavedGame& game)
{
    IMainWindowServices& window = Services::MainWindow();
    TMainGame& mainGame = *MainGame;
    const int previousCode = SettingInt(SettingsRecord::Game, -1);
    const bool changed = game.gameCode != previousCode;

    SetSetting(SettingsRecord::ScoringMode, game.scoringMode);
    SetSettingInt(SettingsRecord::Score, game.score);
    mainGame.StockPass() = static_cast<std::int16_t>(game.stockPass);
    mainGame.SpecialCounters(0) = static_cast<std::int16_t>(game.specialCounters[0]);
    mainGame.SpecialCounters(1) = static_cast<std::int16_t>(game.specialCounters[1]);
    mainGame.SpecialCounters(2) = static_cast<std::int16_t>(game.specialCounters[2]);
    mainGame.SpecialCounters(3) = static_cast<std::int16_t>(game.specialCounters[3]);
    SetSharedInt(SharedInts::MoveCount, game.moveCount);
    SetSharedInt(SharedInts::UndoCount, game.undoCount);
    if (changed)
        mainGame.CardSizeNoticeState() = 0;
    SetSettingPadded(SettingsRecord::Game, game.gameCode);
    SetSetting(SettingsRecord::Game_name, mainGame.GameNameByCode(game.gameCode));
    SetSetting(SettingsRecord::Show_Time, ReadPreference("Preference", "Time", "Y"));
    // A name that could not be a player's records keeps the current player.
    if (IsValidPlayerName(game.player))
        SetSetting(SettingsRecord::UserDefault, game.player);
    SetSetting(SettingsRecord::GameNumber, game.gameNumber);

    TableServices::Get().PrepareGame();
    if (previousCode < 0)
        window.EnableGameCommands(true);
    PutSavedTable(game);
    const int firstBase = GameParams.FoundationBase(0);
    for (int i = 0; i < 40; ++i) {
        if (GameParams.TableauFirstCard(i) == SavedGameUnfitFoundationTarget)
            GameParams.At(Param::TableauFirstCard, i) = static_cast<std::int16_t>(PrevRank(firstBase));
    }
    RunGameClockFrom(game.elapsedSeconds);

    {
        ScopedHourglassPointer pointer;
        if (changed)
            ResetSessionCounters();
        ApplyGameAutoplay(game.gameCode);
    }
    StartNewGame(false, false, 1, false);
    mainGame.FillPhase() = PileHistory[0].empty() ? 0 : 2;
    SetSharedInt(SharedInts::DealCounter, CountCodeInGroups(CodeLog::Undo, 2));
    const int family = GameParams.SpecialFamily();
    if (family == Family::SavedGameBranch || family == Family::SwapAndFill || family == Family::KingQueenJackPiles)
        mainGame.SpecialCounters(0) = CountCodeInGroups(CodeLog::Undo, 4) > 0 ? 1 : 0;
}

// The held game is read under another name, so that a load that fails or never ends does not
// come back at every start; the name a stale copy of an earlier attempt had is cleared first.
std::string SetHeldGameAside(const std::string& path)
{
    const std::string aside = path + ".resuming";
    if (SavedGameFileExists(aside))
        MoveFileAside(aside);
    if (!QFile::rename(QString::fromLatin1(path.c_str()), QString::fromLatin1(aside.c_str())))
        return path;
    return aside;
}

void PutHeldGameBack(const std::string& aside, const std::string& path)
{
    if (aside != path)
        QFile::rename(QString::fromLatin1(aside.c_str()), QString::fromLatin1(path.c_str()));
}

}  // namespace

std::string BookmarkFilePath()
{
    const std::string folder = DataFolder();
    if (folder.empty())
        return {};
    return PathInFolder(folder, BookmarkFileName).value_or(std::string());
}

SavedGame CaptureSavedGame()
{
    SavedGame game;
    game.gameCode = SettingInt(SettingsRecord::Game, 0);
    game.background = GetSetting(SettingsRecord::Background_bmp);
    game.backgroundColour = std::strtoll(GetSetting(SettingsRecord::Background_Col).c_str(), nullptr, 10);
    game.backgroundDefault = GetSetting(SettingsRecord::Background_def);
    game.cardSize = GetSetting(SettingsRecord::Card_Size);
    game.cardSet = GetSetting(SettingsRecord::Card);
    game.cardBack = SettingInt(SettingsRecord::Back_Card);
    // A time of day holds less than a day: a longer game goes on from the last second of it.
    game.elapsedSeconds = IntMin(ElapsedSeconds(), 24 * 3600 - 1);
    game.scoringMode = GetSetting(SettingsRecord::ScoringMode);
    game.score = SettingInt(SettingsRecord::Score);
    if (MainGame != nullptr) {
        game.stockPass = MainGame->StockPass();
        for (std::size_t k = 0; k < game.specialCounters.size(); ++k)
            game.specialCounters[k] = MainGame->SpecialCounters(static_cast<int>(k));
    }
    game.moveCount = GetSharedInt(SharedInts::MoveCount);
    game.undoCount = GetSharedInt(SharedInts::UndoCount);
    game.player = GetSetting(SettingsRecord::UserDefault);
    game.gameNumber = GetSetting(SettingsRecord::GameNumber);
    for (std::size_t f = 0; f < game.foundationBase.size(); ++f)
        game.foundationBase[f] = GameParams.FoundationBase(static_cast<int>(f));
    WritePositionLines(game.positions);
    game.history = PileHistory;
    game.undoLog = GetCodeList(CodeLog::Undo);
    return game;
}

void ForgetOpenedGameFile() { g_savedGameProposedName.clear(); }

bool SaveGame(int mode)
{
    std::string target;
    if (mode == GameFileModeUser) {
        const std::optional<std::string> chosen = ChooseSavedGameTarget();
        if (!chosen)
            return false;
        target = *chosen;
    } else if (mode == GameFileModeBookmark) {
        target = BookmarkFilePath();
    } else if (mode == GameFileModeHeld) {
        target = HeldGameFilePath();
    }
    if (target.empty())
        return false;
    if (!ReplaceRecordFile(target, SavedGameBytes(CaptureSavedGame())))
        return false;
    if (mode == GameFileModeUser)
        WritePreference("Preference", "Dir_Save", SavedGameFolderOf(target));
    if (mode == GameFileModeBookmark) {
        SetSetting(SettingsRecord::BookmarkFile, target);
        Services::MainWindow().SetMenuItemEnabled(MainMenuItem::UndoToSnapshot, true);
    }
    return true;
}

std::optional<SavedGame> ReadSavedGameFile(const std::string& path, std::string& problem)
{
    const std::string heading = "Error in reading the file: " + path;
    const std::optional<std::string> bytes =
        ReadFileBytes(path, FileLinks::Follow, static_cast<std::int64_t>(SavedGameMaxBytes));
    if (!bytes && errno == EFBIG) {
        problem = heading + "\rThe file is too large to be a saved game.";
        return std::nullopt;
    }
    if (!bytes) {
        problem = heading;
        return std::nullopt;
    }
    if (bytes->size() > SavedGameMaxBytes) {
        problem = heading + "\rThe file is too large to be a saved game.";
        return std::nullopt;
    }
    SavedGame game;
    if (std::optional<std::string> wrong = ParseSavedGame(SplitTextLines(*bytes), game)) {
        problem = heading + "\r" + *wrong;
        return std::nullopt;
    }
    if (MainGame == nullptr || MainGame->GameNameByCode(game.gameCode).empty()) {
        problem = heading + "\rThe game " + IntToStrPadded(game.gameCode, 4) + " is not one of this program's games.";
        return std::nullopt;
    }
    return game;
}

void LoadGame(int mode, const std::string& path)
{
    if (GetSharedFlag(SharedFlags::WinAnimationRunning) == 1 || MainGame == nullptr)
        return;
    if (mode == LoadModeRestart)
        return RestartGame();

    std::string file = path;
    if (mode == GameFileModeUser) {
        FileDialogRequest request;
        request.title = "Open game";
        request.folder = SavedGameFolderPreference();
        request.filter = SavedGameFilter;
        request.defaultExtension = SavedGameExtension;
        const std::optional<std::string> chosen = Services::FileDialogs().ChooseFileToOpen(request);
        if (!chosen)
            return;
        file = *chosen;
        if (!SavedGameFileExists(file)) {
            ShowInfo("File not found: " + file);
            return;
        }
        g_savedGameProposedName = file;
        WritePreference("Preference", "Dir_Save", SavedGameFolderOf(file));
    }

    const bool held = mode == GameFileModeHeld;
    const std::string reading = held ? SetHeldGameAside(file) : file;
    std::string problem;
    std::optional<SavedGame> game = ReadSavedGameFile(reading, problem);
    if (game && !MainGame->CheckGameFitsScreen(game->gameCode)) {
        game.reset();
        problem.clear();
    }
    if (!game) {
        // A held game that cannot be played now is kept, never deleted.
        if (held) {
            if (const std::optional<std::string> kept = MoveFileAside(reading); kept && !problem.empty())
                problem += "\rThe held game was kept as " + *kept;
        }
        if (!problem.empty())
            ShowInfo(problem);
        return;
    }
    if (!QueryQuitGame() || EndGame()) {
        if (held)
            PutHeldGameBack(reading, file);
        return;
    }
    PutLoadedGame(*game);
    if (held)
        QFile::remove(QString::fromLatin1(reading.c_str()));
}

void RestartGame()
{
    if (GetSharedFlag(SharedFlags::WinAnimationRunning) == 1 || MainGame == nullptr)
        return;
    IMainWindowServices& window = Services::MainWindow();
    if (GetSharedFlag(SharedFlags::GameInProgress) == 1 && GetSharedFlag(SharedFlags::GameWon) == 0) {
        const MessageResult answer =
            Services::Messages().Show("Restart this game?\rGame number: " + GetSetting(SettingsRecord::GameNumber),
                                      ProgramTitle, MessageButtons::OkCancel, MessageIcon::Question);
        if (answer == MessageResult::Cancel)
            return;
    }
    {
        ScopedHourglassPointer pointer;
        window.UpdateGameWindows();
        TableServices::Get().DrawBackgroundImage();
        if (EndGame())
            return;

        const std::array<PileList*, 4> lists = SavedGamePileLists();
        for (std::size_t k = 0; k < lists.size(); ++k) {
            const std::vector<std::string>& history = PileHistory[k];
            if (history.size() < static_cast<std::size_t>(SnapshotLines[k]))
                continue;
            for (int i = 0; i < SnapshotLines[k]; ++i)
                ReadPileLine(*lists[k], i, history[static_cast<std::size_t>(i)]);
        }
        ClearHistory(PileHistory);
        ClearCodeList(CodeLog::Undo);
        ResetGameClock();
        TMainGame& mainGame = *MainGame;
        mainGame.StockPass() = 1;
        const std::int16_t counterStart = GameParams.SpecialFamily() == Family::AscendingDescending ? 1111 : 0;
        mainGame.SpecialCounters(0) = counterStart;
        mainGame.SpecialCounters(1) = counterStart;
        SetSharedInt(SharedInts::MoveCount, 0);
        SetSharedInt(SharedInts::UndoCount, 0);
        SetSetting(SettingsRecord::Score, "0");
        PlaySteps::Get().UpdateScore();
        PlaySoundIfEnabled("Restart", SettingIsYes(SettingsRecord::Sounds_Restart));
        ApplyGameAutoplay(SettingInt(SettingsRecord::Game, -1));
    }
    StartNewGame(false, true, 1, false);
    MainGame->FillPhase() = 0;
    SetSharedInt(SharedInts::DealCounter, 0);
    // The deal's result was recorded when it was left (or won): dealt again and left as it is, it
    // is not counted a second time.
    if (MainGame != nullptr && GetSharedFlag(SharedFlags::GameInProgress) == 1)
        NoteDealResultRecorded();
}

void InsertBookmark()
{
    if (Services::Messages().Show("Insert bookmark?", ProgramTitle, MessageButtons::OkCancel,
                                  MessageIcon::Information) != MessageResult::Ok)
        return;
    SaveGame(GameFileModeBookmark);
}

void GoToBookmark()
{
    if (Services::Messages().Show("Go to bookmark?", ProgramTitle, MessageButtons::OkCancel,
                                  MessageIcon::Information) != MessageResult::Ok)
        return;
    const std::string path = GetSetting(SettingsRecord::BookmarkFile);
    if (!SavedGameFileExists(path)) {
        ShowInfo("File not found: " + path);
        return;
    }
    ScopedHourglassPointer pointer;
    std::string problem;
    std::optional<SavedGame> game = ReadSavedGameFile(path, problem);
    if (game && game->gameCode != SettingInt(SettingsRecord::Game, -1)) {
        game.reset();
        problem = "Error in reading the file: " + path + "\rThe bookmark belongs to another game.";
    }
    if (!game) {
        ShowInfo(problem);
        return;
    }
    SetSetting(SettingsRecord::ScoringMode, game->scoringMode);
    SetSettingInt(SettingsRecord::Score, game->score);
    if (MainGame != nullptr)
        MainGame->StockPass() = static_cast<std::int16_t>(game->stockPass);
    // The redo history stays as it is: only the undo side belongs to the bookmark.
    const SnapshotHistory redo = RedoHistory;
    const std::string redoLog = GetCodeList(CodeLog::Redo);
    PutSavedTable(*game);
    RedoHistory = redo;
    SetCodeList(CodeLog::Redo, redoLog);
    NoteTableChanged();
    // The whole table anew, from a clean background: the bookmark's piles may be shorter than the
    // ones they replace (a row dealt since), and what those covered must not stay drawn.
    ITableServices& drawing = TableServices::Get();
    drawing.PaintConfiguredBackground();
    drawing.DrawTable();
    drawing.PresentBackBuffer();
    drawing.DrawSelectedCards();
    PlaySteps::Get().UpdateScore();
    Services::MainWindow().SetScoreLabel(GetSetting(SettingsRecord::Score));
}
