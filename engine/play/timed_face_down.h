#pragma once
// The memory game that turns its cards back (special family 61): after a miss every face-up card
// of the tableau goes face down again, one after another, so the player sees them turn.

// Counts a miss and turns every face-up card of the tableau piles in play face down, 200 ms apart,
// drawing each card's back in its place.
void TurnTableauCardsDown();

// The one-second timer's step of the families with timed actions: the memory game that turns its
// cards back does so once more than three seconds have passed.
void SpecialFamilyTimerStep();
