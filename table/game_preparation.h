#pragma once
// Preparing the table for a game: its rule parameters and rules texts, the card size the screen
// allows (the player's own choice kept aside while a smaller size is forced, and given back when
// the screen fits again), the card pictures reloaded when the size or the suit pictures changed,
// every pile taken off the table, the game's commands enabled, and the layout computed.

// Always true.
bool PrepareGame();

// The notices that tell the player why the card size was changed.
enum class CardSizeNotice { None, Screen640, Screen800, Screen1024, Large, ExtraLarge };

// The size a game gets on a screen `screenWidth` pixels wide when its preferred size is
// `preferredSize` and the cards in use are `current` (the player chose the large sizes when
// `chosenLarge`/`chosenExtraLarge`, now or before a size was forced). The first row of the size
// table that applies decides; `letter` is 0 when the size stays.
struct ForcedSize {
    char letter = 0;
    CardSizeNotice notice = CardSizeNotice::None;
};
ForcedSize ForcedCardSize(int screenWidth, int preferredSize, char current, bool chosenLarge, bool chosenExtraLarge);
