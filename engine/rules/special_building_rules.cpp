// own
#include "engine/rules/special_building_rules.h"
#include "engine/rules/special/rows.h"

// The one place where a special code finds its rule; the rules are in engine/rules/special/.

SpecialRuleVerdict CheckSpecialBuildingRule(BuildingRuleQuery& query)
{
    using namespace special_rules;
    const Move m(query);
    const auto code = static_cast<SpecialCode>(query.code);
    switch (code) {
        case SpecialCode::StartFoundationBySuitWithBase:
            return Decide(Families().CanStartFoundation(m.Card(), m.I(), true));
        case SpecialCode::DownAlternateWhileFirstPileEmpty:
            return DownAlternateWhileFirstPileEmpty(m);
        case SpecialCode::PlainBuildEight:
        case SpecialCode::PlainBuildThirteen:
            return Verdict::HandOver;
        case SpecialCode::NoQueenOnKingOrJack:
            return NoQueenOnKingOrJack(m);
        case SpecialCode::AnyCard:
            return Verdict::Accepted;
        case SpecialCode::ByTwos:
            return ByStep(m, 2);
        case SpecialCode::ByThrees:
            return ByStep(m, 3);
        case SpecialCode::ByFours:
            return ByStep(m, 4);
        case SpecialCode::NotFromTableau:
            return Decide(!FromTableau(m.L()));
        case SpecialCode::TableauCardOnlyToEmptyPile:
            return TableauCardOnlyToEmptyPile(m);
        case SpecialCode::NotFromTableauOrReserve:
            return Decide(!FromTableau(m.L()) && !FromReserve(m.L()));
        case SpecialCode::UpAnySuitAceOnKing:
            return UpAnySuitAceOnKing(m);
        case SpecialCode::NotSameSuit:
            return NotSameSuit(m);
        case SpecialCode::UpInSuitWhileWasteEmpty:
            return UpInSuitWhileWasteEmpty(m);
        case SpecialCode::InSuitNoQueenKingPair:
            return InSuitNoQueenKingPair(m);
        case SpecialCode::InSuitByTwosByDirection:
            return InSuitByTwosByDirection(m);
        case SpecialCode::UpOrDownShortPile:
            return UpOrDownShortPile(m);
        case SpecialCode::AlternateNotFromFoundationOrReserve:
            return AlternateNotFromFoundationOrReserve(m, query);
        case SpecialCode::UpOrDownAnySuitNoWrap:
            return Decide(m.Empty() || m.UpOrDown());
        case SpecialCode::UpToKingThenDown:
            return UpToKingThenDown(m);
        case SpecialCode::InSuitDirectionOfPile:
            return InSuitDirectionOfPile(m);
        case SpecialCode::DownInSuitNothingOnAce:
            return Decide(m.T() != 1 && m.SameSuit() && m.Down());
        case SpecialCode::UpInSuitNothingOnKing:
            return Decide(m.T() != 13 && m.SameSuit() && m.Up());
        case SpecialCode::OneCardNotFromTableau:
            return Decide(!FromTableau(m.L()) && Count(Tableau(m.I())) <= 1);
        case SpecialCode::DownAnySuitNoWrap:
            return m.Empty() ? Verdict::HandOver : Decide(m.Down());
        case SpecialCode::UpOrDownAnySuitWrap:
            return m.Empty() ? Verdict::HandOver : Decide(m.BothWraps());
        case SpecialCode::DownWrapAfterPreviousFoundation:
            return DownWrapAfterPreviousFoundation(m);
        case SpecialCode::Doubling:
            return Doubling(m);
        case SpecialCode::KingSpaceWithWaste:
            return SpaceOfRank(m, 13);
        case SpecialCode::UpAnySuitToJack:
            return UpAnySuitBelow(m, 12);
        case SpecialCode::RankOfDealCount:
            return RankOfDealCount(m);
        case SpecialCode::ByTwosDistinctSuitStart:
            return ByTwosDistinctSuitStart(m);
        case SpecialCode::UpInSuitKingByPartner:
            return UpInSuitKingByPartner(m);
        case SpecialCode::InSuitByTwosNoWrap:
            return Decide(m.SameSuit() && m.C() == m.T() + 2);
        case SpecialCode::UpAnySuitToQueen:
            return UpAnySuitBelow(m, 13);
        case SpecialCode::KingSpaceDownWithWaste:
            return KingSpaceDownWithWaste(m);
        case SpecialCode::QueenSpaceWithWaste:
            return SpaceOfRank(m, 12);
        case SpecialCode::UpToJackFromBase:
        case SpecialCode::UpToJackOnStartedPile:
        case SpecialCode::UpToJackInSuitOfPile:
            return UpToJackFromBase(m, code);
        case SpecialCode::DownFromBaseNoQueen:
        case SpecialCode::DownFromBaseAfterPileAbove:
        case SpecialCode::DownFromBaseInSuitOfPileAbove:
            return DownFromBase(m, code);
        case SpecialCode::UpWrapAfterFirstFoundation:
            return UpWrapAfterFirstFoundation(m);
        case SpecialCode::DownAnySuitSpaceFromOutside:
            return DownAnySuitSpaceFromOutside(m);
        case SpecialCode::UpSameColourWasteFirst:
            return UpSameColourWasteFirst(m);
        case SpecialCode::SameRankFromRight:
            return SameRankFromRight(m);
        case SpecialCode::UpOrDownWrapAfterStock:
            return Decide(Stock().empty() && m.BothWraps());
        case SpecialCode::FoundationPairsByColour:
        case SpecialCode::FoundationPairsByColourB:
            return FoundationPairsByColour(m);
        case SpecialCode::UpOrDownInSuitNoWrap:
            return Decide(m.Empty() || (m.UpOrDown() && m.SameSuit()));
        case SpecialCode::ByTwosInSuitTurning:
            return ByTwosInSuitTurning(m);
        case SpecialCode::FaceCardsOnFoundation:
            return Decide(Families().CanPlaceFaceCardOnFoundation(m.Card(), m.Top(), m.I()));
        case SpecialCode::InSuitFromOwnSide:
            return InSuitFromOwnSide(m);
        case SpecialCode::FromOutsideToSpace:
            return Decide(Families().CanPlaceFromOutside(m.Card(), m.I()));
        case SpecialCode::UpOrDownAnySuitBothWraps:
            return Decide(m.BothWraps());
        case SpecialCode::AnyCardToSpace:
            return Decide(Tableau(m.I()).empty());
        case SpecialCode::NeighbourToSpace:
            return NeighbourToSpace(m);
        case SpecialCode::JumpToSpace:
            return JumpToSpace(m);
        case SpecialCode::JokerFoundation:
        case SpecialCode::JokerFoundationJokerStarts:
            return JokerFoundation(m, code);
        case SpecialCode::OneRankPerPile:
            return Decide(m.C() == m.I() + 1);
        case SpecialCode::AnyLowerRank:
            return AnyLowerRank(m);
        case SpecialCode::FourOfEachRank:
            return FourOfEachRank(m);
        case SpecialCode::UpInSuitAnyAceOnKing:
            return UpInSuitAnyAceOnKing(m);
        case SpecialCode::UpWrapReserveClosesFoundation:
            return UpWrapReserveClosesFoundation(m);
        case SpecialCode::UpOrDownInSuitNotFromTableau:
            return UpOrDownInSuitNotFromTableau(m);
        case SpecialCode::UpOrDownInSuitFromStock:
            return UpOrDownInSuitFromStock(m);
        case SpecialCode::InSuitAfterStockDistinctSuits:
            return InSuitAfterStockDistinctSuits(m);
        case SpecialCode::DownToPileRank:
            return DownToPileRank(m);
        case SpecialCode::UpInSuitCycle:
            return UpInSuitCycle(m);
        case SpecialCode::DownInSuitCycle:
            return DownInSuitCycle(m);
        case SpecialCode::ByOnesOrTwos:
            return ByOnesOrTwos(m);
        case SpecialCode::AcesOnly:
            return Decide(m.C() == 1);
        case SpecialCode::ByThreesOwnRank:
            return ByThreesOwnRank(m);
        case SpecialCode::DownAlternateByCode:
            return DownAlternateByCode(m);
        case SpecialCode::UpInSuitByCode:
            return UpInSuitByCode(m);
        case SpecialCode::InSuitDistinctSuitStart:
            return InSuitDistinctSuitStart(m, query);
        case SpecialCode::AddPartnerBase:
            return AddPartnerBase(m);
        case SpecialCode::UpInSuitSevenOnAce:
            return UpInSuitSevenOnAce(m);
        case SpecialCode::UpInSuitFromFirstEight:
            return UpInSuitFromFirstEight(m);
        case SpecialCode::RowsOfEightFeedEachOther:
            return RowsOfEightFeedEachOther(m);
        case SpecialCode::HalvesOfRowsOfTen:
            return HalvesOfRowsOfTen(m);
        case SpecialCode::InSuitByFoundationTrend:
            return InSuitByFoundationTrend(m);
        case SpecialCode::UpInSuitStopsAtPileRank:
            return UpInSuitStopsAtPileRank(m);
        case SpecialCode::DownInSuitWrapNoSpace:
            return Decide(!Tableau(m.I()).empty() && m.SameSuit() && m.DownWrap());
        case SpecialCode::InSuitByTwosFromBase:
            return m.Empty() ? Decide(m.C() == GameParams.FoundationBase(m.I()))
                             : Decide(m.SameSuit() && m.C() == m.T() + 2);
        case SpecialCode::UpOrDownInSuitAfterStock:
            return Decide(Stock().empty() && (m.Empty() || (m.SameSuit() && m.BothWraps())));
        case SpecialCode::UpInSuitFreedColumns:
            return UpInSuitFreedColumns(m);
        case SpecialCode::SevenAfterAceFromOwnPile:
            return SevenAfterAceFromOwnPile(m);
        case SpecialCode::InSuitByDirectionNotSecondRow:
            return InSuitByDirectionNotSecondRow(m);
        case SpecialCode::UpOrDownInSuitNotSecondRow:
            return UpOrDownInSuitNotSecondRow(m);
        case SpecialCode::AdjacentGridPlace:
            return Decide(Families().IsAdjacentGridMove(m.I()));
        case SpecialCode::UpInSuitFromTwoBlocks:
            return UpInSuitFromTwoBlocks(m);
        case SpecialCode::DownAlternateFromLowerBlock:
            return DownAlternateFromLowerBlock(m);
        case SpecialCode::GridNeighbourOfThree:
            return GridNeighbourOfThree(m);
        case SpecialCode::PyramidOfNine:
            return PyramidOfNine(m);
        case SpecialCode::UpWrapAfterPreviousFull:
            return UpWrapAfterPreviousFull(m);
        case SpecialCode::KingOfPartnerSuit:
            return KingOfPartnerSuit(m);
        case SpecialCode::DownInSuitFromJack:
            return m.Empty() ? Decide(m.C() == 11) : Decide(m.SameSuit() && m.Down());
        case SpecialCode::StartFoundationBySuit:
            return Decide(Families().CanStartFoundation(m.Card(), m.I(), false));
        case SpecialCode::BaseRankAlternating:
            return BaseRankAlternating(m);
        case SpecialCode::OneFoundationCollectsARank:
            return OneFoundationCollectsARank(m);
        case SpecialCode::TwoOfASuitAtMost:
            return TwoOfASuitAtMost(m);
        case SpecialCode::SameRank:
            return Tableau(m.I()).empty() ? Verdict::Accepted : Decide(m.C() == m.T());
        case SpecialCode::UpInSuitToTwoSuits:
            return UpToTwoSuits(m, true);
        case SpecialCode::UpWrapAnySuitToTwoSuits:
            return UpToTwoSuits(m, false);
        case SpecialCode::SharedSuitUpAndDown:
            return SharedSuitUpAndDown(m);
        case SpecialCode::UpOrDownInSuitAfterStockNoSpace:
            return Decide(Stock().empty() && !Tableau(m.I()).empty() && m.SameSuit() && m.BothWraps());
        case SpecialCode::CornersThenInSuit:
            return CornersThenInSuit(m);
        case SpecialCode::InSuitWaitingForPiles:
            return InSuitWaitingForPiles(m);
        case SpecialCode::UpAnySuitAfterPreviousFull:
            return UpAnySuitAfterPreviousFull(m);
        case SpecialCode::DownByTwos:
            return Tableau(m.I()).empty()
                       ? Verdict::Accepted
                       : Decide(m.C() == m.T() - 2 || (m.T() == 1 && m.C() == 12) || (m.T() == 2 && m.C() == 13));
        case SpecialCode::FirstPileDownOthersUp:
            return FirstPileDownOthersUp(m);
        case SpecialCode::AceFoundationAndKingFoundations:
            return AceFoundationAndKingFoundations(m);
        case SpecialCode::AceFoundationLeadsKingFoundations:
            return AceFoundationLeadsKingFoundations(m);
        case SpecialCode::AlternateSpacesAfterFullFoundations:
            return AlternateSpacesAfterFullFoundations(m, query);
        case SpecialCode::UpOrDownShortNotFromTableau:
            return UpOrDownShortNotFromTableau(m);
        case SpecialCode::UpThenDownOpenPlaces:
            return UpThenDownOpenPlaces(m);
        case SpecialCode::LinkedPlaces:
            return LinkedPlaces(m);
        case SpecialCode::TenCardFoundations:
            return TenCardFoundations(m);
        case SpecialCode::KingsToFourthFoundation:
            return Decide(!FromTableau(m.L()) && (m.I() == 3 ? m.C() == 13 : m.C() != 13));
        case SpecialCode::FromOwnPile:
            return FromOwnPile(m);
        case SpecialCode::DownInSuitReserveOrder:
            return DownInSuitReserveOrder(m);
        case SpecialCode::UpInSuitReserveOrder:
            return UpInSuitReserveOrder(m);
        case SpecialCode::AcesOnlyB:
            return Decide(m.C() == 1);
        case SpecialCode::TwosOfNewSuits:
            return Decide(m.C() == 2 && SuitsDistinctInString(Tableau(1), m.Card()));
        case SpecialCode::ReversibleColumns:
            return ReversibleColumns(m);
        case SpecialCode::GridColumnsDownInSuit:
            return GridColumnsDownInSuit(m);
        case SpecialCode::OpenGridCardUpInSuit:
            return OpenGridCardUpInSuit(m);
        case SpecialCode::DownInSuitFromOutside:
            return DownInSuitFromOutside(m);
        case SpecialCode::FixedWhileInProgress:
            return FixedWhileInProgress(m, query);
        case SpecialCode::PairedRanksFromBase:
            return PairedRanksFromBase(m);
        case SpecialCode::PairedFoundations:
            return PairedFoundations(m, query);
        case SpecialCode::ReserveCardsOnly:
            return Decide(FromReserve(m.L()));
        case SpecialCode::SpacesByRowsOfEight:
            return SpacesByRowsOfEight(m);
        case SpecialCode::FreeTowardsCentre:
            return UpInSuitFreeOnBlocks(m, true);
        case SpecialCode::FreeTowardsEdge:
            return UpInSuitFreeOnBlocks(m, false);
        case SpecialCode::DownInSuitFreeTowardsCentre:
            return DownInSuitFreeTowardsCentre(m);
        case SpecialCode::AlternatingFromBase:
            return AlternatingFromBase(m);
        case SpecialCode::SpacesAfterStock:
            return SpacesAfterStock(m);
        case SpecialCode::UpAnySuitAfterPreviousFullB:
            return Decide(PreviousFoundationFull(m) && (Foundation(m.I()).empty() ? m.C() == 1 : m.Up()));
        case SpecialCode::DownAnySuitAfterPreviousFull:
            return DownAnySuitAfterPreviousFull(m);
        case SpecialCode::UpWrapFromRowOfFive:
            return Decide(m.UpWrap() && ((m.L() >= 16 && m.L() <= 20) || m.L() == WasteLocation));
        case SpecialCode::GridNeighbourOfFive:
            if (!Families().GridAdjacent5(m.L() - 1, m.I()))
                return Verdict::Refused;
            return Tableau(m.I()).empty() ? Decide((m.L() - 1) / 5 == m.I() / 5) : Decide(m.BothWraps());
        case SpecialCode::FoundationsFromFixedPlaces:
            return FoundationsFromFixedPlaces(m);
        case SpecialCode::OuterAndInnerPlaces:
            return OuterAndInnerPlaces(m);
        case SpecialCode::TwelvePlaceNeighbours:
            return TwelvePlaceNeighbours(m);
        case SpecialCode::UpWrapFromFixedPlaces:
            return UpWrapFromFixedPlaces(m);
        case SpecialCode::SpaceInColourOfBottoms:
            return SpaceInColourOfBottoms(m);
        case SpecialCode::FourOfEachRankInTurn:
            return FourOfEachRankInTurn(m);
        case SpecialCode::DownFreeTowardsEdge:
            return DownFreeTowardsEdge(m);
        case SpecialCode::UpOrDownByBase:
            return UpOrDownByBase(m);
        case SpecialCode::TableauCardOnlyToSpace:
            return TableauCardOnlyToSpace(m);
        case SpecialCode::DownWrapTopOfFanned:
            return DownWrapTopOfFanned(m);
        case SpecialCode::DownFromTableauAnyElse:
            return DownFromTableauAnyElse(m);
        case SpecialCode::SerpentineRows:
            return SerpentineRows(m);
        case SpecialCode::KnightJacks:
            return KnightJacks(m);
        case SpecialCode::RankAndSuitByPlace:
            return RankAndSuitByPlace(m);
        case SpecialCode::DoubleOfPartnerBottom:
            return DoubleOfPartnerBottom(m);
        case SpecialCode::SameColourBalanced:
            return SameColourBalanced(m);
        case SpecialCode::TriangleJump:
            return TriangleJump(m);
        case SpecialCode::StepByRowPlace:
            return StepByRowPlace(m);
        case SpecialCode::UpToSevenDownToEight:
            return UpToSevenDownToEight(m);
        case SpecialCode::DistinctSuitsPairedPiles:
            return DistinctSuitsPairedPiles(m);
        case SpecialCode::UpOrDownAfterStockNoSpace:
            return Decide(Stock().empty() && !Tableau(m.I()).empty() && m.UpOrDown());
        case SpecialCode::SumOfThirteenInSuit:
            return Decide(!Tableau(m.I()).empty() && m.SameSuit() && m.T() + m.C() == 13);
        case SpecialCode::KingsOnly:
            return Decide(m.C() == 13);
    }
    // A special code whose test is not in place refuses every card: a game that uses it cannot
    // be played into a position its rules forbid.
    return Verdict::Refused;
}

