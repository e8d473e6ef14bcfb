// own
#include "engine/play/mouse_play.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/drag_state.h"
#include "engine/play/drop_play.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/play/play_steps.h"
#include "engine/play/stock_actions.h"
#include "engine/model/table_changes.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "platform/busy_guard.h"
#include "platform/canvas.h"
#include "table/cards/card_sets.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"
#include "table/places/pile_origins.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives mouse gestures on a solitaire table and reads back what they did: the cards of the piles,
// the move count, the undo steps and the gesture state in MainGame. Tests lay a small position or
// deal a game through a fixture, press and release at window points or through helpers such as
// DragCardToPile, and check that no card got lost or doubled. MainGame, the game parameters and
// the settings are shared by the whole program, so a loop whose cases move cards lays the position
// again for each case. Tests that compare pixels need the real table, as the fake one draws
// nothing.
const int kMouseKingSpades = PlayCard(13, PlaySuit::Spades);
const int kMouseQueenHearts = PlayCard(12, PlaySuit::Hearts);
const int kMouseJackClubs = PlayCard(11, PlaySuit::Clubs);
const int kMouseAceClubs = PlayCard(1, PlaySuit::Clubs);
const int kMouseAceHearts = PlayCard(1, PlaySuit::Hearts);
const int kMouseTwoSpades = PlayCard(2, PlaySuit::Spades);

// Klondike with a king, a queen that fits on it, a jack on the queen and an ace alone.
class KlondikeMouseTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(FixtureGame::Klondike);
        // Cards not named in a position go to the stock, so these tests start with a stock that
        // can still be dealt. The queen and jack alternate in colour and descend, so they form a
        // run that the black king takes, while the ace of clubs fits only an empty foundation.
        SetPosition({{"Fila1", {kMouseKingSpades}},
                     {"Fila2", {kMouseQueenHearts, kMouseJackClubs}},
                     {"Fila3", {kMouseAceClubs}}});
    }

    // The window's pixels inside a rectangle, for before-and-after comparisons.
    std::vector<QRgb> WindowPixels(const PixelRect& rect)
    {
        // Read row by row with the right and bottom edges left out, so two readings of the same
        // rectangle can be compared pixel by pixel as plain vectors.
        std::vector<QRgb> pixels;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                pixels.push_back(window.GetCanvas().Pixel(x, y));
        return pixels;
    }
    // The size comes from TableServices and not from CardWidth and CardHeight, so the rectangle is
    // also right on the fake table. The result of the search is not checked, so the card must lie
    // on the table.
    PixelRect CardRectOf(int card)
    {
        int x = 0, y = 0;
        TableServices::Get().FindCardPoint(card, x, y);
        return {x, y, x + TableServices::Get().CardWidth(), y + TableServices::Get().CardHeight()};
    }
};

// The same position on a fake table of known card places that draws nothing: the gestures, drops
// and automatic play do not depend on where the real layout puts the piles.
class KlondikeOnFakeTableTest : public KlondikeMouseTest {
protected:
    void SetUp() override
    {
        // The fake table goes in before the inherited set-up, so that the game is loaded and the
        // position laid with the fake card places already in force.
        UseFakeTable();
        KlondikeMouseTest::SetUp();
    }
};

}  // namespace

