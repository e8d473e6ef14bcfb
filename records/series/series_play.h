#pragma once
// Playing a series: starting it, the next game (after a win or skipped), quitting it with its
// result offered to the series' hi-score list, and what the series window and the situation
// dialog show. The windows themselves are the program's (ui/record_dialogs/series_windows.h); they are reached
// through SeriesWindows, which start-up installs. While none is installed the series runs without
// windows: the next-game command counts as enabled, questions are answered "Cancel".

// own
#include "core/services/records_services.h"
#include "records/series/series.h"

// std
#include <string>
#include <vector>

// What the series window shows.
struct SeriesDisplayState {
    bool running = false;
    std::string caption = "Series";
    std::string count;  // "P/N  "
    std::string previousGame, currentGame, nextGame;
    std::string previousResult, nextResult;  // "Won " / "Lost"
    bool nextEnabled = false;
    int recordedScore = 0;  // the recorded results from place 1 on
};

// One row of the situation dialog.
struct SeriesSituationRow {
    std::string place;  // 2 digits
    std::string game;
    std::string score, maximum, time, result;
};
struct SeriesSituation {
    std::string name;
    int current = 0;  // 1-based place shown selected (at most the last)
    int numGames = 0;
    int total = 0;  // recorded scores + the current game's score
    std::vector<SeriesSituationRow> rows;
};

class ISeriesWindows {
public:
    virtual ~ISeriesWindows() = default;
    // The series commands on (Next game, Display, Situation, Quit Series) and Restart and
    // Multi-Player Mode off, or the other way round.
    virtual void EnableSeriesMenus(bool on) = 0;
    // The main window's Next game command and the series window's next button.
    virtual bool IsNextGameEnabled() = 0;
    virtual void SetNextGameEnabled(bool enabled) = 0;
    virtual void ShowDisplay() = 0;
    virtual void HideDisplay() = 0;
    virtual void FillDisplay(const SeriesDisplayState& state) = 0;
    // The total panel: recorded scores + the current score.
    virtual void ShowTotalScore(int total) = 0;
    virtual SeriesEndChoice AskSeriesEnd(const std::string& caption) = 0;
    virtual void OpenManager() = 0;
};

// Installs the program's series windows; nullptr takes them away. The caller keeps ownership.
void SetSeriesWindows(ISeriesWindows* windows);

// The manager's start: the current game may be left (else false and nothing changes), it is
// ended, the series file is written and its first game opened for the player. False also when the
// series cannot start (no games, an unknown game) or its first game did not open; the running
// series is then dropped again.
bool PlaySeries(int number, bool shuffle, const std::string& player);
// Records the finished game of the running series (the engine's end of a game).
void RecordSeriesGame(int code, bool won, int seconds);
// The next game of the series, or its end when none is left. skip: the next-game commands (a game
// in progress counts as lost); false after a won game.
void PlayNextSeriesGame(bool skip);
// Ends the running series: the game in progress is recorded as lost, the summed results go to the
// series' hi-score list, the file is deleted, the window hidden; with openManager the manager
// opens. False when the player cancelled, or when the series' file is there and could not be read
// (the series then goes on, its file as it was; the player is told).
bool QuitSeries(bool confirm, bool openManager);
// Turns the series commands on or off (the windows' menus; nothing while none are installed).
void EnableSeriesMenus(bool on);
void ShowSeriesDisplay();
// Refills the series window from the running series.
void UpdateSeriesDisplay();
// The series window's total: its recorded scores + SettingsRecord.Score.
void UpdateSeriesTotalScore();
SeriesEndChoice AskSeriesEnd(const std::string& caption);

// What the window and the situation dialog show of a series.
SeriesDisplayState MakeSeriesDisplayState(const RunningSeries& series);
SeriesSituation MakeSeriesSituation(const RunningSeries& series, int currentScore);
