// own
#include "special/next_card_labels.h"
#include "core/cards/card_numbers.h"
#include "engine/params/game_params.h"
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
#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace {

std::string PileText(const std::vector<int>& cards)
{
    std::string text;
    for (const int card : cards)
        text += CardCodeText(card);
    return text;
}

TEST(NextCardTextsTest, SingleFoundationCountsTheCardsOfItsRankStillMissing)
{
    const struct {
        std::vector<int> pile;
        const char* text;
    } cases[] = {
        {{Hearts(1), Clubs(1), Spades(1), Diamonds(1), Hearts(2)}, "2 (3)"},
        {{Hearts(1), Clubs(1), Spades(1), Diamonds(1), Hearts(2), Clubs(2), Spades(2), Diamonds(2)}, "3 (4)"},
        {{Hearts(13), Clubs(13), Spades(13), Diamonds(13)}, "A (4)"},
        {{Hearts(9)}, "9 (3)"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingleFoundationText(PileText(c.pile)), c.text) << PileText(c.pile);
    std::vector<int> deck;
    for (int card = 1; card <= 52; ++card)
        deck.push_back(card);
    EXPECT_EQ(SingleFoundationText(PileText(deck)), "") << "all 52 cards";
}

TEST(NextCardTextsTest, FoundationsEndOneRankBelowTheirFirstCard)
{
    EXPECT_EQ(FoundationLastRank(Spades(1)), 13);
    EXPECT_EQ(FoundationLastRank(Hearts(5)), 4);
    EXPECT_EQ(FoundationLastRank(Clubs(13)), 12);
    EXPECT_EQ(PileProgressText(1), "1 card");
    EXPECT_EQ(PileProgressText(0), "0 cards");
    EXPECT_EQ(PileProgressText(7), "7 cards");
    EXPECT_EQ(PileProgressText(13), "Completed");
}

// A built-in game laid out and drawn for real into the back buffer.
class NextCardLabelTest : public MousePlayFixture {
protected:
    void Load(int code)
    {
        LoadGame(code, BuiltinGamesFolder());
        SetPosition({});
    }
    static void Foundation(int f, const std::vector<int>& cards) { FoundationPiles[static_cast<std::size_t>(f)] = PileText(cards); }
    // The library's picture of the name: a plain blue 9 x 11 block, easy to find on the table.
    void UseBluePicture(const std::string& name)
    {
        QImage picture(9, 11, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 255));
        art.mainLibrary[name] = picture;
    }
    // The box of a label centred on foundation f, `above` pixels over the foundation's top, in
    // back-buffer coordinates.
    static PixelRect BoxOver(int f, int width, int above, int topFoundation)
    {
        const int left = MainGame->FoundationCopyX(f) + (TableServices::Get().CardWidth() - width) / 2;
        const int top = MainGame->FoundationCopyScrolledY(topFoundation) - above + TableScrollPosition();
        return RectAt(left, top, width, TextLineHeight());
    }
    // Every pixel that changed since `before` lies in one of the boxes or of the erased boxes, and
    // each box holds text.
    static void ExpectOnlyInBoxes(const QImage& before, const std::vector<PixelRect>& boxes,
                                  const std::vector<PixelRect>& erased = {})
    {
        const QImage& after = TableBuffer.Image();
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                bool inside = false;
                for (const PixelRect& box : boxes)
                    inside = inside || box.Contains(x, y);
                for (const PixelRect& box : erased)
                    inside = inside || box.Contains(x, y);
                ASSERT_TRUE(inside) << "changed outside the boxes at " << x << "," << y;
            }
        for (const PixelRect& box : boxes)
            EXPECT_GT(DarkPixels(after, InsideLabelEdges(box)), 4) << "text in the box at " << box.left << "," << box.top;
    }
};

