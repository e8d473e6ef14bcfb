#pragma once
// The names of the player's record files in the data folder, one constant per file. File names
// are case-sensitive here, so every reader and writer of a file uses its constant and nothing
// else. (The held game and the running series are named in core/services/records_services.h.)

inline constexpr const char* StatFileName = "Stat.dat";
inline constexpr const char* HiScoreFileName = "Stat_scr.dat";
inline constexpr const char* SeriesHiScoreFileName = "Series_scr.dat";
inline constexpr const char* OverallScoreFileName = "Stat_glo.dat";
inline constexpr const char* InternetValuesFileName = "Stat_uni.dat";
inline constexpr const char* GameLogFileName = "Stat_log.dat";
inline constexpr const char* SeriesFileName = "Series.dat";
// A player's progress file is ProgressFilePrefix + player + ProgressFileSuffix.
inline constexpr const char* ProgressFilePrefix = "Stat_prg_";
inline constexpr const char* ProgressFileSuffix = ".dat";
// The bookmark of the running deal: one saved-game file, replaced by every new bookmark.
inline constexpr const char* BookmarkFileName = "Bookmark.gam";
// The head of a new statistics, hi-score or series hi-score file.
inline constexpr const char* StatFileHead = "[Version]\r\nVersion=0300\r\n";
// The head of a new overall score file.
inline constexpr const char* OverallScoreFileHead = "[Version]\r\nVOvS=0300\r\n";
// What follows the head of a hi-score file whose lists were cleared: no placeholders come back.
inline constexpr const char* ClearedScoresMark = "\r\n[Clear scores]\r\nCleared=Y\r\n";
