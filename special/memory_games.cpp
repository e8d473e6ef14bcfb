// own
#include "special/memory_games.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "engine/params/family_codes.h"
#include "engine/game/game_clock.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/game/end_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/waits.h"
#include "engine/play/timed_face_down.h"
#include "special/special_families.h"

// std
#include <algorithm>

namespace {

constexpr int TwinPlaces = 10;
constexpr int CardsInOneDeck = 52;

// The same card of the other deck: the dealt card may come from either deck.
int TwinOf(int card) { return card > CardsInOneDeck ? card - CardsInOneDeck : card + CardsInOneDeck; }

// The twin of foundation j's first card; 0 when the foundation holds none.
int TwinOfFoundationCard(int j)
{
    const int card = PileCardAt(FoundationPiles[static_cast<std::size_t>(j)], 0);
    return card > 0 ? TwinOf(card) : 0;
}

std::string& MemoryPile(int i) { return TableauPiles[static_cast<std::size_t>(i)]; }
int MemoryPiles() { return std::min(GameParams.TableauCount(), static_cast<int>(TableauPiles.size())); }

// The pairs taken so far: two cards a pair on the second waste.
int PairsTaken() { return static_cast<int>(StockPiles[2].size() / 6); }

struct FaceUpCard {
    int card = 0;
    int pile = 0;
    int slot = 0;
};

std::vector<FaceUpCard> FaceUpTableauCards()
{
    std::vector<FaceUpCard> up;
    for (int i = 0; i < MemoryPiles(); ++i)
        for (int slot = 0; slot < PileCardCount(MemoryPile(i)); ++slot) {
            const int card = PileCardAt(MemoryPile(i), slot);
            if (card > 0 && !IsCardFaceDown(card))
                up.push_back({card, i, slot});
        }
    return up;
}

// A matched card flies to the second waste; its place keeps a gap. The removal is no move of the
// player's and leaves no undo step.
void TakeMatchedCard(const FaceUpCard& up)
{
    ITableServices& table = TableServices::Get();
    const std::string pileName = "Fila" + std::to_string(up.pile + 1);
    std::string withGap = MemoryPile(up.pile);
    withGap.replace(static_cast<std::size_t>(up.slot) * 3, 3, "000");
    const int fromX = table.PileCardLeft(pileName, up.pile, up.slot, false);
    const int fromY = table.PileCardTop(pileName, up.pile, up.slot, false);
    DrawPilesWithoutCard(up.card, true);
    table.FlyCard(up.card, fromX, fromY, MainGame->StockLeft(2), MainGame->StockTop(2));
    if (!ExecuteMove(up.card, "Waste", 1))
        return;
    MemoryPile(up.pile) = withGap;
    PlaySteps::Get().DeleteLastSnapshots(true, 1);
    Services::MainWindow().DecMoveCounter(1);
}

// Family 38: every foundation card turned face down (down) or up, and drawn so.
void FlipFoundationCards(bool down)
{
    ITableServices& table = TableServices::Get();
    const int foundations = std::min(GameParams.FoundationCount(), static_cast<int>(FoundationPiles.size()));
    for (int f = 0; f < foundations; ++f) {
        const std::string& pile = FoundationPiles[static_cast<std::size_t>(f)];
        for (int slot = 0; slot < PileCardCount(pile); ++slot) {
            const int card = PileCardAt(pile, slot);
            if (card <= 0 || IsCardFaceDown(card) == down)
                continue;
            if (down)
                BusyWait(200);
            SetCardFace(card, down ? FaceDown : FaceUp);
        }
        table.RedrawPileAndPresent("Dest" + std::to_string(f + 1), f);
    }
}

// Family 38: the twin of each foundation card face up on a free pile from 11 on, starting at a
// random one of piles 11 to 19 and going round piles 11 to the last.
void PlaceTwinCards()
{
    PlaySteps::Get().PushUndoState(true, true);
    const int piles = MemoryPiles();
    const int foundations = std::min(GameParams.FoundationCount(), static_cast<int>(FoundationPiles.size()));
    for (int f = 0; f < foundations && piles > TwinPlaces; ++f) {
        const int card = PileCardAt(FoundationPiles[static_cast<std::size_t>(f)], 0);
        if (card <= 0)
            continue;
        int index = TwinPlaces + Services::Rng().Random(9);
        for (int tries = 0; tries < piles && (index >= piles || !MemoryPile(index).empty()); ++tries)
            index = index + 1 >= piles ? TwinPlaces : index + 1;
        if (index >= piles || !MemoryPile(index).empty())
            continue;
        // The twin leaves the place it lies in (the unseen stock), so every card stays on the
        // table once.
        const int twin = TwinOf(card);
        RemoveCardFromTable(twin);
        MemoryPile(index) += CardCodeText(twin);
        SetCardFace(twin, FaceUp);
    }
    ITableServices& table = TableServices::Get();
    for (int i = TwinPlaces; i < std::min(piles, TwinPlaces + foundations); ++i) {
        table.RedrawPileAndPresent("Fila" + std::to_string(i + 1), i);
        BusyWait(200);
    }
}

}  // namespace

