// own
#include "special/gaps.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "engine/play/drag_state.h"
#include "engine/play/drop_play.h"
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/game/main_game.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"

// std
#include <algorithm>
#include <optional>
#include <string>

namespace {

int GapRowCount() { return std::clamp(static_cast<int>(GameParams.TableauCount()), 0, MaxTableauPiles); }

const std::string& GapRow(int row) { return TableauPiles[static_cast<std::size_t>(row)]; }

int GapRowPlaces(int row) { return row < 0 || row >= GapRowCount() ? 0 : PileCardCount(GapRow(row)); }

// The card at `place` (from 1) of the row; 0 for a gap or a place outside the row.
int GapRowCard(int row, int place)
{
    return place < 1 || place > GapRowPlaces(row) ? 0 : PileCardAt(GapRow(row), place - 1);
}

bool IsGapPlace(int row, int place)
{
    return place >= 1 && place <= GapRowPlaces(row) &&
           GapRow(row).compare(static_cast<std::size_t>(place - 1) * 3, 3, "000") == 0;
}

void WriteGapPlace(int row, int place, const std::string& code)
{
    TableauPiles[static_cast<std::size_t>(row)].replace(static_cast<std::size_t>(place - 1) * 3, 3, code);
}

// Family 32: a gap in a row's first place takes a 2, any other gap the card one above its left
// neighbour in the same suit.
bool FitsAfterLeftNeighbour(int card, int row, int place)
{
    if (place == 1)
        return CardRank(card) == 2;
    const int left = GapRowCard(row, place - 1);
    return left > 0 && CardSuit(left) == CardSuit(card) && CardRank(left) + 1 == CardRank(card);
}

struct GapGridPlace {
    int row = -1;
    int place = 0;
};

std::optional<GapGridPlace> FindInGrid(int card)
{
    for (int row = 0; row < GapRowCount(); ++row)
        for (int place = 1; place <= GapRowPlaces(row); ++place)
            if (GapRowCard(row, place) == card)
                return GapGridPlace{row, place};
    return std::nullopt;
}

class GapsFamilies final : public FamilyModule {
public:
    const char* Name() const override { return "gaps"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::TryPlaceCardInGap,
            FamilyRoutine::MoveCardIntoGap,
            FamilyRoutine::ComputeGapsScore,
        };
        return owned;
    }
    void TryPlaceCardInGap(const std::string& pileName, int card) override
    {
        static_cast<void>(pileName);
        ::TryPlaceCardInGap(card);
    }
    bool MoveCardIntoGap(int card, int pileIndex, int slot) override
    {
        return ::MoveCardIntoGap(card, pileIndex, slot, false);
    }
    int ComputeGapsScore() override { return ::ComputeGapsScore(); }
};

}  // namespace

bool CanFillGapFromNeighbours(int card, int row, int place)
{
    if (!IsGapPlace(row, place) || card <= 0)
        return false;
    const int rows = GapRowCount();
    const int left = place == 1 ? [&] {
        const int above = (row + rows - 1) % rows;
        return GapRowCard(above, GapRowPlaces(above));
    }()
                                : GapRowCard(row, place - 1);
    const int right = place == GapRowPlaces(row) ? GapRowCard((row + 1) % rows, 1) : GapRowCard(row, place + 1);
    const int rank = CardRank(card);
    const int suit = CardSuit(card);
    if (left > 0 && CardSuit(left) == suit && CardRank(left) == rank - 1)
        return true;
    if (right > 0 && CardSuit(right) == suit && CardRank(right) == rank + 1)
        return true;
    return rank == 1 && left > 0 && CardRank(left) == 12;
}

bool GapFitsCard(int card, int row, int place)
{
    if (!IsGapPlace(row, place) || card <= 0)
        return false;
    switch (GameParams.SpecialFamily()) {
        case Family::GapsSuitSequence:
            return FitsAfterLeftNeighbour(card, row, place);
        case Family::GapsScored:
            return CanFillGapFromNeighbours(card, row, place);
        case Family::GapsColumnSums:
            return true;
        default:
            return false;
    }
}

bool TryPlaceCardInGap(int card)
{
    const int family = GameParams.SpecialFamily();
    if (family != Family::GapsSuitSequence && family != Family::GapsScored)
        return false;
    for (int row = 0; row < GapRowCount(); ++row)
        for (int place = 1; place <= GapRowPlaces(row); ++place)
            if (GapFitsCard(card, row, place))
                return MoveCardIntoGap(card, row, place, true);
    return false;
}

bool MoveCardIntoGap(int card, int row, int place, bool fromClick)
{
    // The gap's test first: it reads two neighbours, where the card's place is a walk of the grid.
    if (!GapFitsCard(card, row, place))
        return false;
    const std::optional<GapGridPlace> from = FindInGrid(card);
    if (!from)
        return false;
    if (AskingPlaceDrops())
        return true;
    PushUndoState(true, true);
    ITableServices& table = TableServices::Get();
    const int toX = table.TableauFanCardLeft(place - 1, row);
    const int toY = table.TableauTop(row);
    if (fromClick) {
        DrawPilesWithoutCard(card, true);
        PlaySoundIfEnabled("card_up", SettingIsYes(SettingsRecord::Sounds_CardUp));
        table.AnimateCardMove(card, table.TableauFanCardLeft(from->place - 1, from->row), table.TableauTop(from->row),
                              toX, toY, true, false, false, true);
    }
    if (MainGame && MainGame->ClickToMoveNow() == 1 && MainGame->ClickSelectedCard() != 0) {
        MainGame->ClickSelectedCard() = 0;
        MainGame->ClickStep() = 0;
        DrawPilesWithoutCard(card, true);
    }
    Services::MainWindow().IncMoveCounter();
    WriteGapPlace(row, place, CardCodeText(card));
    WriteGapPlace(from->row, from->place, "000");
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
    if (!fromClick)
        table.AnimateCardMove(card, DragRect.left, DragRect.top, toX, toY, true, false, true, false);
    PlaySoundIfEnabled("card_down", SettingIsYes(SettingsRecord::Sounds_CardDown));
    UpdateScore();
    return true;
}

int ComputeGapsScore()
{
    int score = -32;
    int runSuit = -1;
    int previous = 0;  // 0: nothing continues
    for (int row = 0; row < GapRowCount(); ++row) {
        for (int place = 1; place <= GapRowPlaces(row); ++place) {
            const int card = GapRowCard(row, place);
            int current = 0;
            if (card > 0 && CardRank(card) == 1) {
                runSuit = CardSuit(card);
                current = 1;
            } else if (card > 0 && previous > 0 && CardSuit(card) == runSuit && CardRank(card) == previous + 1) {
                score += previous == 1 ? 10 : 5;
                current = CardRank(card) == 12 ? 0 : CardRank(card);
            }
            previous = current;
        }
    }
    // The last row runs on into the first, up to the first row's first ace.
    for (int place = 1; GapRowCount() > 0 && place <= GapRowPlaces(0); ++place) {
        const int card = GapRowCard(0, place);
        if (card > 0 && CardRank(card) == 1)
            break;
        int current = 0;
        if (card > 0 && previous > 0 && CardSuit(card) == runSuit && CardRank(card) == previous + 1) {
            score += 5;
            current = CardRank(card);
        }
        previous = current;
    }
    return score;
}

std::unique_ptr<FamilyModule> MakeGapsFamilies() { return std::make_unique<GapsFamilies>(); }
