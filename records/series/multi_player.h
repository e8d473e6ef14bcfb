#pragma once
// The multi-player mode's lasting part, [Multi_Player_Mode] of the preferences: the two or three
// players (Player_1 to Player_3), whether the others replay the first player's game number
// (Same_Game_Num), their number (Num_Players) and each player's totals, "Stat_Score_" + n,
// "Stat_Played_" + n, "Stat_Won_" + n and "Stat_Time_" + n (seconds), where n is the place of the
// player's name among Player_1 to Player_3. Totals are 64-bit whole numbers. The turn itself
// (TMainGame::MultiPlayerTurn) lives only for the run.

// std
#include <cstdint>
#include <string>

struct MultiPlayerTotals {
    std::int64_t score = 0;
    std::int64_t played = 0;
    std::int64_t won = 0;
    std::int64_t seconds = 0;

    bool operator==(const MultiPlayerTotals&) const = default;
};

// 1, 2 or 3: the first of Player_1, Player_2, Player_3 that equals the name exactly; 0 for an
// empty name or none of them.
int MultiPlayerNumber(const std::string& player);

// Adds a finished game to the player's totals. A player who is none of the three is skipped: no
// keys without a number are ever written.
void AddMultiPlayerResult(const std::string& player, bool won, std::int64_t score, std::int64_t seconds);

// The player's totals (zeros when there are none). An empty name or one that is none of the three
// is told in a message and answers zeros.
MultiPlayerTotals ReadMultiPlayerTotals(const std::string& player);

// Zero totals for the numbers 1, 2 and 3.
void ResetMultiPlayerTotals();

// "Quit Multi-Player Mode?"; on OK the mode ends (the turn becomes 0). True when the mode is off
// afterwards.
bool QuitMultiPlayerMode();
