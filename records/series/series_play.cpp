// own
#include "records/series/series_play.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "engine/model/table_services.h"
#include "records/hi_scores/hi_scores.h"
#include "records/files/record_context.h"

// std
#include <algorithm>

namespace {

ISeriesWindows*& InstalledSeriesWindows()
{
    static ISeriesWindows* windows = nullptr;
    return windows;
}

void SetSeriesPosition(int place)
{
    if (MainGame != nullptr)
        MainGame->SeriesPosition() = static_cast<std::int16_t>(place);
}

int SeriesPosition() { return MainGame != nullptr ? MainGame->SeriesPosition() : 0; }

std::string SeriesGameName(int code)
{
    return MainGame != nullptr ? TrimRightSpaces(MainGame->GameNameByCode(code)) : std::string();
}

// Opens a game of the series for the player with a fresh game number, not stored as the player's
// choice. The code was checked when the series file was read.
bool OpenSeriesGame(int code, const std::string& player)
{
    const std::string name = SeriesGameName(code);
    if (name.empty())
        return false;
    return ChangeGame(code, name, player, false, NewGameNumberMode);
}

}  // namespace

void SetSeriesWindows(ISeriesWindows* windows) { InstalledSeriesWindows() = windows; }

bool PlaySeries(int number, bool shuffle, const std::string& player)
{
    if (MainGame == nullptr || GetSeriesGames(number).empty())
        return false;
    if (!QueryQuitGame())
        return false;
    EndGame();
    const int first = StartSeries(number, shuffle, player);
    if (first < 0)
        return false;
    SetSeriesPosition(1);
    if (!OpenSeriesGame(first, player) || GetSharedFlag(SharedFlags::GameInProgress) != 1) {
        DeleteRunningSeries();
        SetSeriesPosition(0);
        return false;
    }
    ShowSeriesDisplay();
    UpdateSeriesDisplay();
    EnableSeriesMenus(true);
    return true;
}

void RecordSeriesGame(int code, bool won, int seconds)
{
    const int place = RecordSeriesResult(code, won, seconds);
    if (place <= 0)
        return;
    SetSeriesPosition(place);
    // The window shows the result at once; the next-game command keeps its state, since the next
    // game is still to be opened (a won game opens it right away).
    if (ISeriesWindows* windows = InstalledSeriesWindows()) {
        if (const RunningSeriesRead read = ReadRunningSeries(); read.Ok())
            windows->FillDisplay(MakeSeriesDisplayState(read.series));
    }
}

void PlayNextSeriesGame(bool skip)
{
    ISeriesWindows* windows = InstalledSeriesWindows();
    const RunningSeriesRead read = ReadRunningSeries();
    // A series whose file could not be read is not ended (that would delete the file): it stays
    // as it is, and so does the game on the table.
    if (read.Failed()) {
        ShowInfo("The next game of the series was not started. " + read.Problem());
        return;
    }
    const RunningSeries* series = read.Ok() ? &read.series : nullptr;
    int code = -1;
    int place = 0;
    if (series != nullptr && (windows == nullptr || windows->IsNextGameEnabled())) {
        place = series->played;
        if (skip && GetSharedFlag(SharedFlags::GameInProgress) == 1)
            ++place;
        if (place <= series->NumGames())
            code = series->games[static_cast<std::size_t>(place - 1)];
    }
    if (code < 0) {
        QuitSeries(false, true);
        return;
    }
    const int position = SeriesPosition();
    SetSeriesPosition(0);
    const bool mayLeave = QueryQuitGame();
    SetSeriesPosition(position);
    if (!mayLeave)
        return;
    EndGame();
    UpdateSeriesDisplay();
    OpenSeriesGame(code, CurrentPlayer());
    if (place >= series->NumGames() && windows != nullptr)
        windows->SetNextGameEnabled(false);
    SetSeriesPosition(position);
}

bool QuitSeries(bool confirm, bool openManager)
{
    if (confirm && Services::Messages().Show("Quit this Series?", ProgramTitle, MessageButtons::OkCancel,
                                             MessageIcon::Question) == MessageResult::Cancel)
        return false;
    // The series' file is read before anything is ended, and again after the game in progress was
    // recorded in it: when it cannot be read, the series goes on and its file stays as it is.
    const auto unreadable = [](const RunningSeriesRead& read) {
        if (read.Failed())
            ShowInfo("The series was not ended. " + read.Problem());
        return read.Failed();
    };
    if (unreadable(ReadRunningSeries()))
        return false;
    EnableSeriesMenus(false);
    EndGame();
    const RunningSeriesRead read = ReadRunningSeries();
    if (unreadable(read)) {
        EnableSeriesMenus(true);
        return false;
    }
    if (read.Ok()) {
        const SeriesTotals totals = SumSeriesResults(read.series);
        const LocalDateTime now = Services::Clock().Now();
        AddHiScore(HiScoreList::Series, read.series.number, CurrentPlayer(), GetSetting(SettingsRecord::ScoringMode),
                   totals.score, totals.seconds, now, now, totals.allWon, totals.allAtMaximum);
    }
    TableServices::Get().PaintConfiguredBackground();
    TableServices::Get().PresentBackBuffer();
    DeleteRunningSeries();
    SetSeriesPosition(0);
    if (ISeriesWindows* windows = InstalledSeriesWindows())
        windows->HideDisplay();
    Services::MainWindow().UpdateGameWindows();
    if (openManager && InstalledSeriesWindows() != nullptr)
        InstalledSeriesWindows()->OpenManager();
    return true;
}

