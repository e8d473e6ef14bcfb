#pragma once
// The special-family codes (GameParams.SpecialFamily(), the games files' SpecialFamily) by name:
// the engine's dispatch points, the painter and special/ test `family == Family::PokerSquaresA`
// instead of a bare number. The numbers never change: the games files store them. The codes are
// plain ints in a namespace of their own, so they compare with the int the games file gives and
// serve as case labels of a switch on it.

// own
#include "engine/params/game_params.h"

namespace Family {
enum Code : int {
    // Plain game.
    None = 0,
    // Removal selection: four 10s, jacks, queens or kings, or number cards adding up to GameParams[41].
    SumTargetOrFourFaces = 1,
    // A clicked tableau card goes onto the waste when the building rule accepts it; drag mode forced.
    ToWasteByRuleA = 2,
    // Selected cards adding up to 14 are removed ("Selezionate_Dest").
    FourteenSelection = 3,
    // Uncovered cards adding up to 13 removed; a joker may stand in.
    ThirteensCoveredJoker = 4,
    // A selection of two cards.
    TwoCardSelection = 7,
    // Pairs of touching cards on a five-column grid; stock cards dealt to the tableau ("Stock_To_Pile_Monte_Carlo").
    AdjacentPairsA = 8,
    // Poker squares on a 5 x 5 grid.
    PokerSquaresA = 9,
    // Foundation i builds by steps of i; next-rank boxes.
    FoundationStepLabels = 10,
    // A deal of its own.
    DealOfItsOwn = 11,
    // A clicked card goes onto the waste when one rank above or below its top (king-ace wrap); drag mode forced.
    ToWasteUpOrDown = 12,
    // Equal-rank pairs from tableau and waste; uncovered cards turned up.
    EqualRankPairsWasteFaceUp = 14,
    // As 2.
    ToWasteByRuleB = 15,
    // Equal-rank pairs from tableau and waste.
    EqualRankPairsWaste = 16,
    // Pairs adding up to 11, or jack-queen-king.
    ElevensAndFaceTriples = 17,
    // An ace alone, or a face card with three number cards adding up to 18.
    FaceAndEighteen = 18,
    // A drop rule of its own.
    DropRuleOfItsOwn = 19,
    // A selection of neighbouring cards in a row.
    ContiguousRowSelection = 20,
    // A contiguous selection goes when its two outer neighbours match.
    NeighbourMatchA = 21,
    // As 21, with a deal of its own.
    NeighbourMatchB = 22,
    // Waste cards in cycles of twenty; foundation play only at a full cycle.
    TwentyCount = 23,
    // Pairs adding up to 9, or 10-jack-queen-king.
    NinesAndFaceQuartets = 24,
    // Equal-rank pairs; face-down cards turned up.
    EqualRankPairs = 25,
    // As 17 with face-down cards turned up.
    ElevensFaceDown = 26,
    // Won with one card per tableau pile.
    OneCardPerPile = 27,
    // Counters of its own.
    CountersOfTheirOwn = 28,
    // The top four cards of one rank of a pile go to the waste.
    FourOfAKindTops = 29,
    // Jacks and kings start foundations; the related card follows.
    JackKingFoundations = 30,
    // Won with one ace per tableau pile.
    AcePerPile = 31,
    // Gaps: a card goes right of its predecessor of the same suit.
    GapsSuitSequence = 32,
    // A path of touching cards across a 7 x 4 grid is removed.
    PathSelection = 33,
    // Won by score; a score formula of its own.
    WonByScoreFormula = 34,
    // Won by score; score -CardCount + 10 per card on the second waste.
    WonByDiscardScore = 35,
    // Memory: an ascending run from the ace.
    MemoryAceToKing = 36,
    // Memory: pairs of the same card of two decks.
    MemoryPairs = 37,
    // Memory: twins placed under ten foundation cards.
    MemoryForgetMeNot = 38,
    // Memory: pairs of equal rank.
    MemoryConcentration = 39,
    // Clock-like rotation of piles.
    ClockRotation = 40,
    // A contiguous selection in a row.
    ContiguousRowPick = 41,
    // Each pile shows its count or "Completed".
    PileProgress = 42,
    // Won with a pile of exactly 9 down to ace.
    NineToAceRun = 43,
    // Won when the top ranks add up to 91.
    SumNinetyOne = 44,
    // Pairs in one row or column of a 4-column grid are removed.
    SameRowOrColumnPairs = 45,
    // Gaps with a score of its own.
    GapsScored = 46,
    // Three rows of seven close their gaps to the left.
    RowCompaction = 47,
    // A card onto the card one or three places to its left.
    MatchOneOrThreeLeft = 48,
    // The reserve is dealt only when no foundation is empty.
    FillFoundationsBeforeDeal = 49,
    // Foundations of the second half need a sum; next-rank boxes.
    FoundationSumLabels = 50,
    // The stock is dealt only when no tableau pile is empty.
    FillTableauBeforeDeal = 51,
    // Won with eight cards in the first reserve and nothing else.
    EightInFirstReserve = 52,
    // Click ranges of their own.
    ClickRangesA = 53,
    // Click ranges of their own.
    ClickRangesB = 54,
    // A selection of one suit.
    OneSuitSelection = 55,
    // A stock click plays the card to the pile of its rank, chained.
    StockToRankPiles = 56,
    // A 4 x 4 grid whose rows must meet their targets.
    RowSums = 57,
    // Five foundation cards must add up to a target from the game number.
    FiveCardSum = 58,
    // As 9.
    PokerSquaresB = 59,
    // The second row must be filled before play goes on.
    FillSecondRow = 60,
    // The face-up deal is turned down after three seconds; a wrong move ends the game.
    TimedFaceDown = 61,
    // Won with the stock and tableau piles 1 to 9 empty.
    NinePilesCleared = 62,
    // Moves of its own; won as 49.
    ExchangeMovesWonAsFortyNine = 63,
    // Groups of up to three cards scored by baccarat points.
    BaccaratPoints = 64,
    // The current suit shown in a box.
    SuitIndicator = 65,
    // Its saved games are read by a branch of their own in the saved-game reader.
    SavedGameBranch = 66,
    // As 4 without the joker.
    ThirteensCoveredA = 67,
    // The next card each foundation needs.
    FoundationNextCards = 68,
    // A pile of four of a kind goes to the second waste.
    FourCardPileDiscard = 69,
    // As 21 with a redeal.
    NeighbourMatchRedeal = 70,
    // One exchange of two cards per game; empty places filled from the last pile.
    SwapAndFill = 71,
    // Won with five cards on every tableau pile.
    FivePerPile = 72,
    // Won with king, queen, jack on every pile; a stock click redeals.
    KingQueenJackPiles = 73,
    // Gaps on a 4 x 13 grid with column-sum boxes.
    GapsColumnSums = 74,
    // Pairs in one row or column of a 21-place cross; piles shift left.
    TwentyOnePlaceShift = 75,
    // Cribbage hands with crib and starter.
    CribbageHands = 76,
    // Cribbage square on a 4 x 4 grid.
    CribbageSquare = 77,
    // Won with everything cleared.
    ClearAllWithReserves = 78,
    // Tableau piles 3-10 build down, or up after a reversal, by a direction digit per pile.
    AscendingDescending = 79,
    // Gaps filled from the stock; empty slots stripped after a move.
    GapsFromStock = 80,
    // A 3 x 3 magic square.
    MagicSquare = 81,
    // Score -104 + 5 per card on the first eight piles.
    PileCountScore = 82,
    // Removal of uncovered cards over rows of seven.
    UncoveredRowsOfSeven = 83,
    // As 8.
    AdjacentPairsB = 84,
    // Three consecutive ranks (king-ace wrap) are removed.
    ThreeCardRuns = 85,
    // A row or column of a 4 x 4 grid holding a run of four goes to the second waste.
    RunsOfFourGrid = 86,
    // As 67; won when only gaps remain.
    ThirteensCoveredB = 87,
    // Two piles with the same rank sequence are emptied and refilled.
    EqualSequences = 88,
    // A 4 x 5 grid refilled by gravity.
    GravityGrid = 89,
    // A card put on a card of the other colour sends that card back.
    SplitByColour = 90,
    // A click collects a run of 13.
    CollectRunsOnClick = 91,
    // Runs of 13 collected after each move.
    CollectRunsAfterMove = 92,
    // One foundation with its next rank and the cards left.
    SingleFoundationCount = 93,
    // A win test shared with 65.
    SuitIndicatorWin = 94,
    // As 8.
    AdjacentPairsC = 95,
    // Chess moves on a 4 x 13 board.
    ChessMoves = 96,
    // Moves between paired rows.
    PairedRows = 97,
    // As 96; won within 8 moves.
    ChessMovesEight = 98,
    // The bottom card of a two-card pile goes to the second waste; won within 18 moves.
    TwoCardPiles = 99,
    // As 40 with rows of one suit.
    ClockRows = 100,
    // Won when no tableau pile is empty.
    AllPilesFilled = 101,
    // Jumps on a diamond of 13 places remove the card jumped over; score -CardCount + 10 per removed card.
    TriangleNeighbourPairs = 102,
    // Top pairs of one suit adding up to 13 go to foundation 1.
    ThirteenSuitPairs = 103,

