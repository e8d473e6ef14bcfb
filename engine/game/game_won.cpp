// own
#include "engine/game/game_won.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/services/special_families_services.h"
#include "core/text/text_helpers.h"
#include "engine/params/game_params.h"
#include "engine/play/row_drop.h"
#include "engine/model/table_model.h"

// std
#include <algorithm>
#include <string>

namespace game_won_impl {
namespace {

int SlotsOf(const std::string& pile) { return static_cast<int>(pile.size() / 3); }

// The card in slot k (from 1) of the pile; 0 for a gap or past the end.
int CardInSlotOf(const std::string& pile, int k) { return PileCardAt(pile, k - 1); }

// Rank of the card in slot k; a gap has rank 0.
int RankInSlot(const std::string& pile, int k)
{
    const int card = CardInSlotOf(pile, k);
    return card > 0 ? CardRank(card) : 0;
}

int TableauInPlay() { return std::clamp(GameParams.TableauCount(), 0, MaxTableauPiles); }
int FoundationsOfTheGame() { return std::clamp(GameParams.FoundationCount(), 0, MaxFoundations); }
int ReservesInPlay() { return std::clamp(GameParams.ReserveCount(), 0, MaxReserves); }

const std::string& Tableau(int i) { return TableauPiles[static_cast<std::size_t>(i)]; }

bool StockAndWasteEmpty() { return StockPiles[0].empty() && StockPiles[1].empty(); }

template <typename Test>
bool EveryTableauPile(Test test)
{
    for (int i = 0; i < TableauInPlay(); ++i) {
        if (!test(Tableau(i)))
            return false;
    }
    return true;
}

template <typename Test>
int CountTableauPiles(Test test)
{
    int count = 0;
    for (int i = 0; i < TableauInPlay(); ++i) {
        if (test(Tableau(i)))
            ++count;
    }
    return count;
}

bool ReservesEmpty()
{
    for (int r = 0; r < ReservesInPlay(); ++r) {
        if (!ReservePiles[static_cast<std::size_t>(r)].empty())
            return false;
    }
    return true;
}

bool ScoreReachesTarget() { return SettingInt(SettingsRecord::Score) >= GameParams.TargetScore(); }

// Piles from..to (from 1) each hold exactly `slots` slots, whatever the game's tableau count.
bool FixedTableauPilesHold(int from, int to, int slots)
{
    for (int k = from; k <= to && k <= MaxTableauPiles; ++k) {
        if (SlotsOf(Tableau(k - 1)) != slots)
            return false;
    }
    return true;
}

bool FixedTableauPilesEmpty(int from, int to)
{
    for (int k = from; k <= to && k <= MaxTableauPiles; ++k) {
        if (!Tableau(k - 1).empty())
            return false;
    }
    return true;
}

bool RanksFromBottom(const std::string& pile, std::initializer_list<int> ranks)
{
    if (SlotsOf(pile) != static_cast<int>(ranks.size()))
        return false;
    int k = 1;
    for (int rank : ranks) {
        if (RankInSlot(pile, k++) != rank)
            return false;
    }
    return true;
}

// Family 32: the first pile ends in a gap, and in every pile the slots before its last one rise
// by suit from a 2.
bool RowsRiseBySuit()
{
    const std::string& first = Tableau(0);
    if (first.size() < 3 || first.compare(first.size() - 3, 3, "000") != 0)
        return false;
    return EveryTableauPile([](const std::string& pile) {
        const int slots = SlotsOf(pile);
        for (int k = 2; k < slots; ++k) {
            if (k == 2 && RankInSlot(pile, 1) != 2)
                return false;
            const int below = CardInSlotOf(pile, k - 1);
            const int card = CardInSlotOf(pile, k);
            if (below <= 0 || card <= 0 || CardSuit(card) != CardSuit(below) || CardRank(card) != CardRank(below) + 1)
                return false;
        }
        return true;
    });
}

// Family 74: the 4 x 13 grid of tableau piles 1 to 4; a column passes when its ranks add up to 30
// or it holds only gaps. Gaps may stand above the first card of a column, not below it.
bool ColumnsAddUp()
{
    for (int j = 1; j <= 13; ++j) {
        int total = 0;
        for (int row = 0; row < 4; ++row) {
            const int rank = RankInSlot(Tableau(row), j);
            if (rank > 0)
                total += rank;
            else if (total > 0)
                total = 100;
        }
        if (total != 30 && total != 0)
            return false;
    }
    return true;
}

// Family 96: in every tableau pile slot k holds a card of rank k; empty piles pass.
bool SlotsHoldTheirRank()
{
    return EveryTableauPile([](const std::string& pile) {
        for (int k = 1; k <= SlotsOf(pile); ++k) {
            if (RankInSlot(pile, k) != k)
                return false;
        }
        return true;
    });
}

// Family 105: the first row holds the ace to the king in its thirteen places, any suits; the rows
// under it are the cards' room to move.
bool FirstRowHoldsItsRanks()
{
    const std::string& row = Tableau(0);
    if (SlotsOf(row) < 13)
        return false;
    for (int k = 1; k <= 13; ++k) {
        if (RankInSlot(row, k) != k)
            return false;
    }
    return true;
}

// Family 98: slots 1 to 4 of every pile hold a red, a black, a red and a black card; a missing
// slot fails.
bool RowsAlternateRedBlack()
{
    return EveryTableauPile([](const std::string& pile) {
        for (int k = 1; k <= 4; ++k) {
            const int card = CardInSlotOf(pile, k);
            if (card <= 0 || IsRedCard(card) != (k % 2 == 1))
                return false;
        }
        return true;
    });
}

bool BottomCardsShareAColour()
{
    int colour = -1;
    for (int i = 0; i < TableauInPlay(); ++i) {
        if (Tableau(i).empty())
            continue;
        const int red = IsRedCard(CardInSlotOf(Tableau(i), 1)) ? 1 : 0;
        if (colour == -1)
            colour = red;
        else if (red != colour)
            return false;
    }
    return true;
}

bool HasSlot(const std::string& pile) { return !pile.empty(); }

}  // namespace
}  // namespace game_won_impl

