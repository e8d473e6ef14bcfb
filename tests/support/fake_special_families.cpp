// own
#include "tests/support/fake_special_families.h"

bool FakeSpecialFamilies::AreFollowingReservesEmpty(int r)
{
    log_.Add(CallLine("AreFollowingReservesEmpty").Arg("r", r));
    return results.Next("AreFollowingReservesEmpty", 0) != 0;
}

bool FakeSpecialFamilies::AreSelectionNeighboursMatching()
{
    log_.Add(CallLine("AreSelectionNeighboursMatching"));
    return results.Next("AreSelectionNeighboursMatching", 0) != 0;
}

bool FakeSpecialFamilies::AreTwelvePlaceNeighbours(int a, int b)
{
    log_.Add(CallLine("AreTwelvePlaceNeighbours").Arg("a", a).Arg("b", b));
    return results.Next("AreTwelvePlaceNeighbours", 0) != 0;
}

int FakeSpecialFamilies::GetFoundationDirection(int n)
{
    log_.Add(CallLine("GetFoundationDirection").Arg("n", n));
    return static_cast<int>(results.Next("GetFoundationDirection", 0));
}

bool FakeSpecialFamilies::GridAdjacent(int a, int b, int n)
{
    log_.Add(CallLine("GridAdjacent").Arg("a", a).Arg("b", b).Arg("n", n));
    return results.Next("GridAdjacent", 0) != 0;
}

bool FakeSpecialFamilies::GridAdjacent5(int a, int b)
{
    log_.Add(CallLine("GridAdjacent5").Arg("a", a).Arg("b", b));
    return results.Next("GridAdjacent5", 0) != 0;
}

bool FakeSpecialFamilies::GridNeighbourPair(int location, int i, int& between)
{
    log_.Add(CallLine("GridNeighbourPair").Arg("location", location).Arg("i", i));
    between = static_cast<int>(results.Next("GridNeighbourPair.between", -1));
    return results.Next("GridNeighbourPair", 0) != 0;
}

bool FakeSpecialFamilies::GridSameRowOrColumn(int a, int b, int n)
{
    log_.Add(CallLine("GridSameRowOrColumn").Arg("a", a).Arg("b", b).Arg("n", n));
    return results.Next("GridSameRowOrColumn", 0) != 0;
}

bool FakeSpecialFamilies::HasEmptyTableauPile()
{
    log_.Add(CallLine("HasEmptyTableauPile"));
    return results.Next("HasEmptyTableauPile", 0) != 0;
}

bool FakeSpecialFamilies::HasOpenOppositePlace(int p)
{
    log_.Add(CallLine("HasOpenOppositePlace").Arg("p", p));
    return results.Next("HasOpenOppositePlace", 0) != 0;
}

bool FakeSpecialFamilies::IsAdjacentGridMove(int i)
{
    log_.Add(CallLine("IsAdjacentGridMove").Arg("i", i));
    return results.Next("IsAdjacentGridMove", 0) != 0;
}

bool FakeSpecialFamilies::IsFreeTowardsCentre(int location)
{
    log_.Add(CallLine("IsFreeTowardsCentre").Arg("location", location));
    return results.Next("IsFreeTowardsCentre", 0) != 0;
}

bool FakeSpecialFamilies::IsFreeTowardsEdge(int location)
{
    log_.Add(CallLine("IsFreeTowardsEdge").Arg("location", location));
    return results.Next("IsFreeTowardsEdge", 0) != 0;
}

bool FakeSpecialFamilies::IsGridPileOpen(int a)
{
    log_.Add(CallLine("IsGridPileOpen").Arg("a", a));
    return results.Next("IsGridPileOpen", 0) != 0;
}

bool FakeSpecialFamilies::IsLinkedPlace(int a, int b)
{
    log_.Add(CallLine("IsLinkedPlace").Arg("a", a).Arg("b", b));
    return results.Next("IsLinkedPlace", 0) != 0;
}

bool FakeSpecialFamilies::IsOuterPlace(int p)
{
    log_.Add(CallLine("IsOuterPlace").Arg("p", p));
    return results.Next("IsOuterPlace", 0) != 0;
}

