// own
#include "special/rank_piles.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/drag_state.h"
#include "engine/game/end_game.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/rules/move_legality.h"
#include "engine/rules/scoring.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "platform/waits.h"
#include "special/special_families.h"
#include "table/drawing/table_boxes.h"

// std
#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int ClockKingsPile = 12;
constexpr int RankPileLabelWidth = 18;
// The pause before each further card of a stock chain, so the player can follow it.
constexpr int RankChainPauseMs = 400;

int RankPileCount() { return std::clamp(static_cast<int>(GameParams.TableauCount()), 0, MaxTableauPiles); }

std::string& RankPile(int i) { return TableauPiles[static_cast<std::size_t>(i)]; }

std::string RankPileName(int i) { return "Fila" + std::to_string(i + 1); }

// The card below the top card of the pile; 0 when there is none.
int CardBelowTop(const std::string& pile)
{
    const int count = PileCardCount(pile);
    return count >= 2 ? PileCardAt(pile, count - 2) : 0;
}

// A suggested move or hint only shows what to do: no chain runs meanwhile.
bool ClockChainInHint()
{
    return MainGame && (MainGame->TutorMode() == 1 || MainGame->TutorMode() == 2);
}

void ScoreRankPilesAndEndWhenWon()
{
    UpdateScore();
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    if (GetSharedFlag(SharedFlags::GameWon) == 1)
        RequestGameEnd();
}

// The first foundation (from 0) that takes the card by its own rules; -1 when none does. The
// chain moves one card: the rules must not read the height of whatever the player dragged last.
int FoundationTakingCard(int card)
{
    if (card <= 0)
        return -1;
    DragHeight = TableServices::Get().CardHeight();
    const int count = std::clamp(static_cast<int>(GameParams.FoundationCount()), 0, MaxFoundations);
    for (int f = 0; f < count; ++f)
        if (CanPlaceOnPile(card, "Dest" + std::to_string(f + 1)))
            return f;
    return -1;
}

// The chain's flights go at a third of the player's card speed outside the demonstration; the
// speed is put back however the chain ends.
class SlowRankChainFlights {
public:
    SlowRankChainFlights() : saved_(GetSetting(SettingsRecord::Speed_Move_Card))
    {
        if (MainGame && MainGame->TutorMode() != 3) {
            const int speed = std::clamp(std::atoi(saved_.c_str()), 0, 99);
            SetSetting(SettingsRecord::Speed_Move_Card, std::to_string(std::min(99, speed * 3)));
        }
    }
    ~SlowRankChainFlights() { SetSetting(SettingsRecord::Speed_Move_Card, saved_); }
    SlowRankChainFlights(const SlowRankChainFlights&) = delete;
    SlowRankChainFlights& operator=(const SlowRankChainFlights&) = delete;

private:
    std::string saved_;
};

void DrawRankPileNumber(int left, int top, const std::string& text)
{
    DrawBoxedText(left, top, RankPileLabelWidth, TextLineHeight(), text);
}

class RankPiles final : public FamilyModule {
public:
    const char* Name() const override { return "rank piles"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::RotatePileTop,          FamilyRoutine::AdvanceClockRotation,
            FamilyRoutine::DrawPileNumbers,        FamilyRoutine::DrawRowNumbersAndSuits,
            FamilyRoutine::PlayStockCardToRankPile,
        };
        return owned;
    }
    void RotatePileTop(int pileIndex) override { ::RotatePileTop(pileIndex); }
    void AdvanceClockRotation(int pileIndex) override { ::AdvanceClockRotation(pileIndex); }
    void PlayStockCardToRankPile() override { ::PlayStockCardToRankPile(); }

    void DrawPileNumbers(int group) override
    {
        if (group != 4)
            return;
        ITableServices& table = TableServices::Get();
        for (int i = 0; i < RankPileCount(); ++i)
            DrawRankPileNumber(table.TableauLeft(i), table.TableauTop(i) - RankPileLabelWidth, std::to_string(i + 1));
        if (GameParams.SpecialFamily() == Family::StockToRankPiles && MainGame)
            DrawRankPileNumber(MainGame->ReserveLeft(0), MainGame->ReserveTop(0) - RankPileLabelWidth, "13");
    }

    void DrawRowNumbersAndSuits() override
    {
        ITableServices& table = TableServices::Get();
        const int lineHeight = TextLineHeight();
        for (int i = 0; i < 10 && i < RankPileCount(); ++i)
            DrawRankPileNumber(table.TableauLeft(i) + (table.CardWidth() - RankPileLabelWidth) / 2,
                          table.TableauTop(i) - 21, std::to_string(i + 1));
        static constexpr const char* rowSuits[] = {"H", "C", "D", "S"};
        for (int row = 0; row < 4 && row * 10 < RankPileCount(); ++row) {
            const int first = row * 10;
            DrawRankPileNumber(table.TableauLeft(0) - 25, table.TableauTop(first) + (table.CardHeight() - lineHeight) / 2,
                          rowSuits[row]);
        }
    }
};

}  // namespace

