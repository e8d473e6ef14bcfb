// own
#include "table/places/fan_steps.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/cards/card_sets.h"

// std
#include <string>

namespace {

struct FanStepRow {
    char letter;
    int faceUp, faceDown, horzFaceUp, horzFaceDown, shortHorz, gridGapX, gridGapY;
};

// Steps by card size letter. Any other stored letter (the old "L" among them) counts as "B" here
// as everywhere else (CurrentCardSizeLetter), so the steps always match the card size in force.
constexpr FanStepRow kFanStepRows[] = {
    {'X', 24, 6, 16, 4, 7, 12, 8}, {'S', 21, 5, 14, 4, 7, 12, 8}, {'B', 18, 4, 12, 4, 7, 12, 8},
    {'M', 14, 4, 10, 4, 5, 8, 6},  {'N', 11, 4, 9, 4, 5, 5, 4},
};

const FanStepRow* FindFanStepRow(char letter)
{
    for (const FanStepRow& row : kFanStepRows) {
        if (row.letter == letter)
            return &row;
    }
    return nullptr;
}

std::int16_t FanStepValue(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

FanStepSizes FanStepsForSize(char letter)
{
    const FanStepRow* row = FindFanStepRow(letter);
    if (!row)
        row = FindFanStepRow('B');
    return {row->faceUp, row->faceDown, row->horzFaceUp, row->horzFaceDown, row->shortHorz};
}

void SetFanSteps()
{
    if (!MainGame)
        return;
    TMainGame& game = *MainGame;
    const char letter = CurrentCardSizeLetter();
    const FanStepRow* row = FindFanStepRow(letter);
    const int tableauFan = GameParams.TableauFanType();
    const int reserveFan = GameParams.ReserveFanType();
    const int pattern = GameParams.TableauFanPattern();

    game.FanStepFaceUp() = 0;
    game.FanStepFaceDown() = 0;
    game.HorzFanStepFaceUp() = 0;
    game.HorzFanStepFaceDown() = 0;
    game.FixedFanStep() = 3;
    game.SideBySideGap() = 6;

    if (tableauFan == 1 || tableauFan == 7 || tableauFan == 12 || reserveFan == 1 || reserveFan == 13 || pattern != 0) {
        game.FanStepFaceUp() = FanStepValue(row ? row->faceUp : 0);
        game.FanStepFaceDown() = FanStepValue(row ? row->faceDown : 4);
        if (tableauFan == 12) {
            game.FanStepFaceUp() = FanStepValue(static_cast<int>(game.FanStepFaceUp() * 2.5));
            game.FanStepFaceDown() = FanStepValue(static_cast<int>(game.FanStepFaceDown() * 2.5));
        } else if (reserveFan == 13) {
            game.FanStepFaceUp() = FanStepValue(game.FanStepFaceUp() * 2);
            game.FanStepFaceDown() = FanStepValue(game.FanStepFaceDown() * 2);
        }
    }
    if (tableauFan == 2 || pattern != 0 || reserveFan == 2 || GameParams.FoundationFanType() == 2) {
        game.HorzFanStepFaceUp() = FanStepValue(row ? row->horzFaceUp : 0);
        game.HorzFanStepFaceDown() = FanStepValue(row ? row->horzFaceDown : 4);
    }
    // A letter outside the table keeps the short step and the grid gaps it had.
    if (!row)
        return;
    if (tableauFan == 6) {
        game.ShortHorzFanStep() = FanStepValue(row->shortHorz);
        game.ShortHorzFanStepCopy() = FanStepValue(row->shortHorz);
    }
    game.GridGapX() = FanStepValue(row->gridGapX);
    game.GridGapY() = FanStepValue(row->gridGapY);
    if (GameParams.SpecialFamily() == Family::GapsSuitSequence && letter == 'N') {
        game.GridGapX() = 3;
        game.GridGapY() = 3;
    }
}
