// own
#include "engine/rules/scoring.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/services/records_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/services/special_families_services.h"
#include "engine/game/end_game.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/drop_play.h"
#include "engine/play/move_execution.h"
#include "engine/play/row_drop.h"
#include "engine/model/table_services.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "engine/game/game_won.h"

// std
#include <algorithm>
#include <string>
#include <vector>

namespace scoring_impl {
namespace {

int Slots(const std::string& pile) { return static_cast<int>(pile.size() / 3); }

int CardAtSlot(const std::string& pile, int k) { return PileCardAt(pile, k - 1); }

int RankAtSlot(const std::string& pile, int k)
{
    const int card = CardAtSlot(pile, k);
    return card > 0 ? CardRank(card) : 0;
}

bool FaceUpAt(const std::string& pile, int k)
{
    const int card = CardAtSlot(pile, k);
    return card > 0 && !IsCardFaceDown(card);
}

int TableauCountInPlay() { return std::clamp(GameParams.TableauCount(), 0, MaxTableauPiles); }
int FoundationCountInPlay() { return std::clamp(GameParams.FoundationCount(), 0, MaxFoundations); }
int ReserveCountInPlay() { return std::clamp(GameParams.ReserveCount(), 0, MaxReserves); }

const std::string& TableauPile(int i) { return TableauPiles[static_cast<std::size_t>(i)]; }
const std::string& SecondWaste() { return StockPiles[2]; }

int SumSlots(const PileList& piles, int count)
{
    int total = 0;
    for (int i = 0; i < count && i < static_cast<int>(piles.size()); ++i)
        total += Slots(piles[static_cast<std::size_t>(i)]);
    return total;
}

int TableauCards() { return SumSlots(TableauPiles, TableauCountInPlay()); }
int FoundationCards() { return SumSlots(FoundationPiles, FoundationCountInPlay()); }
int ReserveCards() { return SumSlots(ReservePiles, ReserveCountInPlay()); }

bool StandardScoring() { return GetSetting(SettingsRecord::ScoringMode) == "01"; }

// Family 32: 5 for a 2 in slot 1, then 5 for each slot that follows the one below it by suit.
int RisingRowsScore()
{
    int score = 0;
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        const int slots = Slots(pile);
        const bool startsWithTwo = RankAtSlot(pile, 1) == 2;
        if (startsWithTwo)
            score += 5;
        for (int k = 2; k < slots; ++k) {
            if (k == 2 && !startsWithTwo)
                break;
            const int below = CardAtSlot(pile, k - 1);
            const int card = CardAtSlot(pile, k);
            if (below <= 0 || card <= 0 || CardSuit(card) != CardSuit(below) || CardRank(card) != CardRank(below) + 1)
                break;
            score += 5;
        }
    }
    return score;
}

// Family 34: 10 for each pile k, from pile 1 on, whose bottom card has code k or k + 13.
int BottomCodesScore()
{
    int score = 0;
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        if (pile.empty())
            break;
        const int bottom = CardAtSlot(pile, 1);
        const int k = i + 1;
        if (bottom != k && bottom != k + 13)
            break;
        score += 10;
    }
    return score;
}

// Family 40: 5 for every face-up card of pile k whose rank is k.
int RankPileScore()
{
    int score = 0;
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        for (int k = 1; k <= Slots(pile); ++k) {
            if (FaceUpAt(pile, k) && RankAtSlot(pile, k) == i + 1)
                score += 5;
        }
    }
    return score;
}

// Family 42: 5 for each card that continues the rank sequence begun by its pile's bottom card.
int RankProgressScore()
{
    int score = 0;
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        if (pile.empty())
            continue;
        int rank = RankAtSlot(pile, 1);
        for (int k = 1; k <= Slots(pile); ++k) {
            if (CardAtSlot(pile, k) > 0 && RankAtSlot(pile, k) == rank)
                score += 5;
            rank = rank >= 13 ? 1 : rank + 1;
        }
    }
    return score;
}

bool IsNineDownToAce(const std::string& pile)
{
    if (Slots(pile) != 9)
        return false;
    for (int k = 1; k <= 9; ++k) {
        if (RankAtSlot(pile, k) != 10 - k)
            return false;
    }
    return true;
}

// Family 73: a face-up king, queen and jack from the bottom, each scoring only after the one below.
int KingQueenJackScore()
{
    int score = 0;
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        const int slots = Slots(pile);
        for (int k = 1; k <= 3 && k <= slots; ++k) {
            if (!FaceUpAt(pile, k) || RankAtSlot(pile, k) != 14 - k)
                break;
            score += 5;
        }
    }
    return score;
}

