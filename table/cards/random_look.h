#pragma once
// The random look: a card set, card back and table background picked for each deal among the
// items the player left in the rotation. The rotation lists live in the data folder's
// "Rnd_cfg.dat", an INI file with the sections [Cards], [Decks] and [Backgrounds]: one line per
// item of the matching tree (look_catalogue.h), keyed by the item's text; the value is the include
// mark ("y", "n", or a blank), a size letter for card sets (a blank otherwise), and the item's
// number: "Default=yB001", "Eagle=y 18", "Green=y 32768", "-102" for a customized item, "-103" for
// an add-on item. The empty file "Rnd_read.dat" beside it says that the lists are up to date.
//
// A pick changes the settings record for the deal and names a customized or add-on item to the
// drawing directly (core/settings/picked_look.h); the player's own choice in the preferences is never
// overwritten.

// own
#include "table/cards/look_catalogue.h"

// std
#include <string>

std::string RandomListsPath();
std::string RandomListsMarkerPath();

// The value of an item's line; `group` is the text of the node that holds the item.
std::string RandomListValue(LookKind kind, const LookNode& item, const std::string& group);
// The size letter of a card-set item: from the name of its group ("normal" B, "small" N, "medium"
// M, "extra" X, "large" S), else the size of its sheet among the customized sets, a blank when
// it has none.
char CardSetSizeLetter(const std::string& group, const std::string& itemText);

// Rewrites the tree's section and creates the marker.
void SaveRandomList(const LookTree& tree);
void SaveRandomLists(const LookTree& cards, const LookTree& decks, const LookTree& backgrounds);
// Sets every item's include mark from the tree's section; an item without a line is included.
void LoadRandomList(LookTree& tree);
// The three trees with their marks, written again.
void RebuildRandomLists();
// True when the lists must be rebuilt: the marker is missing, or the add-on library
// plus/zubadd.rgf beside the program is dated after [Parameters] Plus_Date (which then takes the
// library's date).
bool RandomListsNeedRebuild();

// What a pick chose: the line's key and its value (a default value and an empty key when no line
// was left).
struct RandomLookPick {
    std::string key;
    std::string value;
    // The value from its third character on as a whole number; 0 when it is not one.
    int Number() const;
};
// A uniform pick among the section's lines that are not excluded; for card sets only lines of
// the size letter given.
RandomLookPick PickRandomLine(LookKind kind, char cardSize);

// Before a deal: rebuilds the lists when needed, then picks the background, the back and the card
// set whose random switches are on, loading the back and the card set. The background is only
// chosen; the caller paints it.
void ApplyRandomLookChoices();
