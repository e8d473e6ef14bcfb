#pragma once
// The no-family answers of every special-family routine.

// own
#include "core/services/special_families_services.h"

// Every routine answering as if no family existed: every rule refuses, every score is 0, nothing
// is drawn. Stands in while no family is installed, and is the base of a family's routines
// (special/special_families.h), which override only what the family owns.
class NoSpecialFamilies : public ISpecialFamilies {
public:
    bool AreFollowingReservesEmpty(int) override { return false; }
    bool AreSelectionNeighboursMatching() override { return false; }
    bool AreTwelvePlaceNeighbours(int, int) override { return false; }
    int GetFoundationDirection(int) override { return 0; }
    bool GridAdjacent(int, int, int) override { return false; }
    bool GridAdjacent5(int, int) override { return false; }
    bool GridNeighbourPair(int, int, int& between) override
    {
        between = -1;
        return false;
    }
    bool GridSameRowOrColumn(int, int, int) override { return false; }
    bool HasEmptyTableauPile() override { return false; }
    bool HasOpenOppositePlace(int) override { return false; }
    bool IsAdjacentGridMove(int) override { return false; }
    bool IsFreeTowardsCentre(int) override { return false; }
    bool IsFreeTowardsEdge(int) override { return false; }
    bool IsGridPileOpen(int) override { return false; }
    bool IsLinkedPlace(int, int) override { return false; }
    bool IsOuterPlace(int) override { return false; }
    bool IsPileBelow(int, int) override { return false; }
    bool IsSelectionContiguousInRow() override { return false; }
    bool IsWasteTargetPile(bool, int) override { return false; }
    bool Layout21Adjacent(int, int, int) override { return false; }
    int SerpentinePosition(int) override { return 0; }
    bool TriangleNeighbour(int, int, int& between) override
    {
        between = -1;
        return false;
    }
    bool CanPlaceFaceCardOnFoundation(int, int, int) override { return false; }
    bool CanPlaceFromOutside(int, int) override { return false; }
    bool CanPlaceInFirstEmptyPile(int, int, int) override { return false; }
    bool CanStartFoundation(int, int, bool) override { return false; }
    bool CanStartFoundationByColour(int, int) override { return false; }
    bool CheckFoundationsFilledBeforeReserveDeal() override { return false; }
    bool CheckPathSelection(bool& complete) override
    {
        complete = false;
        return false;
    }
    bool CheckSecondRowFilled() override { return false; }
    bool IsTwentyCountReached() override { return false; }
    bool RowHasSingleCard(int) override { return false; }
    bool TryMatchOneOrThreeLeft(bool) override { return false; }
    int BaccaratPoints(const std::string&, int) override { return 0; }
    bool CheckFiveFoundationsSum(int& score) override
    {
        score = 0;
        return false;
    }
    bool CheckMagicSquare(int& score) override
    {
        score = 0;
        return false;
    }
    bool CheckRowSums(int& score) override
    {
        score = 0;
        return false;
    }
    int ComputeGapsScore() override { return 0; }
    int CountTwinMatches(bool) override { return 0; }
    void GetCribbageDealsLeft(std::string& dealsLeft) override { dealsLeft = {}; }
    std::string GameNumberTargetDigits() override { return {}; }
    bool IsTopSumNinetyOne() override { return false; }
    void PileCountScore(int& score) override { score = 0; }
    int ReserveRunLength(const std::string&) override { return 0; }
    void ScorePokerSquares(Canvas*, int) override {}
    void ScoreCribbageSquare() override {}
    void ScoreHandAndCrib() override {}
    void ShowMemoryGameEnd(bool) override {}
    void AdvanceClockRotation(int) override {}
    void BounceCard(int, int, int, int) override {}
    void CheckTwinsComplete() override {}
    void MemoryTimerStep() override {}
    void ClearEqualSequences() override {}
    void CollectSingletonRun() override {}
    bool CollectThirteenRuns() override { return false; }
    int PatternProgress() override { return 0; }
    void CompactRow(int) override {}
    void CribbageNextStep() override {}
    void DealAlongRow(int) override {}
    void DiscardFourOfAKind() override {}
    void DiscardFromTwoCardPile(int) override {}
    void DiscardTopFourOfAKind(int) override {}
    void FillTableauSpace() override {}
    void MemoryTurnCard(int, int, int, int) override {}
    void MoveCardBelowTop(int, int) override {}
    bool MoveCardIntoGap(int, int, int) override { return false; }
    bool MoveCardOnBoard(int, int, int, bool) override { return false; }
    void MoveRelatedCardToFoundation(int) override {}
    void PlayStockCardToRankPile() override {}
    void RefillGrid() override {}
    void RemoveAdjacentPair(int, int) override {}
    void RemoveCardFromPairRow(int) override {}
    void RemoveRunsOfFour() override {}
    void RemoveThirteenPairs(int) override {}
    void ReversePile(int) override {}
    void RotatePileTop(int) override {}
    void ShiftTableauPiles() override {}
    void SwapCardsAnimated(int, int) override {}
    void SwapTableauCards(int, int) override {}
    void TrimTrailingGaps() override {}
    void TryPlaceCardInGap(const std::string&, int) override {}
    void DrawColumnSums() override {}
    void DrawCribbageLabels(Canvas*) override {}
    void DrawDirectionLabels() override {}
    void DrawFoundationNextCards(int) override {}
    void DrawFoundationNextRanks() override {}
    void DrawPileNumbers(int) override {}
    void DrawPileProgress() override {}
    void DrawPokerPanel(Canvas*) override {}
    void DrawRowNumbersAndSuits() override {}
    void DrawRowSums() override {}
    void DrawSingleFoundationNextRank() override {}
    void DrawSuitIndicator(Canvas*, int) override {}
    void DrawSumTarget() override {}
    void DrawTwentyCounter() override {}
    void PlaceCribbagePanels(bool, int, int, int) override {}
    void ShowBaccaratScore(const std::string&) override {}
    void ShowJokerValues() override {}
};
