#pragma once
// The special building rules that the dispatch and the other range call, one test per code or per
// family of codes.

// own
#include "engine/rules/special/rule_context.h"

namespace special_rules {

// Codes 5 to 99 (codes_5_to_99.cpp).
Verdict DownAlternateWhileFirstPileEmpty(const Move& m);
Verdict NoQueenOnKingOrJack(const Move& m);
Verdict ByStep(const Move& m, int step);
Verdict TableauCardOnlyToEmptyPile(const Move& m);
Verdict UpAnySuitAceOnKing(const Move& m);
Verdict NotSameSuit(const Move& m);
Verdict UpInSuitWhileWasteEmpty(const Move& m);
Verdict InSuitNoQueenKingPair(const Move& m);
Verdict InSuitByTwosByDirection(const Move& m);
Verdict UpOrDownShortPile(const Move& m);
Verdict AlternateNotFromFoundationOrReserve(const Move& m, BuildingRuleQuery& q);
Verdict UpToKingThenDown(const Move& m);
Verdict InSuitDirectionOfPile(const Move& m);
Verdict DownWrapAfterPreviousFoundation(const Move& m);
Verdict Doubling(const Move& m);
Verdict SpaceOfRank(const Move& m, int rank);
Verdict KingSpaceDownWithWaste(const Move& m);
Verdict UpAnySuitBelow(const Move& m, int stop);
Verdict RankOfDealCount(const Move& m);
Verdict ByTwosDistinctSuitStart(const Move& m);
Verdict UpInSuitKingByPartner(const Move& m);
Verdict UpToJackFromBase(const Move& m, SpecialCode code);
Verdict DownFromBase(const Move& m, SpecialCode code);
Verdict UpWrapAfterFirstFoundation(const Move& m);
Verdict DownAnySuitSpaceFromOutside(const Move& m);
Verdict UpSameColourWasteFirst(const Move& m);
Verdict SameRankFromRight(const Move& m);
Verdict FoundationPairsByColour(const Move& m);
Verdict ByTwosInSuitTurning(const Move& m);
Verdict InSuitFromOwnSide(const Move& m);
Verdict NeighbourToSpace(const Move& m);
Verdict JumpToSpace(const Move& m);
Verdict JokerFoundation(const Move& m, SpecialCode code);
Verdict AnyLowerRank(const Move& m);
Verdict FourOfEachRank(const Move& m);
Verdict UpInSuitAnyAceOnKing(const Move& m);
Verdict UpWrapReserveClosesFoundation(const Move& m);
Verdict UpOrDownInSuitNotFromTableau(const Move& m);
Verdict UpOrDownInSuitFromStock(const Move& m);
Verdict InSuitAfterStockDistinctSuits(const Move& m);
Verdict DownToPileRank(const Move& m);
Verdict UpInSuitCycle(const Move& m);
Verdict DownInSuitCycle(const Move& m);
Verdict ByOnesOrTwos(const Move& m);
Verdict ByThreesOwnRank(const Move& m);
Verdict DownAlternateByCode(const Move& m);
Verdict UpInSuitByCode(const Move& m);
Verdict InSuitDistinctSuitStart(const Move& m, BuildingRuleQuery& q);
Verdict AddPartnerBase(const Move& m);
Verdict UpInSuitSevenOnAce(const Move& m);
Verdict UpInSuitFromFirstEight(const Move& m);

// Codes 100 to 193 (codes_100_to_193.cpp).
Verdict RowsOfEightFeedEachOther(const Move& m);
Verdict HalvesOfRowsOfTen(const Move& m);
Verdict InSuitByFoundationTrend(const Move& m);
Verdict UpInSuitStopsAtPileRank(const Move& m);
Verdict UpInSuitFreedColumns(const Move& m);
Verdict SevenAfterAceFromOwnPile(const Move& m);
Verdict InSuitByDirectionNotSecondRow(const Move& m);
Verdict UpOrDownInSuitNotSecondRow(const Move& m);
Verdict UpInSuitFromTwoBlocks(const Move& m);
Verdict DownAlternateFromLowerBlock(const Move& m);
Verdict GridNeighbourOfThree(const Move& m);
Verdict PyramidOfNine(const Move& m);
bool PreviousFoundationFull(const Move& m);
Verdict UpWrapAfterPreviousFull(const Move& m);
Verdict KingOfPartnerSuit(const Move& m);
Verdict BaseRankAlternating(const Move& m);
Verdict OneFoundationCollectsARank(const Move& m);
Verdict TwoOfASuitAtMost(const Move& m);
Verdict UpToTwoSuits(const Move& m, bool inSuit);
Verdict SharedSuitUpAndDown(const Move& m);
Verdict CornersThenInSuit(const Move& m);
Verdict InSuitWaitingForPiles(const Move& m);
Verdict UpAnySuitAfterPreviousFull(const Move& m);
Verdict FirstPileDownOthersUp(const Move& m);
Verdict AceFoundationAndKingFoundations(const Move& m);
// Our own games' code 194.
Verdict AceFoundationLeadsKingFoundations(const Move& m);
Verdict AlternateSpacesAfterFullFoundations(const Move& m, BuildingRuleQuery& q);
Verdict UpOrDownShortNotFromTableau(const Move& m);
Verdict UpThenDownOpenPlaces(const Move& m);
Verdict LinkedPlaces(const Move& m);
Verdict TenCardFoundations(const Move& m);
Verdict FromOwnPile(const Move& m);
Verdict DownInSuitReserveOrder(const Move& m);
Verdict UpInSuitReserveOrder(const Move& m);
Verdict ReversibleColumns(const Move& m);
Verdict GridColumnsDownInSuit(const Move& m);
Verdict OpenGridCardUpInSuit(const Move& m);
Verdict DownInSuitFromOutside(const Move& m);
Verdict FixedWhileInProgress(const Move& m, BuildingRuleQuery& q);
Verdict PairedRanksFromBase(const Move& m);
Verdict PairedFoundations(const Move& m, BuildingRuleQuery& q);
Verdict SpacesByRowsOfEight(const Move& m);
Verdict UpInSuitFreeOnBlocks(const Move& m, bool towardsCentre);
Verdict DownInSuitFreeTowardsCentre(const Move& m);
Verdict AlternatingFromBase(const Move& m);
Verdict SpacesAfterStock(const Move& m);
Verdict DownAnySuitAfterPreviousFull(const Move& m);
Verdict FoundationsFromFixedPlaces(const Move& m);
Verdict OuterAndInnerPlaces(const Move& m);
Verdict TwelvePlaceNeighbours(const Move& m);
Verdict UpWrapFromFixedPlaces(const Move& m);
Verdict SpaceInColourOfBottoms(const Move& m);
Verdict FourOfEachRankInTurn(const Move& m);
Verdict DownFreeTowardsEdge(const Move& m);
Verdict UpOrDownByBase(const Move& m);
Verdict TableauCardOnlyToSpace(const Move& m);
Verdict DownWrapTopOfFanned(const Move& m);
Verdict DownFromTableauAnyElse(const Move& m);
Verdict SerpentineRows(const Move& m);
Verdict KnightJacks(const Move& m);
Verdict RankAndSuitByPlace(const Move& m);
Verdict DoubleOfPartnerBottom(const Move& m);
Verdict SameColourBalanced(const Move& m);
Verdict TriangleJump(const Move& m);
Verdict StepByRowPlace(const Move& m);
Verdict UpToSevenDownToEight(const Move& m);
Verdict DistinctSuitsPairedPiles(const Move& m);

}  // namespace special_rules