TEST_F(NextCardLabelTest, FoundationsInStepsNameTheirNextRank)
{
    Load(703);
    // Foundation 3 topped by a queen needs a 2 (12 + 3 = 15, less 13).
    Foundation(0, {Hearts(1), Clubs(2)});
    Foundation(1, {Hearts(2), Clubs(4), Spades(6)});
    Foundation(2, {Hearts(3), Clubs(6), Spades(9), Diamonds(12)});
    Foundation(3, {});
    const std::vector<std::string> expected = {"3", "8", "2", ""};
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(FoundationNextRankText(f), expected[static_cast<std::size_t>(f)]) << f;
    Foundation(3, {Hearts(4), Clubs(8), Spades(12), Diamonds(3), Hearts(7), Clubs(11), Spades(2), Diamonds(6),
                   Hearts(10), Clubs(1), Spades(5), Diamonds(9), Hearts(13)});
    EXPECT_EQ(FoundationNextRankText(3), "") << "a foundation at its king needs nothing";
    Foundation(3, {Hearts(4), Clubs(8), Spades(12), Diamonds(3)});
    EXPECT_EQ(FoundationNextRankText(3), "7");

    // The boxes, 21 pixels wide, 19 pixels over the first foundation; the full one is erased.
    Foundation(3, {});
    DrawFoundationNextRanks();
    const QImage before = TableBuffer.Image();
    Foundation(3, {Hearts(4)});
    Foundation(2, {Hearts(3), Clubs(6), Spades(9), Diamonds(12), Hearts(2), Clubs(5), Spades(8), Diamonds(11),
                   Hearts(1), Clubs(4), Spades(7), Diamonds(10), Hearts(13)});
    DrawFoundationNextRanks();
    const PixelRect third = BoxOver(2, 21, 19, 0);
    ExpectOnlyInBoxes(before, {BoxOver(3, 21, 19, 0)}, {third});
    for (int y = third.top; y < third.bottom; ++y)
        for (int x = third.left; x < third.right; ++x)
            ASSERT_EQ(TableBuffer.Image().pixel(x, y), TableBackground.Image().pixel(x, y)) << "erased at " << x << "," << y;
}

TEST_F(NextCardLabelTest, LowerFoundationsNameTheSumWithTheirPartner)
{
    Load(704);
    ASSERT_EQ(GameParams.FoundationCount(), 8);
    Foundation(2, {Spades(6)});
    EXPECT_EQ(FoundationNextRankText(6), "Q") << "empty: twice the partner's rank";
    Foundation(6, {Hearts(12), Clubs(5), Hearts(11), Diamonds(4), Spades(10), Clubs(3), Hearts(9)});
    EXPECT_EQ(FoundationNextRankText(6), "2") << "9 + 6 = 15, less 13";
    Foundation(6, {Hearts(7)});
    EXPECT_EQ(FoundationNextRankText(6), "K") << "a sum of 13";
    Foundation(2, {Spades(13)});
    Foundation(6, {Hearts(13)});
    EXPECT_EQ(FoundationNextRankText(6), "") << "a sum of 26";
    Foundation(2, {});
    EXPECT_EQ(FoundationNextRankText(6), "") << "no partner card, no sum";
    Foundation(2, {Spades(6)});
    std::vector<int> twelve;
    for (int rank = 1; rank <= 12; ++rank)
        twelve.push_back(Clubs(rank));
    Foundation(6, twelve);
    EXPECT_EQ(FoundationNextRankText(6), "") << "twelve cards: complete";

    // Boxes over foundations 5 to 8 only.
    for (int f = 0; f < 4; ++f)
        Foundation(f, {Spades(f + 2)});
    for (int f = 4; f < 8; ++f)
        Foundation(f, {});
    const QImage before = TableBuffer.Image();
    DrawFoundationNextRanks();
    ExpectOnlyInBoxes(before, {BoxOver(4, 21, 19, 4), BoxOver(5, 21, 19, 4), BoxOver(6, 21, 19, 4), BoxOver(7, 21, 19, 4)});
}

