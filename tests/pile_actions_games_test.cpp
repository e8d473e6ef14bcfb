// Completed runs, fills and redeals of built-in games, played through the mouse as the main window
// plays them.

// own
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class PileActionsGamesTest : public MousePlayFixture {
protected:
    void Start(int code)
    {
        LoadGame(code, BuiltinGamesFolder());
        MainGame->TableReady() = 1;
        UseAutoplay(false);
    }
    static std::vector<std::string> Table()
    {
        std::vector<std::string> lines;
        WritePositionLines(lines);
        return lines;
    }
};

}  // namespace

TEST_F(PileActionsGamesTest, SpiderTakesACompletedRunOffAsPartOfTheMoveThatCompletedIt)
{
    Start(18);
    std::vector<int> kingToTwo;
    for (int rank = 13; rank >= 2; --rank)
        kingToTwo.push_back(PlayCard(rank, PlaySuit::Hearts));
    const int ace = PlayCard(1, PlaySuit::Hearts);
    SetPosition({{"Fila1", kingToTwo}, {"Fila2", {PlayCard(9, PlaySuit::Clubs), ace}}}, {PlayCard(9, PlaySuit::Clubs)});
    const std::vector<std::string> before = Table();

    // The ace lands on pile 1 and leaves it at once with the run, so it is not found there.
    DragCardToPile(ace, "Fila1");
    EXPECT_TRUE(CardsOf("Fila1").empty());
    ASSERT_EQ(CardsOf("Dest1").size(), 13u);
    EXPECT_EQ(CardsOf("Dest1").front(), ace);
    EXPECT_FALSE(IsCardFaceDown(PlayCard(9, PlaySuit::Clubs))) << "the card under the ace turns up";
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 2) << "the drop and the transfer";
    EXPECT_TRUE(EveryCardOnceOnTable());

    UndoRedoMove(true);
    EXPECT_EQ(Table(), before);
}

TEST_F(PileActionsGamesTest, CanfieldFillsAnEmptiedPileFromTheReserveWithinTheSameStep)
{
    Start(6);
    const int nine = PlayCard(9, PlaySuit::Spades);
    const int eight = PlayCard(8, PlaySuit::Hearts);
    const int reserveTop = PlayCard(5, PlaySuit::Clubs);
    SetPosition({{"Fila1", {nine}},
                 {"Fila2", {eight}},
                 {"Fila3", {PlayCard(2, PlaySuit::Hearts)}},
                 {"Fila4", {PlayCard(3, PlaySuit::Hearts)}},
                 {"Appogg1", {PlayCard(4, PlaySuit::Clubs), reserveTop}}});
    const std::vector<std::string> before = Table();

    ASSERT_TRUE(DragCardToPile(eight, "Fila1"));
    EXPECT_EQ(CardsOf("Fila2"), std::vector<int>{reserveTop});
    EXPECT_EQ(CardsOf("Appogg1"), std::vector<int>{PlayCard(4, PlaySuit::Clubs)});
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Moves(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());

    UndoRedoMove(true);
    EXPECT_EQ(Table(), before);
}

TEST_F(PileActionsGamesTest, LaBelleLucieRedealsTheSamePositionTheSameWay)
{
    Start(41);
    const std::vector<PileCards> position = {
        {"Fila1", {PlayCard(7, PlaySuit::Hearts), PlayCard(12, PlaySuit::Spades)}},
        {"Fila2", {PlayCard(4, PlaySuit::Clubs)}},
        {"Fila5", {PlayCard(9, PlaySuit::Diamonds), PlayCard(2, PlaySuit::Diamonds), PlayCard(6, PlaySuit::Clubs)}},
        {"Fila9", {PlayCard(13, PlaySuit::Hearts), PlayCard(11, PlaySuit::Clubs)}},
    };
    SetPosition(position, {}, "Dest1");
    const std::vector<std::string> before = Table();

    PressStock();
    const std::vector<std::string> first = Table();
    EXPECT_NE(first, before);
    EXPECT_EQ(MainGame->StockPass(), 2);
    EXPECT_TRUE(EveryCardOnceOnTable());
    // Eight cards, three to a pile from the first pile.
    EXPECT_EQ(CardsOf("Fila1").size(), 3u);
    EXPECT_EQ(CardsOf("Fila2").size(), 3u);
    EXPECT_EQ(CardsOf("Fila3").size(), 2u);
    EXPECT_TRUE(CardsOf("Fila4").empty());
    EXPECT_EQ(UndoSteps(), 1);

    UndoRedoMove(true);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(MainGame->StockPass(), 1) << "undo gives the redeal's pass back";

    // The same position redeals the same way.
    PressStock();
    EXPECT_EQ(Table(), first);
}
