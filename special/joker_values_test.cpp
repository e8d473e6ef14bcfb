// own
#include "special/joker_values.h"
#include "core/cards/card_numbers.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_surfaces.h"
#include "tests/support/image_changes.h"
#include "tests/support/mouse_play_fixture.h"
#include "tests/support/suit_cards.h"

// std
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string CardsText(const std::vector<int>& cards, int stride = 3)
{
    std::string text;
    for (const int card : cards)
        text += CardCodeText(card) + (stride == 4 ? "1" : "");
    return text;
}

struct BaccaratCase {
    const char* name;
    std::vector<int> cards;
    int stride;
    int points;
};

TEST(BaccaratPointsTest, CountsUpToThreeCards)
{
    const BaccaratCase cases[] = {
        {"7 and 8 make 15, 5", {Hearts(7), Spades(8)}, 3, 5},
        {"king and 9", {Clubs(13), Diamonds(9)}, 3, 9},
        {"5, 5 and king: the first two make 0", {Hearts(5), Clubs(5), Spades(13)}, 3, 0},
        {"4, 3 and 6 go past 9: nothing", {Hearts(4), Clubs(3), Spades(6)}, 3, 0},
        {"2, 3 and 4", {Hearts(2), Clubs(3), Spades(4)}, 3, 9},
        {"8 and 9 make 7, an ace makes 8", {Hearts(8), Clubs(9), Spades(1)}, 3, 8},
        {"one card", {Diamonds(6)}, 3, 6},
        {"a ten alone", {Diamonds(10)}, 3, 0},
        {"nothing", {}, 3, 0},
        {"history line of 4-character cards", {Hearts(7), Spades(8)}, 4, 5},
        {"history line, three cards", {Hearts(4), Clubs(3), Spades(2)}, 4, 9},
    };
    for (const BaccaratCase& c : cases)
        EXPECT_EQ(BaccaratPoints(CardsText(c.cards, c.stride), c.stride), c.points) << c.name;
    EXPECT_EQ(BaccaratPoints("0", 3), 0) << "the text after a transfer";
    EXPECT_EQ(BaccaratPoints(CardsText({Hearts(3), Clubs(4), Spades(1), Hearts(2)}), 3), 8) << "a fourth card is not read";
    for (int rank = 1; rank <= 13; ++rank)
        EXPECT_EQ(BaccaratCardPoints(rank), rank <= 9 ? rank : 0) << rank;
    EXPECT_EQ(BaccaratScoreLine(CardsText({Hearts(7), Spades(8)})), " Partial Score: 5    (max score = 9)");
}

struct StandInCase {
    const char* name;
    std::vector<int> pile;
    int slot;
    int rank;
    int suit;
};

TEST(JokerStandInTest, TheJokerTakesTheRankItStandsIn)
{
    constexpr int joker = FirstJokerCode;
    std::vector<int> thirteen;  // the two to the king of hearts and the joker
    for (int rank = 2; rank <= 13; ++rank)
        thirteen.push_back(Hearts(rank));
    thirteen.push_back(joker);
    std::vector<int> fourteen = thirteen;  // the ace below them
    fourteen.insert(fourteen.begin(), Hearts(1));
    const StandInCase cases[] = {
        {"no joker", {Hearts(1), Hearts(2)}, -1, 0, -1},
        {"a joker alone", {joker}, 0, 0, -1},
        {"a joker on a 6 of clubs", {Clubs(6), joker}, 1, 7, 2},
        {"the suit of the pile's first card", {Diamonds(4), Clubs(5), joker}, 2, 6, 1},
        {"a joker at the bottom under a 5", {joker, Hearts(5)}, 0, 4, 0},
        {"a joker at the bottom under an ace", {joker, Hearts(1)}, 0, 0, -1},
        {"the first joker counts", {Spades(2), joker, joker}, 1, 3, 3},
        {"on a king of a 13-card pile: the ace", thirteen, 12, 1, 0},
        {"on a king of a longer pile: none", fourteen, 13, 0, -1},
    };
    for (const StandInCase& c : cases) {
        std::string pile;
        for (const int card : c.pile)
            pile += CardCodeText(card);
        const JokerStandIn standIn = JokerStandInOnPile(pile);
        EXPECT_EQ(standIn.slot, c.slot) << c.name;
        EXPECT_EQ(standIn.rank, c.rank) << c.name;
        if (c.rank != 0) {
            EXPECT_EQ(standIn.suit, c.suit) << c.name;
        }
    }
}

TEST(JokerStandInTest, TheLabelTextKeepsTheRankLabelInItsPlace)
{
    EXPECT_EQ(JokerLabelText(7, 96), "Joker = 7");
    EXPECT_EQ(JokerLabelText(10, 96), "Joker=10");
    EXPECT_EQ(JokerLabelText(12, 96), "Joker= Q");
    EXPECT_EQ(JokerLabelText(1, 96), "Joker = A");
    EXPECT_EQ(JokerLabelText(7, 120), "J = 7");
}

