#pragma once
// The deal: hands the cards of the deck order that the game number fixes out to the empty piles,
// as the game's parameters prescribe (deal variants, foundation start cards and modes, counts and
// face patterns per pile), and adjusts FoundationBase, TableauFirstCard and, for some games,
// SpecialCounters. Only deal variant 10 draws from the random source.

// own
#include "engine/model/table_model.h"

// std
#include <string>
#include <vector>

// Deals the current game onto the empty piles.
void DealCards();

// Sets the face flags of a pile's cards by a pattern: n >= 1 gives the last n cards (at most all)
// the flag; -1 turns the first, third, ... card from the bottom face up and the others face down;
// -2 the opposite; -3 the first card face up and all others face down; other values change nothing.
void SetDealtFaces(const std::string& pile, int pattern, char flag);
// In every tableau pile in play, every king above the bottom card moves under all other cards.
void MoveKingsToBottom();
// Takes cards from the deck and appends them to the pile: 1001-1099 the first card of rank
// count - 1000; 1101-1499 the first card of code count - 1100; 1501-1504 the joker 209-212 (face
// up, even when the deck does not hold it); 1-1000 that many cards (at most what is left) from the
// front of the deck, face down. Other counts deal nothing.
void DealToPile(int count, std::vector<std::string>& deck, PileList& piles, int index);
// Plays the card onto the foundation (index from 0; -1: the first that accepts, of those in play)
// when its building rule accepts it: the card leaves the table, goes face up there and scores.
bool TryDealToFoundation(int card, int foundation);
// Foundations 1-4 for tableau piles 1-4, 5-8 for piles 7-10, 1-8 for every other pile.
bool TryFoundationGroup(int card, int tableauIndex);
// Puts the card into the pile's first gap unless the pile already holds a card of its rank.
bool PlaceCardByRank(PileList& piles, int index, int card);
// Every pile of the list whose bottom card is a king gives the king to the bottom of the stock and
// takes the stock's first non-king, counted from its bottom, face up.
void SwapKingsWithStock(PileList& piles);
// Plays the dealt tableau cards that a foundation accepts, row by row (DealOrder 0) or pile by pile.
void PlayDealtCardsToFoundations();
