#pragma once
// Family 79: tableau piles 3 to 10 build down in alternating colours until the player reverses
// one (Ctrl+click once the stock is empty); a reversed pile builds up, and a further reversal
// turns it back. The direction digits live with the engine (engine/model/pile_directions.h).

// Turns the order of tableau pile `pileIndex` (from 0) round as one undo step and toggles its
// direction; an empty pile stays as it is.
void ReversePile(int pileIndex);
// The label box above each of piles 3-10 that builds up ("Ascending", or "Asc." with cards up to
// 58 pixels wide); the other piles' boxes are erased. On the window and TableBuffer.
void DrawDirectionLabels();
// The label's box width and text for a card width.
int DirectionLabelWidth(int cardWidth);
const char* DirectionLabelText(int cardWidth);
