#pragma once
// The routines of the special game families that the engine and the table painter call: the rules,
// boards, scores and pictures that no game parameter expresses. The families are selected by
// SpecialFamily (GameParams[54]), by a building-rule code or by a fan type; the numbers in the
// comments are those codes. The engine reaches the families only through this interface; the
// families install their implementation at start-up, tests install
// tests/support/fake_special_families.h. The built-in default acts as if no family existed: every
// call does nothing and every question answers 0, false or empty.
//
// Conventions: card codes 1 to 212 (0 none); pile indexes from 0 unless said; location codes as the
// table model's (1 to 40 a tableau pile); "places" are the cells of a grid layout, from 0. Rule tests
// read the table and change nothing, except IsAdjacentGridMove. Routines that draw paint the main
// window and TableBuffer alike; "canvas" is the surface to draw on (nullptr: none).

// std
#include <string>

// The drawing surface of the platform layer; the engine only passes it along.
class Canvas;

class ISpecialFamilies {
public:
    virtual ~ISpecialFamilies() = default;

    // --- Rule tests: grids and layouts
    // Reserves after r (from 0) up to reserve 4, or up to 9 when r > 4, are empty. Rules 94, 95.
    virtual bool AreFollowingReservesEmpty(int r) = 0;
    // The cards before and after the selection in the row of tableau pile 1 share rank or suit.
    virtual bool AreSelectionNeighboursMatching() = 0;
    // Neighbours in the fixed 12-place table; a from -20 to -1 is a card from outside. Rule 170.
    virtual bool AreTwelvePlaceNeighbours(int a, int b) = 0;
    // The direction digit of foundation n (2: builds up). Rule 149.
    virtual int GetFoundationDirection(int n) = 0;
    // Places a and b of an n-column grid touch orthogonally. Rule 116 (n = 3).
    virtual bool GridAdjacent(int a, int b, int n) = 0;
    // Places a and b of a five-column grid touch, diagonals included. Rule 167.
    virtual bool GridAdjacent5(int a, int b) = 0;
    // The card's place (location - 1) is two places from i in a row or column of PairGridColumns
    // columns with a card between; between := that place, -1 when none. Rule 71.
    virtual bool GridNeighbourPair(int location, int i, int& between) = 0;
    // Places a and b differ and share a row or a column of an n-column grid.
    virtual bool GridSameRowOrColumn(int a, int b, int n) = 0;
    // Some tableau pile among the first TableauCount is empty.
    virtual bool HasEmptyTableauPile() = 0;
    // Place p of the 14-place layout may give its card (a partner place is empty). Rules 138, 139.
    virtual bool HasOpenOppositePlace(int p) = 0;
    // Tableau pile i is empty and next to the last card put on the 5 x 5 board; records i in
    // SpecialCounters[130] when true. Rule 113. The one rule test that changes state.
    virtual bool IsAdjacentGridMove(int i) = 0;
    // On two 4 x 4 blocks, the places between the 1-based place and the centre line (rules 159,
    // 160) or the outer edge (rules 174, 175) are empty.
    virtual bool IsFreeTowardsCentre(int location) = 0;
    virtual bool IsFreeTowardsEdge(int location) = 0;
    // a: a card code, or minus a 1-based pile number; the piles 12 (and 24) places further are
    // empty. Rules 150, 151, run rule -18.
    virtual bool IsGridPileOpen(int a) = 0;
    // Place b is linked to place a in the fixed 14-place table. Rule 139.
    virtual bool IsLinkedPlace(int a, int b) = 0;
    // p is in the first or last row of three of the 12-place layout. Rule 169.
    virtual bool IsOuterPlace(int p) = 0;
    // Both card codes positive and the pile of a is 12 places after the pile of b. Rule 150.
    virtual bool IsPileBelow(int a, int b) = 0;
    // The selected cards follow each other in the row of tableau pile 1, gaps ignored.
    virtual bool IsSelectionContiguousInRow() = 0;
    // Tableau pile i is where the waste card must go (WasteFirstRule 2 and 3).
    virtual bool IsWasteTargetPile(bool flag, int i) = 0;
    // Neighbours in the fixed 21-place layout of family 75 (n columns).
    virtual bool Layout21Adjacent(int a, int b, int n) = 0;
    // The column (1 to 8) of the card in the serpentine tableau; -1 when absent. Rule 182.
    virtual int SerpentinePosition(int card) = 0;
    // Place i and the card's place of the 13-place triangle are in line with a card between;
    // between := that place. Rule 187.
    virtual bool TriangleNeighbour(int location, int i, int& between) = 0;

