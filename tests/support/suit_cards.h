#pragma once
// Card codes of the first deck by suit, for tests that set up positions card by card.

// own
#include "tests/support/mouse_play_fixture.h"

constexpr int Hearts(int rank) { return PlayCard(rank, PlaySuit::Hearts); }
constexpr int Diamonds(int rank) { return PlayCard(rank, PlaySuit::Diamonds); }
constexpr int Clubs(int rank) { return PlayCard(rank, PlaySuit::Clubs); }
constexpr int Spades(int rank) { return PlayCard(rank, PlaySuit::Spades); }