TEST_F(KlondikeOnFakeTableTest, ADragPlaysOnTheTableauAndOnTheFoundationsOneMoveEach)
{
    // A drag that plays is one move and one undo step. The second drag below carries two cards and
    // still adds only one of each, so the counts follow gestures and not cards.
    EXPECT_TRUE(DragCardToPile(kMouseAceClubs, "Dest1"));
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());

    // The queen lies under the jack: the run of both goes.
    EXPECT_TRUE(DragCardToPile(kMouseQueenHearts, "Fila1"));
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{kMouseKingSpades, kMouseQueenHearts, kMouseJackClubs}));
    EXPECT_TRUE(CardsOf("Fila2").empty());
    EXPECT_EQ(Moves(), 2);
    EXPECT_EQ(UndoSteps(), 2);
    EXPECT_EQ(MainGame->MovingCard(), 0);
    // Two moves were made by now and the value is still 1, so it does not grow with each move.
    EXPECT_EQ(MainGame->GameCounted(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeOnFakeTableTest, ARefusedDropAndAPickUpWithoutMoveFlyBackWithNothingCounted)
{
    // Taken before the first gesture, since each case compares the final place of the dragged
    // picture with it.
    const PixelRect home = CardRectOf(kMouseJackClubs);
    // The offsets serve only the drag onto empty table. The drag onto the ace works out its own
    // from the two card rectangles, and a dy of 0 otherwise means a click.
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
    const PixelRect ace = CardRectOf(kMouseAceClubs);
    for (const Case& c : cases) {
        // The position is not laid again between the cases, because each must leave the table as
        // it found it. A move wrongly let through would also upset the checks of the cases after
        // it.
        const std::vector<int> before = CardsOf("Fila2");
        // The drag onto the ace is recognised by its text and must be asked for first: its dy is 0
        // as well, so the next test would turn it into a plain click.
        if (std::string(c.what).rfind("dropped on the ace", 0) == 0)
            DragCardBy(kMouseJackClubs, ace.left - home.left, ace.top - home.top);
        else if (c.dy == 0)
            ClickCard(kMouseJackClubs);
        else
            DragCardBy(kMouseJackClubs, c.dx, c.dy);
        EXPECT_EQ(CardsOf("Fila2"), before) << c.what;
        EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{kMouseAceClubs}) << c.what;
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
    SetPosition({{"Fila3", {kMouseAceClubs}}, {"Fila4", {kMouseTwoSpades}}, {"Fila5", {kMouseAceHearts}}});
    MainGame->SetFoundationLeft(0, 400);
    MainGame->SetFoundationTop(0, 500);
    // Pile numbers count from 0 here, so 3 is Fila4. Its left edge is the right edge of the
    // foundation, which leaves no gap between the two places.
    SetTableauOrigin(3, 400 + CardWidth, 500);
    // The card straddles the common edge. With a CardWidth of 80 the foundation spans 400 to 480,
    // the pile 480 to 560 and the card 440 to 520, which covers 40 pixels of each. The tie is
    // exact only for an even width, because the halving drops the remainder.
    const int left = 400 + CardWidth / 2;
    DropCandidates candidates;
    ASSERT_TRUE(FindDropTargets(left, 500, left + CardWidth, 500 + CardHeight, candidates));
    EXPECT_EQ(candidates[0].kind, PileKind::Foundation);
    EXPECT_EQ(candidates[0].index, 0);
    EXPECT_EQ(candidates[1].kind, PileKind::Tableau);
    EXPECT_EQ(candidates[1].index, 3);

    // TryDrop is called without a press before it, so the test fills in the drag state itself: the
    // height of the dragged picture and the card that is held.
    DragHeight = CardHeight;
    MainGame->MovingCard() = static_cast<std::int16_t>(kMouseAceHearts);
    EXPECT_TRUE(
        TryDrop(kMouseAceHearts, left, 500, left + CardWidth, 500 + CardHeight, true, true, false, false, -1, -1));
    // Both places would take the ace, so finding it on Dest1 with the two of spades still alone
    // shows that the order of the candidates decided.
    EXPECT_EQ(CardsOf("Dest1"), std::vector<int>{kMouseAceHearts});
    EXPECT_EQ(CardsOf("Fila4"), std::vector<int>{kMouseTwoSpades});
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, OnlyTheFourLargestOverlapsAreTried)
{
    // Tableau piles 1 to 5 ten pixels apart; a drop centred on pile 3 overlaps all five, pile 1
    // and pile 5 least. Only pile 1 would take the queen of hearts.
    SetPosition({{"Fila1", {kMouseKingSpades}},
                 {"Fila2", {PlayCard(5, PlaySuit::Clubs)}},
                 {"Fila3", {PlayCard(5, PlaySuit::Spades)}},
                 {"Fila4", {PlayCard(6, PlaySuit::Clubs)}},
                 {"Fila5", {PlayCard(6, PlaySuit::Spades)}},
                 {"Fila6", {kMouseQueenHearts}}});
    // The left edges become 300, 310, 320, 330 and 340, all at the same height, so the overlap
    // with the dropped card depends on the horizontal distance alone.
    for (int i = 0; i < 5; ++i)
        SetTableauOrigin(i, 300 + 10 * i, 520);
    // At 320 the card covers pile 3 fully, misses piles 2 and 4 by 10 pixels and piles 1 and 5 by
    // 20. Counted from 0 the order is 2, then 3 before 1, then 4 before 0. Only four candidates
    // are kept, so index 0, the pile with the king, drops out.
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
    MainGame->MovingCard() = static_cast<std::int16_t>(kMouseQueenHearts);
    // The fives and sixes cannot take a queen, so a true result here could only come from trying
    // the king's pile as a fifth candidate.
    EXPECT_FALSE(
        TryDrop(kMouseQueenHearts, left, 520, left + CardWidth, 520 + CardHeight, true, true, false, false, -1, -1));
    EXPECT_EQ(CardsOf("Fila6"), std::vector<int>{kMouseQueenHearts});
    EXPECT_EQ(Moves(), 0);
    // The held card was set by hand and no release follows, so the test clears it before the
    // fixture is taken down.
    MainGame->MovingCard() = 0;
}

TEST_F(KlondikeOnFakeTableTest, RightAndDoubleClicksPlayAsThePreferencesSay)
{
    // The four settings are written for every case, so none inherits a switch from the case
    // before. An expected pile equal to the card's own pile means that nothing may be played.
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
    // Where both switches of one gesture are off, those of the other are on, so reading the wrong
    // pair would send the ace to Dest1. The ace of clubs also stays put with only the tableau
    // allowed, since neither the black king nor the black jack takes it.
    const Case cases[] = {
        {"right click to a foundation", "Y", "N", "N", "N", false, kMouseAceClubs, "Dest1"},
        {"right click, foundations switched off", "N", "Y", "N", "N", false, kMouseAceClubs, "Fila3"},
        {"right click to the tableau", "N", "Y", "N", "N", false, kMouseQueenHearts, "Fila1"},
        {"right click, both switched off", "N", "N", "Y", "Y", false, kMouseAceClubs, "Fila3"},
        {"double click to a foundation", "N", "N", "Y", "N", true, kMouseAceClubs, "Dest1"},
        {"double click to the tableau", "N", "N", "N", "Y", true, kMouseQueenHearts, "Fila1"},
        {"double click, both switched off", "Y", "Y", "N", "N", true, kMouseAceClubs, "Fila3"},
    };
    for (const Case& c : cases) {
        // Laid again because a case that played leaves the ace on Dest1 or the queen on Fila1. The
        // move count is set back to 0 for the same reason.
        SetPosition({{"Fila1", {kMouseKingSpades}},
                     {"Fila2", {kMouseQueenHearts, kMouseJackClubs}},
                     {"Fila3", {kMouseAceClubs}}});
        SetSharedInt(SharedInts::MoveCount, 0);
        SetSetting(SettingsRecord::RightClick_To_Foundations, c.rightToFoundations);
        SetSetting(SettingsRecord::RightClick_To_Tableaus, c.rightToTableaus);
        SetSetting(SettingsRecord::DoubleClick_To_Foundations, c.doubleToFoundations);
        SetSetting(SettingsRecord::DoubleClick_To_Tableaus, c.doubleToTableaus);
        if (c.doubleClick)
            DoubleClickCard(c.card);
        else
            ClickCard(c.card, true);
        // Searched and not compared with the top card, because the queen brings the jack along:
        // Fila1 then ends in king, queen, jack.
        const std::vector<int> pile = CardsOf(c.expectedPile);
        EXPECT_NE(std::find(pile.begin(), pile.end(), c.card), pile.end()) << c.what;
        // The card was played when the expected pile is not its home, which is Fila3 for the ace
        // and Fila2 for the queen. The queen expected on Fila1 gives true and one move; the ace
        // expected on Fila3 gives false and none.
        const bool played = std::string(c.expectedPile) != (c.card == kMouseAceClubs ? "Fila3" : "Fila2");
        EXPECT_EQ(Moves(), played ? 1 : 0) << c.what;
        // The next real press is never swallowed: it picks its card up.
        int x = 0, y = 0;
        ASSERT_TRUE(CardPoint(kMouseKingSpades, x, y)) << c.what;
        Press(x, y);
        EXPECT_EQ(MainGame->MovingCard(), kMouseKingSpades) << c.what;
        Release(x, y);
        EXPECT_EQ(MainGame->MovingCard(), 0) << c.what;
        EXPECT_TRUE(EveryCardOnceOnTable()) << c.what;
    }
}

namespace {

// Games whose columns follow rules of their own, played with any run allowed to move as long as it
// follows the rule of the column it lies on.
class RunSourceMouseTest : public MousePlayFixture {
protected:
    void LoadWithRunsOfAnyLength(int code)
    {
        LoadGame(code, BuiltinGamesFolder());
        // Both parameters are written after the load, so that they stand whatever the loaded game
        // has set.
        GameParams.Set(Param::RunMoveRule, -1);
        GameParams.Set(Param::CheckRunOnDrop, 1);
    }
};

}  // namespace

TEST_F(RunSourceMouseTest, ADragARightClickAndADoubleClickMoveARunOnlyWhereItsColumnLetsItGo)
{
    // Five Springs' springs take no card, so a press on a spring picks up no run, though the stream
    // beside would take it; a stream builds down in suit and lets its run go. Opening Doors' second
    // column is shut and lets no run go onto the open first column.
    enum class Gesture { Drag, RightClick, DoubleClick };
    struct Case {
        const char* what;
        int code;
        std::string source;
        std::vector<int> run;  // from its first card up
        std::string target;
        int targetTop;
        bool letsGo;
    };
    const int nineSpades = PlayCard(9, PlaySuit::Spades), eightSpades = PlayCard(8, PlaySuit::Spades);
    const int nineHearts = PlayCard(9, PlaySuit::Hearts), eightHearts = PlayCard(8, PlaySuit::Hearts);
    const int nineClubs = PlayCard(9, PlaySuit::Clubs), eightDiamonds = PlayCard(8, PlaySuit::Diamonds);
    // The second case is the control: it carries a run onto the same Fila6 that the first case
    // aims at. With that shown to work, the refusal in the first case comes from the column the
    // run leaves and not from the gesture or the target.
    const Case cases[] = {
        {"Five Springs, a run on a spring", 946, "Fila1", {nineSpades, eightSpades}, "Fila6",
         PlayCard(10, PlaySuit::Spades), false},
        {"Five Springs, a run on a stream", 946, "Fila7", {nineHearts, eightHearts}, "Fila6",
         PlayCard(10, PlaySuit::Hearts), true},
        {"Opening Doors, a run on a shut column", 920, "Fila2", {nineClubs, eightDiamonds}, "Fila1",
         PlayCard(10, PlaySuit::Hearts), false},
    };
    const std::pair<Gesture, const char*> gestures[] = {
        {Gesture::Drag, "drag"}, {Gesture::RightClick, "right click"}, {Gesture::DoubleClick, "double click"}};
    for (const Case& c : cases) {
        LoadWithRunsOfAnyLength(c.code);
        // Both click settings are on, so a click that plays nothing was stopped by the rule of the
        // column and not by a preference.
        SetSetting(SettingsRecord::RightClick_To_Tableaus, "Y");
        SetSetting(SettingsRecord::DoubleClick_To_Tableaus, "Y");
        for (const auto& [gesture, name] : gestures) {
            const std::string what = std::string(c.what) + ", " + name;
            // Laid for every gesture and not just for every game, since the case that lets its run
            // go empties the source pile each time.
            SetPosition({{c.source, c.run}, {c.target, {c.targetTop}}});
            SetSharedInt(SharedInts::MoveCount, 0);
            // The gesture takes hold of the lowest card of the run, which has another card on top
            // of it. Pressing the top card would move a single card and never ask whether the run
            // may go.
            const int first = c.run.front();
            switch (gesture) {
                case Gesture::Drag:
                    DragCardToPile(first, c.target);
                    break;
                case Gesture::RightClick:
                    ClickCard(first, true);
                    break;
                case Gesture::DoubleClick:
                    DoubleClickCard(first);
                    break;
            }
            // For the stream the target must read ten, nine, eight and the source must be empty.
            // For the other two the target keeps its lone ten and the source its nine and eight.
            std::vector<int> targetCards = {c.targetTop};
            if (c.letsGo)
                targetCards.insert(targetCards.end(), c.run.begin(), c.run.end());
            EXPECT_EQ(CardsOf(c.target), targetCards) << what;
            EXPECT_EQ(CardsOf(c.source), c.letsGo ? std::vector<int>() : c.run) << what;
            EXPECT_EQ(Moves(), c.letsGo ? 1 : 0) << what;
            EXPECT_TRUE(EveryCardOnceOnTable()) << what;
        }
    }
}

TEST_F(KlondikeMouseTest, ClickToMoveSelectsDeselectsAndMoves)
{
    MainGame->ClickToMoveNow() = 1;
    const PixelRect jack = CardRectOf(kMouseJackClubs);
    // The picture of the unselected card, read before the first click. Later readings must differ
    // from it while the mark shows and equal it exactly once the selection has ended.
    const std::vector<QRgb> plain = WindowPixels(jack);

    ClickCard(kMouseJackClubs);
    EXPECT_EQ(MainGame->ClickSelectedCard(), kMouseJackClubs);
    EXPECT_EQ(MainGame->ClickStep(), 1);
    // In this mode a click selects the card and does not lift it, so no card is held between the
    // two clicks.
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_TRUE(IsSelectionMarkShown());
    EXPECT_NE(WindowPixels(jack), plain);

    // The second click on the selected card takes the selection and its mark back.
    ClickCard(kMouseJackClubs);
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_FALSE(IsSelectionMarkShown());
    EXPECT_EQ(WindowPixels(jack), plain);

    // A second click on empty table clears the selection and its mark, and moves nothing.
    ClickCard(kMouseJackClubs);
    // The point must lie clear of all piles, because a pile under it would make this click the
    // target of a move.
    Press(900, 800);
    Release(900, 800);
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_EQ(WindowPixels(jack), plain);
    EXPECT_EQ(Moves(), 0);

    // Select the queen's run, then click the king: the run moves.
    ClickCard(kMouseQueenHearts);
    // The test stops here if the queen is not selected, since the next click would then be a first
    // click and select the king.
    ASSERT_EQ(MainGame->ClickSelectedCard(), kMouseQueenHearts);
    ClickCard(kMouseKingSpades);
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{kMouseKingSpades, kMouseQueenHearts, kMouseJackClubs}));
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_EQ(MainGame->ClickStep(), 0);
    EXPECT_EQ(Moves(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, UndoAndAnotherMoveEndASelectionAndTakeItsMarkOffTheCard)
{
    MainGame->ClickToMoveNow() = 1;
    const PixelRect jack = CardRectOf(kMouseJackClubs);
    const std::vector<QRgb> plain = WindowPixels(jack);
    ClickCard(kMouseJackClubs);
    ASSERT_TRUE(IsSelectionMarkShown());

    // Nothing to undo: the undo is refused, and the selection still ends with its mark.
    UndoRedoMove(true);
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_FALSE(IsSelectionMarkShown());
    EXPECT_EQ(WindowPixels(jack), plain);

    // After an automatic move elsewhere the selection must not keep a stale drop rectangle.
    ClickCard(kMouseJackClubs);
    SetSetting(SettingsRecord::RightClick_To_Foundations, "Y");
    // The right click plays at once although the jack is still selected, so a move that has
    // nothing to do with the selection must end it and restore the jack's picture.
    ClickCard(kMouseAceClubs, true);
    EXPECT_EQ(CardsOf("Dest1"), std::vector<int>{kMouseAceClubs});
    EXPECT_EQ(MainGame->ClickSelectedCard(), 0);
    EXPECT_EQ(WindowPixels(jack), plain);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, APressWhileACardIsHeldIsIgnored)
{
    int x = 0, y = 0;
    ASSERT_TRUE(CardPoint(kMouseJackClubs, x, y));
    Press(x, y);
    ASSERT_EQ(MainGame->MovingCard(), kMouseJackClubs);
    // A second button while dragging, or the space key: nothing happens.
    SetSetting(SettingsRecord::RightClick_To_Foundations, "Y");
    int ax = 0, ay = 0;
    ASSERT_TRUE(CardPoint(kMouseAceClubs, ax, ay));
    // A right press on the ace with its setting switched on would normally play it to Dest1. It
    // stays on Fila3 only because the jack is already held.
    Press(ax, ay, true);
    EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{kMouseAceClubs});
    EXPECT_EQ(MainGame->MovingCard(), kMouseJackClubs);
    // This release still belongs to the first press. It happens where the jack was picked up, so
    // the jack goes home and no move is counted.
    Release(x, y);
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, TheReleaseHoldsTheBusyGuardWhileTheFillAndAutomaticPlayRun)
{
    // Stands in for the fill and the automatic play and notes at each call whether the table was
    // busy. It moves no card, so the number and order of calls depend only on what it returns.
    class BusyRecordingSteps final : public IPlaySteps {
    public:
        std::vector<bool> busyDuring;
        int passes = 2;
        void AutoFillTableaus() override { busyDuring.push_back(IsTableBusy()); }
        bool AutoplayToFoundations(bool) override
        {
            busyDuring.push_back(IsTableBusy());
            // The counter is compared before it goes down: 2 and 1 let the pass count as played, 0
            // ends the play. That makes three passes and, with the first fill and one after each
            // played pass, six entries.
            if (passes-- <= 0)
                return false;
            // The pass moves nothing itself, so it reports a change to match the true it returns.
            NoteTableChanged();
            return true;
        }
    } steps;
    PlaySteps::Set(&steps);
    UseAutoplay(true);
    ClickCard(kMouseJackClubs);
    // The fill, then two passes that played (each followed by a fill) and the pass that did not.
    EXPECT_EQ(steps.busyDuring, (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_FALSE(IsTableBusy());
    // The steps object is local to the test, so its pointer must be withdrawn before the object
    // goes out of scope. The checks above are EXPECTs for that reason: a failing ASSERT would
    // return early and leave the pointer behind.
    PlaySteps::Set(nullptr);
}

TEST_F(KlondikeMouseTest, EndingAHintOrDemonstrationLeavesNoCardLiftedAndNoStockPressed)
{
    int x = 0, y = 0;
    ASSERT_TRUE(CardPoint(kMouseJackClubs, x, y));
    const PixelRect home = CardRectOf(kMouseJackClubs);
    Press(x, y);
    MoveTo(x + 40, y + 60);
    // Set by hand so that a lifted card and a pressed stock are pending together. One call must
    // end both.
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

TEST_F(KlondikeMouseTest, APressOnTheEmptyStockOfAnEarlierTableTakesNoMoveOffTheNext)
{
    // The empty stock is pressed: the press counts the turning over of the waste.
    SetPosition({{"Fila1", {kMouseKingSpades}}}, {}, "Mazzo_Vis");
    const int x = MainGame->StockLeft(0) + CardWidth / 2, y = MainGame->StockTop(0) + CardHeight / 2;
    Press(x, y);
    ASSERT_EQ(MainGame->StockPressed(), 1);
    ASSERT_EQ(Moves(), 1);
    // The table goes before the release, and a fresh one is dealt.
    TearDown();
    SetUp();
    ASSERT_EQ(Moves(), 0);

    // A gesture ended from outside, then the release: the new table counts nothing at all.
    int cx = 0, cy = 0;
    ASSERT_TRUE(CardPoint(kMouseJackClubs, cx, cy));
    Press(cx, cy);
    MoveTo(cx + 40, cy + 60);
    // Calling off a stock press takes its counted move back, from 1 to 0 on the table that counted
    // it. This press is set by hand and counted nothing, so if the count of the earlier table were
    // still remembered, the new table would fall below 0.
    MainGame->StockPressed() = 1;
    ReleasePendingGesture();
    EXPECT_EQ(Moves(), 0);
    Release(cx + 40, cy + 60);
    EXPECT_EQ(Moves(), 0);
}

// Runs without a fixture, so it creates and frees MainGame itself and clears the parameters,
// leaving nothing for the tests that follow.
TEST(StockPassesTest, UnlimitedPassesIsOneTest)
{
    struct Case {
        const char* what;
        int allowed;
        int pass;
        bool remains;
    };
    // A limit of -1 means that a pass always remains. Otherwise one remains while the running pass
    // is below the limit: 2 of 3 gives true, 3 of 3 gives false, and with a limit of 0 the first
    // pass is already the last.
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

TEST_F(KlondikeOnFakeTableTest, AStockClickDealsToTheWasteAsOneMove)
{
    const std::vector<int> stock = CardsOf("Mazzo");
    // The check must stop the test, because back() on an empty vector is undefined. The last
    // element is the top card of the pile, the one that a deal turns.
    ASSERT_FALSE(stock.empty());
    PressStock();
    EXPECT_EQ(CardsOf("Mazzo_Vis"), std::vector<int>{stock.back()});
    EXPECT_EQ(CardsOf("Mazzo").size(), stock.size() - 1);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());

    // The mouse does the same as the space key.
    int x = MainGame->StockLeft(0) + TableServices::Get().CardWidth() / 2;
    int y = MainGame->StockTop(0) + TableServices::Get().CardHeight() / 2;
    Press(x, y);
    Release(x, y);
    EXPECT_EQ(CardsOf("Mazzo_Vis").size(), 2u);
    EXPECT_EQ(Moves(), 2);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, TheEmptyStockIsPressedAndTurnsTheWasteOverOnTheReleaseAsOneMove)
{
    SetPosition({{"Fila1", {kMouseKingSpades}}}, {}, "Mazzo_Vis");
    const std::vector<int> waste = CardsOf("Mazzo_Vis");
    const int x = MainGame->StockLeft(0) + CardWidth / 2, y = MainGame->StockTop(0) + CardHeight / 2;

    // Pressed, then the pointer leaves the stock: the press is called off and counts nothing.
    Press(x, y);
    EXPECT_EQ(MainGame->StockPressed(), 1);
    // Three card heights down is well off the stock. Leaving it ends the press during the move
    // itself, before the button comes up, and the move counted by the press is taken back.
    MoveTo(x, y + 3 * CardHeight);
    EXPECT_EQ(MainGame->StockPressed(), 0);
    Release(x, y + 3 * CardHeight);
    EXPECT_EQ(CardsOf("Mazzo_Vis"), waste);
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(UndoSteps(), 0);

    // Pressed and released: the waste is turned over, its bottom card on top of the stock, and
    // that card is dealt again at once.
    Press(x, y);
    EXPECT_EQ(CardsOf("Mazzo_Vis"), waste) << "the press alone only shows the stock pressed";
    Release(x, y);
    // Turning over reverses the waste: cards w0, w1, w2 from the bottom up leave w0 on top of the
    // stock. Dealing one card puts w0 on the waste and leaves w1 as the new stock top, with one
    // card fewer in the stock than the waste had.
    EXPECT_EQ(CardsOf("Mazzo_Vis"), std::vector<int>{waste.front()});
    EXPECT_EQ(CardsOf("Mazzo").size(), waste.size() - 1);
    EXPECT_EQ(CardsOf("Mazzo").back(), waste[1]);
    EXPECT_EQ(MainGame->StockPressed(), 0);
    // Turning the waste over and dealing its first card are a single move and a single undo step,
    // so one undo has to cover both.
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());

    // The space key does the same in one go.
    SetPosition({{"Fila1", {kMouseKingSpades}}}, {}, "Mazzo_Vis");
    SetSharedInt(SharedInts::MoveCount, 0);
    PressStock();
    EXPECT_EQ(CardsOf("Mazzo_Vis"), std::vector<int>{waste.front()});
    EXPECT_EQ(Moves(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, AFaceDownTopCardTurnsUpOnAClickAndIsNotPickedUp)
{
    // The second list names the cards that lie face down. The queen is on top, so the click turns
    // her in place, and she stays on the king.
    SetPosition({{"Fila1", {kMouseKingSpades, kMouseQueenHearts}}}, {kMouseQueenHearts});
    ClickCard(kMouseQueenHearts);
    EXPECT_FALSE(IsCardFaceDown(kMouseQueenHearts));
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{kMouseKingSpades, kMouseQueenHearts}));
    EXPECT_TRUE(EveryCardOnceOnTable());
}

namespace {

// Starts from a full deal and not from a laid position, so its test cannot name cards and has to
// look for a playable pair in whatever was dealt.
class SpiderMouseTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(FixtureGame::Spider);
        DealGame();
    }
};

}  // namespace