// Family 74: 20 for each column of the 4 x 13 grid whose four ranks add up to 30 (a gap spoils it).
int ColumnSumsScore()
{
    int score = 0;
    for (int j = 1; j <= 13; ++j) {
        int total = 0;
        for (int row = 0; row < 4; ++row) {
            const int rank = RankAtSlot(TableauPile(row), j);
            if (rank == 0) {
                total = 100;
                break;
            }
            total += rank;
        }
        if (total == 30)
            score += 20;
    }
    return score;
}

// The board value of a card of rank k standing in place k.
int BoardValue(int rank) { return rank == 13 ? 10 : rank == 12 ? 9 : rank % 2 == 0 ? 5 : 3; }

// Family 96: a card of rank k in slot k of any tableau pile scores by its rank.
int BoardValuesScore()
{
    int score = 0;
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        for (int k = 1; k <= Slots(pile); ++k) {
            if (CardAtSlot(pile, k) > 0 && RankAtSlot(pile, k) == k)
                score += BoardValue(k);
        }
    }
    return score;
}

// Family 105: a card of rank k in place k of the first row scores four times by its rank (the
// whole row 248, as a board of four such rows would). A place of the row still waiting scores 3
// when a card of its rank could trade into it with one move (the card moving there, or the card
// there moving onto it): the search sees the move that readies a card as a step forward.
int FirstRowBoardScore()
{
    int score = 0;
    if (TableauCountInPlay() < 1)
        return score;
    const std::string& row = TableauPile(0);
    const int places = std::min(Slots(row), 13);
    bool waiting[14] = {};
    for (int k = 1; k <= places; ++k) {
        if (CardAtSlot(row, k) > 0 && RankAtSlot(row, k) == k) {
            score += 4 * BoardValue(k);
            continue;
        }
        waiting[k] = true;
    }
    ISpecialFamilies& families = Services::SpecialFamilies();
    const PlaceDropQuestion asking;
    bool ready[14] = {};
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        for (int slot = 1; slot <= Slots(pile); ++slot) {
            const int card = CardAtSlot(pile, slot);
            const int rank = card > 0 ? CardRank(card) : 0;
            if (rank < 1 || rank > places || !waiting[rank] || ready[rank] || (i == 0 && slot == rank))
                continue;
            const int there = CardAtSlot(row, rank);
            ready[rank] = families.MoveCardOnBoard(card, 0, rank, true) ||
                          (there > 0 && families.MoveCardOnBoard(there, i, slot, true));
        }
    }
    for (int k = 1; k <= places; ++k)
        score += ready[k] ? 3 : 0;
    return score;
}

// Family 98: 10 for each of slots 1 to 4 whose colour fits red, black, red, black.
int RedBlackScore()
{
    int score = 0;
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        for (int k = 1; k <= 4; ++k) {
            const int card = CardAtSlot(pile, k);
            if (card > 0 && IsRedCard(card) == (k % 2 == 1))
                score += 10;
        }
    }
    return score;
}

// Family 100: 5 for each pile k whose bottom card is face up and of rank ((k - 1) mod 10) + 1.
int ClockRanksScore()
{
    int score = 0;
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        const std::string& pile = TableauPile(i);
        if (FaceUpAt(pile, 1) && RankAtSlot(pile, 1) == i % 10 + 1)
            score += 5;
    }
    return score;
}

// Family 19: the row has no foundation, so its progress is the places it closed up: 5 for every
// card laid onto another place, and 5 more once the whole row stands in one place, so that a won
// row reaches the standard top score of four points a card.
int ClosedPlacesScore()
{
    const std::vector<std::vector<int>> places = RowPlaces(TableauPiles.empty() ? std::string() : TableauPile(0));
    int covered = 0;
    for (const std::vector<int>& place : places)
        covered += static_cast<int>(place.size()) - 1;
    return 5 * covered + (places.size() == 1 ? 5 : 0);
}

// The last n characters of the text; empty when n is not positive.
std::string LastChars(const std::string& text, long long n)
{
    if (n <= 0)
        return {};
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(n));
    return text.substr(text.size() - count);
}

// Family 64: every group of cards that reached the second waste in one recorded move scores its
// baccarat points once; so does the group the current second waste holds beyond the last record.
int BaccaratScore()
{
    ISpecialFamilies& families = Services::SpecialFamilies();
    const std::vector<std::string>& stockLines = PileHistory[0];
    int score = 0;
    std::string previous;
    std::size_t previousLength = 0;
    for (std::size_t i = 2; i < stockLines.size(); i += 3) {
        const std::string& line = stockLines[i];
        if (line == previous)
            continue;
        score += families.BaccaratPoints(
            LastChars(line, static_cast<long long>(line.size()) - static_cast<long long>(previousLength)), 4);
        previous = line;
        previousLength = line.size();
    }
    const std::string& current = SecondWaste();
    if (Slots(current) != static_cast<int>(previousLength / 4)) {
        const long long n = static_cast<long long>(current.size()) - static_cast<long long>(previousLength / 4 * 3);
        score += families.BaccaratPoints(LastChars(current, n), 3);
    }
    return score;
}

