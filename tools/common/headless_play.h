#pragma once
// What the command-line tools that play games headless share on top of HeadlessProgram: a clock
// that jumps (waits and card flights return at once), messages that are counted instead of shown,
// one game of the games file prepared for play on a table of a fixed size without a window, and a
// deal of a given game number with the histories of the previous deal cleared.

// own
#include "core/text/code_logs.h"
#include "core/settings/preferences.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/deal/deal.h"
#include "engine/game/end_game.h"
#include "engine/game/game_engine.h"
#include "engine/hints/hints.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "table/cards/card_sets.h"
#include "table/drawing/table_surfaces.h"
#include "table/table_services.h"

// std
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Messages of the play (the finder's "No other moves.", a won game's notices) are counted, not
// printed: a tool plays many deals.
class SilentMessages : public IMessageBoxes {
public:
    MessageResult Show(const std::string& text, const std::string&, MessageButtons buttons, MessageIcon) override
    {
        ++shown;
        last = text;
        return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::No
                                                                                          : MessageResult::Ok;
    }
    void Beep() override {}
    int shown = 0;
    std::string last;
};

// Time moves only when waited on, so waits and flights return at once.
class JumpingClock : public IClock {
public:
    std::int64_t TickMs() override { return now_ / 1000; }
    std::int64_t TickUs() override { return now_; }
    LocalDateTime Now() override { return {}; }
    void SleepMs(int ms) override { now_ += static_cast<std::int64_t>(std::max(ms, 1)) * 1000; }

private:
    std::int64_t now_ = 1'000'000;
};

// The counted messages and the jumping clock installed for the lifetime of the guard, made after
// HeadlessProgram has started; at its end the table's services are taken away again.
class HeadlessPlayServices {
public:
    HeadlessPlayServices()
    {
        Services::SetMessages(&messages);
        Services::SetClock(&clock);
    }
    ~HeadlessPlayServices()
    {
        InstallTableServices(false);
        Services::SetClock(nullptr);
    }
    HeadlessPlayServices(const HeadlessPlayServices&) = delete;
    HeadlessPlayServices& operator=(const HeadlessPlayServices&) = delete;

    SilentMessages messages;
    JumpingClock clock;
};

// Game `code` of the games file made the current game, with the play steps, the scoring and the
// table's services installed and the card set applied, on a 1280x1024 table without animation
// (a won game's celebration included: it would draw for half a minute of the clock).
// The program (HeadlessProgram) must have started. False, told on the terminal, for a code the
// games file does not hold.
inline bool PrepareHeadlessGame(const char* tool, int code)
{
    if (MainGame->GameNameByCode(code).empty()) {
        std::fprintf(stderr, "%s: the games file has no game %d\n", tool, code);
        return false;
    }
    SetSettingInt(SettingsRecord::Game, code);
    SetSetting(SettingsRecord::Card, "001");
    SetSetting(SettingsRecord::Card_Size, "B");
    SetSetting(SettingsRecord::Back_Card, "005");
    SetSetting(SettingsRecord::Cards_Animate, "N");
    SetSetting(SettingsRecord::Cards_Shadowed, "N");
    SetSetting(SettingsRecord::Piles_TT, "N");
    WritePreference("Preference", "Winning_Animations_Time", "0");
    TableBuffer.SetSize(1310, 1054);
    TableBackground.SetSize(1310, 1054);

    ResetTableAndInstallPlay();
    InstallWinTestAndScoring();
    InstallTableServices(true);
    ApplyCardSet();
    TableServices::Get().PrepareGame();
    return true;
}

// What a deal lays on the table after the game's own deal of its cards, where a tool plays a
// position of its own in place of the deal (quorvane-solve --position); empty for the deal itself.
inline std::function<void()>& HeadlessDealPosition()
{
    static std::function<void()> place;
    return place;
}

// Deals game number `number` of the current game afresh: no undo, redo or hint history, the first
// pass through the stock, the game in progress.
inline void DealHeadlessGame(long long number)
{
    std::string text = std::to_string(number);
    text = std::string(13 - std::min<std::size_t>(13, text.size()), '0') + text;
    SetSetting(SettingsRecord::GameNumber, text);
    // Nothing of the deal before carries over: its score, its counts, its win, an end it left
    // waiting.
    SetSetting(SettingsRecord::Score, "0");
    SetSharedInt(SharedInts::MoveCount, 0);
    SetSharedInt(SharedInts::UndoCount, 0);
    MainGame->MissCount() = 0;
    ResetGameActions();
    ResetTableModel();
    ResetDealCounters();
    DealCards();
    if (HeadlessDealPosition())
        HeadlessDealPosition()();
    ClearHistory(PileHistory);
    ClearHistory(RedoHistory);
    // The event logs travel with the histories: what the deal before counted (cards put on the
    // columns, deals) would count in this one.
    ClearCodeList(CodeLog::Undo);
    ClearCodeList(CodeLog::Redo);
    ClearHintHistory(true);
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    SetSharedFlag(SharedFlags::GameWon, 0);
    MainGame->StockPass() = 1;
    // The program's table is ready once the deal is drawn, and some scores count only then (the
    // column sums): a deal here is as ready as a drawn one.
    MainGame->TableReady() = 1;
    UpdateScore();
}

// The table's piles, each as its position line (WritePositionLines), and back.
inline std::vector<std::string> TablePosition()
{
    std::vector<std::string> lines;
    WritePositionLines(lines);
    return lines;
}

inline void RestoreTablePosition(const std::vector<std::string>& lines)
{
    std::size_t line = 0;
    for (PileList* piles : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
        for (std::size_t index = 0; index < piles->size() && line < lines.size(); ++index, ++line)
            ReadPileLine(*piles, static_cast<int>(index), lines[line]);
}

// The value at fraction p (0.5 the median, 1 the largest) of the sorted values; 0 for none.
inline double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at =
        std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())));
    return values[at];
}
