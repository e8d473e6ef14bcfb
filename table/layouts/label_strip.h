#pragma once
// The strip the layout leaves above the tableau row of the games that label their columns (the
// columns a player turns round say which way they build): the label's box begins this many pixels
// above its column's first card, and the row above ends clear of it.
constexpr int DirectionLabelRise = 19;
