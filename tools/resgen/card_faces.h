#pragma once
// Card faces rendered from the SVG decks: the face strips of every card set at every size and
// the joker.

// own
#include "resource_list.h"

// Qt
#include <QString>

// std
#include <vector>

// One line of assets/decks.txt.
struct DeckUse {
    QString what;     // "set", "joker", "back" or "sheet"
    QString number;   // the set or back number ("001"), the sheet's resource name; empty for the joker
    QString file;     // the SVG file, relative to the decks folder
    QString element;  // the element to draw (the joker's or the back's id); empty for a set
    double crop = 0;  // deck units cut from each edge, removing the deck's own outline
};

// Reads the deck table; false with a message on standard error when it is malformed.
bool ReadDeckTable(const QString& path, std::vector<DeckUse>& uses);

// Renders one element of an SVG deck onto an opaque card of w x h with the card frame.
QImage RenderDeckCard(const QString& svgPath, const QString& element, int w, int h, double crop);

// The face strips "C" + size + set + suit and the jokers "JOKER_" + size. The extra-large
// joker goes to `addOn`, everything else to `main`.
bool GenerateCardFaces(const QString& decksFolder, const std::vector<DeckUse>& uses, ResourceList& main,
                       ResourceList& addOn);

// The card-set sheets of the add-on library plus/c01.rgf: one picture per "sheet" line at size B,
// 5 cells across and 12 rows (hearts, diamonds, clubs, spades, three rows each: ace to 5, 6 to 10,
// jack, queen, king), named by the line's resource name.
bool GenerateCardSheets(const QString& decksFolder, const std::vector<DeckUse>& uses, ResourceList& sheets);
