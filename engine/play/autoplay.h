#pragma once
// Automatic play to the foundations: every card that may go there is played, pass after pass,
// until a whole cycle moves nothing. It serves the player's automatic play (the Autoplay menu
// item) and the hint and demonstration steps, which make at most one automatic move. The passes
// only choose candidate cards; PickUpCard carries an accepted card out as "Dest_Autoplay" + n, so
// that it flies, is recorded for undo and scored like any other move.

// Runs cycles of passes (the reserves again and again while they yield cards, the waste, the
// tableau piles) until a cycle moves nothing or a pass asks to stop. True when a cycle moved a
// card and another followed, or, in a hint or the demonstration, when the last pass moved a
// card. Callers fill empty piles after a true result and call it again. Ends the game (EndGame)
// once, after the last cycle, when the game is won. Runs under the table's busy guard.
bool AutoplayToFoundations();

// One pass over the reserves; true when it moved a card. nothingMoved is cleared by a move, stop
// set when automatic play must end at once; stopAfterOne ends the pass at its first move.
bool AutoplayReservePass(bool& nothingMoved, bool& stop, bool stopAfterOne);
// The waste's top card; true when it moved.
bool AutoplayWastePass(bool& nothingMoved, bool& stop);
// One pass over the tableau piles; true when it moved a card (in a hint or the demonstration also
// when it turned a card face up). In normal play a face-down top card is turned up first, as part
// of the move before it (no undo step of its own).
bool AutoplayTableauPass(bool& nothingMoved, bool& stop, bool stopAfterOne);

// The player's switch: the Autoplay menu item is ticked and enabled.
bool IsAutoplaySwitchedOn();