TEST_F(SpiderMouseTest, AStockClickDealsARowAndCardsDragBetweenColumns)
{
    ASSERT_TRUE(EveryCardOnceOnTable());
    std::vector<std::size_t> before;
    for (int n = 1; n <= 10; ++n)
        before.push_back(CardsOf("Fila" + std::to_string(n)).size());
    PressStock();
    // Each of the ten columns must have grown by exactly one card, and the whole row still counts
    // as one move and one undo step.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(CardsOf("Fila" + std::to_string(n)).size(), before[static_cast<std::size_t>(n - 1)] + 1) << n;
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());

    // Some top card goes on another column's top card one rank above it.
    bool dragged = false;
    for (int from = 1; from <= 10 && !dragged; ++from) {
        const std::vector<int> source = CardsOf("Fila" + std::to_string(from));
        for (int to = 1; to <= 10 && !dragged; ++to) {
            const std::vector<int> target = CardsOf("Fila" + std::to_string(to));
            // Empty columns are passed over before back() is called on them in the next test.
            if (to == from || source.empty() || target.empty())
                continue;
            // Only the rank is compared, as with a six dragged onto a seven (7 = 6 + 1); the suits
            // may differ.
            if (CardRank(target.back()) != CardRank(source.back()) + 1)
                continue;
            EXPECT_TRUE(DragCardToPile(source.back(), "Fila" + std::to_string(to)));
            // One move for the dealt row and one for this drag.
            EXPECT_EQ(Moves(), 2);
            dragged = true;
        }
    }
    // Without a fitting pair the loops end without having tried any drag, so the test must fail
    // here and not pass unnoticed.
    ASSERT_TRUE(dragged) << "the fixture's deal has a top card one rank below another column's top card";
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeMouseTest, TheOpeningRulesAndTheWasteRuleLimitTheDrop)
{
    struct Case {
        const char* what;
        int firstMoveToFoundation;
        int firstTableauRule;  // 129: no building on the tableau while the stock holds cards
        int card;
        const char* target;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {"the opening refuses the tableau", 1, 3, kMouseQueenHearts, "Fila1", false, ""},
        {"the opening takes a tableau card to a foundation", 1, 3, kMouseAceClubs, "Dest1", true, ""},
        {"code 129 refuses the tableau while the stock serves", 0, 129, kMouseQueenHearts, "Fila1", false,
         "Building on the tableau is allowed only when the stock is empty."},
        {"code 129 leaves the foundations alone", 0, 129, kMouseAceClubs, "Dest1", true, ""},
    };
    for (const Case& c : cases) {
        // The cards not named go to the stock, so it still holds cards. The rule with code 129
        // refuses only under that condition. The queen fits the king by rank and colour, so the
        // refusals come from the opening and stock rules.
        SetPosition({{"Fila1", {kMouseKingSpades}},
                     {"Fila2", {kMouseQueenHearts, kMouseJackClubs}},
                     {"Fila3", {kMouseAceClubs}}});
        SetSharedInt(SharedInts::MoveCount, 0);
        // Emptied for each case, since only the first text is compared and one from an earlier
        // case would be taken for this one's.
        services.messages.shown.clear();
        GameParams.Set(Param::FirstMoveToFoundation, c.firstMoveToFoundation);
        GameParams.Set(Param::TableauBuildRule.Number(0), c.firstTableauRule);
        // The opening rule is tried in phase 0, the other cases in phase 2. It is written for
        // every case, so none depends on the phase that the drop before it left.
        MainGame->FillPhase() = c.firstMoveToFoundation == 1 ? 0 : 2;
        EXPECT_EQ(DragCardToPile(c.card, c.target), c.accepted) << c.what;
        EXPECT_EQ(Moves(), c.accepted ? 1 : 0) << c.what;
        const std::vector<std::string> texts = services.messages.Texts();
        // No message at all compares as an empty text. The opening refuses silently, so a refusal
        // with an unexpected message fails as well.
        EXPECT_EQ(texts.empty() ? std::string() : texts.front(), c.message) << c.what;
        EXPECT_EQ(MainGame->MovingCard(), 0) << c.what;
        EXPECT_TRUE(EveryCardOnceOnTable()) << c.what;
    }
}

