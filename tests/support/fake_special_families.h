#pragma once
// Records every call of the engine to the special families in the shared call log; questions and
// out-parameters answer from the script, else 0, false or empty (between: -1).

// own
#include "core/services/special_families_services.h"
#include "tests/support/call_log.h"

class FakeSpecialFamilies final : public ISpecialFamilies {
public:
    explicit FakeSpecialFamilies(CallLog& log) : log_(log) {}

    ScriptedResults results;

    bool AreFollowingReservesEmpty(int r) override;
    bool AreSelectionNeighboursMatching() override;
    bool AreTwelvePlaceNeighbours(int a, int b) override;
    int GetFoundationDirection(int n) override;
    bool GridAdjacent(int a, int b, int n) override;
    bool GridAdjacent5(int a, int b) override;
    bool GridNeighbourPair(int location, int i, int& between) override;
    bool GridSameRowOrColumn(int a, int b, int n) override;
    bool HasEmptyTableauPile() override;
    bool HasOpenOppositePlace(int p) override;
    bool IsAdjacentGridMove(int i) override;
    bool IsFreeTowardsCentre(int location) override;
    bool IsFreeTowardsEdge(int location) override;
    bool IsGridPileOpen(int a) override;
    bool IsLinkedPlace(int a, int b) override;
    bool IsOuterPlace(int p) override;
    bool IsPileBelow(int a, int b) override;
    bool IsSelectionContiguousInRow() override;
    bool IsWasteTargetPile(bool flag, int i) override;
    bool Layout21Adjacent(int a, int b, int n) override;
    int SerpentinePosition(int card) override;
    bool TriangleNeighbour(int location, int i, int& between) override;
    bool CanPlaceFaceCardOnFoundation(int card, int top, int i) override;
    bool CanPlaceFromOutside(int card, int i) override;
    bool CanPlaceInFirstEmptyPile(int card, int i, int rank) override;
    bool CanStartFoundation(int card, int i, bool withBase) override;
    bool CanStartFoundationByColour(int i, int card) override;
    bool CheckFoundationsFilledBeforeReserveDeal() override;
    bool CheckPathSelection(bool& complete) override;
    bool CheckSecondRowFilled() override;
    bool IsTwentyCountReached() override;
    bool RowHasSingleCard(int pileIndex) override;
    bool TryMatchOneOrThreeLeft(bool perform) override;
    int BaccaratPoints(const std::string& text, int step) override;
    bool CheckFiveFoundationsSum(int& score) override;
    bool CheckMagicSquare(int& score) override;
    int PatternProgress() override;
    bool CheckRowSums(int& score) override;
    int ComputeGapsScore() override;
    int CountTwinMatches(bool highlight) override;
    void GetCribbageDealsLeft(std::string& dealsLeft) override;
    std::string GameNumberTargetDigits() override;
    bool IsTopSumNinetyOne() override;
    void PileCountScore(int& score) override;
    int ReserveRunLength(const std::string& card) override;
    void ScorePokerSquares(Canvas* canvas, int card) override;
    void ScoreCribbageSquare() override;
    void ScoreHandAndCrib() override;
    void ShowMemoryGameEnd(bool won) override;
    void AdvanceClockRotation(int pileIndex) override;
    void BounceCard(int card, int pileIndex, int x, int y) override;
    void CheckTwinsComplete() override;
    void MemoryTimerStep() override;
    void ClearEqualSequences() override;
    void CollectSingletonRun() override;
    bool CollectThirteenRuns() override;
    void CompactRow(int pileIndex) override;
    void CribbageNextStep() override;
    void DealAlongRow(int position) override;
    void DiscardFourOfAKind() override;
    void DiscardFromTwoCardPile(int pileIndex) override;
    void DiscardTopFourOfAKind(int pileIndex) override;
    void FillTableauSpace() override;
    void MemoryTurnCard(int card, int x, int y, int pileIndex) override;
    void MoveCardBelowTop(int sourcePileIndex, int pileIndex) override;
    bool MoveCardIntoGap(int card, int pileIndex, int slot) override;
    bool MoveCardOnBoard(int card, int pileIndex, int slot, bool noAnimation) override;
    void MoveRelatedCardToFoundation(int card) override;
    void PlayStockCardToRankPile() override;
    void RefillGrid() override;
    void RemoveAdjacentPair(int formerLocation, int pileIndex) override;
    void RemoveCardFromPairRow(int card) override;
    void RemoveRunsOfFour() override;
    void RemoveThirteenPairs(int pileIndex) override;
    void ReversePile(int pileIndex) override;
    void RotatePileTop(int pileIndex) override;
    void ShiftTableauPiles() override;
    void SwapCardsAnimated(int card, int pileIndex) override;
    void SwapTableauCards(int pileA, int pileB) override;
    void TrimTrailingGaps() override;
    void TryPlaceCardInGap(const std::string& pileName, int card) override;
    void DrawColumnSums() override;
    void DrawCribbageLabels(Canvas* canvas) override;
    void DrawDirectionLabels() override;
    void DrawFoundationNextCards(int index) override;
    void DrawFoundationNextRanks() override;
    void DrawPileNumbers(int group) override;
    void DrawPileProgress() override;
    void DrawPokerPanel(Canvas* canvas) override;
    void DrawRowNumbersAndSuits() override;
    void DrawRowSums() override;
    void DrawSingleFoundationNextRank() override;
    void DrawSuitIndicator(Canvas* canvas, int value) override;
    void DrawSumTarget() override;
    void DrawTwentyCounter() override;
    void PlaceCribbagePanels(bool visible, int left, int top, int pileGap) override;
    void ShowBaccaratScore(const std::string& cards) override;
    void ShowJokerValues() override;

private:
    CallLog& log_;
};
