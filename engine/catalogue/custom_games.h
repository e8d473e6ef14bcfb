#pragma once
// Customized games: a built-in game with some of its rule groups changed by the player (cards per
// stock click, redeals, what fills an empty tableau pile, the building direction and method of the
// tableau and of the foundations), kept in GAM_CUST.DAT in the data folder under a code from 8000
// to 9999 and a name of its own. The file is a header line "[R-0301]" followed by one block of 30
// lines per game: the code, the name padded to 50 and the origin game's code on the first line,
// the 17-character rule field on the second (engine/params/game_params.h applies it), 28 empty lines.
//
// Reading is TMainGame's (engine/game/main_game.h); what is here decides which groups a game may
// change, encodes the wizard's choices, finds the next free code and writes the file: always whole
// and safely (temporary file, flush, rename), a damaged file moved aside first.

// std
#include <array>
#include <optional>
#include <string>
#include <vector>

class TGameParams;

inline constexpr int FirstCustomGameCode = 8000;
inline constexpr int LastCustomGameCode = 9999;
inline constexpr char CustomGamesHeader[] = "[R-0301]";
inline constexpr int CustomGameBlockLines = 30;

// The seven rule groups, in the order of the customizing switches (parameters 506 to 512).
enum class RuleGroup {
    CardsPerClick,
    Redeals,
    TableauSpaces,
    TableauDirection,
    TableauBuild,
    FoundationDirection,
    FoundationBuild,
};
inline constexpr int RuleGroupCount = 7;

struct CustomizableRules {
    std::array<bool, RuleGroupCount> groups{};
    bool operator[](RuleGroup group) const { return groups[static_cast<std::size_t>(group)]; }
    bool Any() const;
};

// Which groups a game with these parameters (a built-in game's column) lets the wizard change:
// its switches, where a switch other than 0 or 1 follows the game's structure (a stock that turns
// cards to a waste, a tableau and foundations whose piles share one direction and one of the five
// plain building methods, no selection play).
CustomizableRules CustomizableRulesOf(const TGameParams& game);
// The same for a game of the program's games file; a customized code asks for its origin game.
// No group for an unknown game.
CustomizableRules GetCustomizableRules(int code);

// The wizard's choices. Directions: 0 up, 1 down, 2 up or down. Building: 0 in suit,
// 1 alternating colours, 2 regardless of suit, 3 in colour, 4 any suit but its own. Spaces: 1 king,
// 2 any card, 3 none, 0 not offered. A group that is not offered is nothing.
struct CustomRuleChoices {
    int cardsPerClick = 1;
    int redeals = 1;  // as stored: -1 unlimited, 0 one deal only, k + 1 for k redeals
    int tableauSpaces = 0;
    std::optional<int> tableauDirection;
    std::optional<int> tableauBuild;
    std::optional<int> foundationDirection;
    std::optional<int> foundationBuild;
};
// The largest counts the 3-character columns hold as numbers.
inline constexpr int MaxCustomCardsPerClick = 999;
inline constexpr int MaxCustomRedeals = 998;  // stored as 999

// The 17-character rule field: cards (3), redeals (3), spaces (1), tableau direction (2) and
// building (3), foundation direction (2) and building (3); numbers zero-padded with a minus sign
// first, a group that is not offered as asterisks.
std::string CustomRuleField(const CustomRuleChoices& choices);

// One block of the file.
struct CustomGameRecord {
    int code = 0;
    std::string name;  // trimmed
    int origin = -1;
    std::string ruleField;
};

// The code a new customized game gets: the first of 8000 to 9999 that no block uses (8000 without
// a file); nothing when every code is taken or the file is there and could not be read.
std::optional<int> GetNextCustomGameCode();

// Why a name cannot name a new customized game, as the sentence for the message box; nothing when
// it can. It becomes part of file names and record keys, so it must pass the record-name check,
// hold at least 3 characters and at most 50, and differ (in any letter case) from every built-in
// and customized game's name.
std::optional<std::string> CustomGameNameProblem(const std::string& latin1Name);

// Appends a customized game (origin: a built-in game) under the next free code and writes the
// file; the code, or nothing with the reason in `error` (no free code, codes the engine cannot
// play, the file not written). A damaged file is moved aside first and the player told.
std::optional<int> AddCustomGame(const std::string& name, int origin, const std::string& ruleField,
                                 std::string& error);
// Removes the first block of that code and writes the file; false when there is none, or (with
// the message for the player in `problem`) when the file could not be read or written.
bool RemoveCustomGameRecord(int code, std::string* problem = nullptr);

// The origin game of the current or any game: a customized code gives its block's origin; -1 for
// an unknown customized game.
int OriginGameCode(int code);

// The problems the games checker finds in the origin game with the rule field applied (codes that
// have no implementation); empty when the customized game plays.
std::vector<std::string> CustomGameCodeProblems(int origin, const std::string& name, const std::string& ruleField);
