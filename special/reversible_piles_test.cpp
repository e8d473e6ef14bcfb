// own
#include "special/reversible_piles.h"
#include "engine/game/main_game.h"
#include "engine/model/pile_directions.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "tests/support/mouse_play_fixture.h"
#include "tests/support/suit_cards.h"

// std
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The built-in game whose columns 3 to 10 turn round, drawn for real into the back buffer.
class ReversiblePilesTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(700, BuiltinGamesFolder());
        InstallSpecialFamilies(true);
        MainGame->SpecialCounters(0) = 1111;
        MainGame->SpecialCounters(1) = 1111;
    }
};

TEST_F(ReversiblePilesTest, EachColumnKeepsItsOwnDigit)
{
    for (int n = -1; n <= 8; ++n)
        EXPECT_EQ(PileDirection(n), n >= 0 && n < 8 ? 1 : 0) << n;
    TogglePileDirection(2);
    TogglePileDirection(5);
    EXPECT_EQ(MainGame->SpecialCounters(0), 1121) << "column 5";
    EXPECT_EQ(MainGame->SpecialCounters(1), 1211) << "column 8";
    EXPECT_EQ(PileDirection(2), 2);
    EXPECT_EQ(PileDirection(5), 2);
    EXPECT_EQ(PileDirection(3), 1);
    TogglePileDirection(2);
    EXPECT_EQ(MainGame->SpecialCounters(0), 1111) << "a second turn builds down again";
    MainGame->SpecialCounters(1) = 0;
    TogglePileDirection(7);
    EXPECT_EQ(PileDirection(7), 2) << "a digit other than 2 becomes 2";
}

TEST_F(ReversiblePilesTest, ATurnedColumnBuildsUpUntilTurnedAgain)
{
    const auto position = [] {
        return std::vector<PileCards>{{"Fila3", {Hearts(9)}},
                                      {"Fila5", {Spades(11), Diamonds(9)}},
                                      {"Fila6", {Clubs(8)}},
                                      {"Fila7", {Spades(10)}}};
    };
    SetPosition(position(), {}, "Fila10");
    EXPECT_TRUE(DragCardToPile(Clubs(8), "Fila3")) << "down in the other colour at the start";
    SetPosition(position(), {}, "Fila10");
    EXPECT_FALSE(DragCardToPile(Spades(10), "Fila5")) << "not up before the turn";

    ReversePile(4);
    EXPECT_EQ(CardsOf("Fila5"), (std::vector<int>{Diamonds(9), Spades(11)})) << "the top card went to the bottom";
    EXPECT_EQ(PileDirection(2), 2);
    SetPosition(position(), {}, "Fila10");
    EXPECT_TRUE(DragCardToPile(Spades(10), "Fila5")) << "up in the other colour after the turn";

    ReversePile(4);
    EXPECT_EQ(PileDirection(2), 1);
    SetPosition(position(), {}, "Fila10");
    EXPECT_FALSE(DragCardToPile(Spades(10), "Fila5")) << "turned again, down once more";
}

TEST_F(ReversiblePilesTest, UndoTurnsTheColumnBackAndRedoTurnsItAgain)
{
    SetPosition({{"Fila5", {Spades(13), Hearts(12), Clubs(11)}}, {"Fila4", {Hearts(1)}}}, {}, "Fila10");
    const int steps = UndoSteps();
    ReversePile(0);   // column 1 never turns
    ReversePile(12);     // past the last column
    EXPECT_EQ(UndoSteps(), steps);
    SetPosition({{"Fila5", {Spades(13), Hearts(12), Clubs(11)}}, {"Fila3", {}}}, {}, "Fila10");
    ReversePile(2);
    EXPECT_EQ(UndoSteps(), steps) << "an empty column does not turn";

    ReversePile(4);
    EXPECT_EQ(UndoSteps(), steps + 1);
    EXPECT_EQ(CardsOf("Fila5"), (std::vector<int>{Clubs(11), Hearts(12), Spades(13)}));
    UndoRedoMove(true);
    EXPECT_EQ(CardsOf("Fila5"), (std::vector<int>{Spades(13), Hearts(12), Clubs(11)}));
    EXPECT_EQ(PileDirection(2), 1) << "the undone turn builds down again";
    UndoRedoMove(false);
    EXPECT_EQ(CardsOf("Fila5"), (std::vector<int>{Clubs(11), Hearts(12), Spades(13)}));
    EXPECT_EQ(PileDirection(2), 2);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

// The pixels the labels change: all inside one box per turned column, of the label's width, with
// text drawn inside its frame.
TEST_F(ReversiblePilesTest, TheLabelBoxSitsAboveEachTurnedColumn)
{
    for (const int cardWidth : {71, 58}) {
        SCOPED_TRACE(cardWidth);
        CardWidth = cardWidth;
        MainGame->SpecialCounters(0) = 1111;
        DrawDirectionLabels();
        const QImage before = TableBuffer.Image();
        MainGame->SpecialCounters(0) = 1121;
        DrawDirectionLabels();
        int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
        for (int y = 0; y < TableBuffer.Height(); ++y) {
            for (int x = 0; x < TableBuffer.Width(); ++x) {
                if (TableBuffer.Image().pixel(x, y) != before.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        const int width = DirectionLabelWidth(cardWidth);
        EXPECT_EQ(width, cardWidth == 58 ? 30 : 59);
        // Every change lies in the box's rectangle, whose fill leaves out its first column and row.
        const int boxLeft = TableauX[4] + (cardWidth - width) / 2;
        const int boxTop = TableauY[4] - 19;
        EXPECT_GE(left, boxLeft);
        EXPECT_LE(left, boxLeft + 1);
        EXPECT_EQ(right, boxLeft + width - 1);
        EXPECT_GE(top, boxTop);
        EXPECT_LE(top, boxTop + 1);
        EXPECT_LT(bottom, TableauY[4]);
        int text = 0;
        for (int y = top + 1; y < bottom - 1; ++y)
            for (int x = left + 1; x < right - 1; ++x)
                text += qGray(TableBuffer.Image().pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(text, 10) << DirectionLabelText(cardWidth);

        MainGame->SpecialCounters(0) = 1111;
        DrawDirectionLabels();
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                ASSERT_EQ(TableBuffer.Image().pixel(x, y), before.pixel(x, y)) << "erased at " << x << "," << y;
    }
}

}  // namespace
