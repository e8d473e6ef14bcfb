#pragma once
// The games catalogue as people write it: one text file per game (data/games/NNNN-name.game)
// naming its code, type, name, flags and only the parameters it sets, by their catalogue names.
// This file reads those sources and writes the games file GAMES.DAT from them. The format is
// described in data/README.md.
//
// Standard library only: the build-time generator (tools/gamesgen) compiles it too.

// own
#include "engine/params/game_params.h"

// std
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// One game of the catalogue, with its base game's parameters already applied.
struct GameDefinition {
    std::string source;  // the file it was read from, for messages
    int code = -1;
    int type = 0;
    std::string name;
    int baseCode = -1;            // the game it derives from, -1 = none
    bool hidden = false;          // left out of the game list (column 8 "9"); it gets no column
    bool largeScreen = false;     // needs a screen of at least 800 x 600 (column 9 "1")
    bool isNew = false;           // column 10 "1", shown as new by the open-a-game dialog
    std::set<std::string> lists;  // "popular", "original", "children"
    TGameParams params;
    std::set<int> setNumbers;  // the parameter numbers the file itself sets
    // Set where deals of the measure of the chance of winning stayed undecided: the deals proved
    // lost, which give the figure's upper bound. Stored in the games file's section
    // WinChanceUndecidedSection; unset, every deal not won was proved lost.
    std::optional<int> winChanceLost;
    // The game's own entries of the rules-text file ("rules-text.T000 = ..."): the pile part of
    // the key (a kind letter and three characters) and the plain text. A derived game does not
    // take its base's entries.
    std::vector<std::pair<std::string, std::string>> rulesTexts;
};

// Reads one game's source text. False with a message naming the file and the line on any fault:
// an unknown key or parameter name, a value that is not a 16-bit number, too many elements, a
// parameter set twice.
bool ParseGameSource(const std::string& text, const std::string& fileName, GameDefinition& game, std::string& error);

// Reads every "*.game" file of a folder (in name order), applies base games, then the measured
// chances of winning of the folder's WinChancesFileName when it has one. False with a message on
// the first fault: an unreadable file, a duplicate code, an unknown or circular base, a wrong line
// of the chances.
bool LoadGameCatalogue(const std::string& folder, std::vector<GameDefinition>& games, std::string& error);

// The measured chances of winning (tools/win-chances.sh writes it from the solver's runs): one
// line per game, "CODE WINS DECIDED DEALS", then optionally words "key=value" that say how the line
// was measured (which deals, what budget), read past here: of DEALS deals, WINS were won and DECIDED
// were decided (won or proved lost); comments start with '#'. They become WinChanceWins and
// WinChanceGames of each game that does not set those itself, its WinChanceClass the class both
// bounds of the figure give (WinChanceClassOfBounds, NoWinChanceClass where they differ), and a
// game with undecided deals keeps its deals proved lost (winChanceLost). A line that decided no
// deal is passed over (the game keeps its class). False with a message naming the file and the line
// on a malformed line, an unknown or repeated code, or counts not in the order
// 0 <= WINS <= DECIDED <= DEALS.
inline constexpr const char* WinChancesFileName = "win-chances.txt";
// The games file's section of the games whose measure left deals undecided: a line per game, its
// code and its deals proved lost.
inline constexpr const char* WinChanceUndecidedSection = "[SectC]";
// The class of a chance of winning, 0 very high to 4 very low, from wins in deals: at least 80 %
// very high, 50 % high, 20 % medium, 5 % low, below that very low. The one table from figure to
// class.
int WinChanceClassOf(int wins, int deals);
// WinChanceClass where no class word may be given: the figure's bounds lie in different classes.
// The open-a-game dialog's class views list only the classes 0 to 4, so such a game is in none.
inline constexpr int NoWinChanceClass = -1;
// The class of a figure of which wins deals were won and lost proved lost: the class of both its
// bounds, wins / deals and (deals - lost) / deals, or NoWinChanceClass where they differ.
int WinChanceClassOfBounds(int wins, int lost, int deals);

// What a game's chance of winning says: of deals deals, wins were won and lost were proved lost
// (the others stayed undecided), so the chance lies between wins / deals and
// (deals - lost) / deals; storedClass is the games file's WinChanceClass. No deals: no measure,
// only the class (if any).
struct WinChanceFigure {
    int storedClass = NoWinChanceClass;
    int wins = 0;
    int lost = 0;
    int deals = 0;
    bool Measured() const { return deals > 0; }
    // Every deal was won or proved lost: the figure is the chance itself, not two bounds.
    bool Decided() const { return deals > 0 && wins + lost >= deals; }
    // The most deals that may be winnable: the upper bound's count.
    int MostWins() const { return deals - lost > wins ? deals - lost : wins; }
};
// The class word the figure may carry: its stored class, unless that is no class of 0 to 4 or the
// figure's bounds lie in different classes; else NoWinChanceClass.
int ShownWinChanceClass(const WinChanceFigure& figure);
// "Very high", "High", "Medium", "Low", "Very low" for the classes 0 to 4; "" for any other.
const char* WinChanceClassName(int winChanceClass);
// The one text every window shows for a game's chance of winning:
//   decided:           "Medium (36 in 100  -  36%)"
//   undecided:         "between 36% and 97%", or "at least 36%" where no deal was proved lost,
//                      after the class word in brackets where both bounds have the same class:
//                      "Very high (at least 85%)"
//   not measured:      the class word alone, or "" without a class.
// Bounds are rounded outwards to a tenth, so that the text never claims more than was proved.
std::string WinChanceText(const WinChanceFigure& figure);

bool ApplyWinChances(const std::string& text, const std::string& fileName, std::vector<GameDefinition>& games,
                     std::string& error);
// The same for sources already parsed: applies the base games' parameters.
bool ResolveGameBases(std::vector<GameDefinition>& games, std::string& error);

// The game list's order: listed games sit on the line whose index is their code where the codes
// allow it, the others fill the remaining lines in code order; hidden games come last. Returns
// indexes into games.
std::vector<std::size_t> GameListOrder(const std::vector<GameDefinition>& games);

// Writes the lines of GAMES.DAT (without line ends). False with a message when a game cannot be
// stored: a code above 999, a type above 999, a name longer than 50 characters or holding a
// control character.
bool WriteGamesFileLines(const std::vector<GameDefinition>& games, std::vector<std::string>& lines, std::string& error);
// Writes a file the build makes beside the program through a temporary file renamed over the old
// one.
bool WriteBuildFile(const std::string& path, const std::string& text, std::string& error);
// Writes the file (LF line ends) the same way.
bool WriteGamesFile(const std::vector<GameDefinition>& games, const std::string& path, std::string& error);
// Writes the rules-text file from the games' own entries, each game's lines together, in code
// order (CR LF line ends). False with a message when an entry would not survive the file: a
// scrambled field holding a line break.
bool WriteRulesTextFile(const std::vector<GameDefinition>& games, const std::string& path, std::string& error);