bool IsStandardWin()
{
    using namespace game_won_impl;
    if (!StockAndWasteEmpty())
        return false;
    const int family = GameParams.SpecialFamily();
    const bool gapsCountEmpty = family == Family::ThirteensCoveredJoker || family == Family::ThirteensCoveredA ||
                                family == Family::UncoveredRowsOfSeven || family == Family::ThirteensCoveredB;
    const bool tableauEmpty = EveryTableauPile(
        [gapsCountEmpty](const std::string& pile) { return gapsCountEmpty ? IsAllZeros(pile) : pile.empty(); });
    return tableauEmpty && ReservesEmpty();
}

bool CheckKingDownPiles(int& score)
{
    using namespace game_won_impl;
    score = -GameParams.CardCount();
    bool result = Tableau(0).empty() && Tableau(1).empty() && StockPiles[0].empty();
    for (int i = 2; i < TableauInPlay(); ++i) {
        const std::string& pile = Tableau(i);
        const int slots = SlotsOf(pile);
        if (slots > 13)
            result = false;
        int expected = 13;
        for (int k = 1; k <= slots && expected >= 1; ++k, --expected) {
            const int card = CardInSlotOf(pile, k);
            if (RankInSlot(pile, k) != expected) {
                result = false;
                break;
            }
            if (k > 1 && IsRedCard(card) == IsRedCard(CardInSlotOf(pile, k - 1))) {
                result = false;
                break;
            }
            score += 5;
        }
    }
    return result;
}

