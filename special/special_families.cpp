// own
#include "special/special_families.h"

SpecialFamilies::SpecialFamilies(FamilyModules modules) : modules_(std::move(modules))
{
    for (const std::unique_ptr<FamilyModule>& module : modules_) {
        for (FamilyRoutine routine : module->Routines()) {
            FamilyModule*& owner = owners_[static_cast<std::size_t>(routine)];
            if (owner == nullptr)
                owner = module.get();
            else
                conflicts_.push_back(std::string("routine ") + std::to_string(static_cast<int>(routine)) +
                                     " claimed by " + owner->Name() + " and " + module->Name());
        }
    }
}

const FamilyModule* SpecialFamilies::Owner(FamilyRoutine routine) const
{
    return owners_[static_cast<std::size_t>(routine)];
}

ISpecialFamilies& SpecialFamilies::Route(FamilyRoutine routine)
{
    FamilyModule* owner = owners_[static_cast<std::size_t>(routine)];
    return owner != nullptr ? static_cast<ISpecialFamilies&>(*owner) : none_;
}

void InstallSpecialFamilies(bool on)
{
    static std::unique_ptr<SpecialFamilies> installed;
    if (on) {
        if (!installed)
            installed = std::make_unique<SpecialFamilies>(BuiltInFamilyModules());
        Services::SetSpecialFamilies(installed.get());
    } else {
        Services::SetSpecialFamilies(nullptr);
    }
}

// Each routine goes where its owner is.

bool SpecialFamilies::AreFollowingReservesEmpty(int r)
{
    return Route(FamilyRoutine::AreFollowingReservesEmpty).AreFollowingReservesEmpty(r);
}

bool SpecialFamilies::AreSelectionNeighboursMatching()
{
    return Route(FamilyRoutine::AreSelectionNeighboursMatching).AreSelectionNeighboursMatching();
}

bool SpecialFamilies::AreTwelvePlaceNeighbours(int a, int b)
{
    return Route(FamilyRoutine::AreTwelvePlaceNeighbours).AreTwelvePlaceNeighbours(a, b);
}

int SpecialFamilies::GetFoundationDirection(int n)
{
    return Route(FamilyRoutine::GetFoundationDirection).GetFoundationDirection(n);
}

bool SpecialFamilies::GridAdjacent(int a, int b, int n)
{
    return Route(FamilyRoutine::GridAdjacent).GridAdjacent(a, b, n);
}

bool SpecialFamilies::GridAdjacent5(int a, int b)
{
    return Route(FamilyRoutine::GridAdjacent5).GridAdjacent5(a, b);
}

bool SpecialFamilies::GridNeighbourPair(int location, int i, int& between)
{
    return Route(FamilyRoutine::GridNeighbourPair).GridNeighbourPair(location, i, between);
}

bool SpecialFamilies::GridSameRowOrColumn(int a, int b, int n)
{
    return Route(FamilyRoutine::GridSameRowOrColumn).GridSameRowOrColumn(a, b, n);
}

bool SpecialFamilies::HasEmptyTableauPile()
{
    return Route(FamilyRoutine::HasEmptyTableauPile).HasEmptyTableauPile();
}

bool SpecialFamilies::HasOpenOppositePlace(int p)
{
    return Route(FamilyRoutine::HasOpenOppositePlace).HasOpenOppositePlace(p);
}

bool SpecialFamilies::IsAdjacentGridMove(int i)
{
    return Route(FamilyRoutine::IsAdjacentGridMove).IsAdjacentGridMove(i);
}

bool SpecialFamilies::IsFreeTowardsCentre(int location)
{
    return Route(FamilyRoutine::IsFreeTowardsCentre).IsFreeTowardsCentre(location);
}

bool SpecialFamilies::IsFreeTowardsEdge(int location)
{
    return Route(FamilyRoutine::IsFreeTowardsEdge).IsFreeTowardsEdge(location);
}

bool SpecialFamilies::IsGridPileOpen(int a)
{
    return Route(FamilyRoutine::IsGridPileOpen).IsGridPileOpen(a);
}

bool SpecialFamilies::IsLinkedPlace(int a, int b)
{
    return Route(FamilyRoutine::IsLinkedPlace).IsLinkedPlace(a, b);
}

bool SpecialFamilies::IsOuterPlace(int p)
{
    return Route(FamilyRoutine::IsOuterPlace).IsOuterPlace(p);
}

bool SpecialFamilies::IsPileBelow(int a, int b)
{
    return Route(FamilyRoutine::IsPileBelow).IsPileBelow(a, b);
}

bool SpecialFamilies::IsSelectionContiguousInRow()
{
    return Route(FamilyRoutine::IsSelectionContiguousInRow).IsSelectionContiguousInRow();
}

