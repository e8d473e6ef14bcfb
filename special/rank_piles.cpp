// own
#include "special/rank_piles.h"
#include "core/card_numbers.h"
#include "core/shared_tables.h"
#include "engine/end_game.h"
#include "engine/game_params.h"
#include "engine/game_won.h"
#include "engine/main_game.h"
#include "engine/scoring.h"
#include "engine/table_model.h"
#include "engine/table_services.h"
#include "special/special_families.h"
#include "table/table_boxes.h"

// std
#include <algorithm>
#include <string>

namespace {

constexpr int ClockKingsPile = 12;
constexpr int RankPileLabelWidth = 18;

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
            FamilyRoutine::DrawPileNumbers,
            FamilyRoutine::DrawRowNumbersAndSuits,
        };
        return owned;
    }
    void RotatePileTop(int pileIndex) override { ::RotatePileTop(pileIndex); }
    void AdvanceClockRotation(int pileIndex) override { ::AdvanceClockRotation(pileIndex); }

    void DrawPileNumbers(int group) override
    {
        if (group != 4)
            return;
        ITableServices& table = TableServices::Get();
        for (int i = 0; i < RankPileCount(); ++i)
            DrawRankPileNumber(table.TableauLeft(i), table.TableauTop(i) - RankPileLabelWidth, std::to_string(i + 1));
        if (GameParams.SpecialFamily() == 56 && MainGame)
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
    if (GameParams.SpecialFamily() == 40 && !ClockChainInHint()) {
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

std::unique_ptr<FamilyModule> MakeRankPiles() { return std::make_unique<RankPiles>(); }
