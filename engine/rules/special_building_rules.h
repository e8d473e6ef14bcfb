#pragma once
// The building-rule codes 5 and above that have a test of their own. CheckBuildingRule hands every
// such code to CheckSpecialBuildingRule, the one place where these tests plug in.

// own
#include "engine/rules/building_rules.h"

enum class SpecialRuleVerdict {
    Refused,
    Accepted,
    // Go on with the common test of the suit relations and directions, with the query as the test
    // left it (some tests hand over with another code or direction).
    HandOver,
};

// The special building-rule codes, named for what they do; the number is the code the games file
// stores. Codes without a test of their own (6, 9, 10, 22, 59, 65, 66, 74, 84, 85, 88, 89, 90, ...)
// build by the common test and have no name here.
enum class SpecialCode : int {
    StartFoundationBySuitWithBase = 5,   // a special family decides
    DownAlternateWhileFirstPileEmpty = 7,
    PlainBuildEight = 8,  // the common test by the pile's direction, no suit condition
    NoQueenOnKingOrJack = 11,
    AnyCard = 12,
    PlainBuildThirteen = 13,  // as 8
    ByTwos = 14,
    ByThrees = 15,
    ByFours = 16,
    NotFromTableau = 17,
    TableauCardOnlyToEmptyPile = 18,
    NotFromTableauOrReserve = 19,
    UpAnySuitAceOnKing = 20,
    NotSameSuit = 21,
    UpInSuitWhileWasteEmpty = 23,
    InSuitNoQueenKingPair = 24,
    InSuitByTwosByDirection = 25,
    UpOrDownShortPile = 26,
    AlternateNotFromFoundationOrReserve = 27,
    UpOrDownAnySuitNoWrap = 28,
    UpToKingThenDown = 29,
    InSuitDirectionOfPile = 30,
    DownInSuitNothingOnAce = 31,
    UpInSuitNothingOnKing = 32,
    OneCardNotFromTableau = 33,
    DownAnySuitNoWrap = 34,
    UpOrDownAnySuitWrap = 35,
    DownWrapAfterPreviousFoundation = 36,
    Doubling = 37,
    KingSpaceWithWaste = 38,        // a special family decides while the waste holds cards
    UpAnySuitToJack = 39,
    RankOfDealCount = 40,
    ByTwosDistinctSuitStart = 41,
    UpInSuitKingByPartner = 42,
    InSuitByTwosNoWrap = 43,
    UpAnySuitToQueen = 44,
    KingSpaceDownWithWaste = 45,    // a special family decides while the waste holds cards
    UpToJackFromBase = 46,
    DownFromBaseNoQueen = 47,
    QueenSpaceWithWaste = 48,       // a special family decides while the waste holds cards
    UpToJackOnStartedPile = 49,
    DownFromBaseAfterPileAbove = 50,
    UpToJackInSuitOfPile = 51,
    DownFromBaseInSuitOfPileAbove = 52,
    UpWrapAfterFirstFoundation = 53,
    DownAnySuitSpaceFromOutside = 54,
    UpSameColourWasteFirst = 55,
    SameRankFromRight = 56,
    UpOrDownWrapAfterStock = 57,
    FoundationPairsByColour = 58,   // a special family starts the foundations
    UpOrDownInSuitNoWrap = 60,
    ByTwosInSuitTurning = 61,
    FaceCardsOnFoundation = 62,     // a special family decides
    InSuitFromOwnSide = 63,
    FoundationPairsByColourB = 64,  // a special family starts the foundations
    FromOutsideToSpace = 67,        // a special family decides
    UpOrDownAnySuitBothWraps = 68,
    AnyCardToSpace = 69,
    NeighbourToSpace = 70,
    JumpToSpace = 71,               // a special family decides
    JokerFoundation = 72,
    OneRankPerPile = 73,
    JokerFoundationJokerStarts = 75,
    AnyLowerRank = 76,
    FourOfEachRank = 77,
    UpInSuitAnyAceOnKing = 78,
    UpWrapReserveClosesFoundation = 79,
    UpOrDownInSuitNotFromTableau = 80,
    UpOrDownInSuitFromStock = 81,
    InSuitAfterStockDistinctSuits = 82,
    DownToPileRank = 83,
    UpInSuitCycle = 86,
    DownInSuitCycle = 87,
    ByOnesOrTwos = 91,
    AcesOnly = 92,
    ByThreesOwnRank = 93,
    DownAlternateByCode = 94,       // a special family decides for reserve cards
    UpInSuitByCode = 95,            // a special family decides for reserve cards
    InSuitDistinctSuitStart = 96,
    AddPartnerBase = 97,
    UpInSuitSevenOnAce = 98,
    UpInSuitFromFirstEight = 99,    // the stock and waste test asks a special family
    RowsOfEightFeedEachOther = 100, // the stock and waste test asks a special family
    HalvesOfRowsOfTen = 101,
    InSuitByFoundationTrend = 102,
    UpInSuitStopsAtPileRank = 104,
    DownInSuitWrapNoSpace = 105,
    InSuitByTwosFromBase = 106,
    UpOrDownInSuitAfterStock = 108,
    UpInSuitFreedColumns = 109,
    SevenAfterAceFromOwnPile = 110,
    InSuitByDirectionNotSecondRow = 111,
    UpOrDownInSuitNotSecondRow = 112,
    AdjacentGridPlace = 113,        // a special family decides
    UpInSuitFromTwoBlocks = 114,
    DownAlternateFromLowerBlock = 115,
    GridNeighbourOfThree = 116,     // a special family decides
    PyramidOfNine = 117,
    UpWrapAfterPreviousFull = 118,
    KingOfPartnerSuit = 120,
    DownInSuitFromJack = 121,
    StartFoundationBySuit = 122,    // a special family decides
    BaseRankAlternating = 123,
    OneFoundationCollectsARank = 124,
    TwoOfASuitAtMost = 125,
    SameRank = 126,
    UpInSuitToTwoSuits = 127,
    SharedSuitUpAndDown = 128,
    UpOrDownInSuitAfterStockNoSpace = 129,
    CornersThenInSuit = 130,
    InSuitWaitingForPiles = 131,
    UpAnySuitAfterPreviousFull = 132,
    DownByTwos = 133,
    FirstPileDownOthersUp = 134,
    AceFoundationAndKingFoundations = 135,
    AlternateSpacesAfterFullFoundations = 136,
    UpOrDownShortNotFromTableau = 137,
    UpThenDownOpenPlaces = 138,     // a special family decides for far places
    LinkedPlaces = 139,             // a special family decides
    TenCardFoundations = 140,
    KingsToFourthFoundation = 141,
    FromOwnPile = 142,
    DownInSuitReserveOrder = 143,
    UpInSuitReserveOrder = 144,
    AcesOnlyB = 147,
    TwosOfNewSuits = 148,
    ReversibleColumns = 149,        // a special family gives the direction
    GridColumnsDownInSuit = 150,    // a special family decides
    OpenGridCardUpInSuit = 151,     // a special family decides
    DownInSuitFromOutside = 152,
    FixedWhileInProgress = 153,
    PairedRanksFromBase = 155,
    PairedFoundations = 156,
    ReserveCardsOnly = 157,
    SpacesByRowsOfEight = 158,      // the stock and waste test asks a special family
    FreeTowardsCentre = 159,        // a special family decides
    DownInSuitFreeTowardsCentre = 160, // a special family decides
    AlternatingFromBase = 162,
    SpacesAfterStock = 163,
    UpAnySuitAfterPreviousFullB = 164,
    DownAnySuitAfterPreviousFull = 165,
    UpWrapFromRowOfFive = 166,
    GridNeighbourOfFive = 167,      // a special family decides
    FoundationsFromFixedPlaces = 168,
    OuterAndInnerPlaces = 169,      // a special family decides
    TwelvePlaceNeighbours = 170,    // a special family decides
    UpWrapFromFixedPlaces = 171,
    SpaceInColourOfBottoms = 172,
    FourOfEachRankInTurn = 173,
    FreeTowardsEdge = 174,          // a special family decides
    DownFreeTowardsEdge = 175,      // a special family decides
    UpOrDownByBase = 176,
    TableauCardOnlyToSpace = 177,
    UpWrapAnySuitToTwoSuits = 178,
    DownWrapTopOfFanned = 179,
    DownFromTableauAnyElse = 181,
    SerpentineRows = 182,           // a special family decides
    KnightJacks = 183,
    RankAndSuitByPlace = 184,
    DoubleOfPartnerBottom = 185,
    SameColourBalanced = 186,
    TriangleJump = 187,             // a special family decides
    StepByRowPlace = 188,
    UpToSevenDownToEight = 189,
    DistinctSuitsPairedPiles = 190,
    UpOrDownAfterStockNoSpace = 191,
    SumOfThirteenInSuit = 192,
    KingsOnly = 193,

    // Codes of our own games, after the shared ones.
    // As 135, but the up foundation's ace waits while its suit lies anywhere on foundations 1-3,
    // and foundations 1-3 start only once foundation 0 holds its ace.
    AceFoundationLeadsKingFoundations = 194,
};

// The own test of a special code (CheckBuildingRule calls it only for codes with HasOwnBuildingTest).
// Like every building-rule test it shows nothing; it may change nothing but the query it is given,
// with the one exception of the grid rule that records the place it accepts.
SpecialRuleVerdict CheckSpecialBuildingRule(BuildingRuleQuery& query);

// The code's test asks a routine of the special families (through their interface): the games
// checker's table of implemented codes lists it only once the families build that routine.
bool SpecialCodeAsksFamilies(int code);

// Whether the code's test reads where a card comes from or goes to (a pile's number, its row, its
// neighbours, a pile other than the target) rather than only the cards: two tableau piles under
// such a tableau rule, or under foundations whose rule reads where a card comes from, are not
// interchangeable. With `targetNumber` false, a test that reads only the number of the pile the
// card goes to (the foundation before it) does not count. False for the codes without a test of
// their own.
bool BuildingCodeReadsPlaces(int code, bool targetNumber);