bool SpecialFamilies::IsWasteTargetPile(bool flag, int i)
{
    return Route(FamilyRoutine::IsWasteTargetPile).IsWasteTargetPile(flag, i);
}

bool SpecialFamilies::Layout21Adjacent(int a, int b, int n)
{
    return Route(FamilyRoutine::Layout21Adjacent).Layout21Adjacent(a, b, n);
}

int SpecialFamilies::SerpentinePosition(int card)
{
    return Route(FamilyRoutine::SerpentinePosition).SerpentinePosition(card);
}

bool SpecialFamilies::TriangleNeighbour(int location, int i, int& between)
{
    return Route(FamilyRoutine::TriangleNeighbour).TriangleNeighbour(location, i, between);
}

bool SpecialFamilies::CanPlaceFaceCardOnFoundation(int card, int top, int i)
{
    return Route(FamilyRoutine::CanPlaceFaceCardOnFoundation).CanPlaceFaceCardOnFoundation(card, top, i);
}

bool SpecialFamilies::CanPlaceFromOutside(int card, int i)
{
    return Route(FamilyRoutine::CanPlaceFromOutside).CanPlaceFromOutside(card, i);
}

bool SpecialFamilies::CanPlaceInFirstEmptyPile(int card, int i, int rank)
{
    return Route(FamilyRoutine::CanPlaceInFirstEmptyPile).CanPlaceInFirstEmptyPile(card, i, rank);
}

bool SpecialFamilies::CanStartFoundation(int card, int i, bool withBase)
{
    return Route(FamilyRoutine::CanStartFoundation).CanStartFoundation(card, i, withBase);
}

bool SpecialFamilies::CanStartFoundationByColour(int i, int card)
{
    return Route(FamilyRoutine::CanStartFoundationByColour).CanStartFoundationByColour(i, card);
}

bool SpecialFamilies::CheckFoundationsFilledBeforeReserveDeal()
{
    return Route(FamilyRoutine::CheckFoundationsFilledBeforeReserveDeal).CheckFoundationsFilledBeforeReserveDeal();
}

bool SpecialFamilies::CheckPathSelection(bool& complete)
{
    return Route(FamilyRoutine::CheckPathSelection).CheckPathSelection(complete);
}

bool SpecialFamilies::CheckSecondRowFilled()
{
    return Route(FamilyRoutine::CheckSecondRowFilled).CheckSecondRowFilled();
}

bool SpecialFamilies::IsTwentyCountReached()
{
    return Route(FamilyRoutine::IsTwentyCountReached).IsTwentyCountReached();
}

bool SpecialFamilies::RowHasSingleCard(int pileIndex)
{
    return Route(FamilyRoutine::RowHasSingleCard).RowHasSingleCard(pileIndex);
}

bool SpecialFamilies::TryMatchOneOrThreeLeft(bool perform)
{
    return Route(FamilyRoutine::TryMatchOneOrThreeLeft).TryMatchOneOrThreeLeft(perform);
}

int SpecialFamilies::BaccaratPoints(const std::string& text, int step)
{
    return Route(FamilyRoutine::BaccaratPoints).BaccaratPoints(text, step);
}

bool SpecialFamilies::CheckFiveFoundationsSum(int& score)
{
    return Route(FamilyRoutine::CheckFiveFoundationsSum).CheckFiveFoundationsSum(score);
}

bool SpecialFamilies::CheckMagicSquare(int& score)
{
    return Route(FamilyRoutine::CheckMagicSquare).CheckMagicSquare(score);
}

bool SpecialFamilies::CheckRowSums(int& score)
{
    return Route(FamilyRoutine::CheckRowSums).CheckRowSums(score);
}

int SpecialFamilies::ComputeGapsScore()
{
    return Route(FamilyRoutine::ComputeGapsScore).ComputeGapsScore();
}

int SpecialFamilies::CountTwinMatches(bool highlight)
{
    return Route(FamilyRoutine::CountTwinMatches).CountTwinMatches(highlight);
}

void SpecialFamilies::GetCribbageDealsLeft(std::string& dealsLeft)
{
    Route(FamilyRoutine::GetCribbageDealsLeft).GetCribbageDealsLeft(dealsLeft);
}

std::string SpecialFamilies::GameNumberTargetDigits()
{
    return Route(FamilyRoutine::GameNumberTargetDigits).GameNumberTargetDigits();
}

bool SpecialFamilies::IsTopSumNinetyOne()
{
    return Route(FamilyRoutine::IsTopSumNinetyOne).IsTopSumNinetyOne();
}

void SpecialFamilies::PileCountScore(int& score)
{
    Route(FamilyRoutine::PileCountScore).PileCountScore(score);
}

int SpecialFamilies::ReserveRunLength(const std::string& card)
{
    return Route(FamilyRoutine::ReserveRunLength).ReserveRunLength(card);
}

