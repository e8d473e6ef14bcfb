// own
#include "engine/mouse_play.h"
#include "core/settings_record.h"
#include "core/shared_tables.h"
#include "engine/drag_state.h"
#include "engine/drop_play.h"
#include "engine/game_params.h"
#include "engine/main_game.h"
#include "engine/move_execution.h"
#include "engine/play_steps.h"
#include "engine/table_changes.h"
#include "engine/table_model.h"
#include "engine/undo_redo.h"
#include "platform/busy_guard.h"
#include "platform/canvas.h"
#include "table/card_sets.h"
#include "table/card_size.h"
#include "table/hit_testing.h"
#include "table/pile_origins.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const int kKingSpades = CardCode(13, kSpades);
const int kQueenHearts = CardCode(12, kHearts);
const int kJackClubs = CardCode(11, kClubs);
const int kAceClubs = CardCode(1, kClubs);
const int kAceHearts = CardCode(1, kHearts);
const int kTwoSpades = CardCode(2, kSpades);

// Klondike with a king, a queen that fits on it, a jack on the queen and an ace alone.
class KlondikeMouseTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(kKlondike);
        SetPosition({{"Fila1", {kKingSpades}}, {"Fila2", {kQueenHearts, kJackClubs}}, {"Fila3", {kAceClubs}}});
    }

    // The window's pixels inside a rectangle, for before-and-after comparisons.
    std::vector<QRgb> WindowPixels(const PixelRect& rect)
    {
        std::vector<QRgb> pixels;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                pixels.push_back(window.GetCanvas().Pixel(x, y));
        return pixels;
    }
    PixelRect CardRectOf(int card)
    {
        int x = 0, y = 0;
        FindCardPoint(card, x, y);
        return {x, y, x + CardWidth, y + CardHeight};
    }
};

}  // namespace

TEST_F(KlondikeMouseTest, ADragPlaysOnTheTableauAndOnTheFoundationsOneMoveEach)
{
    EXPECT_TRUE(DragCardToPile(kAceClubs, "Dest1"));
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());

    // The queen lies under the jack: the run of both goes.
    EXPECT_TRUE(DragCardToPile(kQueenHearts, "Fila1"));
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{kKingSpades, kQueenHearts, kJackClubs}));
    EXPECT_TRUE(CardsOf("Fila2").empty());
    EXPECT_EQ(Moves(), 2);
    EXPECT_EQ(UndoSteps(), 2);
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_EQ(MainGame->GameCounted(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, ARefusedDropAndAPickUpWithoutMoveFlyBackWithNothingCounted)
{
    const PixelRect home = CardRectOf(kJackClubs);
    struct Case {
        const char* what;
        int dx, dy;
    };
    const Case cases[] = {
        {"dropped on the ace, which takes no jack", 0, 0},
        {"picked up and released where it was", 0, 0},
        {"dropped on empty table", 0, 300},
    };
    // The first case drags onto the ace's pile.
    int ax = 0, ay = 0;
    DropPlace("Fila3", ax, ay);
    const PixelRect ace = CardRectOf(kAceClubs);
    for (const Case& c : cases) {
        const std::vector<int> before = CardsOf("Fila2");
        if (std::string(c.what).rfind("dropped on the ace", 0) == 0)
            DragCardBy(kJackClubs, ace.left - home.left, ace.top - home.top);
        else if (c.dy == 0)
            ClickCard(kJackClubs);
        else
            DragCardBy(kJackClubs, c.dx, c.dy);
        EXPECT_EQ(CardsOf("Fila2"), before) << c.what;
        EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{kAceClubs}) << c.what;
        EXPECT_EQ(Moves(), 0) << c.what;
        EXPECT_EQ(UndoSteps(), 0) << c.what;
        EXPECT_EQ(MainGame->MovingCard(), 0) << c.what;
        // The picture was set down at the card's own place.
        EXPECT_EQ(DragRect.left, home.left) << c.what;
        EXPECT_EQ(DragRect.top, home.top) << c.what;
        EXPECT_TRUE(EveryCardOnceOnTable()) << c.what;
    }
}

