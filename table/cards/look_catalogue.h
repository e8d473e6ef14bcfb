#pragma once
// The three trees of look items that the player chooses from and the random look rotates through:
// card sets, card backs and table backgrounds. A tree holds, in order, the root "Customized" with
// the player's own items (card-set sheets in the data folder's "custom card sets", backs in
// "custom decks", background pictures listed under [Customized backgrounds] of the preferences),
// then the built-in groups with their items, and the add-on items of the catalogues in the folder
// "plus" beside the program, merged into the groups by name. A node's number says what it is
// (LookNumber); an item's icon is its include mark for the random look.

// std
#include <functional>
#include <string>
#include <vector>

enum class LookKind { Cards, Decks, Backgrounds };

// Node numbers. Built-in items carry a positive number: the card-set code number, the back number,
// a background picture number (2 to 1000), a fixed colour value (above 1000, blue in the high
// byte) or 1 for "(Custom color)".
namespace LookNumber {
inline constexpr int Group = 0;
inline constexpr int ClassicsGroup = -1;
inline constexpr int CustomizedRoot = -100;
inline constexpr int Placeholder = -101;
inline constexpr int Customized = -102;
inline constexpr int AddOn = -103;
inline constexpr int CustomColour = 1;
}  // namespace LookNumber

// Icons of the trees' image list; the include marks are the icons of the items.
namespace LookIcon {
inline constexpr int Group = 0;
inline constexpr int OpenGroup = 1;
inline constexpr int CardIncluded = 2;
inline constexpr int BackgroundIncluded = 3;
inline constexpr int Plain = 4;
inline constexpr int CardExcluded = 5;
inline constexpr int BackgroundExcluded = 6;
}  // namespace LookIcon

struct LookNode {
    std::string text;
    int number = LookNumber::Group;
    int icon = LookIcon::Group;
    std::vector<LookNode> children;

    // An item that can be chosen and rotated: built-in, customized or add-on.
    bool IsItem() const;
};

struct LookTree {
    LookKind kind = LookKind::Cards;
    std::vector<LookNode> nodes;

    // Every node in tree order with the node that holds it (nullptr at the top level).
    void ForEach(const std::function<void(LookNode& node, const LookNode* parent)>& visit);
    void ForEach(const std::function<void(const LookNode& node, const LookNode* parent)>& visit) const;
    // The first node in tree order that the test accepts; nullptr when none does.
    const LookNode* Find(const std::function<bool(const LookNode&)>& test) const;
    LookNode* Find(const std::function<bool(const LookNode&)>& test);
};

// The include marks of a kind: 2 and 5 for card sets and backs, 3 and 6 for backgrounds.
int IncludedIcon(LookKind kind);
int ExcludedIcon(LookKind kind);
// "Cards", "Decks" or "Backgrounds": the section of the rotation lists and the kind of the add-on
// catalogue.
std::string LookKindName(LookKind kind);

// The built-in card-set code (set number and size letter, "001B") of a built-in card-set item;
// empty for a number that has none.
std::string BuiltInCardSetCode(int number);

// The whole tree: the customized items, the built-in items and the add-on items.
LookTree BuildLookTree(LookKind kind);
// Only the root "Customized" (with no children) and the built-in groups.
LookTree BuiltInLookTree(LookKind kind);
// Rebuilds the children of the root "Customized" from the data folder and the preferences; "Node
// not found" when the tree has no such root.
void LoadCustomizedItems(LookTree& tree);
// Merges the items of one add-on catalogue (an INI file: each section a group, each line an item
// whose value is its text) into the tree. A missing file adds nothing.
void AddCatalogueItems(LookTree& tree, const std::string& cataloguePath);
// The catalogue of the kind in the folder "plus" beside the program, when that folder exists.
void LoadAddOnCatalogues(LookTree& tree);

// Customized backgrounds: pictures of the player's own, stored by their item text under
// [Customized backgrounds] Background000 upward of the preferences.
// "sand.jpg (/home/me/Pictures/)" for "/home/me/Pictures/sand.jpg".
std::string BackgroundItemText(const std::string& path);
std::vector<std::string> CustomizedBackgroundTexts();
enum class AddBackgroundResult { Added, Duplicate, Unreadable };
// Adds a picture file (bitmap or JPEG). A picture that cannot be read, or one already in the
// list, is refused with its message.
AddBackgroundResult AddCustomizedBackground(const std::string& path);
// Removes every entry with that text and closes up the numbering; the picture file stays.
void DeleteCustomizedBackground(const std::string& text);