    // Families of our own games, after the shared codes 1 to 103: what a shared code does stays
    // as it is for every game that names it. Each plays as the family it names where its comment
    // says nothing else.

    // Pairs adding up to ten, or two jacks, two queens or two kings; a ten never goes. Won once the
    // stock is dealt out and only tens are left on the table.
    TenPairsFaceTwins = 104,
    // As 96; won when the first row reads ace to king, the rows under it room to move, and scored
    // by the first row alone.
    ChessMovesFirstRow = 105,
    // As 33, a step going up to two ranks round the corner (a king and a 2 are two apart); won when
    // the stock and the waste are empty: every card of the deck has come onto the rows.
    PathSelectionWide = 106,
};
}  // namespace Family

// The twenty-count family's cycle: its column cards go up at every this many cards put on a column.
inline constexpr int TwentyCountCycle = 20;

// The four memory families, played by guesses at face-down cards.
inline bool IsMemoryFamily(int family)
{
    return family >= Family::MemoryAceToKing && family <= Family::MemoryConcentration;
}

// The families whose rules read no tableau pile's place: what they do after a move (four of a kind
// discarded, two equal columns cleared and refilled in turn, a top pair sent home, the cards on the
// columns counted) looks at each pile alone or at piles pairwise. Their tableau piles are alike
// where the piles' rules are.
inline bool FamilyIgnoresPilePlaces(int family)
{
    return family == Family::FourCardPileDiscard || family == Family::EqualSequences ||
           family == Family::ThirteenSuitPairs || family == Family::PileCountScore;
}

// The path families: a selection of touching cards across four rows of seven is taken off.
inline bool IsPathFamily(int family)
{
    return family == Family::PathSelection || family == Family::PathSelectionWide;
}

// The chess-board families of four rows of thirteen: a card moves as the chess piece of its rank
// and trades places with the card it lands on.
inline bool IsChessBoardFamily(int family)
{
    return family == Family::ChessMoves || family == Family::ChessMovesEight ||
           family == Family::ChessMovesFirstRow;
}

// The family of the game being played.
inline Family::Code CurrentFamily() { return static_cast<Family::Code>(GameParams.SpecialFamily()); }
