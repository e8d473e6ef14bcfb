#pragma once
// The player's favourite games: a list of games, optionally sorted into folders one level deep,
// kept in the [Favorite Games] section of the preferences file (keys Game0000 upward, one node
// per key in the tree's top-to-bottom order). Every tree that shows the favourites (the
// open-a-game dialog's view, the organizer, the add dialog, the quick-search window) is loaded and
// saved here, and the rules of where a game goes when it is added or a node when it is dragged
// live here too, so that the dialogs share one behaviour.

// std
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// State indexes of the folder nodes (game nodes carry their game code).
inline constexpr int FavoriteFolderId = -11;     // a folder loaded from the preferences
inline constexpr int NewFavoriteFolderId = -10;  // a folder made in the organizer, until saved
// The add dialog's "Favorite games" folder, shown over an empty list and never saved.
inline constexpr int FavoritesPlaceholderId = -101;
inline constexpr char FavoritesPlaceholderText[] = "Favorite games";
// A folder name is cut to this length when it is read back.
inline constexpr int FavoriteTextWidth = 50;

// One stored node.
struct FavoriteEntry {
    bool nested = false;  // level "02": inside the nearest top-level node above it
    int stateIndex = 0;   // a game code, or a negative number for a folder
    std::string text;
    bool IsFolder() const { return stateIndex < 0; }
    bool operator==(const FavoriteEntry&) const = default;
};

// The stored value of an entry: level ("01"/"02"), state index in 4 characters, the text.
std::string FavoriteEntryValue(const FavoriteEntry& entry);
// An entry read back from its value: characters 7 to 56 right-trimmed are the text.
FavoriteEntry ParseFavoriteEntry(const std::string& value);
// The section's entries in order, up to the first missing or empty key.
std::vector<FavoriteEntry> ReadFavoriteEntries();
// Replaces the whole section by the entries.
void WriteFavoriteEntries(const std::vector<FavoriteEntry>& entries);
// Turns the older section of game names ([Favourite Games], keys Game000 upward) into entries of
// the current one and erases it. A name the game list does not know becomes a folder.
void MigrateFavouritesSection();
// The codes of every favourite game in list order (a game listed twice counts twice).
std::vector<int> FavoriteGameCodes();

// --- Trees
// Fills the tree from the section; the node whose depth-first index is `select` becomes the
// selected one. Game nodes take their type's picture (with the current player's result when
// showResults), folders the folder pictures; root decoration is on only when there is a folder.
void LoadFavoritesTree(QTreeWidget* tree, int select, bool showResults);
// The tree's nodes as entries, depth first (any node with a parent is nested).
std::vector<FavoriteEntry> FavoriteEntriesOfTree(QTreeWidget* tree);
void SaveFavoritesTree(QTreeWidget* tree);

// The folder a node stands for when a game is added at it: a nested node its parent, a top-level
// folder itself, a top-level game or no node the top level (nullptr).
QTreeWidgetItem* FavoriteTargetFolder(QTreeWidgetItem* node);
// Where a game of that name goes in a folder (nullptr: the top level) to keep the names in order:
// the first node whose text is greater (by character codes), ignoring folders at the top level;
// nullptr when it goes last.
QTreeWidgetItem* FavoriteInsertionPoint(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name);
// A game node inserted before the insertion point (or appended to the folder or the top level).
QTreeWidgetItem* InsertFavoriteGame(QTreeWidget* tree, QTreeWidgetItem* folder, QTreeWidgetItem* before,
                                    const std::string& name, int code, bool showResults);
// Whether the folder (nullptr: the top level) already holds a game of that name before the place
// the name would be inserted at.
bool FavoriteLevelHoldsName(QTreeWidget* tree, QTreeWidgetItem* folder, const std::string& name);
// A new folder node before the first top-level game (at the end when there is none).
QTreeWidgetItem* InsertFavoriteFolder(QTreeWidget* tree, const std::string& name, int stateIndex);
// Drag and drop inside a favourites tree: the node (with everything below it) moves onto the
// target: onto a game it becomes the first node of that game's level, onto a folder the folder's
// last child, onto no node the last top-level node. A move onto the node itself or into a node
// below it is refused (false) and leaves the tree as it was.
bool MoveFavoriteNode(QTreeWidget* tree, QTreeWidgetItem* node, QTreeWidgetItem* target);