bool FakeSpecialFamilies::IsPileBelow(int a, int b)
{
    log_.Add(CallLine("IsPileBelow").Arg("a", a).Arg("b", b));
    return results.Next("IsPileBelow", 0) != 0;
}

bool FakeSpecialFamilies::IsSelectionContiguousInRow()
{
    log_.Add(CallLine("IsSelectionContiguousInRow"));
    return results.Next("IsSelectionContiguousInRow", 0) != 0;
}

bool FakeSpecialFamilies::IsWasteTargetPile(bool flag, int i)
{
    log_.Add(CallLine("IsWasteTargetPile").Arg("flag", flag).Arg("i", i));
    return results.Next("IsWasteTargetPile", 0) != 0;
}

bool FakeSpecialFamilies::Layout21Adjacent(int a, int b, int n)
{
    log_.Add(CallLine("Layout21Adjacent").Arg("a", a).Arg("b", b).Arg("n", n));
    return results.Next("Layout21Adjacent", 0) != 0;
}

int FakeSpecialFamilies::SerpentinePosition(int card)
{
    log_.Add(CallLine("SerpentinePosition").Arg("card", card));
    return static_cast<int>(results.Next("SerpentinePosition", 0));
}

bool FakeSpecialFamilies::TriangleNeighbour(int location, int i, int& between)
{
    log_.Add(CallLine("TriangleNeighbour").Arg("location", location).Arg("i", i));
    between = static_cast<int>(results.Next("TriangleNeighbour.between", -1));
    return results.Next("TriangleNeighbour", 0) != 0;
}

bool FakeSpecialFamilies::CanPlaceFaceCardOnFoundation(int card, int top, int i)
{
    log_.Add(CallLine("CanPlaceFaceCardOnFoundation").Arg("card", card).Arg("top", top).Arg("i", i));
    return results.Next("CanPlaceFaceCardOnFoundation", 0) != 0;
}

bool FakeSpecialFamilies::CanPlaceFromOutside(int card, int i)
{
    log_.Add(CallLine("CanPlaceFromOutside").Arg("card", card).Arg("i", i));
    return results.Next("CanPlaceFromOutside", 0) != 0;
}

bool FakeSpecialFamilies::CanPlaceInFirstEmptyPile(int card, int i, int rank)
{
    log_.Add(CallLine("CanPlaceInFirstEmptyPile").Arg("card", card).Arg("i", i).Arg("rank", rank));
    return results.Next("CanPlaceInFirstEmptyPile", 0) != 0;
}

bool FakeSpecialFamilies::CanStartFoundation(int card, int i, bool withBase)
{
    log_.Add(CallLine("CanStartFoundation").Arg("card", card).Arg("i", i).Arg("withBase", withBase));
    return results.Next("CanStartFoundation", 0) != 0;
}

bool FakeSpecialFamilies::CanStartFoundationByColour(int i, int card)
{
    log_.Add(CallLine("CanStartFoundationByColour").Arg("i", i).Arg("card", card));
    return results.Next("CanStartFoundationByColour", 0) != 0;
}

bool FakeSpecialFamilies::CheckFoundationsFilledBeforeReserveDeal()
{
    log_.Add(CallLine("CheckFoundationsFilledBeforeReserveDeal"));
    return results.Next("CheckFoundationsFilledBeforeReserveDeal", 0) != 0;
}

bool FakeSpecialFamilies::CheckPathSelection(bool& complete)
{
    log_.Add(CallLine("CheckPathSelection"));
    complete = results.Next("CheckPathSelection.complete", 0) != 0;
    return results.Next("CheckPathSelection", 0) != 0;
}

bool FakeSpecialFamilies::CheckSecondRowFilled()
{
    log_.Add(CallLine("CheckSecondRowFilled"));
    return results.Next("CheckSecondRowFilled", 0) != 0;
}

bool FakeSpecialFamilies::IsTwentyCountReached()
{
    log_.Add(CallLine("IsTwentyCountReached"));
    return results.Next("IsTwentyCountReached", 0) != 0;
}

bool FakeSpecialFamilies::RowHasSingleCard(int pileIndex)
{
    log_.Add(CallLine("RowHasSingleCard").Arg("pileIndex", pileIndex));
    return results.Next("RowHasSingleCard", 0) != 0;
}

