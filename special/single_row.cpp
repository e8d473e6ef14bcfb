// own
#include "special/single_row.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/settings/shared_tables.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/game/main_game.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"
#include "table/drawing/table_boxes.h"

// std
#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string& Row() { return TableauPiles[0]; }
const std::string& RowSelection() { return FoundationPiles[0]; }

int RowPlaceCount() { return static_cast<int>(Row().size() / 3); }
int RowPlaceCard(int place) { return place < 0 || place >= RowPlaceCount() ? 0 : PileCardAt(Row(), place); }

int RowSelectedCount() { return static_cast<int>(RowSelection().size() / 3); }
bool IsRowSelected(int card) { return card > 0 && CodeInString(CardCodeText(card), RowSelection()); }

// The place of the card in the row; -1 when the row does not hold it.
int RowPlaceOf(int card)
{
    for (int place = 0; place < RowPlaceCount(); ++place)
        if (RowPlaceCard(place) == card)
            return place;
    return -1;
}

bool ShareRankOrSuit(int a, int b)
{
    return a > 0 && b > 0 && (CardRank(a) == CardRank(b) || CardSuit(a) == CardSuit(b));
}

// The number of cards from `from` (not counted) to `to` (counted) walking in `step` direction,
// gaps skipped; 0 when `to` is not met.
int CardsBetween(int from, int to, int step)
{
    int cards = 0;
    for (int place = from + step; place >= 0 && place < RowPlaceCount(); place += step) {
        const int card = RowPlaceCard(place);
        if (card <= 0)
            continue;
        ++cards;
        if (place == to)
            return cards;
    }
    return 0;
}

class SingleRow final : public FamilyModule {
public:
    const char* Name() const override { return "single row"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::IsSelectionContiguousInRow, FamilyRoutine::AreSelectionNeighboursMatching,
            FamilyRoutine::TryMatchOneOrThreeLeft,     FamilyRoutine::IsTwentyCountReached,
            FamilyRoutine::TrimTrailingGaps,           FamilyRoutine::DrawTwentyCounter,
        };
        return owned;
    }
    bool IsSelectionContiguousInRow() override { return ::IsSelectionContiguousInRow(); }
    bool AreSelectionNeighboursMatching() override { return ::AreSelectionNeighboursMatching(); }
    bool TryMatchOneOrThreeLeft(bool perform) override { return ::TryMatchOneOrThreeLeft(perform); }
    bool IsTwentyCountReached() override { return ::IsTwentyCountReached(); }
    void TrimTrailingGaps() override { ::TrimTrailingGaps(); }
    void DrawTwentyCounter() override
    {
        if (!MainGame)
            return;
        ITableServices& table = TableServices::Get();
        DrawBoxedText(MainGame->StockCopyX(1) + table.CardWidth() / 2 - 20,
                      MainGame->StockCopyScrolledY(1) + table.CardHeight() + 10, 40, TextLineHeight(),
                      TwentyCounterText());
    }
};

}  // namespace

bool IsSelectionContiguousInRow()
{
    // Only the selected cards that stand in the row are looked for: in family 41 a selected face
    // card may lie on a foundation, and counting it would make every stretch that does not run to
    // the row's end look broken.
    int wanted = 0;
    for (int k = 0; k < RowSelectedCount(); ++k)
        wanted += RowPlaceOf(PileCardAt(RowSelection(), k)) >= 0 ? 1 : 0;
    int counted = 0;
    for (int place = 0; place < RowPlaceCount() && counted < wanted; ++place) {
        const int card = RowPlaceCard(place);
        if (card <= 0)
            continue;
        if (IsRowSelected(card))
            ++counted;
        else if (counted > 0)
            return false;
    }
    return true;
}

bool AreSelectionNeighboursMatching()
{
    const int family = GameParams.SpecialFamily();
    const int wanted = RowSelectedCount();
    if (wanted == 0 || (family != Family::NeighbourMatchA && family != Family::NeighbourMatchB &&
                        family != Family::NeighbourMatchRedeal))
        return false;
    int first = -1;
    int last = -1;
    int counted = 0;
    for (int place = 0; place < RowPlaceCount() && counted < wanted; ++place) {
        const int card = RowPlaceCard(place);
        if (card <= 0)
            continue;
        if (first < 0 && !IsRowSelected(card))
            continue;
        if (first < 0)
            first = place;
        ++counted;
        last = place;
    }
    const int before = first - 2;
    const int after = last + 2;
    if (first < 0 || before < 0 || after >= RowPlaceCount())
        return false;
    return ShareRankOrSuit(RowPlaceCard(before), RowPlaceCard(after));
}

bool TryMatchOneOrThreeLeft(bool perform)
{
    if (RowSelectedCount() != 2)
        return false;
    const int x = PileCardAt(RowSelection(), 0);
    const int y = PileCardAt(RowSelection(), 1);
    const int xPlace = RowPlaceOf(x);
    const int yPlace = RowPlaceOf(y);
    if (xPlace < 0 || yPlace < 0 || xPlace == yPlace)
        return false;
    const int step = yPlace > xPlace ? 1 : -1;
    const int apart = CardsBetween(xPlace, yPlace, step);
    const bool match = (apart == 1 || apart == 3) && ShareRankOrSuit(x, y);
    if (!perform || !match)
        return match;

    const int left = step > 0 ? x : y;
    const int right = step > 0 ? y : x;
    ITableServices& table = TableServices::Get();
    int leftX = 0, leftY = 0, rightX = 0, rightY = 0;
    table.FindGridCardPlace(0, left, leftX, leftY);
    table.FindGridCardPlace(0, right, rightX, rightY);
    PushUndoState(true, true);
    DrawPilesWithoutCard(right, true);
    table.AnimateCardMove(right, rightX, rightY, leftX, leftY, false, false, false, true);
    FindCardInPile(TableauPiles, 0, right, FindMode::RemoveWithGapBelow);
    const int leftPlace = RowPlaceOf(left);
    if (leftPlace >= 0)
        Row().replace(static_cast<std::size_t>(leftPlace) * 3, 3, CardCodeText(right));
    FoundationPiles[0].clear();
    AppendCardToPile(FoundationPiles, 1, left, FaceUp);
    table.PaintConfiguredBackground();
    table.DrawTable();
    table.PresentBackBuffer();
    UpdateScore();
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    return true;
}

int CountTwentyCycle(bool& complete)
{
    const int played = CountCodeInGroups(CodeLog::Undo, 1) % TwentyCountCycle;
    const int waste = PileCardCount(StockPiles[1]);
    complete = played == 0 || waste == 0;
    return std::min(waste, TwentyCountCycle - played);
}

std::string TwentyCounterText()
{
    bool complete = false;
    return std::to_string(TwentyCountCycle - CountTwentyCycle(complete)) + "/" + std::to_string(TwentyCountCycle);
}

bool IsTwentyCountReached()
{
    bool complete = false;
    CountTwentyCycle(complete);
    return complete;
}

void TrimTrailingGaps()
{
    if (!StockPiles[0].empty())
        return;
    const int count = std::clamp(static_cast<int>(GameParams.TableauCount()), 0, MaxTableauPiles);
    for (int p = 0; p < count; ++p) {
        std::string& pile = TableauPiles[static_cast<std::size_t>(p)];
        while (pile.size() >= 3 && pile.compare(pile.size() - 3, 3, "000") == 0)
            pile.erase(pile.size() - 3);
    }
}

std::unique_ptr<FamilyModule> MakeSingleRow() { return std::make_unique<SingleRow>(); }
