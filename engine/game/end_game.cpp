// own
#include "engine/game/end_game.h"
#include "engine/params/family_codes.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/services/records_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/services/special_families_services.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_services.h"
#include "engine/game/game_won.h"
#include "engine/model/table_model.h"
#include "core/cards/card_numbers.h"

// Qt
#include <QFile>
#include <QString>

// std
#include <exception>
#include <string>

namespace {

int g_gameActionDepth = 0;
bool g_gameEndPending = false;
bool g_lastGameEndWon = false;
bool g_gameEnding = false;
// The table and the move count of a restarted deal whose result is recorded; empty when none.
std::string g_recordedDealTable;

// What tells one position of the deal from another: every pile, every card's face and the moves
// and undos counted.
std::string DealPosition()
{
    std::string position;
    for (const PileList* piles : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles}) {
        for (const std::string& pile : *piles)
            position += pile + ',';
        position += '|';
    }
    for (int card = 1; card <= LastCardCode; ++card)
        position += IsCardFaceDown(card) ? '0' : '1';
    return position + '|' + std::to_string(GetSharedInt(SharedInts::MoveCount) + GetSharedInt(SharedInts::UndoCount));
}

// The restarted deal is left as it was dealt: its result stands recorded already.
bool RecordedDealUntouched() { return !g_recordedDealTable.empty() && g_recordedDealTable == DealPosition(); }

// Marks the time from the start of EndGame until the game is no longer in progress: a second end
// of the same game begun meanwhile is refused. A game started afterwards (from the game-won dialog,
// a series' next game) may end in its own time.
class EndingGame {
public:
    EndingGame() { g_gameEnding = true; }
    ~EndingGame() { Over(); }
    void Over() { g_gameEnding = false; }
    EndingGame(const EndingGame&) = delete;
    EndingGame& operator=(const EndingGame&) = delete;
};

// Families whose game is lost beyond a number of moves, with the box that says so.
struct MoveLimitedFamily {
    int family;
    int maxMoves;
    const char* cardScoreLine;
};
constexpr MoveLimitedFamily kMoveLimitedFamilies[] = {
    {98, 8, "Score for each card correctly placed:  10"},
    {99, 18, "Score for each card removed:  20"},
};

// Families 98 and 99: the win needs the table done within the move limit; the box tells the result.
void DecideMoveLimitedGame(const MoveLimitedFamily& rule)
{
    const bool won = GetSharedFlag(SharedFlags::GameWon) == 1 && GetSharedInt(SharedInts::MoveCount) <= rule.maxMoves;
    SetSharedFlag(SharedFlags::GameWon, won ? 1 : 0);
    const std::string limit = std::to_string(rule.maxMoves);
    ShowInfo(std::string(rule.cardScoreLine) + "\r" + "Score for each move made:" + "  " + "-5" + "\r" + "\r" +
             "The game is won when finished within " + limit + " moves." + "\r" + "\r" + "Total Moves:" + "  " +
             std::to_string(GetSharedInt(SharedInts::MoveCount)) + "\r" + "Total Score:" + "  " +
             GetSetting(SettingsRecord::Score) + "\r" + "\r" + "Game:" + "  " + (won ? "Won" : "Lost"));
    if (!won) {
        TableServices::Get().PaintConfiguredBackground();
        TableServices::Get().PresentBackBuffer();
    }
}

// Puts the pointer that was showing back when the end is over, also when it is left early.
class EndGamePointer {
public:
    EndGamePointer() : saved_(Services::MainWindow().ScreenPointer())
    {
        Services::MainWindow().SetScreenPointer(PointerHourglass);
    }
    ~EndGamePointer() { Restore(); }
    void Restore() { Services::MainWindow().SetScreenPointer(saved_); }

private:
    int saved_;
};

}  // namespace

void DropBookmark()
{
    const std::string bookmark = GetSetting(SettingsRecord::BookmarkFile);
    if (!bookmark.empty()) {
        QFile::remove(QString::fromLatin1(bookmark.c_str()));
        SetSetting(SettingsRecord::BookmarkFile, "");
    }
    Services::MainWindow().SetMenuItemEnabled(MainMenuItem::UndoToSnapshot, false);
}

