#pragma once
// The special families' home: the implementation of ISpecialFamilies that start-up installs.
//
// Each family (or group of families that share routines) lives in a file of its own under
// special/, as a FamilyModule: it derives from the no-family answers, overrides the routines it
// owns and lists them in Routines(). SpecialFamilies forwards every routine of the interface to
// the module that owns it, and to the no-family answer while none does; the engine keeps deciding
// when a routine is called (by the game's family, a building-rule code or a layout), so a module
// needs no test of its own on the family code to be reached.
//
// Adding a family: write special/<what_it_does>.cpp (and a .h where tests need its pure routines)
// with a FamilyModule and its factory, then add the factory to the list in
// special/family_registry.cpp. A routine claimed by two modules is a fault that
// SpecialFamilies::ClaimConflicts() reports (a test checks the built-in list has none).

// own
#include "core/services/special_families_defaults.h"

// std
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Every routine of ISpecialFamilies, by its name, for the routing table.
enum class FamilyRoutine {
    AreFollowingReservesEmpty,
    AreSelectionNeighboursMatching,
    AreTwelvePlaceNeighbours,
    GetFoundationDirection,
    GridAdjacent,
    GridAdjacent5,
    GridNeighbourPair,
    GridSameRowOrColumn,
    HasEmptyTableauPile,
    HasOpenOppositePlace,
    IsAdjacentGridMove,
    IsFreeTowardsCentre,
    IsFreeTowardsEdge,
    IsGridPileOpen,
    IsLinkedPlace,
    IsOuterPlace,
    IsPileBelow,
    IsSelectionContiguousInRow,
    IsWasteTargetPile,
    Layout21Adjacent,
    SerpentinePosition,
    TriangleNeighbour,
    CanPlaceFaceCardOnFoundation,
    CanPlaceFromOutside,
    CanPlaceInFirstEmptyPile,
    CanStartFoundation,
    CanStartFoundationByColour,
    CheckFoundationsFilledBeforeReserveDeal,
    CheckPathSelection,
    CheckSecondRowFilled,
    IsTwentyCountReached,
    RowHasSingleCard,
    TryMatchOneOrThreeLeft,
    BaccaratPoints,
    CheckFiveFoundationsSum,
    CheckMagicSquare,
    PatternProgress,
    CheckRowSums,
    ComputeGapsScore,
    CountTwinMatches,
    GetCribbageDealsLeft,
    GameNumberTargetDigits,
    IsTopSumNinetyOne,
    PileCountScore,
    ReserveRunLength,
    ScorePokerSquares,
    ScoreCribbageSquare,
    ScoreHandAndCrib,
    ShowMemoryGameEnd,
    AdvanceClockRotation,
    BounceCard,
    CheckTwinsComplete,
    MemoryTimerStep,
    ClearEqualSequences,
    CollectSingletonRun,
    CollectThirteenRuns,
    CompactRow,
    CribbageNextStep,
    DealAlongRow,
    DiscardFourOfAKind,
    DiscardFromTwoCardPile,
    DiscardTopFourOfAKind,
    FillTableauSpace,
    MemoryTurnCard,
    MoveCardBelowTop,
    MoveCardIntoGap,
    MoveCardOnBoard,
    MoveRelatedCardToFoundation,
    PlayStockCardToRankPile,
    RefillGrid,
    RemoveAdjacentPair,
    RemoveCardFromPairRow,
    RemoveRunsOfFour,
    RemoveThirteenPairs,
    ReversePile,
    RotatePileTop,
    ShiftTableauPiles,
    SwapCardsAnimated,
    SwapTableauCards,
    TrimTrailingGaps,
    TryPlaceCardInGap,
    DrawColumnSums,
    DrawCribbageLabels,
    DrawDirectionLabels,
    DrawFoundationNextCards,
    DrawFoundationNextRanks,
    DrawPileNumbers,
    DrawPileProgress,
    DrawPokerPanel,
    DrawRowNumbersAndSuits,
    DrawRowSums,
    DrawSingleFoundationNextRank,
    DrawSuitIndicator,
    DrawSumTarget,
    DrawTwentyCounter,
    PlaceCribbagePanels,
    ShowBaccaratScore,
    ShowJokerValues,
    Count
};

// The routines of one family or group of families.
class FamilyModule : public NoSpecialFamilies {
public:
    // A short name for messages ("automatic discards").
    virtual const char* Name() const = 0;
    // The routines this module answers; every other routine keeps the no-family answer.
    virtual std::span<const FamilyRoutine> Routines() const = 0;
};

using FamilyModules = std::vector<std::unique_ptr<FamilyModule>>;

// Every module of the program (special/family_registry.cpp), a fresh set on each call.
FamilyModules BuiltInFamilyModules();

// Forwards each routine to the module that owns it.
class SpecialFamilies final : public ISpecialFamilies {
public:
    explicit SpecialFamilies(FamilyModules modules);

    // The module that answers the routine; nullptr when none does.
    const FamilyModule* Owner(FamilyRoutine routine) const;
    // One line per routine that a second module claimed too (the first module keeps it).
    const std::vector<std::string>& ClaimConflicts() const { return conflicts_; }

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
    ISpecialFamilies& Route(FamilyRoutine routine);

    FamilyModules modules_;
    std::array<FamilyModule*, static_cast<std::size_t>(FamilyRoutine::Count)> owners_{};
    NoSpecialFamilies none_;
    std::vector<std::string> conflicts_;
};

// Installs the program's special families (one instance made from BuiltInFamilyModules) as the
// engine's; false puts the no-family default back. Start-up and shut-down call it.
void InstallSpecialFamilies(bool on);