bool SpecialCodeAsksFamilies(int code)
{
    switch (static_cast<SpecialCode>(code)) {
        case SpecialCode::StartFoundationBySuitWithBase:
        case SpecialCode::KingSpaceWithWaste:
        case SpecialCode::KingSpaceDownWithWaste:
        case SpecialCode::QueenSpaceWithWaste:
        case SpecialCode::FoundationPairsByColour:
        case SpecialCode::FoundationPairsByColourB:
        case SpecialCode::FaceCardsOnFoundation:
        case SpecialCode::FromOutsideToSpace:
        case SpecialCode::JumpToSpace:
        case SpecialCode::DownAlternateByCode:
        case SpecialCode::UpInSuitByCode:
        case SpecialCode::UpInSuitFromFirstEight:
        case SpecialCode::RowsOfEightFeedEachOther:
        case SpecialCode::AdjacentGridPlace:
        case SpecialCode::GridNeighbourOfThree:
        case SpecialCode::StartFoundationBySuit:
        case SpecialCode::UpThenDownOpenPlaces:
        case SpecialCode::LinkedPlaces:
        case SpecialCode::ReversibleColumns:
        case SpecialCode::GridColumnsDownInSuit:
        case SpecialCode::OpenGridCardUpInSuit:
        case SpecialCode::SpacesByRowsOfEight:
        case SpecialCode::FreeTowardsCentre:
        case SpecialCode::DownInSuitFreeTowardsCentre:
        case SpecialCode::GridNeighbourOfFive:
        case SpecialCode::OuterAndInnerPlaces:
        case SpecialCode::TwelvePlaceNeighbours:
        case SpecialCode::FreeTowardsEdge:
        case SpecialCode::DownFreeTowardsEdge:
        case SpecialCode::SerpentineRows:
        case SpecialCode::TriangleJump:
            return true;
        default:
            return false;
    }
}