    // --- Rule tests: foundations and tableau
    // Family 30: jacks, kings and their followers on the foundations. Rule 62.
    virtual bool CanPlaceFaceCardOnFoundation(int card, int top, int i) = 0;
    // Tableau pile i is empty and the card comes from outside the tableau. Rule 67.
    virtual bool CanPlaceFromOutside(int card, int i) = 0;
    // Rules 38, 45 (rank 13) and 48 (rank 12) while the waste holds cards.
    virtual bool CanPlaceInFirstEmptyPile(int card, int i, int rank) = 0;
    // Rules 5 (withBase) and 122 (without).
    virtual bool CanStartFoundation(int card, int i, bool withBase) = 0;
    // Rules 58 and 64.
    virtual bool CanStartFoundationByColour(int i, int card) = 0;
    // Family 49: false, after a notice, while a tableau space is open.
    virtual bool CheckFoundationsFilledBeforeReserveDeal() = 0;
    // Family 33: the selection is a path on the 7 x 4 grid; complete when both sides are reached.
    virtual bool CheckPathSelection(bool& complete) = 0;
    // Family 60: the stock may be used; false refuses the click (the routine says why itself).
    virtual bool CheckSecondRowFilled() = 0;
    // Family 23: the cycle of 20 waste cards is complete or the waste is empty.
    virtual bool IsTwentyCountReached() = 0;
    // Family 47: one card is left in the 7-pile row of the pile.
    virtual bool RowHasSingleCard(int pileIndex) = 0;
    // Family 48: the two selected cards stand one or three places apart and share rank or suit;
    // with perform, the match is carried out.
    virtual bool TryMatchOneOrThreeLeft(bool perform) = 0;

    // --- Scores and win tests
    // Points of up to three 3-digit codes at characters 1, step + 1, 2 x step + 1. Family 64.
    virtual int BaccaratPoints(const std::string& text, int step) = 0;
    // Family 58: score := 23 when the five foundation ranks make the target, else -52.
    virtual bool CheckFiveFoundationsSum(int& score) = 0;
    // Family 81: score := TopScore when the 3 x 3 square is magic, else -52.
    virtual bool CheckMagicSquare(int& score) = 0;
    // How near the table is to the pattern that makes the family's cards leave or wins its game
    // (families 34, 81, 86, 91, 92), in points the solver's search weighs; 0 in the other families.
    virtual int PatternProgress() = 0;
    // Family 57: score := 48 when every row meets its target, else -52.
    virtual bool CheckRowSums(int& score) = 0;
    // Family 46: the gaps layout's score (from -32).
    virtual int ComputeGapsScore() = 0;
    // Family 38: the twin matches of tableau piles 1-10 with the foundations; marks them with
    // highlight.
    virtual int CountTwinMatches(bool highlight) = 0;
    // Family 76: the deals left, one digit from the stock's count.
    virtual void GetCribbageDealsLeft(std::string& dealsLeft) = 0;
    // Five distinct digits made from the game number.
    virtual std::string GameNumberTargetDigits() = 0;
    // Family 44: the top ranks of the tableau add up to 91.
    virtual bool IsTopSumNinetyOne() = 0;
    // Family 82: score := -104 + 5 per card of tableau piles 1 to 8.
    virtual void PileCountScore(int& score) = 0;
    // Family 36: appends the card (3-digit code, or empty for none) to the first reserve and
    // returns the length of its rising run.
    virtual int ReserveRunLength(const std::string& card) = 0;
    // Families 9 and 59: scores the 5 x 5 grid, publishes the total and sets the won flag; lines
    // holding the card (-1 none) are shown one by one.
    virtual void ScorePokerSquares(Canvas* canvas, int card) = 0;
    // Family 77.
    virtual void ScoreCribbageSquare() = 0;
    // Family 76.
    virtual void ScoreHandAndCrib() = 0;
    // Families 36 to 39: the end box of a memory game.
    virtual void ShowMemoryGameEnd(bool won) = 0;