void SpecialFamilies::ScorePokerSquares(Canvas* canvas, int card)
{
    Route(FamilyRoutine::ScorePokerSquares).ScorePokerSquares(canvas, card);
}

void SpecialFamilies::ScoreCribbageSquare()
{
    Route(FamilyRoutine::ScoreCribbageSquare).ScoreCribbageSquare();
}

void SpecialFamilies::ScoreHandAndCrib()
{
    Route(FamilyRoutine::ScoreHandAndCrib).ScoreHandAndCrib();
}

void SpecialFamilies::ShowMemoryGameEnd(bool won)
{
    Route(FamilyRoutine::ShowMemoryGameEnd).ShowMemoryGameEnd(won);
}

void SpecialFamilies::AdvanceClockRotation(int pileIndex)
{
    Route(FamilyRoutine::AdvanceClockRotation).AdvanceClockRotation(pileIndex);
}

void SpecialFamilies::BounceCard(int card, int pileIndex, int x, int y)
{
    Route(FamilyRoutine::BounceCard).BounceCard(card, pileIndex, x, y);
}

void SpecialFamilies::MemoryTimerStep() { Route(FamilyRoutine::MemoryTimerStep).MemoryTimerStep(); }

void SpecialFamilies::CheckTwinsComplete()
{
    Route(FamilyRoutine::CheckTwinsComplete).CheckTwinsComplete();
}

void SpecialFamilies::ClearEqualSequences()
{
    Route(FamilyRoutine::ClearEqualSequences).ClearEqualSequences();
}

void SpecialFamilies::CollectSingletonRun()
{
    Route(FamilyRoutine::CollectSingletonRun).CollectSingletonRun();
}

int SpecialFamilies::PatternProgress()
{
    return Route(FamilyRoutine::PatternProgress).PatternProgress();
}

bool SpecialFamilies::CollectThirteenRuns()
{
    return Route(FamilyRoutine::CollectThirteenRuns).CollectThirteenRuns();
}

void SpecialFamilies::CompactRow(int pileIndex)
{
    Route(FamilyRoutine::CompactRow).CompactRow(pileIndex);
}

void SpecialFamilies::CribbageNextStep()
{
    Route(FamilyRoutine::CribbageNextStep).CribbageNextStep();
}

void SpecialFamilies::DealAlongRow(int position)
{
    Route(FamilyRoutine::DealAlongRow).DealAlongRow(position);
}

void SpecialFamilies::DiscardFourOfAKind()
{
    Route(FamilyRoutine::DiscardFourOfAKind).DiscardFourOfAKind();
}

void SpecialFamilies::DiscardFromTwoCardPile(int pileIndex)
{
    Route(FamilyRoutine::DiscardFromTwoCardPile).DiscardFromTwoCardPile(pileIndex);
}

void SpecialFamilies::DiscardTopFourOfAKind(int pileIndex)
{
    Route(FamilyRoutine::DiscardTopFourOfAKind).DiscardTopFourOfAKind(pileIndex);
}

void SpecialFamilies::FillTableauSpace()
{
    Route(FamilyRoutine::FillTableauSpace).FillTableauSpace();
}

void SpecialFamilies::MemoryTurnCard(int card, int x, int y, int pileIndex)
{
    Route(FamilyRoutine::MemoryTurnCard).MemoryTurnCard(card, x, y, pileIndex);
}

void SpecialFamilies::MoveCardBelowTop(int sourcePileIndex, int pileIndex)
{
    Route(FamilyRoutine::MoveCardBelowTop).MoveCardBelowTop(sourcePileIndex, pileIndex);
}

bool SpecialFamilies::MoveCardIntoGap(int card, int pileIndex, int slot)
{
    return Route(FamilyRoutine::MoveCardIntoGap).MoveCardIntoGap(card, pileIndex, slot);
}

bool SpecialFamilies::MoveCardOnBoard(int card, int pileIndex, int slot, bool noAnimation)
{
    return Route(FamilyRoutine::MoveCardOnBoard).MoveCardOnBoard(card, pileIndex, slot, noAnimation);
}

void SpecialFamilies::MoveRelatedCardToFoundation(int card)
{
    Route(FamilyRoutine::MoveRelatedCardToFoundation).MoveRelatedCardToFoundation(card);
}

void SpecialFamilies::PlayStockCardToRankPile()
{
    Route(FamilyRoutine::PlayStockCardToRankPile).PlayStockCardToRankPile();
}

void SpecialFamilies::RefillGrid()
{
    Route(FamilyRoutine::RefillGrid).RefillGrid();
}

void SpecialFamilies::RemoveAdjacentPair(int formerLocation, int pileIndex)
{
    Route(FamilyRoutine::RemoveAdjacentPair).RemoveAdjacentPair(formerLocation, pileIndex);
}