bool NoTableauPileHoldsMoreThanOneSlot()
{
    for (int i = 0; i < TableauCountInPlay(); ++i) {
        if (Slots(TableauPile(i)) > 1)
            return false;
    }
    return true;
}

// The lost game of families 40 and 100: told, its end requested, the table cleared to the
// background.
void DeclareGameLost()
{
    ShowInfo("The game is lost.");
    Services::MainWindow().UpdateGameWindows();
    RequestGameEnd();
    TableServices::Get().PaintConfiguredBackground();
    TableServices::Get().PresentBackBuffer();
}

// The game is being ended or waits for its end already: telling the loss again would end it twice.
bool LostTestMayRun()
{
    return GetSharedFlag(SharedFlags::GameInProgress) != 0 && !IsGameEndPending() && !IsGameEnding();
}

void CheckFamily40Lost(int score)
{
    const std::string& thirteenth = TableauPile(12);
    int faceUpKings = 0;
    for (int k = 1; k <= Slots(thirteenth); ++k) {
        if (FaceUpAt(thirteenth, k) && RankAtSlot(thirteenth, k) == 13)
            ++faceUpKings;
    }
    if (faceUpKings == 4 && score != GameParams.TopScore() && LostTestMayRun())
        DeclareGameLost();
}

void CheckFamily100Lost(int score)
{
    if (NoTableauPileHoldsMoreThanOneSlot() && GetSharedInt(SharedInts::MoveCount) != 0 &&
        score < GameParams.TargetScore() && LostTestMayRun()) {
        PublishScore(score);
        DeclareGameLost();
    }
}

// The score by the family's formula; families without one score by the standard formula.
int FamilyScore(int family)
{
    ISpecialFamilies& families = Services::SpecialFamilies();
    const int n = GameParams.CardCount();
    const int a = GameParams.ScoreAdjust();
    const int moves = GetSharedInt(SharedInts::MoveCount);
    const int missCount = MainGame ? MainGame->MissCount() : 0;
    int familyScore = 0;
    switch (family) {
        case Family::GapsSuitSequence:
            return 5 * a - n + RisingRowsScore();
        case Family::WonByScoreFormula:
            return -n + BottomCodesScore();
        case Family::WonByDiscardScore:
        case Family::TriangleNeighbourPairs:
            return -n + 10 * Slots(SecondWaste());
        case Family::MemoryAceToKing:
            return -52 - missCount + 15 * families.ReserveRunLength("");
        case Family::MemoryPairs:
            return -52 - 2 * missCount + 10 * static_cast<int>(SecondWaste().size() / 6);
        case Family::MemoryForgetMeNot:
            return -n + 10 * families.CountTwinMatches(false);
        case Family::MemoryConcentration:
            return -52 - missCount + 7 * static_cast<int>(SecondWaste().size() / 6);
        case Family::ClockRotation:
            return -n + RankPileScore();
        case Family::DropRuleOfItsOwn:
            return -n + ClosedPlacesScore();
        case Family::ContiguousRowPick: {
            int score = -n;
            for (int f = 1; f < FoundationCountInPlay(); ++f) {
                if (FoundationPiles[static_cast<std::size_t>(f)].empty())
                    score += 20;
            }
            return score;
        }
        case Family::PileProgress:
            return -n + RankProgressScore();
        case Family::NineToAceRun: {
            int score = -n;
            for (int i = 0; i < TableauCountInPlay(); ++i) {
                if (IsNineDownToAce(TableauPile(i)))
                    score += 225;
            }
            return score;
        }
        case Family::SumNinetyOne:
            return families.IsTopSumNinetyOne() ? 150 : -n;
        case Family::GapsScored:
            return families.ComputeGapsScore();
        case Family::RowCompaction:
            return TableauCards() == 0 ? -n + 5 * n : -n + 5 * Slots(SecondWaste());
        case Family::MatchOneOrThreeLeft:
            return 5 * a - n + 5 * Slots(FoundationPiles[1]);
        case Family::FillFoundationsBeforeDeal:
        case Family::ExchangeMovesWonAsFortyNine:
            return 5 * a - n + 5 * SumSlots(TableauPiles, 24);
        case Family::OneSuitSelection:
        case Family::FivePerPile:
            return -n + 5 * TableauCards();
        case Family::RowSums:
            families.CheckRowSums(familyScore);
            return familyScore;
        case Family::FiveCardSum:
            families.CheckFiveFoundationsSum(familyScore);
            return familyScore;
        case Family::NinePilesCleared:
            return -n + 5 * (ReserveCards() + FoundationCards());
        case Family::BaccaratPoints:
            return -n + BaccaratScore();
        case Family::SuitIndicator:
            return -n + 5 * (TableauCards() + FoundationCards());
        case Family::NeighbourMatchRedeal:
            return 5 * a - n + 5 * Slots(SecondWaste());
        case Family::KingQueenJackPiles:
            return -n + 5 * FoundationCards() + KingQueenJackScore();
        case Family::GapsColumnSums:
            if (!MainGame || MainGame->TableReady() != 1)
                return 0;
            return -n + 20 + ColumnSumsScore();
        case Family::CribbageHands:
        case Family::CribbageSquare:
            return 0;
        case Family::AscendingDescending:
            // A card played home counts as one laid in its run: a game of this family with
            // foundations is won with every card there.
            CheckKingDownPiles(familyScore);
            return familyScore + 5 * FoundationCards();
        case Family::MagicSquare:
            families.CheckMagicSquare(familyScore);
            return familyScore;
        case Family::PileCountScore:
            families.PileCountScore(familyScore);
            return familyScore;
        case Family::CollectRunsOnClick:
            return -n + 5 * Slots(FoundationPiles[1]);
        case Family::ChessMoves:
            return -n + BoardValuesScore();
        case Family::ChessMovesFirstRow:
            return -n + FirstRowBoardScore();
        case Family::ChessMovesEight:
            return -52 + RedBlackScore() - 5 * moves;
        case Family::TwoCardPiles:
            return -52 + 20 * Slots(SecondWaste()) - 5 * moves;
        case Family::ClockRows:
            return -40 + ClockRanksScore();
        case Family::AllPilesFilled: {
            int score = -104;
            for (int i = 0; i < TableauCountInPlay(); ++i) {
                if (!TableauPile(i).empty())
                    score += 5;
            }
            return score;
        }
        default:
            return StandardScore();
    }
}

}  // namespace
}  // namespace scoring_impl