void RotatePileTop(int pileIndex)
{
    if (pileIndex < 0 || pileIndex >= RankPileCount())
        return;
    std::string& pile = RankPile(pileIndex);
    const int count = PileCardCount(pile);
    if (count >= 2) {
        pile = pile.substr(pile.size() - 3) + pile.substr(0, pile.size() - 3);
        SetCardFace(PileTopCard(pile), FaceUp);
        TableServices::Get().RedrawPileAndPresent(RankPileName(pileIndex), pileIndex);
    } else if (count == 1) {
        SetCardFace(PileTopCard(pile), FaceUp);
    }
    AdvanceClockRotation(pileIndex);
}

void AdvanceClockRotation(int pileIndex)
{
    if (pileIndex < 0 || pileIndex >= RankPileCount())
        return;
    if (GameParams.SpecialFamily() == Family::ClockRotation && !ClockChainInHint()) {
        const std::string& pile = RankPile(pileIndex);
        const int top = PileTopCard(pile);
        if (top > 0 && !IsCardFaceDown(top) && CardRank(top) == pileIndex + 1) {
            const int below = CardBelowTop(pile);
            if (below > 0 && IsCardFaceDown(below)) {
                RotatePileTop(pileIndex);
                return;
            }
            if (pileIndex != ClockKingsPile) {
                const int count = RankPileCount();
                for (int step = 1; step < count; ++step) {
                    // Piles after this one up to the kings', then from the first.
                    const int next = pileIndex + step < count ? pileIndex + step : pileIndex + step - count;
                    const int nextTop = PileTopCard(RankPile(next));
                    if (nextTop > 0 && IsCardFaceDown(nextTop)) {
                        RotatePileTop(next);
                        return;
                    }
                }
            }
        }
    }
    ScoreRankPilesAndEndWhenWon();
}

bool TryPlayCardToFoundation(int card, int pileIndex, int x, int y)
{
    const int f = FoundationTakingCard(card);
    if (f < 0 || !MainGame)
        return false;
    if (pileIndex >= 0)
        BusyWait(RankChainPauseMs);
    // The pile is drawn without the card, so the card beneath shows while it flies.
    DrawPilesWithoutCard(card, true);
    TableServices::Get().FlyCard(card, x, y, MainGame->FoundationLeft(f), MainGame->FoundationTop(f));
    return ExecuteMove(card, "Dest" + std::to_string(f + 1), 1);
}

void PlayStockCardToRankPile()
{
    if (!MainGame || StockPiles[0].empty())
        return;
    const int tutor = MainGame->TutorMode();
    if (tutor != 0) {
        if (CurrentStockActionSteps().showStockHint)
            CurrentStockActionSteps().showStockHint(0);
        if (tutor != 3)
            return;
    }
    SlowRankChainFlights slow;
    ITableServices& table = TableServices::Get();
    int card = PileTopCard(StockPiles[0]);
    int x = MainGame->StockLeft(0);
    int y = MainGame->StockTop(0);
    int previous = 0;
    int previousPile = -1;
    for (bool first = true; card > 0; first = false) {
        if (TryPlayCardToFoundation(card, previousPile, x, y))
            break;
        if (!first)
            BusyWait(RankChainPauseMs);
        DrawPilesWithoutCard(card, true);
        if (CardRank(card) == 13) {
            table.FlyCard(card, x, y, MainGame->ReserveLeft(0), MainGame->ReserveTop(0));
            const bool moved = ExecuteMove(card, "Appogg1", 1);
            if (moved && !first)
                DeleteLastSnapshots(true, 1);
            TryPlayCardToFoundation(previous, previousPile, x, y);
            break;
        }
        const int t = CardRank(card) - 1;
        if (t < 0 || t >= RankPileCount())
            break;
        table.FlyCard(card, x, y, table.TableauLeft(t), table.TableauTop(t));
        if (!ExecuteMove(card, RankPileName(t), 1))
            break;
        // The card goes under its pile; the pile's next card comes up and goes on.
        std::string& pile = RankPile(t);
        pile = pile.substr(pile.size() - 3) + pile.substr(0, pile.size() - 3);
        if (!first)
            DeleteLastSnapshots(true, 1);
        card = PileTopCard(pile);
        SetCardFace(card, FaceUp);
        table.RedrawPileAndPresent(RankPileName(t), t);
        if (TryPlayCardToFoundation(previous, previousPile, x, y))
            break;
        if (PileCardCount(pile) <= 1)
            break;
        previous = CardBelowTop(pile);
        previousPile = t;
        x = table.TableauLeft(t);
        y = table.TableauTop(t);
        if (CardRank(card) == t + 1) {
            BusyWait(RankChainPauseMs);
            Services::SpecialFamilies().BounceCard(card, t, x, y);
            break;
        }
        table.RedrawStockGroupTop(0);
    }
    table.RedrawStockGroupTop(0);
    ScoreRankPilesAndEndWhenWon();
}

std::unique_ptr<FamilyModule> MakeRankPiles() { return std::make_unique<RankPiles>(); }