TEST_F(KlondikeMouseTest, TheWasteTakesOnlyOneCardOfItsSuitARankOff)
{
    struct Case {
        const char* what;
        int wasteBuildRule;
        int card;
        bool accepted;
    };
    // Each refusal differs from the accepted drop in one point: the four is two ranks from the two
    // of hearts, the ace of clubs is one rank off but of another suit, and the last case repeats
    // the accepted card with the rule switched off.
    const Case cases[] = {
        {"an ace of hearts on the two of hearts", 2, kMouseAceHearts, true},
        {"two ranks off", 2, PlayCard(4, PlaySuit::Hearts), false},
        {"another suit", 2, kMouseAceClubs, false},
        {"a waste without the rule", 0, kMouseAceHearts, false},
    };
    for (const Case& c : cases) {
        SetPosition({{"Mazzo_Vis", {PlayCard(2, PlaySuit::Hearts)}}, {"Fila3", {c.card}}});
        SetSharedInt(SharedInts::MoveCount, 0);
        GameParams.Set(Param::WasteBuildRule, c.wasteBuildRule);
        EXPECT_EQ(DragCardToPile(c.card, "Mazzo_Vis"), c.accepted) << c.what;
        EXPECT_TRUE(EveryCardOnceOnTable()) << c.what;
    }
}

