#pragma once
// The card pictures of the table: the 52 faces and the joker, the back, the place holders of empty
// piles, the drag shadows and the stack-depth edges, for the card size and card set in force. Faces
// are cut from the library's suit strips or from a card-set sheet of the player's own (a file in
// the data folder) or of the add-on library. Also the named-picture loader the whole program uses
// for library bitmaps, and the lookups in the add-on catalogues.
//
// Library picture names: "C" + size + set + suit letter (a strip of 13 faces: 5 cells across, 3
// rows), "D" + size + back, "W" + size + place-holder code, "SHADOW_" + size + "1"/"2",
// "3D_BORDER_" + size + "1"/"2", "JOKER_" + size. The extra-large pictures other than the strips
// ("WX", "DX", "SHADOW_X", "3D_BORDER_X", "JOKER_X") come from the add-on library
// plus/zubadd.rgf.

// own
#include "platform/bitmap.h"

// std
#include <array>
#include <string>

// Faces by suit x 13 + rank - 1 (hearts, diamonds, clubs, spades), the joker at 52.
inline constexpr int JokerImageIndex = 52;
extern std::array<Bitmap, 53> CardImages;
extern Bitmap CardBackImage;
extern Bitmap EmptyPositionJQKImage;
extern Bitmap ShadowRightImage;      // transparent, white key
extern Bitmap ShadowBottomImage;     // transparent, white key
extern Bitmap StackEdgeRightImage;   // transparent, blue key
extern Bitmap StackEdgeBottomImage;  // transparent, blue key
// The picture of the dragged or flying cards; also a scratch bitmap of card size.
extern Bitmap DragImage;
// Scratch bitmap into which place holders are loaded before they are drawn.
extern Bitmap PlaceholderImage;

// The place holders are drawn on the table's green. Their pixels of the table green (outside their
// frame) stand for the background under the place, and those of the slot greens (inside the frame
// of a place, and of a pressed stock) for that background shaded by the slot green's share of the
// table green: on the plain default green a place holder shows exactly as drawn, on any other
// background as its outline and mark over that background.
inline constexpr QRgb PlaceholderTableKey = 0xFF008000u;    // (0, 128, 0)
inline constexpr QRgb PlaceholderSlotKey = 0xFF006800u;     // (0, 104, 0): 13/16 of the background
inline constexpr QRgb PlaceholderPressedKey = 0xFF004A00u;  // (0, 74, 0): 37/64 of the background

// Rebuilds every card-dependent picture for the size, set and back in force.
void LoadCardBitmaps();
// Cuts the 13 faces of one suit ("H", "D", "C" or "S") from its library strip, following the
// game's mono-colour mode.
void BuildSuitBitmaps(char suitLetter);
// Cuts a card-set sheet into the 52 faces. An empty name takes the player's set from the
// preferences. A sheet that cannot be used is reported and, when asked, the built-in set comes
// back (ResetCardSet).
void LoadCustomCardSet(const std::string& name, bool resetOnFailure);
void LoadCardBack();
// A back of the player's own (customized: a file of the data folder) or of the add-on library,
// stretched to the card size; one that cannot be used brings back the built-in back "011".
void LoadCustomCardBack(Bitmap& target, bool customized);
// At size X, whitens the corner pixels of a back whose pixel (3, 1) is white.
void RoundBackCorners(Bitmap& back);
// A place holder by its logical name (case ignored): "deck", "stockvisible", "firsttableauall",
// "stockup", "stockdown", "stockstop", "foundation", "foundationa", "foundation2" to
// "foundation13", "position", "emptyposition", "emptypositionjqk". Any other name shows
// "Error: " + name.
void LoadPilePlaceholder(Bitmap& bitmap, const std::string& logicalName);
// The library picture of that name; true when the bitmap then holds a picture. A missing name
// leaves the bitmap without a picture and says nothing; callers test the answer.
bool LoadLibraryImage(Bitmap& bitmap, const std::string& name);
// A library picture copied to the canvas at (0, 0).
class Canvas;
void DrawLibraryImage(Canvas& canvas, const std::string& name);

// Fills width x height of the canvas from its top-left corner with a picture repeated: the given
// bitmap when the name is empty, else the library picture of that name (fromLibrary) or the
// picture file of that name (JPEG or bitmap).
void TileBackgroundImage(Canvas& canvas, int width, int height, const std::string& name, bool fromLibrary,
                         const Bitmap& bitmap);

// The library name of a place holder; empty for an unknown logical name.
std::string PlaceholderLibraryName(const std::string& logicalName);

// Catalogues of the add-on libraries ("plus/b01.dat", "plus/d01.dat", "plus/c01.dat" beside the
// program for the kinds "backgrounds", "decks" and "cards"), lines of key=value.
// The key of the first line whose value ends with the given text; empty when none does.
std::string AddOnKeyByValue(const std::string& value, const std::string& kind);
// The value of the first line whose key starts with the given text; empty when none does.
std::string AddOnValueByKey(const std::string& key, const std::string& kind);
// "Name (Group)" -> "GroupName".
std::string SwapNameAndGroup(const std::string& text);

// Each missing card picture is reported once per run; tests start from none reported.
void ResetMissingPictureReports();