void SpecialFamilies::RemoveCardFromPairRow(int card)
{
    Route(FamilyRoutine::RemoveCardFromPairRow).RemoveCardFromPairRow(card);
}

void SpecialFamilies::RemoveRunsOfFour()
{
    Route(FamilyRoutine::RemoveRunsOfFour).RemoveRunsOfFour();
}

void SpecialFamilies::RemoveThirteenPairs(int pileIndex)
{
    Route(FamilyRoutine::RemoveThirteenPairs).RemoveThirteenPairs(pileIndex);
}

void SpecialFamilies::ReversePile(int pileIndex)
{
    Route(FamilyRoutine::ReversePile).ReversePile(pileIndex);
}

void SpecialFamilies::RotatePileTop(int pileIndex)
{
    Route(FamilyRoutine::RotatePileTop).RotatePileTop(pileIndex);
}

void SpecialFamilies::ShiftTableauPiles()
{
    Route(FamilyRoutine::ShiftTableauPiles).ShiftTableauPiles();
}

void SpecialFamilies::SwapCardsAnimated(int card, int pileIndex)
{
    Route(FamilyRoutine::SwapCardsAnimated).SwapCardsAnimated(card, pileIndex);
}

void SpecialFamilies::SwapTableauCards(int pileA, int pileB)
{
    Route(FamilyRoutine::SwapTableauCards).SwapTableauCards(pileA, pileB);
}

void SpecialFamilies::TrimTrailingGaps()
{
    Route(FamilyRoutine::TrimTrailingGaps).TrimTrailingGaps();
}

void SpecialFamilies::TryPlaceCardInGap(const std::string& pileName, int card)
{
    Route(FamilyRoutine::TryPlaceCardInGap).TryPlaceCardInGap(pileName, card);
}

void SpecialFamilies::DrawColumnSums()
{
    Route(FamilyRoutine::DrawColumnSums).DrawColumnSums();
}

void SpecialFamilies::DrawCribbageLabels(Canvas* canvas)
{
    Route(FamilyRoutine::DrawCribbageLabels).DrawCribbageLabels(canvas);
}

void SpecialFamilies::DrawDirectionLabels()
{
    Route(FamilyRoutine::DrawDirectionLabels).DrawDirectionLabels();
}

void SpecialFamilies::DrawFoundationNextCards(int index)
{
    Route(FamilyRoutine::DrawFoundationNextCards).DrawFoundationNextCards(index);
}

void SpecialFamilies::DrawFoundationNextRanks()
{
    Route(FamilyRoutine::DrawFoundationNextRanks).DrawFoundationNextRanks();
}

void SpecialFamilies::DrawPileNumbers(int group)
{
    Route(FamilyRoutine::DrawPileNumbers).DrawPileNumbers(group);
}

void SpecialFamilies::DrawPileProgress()
{
    Route(FamilyRoutine::DrawPileProgress).DrawPileProgress();
}

void SpecialFamilies::DrawPokerPanel(Canvas* canvas)
{
    Route(FamilyRoutine::DrawPokerPanel).DrawPokerPanel(canvas);
}

void SpecialFamilies::DrawRowNumbersAndSuits()
{
    Route(FamilyRoutine::DrawRowNumbersAndSuits).DrawRowNumbersAndSuits();
}

void SpecialFamilies::DrawRowSums()
{
    Route(FamilyRoutine::DrawRowSums).DrawRowSums();
}

void SpecialFamilies::DrawSingleFoundationNextRank()
{
    Route(FamilyRoutine::DrawSingleFoundationNextRank).DrawSingleFoundationNextRank();
}

void SpecialFamilies::DrawSuitIndicator(Canvas* canvas, int value)
{
    Route(FamilyRoutine::DrawSuitIndicator).DrawSuitIndicator(canvas, value);
}

void SpecialFamilies::DrawSumTarget()
{
    Route(FamilyRoutine::DrawSumTarget).DrawSumTarget();
}

void SpecialFamilies::DrawTwentyCounter()
{
    Route(FamilyRoutine::DrawTwentyCounter).DrawTwentyCounter();
}

void SpecialFamilies::PlaceCribbagePanels(bool visible, int left, int top, int pileGap)
{
    Route(FamilyRoutine::PlaceCribbagePanels).PlaceCribbagePanels(visible, left, top, pileGap);
}

void SpecialFamilies::ShowBaccaratScore(const std::string& cards)
{
    Route(FamilyRoutine::ShowBaccaratScore).ShowBaccaratScore(cards);
}

void SpecialFamilies::ShowJokerValues()
{
    Route(FamilyRoutine::ShowJokerValues).ShowJokerValues();
}