TEST_F(KlondikeMouseTest, AutomaticPlayFollowsTheReleaseOnlyWhileItsItemIsTickedAndEnabled)
{
    class CountingSteps final : public IPlaySteps {
    public:
        int fills = 0, passes = 0;
        void AutoFillTableaus() override { ++fills; }
        // Reports that nothing was played, which ends the automatic play after one pass. The count
        // is therefore 1 when it ran and 0 when it did not.
        bool AutoplayToFoundations(bool) override
        {
            ++passes;
            return false;
        }
    } steps;
    PlaySteps::Set(&steps);
    struct Case {
        const char* what;
        bool ticked, enabled;
        int passes;
    };
    const Case cases[] = {
        {"ticked and enabled", true, true, 1},
        {"ticked but disabled", true, false, 0},
        {"enabled, not ticked", false, true, 0},
    };
    for (const Case& c : cases) {
        steps.fills = steps.passes = 0;
        neighbours.mainWindow.menuChecked[MainMenuItem::AutoPlay] = c.ticked;
        neighbours.mainWindow.menuEnabled[MainMenuItem::AutoPlay] = c.enabled;
        ClickCard(kMouseJackClubs);
        // The fill runs once in every case: it belongs to the release itself and does not depend
        // on the menu item.
        EXPECT_EQ(steps.fills, 1) << c.what;
        EXPECT_EQ(steps.passes, c.passes) << c.what;
    }
    PlaySteps::Set(nullptr);
}