bool EndGame()
{
    IMainWindowServices& window = Services::MainWindow();
    IRecordsServices& records = Services::Records();

    if (window.IsDemoWindowVisible()) {
        window.CloseDemoWindow();
        window.UpdateGameWindows();
    }
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0 || g_gameEnding)
        return false;
    EndingGame ending;

    const int family = GameParams.SpecialFamily();
    for (const MoveLimitedFamily& rule : kMoveLimitedFamilies) {
        if (rule.family == family)
            DecideMoveLimitedGame(rule);
    }

    EndGamePointer pointer;
    if (window.IsPileHintVisible())
        window.HidePileHints();

    records.EnsureStatisticsFiles();

    if (GameParams.TargetScore() != 0) {
        const bool reached = SettingInt(SettingsRecord::Score) >= GameParams.TargetScore();
        SetSharedFlag(SharedFlags::GameWon, reached ? 1 : 0);
    }

    const bool won = GetSharedFlag(SharedFlags::GameWon) == 1;
    g_lastGameEndWon = won;
    // A family's announcement of its win comes once, here, not from every win test.
    if (won)
        ShowFamilyWinMessage();
    const LocalDateTime now = Services::Clock().Now();
    StopGameClock();
    const int seconds = ElapsedSeconds();

    window.SetMenuItemEnabled(MainMenuItem::Pause, false);
    window.SetMenuItemEnabled(MainMenuItem::QuitGame, false);
    window.SetMenuItemEnabled(MainMenuItem::SnapshotPosition, false);
    DropBookmark();

    if (family >= Family::MemoryAceToKing && family <= Family::MemoryConcentration)
        Services::SpecialFamilies().ShowMemoryGameEnd(won);

    const int code = SettingInt(SettingsRecord::Game, -1);
    const std::string player = GetSetting(SettingsRecord::UserDefault);
    const std::string scoringMode = GetSetting(SettingsRecord::ScoringMode);
    const int score = SettingInt(SettingsRecord::Score);
    // A restarted deal left as dealt was recorded when it was left the first time.
    const bool recordedAlready = RecordedDealUntouched();
    g_recordedDealTable.clear();
    if (!recordedAlready) {
        records.AppendGameLog(won, seconds, now, now);
        records.AppendProgressRecord(won, now);
        records.UpdateGameStatistics(won);
        records.UpdateInternetGameValues(code, player, scoringMode, won, false);
        records.AddHiScore(HiScoreListGame, code, player, scoringMode, score, seconds, now, now, 0, 0);
    }

    if (won)
        window.RemoveFastSearchGame(code);
    if (MainGame->MultiPlayerTurn() > 0 && !recordedAlready)
        records.AddMultiPlayerResult(player, won, score, seconds);
    if (window.IsWonLostChecked())
        window.RefreshGameImages(code);

    MainGame->MovingCard() = 0;
    MainGame->MovingRunTop() = 0;
    RefreshTimeLabel();
    SetSharedFlag(SharedFlags::GameWon, 0);
    SetSharedFlag(SharedFlags::GameInProgress, 0);
    ending.Over();
    SetSharedFlag(SharedFlags::StopAutoplay, 1);
    MainGame->CloseAfterGame() = 0;

    if (won) {
        pointer.Restore();
        PlaySteps::Get().WaitWithMessages(200);
        // A click or a key ends the celebration.
        window.SetAppMessageFilter(AppMessageFilter::StopOnInput);
        if (SettingIsYes(SettingsRecord::Sounds_GameWon))
            PlaySteps::Get().PlayNamedSound("Won");
        TableServices::Get().PlayWinningAnimation();
    }

    pointer.Restore();
    // The handlers that ran during the animation may have closed the window or started a game.
    if (MainGame == nullptr)
        return won;
    if (MainGame->CloseAfterGame() == 1) {
        window.SetAppMessageFilter(AppMessageFilter::Saved);
        window.CloseMainWindow();
        return won;
    }

    if (won && GetSharedFlag(SharedFlags::GameInProgress) == 0) {
        window.SetAppMessageFilter(AppMessageFilter::Saved);
        if (MainGame->SeriesPosition() == 0) {
            const std::string showDialog = ReadPreference("Preference", "Show_Game_Won_Dialog_Box", "Y");
            if (MainGame->StatisticsDisabled() == 0 && showDialog == "Y")
                records.ShowGameWonDialog();
            else
                window.mnuOpenClick();
        }
    }

    window.SetAppMessageFilter(AppMessageFilter::Saved);
    if (MainGame != nullptr && MainGame->SeriesPosition() >= 1) {
        records.RecordSeriesResult(code, won, seconds);
        if (won)
            records.PlayNextSeriesGame(false);
    }
    return won;
}

ScopedGameAction::ScopedGameAction() { ++g_gameActionDepth; }

ScopedGameAction::~ScopedGameAction() noexcept(false)
{
    if (--g_gameActionDepth > 0 || !g_gameEndPending || std::uncaught_exceptions() > 0)
        return;
    g_gameEndPending = false;
    EndGame();
}

bool IsGameActionRunning() { return g_gameActionDepth > 0; }

void RequestGameEnd()
{
    if (g_gameActionDepth > 0) {
        g_gameEndPending = true;
        return;
    }
    EndGame();
}

bool IsGameEndPending() { return g_gameEndPending; }

bool IsGameEnding() { return g_gameEnding; }

void NoteDealResultRecorded() { g_recordedDealTable = MainGame != nullptr ? DealPosition() : std::string(); }

void ForgetDealResultRecorded() { g_recordedDealTable.clear(); }

bool LastGameEndWon() { return g_lastGameEndWon; }

int FamilyMoveLimit(int family)
{
    for (const MoveLimitedFamily& rule : kMoveLimitedFamilies) {
        if (rule.family == family)
            return rule.maxMoves;
    }
    return 0;
}

void ResetGameActions()
{
    g_gameActionDepth = 0;
    g_gameEndPending = false;
}
