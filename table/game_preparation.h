#pragma once
// Preparing the table for a game: its rule parameters and rules texts, the card size the screen
// allows (the player's own choice kept aside while a smaller size is forced, and given back when
// the screen fits again), the card pictures reloaded when the size or the suit pictures changed,
// every pile taken off the table, the game's commands enabled, and the layout computed.

// Always true.
bool PrepareGame();