bool FakeSpecialFamilies::TryMatchOneOrThreeLeft(bool perform)
{
    log_.Add(CallLine("TryMatchOneOrThreeLeft").Arg("perform", perform));
    return results.Next("TryMatchOneOrThreeLeft", 0) != 0;
}

int FakeSpecialFamilies::BaccaratPoints(const std::string& text, int step)
{
    log_.Add(CallLine("BaccaratPoints").Arg("text", text).Arg("step", step));
    return static_cast<int>(results.Next("BaccaratPoints", 0));
}

bool FakeSpecialFamilies::CheckFiveFoundationsSum(int& score)
{
    log_.Add(CallLine("CheckFiveFoundationsSum"));
    score = static_cast<int>(results.Next("CheckFiveFoundationsSum.score", 0));
    return results.Next("CheckFiveFoundationsSum", 0) != 0;
}

bool FakeSpecialFamilies::CheckMagicSquare(int& score)
{
    log_.Add(CallLine("CheckMagicSquare"));
    score = static_cast<int>(results.Next("CheckMagicSquare.score", 0));
    return results.Next("CheckMagicSquare", 0) != 0;
}

bool FakeSpecialFamilies::CheckRowSums(int& score)
{
    log_.Add(CallLine("CheckRowSums"));
    score = static_cast<int>(results.Next("CheckRowSums.score", 0));
    return results.Next("CheckRowSums", 0) != 0;
}

int FakeSpecialFamilies::ComputeGapsScore()
{
    log_.Add(CallLine("ComputeGapsScore"));
    return static_cast<int>(results.Next("ComputeGapsScore", 0));
}

int FakeSpecialFamilies::CountTwinMatches(bool highlight)
{
    log_.Add(CallLine("CountTwinMatches").Arg("highlight", highlight));
    return static_cast<int>(results.Next("CountTwinMatches", 0));
}

void FakeSpecialFamilies::GetCribbageDealsLeft(std::string& dealsLeft)
{
    log_.Add(CallLine("GetCribbageDealsLeft"));
    dealsLeft = results.NextText("GetCribbageDealsLeft.dealsLeft");
}

std::string FakeSpecialFamilies::GameNumberTargetDigits()
{
    log_.Add(CallLine("GameNumberTargetDigits"));
    return results.NextText("GameNumberTargetDigits");
}

bool FakeSpecialFamilies::IsTopSumNinetyOne()
{
    log_.Add(CallLine("IsTopSumNinetyOne"));
    return results.Next("IsTopSumNinetyOne", 0) != 0;
}

void FakeSpecialFamilies::PileCountScore(int& score)
{
    log_.Add(CallLine("PileCountScore"));
    score = static_cast<int>(results.Next("PileCountScore.score", 0));
}

int FakeSpecialFamilies::ReserveRunLength(const std::string& card)
{
    log_.Add(CallLine("ReserveRunLength").Arg("card", card));
    return static_cast<int>(results.Next("ReserveRunLength", 0));
}

void FakeSpecialFamilies::ScorePokerSquares(Canvas* canvas, int card)
{
    log_.Add(CallLine("ScorePokerSquares").Arg("canvas", canvas).Arg("card", card));
}

void FakeSpecialFamilies::ScoreCribbageSquare() { log_.Add(CallLine("ScoreCribbageSquare")); }

void FakeSpecialFamilies::ScoreHandAndCrib() { log_.Add(CallLine("ScoreHandAndCrib")); }

void FakeSpecialFamilies::ShowMemoryGameEnd(bool won) { log_.Add(CallLine("ShowMemoryGameEnd").Arg("won", won)); }

void FakeSpecialFamilies::AdvanceClockRotation(int pileIndex)
{
    log_.Add(CallLine("AdvanceClockRotation").Arg("pileIndex", pileIndex));
}

void FakeSpecialFamilies::BounceCard(int card, int pileIndex, int x, int y)
{
    log_.Add(CallLine("BounceCard").Arg("card", card).Arg("pileIndex", pileIndex).Arg("x", x).Arg("y", y));
}