TEST_F(KlondikeMouseTest, WithoutAGameInProgressOnlyCtrlRightClickDoesAnything)
{
    SetSharedFlag(SharedFlags::GameInProgress, 0);
    // Switched on so that the right click would play the ace in a running game; its staying on
    // Fila3 then comes from the cleared flag alone.
    SetSetting(SettingsRecord::RightClick_To_Foundations, "Y");
    neighbours.log.Clear();
    ClickCard(kMouseAceClubs, true);
    ClickCard(kMouseJackClubs);
    EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{kMouseAceClubs});
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_EQ(neighbours.log.Count("ShowMainPopup"), 0);
    // The last argument holds the Ctrl key down. The same right click without it opened no menu
    // just before.
    ClickCard(kMouseAceClubs, true, true);
    EXPECT_EQ(neighbours.log.Count("ShowMainPopup"), 1);
}

TEST_F(KlondikeMouseTest, ARightClickTakesTheFamilysOwnRuleInTheGapFamilies)
{
    SetSetting(SettingsRecord::RightClick_To_Foundations, "Y");
    GameParams.Set(Param::SpecialFamily, 32);
    neighbours.log.Clear();
    ClickCard(kMouseAceClubs, true);
    // The setting is on and a foundation is free for the ace, yet the click goes to the gap rule.
    // The family is therefore asked before the right-click preferences.
    EXPECT_EQ(neighbours.log.Count("TryPlaceCardInGap"), 1);
    EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{kMouseAceClubs}) << "not played to a foundation";
}