TEST_F(KlondikeMouseTest, AtEqualOverlapTheFoundationIsTriedFirst)
{
    // Foundation 1 and tableau pile 4 side by side; the ace of hearts fits on both (on the two of
    // spades by colour and rank, on the empty foundation as an ace).
    SetPosition({{"Fila3", {kAceClubs}}, {"Fila4", {kTwoSpades}}, {"Fila5", {kAceHearts}}});
    MainGame->SetFoundationLeft(0, 400);
    MainGame->SetFoundationTop(0, 500);
    SetTableauOrigin(3, 400 + CardWidth, 500);
    const int left = 400 + CardWidth / 2;
    DropCandidates candidates;
    ASSERT_TRUE(FindDropTargets(left, 500, left + CardWidth, 500 + CardHeight, candidates));
    EXPECT_EQ(candidates[0].kind, PileKind::Foundation);
    EXPECT_EQ(candidates[0].index, 0);
    EXPECT_EQ(candidates[1].kind, PileKind::Tableau);
    EXPECT_EQ(candidates[1].index, 3);

    DragHeight = CardHeight;
    MainGame->MovingCard() = static_cast<std::int16_t>(kAceHearts);
    EXPECT_TRUE(TryDrop(kAceHearts, left, 500, left + CardWidth, 500 + CardHeight, true, true, false, false, -1, -1));
    EXPECT_EQ(CardsOf("Dest1"), std::vector<int>{kAceHearts});
    EXPECT_EQ(CardsOf("Fila4"), std::vector<int>{kTwoSpades});
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, OnlyTheFourLargestOverlapsAreTried)
{
    // Tableau piles 1 to 5 ten pixels apart; a drop centred on pile 3 overlaps all five, pile 1
    // and pile 5 least. Only pile 1 would take the queen of hearts.
    SetPosition({{"Fila1", {kKingSpades}},
                 {"Fila2", {CardCode(5, kClubs)}},
                 {"Fila3", {CardCode(5, kSpades)}},
                 {"Fila4", {CardCode(6, kClubs)}},
                 {"Fila5", {CardCode(6, kSpades)}},
                 {"Fila6", {kQueenHearts}}});
    for (int i = 0; i < 5; ++i)
        SetTableauOrigin(i, 300 + 10 * i, 520);
    const int left = 320;
    DropCandidates candidates;
    ASSERT_TRUE(FindDropTargets(left, 520, left + CardWidth, 520 + CardHeight, candidates));
    // Largest overlap first; equal overlaps from the higher pile.
    const int expected[] = {2, 3, 1, 4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(candidates[static_cast<std::size_t>(k)].kind, PileKind::Tableau) << k;
        EXPECT_EQ(candidates[static_cast<std::size_t>(k)].index, expected[k]) << k;
    }

    DragHeight = CardHeight;
    MainGame->MovingCard() = static_cast<std::int16_t>(kQueenHearts);
    EXPECT_FALSE(
        TryDrop(kQueenHearts, left, 520, left + CardWidth, 520 + CardHeight, true, true, false, false, -1, -1));
    EXPECT_EQ(CardsOf("Fila6"), std::vector<int>{kQueenHearts});
    EXPECT_EQ(Moves(), 0);
    MainGame->MovingCard() = 0;
}

TEST_F(KlondikeMouseTest, RightAndDoubleClicksPlayAsThePreferencesSay)
{
    struct Case {
        const char* what;
        const char* rightToFoundations;
        const char* rightToTableaus;
        const char* doubleToFoundations;
        const char* doubleToTableaus;
        bool doubleClick;
        int card;
        const char* expectedPile;  // where the card lies afterwards
    };
    const Case cases[] = {
        {"right click to a foundation", "Y", "N", "N", "N", false, kAceClubs, "Dest1"},
        {"right click, foundations switched off", "N", "Y", "N", "N", false, kAceClubs, "Fila3"},
        {"right click to the tableau", "N", "Y", "N", "N", false, kQueenHearts, "Fila1"},
        {"right click, both switched off", "N", "N", "Y", "Y", false, kAceClubs, "Fila3"},
        {"double click to a foundation", "N", "N", "Y", "N", true, kAceClubs, "Dest1"},
        {"double click to the tableau", "N", "N", "N", "Y", true, kQueenHearts, "Fila1"},
        {"double click, both switched off", "Y", "Y", "N", "N", true, kAceClubs, "Fila3"},
    };
    for (const Case& c : cases) {
        SetPosition({{"Fila1", {kKingSpades}}, {"Fila2", {kQueenHearts, kJackClubs}}, {"Fila3", {kAceClubs}}});
        SetSharedInt(SharedInts::MoveCount, 0);
        SetSetting(SettingsRecord::RightClick_To_Foundations, c.rightToFoundations);
        SetSetting(SettingsRecord::RightClick_To_Tableaus, c.rightToTableaus);
        SetSetting(SettingsRecord::DoubleClick_To_Foundations, c.doubleToFoundations);
        SetSetting(SettingsRecord::DoubleClick_To_Tableaus, c.doubleToTableaus);
        if (c.doubleClick)
            DoubleClickCard(c.card);
        else
            ClickCard(c.card, true);
        const std::vector<int> pile = CardsOf(c.expectedPile);
        EXPECT_NE(std::find(pile.begin(), pile.end(), c.card), pile.end()) << c.what;
        const bool played = std::string(c.expectedPile) != (c.card == kAceClubs ? "Fila3" : "Fila2");
        EXPECT_EQ(Moves(), played ? 1 : 0) << c.what;
        // The next real press is never swallowed.
        EXPECT_EQ(GetSharedFlag(SharedFlags::SkipNextClick), 0) << c.what;
        EXPECT_TRUE(EveryCardOnceOnTable()) << c.what;
    }
}