int AceToKingRunLength(const std::string& pile)
{
    const int count = PileCardCount(pile);
    if (count == 0)
        return 0;
    if (count == 1)
        return CardRank(PileCardAt(pile, 0)) == 1 ? 1 : 0;
    int run = 1;
    while (run < count && CardRank(PileCardAt(pile, run)) == CardRank(PileCardAt(pile, run - 1)) + 1)
        ++run;
    return run == 1 ? 0 : run;
}

bool MemoryCardsPair(int family, int first, int second)
{
    if (first <= 0 || second <= 0 || CardRank(first) != CardRank(second))
        return false;
    return family != Family::MemoryPairs || first == second + 52 || second == first + 52;
}

int TwinMatchesOnTable()
{
    int matches = 0;
    for (int j = 0; j < TwinPlaces; ++j) {
        const int placed = PileCardAt(MemoryPile(j), 0);
        if (placed <= 0)
            return 0;
        matches += placed == TwinOfFoundationCard(j) ? 1 : 0;
    }
    return matches;
}

MemoryEndPage MakeMemoryEndPage(int family, bool won)
{
    MemoryEndPage page;
    page.family = family;
    page.won = won;
    page.total = SettingInt(SettingsRecord::Score);
    page.scoreToWin = GameParams.TargetScore();
    const int misses = MainGame != nullptr ? MainGame->MissCount() : 0;
    switch (family) {
        case Family::MemoryPairs:
            page.page = "Pairs";
            page.groupCaption = MemoryPiles() == 3 ? "Grid: 4 x 3" : MemoryPiles() == 5 ? "Grid: 8 x 5" : "Grid: 6 x 4";
            page.matches = PairsTaken();
            page.eachMatch = 10;
            page.misses = misses;
            page.eachMiss = -2;
            break;
        case Family::MemoryAceToKing:
            page.page = "Ace-To-King";
            page.groupCaption = "Sequence ";
            page.matches = AceToKingRunLength(ReservePiles[0]);
            page.eachMatch = 15;
            page.misses = misses;
            page.eachMiss = -1;
            break;
        case Family::MemoryForgetMeNot:
            page.page = "Forget me not";
            page.groupCaption = "Cards: 10 ";
            page.matches = TwinMatchesOnTable();
            page.eachMatch = 10;
            page.misses = TwinPlaces - page.matches;
            page.eachMiss = 0;
            page.start = -GameParams.CardCount();
            break;
        default:
            page.page = "Concentration";
            page.groupCaption = "Cards: 52 ";
            page.matches = PairsTaken();
            page.eachMatch = 7;
            page.misses = misses;
            page.eachMiss = -1;
            break;
    }
    page.totalMatches = page.matches * page.eachMatch;
    page.totalMisses = page.misses * page.eachMiss;
    return page;
}