TEST_F(KlondikeMouseTest, UndoAndANewDealDuringADragLeaveNoCardHeld)
{
    int x = 0, y = 0;
    // Played first so that there is a move to undo. The undo during the drag must then do two
    // things: let go of the jack and bring the ace back to Fila3.
    ASSERT_TRUE(DragCardToPile(kMouseAceClubs, "Dest1"));
    ASSERT_TRUE(CardPoint(kMouseJackClubs, x, y));
    Press(x, y);
    MoveTo(x + 50, y + 50);
    UndoRedoMove(true);
    EXPECT_EQ(MainGame->MovingCard(), 0);
    EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{kMouseAceClubs}) << "the undo took the ace back";
    // The release of the ended drag drops nothing.
    Release(x + 50, y + 50);
    EXPECT_EQ(CardsOf("Fila2"), (std::vector<int>{kMouseQueenHearts, kMouseJackClubs}));
    EXPECT_TRUE(EveryCardOnceOnTable());
}

TEST_F(KlondikeOnFakeTableTest, AutomaticPlayTakesWhatTheDropUncovered)
{
    const int aceDiamonds = PlayCard(1, PlaySuit::Diamonds);
    // The ace of diamonds lies under the queen and cannot be played until she leaves. The drop
    // onto the king frees it, and the automatic play within the same release takes it to the first
    // empty foundation.
    SetPosition({{"Fila1", {kMouseKingSpades}}, {"Fila2", {aceDiamonds, kMouseQueenHearts}}});
    UseAutoplay(true);
    ASSERT_TRUE(DragCardToPile(kMouseQueenHearts, "Fila1"));
    EXPECT_TRUE(CardsOf("Fila2").empty());
    const std::vector<int> dest = CardsOf("Dest1");
    EXPECT_EQ(dest, std::vector<int>{aceDiamonds});
    EXPECT_TRUE(EveryCardOnceOnTable());
}

