#pragma once
// What the program tells the player about the pile under the mouse: the kind of pile, how many of
// that kind the game has, how many cards it holds, what a click does or by which rule cards are
// built on it, and the redeals left. The texts are built in; the rules-text file (zubr.dat, read
// through TMainGame::FindRulesValue) may replace, per game and pile, the rule sentence and the
// kind's name and number. The main window shows them in its status bar, its hint panels and the
// pile labels of "Show piles' info".

// std
#include <string>

class TMainGame;

// The sentence and example of a building rule: relation 0 in suit, 1 same colour, 2 regardless of
// suit, 3 alternating colours, 4 top card available; direction 1 up, 0 down, 2 up or down. An
// override other than -1 takes the place of the relation. Suit marks are "[h]", "[d]", "[c]",
// "[s]".
std::string DescribeBuildingRule(int relation, int direction, int override);

struct PileDetails {
    bool found = false;
    bool isStock = false;
    // The kind text ("Tableau") and the number of piles of the kind ("7").
    std::string kind;
    std::string kindCount;
    // The pile's number within its kind (from 1), its cards (-1 without a pile).
    int number = 0;
    int cardCount = -1;
    // What a click does, or the building rule.
    std::string clickText;
    // The kind's letter in the rules-text file's keys (S, W, T, F, R).
    char letter = 0;
};

// The details of a pile of the current game by its table name ("Fila3", "Mazzo_Vis"); a name that
// is not one of the table's kinds gives nothing found. The rules-text file is not consulted.
PileDetails DescribePileByName(const std::string& pileName);
// The rules-text file's replacements for the pile of the game: the text (pile number, else "000")
// replaces the click text; a name entry (name + "," + two characters) replaces the kind and the
// number of piles of the kind.
void ApplyRulesTexts(PileDetails& details, int gameCode, const TMainGame& game);

// The redeals left: "Unlimited", "none" or "<pass - 1>/<allowed - 1>"; the long form
// "Unlimited redeals", "No redeal" or the short one followed by " redeals".
std::string RedealShortText();
std::string RedealLongText();
// "1 card", "n cards".
std::string CardCountText(int count);

// The name of a pile's label: "Found.", "Tableau" ("Tabl." below size B), "Reserve" ("Res."),
// "Stock", "Waste", or the rules-text file's name for the kind and index (from 0).
std::string PileDisplayName(const std::string& pileName, int index, int gameCode, const TMainGame& game, int cardWidth);