bool IsGameWon()
{
    using namespace game_won_impl;
    ISpecialFamilies& families = Services::SpecialFamilies();
    int unusedScore = 0;
    switch (GameParams.SpecialFamily()) {
        case Family::ThirteensCoveredJoker:
            if (GameParams.JokerCount() != 1)
                return IsStandardWin();
            return StockPiles[2].size() == 156 || StockPiles[2].size() == 159;
        case Family::PokerSquaresA:
        case Family::PokerSquaresB:
        case Family::CribbageSquare:
        case Family::AllPilesFilled:
            return EveryTableauPile(HasSlot);
        case Family::DropRuleOfItsOwn:
            return StockPiles[0].empty() && RowGathered();
        case Family::NeighbourMatchA:
        case Family::NeighbourMatchB:
        case Family::NeighbourMatchRedeal:
            return StockPiles[0].empty() && SlotsOf(Tableau(0)) <= 4;
        case Family::OneCardPerPile:
            return EveryTableauPile([](const std::string& pile) { return SlotsOf(pile) == 1; }) && StockAndWasteEmpty();
        case Family::AcePerPile:
            return StockPiles[0].empty() && EveryTableauPile([](const std::string& pile) {
                       return SlotsOf(pile) == 1 && RankInSlot(pile, 1) == 1;
                   });
        case Family::GapsSuitSequence:
            return RowsRiseBySuit();
        case Family::WonByScoreFormula:
        case Family::WonByDiscardScore:
        case Family::MemoryAceToKing:
        case Family::MemoryPairs:
        case Family::MemoryConcentration:
        case Family::ClockRotation:
        case Family::PileProgress:
        case Family::RowCompaction:
        case Family::ClockRows:
        case Family::TriangleNeighbourPairs:
            return ScoreReachesTarget();
        case Family::ContiguousRowPick:
            for (int f = 1; f < FoundationsOfTheGame(); ++f) {
                if (!FoundationPiles[static_cast<std::size_t>(f)].empty())
                    return false;
            }
            return true;
        case Family::NineToAceRun:
            return CountTableauPiles([](const std::string& pile) {
                       return RanksFromBottom(pile, {9, 8, 7, 6, 5, 4, 3, 2, 1});
                   }) > 0;
        case Family::SumNinetyOne:
            // The message that announces this win belongs to the end of the game.
            return families.IsTopSumNinetyOne();
        case Family::SameRowOrColumnPairs:
            return CountTableauPiles(HasSlot) == 4;
        case Family::GapsScored:
            return families.ComputeGapsScore() >= GameParams.TargetScore();
        case Family::MatchOneOrThreeLeft:
            return StockPiles[0].empty() && SlotsOf(Tableau(0)) == 1 && CardInSlotOf(Tableau(0), 1) > 0;
        case Family::FillFoundationsBeforeDeal:
        case Family::ExchangeMovesWonAsFortyNine:
            return FixedTableauPilesHold(1, 24, 4);
        case Family::EightInFirstReserve:
            return EveryTableauPile([](const std::string& pile) { return pile.empty(); }) && StockAndWasteEmpty() &&
                   SlotsOf(ReservePiles[0]) == 8;
        case Family::OneSuitSelection:
            return StockPiles[0].empty();
        case Family::TenPairsFaceTwins:
            return StockPiles[0].empty() &&
                   EveryTableauPile([](const std::string& pile) { return pile.empty() || RankInSlot(pile, 1) == 10; });
        case Family::RowSums:
            return families.CheckRowSums(unusedScore);
        case Family::FiveCardSum:
            return families.CheckFiveFoundationsSum(unusedScore);
        case Family::NinePilesCleared:
            return StockPiles[0].empty() && FixedTableauPilesEmpty(1, 9);
        case Family::BaccaratPoints:
            return StockPiles[0].empty() && FixedTableauPilesEmpty(1, 3);
        case Family::SuitIndicator:
        case Family::SuitIndicatorWin:
            return StockAndWasteEmpty();
        case Family::FivePerPile:
            return EveryTableauPile([](const std::string& pile) { return SlotsOf(pile) == 5; });
        case Family::KingQueenJackPiles: {
            if (!StockAndWasteEmpty())
                return false;
            for (int f = 0; f < FoundationsOfTheGame(); ++f) {
                if (SlotsOf(FoundationPiles[static_cast<std::size_t>(f)]) != 10)
                    return false;
            }
            return EveryTableauPile([](const std::string& pile) { return RanksFromBottom(pile, {13, 12, 11}); });
        }
        case Family::GapsColumnSums:
            return ColumnsAddUp();
        case Family::ClearAllWithReserves:
            return StockAndWasteEmpty() && EveryTableauPile([](const std::string& pile) { return pile.empty(); }) &&
                   ReservesEmpty();
        case Family::AscendingDescending:
            return CheckKingDownPiles(unusedScore);
        case Family::MagicSquare:
            return families.CheckMagicSquare(unusedScore);
        case Family::PileCountScore:
            return StockAndWasteEmpty() && ReservesEmpty();
        case Family::ThreeCardRuns:
            return EveryTableauPile([](const std::string& pile) { return SlotsOf(pile) <= 1; }) &&
                   CountTableauPiles(HasSlot) <= 1;
        case Family::ThirteensCoveredB:
            return EveryTableauPile([](const std::string& pile) { return IsAllZeros(pile); });
        case Family::PathSelectionWide:
            // Every card of the deck has come onto the rows: the paths cleared made room for the
            // whole stock.
            return StockAndWasteEmpty();
        case Family::ChessMoves:
            return SlotsHoldTheirRank();
        case Family::ChessMovesFirstRow:
            return FirstRowHoldsItsRanks();
        case Family::ChessMovesEight:
            return RowsAlternateRedBlack();
        case Family::TwoCardPiles:
            return BottomCardsShareAColour();
        default:
            return IsStandardWin();
    }
}

void ShowFamilyWinMessage()
{
    if (GameParams.SpecialFamily() != Family::SumNinetyOne)
        return;
    Services::Messages().Show(std::string("Your sequence is equal to 91.") + "\r" + "The game is won.", "Game won",
                              MessageButtons::Ok, MessageIcon::None);
    Services::MainWindow().UpdateGameWindows();
}