namespace {

class LaBelleLucieMouseTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(41, BuiltinGamesFolder());
        // Switched off so that the fill and automatic play after a release cannot take cards off
        // the tableau and upset the pile sizes that are checked.
        UseAutoplay(false);
        // Five cards lie on the tableau and the rest go to Dest1, so the stock is empty and a
        // press on it asks for a redeal. Fila1 starts with two cards, so a size of three
        // afterwards shows that the cards were dealt again.
        SetPosition({{"Fila1", {PlayCard(7, PlaySuit::Hearts), PlayCard(12, PlaySuit::Spades)}},
                     {"Fila2", {PlayCard(4, PlaySuit::Clubs)}},
                     {"Fila5", {PlayCard(9, PlaySuit::Diamonds), PlayCard(6, PlaySuit::Clubs)}}},
                    {}, "Dest1");
    }
};

}  // namespace

TEST_F(LaBelleLucieMouseTest, TheEmptyStockRedealsOnTheReleaseAsOneMove)
{
    const int x = MainGame->StockLeft(0) + CardWidth / 2, y = MainGame->StockTop(0) + CardHeight / 2;
    Press(x, y);
    EXPECT_EQ(MainGame->StockPressed(), 1);
    EXPECT_EQ(MainGame->StockPass(), 1) << "the press alone redeals nothing";
    Release(x, y);
    EXPECT_EQ(MainGame->StockPass(), 2);
    EXPECT_EQ(CardsOf("Fila1").size(), 3u) << "dealt again in threes";
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(EveryCardOnceOnTable());

    // Pressed and called off by leaving the stock: nothing is redealt or counted.
    Press(x, y);
    MoveTo(x + 2 * CardWidth, y);
    Release(x + 2 * CardWidth, y);
    // The pass is still 2 and both counts still 1, the values left by the redeal above, so the
    // abandoned press added nothing.
    EXPECT_EQ(MainGame->StockPass(), 2);
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(KlondikeMouseTest, ThePointerDoesNotCarryOffACardThatAnActionMoves)
{
    // Imitates an automatic move in the middle of a release: a card is marked as held although no
    // press picked it up, and the pointer moves meanwhile.
    class MovingFill final : public IPlaySteps {
    public:
        PixelRect during;
        void AutoFillTableaus() override
        {
            // An automatic move holds the card while a wait lets the pointer's move through.
            MainGame->MovingCard() = static_cast<std::int16_t>(kMouseAceClubs);
            // Here the rectangle still shows where the jack was set down by the click that led to
            // this fill. A pointer move of 200 pixels each way must leave it there, since the held
            // card is not the player's.
            const PixelRect before = DragRect;
            TableMouseMove(before.left + 200, before.top + 200);
            during = DragRect;
            // Cleared before returning, so that the rest of the release finds no card in the hand.
            MainGame->MovingCard() = 0;
        }
    } steps;
    PlaySteps::Set(&steps);
    ClickCard(kMouseJackClubs);
    const PixelRect home = CardRectOf(kMouseJackClubs);
    EXPECT_EQ(steps.during.left, home.left);
    EXPECT_EQ(steps.during.top, home.top);
    EXPECT_EQ(MainGame->DragMoved(), 0);
    PlaySteps::Set(nullptr);
}
