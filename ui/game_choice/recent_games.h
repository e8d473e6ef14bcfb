#pragma once
// What the preferences file remembers of the deals played: the 20 most recently played games
// ([Last Played Games]) and the 20 most recent game numbers ([Game_Numbers]), keys Game001 to
// Game020, the most recent first. And the random games: from the favourites, from all games or
// from one game type.

// std
#include <functional>
#include <string>
#include <vector>

class QTreeWidget;

inline constexpr int RecentListLength = 20;

// The 20 values of a list section, missing keys read as empty.
std::vector<std::string> ReadRecentList(const std::string& section);
// A game enters at the front and pushes the 20th out; a game already listed keeps its place.
// True when the list changed.
bool AddLastPlayedGameToList(int code);
// The game leaves the list, which closes up; nothing is written when it is not listed.
void RemoveLastPlayedGame(int code);
// The number moves to the front of the number list, without a duplicate.
void AddRecentGameNumberToList(const std::string& number);
// The listed game codes, from the most recent, up to the first empty value.
std::vector<int> LastPlayedGameCodes();

// Fills a tree with the listed games that still name a game (a deleted customized game does
// not), one node each, in name order, each with its type's picture.
void FillRecentGamesInto(QTreeWidget* tree, bool showResults);

// Random picks, one uniformly random draw of the random source each; -1 when there is nothing to
// pick from.
int RandomFavoriteCode();
int RandomGameOfType(int type);
// A random line of the game list: every built-in game has the same chance.
int RandomGameOfAll();

// The random game modes (RandomGameType): favourites, all games, minus a game type.
inline constexpr int RandomFromFavorites = 1;
inline constexpr int RandomFromAllGames = 2;
inline constexpr char NoFavoritesQuestion[] =
    "You haven't selected any favorite game.\rDo you want to select now your favorite games?";
// Leaves the running game (when the player agrees and it was not won) and deals a random game of
// the mode, which becomes the mode the game-won dialog repeats. Without favourites the player is
// asked whether to choose some now: yes runs `organizeFavorites`.
void PlayRandomGame(int mode, const std::function<void()>& organizeFavorites);