// Klondike's four foundations drawn for real into the back buffer, with a suit picture of its own.
class JokerLabelTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(1, BuiltinGamesFolder());
        QImage clubs(9, 11, QImage::Format_RGB32);
        clubs.fill(QColor(0, 0, 255));
        art.mainLibrary["SUIT_CLUBS"] = clubs;
    }
    static PixelRect BoxOf(int foundation)
    {
        const int left = MainGame->FoundationCopyX(foundation) + TableServices::Get().CardWidth() / 2 - 29;
        const int top = MainGame->FoundationCopyScrolledY(0) - 20 + TableScrollPosition();
        return RectAt(left, top, 59, TextLineHeight());
    }
    static int BluePixels(const PixelRect& area)
    {
        int blue = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                blue += TableBuffer.Image().pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
        return blue;
    }
};

TEST_F(JokerLabelTest, AJokerOnASixShowsASevenInItsBoxAndMovesOnWithTheJoker)
{
    SetPosition({{"Dest2", {Clubs(6)}}});
    FoundationPiles[1] += CardCodeText(FirstJokerCode);
    MainGame->JokerLabelKey() = -1;
    const QImage before = TableBuffer.Image();
    ShowJokerValues();
    const PixelRect box = BoxOf(1);
    const PixelRect changed = ChangedArea(before, TableBuffer.Image());
    EXPECT_GE(changed.left, box.left);
    EXPECT_LE(changed.right, box.right);
    EXPECT_GE(changed.top, box.top);
    EXPECT_LE(changed.bottom, box.bottom);
    EXPECT_GT(DarkPixels(TableBuffer.Image(), RectAt(box.left + 2, box.top + 1, 44, box.Height() - 2)), 15)
        << "the text";
    EXPECT_EQ(BluePixels(RectAt(box.left + 48, box.top + 2, 9, 11)), 9 * 11) << "the clubs picture, whole";
    EXPECT_EQ(MainGame->JokerLabelKey(), 100 + 4 + 100) << "foundation 2, the joker's text position 4";

    const QImage drawn = TableBuffer.Image();
    ShowJokerValues();
    EXPECT_EQ(TableBuffer.Image(), drawn) << "an unchanged joker draws nothing";
    art.requests.clear();
    ShowJokerValues();
    EXPECT_TRUE(art.requests.empty()) << "not even the suit picture is asked for";

    // The joker moves to the first foundation: the second's box goes, the first's comes.
    FoundationPiles[1] = CardCodeText(Clubs(6));
    FoundationPiles[0] = CardCodeText(Hearts(2)) + CardCodeText(FirstJokerCode);
    ShowJokerValues();
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            ASSERT_EQ(TableBuffer.Image().pixel(x, y), before.pixel(x, y)) << "erased at " << x << "," << y;
    EXPECT_GT(DarkPixels(TableBuffer.Image(), InsideLabelEdges(BoxOf(0))), 15);
}

TEST_F(JokerLabelTest, AJokerAloneShowsNothingAndIsLookedAtAgain)
{
    SetPosition({});
    FoundationPiles[2] = CardCodeText(FirstJokerCode);
    MainGame->JokerLabelKey() = -1;
    const QImage before = TableBuffer.Image();
    ShowJokerValues();
    EXPECT_TRUE(ChangedArea(before, TableBuffer.Image()).IsEmpty());
    EXPECT_EQ(MainGame->JokerLabelKey(), -1);
}

// Nine Points: the partial score over the three places.
class BaccaratBoxTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(702, BuiltinGamesFolder());
    }
};

TEST_F(BaccaratBoxTest, ThePartialScoreIsCentredOverTheThreePlaces)
{
    SetPosition({{"Fila1", {Hearts(7)}}, {"Fila2", {Spades(8)}}});
    const QImage before = TableBuffer.Image();
    const std::string cards = TableauPiles[0] + TableauPiles[1] + TableauPiles[2];
    ShowBaccaratScore(cards);
    ITableServices& table = TableServices::Get();
    const int width = BoxTextWidth(BaccaratScoreLine(cards)) + 5;
    const int left = table.TableauLeft(0) + (table.TableauLeft(2) + table.CardWidth() - table.TableauLeft(0) - width) / 2;
    const int top = table.TableauTop(0) - (TextLineHeight() + 15) + TableScrollPosition();
    const PixelRect box = RectAt(left, top, width, TextLineHeight());
    const PixelRect changed = ChangedArea(before, TableBuffer.Image());
    EXPECT_GE(changed.top, box.top);
    EXPECT_LE(changed.top, box.top + 1);
    EXPECT_GT(DarkPixels(TableBuffer.Image(), InsideLabelEdges(box)), 30);
    // The two lines on how to transfer lie below the places, at the discard pile's left.
    const int hintTop = table.TableauTop(0) + table.CardHeight() + 15 + TableScrollPosition();
    EXPECT_EQ(changed.bottom, hintTop + 2 * TextLineHeight());
    for (const int row : {0, 1})
        EXPECT_GT(DarkPixels(TableBuffer.Image(),
                             InsideLabelEdges(RectAt(MainGame->StockLeft(2), hintTop + row * TextLineHeight(), 40,
                                                     TextLineHeight()))),
                  20)
            << "line " << row;
}

}  // namespace