TEST_F(NextCardLabelTest, TheSingleFoundationBoxNamesRankAndCount)
{
    Load(705);
    const QImage before = TableBuffer.Image();
    Foundation(0, {Hearts(1), Clubs(1), Spades(1), Diamonds(1), Hearts(2)});
    DrawSingleFoundationNextRank();
    ExpectOnlyInBoxes(before, {BoxOver(0, 34, 23, 0)});
    Foundation(0, {});
    DrawSingleFoundationNextRank();
    EXPECT_TRUE(ChangedArea(before, TableBuffer.Image()).IsEmpty()) << "an empty foundation shows nothing";
}

// Family 68's box: the rank and the suit picture of the foundation's first card, centred in 25
// pixels; the picture comes from the library.
TEST_F(NextCardLabelTest, AFoundationStartedByTheAceOfSpadesEndsWithTheKing)
{
    Load(705);
    UseBluePicture("SUIT_SPADES");
    const QImage before = TableBuffer.Image();
    Foundation(0, {Spades(1), Spades(2)});
    DrawFoundationNextCards(-1);
    const PixelRect box = BoxOver(0, 25, 25, 0);
    ExpectOnlyInBoxes(before, {box});
    int blue = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            blue += TableBuffer.Image().pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
    EXPECT_GT(blue, 9 * 9) << "the spades picture inside the box";
    Foundation(0, {});
    DrawFoundationNextCards(0);
    EXPECT_TRUE(ChangedArea(before, TableBuffer.Image()).IsEmpty()) << "an empty foundation's box is erased";
}

TEST_F(NextCardLabelTest, TheSuitBoxSpansTheThirdAndFourthFoundations)
{
    Load(703);
    UseBluePicture("SUIT_DIAMONDS");
    const QImage before = TableBuffer.Image();
    // Stacked foundations move their tops up and left; the box stays over their own places.
    MainGame->SetFoundationLeft(2, MainGame->FoundationCopyX(2) - 2);
    MainGame->SetFoundationLeft(3, MainGame->FoundationCopyX(3) - 1);
    DrawSuitIndicator(&TableBuffer.GetCanvas(), 1);
    const int third = MainGame->FoundationCopyX(2);
    const int left = third + (MainGame->FoundationCopyX(3) + TableServices::Get().CardWidth() - third - 39) / 2;
    const int top = MainGame->FoundationCopyScrolledY(0) - (TextLineHeight() + 7) + TableScrollPosition();
    const PixelRect box = RectAt(left, top, 39, TextLineHeight());
    ExpectOnlyInBoxes(before, {box});
    EXPECT_EQ(TableBuffer.Image().pixel(left + 28, top + 2), qRgb(0, 0, 255)) << "the picture at x + 28";
}

TEST_F(NextCardLabelTest, EachColumnShowsItsCountOrCompleted)
{
    Load(705);
    std::vector<int> thirteen;
    for (int rank = 13; rank >= 1; --rank)
        thirteen.push_back(Clubs(rank));
    SetPosition({{"Fila1", {Hearts(5)}}, {"Fila3", thirteen}});
    const QImage before = TableBuffer.Image();
    DrawPileProgress();
    ITableServices& table = TableServices::Get();
    std::vector<PixelRect> boxes;
    for (int i = 0; i < GameParams.TableauCount(); ++i)
        boxes.push_back(RectAt(table.TableauLeft(i), table.TableauTop(i) - 19 + TableScrollPosition(), i == 2 ? 69 : 54,
                               TextLineHeight()));
    ExpectOnlyInBoxes(before, boxes);

    // A completed column that loses a card shrinks back to the narrow box.
    TableauPiles[2].resize(TableauPiles[2].size() - 3);
    DrawPileProgress();
    const PixelRect rest{boxes[2].left + 54, boxes[2].top, boxes[2].left + 69, boxes[2].bottom};
    for (int y = rest.top; y < rest.bottom; ++y)
        for (int x = rest.left; x < rest.right; ++x)
            ASSERT_EQ(TableBuffer.Image().pixel(x, y), before.pixel(x, y)) << "erased at " << x << "," << y;
}

}  // namespace