void EnableSeriesMenus(bool on)
{
    if (ISeriesWindows* windows = InstalledSeriesWindows())
        windows->EnableSeriesMenus(on);
}

void ShowSeriesDisplay()
{
    if (ISeriesWindows* windows = InstalledSeriesWindows())
        windows->ShowDisplay();
}

void UpdateSeriesDisplay()
{
    ISeriesWindows* windows = InstalledSeriesWindows();
    if (windows == nullptr)
        return;
    const RunningSeriesRead read = ReadRunningSeries();
    // The window keeps what it shows when the file could not be read; the player is told.
    if (read.Failed()) {
        ShowInfo(read.Problem());
        return;
    }
    const SeriesDisplayState state = read.Ok() ? MakeSeriesDisplayState(read.series) : SeriesDisplayState{};
    windows->FillDisplay(state);
    if (read.Ok())
        windows->SetNextGameEnabled(state.nextEnabled);
    UpdateSeriesTotalScore();
}

void UpdateSeriesTotalScore()
{
    ISeriesWindows* windows = InstalledSeriesWindows();
    if (windows == nullptr || SeriesPosition() <= 0)
        return;
    // Called at every change of the score: a file that could not be read leaves the total as it
    // is, without a message each time (the window's refill says it).
    const RunningSeriesRead read = ReadRunningSeries();
    if (read.Ok())
        windows->ShowTotalScore(RecordedSeriesScore(read.series) + SettingInt(SettingsRecord::Score, 0));
}

SeriesEndChoice AskSeriesEnd(const std::string& caption)
{
    ISeriesWindows* windows = InstalledSeriesWindows();
    return windows != nullptr ? windows->AskSeriesEnd(caption) : SeriesEndChoice::Cancel;
}

SeriesDisplayState MakeSeriesDisplayState(const RunningSeries& series)
{
    SeriesDisplayState state;
    state.running = true;
    state.caption = "Series: " + GetSeriesName(series.number);
    const int played = series.played;
    const int count = series.NumGames();
    // After the last game's result the place stays at the last game.
    state.count = std::to_string(std::min(played, count)) + "/" + std::to_string(count) + "  ";
    state.nextEnabled = played < count;
    auto gameAt = [&](int place) {
        return place >= 1 && place <= count ? SeriesGameName(series.games[static_cast<std::size_t>(place - 1)])
                                            : std::string();
    };
    auto resultAt = [&](int place) {
        if (place < 1 || place > count)
            return std::string();
        const std::string& result = series.results[static_cast<std::size_t>(place - 1)];
        return result.size() >= 11 ? result.substr(7, 4) : std::string();
    };
    state.previousGame = gameAt(played - 1);
    state.currentGame = gameAt(played);
    state.nextGame = gameAt(played + 1);
    state.previousResult = resultAt(played - 1);
    state.nextResult = resultAt(played + 1);
    state.recordedScore = RecordedSeriesScore(series);
    return state;
}

SeriesSituation MakeSeriesSituation(const RunningSeries& series, int currentScore)
{
    SeriesSituation situation;
    situation.name = GetSeriesName(series.number);
    situation.numGames = series.NumGames();
    situation.current = std::min(series.played, series.NumGames());
    bool recorded = true;
    for (int place = 1; place <= series.NumGames(); ++place) {
        const std::size_t i = static_cast<std::size_t>(place - 1);
        SeriesSituationRow row;
        row.place = IntToStrPadded(place, 2);
        row.game = SeriesGameName(series.games[i]);
        const std::string& result = series.results[i];
        recorded = recorded && !result.empty();
        if (recorded) {
            row.score = std::to_string(SeriesResultScore(result));
            row.time = SecondsToHMS(SeriesResultSeconds(result), 1);
            row.result = TrimRightSpaces(result.substr(7, 4));
            row.maximum = SeriesResultAtMaximum(result) ? "Yes" : "";
        }
        situation.rows.push_back(row);
    }
    situation.total = RecordedSeriesScore(series);
    if (series.played <= series.NumGames()) {
        situation.rows[static_cast<std::size_t>(situation.current - 1)].score = std::to_string(currentScore);
        situation.total += currentScore;
    }
    return situation;
}
