#pragma once
// Three small global tables shared between the parts of the program: 10 byte flags, 6 integers
// and 3 times of day (fractions of a day). All zero at start; indexes outside a table read 0 and
// are not written.

namespace SharedFlags {
inline constexpr int HoldAndExitRequested = 0;
inline constexpr int GameInProgress = 2;
inline constexpr int ClockRunning = 3;
inline constexpr int FirstActivation = 4;
inline constexpr int SkipNextClick = 5;
inline constexpr int WinAnimationRunning = 6;
inline constexpr int GameWon = 8;
inline constexpr int StopAutoplay = 9;
inline constexpr int Count = 10;
}  // namespace SharedFlags

namespace SharedInts {
inline constexpr int DealCounter = 0;
inline constexpr int LastMouseMoveTick = 1;
inline constexpr int StatusTextTick = 2;
inline constexpr int MoveCount = 3;
inline constexpr int UndoCount = 4;
inline constexpr int ResourceLibrary = 5;
inline constexpr int Count = 6;
}  // namespace SharedInts

namespace SharedDoubles {
inline constexpr int ClockStart = 0;
inline constexpr int PauseStart = 2;
inline constexpr int Count = 3;
}  // namespace SharedDoubles

int GetSharedFlag(int index);
void SetSharedFlag(int index, int value);
int GetSharedInt(int index);
void SetSharedInt(int index, int value);
double GetSharedDouble(int index);
void SetSharedDouble(int index, double value);

// Every slot of the three tables back to 0 (tests start from it).
void ResetSharedTables();