bool BuildingCodeReadsPlaces(int code, bool targetNumber)
{
    if (!HasOwnBuildingTest(code))
        return false;
    switch (static_cast<SpecialCode>(code)) {
        // The tests that read the target pile's number (a foundation's place in its row, its base,
        // the foundation before it or its partner, the reserve of the same number) and nothing else
        // of where the card goes or comes from.
        case SpecialCode::UpOrDownShortPile:
        case SpecialCode::DownWrapAfterPreviousFoundation:
        case SpecialCode::ByTwosDistinctSuitStart:
        case SpecialCode::UpInSuitKingByPartner:
        case SpecialCode::UpToJackFromBase:
        case SpecialCode::UpToJackOnStartedPile:
        case SpecialCode::UpToJackInSuitOfPile:
        case SpecialCode::UpWrapAfterFirstFoundation:
        case SpecialCode::UpSameColourWasteFirst:
        case SpecialCode::JokerFoundation:
        case SpecialCode::JokerFoundationJokerStarts:
        case SpecialCode::OneRankPerPile:
        case SpecialCode::DownToPileRank:
        case SpecialCode::AddPartnerBase:
        case SpecialCode::UpInSuitSevenOnAce:
        case SpecialCode::UpInSuitStopsAtPileRank:
        case SpecialCode::InSuitByTwosFromBase:
        case SpecialCode::KingOfPartnerSuit:
        case SpecialCode::OneFoundationCollectsARank:
        case SpecialCode::UpInSuitToTwoSuits:
        case SpecialCode::UpWrapAnySuitToTwoSuits:
        case SpecialCode::SharedSuitUpAndDown:
        case SpecialCode::AceFoundationAndKingFoundations:
        case SpecialCode::AceFoundationLeadsKingFoundations:
        case SpecialCode::AlternateSpacesAfterFullFoundations:
        case SpecialCode::KingsToFourthFoundation:
        case SpecialCode::PairedFoundations:
        case SpecialCode::AlternatingFromBase:
        case SpecialCode::UpOrDownByBase:
        case SpecialCode::DownWrapTopOfFanned:
        case SpecialCode::RankAndSuitByPlace:
        case SpecialCode::SameColourBalanced:
        case SpecialCode::StepByRowPlace:
        case SpecialCode::UpToSevenDownToEight:
        case SpecialCode::UpToKingThenDown:
        case SpecialCode::ByTwosInSuitTurning:
        case SpecialCode::FourOfEachRank:
        case SpecialCode::UpInSuitAnyAceOnKing:
        case SpecialCode::UpOrDownInSuitFromStock:
        case SpecialCode::InSuitAfterStockDistinctSuits:
        case SpecialCode::InSuitDistinctSuitStart:
        case SpecialCode::UpWrapAfterPreviousFull:
        case SpecialCode::BaseRankAlternating:
        case SpecialCode::TwoOfASuitAtMost:
        case SpecialCode::UpAnySuitAfterPreviousFull:
        case SpecialCode::TenCardFoundations:
        case SpecialCode::UpAnySuitAfterPreviousFullB:
        case SpecialCode::DownAnySuitAfterPreviousFull:
            return targetNumber;
        // The tests that look at the cards alone (and at the target pile's own cards, the stock, the
        // waste, the first foundation, the kind of pile a card comes from). Every other test, and a
        // test added later until it is listed here, counts as reading places.
        case SpecialCode::PlainBuildEight:
        case SpecialCode::PlainBuildThirteen:
        case SpecialCode::NoQueenOnKingOrJack:
        case SpecialCode::AnyCard:
        case SpecialCode::ByTwos:
        case SpecialCode::ByThrees:
        case SpecialCode::ByFours:
        case SpecialCode::NotFromTableau:
        case SpecialCode::TableauCardOnlyToEmptyPile:
        case SpecialCode::NotFromTableauOrReserve:
        case SpecialCode::UpAnySuitAceOnKing:
        case SpecialCode::NotSameSuit:
        case SpecialCode::UpInSuitWhileWasteEmpty:
        case SpecialCode::InSuitNoQueenKingPair:
        case SpecialCode::InSuitByTwosByDirection:
        case SpecialCode::UpOrDownAnySuitNoWrap:
        case SpecialCode::InSuitDirectionOfPile:
        case SpecialCode::DownInSuitNothingOnAce:
        case SpecialCode::UpInSuitNothingOnKing:
        case SpecialCode::OneCardNotFromTableau:
        case SpecialCode::DownAnySuitNoWrap:
        case SpecialCode::UpOrDownAnySuitWrap:
        case SpecialCode::Doubling:
        case SpecialCode::UpAnySuitToJack:
        case SpecialCode::RankOfDealCount:
        case SpecialCode::InSuitByTwosNoWrap:
        case SpecialCode::UpAnySuitToQueen:
        case SpecialCode::UpOrDownWrapAfterStock:
        case SpecialCode::UpOrDownInSuitNoWrap:
        case SpecialCode::UpOrDownAnySuitBothWraps:
        case SpecialCode::AnyCardToSpace:
        case SpecialCode::AnyLowerRank:
        case SpecialCode::UpInSuitCycle:
        case SpecialCode::DownInSuitCycle:
        case SpecialCode::ByOnesOrTwos:
        case SpecialCode::AcesOnly:
        case SpecialCode::DownInSuitWrapNoSpace:
        case SpecialCode::UpOrDownInSuitAfterStock:
        case SpecialCode::DownInSuitFromJack:
        case SpecialCode::SameRank:
        case SpecialCode::UpOrDownInSuitAfterStockNoSpace:
        case SpecialCode::DownByTwos:
        case SpecialCode::AcesOnlyB:
        case SpecialCode::ReserveCardsOnly:
        case SpecialCode::SpacesAfterStock:
        case SpecialCode::FourOfEachRankInTurn:
        case SpecialCode::TableauCardOnlyToSpace:
        case SpecialCode::DownFromTableauAnyElse:
        case SpecialCode::UpOrDownAfterStockNoSpace:
        case SpecialCode::SumOfThirteenInSuit:
        case SpecialCode::KingsOnly:
            return false;
        default:
            return true;
    }
}