void FakeSpecialFamilies::CheckTwinsComplete() { log_.Add(CallLine("CheckTwinsComplete")); }
void FakeSpecialFamilies::MemoryTimerStep() { log_.Add(CallLine("MemoryTimerStep")); }

void FakeSpecialFamilies::ClearEqualSequences() { log_.Add(CallLine("ClearEqualSequences")); }

void FakeSpecialFamilies::CollectSingletonRun() { log_.Add(CallLine("CollectSingletonRun")); }

int FakeSpecialFamilies::PatternProgress()
{
    log_.Add(CallLine("PatternProgress"));
    return static_cast<int>(results.Next("PatternProgress", 0));
}

bool FakeSpecialFamilies::CollectThirteenRuns()
{
    log_.Add(CallLine("CollectThirteenRuns"));
    return results.Next("CollectThirteenRuns", 0) != 0;
}

void FakeSpecialFamilies::CompactRow(int pileIndex) { log_.Add(CallLine("CompactRow").Arg("pileIndex", pileIndex)); }

void FakeSpecialFamilies::CribbageNextStep() { log_.Add(CallLine("CribbageNextStep")); }

void FakeSpecialFamilies::DealAlongRow(int position) { log_.Add(CallLine("DealAlongRow").Arg("position", position)); }

void FakeSpecialFamilies::DiscardFourOfAKind() { log_.Add(CallLine("DiscardFourOfAKind")); }

void FakeSpecialFamilies::DiscardFromTwoCardPile(int pileIndex)
{
    log_.Add(CallLine("DiscardFromTwoCardPile").Arg("pileIndex", pileIndex));
}

void FakeSpecialFamilies::DiscardTopFourOfAKind(int pileIndex)
{
    log_.Add(CallLine("DiscardTopFourOfAKind").Arg("pileIndex", pileIndex));
}

void FakeSpecialFamilies::FillTableauSpace() { log_.Add(CallLine("FillTableauSpace")); }

void FakeSpecialFamilies::MemoryTurnCard(int card, int x, int y, int pileIndex)
{
    log_.Add(CallLine("MemoryTurnCard").Arg("card", card).Arg("x", x).Arg("y", y).Arg("pileIndex", pileIndex));
}

void FakeSpecialFamilies::MoveCardBelowTop(int sourcePileIndex, int pileIndex)
{
    log_.Add(CallLine("MoveCardBelowTop").Arg("sourcePileIndex", sourcePileIndex).Arg("pileIndex", pileIndex));
}

bool FakeSpecialFamilies::MoveCardIntoGap(int card, int pileIndex, int slot)
{
    log_.Add(CallLine("MoveCardIntoGap").Arg("card", card).Arg("pileIndex", pileIndex).Arg("slot", slot));
    return results.Next("MoveCardIntoGap", 0) != 0;
}

bool FakeSpecialFamilies::MoveCardOnBoard(int card, int pileIndex, int slot, bool noAnimation)
{
    log_.Add(CallLine("MoveCardOnBoard")
                 .Arg("card", card)
                 .Arg("pileIndex", pileIndex)
                 .Arg("slot", slot)
                 .Arg("noAnimation", noAnimation));
    return results.Next("MoveCardOnBoard", 0) != 0;
}

void FakeSpecialFamilies::MoveRelatedCardToFoundation(int card)
{
    log_.Add(CallLine("MoveRelatedCardToFoundation").Arg("card", card));
}

void FakeSpecialFamilies::PlayStockCardToRankPile() { log_.Add(CallLine("PlayStockCardToRankPile")); }

void FakeSpecialFamilies::RefillGrid() { log_.Add(CallLine("RefillGrid")); }

void FakeSpecialFamilies::RemoveAdjacentPair(int formerLocation, int pileIndex)
{
    log_.Add(CallLine("RemoveAdjacentPair").Arg("formerLocation", formerLocation).Arg("pileIndex", pileIndex));
}

void FakeSpecialFamilies::RemoveCardFromPairRow(int card)
{
    log_.Add(CallLine("RemoveCardFromPairRow").Arg("card", card));
}

