#pragma once
// The games file GAMES.DAT (program folder, read only): the game list "[Sect1]", the parameter
// matrix "[Sect2]", the selections "[SectS]", "[SectO]", "[SectK]" and the chances of winning that
// their measure left open "[SectC]" (a game code and its deals proved lost per line). Every stored line goes
// through SubstituteText, except the parameter numbers in columns 1-4 of the matrix lines.
//
// The file is read and checked as a whole once: a field that is not a number stops the load with
// a message naming the line, so no later reader meets a damaged value.

// own
#include "engine/catalogue/games_catalogue.h"

// std
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Where the engine finds its files: by default the program folder and the data folder of the run
// (core/files/data_folder.h); tests point them elsewhere. Both end with "/".
namespace GameFilePaths {
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);  // empty: back to the default
std::string DataFolder();
// The data folder can move while the program runs; the source is asked on every use.
void SetDataFolderSource(std::function<std::string()> source);  // nullptr: back to the default
std::string GamesFile();                                        // ProgramFolder() + "GAMES.DAT"
std::string RulesTextFile();                                    // ProgramFolder() + "zubr.dat"
std::string CustomGamesFile();                                  // DataFolder() + "GAM_CUST.DAT"
}  // namespace GameFilePaths

// Reads a text file as Latin-1 lines (CR LF or LF); false when it cannot be read (what is no
// regular file and a file over maxBytes, 16 MB unless told, are refused unread). error gets the
// errno: ENOENT when absent.
bool ReadGameFileLines(const std::string& path, std::vector<std::string>& lines, int* error = nullptr,
                       std::int64_t maxBytes = 16 * 1024 * 1024);

class GamesFile {
public:
    // Reads and checks a file; on failure error says what is wrong and where.
    bool Load(const std::string& path, std::string& error);
    // Checks lines already read; name is the file name used in the messages.
    bool Parse(const std::vector<std::string>& lines, const std::string& name, std::string& error);

    // The decoded [Sect1] lines, all of them, in file order.
    const std::vector<std::string>& GameLines() const { return gameLines_; }
    // The game list: the decoded [Sect1] lines whose 8th character is not "9".
    const std::vector<std::string>& GameList() const { return gameList_; }
    // The number of game columns of the matrix (one per line of the game list).
    int ColumnCount() const { return static_cast<int>(gameList_.size()); }
    // The value of a parameter in a game column; false when the file has no line with that
    // number (columns 1-4) or no such column. With two lines of the same number the later counts.
    bool Value(int number, int column, std::int16_t& value) const;
    // Every parameter line of a column, in file order: what loading a game assigns.
    void ColumnValues(int column, std::vector<std::pair<int, std::int16_t>>& values) const;
    // A selection section ("[SectS]", "[SectO]", "[SectK]"): the decoded lines without trailing
    // blanks.
    std::vector<std::string> Selection(const std::string& header) const;
    // The deals proved lost of a game whose measure of the chance of winning left deals
    // undecided (WinChanceUndecidedSection); nothing for a game not listed there.
    std::optional<int> WinChanceLost(int code) const;

private:
    struct MatrixLine {
        int number;
        std::vector<std::int16_t> values;  // one per column
    };
    std::vector<std::string> gameLines_;
    std::vector<std::string> gameList_;
    std::vector<MatrixLine> matrix_;
    std::map<int, std::size_t> lineOfNumber_;
    std::map<std::string, std::vector<std::string>> selections_;
    std::map<int, int> winChanceLost_;
};

// The program's games file (GameFilePaths::GamesFile()), read and checked on first use and kept.
// nullptr when it is missing or damaged; GamesFileError() then says why.
const GamesFile* ProgramGamesFile();
const std::string& GamesFileError();
// Forgets the kept file, so the next use reads it again (tests, a changed program folder).
void ForgetProgramGamesFile();
// A built-in game's chance of winning as the program's games file holds it (WinChanceClass,
// WinChanceWins, WinChanceGames and its deals proved lost): what WinChanceText shows. An unknown
// game, or one whose counts do not fit (wins outside 0 to the deals), has no measure.
WinChanceFigure ProgramWinChanceFigure(int code);

// Start-up: reads and checks the program's games file and fills MainGame->GameList from it.
// False, with a message for the player that names the file and the line, when it is missing or
// damaged: the program cannot run without it.
bool LoadGameListFromGamesFile(std::string& error);