void PublishScore(int score)
{
    const std::string text = std::to_string(score);
    Services::MainWindow().SetScoreLabel(text);
    SetSetting(SettingsRecord::Score, text);
    Services::Records().UpdateSeriesTotalScore();
}

int StandardScore()
{
    using namespace scoring_impl;
    if (!StandardScoring())
        return 0;
    const int n = GameParams.CardCount();
    int score = 0;
    switch (GameParams.StrippedDeck()) {
        case 0:
            score = -n;
            break;
        case 1:
            score = n == 104 ? -64 : -32;
            break;
        case 2:
            score = -28;
            break;
        default:
            break;
    }
    score += 5 * GameParams.ScoreAdjust() - 5 * GameParams.JokerCount();
    score += 5 * Slots(SecondWaste()) + 5 * FoundationCards();
    return score;
}

void AddScore(int cards)
{
    using namespace scoring_impl;
    const int family = GameParams.SpecialFamily();
    if (family == Family::PokerSquaresA || family == Family::PokerSquaresB || family == Family::CribbageHands ||
        family == Family::CribbageSquare)
        return;
    int score = SettingInt(SettingsRecord::Score);
    if (StandardScoring())
        score += 5 * cards;
    PublishScore(score);
}

void UpdateScore()
{
    using namespace scoring_impl;
    ISpecialFamilies& families = Services::SpecialFamilies();
    const int family = GameParams.SpecialFamily();
    if (family == Family::PokerSquaresA || family == Family::PokerSquaresB) {
        // The poker grid scores and publishes its own total.
        families.ScorePokerSquares(nullptr, -1);
    } else {
        const int score = family <= Family::None ? StandardScore() : FamilyScore(family);
        if (family == Family::ClockRotation)
            CheckFamily40Lost(score);
        else if (family == Family::ClockRows)
            CheckFamily100Lost(score);
        PublishScore(score);
    }
    if (family == Family::FoundationStepLabels || family == Family::FoundationSumLabels)
        families.DrawFoundationNextRanks();
    else if (family == Family::SingleFoundationCount)
        families.DrawSingleFoundationNextRank();
    if (family == Family::GapsColumnSums && MainGame && MainGame->TableReady() == 1)
        families.DrawColumnSums();
    const int firstRule = GameParams.FoundationBuildRule(0);
    if (firstRule == 72 || firstRule == 75)
        families.ShowJokerValues();
}

void InstallWinTestAndScoring()
{
    MoveFollowUps& followUps = CurrentMoveFollowUps();
    followUps.isGameWon = &IsGameWon;
    followUps.updateScore = &UpdateScore;
    followUps.endGame = [] { RequestGameEnd(); };
}
