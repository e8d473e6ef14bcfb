// own
#include "special/discards_and_collections.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "special/card_flights.h"
#include "special/special_families.h"

// std
#include <string>

namespace {

const std::string& DiscardPile(int p) { return TableauPiles[static_cast<std::size_t>(p)]; }

// The automatic move just made keeps neither an undo step nor a count of its own.
void ForgetAutomaticMove()
{
    PlaySteps::Get().DeleteLastSnapshots(true, 1);
    Services::MainWindow().DecMoveCounter(1);
}

// Rule 69: the rank the joker-or-card of pile 1 stands for; 0 when no card of piles 2 to 5 tells.
int SingletonRunStartRank()
{
    const int first = PileCardAt(DiscardPile(0), 0);
    if (!IsJoker(first))
        return CardRank(first);
    for (int k = 1; k <= 4; ++k) {
        const int card = PileCardAt(DiscardPile(k), 0);
        if (card > 0 && !IsJoker(card)) {
            int rank = CardRank(card);
            for (int step = 0; step < k; ++step)
                rank = PrevRank(rank);
            return rank;
        }
    }
    return 0;
}

// Every card of the pile, bottom card first, to the second waste, without undo steps or counts.
void SweepPileToSecondWaste(PileList& piles, int index, const std::string& prefix)
{
    ITableServices& table = TableServices::Get();
    while (!piles[static_cast<std::size_t>(index)].empty()) {
        const int card = PileCardAt(piles[static_cast<std::size_t>(index)], 0);
        const bool tableau = prefix == "Fila";
        const int fromX = tableau ? table.TableauLeft(index) : MainGame->ReserveLeft(index);
        const int fromY = tableau ? table.TableauTop(index) : MainGame->ReserveTop(index);
        DrawPilesWithoutCard(card, true);
        table.FlyCard(card, fromX, fromY, MainGame->StockLeft(2), MainGame->StockTop(2));
        if (!ExecuteMove(card, "Waste", 1))
            return;
        ForgetAutomaticMove();
    }
}

class DiscardsAndCollections final : public FamilyModule {
public:
    const char* Name() const override { return "automatic discards and collections"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::DiscardTopFourOfAKind,
                                                  FamilyRoutine::CollectSingletonRun,
                                                  FamilyRoutine::CollectThirteenRuns};
        return owned;
    }
    void DiscardTopFourOfAKind(int p) override { ::DiscardTopFourOfAKind(p); }
    void CollectSingletonRun() override { ::CollectSingletonRun(); }
    bool CollectThirteenRuns() override { return ::CollectThirteenRuns(); }
};

}  // namespace

void DiscardTopFourOfAKind(int p)
{
    if (p < 0 || p >= MaxTableauPiles)
        return;
    const std::string& pile = DiscardPile(p);
    const int count = PileCardCount(pile);
    if (count < 4)
        return;
    const int rank = CardRank(PileCardAt(pile, count - 1));
    for (int k = count - 4; k < count - 1; ++k) {
        if (CardRank(PileCardAt(pile, k)) != rank)
            return;
    }
    int moved = 0;
    for (int k = 0; k < 4; ++k) {
        if (!DiscardTableauTop(p))
            break;
        Services::MainWindow().DecMoveCounter(1);
        ++moved;
    }
    PlaySteps::Get().DeleteLastSnapshots(true, moved);
    Services::MainWindow().IncMoveCounter();
}

void CollectSingletonRun()
{
    if (GameParams.TableauBuildRule(0) != 69)
        return;
    for (int p = 0; p < 10; ++p) {
        if (PileCardCount(DiscardPile(p)) != 1)
            return;
    }
    PlaySteps::Get().AutoFillTableaus();
    if (!IsSingletonRun())
        return;
    for (int p = 0; p < 10; ++p) {
        if (!DiscardTableauBottom(p))
            return;
        ForgetAutomaticMove();
    }
    int filled = 0;
    for (int p = 10; p < 25; ++p)
        filled += DiscardPile(p).empty() ? 0 : 1;
    if (filled > 8)
        return;
    for (int p = 10; p < 25; ++p)
        SweepPileToSecondWaste(TableauPiles, p, "Fila");
    const int reserves = std::min(static_cast<int>(GameParams.ReserveCount()), MaxReserves);
    for (int r = 0; r < reserves; ++r)
        SweepPileToSecondWaste(ReservePiles, r, "Appogg");
}

int ThirteenRunStart()
{
    for (int s = 0; s < 13; ++s) {
        bool run = true;
        for (int k = 0; k < 13 && run; ++k) {
            const int card = PileCardAt(DiscardPile((s + k) % 13), 0);
            run = card > 0 && !IsJoker(card) && CardRank(card) == k + 1;
        }
        if (run)
            return s;
    }
    return -1;
}

bool CollectThirteenRuns()
{
    if (ThirteenRunStart() < 0)
        return false;
    const bool onClick = CurrentFamily() == Family::CollectRunsOnClick;
    // The click's own step goes with it; after a move the move keeps its step, which then takes
    // the collection back with it.
    if (onClick)
        PlaySteps::Get().DeleteLastSnapshots(true, 1);
    const int f = onClick ? 1 : 0;
    const std::string target = "Dest" + std::to_string(f + 1);
    ITableServices& table = TableServices::Get();
    for (int p = 0; p < 13; ++p) {
        // Every card of the pile goes, the run's card first: none is left behind or lost.
        while (!DiscardPile(p).empty()) {
            const int card = PileCardAt(DiscardPile(p), 0);
            DrawPilesWithoutCard(card, true);
            table.FlyCard(card, table.TableauLeft(p), table.TableauTop(p), MainGame->FoundationLeft(f),
                          MainGame->FoundationTop(f));
            if (!ExecuteMove(card, target, 1))
                return true;
            SetCardFace(card, FaceDown);
            ForgetAutomaticMove();
        }
    }
    table.RedrawPile(target, f);
    Services::MainWindow().IncMoveCounter();
    return true;
}

bool IsSingletonRun()
{
    int rank = SingletonRunStartRank();
    if (rank == 0)
        return false;
    for (int p = 1; p < 10; ++p) {
        rank = NextRank(rank);
        const int card = PileCardAt(DiscardPile(p), 0);
        if (!IsJoker(card) && CardRank(card) != rank)
            return false;
    }
    return true;
}

std::unique_ptr<FamilyModule> MakeDiscardsAndCollections() { return std::make_unique<DiscardsAndCollections>(); }