void MemoryTimerStep()
{
    if (MainGame == nullptr || GameParams.SpecialFamily() != Family::MemoryForgetMeNot || ElapsedSeconds() <= 10)
        return;
    const int shown = PileCardAt(FoundationPiles[0], 0);
    if (shown <= 0 || IsCardFaceDown(shown) || !MemoryPile(0).empty())
        return;
    PlaySteps::Get().PushUndoState(true, true);
    FlipFoundationCards(true);
    PlaceTwinCards();
}

namespace {

class MemoryGames final : public FamilyModule {
public:
    const char* Name() const override { return "memory games"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::ReserveRunLength,  FamilyRoutine::MemoryTurnCard,
                                                  FamilyRoutine::CountTwinMatches,  FamilyRoutine::CheckTwinsComplete,
                                                  FamilyRoutine::ShowMemoryGameEnd, FamilyRoutine::MemoryTimerStep};
        return owned;
    }

    int ReserveRunLength(const std::string& card) override
    {
        std::string trimmed = card;
        while (!trimmed.empty() && trimmed.back() == ' ')
            trimmed.pop_back();
        if (!trimmed.empty())
            ReservePiles[0] += trimmed;
        const int run = AceToKingRunLength(ReservePiles[0]);
        if (!trimmed.empty() && run != PileCardCount(ReservePiles[0])) {
            // A wrong card: the run starts again from nothing and the table turns face down.
            ReservePiles[0].clear();
            TurnTableauCardsDown();
        }
        // The run shows on the first reserve as it grows or empties.
        if (!trimmed.empty())
            TableServices::Get().RedrawPileAndPresent("Appogg01", 0);
        return run;
    }

    void MemoryTurnCard(int card, int x, int y, int pileIndex) override
    {
        if (!IsCardFaceDown(card))
            return;
        std::vector<FaceUpCard> up = FaceUpTableauCards();
        if (up.size() >= 2)
            return;
        TurnCardFaceUp(card, x, y, pileIndex);
        up = FaceUpTableauCards();
        if (up.size() != 2)
            return;
        // The two cards turned are one move: its undo step begins before the first of them, so one
        // undo puts the pair (or the miss) back face down, not half of it.
        PlaySteps::Get().DeleteLastSnapshots(true, 1);
        Services::MainWindow().IncMoveCounter();
        if (!MemoryCardsPair(GameParams.SpecialFamily(), up[0].card, up[1].card)) {
            TurnTableauCardsDown();
            return;
        }
        for (const FaceUpCard& taken : up)
            TakeMatchedCard(taken);
    }

    int CountTwinMatches(bool highlight) override
    {
        const int matches = TwinMatchesOnTable();
        if (highlight && matches > 0) {
            ITableServices& table = TableServices::Get();
            for (int j = 0; j < TwinPlaces; ++j) {
                const int placed = PileCardAt(MemoryPile(j), 0);
                if (placed == TwinOfFoundationCard(j)) {
                    const int left = table.TableauLeft(j);
                    const int top = table.TableauTop(j);
                    table.InvertCard(PixelRect{left, top, left + table.CardWidth(), top + table.CardHeight()});
                }
            }
        }
        return matches;
    }

    void CheckTwinsComplete() override
    {
        for (int j = 0; j < TwinPlaces; ++j)
            if (MemoryPile(j).empty())
                return;
        FlipFoundationCards(false);
        CountTwinMatches(true);
        PlaySteps::Get().UpdateScore();
        RequestGameEnd();
    }

    void ShowMemoryGameEnd(bool won) override
    {
        const int family = GameParams.SpecialFamily();
        if (!IsMemoryFamily(family))
            return;
        if (FamilyWindows().showMemoryEnd)
            FamilyWindows().showMemoryEnd(MakeMemoryEndPage(family, won));
        Services::MainWindow().UpdateGameWindows();
    }

    void MemoryTimerStep() override { ::MemoryTimerStep(); }
};

}  // namespace

std::unique_ptr<FamilyModule> MakeMemoryGames() { return std::make_unique<MemoryGames>(); }
