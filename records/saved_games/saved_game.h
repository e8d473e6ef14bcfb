#pragma once
// The saved-game file: one text format for the player's ".gam" files, the bookmark of a deal and
// the held game. Lines end CR LF and are read back by column (1-based):
//
//   line 1      "[S-1301]", game code (4), background text (30), background colour (15),
//               background flag (4), card size letter (1), card set (9), card back (4),
//               elapsed seconds (6), scoring mode (2), score (6), stock pass (6), the two special
//               counters (4 + 4), move count (5), undo count (5); 113 characters
//   line 2      player (50, read back from its first 30), game number (15, read back from 13),
//               a blank, the base of foundations 1-16 (2 digits each); 98 characters
//   line 3      the third and fourth special counters (4 + 4), empty when both are 0 (the row
//               targets of the row-sums family)
//   lines 4-12  empty
//   lines 13-87 the position lines: stock, waste, second waste, foundations 1-16, tableau piles
//               1-40, reserves 1-16; 4 characters per place (card code and face flag)
//   then        "[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]", "[UNDO - Reserves]"
//               each followed by its history lines (3, 16, 40, 16 per snapshot, oldest first),
//               and "[UNDO - Log]" followed by the undo log in one line.
//
// Older format versions lack some lines; reading upgrades them to the current layout first. The
// reader checks the whole file before anything is taken from it, so that a damaged file changes
// nothing; what it found wrong is one sentence for the player.

// own
#include "engine/model/undo_redo.h"

// std
#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* SavedGameVersion = "1301";
inline constexpr int SavedGameHeaderLength = 113;
inline constexpr int SavedGamePlayerWidth = 30;
// A foundation base that the file does not give: the game's own value stays.
inline constexpr int SavedGameNoFoundationBase = -1000;
// Snapshots beyond this many make a file that no game of ours produces.
inline constexpr int SavedGameMaxSnapshots = 100000;

struct SavedGame {
    std::string version = SavedGameVersion;
    int gameCode = 0;
    // Written for the look at the time of saving; not read back.
    std::string background;
    long long backgroundColour = 0;
    std::string backgroundDefault;
    std::string cardSize;
    std::string cardSet;
    int cardBack = 0;

    int elapsedSeconds = 0;
    std::string scoringMode;
    int score = 0;
    int stockPass = 0;
    std::array<int, 4> specialCounters{0, 0, 0, 0};
    int moveCount = 0;
    int undoCount = 0;

    std::string player;
    std::string gameNumber;
    std::array<int, 16> foundationBase{};

    // The 75 position lines, in the order of WritePositionLines.
    std::vector<std::string> positions;
    SnapshotHistory history;
    std::string undoLog;
};

// The lines of the file, without line ends.
std::vector<std::string> SavedGameLines(const SavedGame& game);
// The file's bytes: every line ended by CR LF.
std::string SavedGameBytes(const SavedGame& game);


// Reads a file's lines into `game`, upgrading an older version. Nothing when the file is sound,
// else what is wrong with it (`game` is then of no use). The player is taken as it stands: the
// caller decides whether the name may be used.
std::optional<std::string> ParseSavedGame(std::vector<std::string> lines, SavedGame& game);

// The layout and history upgrades of one older version, applied in place (for tests and the
// reader).
void UpgradeSavedGameLayout(std::vector<std::string>& lines, const std::string& version);
void UpgradeSavedGameHistory(SnapshotHistory& history, const std::string& version);

// Checks that every card code of the position lines lies in 0-212, every face flag is "0" or "1",
// every line holds whole places of 4 characters and no card lies twice. Nothing when they do, else
// what is wrong; `what` names the lines in the sentence ("the table", "snapshot 3").
std::optional<std::string> PositionLinesProblem(const std::vector<std::string>& lines, const std::string& what);
