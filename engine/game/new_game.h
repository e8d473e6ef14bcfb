#pragma once
// The start of a deal: the run state reset, a new deal (or a repeated one, or a game the
// saved-game reader has just put in the piles), the table drawn, the clock started and automatic
// play run; and the turns of the multi-player mode.

// StartNewGame's numberMode that draws a new game number; every other value keeps
// SettingsRecord.GameNumber (a restart, a number typed by the player or read from a file).
inline constexpr int NewGameNumberMode = 2;
// The mode of a restart: the same game number, so the same deal.
inline constexpr int SameGameNumberMode = 1;

// newDeal false keeps the piles (a loaded game); animate allows the animated deal; quiet skips the
// random look, the background, the drawing of the table. Always true.
bool StartNewGame(bool newDeal, bool animate, int numberMode, bool quiet);

// The counts a fresh deal starts from: no stock deal counted yet (the rank called in the games
// that count them), the family's two counters at their start.
void ResetDealCounters();

// The multi-player mode (MultiPlayerTurn above 0): the player whose turn begins, read from the
// preferences ("Multi_Player_Mode", "Player_1" to "Player_3"), becomes the current player and is
// told so; the turn moves on (1 -> 2, 2 -> 3 when "Player_3" holds a name else 1, 3 -> 1). True
// when this deal keeps the game number: "Same_Game_Num" is "Y" and player 1's turn did not just
// begin, so the others replay player 1's deal.
bool BeginMultiPlayerTurn();