TEST_F(KlondikeMouseTest, ClickToMoveSelectsDeselectsAndMoves)
{
    MainGame->ClickToMoveNow() = 1;
    const PixelRect jack = CardRectOf(kJackClubs);
    const std::vector<QRgb> plain = WindowPixels(jack);

    ClickCard(kJackClubs);
    EXPECT_EQ(MainGame->ClickSelectedCard(), kJackClubs);
    EXPECT_EQ(MainGame->ClickStep(), 1);
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_TRUE(IsSelectionMarkShown());
    EXPECT_NE(WindowPixels(jack), plain);

    // The second click on the selected card takes the selection and its mark back.
    ClickCard(kJackClubs);
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_FALSE(IsSelectionMarkShown());
    EXPECT_EQ(WindowPixels(jack), plain);

    // A second click on empty table clears the selection and its mark, and moves nothing.
    ClickCard(kJackClubs);
    Press(900, 800);
    Release(900, 800);
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_EQ(WindowPixels(jack), plain);
    EXPECT_EQ(Moves(), 0);

    // Select the queen's run, then click the king: the run moves.
    ClickCard(kQueenHearts);
    ASSERT_EQ(MainGame->ClickSelectedCard(), kQueenHearts);
    ClickCard(kKingSpades);
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{kKingSpades, kQueenHearts, kJackClubs}));
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_EQ(MainGame->ClickStep(), 0);
    EXPECT_EQ(Moves(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, UndoAndAnotherMoveEndASelectionAndTakeItsMarkOffTheCard)
{
    MainGame->ClickToMoveNow() = 1;
    const PixelRect jack = CardRectOf(kJackClubs);
    const std::vector<QRgb> plain = WindowPixels(jack);
    ClickCard(kJackClubs);
    ASSERT_TRUE(IsSelectionMarkShown());

    // Nothing to undo: the undo is refused, and the selection still ends with its mark.
    UndoRedoMove(true);
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_FALSE(IsSelectionMarkShown());
    EXPECT_EQ(WindowPixels(jack), plain);

    // After an automatic move elsewhere the selection must not keep a stale drop rectangle.
    ClickCard(kJackClubs);
    SetSetting(SettingsRecord::RightClick_To_Foundations, "Y");
    ClickCard(kAceClubs, true);
    EXPECT_EQ(CardsOf("Dest1"), std::vector<int>{kAceClubs});
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_EQ(WindowPixels(jack), plain);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, APressWhileACardIsHeldIsIgnored)
{
    int x = 0, y = 0;
    ASSERT_TRUE(CardPoint(kJackClubs, x, y));
    Press(x, y);
    ASSERT_EQ(MainGame->MovingCard(), kJackClubs);
    // A second button while dragging, or the space key: nothing happens.
    SetSetting(SettingsRecord::RightClick_To_Foundations, "Y");
    int ax = 0, ay = 0;
    ASSERT_TRUE(CardPoint(kAceClubs, ax, ay));
    Press(ax, ay, true);
    EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{kAceClubs});
    EXPECT_EQ(MainGame->MovingCard(), kJackClubs);
    Release(x, y);
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, TheReleaseHoldsTheBusyGuardWhileTheFillAndAutomaticPlayRun)
{
    class BusyRecordingSteps final : public IPlaySteps {
    public:
        std::vector<bool> busyDuring;
        int passes = 2;
        void AutoFillTableaus() override { busyDuring.push_back(IsTableBusy()); }
        bool AutoplayToFoundations(bool) override
        {
            busyDuring.push_back(IsTableBusy());
            if (passes-- <= 0)
                return false;
            NoteTableChanged();
            return true;
        }
    } steps;
    PlaySteps::Set(&steps);
    UseAutoplay(true);
    ClickCard(kJackClubs);
    // The fill, then two passes that played (each followed by a fill) and the pass that did not.
    EXPECT_EQ(steps.busyDuring, (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_FALSE(IsTableBusy());
    PlaySteps::Set(nullptr);
}

TEST_F(KlondikeMouseTest, EndingAHintOrDemonstrationLeavesNoCardLiftedAndNoStockPressed)
{
    int x = 0, y = 0;
    ASSERT_TRUE(CardPoint(kJackClubs, x, y));
    const PixelRect home = CardRectOf(kJackClubs);
    Press(x, y);
    MoveTo(x + 40, y + 60);
    MainGame->StockPressed() = 1;
    ReleasePendingGesture();
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_EQ(MainGame->StockPressed(), 0);
    EXPECT_EQ(DragRect.left, home.left);
    EXPECT_EQ(DragRect.top, home.top);
    // The player's next release does nothing of the ended gesture.
    Release(x + 40, y + 60);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST(StockPassesTest, UnlimitedPassesIsOneTest)
{
    struct Case {
        const char* what;
        int allowed;
        int pass;
        bool remains;
    };
    const Case cases[] = {
        {"unlimited, first pass", -1, 1, true},
        {"unlimited, many passes", -1, 500, true},
        {"three passes, the second running", 3, 2, true},
        {"three passes, the third running", 3, 3, false},
        {"no redeal", 0, 1, false},
    };
    CreateMainGame();
    for (const Case& c : cases) {
        GameParams.Set(Param::RedealsAllowed, c.allowed);
        MainGame->StockPass() = static_cast<std::int16_t>(c.pass);
        EXPECT_EQ(StockPassRemains(), c.remains) << c.what;
    }
    FreeMainGame();
    GameParams.Clear();
}