    // --- Moves and table actions (the caller reads no result where none is given)
    // Families 40 and 100.
    virtual void AdvanceClockRotation(int pileIndex) = 0;
    // Animates the card 30 pixels out and back at (x, y).
    virtual void BounceCard(int card, int pileIndex, int x, int y) = 0;
    // Family 38: counts the matches and ends the game once all ten piles are used.
    virtual void CheckTwinsComplete() = 0;
    // Family 38, each second of the main window's timer: the shown cards turn down after ten
    // seconds and their twins are laid out.
    virtual void MemoryTimerStep() = 0;
    // Family 88.
    virtual void ClearEqualSequences() = 0;
    // Rule 69.
    virtual void CollectSingletonRun() = 0;
    // Families 91 and 92: true when a king-to-ace run moved to a foundation.
    virtual bool CollectThirteenRuns() = 0;
    // Family 47: closes the gaps of the pile's 7-pile row.
    virtual void CompactRow(int pileIndex) = 0;
    // Family 76: a click on the stock.
    virtual void CribbageNextStep() = 0;
    // Tableau fan type 8: re-lays the long row after a gap from the character position.
    virtual void DealAlongRow(int position) = 0;
    // Family 69.
    virtual void DiscardFourOfAKind() = 0;
    // Family 99.
    virtual void DiscardFromTwoCardPile(int pileIndex) = 0;
    // Family 29.
    virtual void DiscardTopFourOfAKind(int pileIndex) = 0;
    // Family 71: closes tableau spaces as one undo step.
    virtual void FillTableauSpace() = 0;
    // Families 37 and 39: a click on a face-down tableau card at (x, y).
    virtual void MemoryTurnCard(int card, int x, int y, int pileIndex) = 0;
    // Family 90.
    virtual void MoveCardBelowTop(int sourcePileIndex, int pileIndex) = 0;
    // Families 32, 46 and 74: the card into gap slot (from 1) of the pile; true when done.
    virtual bool MoveCardIntoGap(int card, int pileIndex, int slot) = 0;
    // Families 96, 97 and 98: true when the move was legal (and made).
    virtual bool MoveCardOnBoard(int card, int pileIndex, int slot, bool noAnimation) = 0;
    // Family 30.
    virtual void MoveRelatedCardToFoundation(int card) = 0;
    // Family 56: a click on the stock while it holds cards.
    virtual void PlayStockCardToRankPile() = 0;
    // Family 89.
    virtual void RefillGrid() = 0;
    // Rules 71 and 187.
    virtual void RemoveAdjacentPair(int formerLocation, int pileIndex) = 0;
    // Family 97.
    virtual void RemoveCardFromPairRow(int card) = 0;
    // Family 86.
    virtual void RemoveRunsOfFour() = 0;
    // Family 103.
    virtual void RemoveThirteenPairs(int pileIndex) = 0;
    // Rule 149 (Ctrl + left click): reverses the tableau pile, as one undo step.
    virtual void ReversePile(int pileIndex) = 0;
    // Families 40 and 100.
    virtual void RotatePileTop(int pileIndex) = 0;
    // Family 75.
    virtual void ShiftTableauPiles() = 0;
    // Rule 180.
    virtual void SwapCardsAnimated(int card, int pileIndex) = 0;
    // Family 71.
    virtual void SwapTableauCards(int pileA, int pileB) = 0;
    // Tableau fan type 12 (not family 97), once the stock is empty.
    virtual void TrimTrailingGaps() = 0;
    // Families 32, 46 and 74 (right click): the first gap that may take the card receives it.
    virtual void TryPlaceCardInGap(const std::string& pileName, int card) = 0;

    // --- Decorations of the table
    // Family 74.
    virtual void DrawColumnSums() = 0;
    // Family 76.
    virtual void DrawCribbageLabels(Canvas* canvas) = 0;
    // Family 79.
    virtual void DrawDirectionLabels() = 0;
    // Family 68: every foundation (-1) or the given one.
    virtual void DrawFoundationNextCards(int index) = 0;
    // Families 10 and 50.
    virtual void DrawFoundationNextRanks() = 0;
    // Families 40 and 56.
    virtual void DrawPileNumbers(int group) = 0;
    // Family 42.
    virtual void DrawPileProgress() = 0;
    // Families 9 and 59: also records the panel's place in the game object.
    virtual void DrawPokerPanel(Canvas* canvas) = 0;
    // Family 100.
    virtual void DrawRowNumbersAndSuits() = 0;
    // Family 57.
    virtual void DrawRowSums() = 0;
    // Family 93.
    virtual void DrawSingleFoundationNextRank() = 0;
    // Family 65: the current suit (SpecialCounters[0]).
    virtual void DrawSuitIndicator(Canvas* canvas, int value) = 0;
    // Family 58.
    virtual void DrawSumTarget() = 0;
    // Family 23.
    virtual void DrawTwentyCounter() = 0;
    // Family 76: the cribbage panels beside the stock. Hidden unless visible; the hand panel's left
    // edge at left, both at top, the crib panel pileGap right of the hand panel; the deals-left
    // label and the instruction line set afresh.
    virtual void PlaceCribbagePanels(bool visible, int left, int top, int pileGap) = 0;
    // Family 64: the partial score of the 3-digit codes of the text.
    virtual void ShowBaccaratScore(const std::string& cards) = 0;
    // Games whose first foundation has rule 72 or 75: the joker values (uses JokerLabelKey).
    virtual void ShowJokerValues() = 0;
};

namespace Services {
ISpecialFamilies& SpecialFamilies();
// Installs the special families; nullptr puts the no-family default back. The caller keeps
// ownership.
void SetSpecialFamilies(ISpecialFamilies* families);
}  // namespace Services
