#pragma once
// Hi-score lists: 20 entries per game in "Stat_scr.dat" and per series in "Series_scr.dat", one
// section per list ("[0018]"), keys scoring mode + "-" + rank ("01-01" to "01-20"), each value an
// 85-character entry:
//
//   columns  1-6  score (zero-padded, "-" first when negative)   8-13 seconds (zero-padded)
//           15-22 date "yyyymmdd"                                24-31 time of day "hh:nn:ss"
//           33-62 player (30)   64-78 game number, or "Y"/"N" for a series at its maximum (15)
//           80-83 "Won " or "Lost"                               84-85 " x"
//
// An empty slot is 84 blanks and "x". Every change rewrites the file through a temporary file,
// with the list's section replaced whole: a section of the wrong size can never spill into the
// next one. A section that is damaged (keys missing, extra or out of order, values of another
// width, the section twice) is kept in a dated copy of the file, named to the player, and
// rewritten from what could be read. Reading writes nothing unless it had to repair or fill the
// list.

// own
#include "core/files/safe_file.h"
#include "core/services/services.h"

// std
#include <functional>
#include <string>
#include <vector>

inline constexpr int HiScoreListSize = 20;
inline constexpr int HiScoreEntryWidth = 85;

enum class HiScoreList { Game, Series };

// 84 blanks and "x".
std::string BlankHiScoreEntry();
// "[0018]"'s name: the code as four digits.
std::string HiScoreSectionName(int code);
// The 20 keys of a scoring mode in order: "01-01" to "01-20".
std::vector<std::string> HiScoreKeys(const std::string& scoringMode);

// The placeholder scores of an empty game list: from the game's card count and its top score
// (-1 for none).
std::vector<int> PlaceholderGameScores(int cardCount, int topScore);
// The placeholder scores of an empty series list of that many games.
std::vector<int> PlaceholderSeriesScores(int games);

// An entry from its fields, 85 characters.
std::string MakeHiScoreEntry(int score, int seconds, const LocalDateTime& date, const LocalDateTime& time,
                             const std::string& player, const std::string& numberField, bool won);
bool HiScoreEntryEmpty(const std::string& entry);
// The score an entry ranks by: -999999 for an empty entry or a score that is not a number.
int HiScoreRankScore(const std::string& entry);
// The seconds an entry ranks by: 999999 when the field is blank or not a number.
int HiScoreRankSeconds(const std::string& entry);
// The 0-based place a result takes: before the first entry with a lower score, or an equal score
// and a strictly longer time; -1 when it ranks after all 20.
int HiScoreInsertPlace(const std::vector<std::string>& list, int score, int seconds);

// A list as read. Only a missing file (or section) reads as blank entries; a file that is there
// and cannot be read is Failed: its entries are unknown, so nothing may be written from them.
struct HiScoreListRead {
    FileReadStatus status = FileReadStatus::Absent;
    std::vector<std::string> entries;  // 20, blank where there is none
    bool cleared = false;              // the file's lists were all cleared ("[Clear scores]" Cleared=Y)
    int error = 0;                     // the errno of a failed read
    std::string path;
    bool Failed() const { return status == FileReadStatus::Failed; }
};

// The 20 entries of a list (blank entries where there is none), repaired first when damaged.
HiScoreListRead ReadHiScoreEntries(HiScoreList kind, int code, const std::string& scoringMode);
// Rewrites the list's section with these 20 entries (cut or padded to the entry width). A file
// that is there and cannot be read is left alone (the player is told) and false returned.
bool WriteHiScoreEntries(HiScoreList kind, int code, const std::string& scoringMode,
                         const std::vector<std::string>& entries);
// Whether the file's lists were all cleared ("[Clear scores]" Cleared=Y): no placeholders then.
bool HiScoresCleared(HiScoreList kind);

// ReadHiScoreEntries for a list that is shown, with an empty list filled with its placeholders
// (and then written) while the finished game counts and the lists were not cleared. A file that
// cannot be read is named to the player and nothing is written; the list shows blank.
HiScoreListRead ReadHiScoreList(HiScoreList kind, int code, const std::string& scoringMode);

// Offers a result (the engine's end of a game: kind Game, won from the shared won flag; the end
// of a series: kind Series, won and at-maximum from the caller). The 0-based rank it took, or -1;
// -1 also when the list's file is there and cannot be read (the player is told, nothing is written
// to it).
// A game result also updates the player's overall score, entered or not. An entered result is
// congratulated and shown through the hi-score window installed by the program, unless the
// player turned that off.
int AddHiScore(HiScoreList kind, int code, const std::string& player, const std::string& scoringMode, int score,
               int seconds, const LocalDateTime& date, const LocalDateTime& time, bool won, bool atMaximum);

// Writes 20 blank entries into the game's list (a customized game was deleted).
bool ClearGameHiScoreList(int code, const std::string& scoringMode);

// Takes one player's entries (every entry with allPlayers) out of a game's list, the removed
// players' best of that game out of their overall scores, and fills the list up with blank
// entries. The list is written only when it held an entry and something was removed; a file that
// cannot be read is named to the player and nothing changes, the overall scores neither.
void RemovePlayerHiScores(int code, const std::string& player, const std::string& scoringMode, bool allPlayers);
// The same for either kind of list; only a game list touches the overall scores.
void RemovePlayerHiScores(HiScoreList kind, int code, const std::string& player, const std::string& scoringMode,
                          bool allPlayers);

// Clears every series list after the player agreed (when asked): the file starts anew, marked
// cleared, so that no placeholders come back. False when the player said no.
bool ClearSeriesHiScores(bool confirm);

// Widens the entries of a hi-score file older than version 0300 by " x" (83 + 2 characters) and
// marks it 0300, by rewriting it through a temporary file; then, in every case, the preferences
// Cards_Animate and ConfirmQuit holding an old "S" become "Y". Once at the first activation.
void UpgradeScoreFile();

// The don't-show item of the hi-score dialogs: after the player's OK, a result that enters a list
// no longer opens it ([Preference] ConfirmEnterHiScores=N).
void DisableHiScorePrompt();

// The window that shows a list after a result entered it (view false, the rank, the
// congratulation); the program installs it at start-up, nullptr takes it away. While it is open
// the program's own input handling is in force, whatever filter ran before (put back after).
using HiScoreWindow = std::function<void(HiScoreList kind, int rank, const std::string& caption)>;
void SetHiScoreWindow(HiScoreWindow window);

// What the hi-score lists need of the overall score: the names of its players, and its update
// (code, player, removal, seconds, score) after every game result and for every removed entry.
// The overall score installs it; until then nothing is updated.
struct OverallScoreLink {
    std::function<std::vector<std::string>()> players;
    std::function<void(int code, const std::string& player, bool removal, int seconds, int score)> update;
};
void SetOverallScoreLink(OverallScoreLink link);