void FakeSpecialFamilies::RemoveRunsOfFour() { log_.Add(CallLine("RemoveRunsOfFour")); }

void FakeSpecialFamilies::RemoveThirteenPairs(int pileIndex)
{
    log_.Add(CallLine("RemoveThirteenPairs").Arg("pileIndex", pileIndex));
}

void FakeSpecialFamilies::ReversePile(int pileIndex) { log_.Add(CallLine("ReversePile").Arg("pileIndex", pileIndex)); }

void FakeSpecialFamilies::RotatePileTop(int pileIndex)
{
    log_.Add(CallLine("RotatePileTop").Arg("pileIndex", pileIndex));
}

void FakeSpecialFamilies::ShiftTableauPiles() { log_.Add(CallLine("ShiftTableauPiles")); }

void FakeSpecialFamilies::SwapCardsAnimated(int card, int pileIndex)
{
    log_.Add(CallLine("SwapCardsAnimated").Arg("card", card).Arg("pileIndex", pileIndex));
}

void FakeSpecialFamilies::SwapTableauCards(int pileA, int pileB)
{
    log_.Add(CallLine("SwapTableauCards").Arg("pileA", pileA).Arg("pileB", pileB));
}

void FakeSpecialFamilies::TrimTrailingGaps() { log_.Add(CallLine("TrimTrailingGaps")); }

void FakeSpecialFamilies::TryPlaceCardInGap(const std::string& pileName, int card)
{
    log_.Add(CallLine("TryPlaceCardInGap").Arg("pileName", pileName).Arg("card", card));
}

void FakeSpecialFamilies::DrawColumnSums() { log_.Add(CallLine("DrawColumnSums")); }

void FakeSpecialFamilies::DrawCribbageLabels(Canvas* canvas)
{
    log_.Add(CallLine("DrawCribbageLabels").Arg("canvas", canvas));
}

void FakeSpecialFamilies::DrawDirectionLabels() { log_.Add(CallLine("DrawDirectionLabels")); }

void FakeSpecialFamilies::DrawFoundationNextCards(int index)
{
    log_.Add(CallLine("DrawFoundationNextCards").Arg("index", index));
}

void FakeSpecialFamilies::DrawFoundationNextRanks() { log_.Add(CallLine("DrawFoundationNextRanks")); }

void FakeSpecialFamilies::DrawPileNumbers(int group) { log_.Add(CallLine("DrawPileNumbers").Arg("group", group)); }

void FakeSpecialFamilies::DrawPileProgress() { log_.Add(CallLine("DrawPileProgress")); }

void FakeSpecialFamilies::DrawPokerPanel(Canvas* canvas) { log_.Add(CallLine("DrawPokerPanel").Arg("canvas", canvas)); }

void FakeSpecialFamilies::DrawRowNumbersAndSuits() { log_.Add(CallLine("DrawRowNumbersAndSuits")); }

void FakeSpecialFamilies::DrawRowSums() { log_.Add(CallLine("DrawRowSums")); }

void FakeSpecialFamilies::DrawSingleFoundationNextRank() { log_.Add(CallLine("DrawSingleFoundationNextRank")); }

void FakeSpecialFamilies::DrawSuitIndicator(Canvas* canvas, int value)
{
    log_.Add(CallLine("DrawSuitIndicator").Arg("canvas", canvas).Arg("value", value));
}

void FakeSpecialFamilies::DrawSumTarget() { log_.Add(CallLine("DrawSumTarget")); }

void FakeSpecialFamilies::DrawTwentyCounter() { log_.Add(CallLine("DrawTwentyCounter")); }

void FakeSpecialFamilies::PlaceCribbagePanels(bool visible, int left, int top, int pileGap)
{
    log_.Add(CallLine("PlaceCribbagePanels")
                 .Arg("visible", visible)
                 .Arg("left", left)
                 .Arg("top", top)
                 .Arg("pileGap", pileGap));
}

void FakeSpecialFamilies::ShowBaccaratScore(const std::string& cards)
{
    log_.Add(CallLine("ShowBaccaratScore").Arg("cards", cards));
}

void FakeSpecialFamilies::ShowJokerValues() { log_.Add(CallLine("ShowJokerValues")); }
