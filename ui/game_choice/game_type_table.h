#pragma once
// The game types of the game trees: which group of the open-a-game dialog holds each type and
// which pictures of the shared image list show its games, plain and with the current player's
// result (won at least once, played but never won, never played). Every tree of games (the
// open-a-game dialog's views, favourites, recent games, quick search) takes its game pictures from
// here. Standard library only (the resource generator compiles it too); the image list itself is
// ui/game_choice/game_images.h.

// std
#include <array>
#include <string>
#include <vector>

struct GameTypeRow {
    int groupId;  // the group node's id in the open-a-game dialog; 0 for a type with no group
    int type;     // the game type number (TMainGame::GameTypeOfGame)
    const char* groupName;
    const char* imageBase;  // the picture's base name in the image library
    // Indexes into the shared image list.
    int plainImage = -1;
    int wonImage = -1;
    int notWonImage = -1;
    int notPlayedImage = -1;
};

inline constexpr int GameTypeRowCount = 28;
// The type number of customized games.
inline constexpr int CustomizedGameType = 800;

// The 28 rows, built once.
const std::array<GameTypeRow, GameTypeRowCount>& GameTypeTable();

// The picture base name of a type: "TREE5_CUSTOMIZED_GAMES" for 800, the table's name for the
// types 2 to 28, empty for any other number.
std::string GameTypeTreeName(int type);

// The row (from 0) whose type number equals the type, -1 when none.
int GameTypeRowOfType(int type);
// The row whose group id equals the id, -1 when none.
int GameTypeRowOfGroup(int groupId);

// The names of the shared image list's 130 pictures, in list order.
const std::vector<std::string>& GameImageNames();

// Fixed pictures of the image list.
namespace GameImage {
inline constexpr int GroupClosed = 0;
inline constexpr int GroupOpen = 1;
inline constexpr int HintNode = 4;
inline constexpr int CustomizedFolder = 5;
inline constexpr int CustomizedFolderOpen = 6;
inline constexpr int FavoritesFolder = 7;
inline constexpr int FavoritesFolderOpen = 8;
inline constexpr int GameTypeFolder = 9;
inline constexpr int GameTypeFolderOpen = 10;
inline constexpr int NewGamesFolder = 21;
inline constexpr int NewGamesFolderOpen = 22;
inline constexpr int CustomizedGame = 23;
inline constexpr int OtherGroupsFolder = 26;
inline constexpr int OtherGroupsFolderOpen = 27;
inline constexpr int FeaturesFolder = 28;
inline constexpr int FeaturesFolderOpen = 29;
}  // namespace GameImage

// The answers of GetGameResultForPlayer.
enum class GameResult { NeverPlayed = 0, Won = 1, PlayedNeverWon = 2 };

// The picture of a game node of a row: the plain one with the results off, else the one of the
// result (answers 0, 1, 2 of GetGameResultForPlayer); -1 for any other answer (the node keeps its
// picture).
int GameNodeImage(const GameTypeRow& row, bool showResults, int result);
