#pragma once
// The card size and card set in force: the built-in sets (3 digits in SettingsRecord.Card) at
// one of five sizes (SettingsRecord.Card_Size), or a sheet of the player's own, either a picture
// file in the data folder ("custom card sets/" + name + ".crs", preference
// "Customized_Cards_Set") or a picture of the add-on library plus/c01.rgf (preference
// "Additional_Cards_Set"); a sheet's pixel size decides the card size.
//
// Sheets are 5 cells across and 12 rows: N 245 x 792, M 295 x 960, B 355 x 1152, S 425 x 1380,
// X 510 x 1656.

// own
#include "engine/play/drag_state.h"
#include "platform/pixel_rect.h"

// std
#include <string>

// (0, 0, CardWidth, CardHeight), set with the card size.
extern PixelRect CardRect;

// The size letter in force: SettingsRecord.Card_Size when it is N, M, B, S or X, and B for
// anything else, so that every reader (names, sizes, the screen tests) treats an unknown letter
// as B.
char CurrentCardSizeLetter();

// The built-in set for a screen: "001", or "003" on a screen of 256 colours or fewer.
std::string DefaultCardSetForScreen();

// Validates the player's sheet, sets the card size from SettingsRecord.Card_Size and reloads every
// card picture.
void ApplyCardSet();
// A built-in set at that size ("003" for M and N); loads nothing.
void UsePredefinedCardSize(char sizeLetter);
// The built-in set at size B with the built-in back, written to the preferences, then
// ApplyCardSet.
void ResetCardSet();
// True with the size letter of a sheet of one of the five sheet sizes; false with a blank for
// any other size, a missing or invalid sheet. An empty name takes the player's set (and may move
// one of three former customized sets to the add-on library).
bool GetCardSetSize(const std::string& sheetName, char& sizeLetter);
// At start-up with the stored set "004": without the library picture "CB004H" the set becomes
// "001".
void CheckCardSet004();

// The full path of a customized sheet or back of that name; empty when the name would leave its
// folder.
std::string CustomCardSetPath(const std::string& name);
std::string CustomDeckPath(const std::string& name);
