#pragma once
// The player's own card pictures on disk: card-set sheets ("custom card sets/" + name + ".crs")
// and card backs ("custom decks/" + name + ".bmp") in the data folder, as the card-set editor and
// the card picture editor write them and the card loaders read them.
//
// A sheet is a bitmap of 5 x 12 card cells: four suit blocks of three rows, hearts, diamonds,
// clubs, spades from the top; in a block the first row holds ace to five, the second six to ten,
// the third jack, queen and king in its first three cells. The sheet is silver where no card
// lies. Its pixel size tells the loaders the card size.

// own
#include "platform/bitmap.h"

// Qt
#include <QImage>
#include <QPoint>
#include <QSize>

// std
#include <array>
#include <optional>
#include <string>

// The longest name of a card set or deck the player can type.
inline constexpr std::size_t CustomPictureNameWidth = 50;

// Why the name cannot name a card set or deck, as a sentence for the player; nothing when it can.
// The name becomes a file name and a key of the preferences and rotation lists, so it passes the
// record-name check (no separators, "[", "]", "=", control characters, leading or trailing blanks
// or dots) and is at most CustomPictureNameWidth characters long. The empty name is the caller's
// to report (each dialog names its own field).
std::optional<std::string> CustomPictureNameProblem(const std::string& name);

// The cell (column, row) of a face, index suit x 13 + rank - 1.
QPoint CardSetSheetCell(int faceIndex);
// The sheet of a card size: 5 cards across, 12 down.
QSize CardSetSheetSize(QSize card);
// The 52 faces (index suit x 13 + rank - 1, the joker after them is left out) laid out on a
// silver sheet of their card size.
QImage BuildCardSetSheet(const std::array<Bitmap, 53>& faces, QSize card);

bool CustomCardSetExists(const std::string& name);
bool CustomDeckExists(const std::string& name);

// Saves the picture as a bitmap under the name, creating the folder when it is missing. The file
// is replaced through a temporary file, so a save that fails leaves the old one whole. Nothing
// is written for a name that CustomPictureNameProblem refuses. On failure `error` holds the
// message for the player.
bool SaveCustomCardSet(const std::string& name, const QImage& sheet, std::string& error);
bool SaveCustomDeck(const std::string& name, const QImage& back, std::string& error);
