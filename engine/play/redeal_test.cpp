// own
#include "engine/play/redeal.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/pictures/resource_library.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "engine/play/engine_play_steps.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"
#include "platform/busy_guard.h"
#include "tests/support/fake_sound_output.h"
#include "tests/support/rules_table_fixture.h"

// std
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs Redeal on a small fixed table, one RedealMethod at a time, and compares the piles it leaves
// with the expected layout. The fixture lays out the same cards before each test and again inside
// the loops; a test then changes parameters or piles, calls Redeal and reads the shared pile lists
// and logs. StockPass, the deal counter and the undo log are shared state that steers some
// methods, so the order of the setup calls matters. Other tests watch what happens around the
// cards: the input filter, the message box, the sounds and the stock click that follows.
constexpr int H2 = CardOf(2, 0);
constexpr int H3 = CardOf(3, 0);
constexpr int S9 = CardOf(9, 3);
constexpr int CA = CardOf(1, 2);
constexpr int D5 = CardOf(5, 1);
constexpr int HK = CardOf(13, 0);
// With CA this is one of the only two aces on the table, so method 6 is expected to fill exactly
// two foundation piles.
constexpr int HA = CardOf(1, 0);
constexpr int R1 = CardOf(7, 2);
constexpr int R2 = CardOf(8, 2);
constexpr int W1 = CardOf(10, 1);
constexpr int W2 = CardOf(11, 1);

// Every card on the table with its face flag, sorted: what a redeal must keep.
std::vector<std::string> CardsOnTable()
{
    // Sorting removes the place of a card from the comparison but keeps repeats, so a lost card
    // and a doubled card both make it fail.
    std::vector<std::string> cards;
    for (const PileList* piles : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles}) {
        for (const std::string& pile : *piles) {
            for (int slot = 0; slot < PileCardCount(pile); ++slot) {
                const int card = PileCardAt(pile, slot);
                // A gap inside a pile counts as a slot but holds card 0. Method 8 leaves such
                // gaps, and counting them would make the lists before and after differ although no
                // card was lost.
                if (card > 0)
                    cards.push_back(CardCodeText(card));
            }
        }
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

// An empty pile gives true, so the callers also compare the pile's content or its count.
bool AllFaceDown(const std::string& pile)
{
    for (int slot = 0; slot < PileCardCount(pile); ++slot) {
        if (!IsCardFaceDown(PileCardAt(pile, slot)))
            return false;
    }
    return true;
}

// Records the main window's message filter at the moment a box is shown.
class FilterAtMessage final : public IMessageBoxes {
public:
    explicit FilterAtMessage(FakeMainWindow& window) : window_(window) {}
    std::vector<AppMessageFilter> filters;
    std::vector<std::string> texts;
    MessageResult Show(const std::string& text, const std::string&, MessageButtons, MessageIcon) override
    {
        texts.push_back(text);
        // The filter has to be read during the call: once Redeal has returned, its value no longer
        // tells whether the player could have closed the box.
        filters.push_back(window_.messageFilter);
        return MessageResult::Ok;
    }
    void Beep() override {}

private:
    FakeMainWindow& window_;
};

// Four tableau piles {2h 3h 9s} {Ac 5d} {} {Kh Ah}, reserves {7c} {8c}, waste {10d Jd}, an empty
// stock; piles are dealt three cards, all face up.
class RedealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlaySteps::Set(&EnginePlaySteps());
        SetSharedFlag(SharedFlags::GameInProgress, 1);
        // Pass 2 stands for the first redeal. Method 13 finds its pile from this number: pass 2
        // sows pile 1, pass 4 begins at pile 3.
        MainGame->StockPass() = 2;
        SetUpTable();
    }
    void TearDown() override
    {
        // The follow-ups and play steps are set outside the fixture and would reach the next test
        // if they were not taken back here.
        SetMoveFollowUps({});
        PlaySteps::Set(nullptr);
    }
    // Usable in the middle of a test to start again from the same position. It also puts back the
    // tableau count of 4, which the method 15 case raises to 12, but it sets neither RedealMethod
    // nor StockPass itself; the caller does that where it matters.
    static void SetUpTable()
    {
        ResetTableModel();
        GameParams.Set(Param::TableauCount, 4);
        GameParams.Set(Param::ReserveCount, 2);
        GameParams.Set(Param::FoundationCount, 4);
        GameParams.Set(Param::StockGroupCount, 2);
        GameParams.Set(Param::StockShown, 1);
        for (int i = 0; i < 4; ++i) {
            GameParams.Set(Param::TableauDealCount.Number(i), 3);
            GameParams.Set(Param::TableauDealFaces.Number(i), 3);
        }
        TableauPiles[0] = PileOf({H2, H3, S9});
        TableauPiles[1] = PileOf({CA, D5});
        TableauPiles[3] = PileOf({HK, HA});
        ReservePiles[0] = PileOf({R1});
        ReservePiles[1] = PileOf({R2});
        StockPiles[1] = PileOf({W1, W2});
    }
    static int Count(const std::string& pile) { return PileCardCount(pile); }

    RulesTable table;
};

}  // namespace

TEST_F(RedealTest, TheReorderingIsFixed)
{
    // The cards are numbered by their position, so the result reads as the order of picking: the
    // sixth of the ten first, then the ninth, the first and the fourth.
    EXPECT_EQ(ReorderGatheredCards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), (std::vector<int>{6, 9, 1, 4, 2, 7, 3, 10, 5, 8}));
    std::vector<int> many;
    for (int c = 1; c <= 52; ++c)
        many.push_back(c);
    std::vector<int> once = ReorderGatheredCards(many);
    EXPECT_EQ(once, ReorderGatheredCards(many));
    // The input is already ascending, so the sorted result equals it only if no card is missing or
    // doubled.
    std::sort(once.begin(), once.end());
    EXPECT_EQ(once, many) << "every card once";

    // With the rule given below, five cards are left after code 8 is taken, and 3 on from its
    // place is past the end, so code 2 follows. From then on every step runs past the end of the
    // shrinking list, and 3, 4, 6 and 7 come out in order.
    StockPiles[0] = PileOf({1, 2, 3, 4, 5, 6, 7, 8});
    ReorderStock();
    // From the middle (code 5); 7 left, odd: 3 on, past the end: from the first; 6 left, even: 5 on.
    EXPECT_EQ(StockPiles[0], PileOf({5, 1, 8, 2, 3, 4, 6, 7}));
}

TEST_F(RedealTest, EveryMethodKeepsEveryCardAndLaysThemOutItsOwnWay)
{
    struct Case {
        int method;
        // Runs after SetUpTable and before the cards are listed, so a card it swaps in belongs to
        // the set that must be kept.
        std::function<void()> more;
        std::function<void()> check;
    };
    const Case cases[] = {
        {1,
         {},
         [] {
             // Seven gathered cards, three to a pile.
             EXPECT_EQ(Count(TableauPiles[0]), 3);
             EXPECT_EQ(Count(TableauPiles[1]), 3);
             EXPECT_EQ(Count(TableauPiles[2]), 1);
             EXPECT_EQ(Count(TableauPiles[3]), 0);
             EXPECT_EQ(StockPiles[1], PileOf({W1, W2}));
         }},
        {2,
         {},
         [] {
             // One card to each pile in turn.
             EXPECT_EQ(Count(TableauPiles[0]), 2);
             // Seven cards over four piles: the first round gives one to each, the second reaches
             // only piles 1 to 3, which makes 2, 2, 2 and 1.
             EXPECT_EQ(Count(TableauPiles[3]), 1);
         }},
        {4,
         {},
         [] {
             // The last pile first, each from its top: the cards stay in the stock face down.
             EXPECT_EQ(StockPiles[0], PileOf({HA, HK, D5, CA, S9, H3, H2}));
             EXPECT_TRUE(AllFaceDown(StockPiles[0]));
             EXPECT_TRUE(TableauPiles[0].empty());
         }},
        {6,
         {},
         [] {
             // The waste is mixed in, the aces go up, the rest is dealt three to a pile.
             std::vector<std::string> aces{FoundationPiles[0], FoundationPiles[1]};
             // Sorting leaves open which ace went to which foundation; the check asks only that
             // each has a pile of its own.
             std::sort(aces.begin(), aces.end());
             EXPECT_EQ(aces, (std::vector<std::string>{PileOf({HA}), PileOf({CA})}));
             EXPECT_TRUE(StockPiles[1].empty());
             // Seven tableau cards and two from the waste make nine; without the two aces seven
             // are left, dealt 3, 3 and 1, so pile 4 is not needed in the sum.
             EXPECT_EQ(Count(TableauPiles[0]) + Count(TableauPiles[1]) + Count(TableauPiles[2]), 7);
         }},
        {7,
         {},
         [] {
             EXPECT_EQ(TableauPiles[0], PileOf({H3, S9, H2}));
             EXPECT_EQ(TableauPiles[1], PileOf({D5, CA}));
             EXPECT_EQ(TableauPiles[3], PileOf({HA, HK}));
         }},
        {8,
         {},
         [] {
             // The 2-3 of hearts stays with a gap after it; the rest fills the piles to three places.
             EXPECT_EQ(TableauPiles[0], PileOf({H2, H3, 0}));
             EXPECT_EQ(Count(TableauPiles[1]), 3);
             // A place takes three characters in the pile text, and "000" is an empty one: this
             // pile begins with a gap.
             EXPECT_EQ(TableauPiles[1].substr(0, 3), "000");
             EXPECT_EQ(Count(TableauPiles[2]), 3);
             EXPECT_EQ(Count(TableauPiles[3]), 2);
         }},
        {9,
         {},
         [] {
             // Pile 1 keeps its cards; the others' bottom cards come round through the waste.
             EXPECT_EQ(TableauPiles[0], PileOf({H2, H3, S9}));
             // CA and HK leave the bottoms of piles 2 and 4. Piles 2, 3 and 4 then get CA, HK and
             // W2 on top, so the waste gives up one card of its own and keeps W1.
             EXPECT_EQ(TableauPiles[1], PileOf({D5, CA}));
             EXPECT_EQ(TableauPiles[2], PileOf({HK}));
             EXPECT_EQ(TableauPiles[3], PileOf({HA, W2}));
             EXPECT_EQ(StockPiles[1], PileOf({W1}));
         }},
        {10,
         {},
         [] {
             // Seven tableau cards and the two reserve cards; the waste is not part of the nine.
             EXPECT_EQ(Count(StockPiles[0]), 9);
             EXPECT_TRUE(AllFaceDown(StockPiles[0]));
             EXPECT_TRUE(TableauPiles[0].empty());
             EXPECT_TRUE(ReservePiles[0].empty());
         }},
        {11,
         {},
         [] {
             EXPECT_EQ(StockPiles[0], PileOf({H2, H3, S9, CA, D5, HK, HA}));
             EXPECT_FALSE(IsCardFaceDown(H2));
         }},
        {12,
         {},
         [] {
             // The gathered order, last pile first, three to a pile.
             EXPECT_EQ(TableauPiles[0], PileOf({HA, HK, D5}));
             EXPECT_EQ(TableauPiles[1], PileOf({CA, S9, H3}));
             EXPECT_EQ(TableauPiles[2], PileOf({H2}));
         }},
        {13,
         {},
         [] {
             // The first redeal sows pile 1: its top card stays, the others go to piles 1, 2, ...
             EXPECT_EQ(TableauPiles[0], PileOf({S9, H2}));
             EXPECT_EQ(TableauPiles[1], PileOf({CA, D5, H3}));
         }},
        {14,
         {},
         [] {
             // Gathered in rounds across the piles, from the bottom up: H2, CA, HK, then H3, D5,
             // HA, and last S9 from the only pile with a third card.
             EXPECT_EQ(StockPiles[0], PileOf({H2, CA, HK, H3, D5, HA, S9}));
             EXPECT_TRUE(TableauPiles[0].empty());
         }},
        {15,
         [] {
             // Twelve piles give every gathered card a place of its own. The 8 of spades goes into
             // the first reserve because that is gathered after the seven tableau cards, which
             // brings it to place 8.
             GameParams.Set(Param::TableauCount, 12);
             ReservePiles[0] = PileOf({CardOf(8, 3)});
         },
         [] {
             // 9s, 3h, 2h, 5d, Ac, Ah, Kh, 8s to places 1, 2, 3, ... unless the rank is the place.
             EXPECT_EQ(TableauPiles[0], PileOf({S9}));
             EXPECT_EQ(TableauPiles[1], PileOf({H3}));
             EXPECT_EQ(TableauPiles[2], PileOf({H2}));
             EXPECT_EQ(TableauPiles[3], PileOf({D5}));
             EXPECT_EQ(TableauPiles[4], PileOf({CA}));
             EXPECT_EQ(TableauPiles[5], PileOf({HA}));
             EXPECT_EQ(TableauPiles[6], PileOf({HK}));
             // The 8 of spades meets place 8: it goes to the stock face down.
             EXPECT_EQ(StockPiles[0], PileOf({CardOf(8, 3)}));
             EXPECT_TRUE(IsCardFaceDown(CardOf(8, 3)));
             EXPECT_TRUE(TableauPiles[7].empty());
             EXPECT_TRUE(ReservePiles[0].empty());
         }},
        {18,
         {},
         [] {
             EXPECT_EQ(StockPiles[0], PileOf({R1, R2}));
             EXPECT_TRUE(ReservePiles[0].empty());
             EXPECT_EQ(TableauPiles[0], PileOf({H2, H3, S9}));
         }},
        {22,
         {},
         [] {
             EXPECT_EQ(StockPiles[0], PileOf({R1, R2}));
         }},
    };
    for (const Case& c : cases) {
        SetUpTable();
        GameParams.Set(Param::RedealMethod, c.method);
        MainGame->StockPass() = 2;
        if (c.more)
            c.more();
        const std::vector<std::string> before = CardsOnTable();
        SCOPED_TRACE("method " + std::to_string(c.method));
        Redeal();
        EXPECT_EQ(CardsOnTable(), before);
        c.check();
        EXPECT_EQ(table.neighbours.mainWindow.messageFilter, AppMessageFilter::Saved);
        EXPECT_FALSE(IsTableBusy());
    }
}

TEST_F(RedealTest, TheSamePositionAlwaysRedealsTheSameWay)
{
    for (int method : {1, 2, 6, 10}) {
        SetUpTable();
        GameParams.Set(Param::RedealMethod, method);
        Redeal();
        std::vector<std::string> first;
        WritePositionLines(first);
        // The method set above stays in force for the second run; only the position is laid out
        // anew.
        SetUpTable();
        Redeal();
        std::vector<std::string> second;
        WritePositionLines(second);
        EXPECT_EQ(first, second) << method;
    }
}

TEST_F(RedealTest, FaceFlagsFollowTheDealParameters)
{
    struct Case {
        int count, faces;
        bool topsUp, othersUp;
    };
    const Case cases[] = {{3, 3, true, true}, {3, 1, true, false}, {3, 0, false, false}};
    for (const Case& c : cases) {
        SetUpTable();
        GameParams.Set(Param::RedealMethod, 1);
        GameParams.Set(Param::TableauDealCount.Number(0), c.count);
        // Only the first pile's setting is changed, yet the loop below checks all four piles: this
        // redeal takes the faces for every pile from pile 1. With 1 of 3 only the top card is up,
        // with 0 none is.
        GameParams.Set(Param::TableauDealFaces.Number(0), c.faces);
        Redeal();
        for (int i = 0; i < 4; ++i) {
            const std::string& pile = TableauPiles[static_cast<std::size_t>(i)];
            for (int slot = 0; slot < PileCardCount(pile); ++slot) {
                const bool top = slot == PileCardCount(pile) - 1;
                EXPECT_EQ(!IsCardFaceDown(PileCardAt(pile, slot)), top ? c.topsUp : c.othersUp)
                    << c.count << "/" << c.faces << " pile " << i << " slot " << slot;
            }
        }
    }
}

TEST_F(RedealTest, TheRedealIsOneUndoEventAndDropsInputUntilItEnds)
{
    GameParams.Set(Param::RedealMethod, 1);
    PushUndoState(true, true);
    // Cleared after the snapshot, so that only calls made by Redeal itself are counted below.
    table.neighbours.log.Clear();
    Redeal();
    EXPECT_EQ(LastCodeGroup(CodeLog::Undo), "003");
    EXPECT_EQ(
        table.neighbours.log.Only({"SetAppMessageFilter"}),
        (std::vector<std::string>{"SetAppMessageFilter(filter=BlockInput)", "SetAppMessageFilter(filter=Saved)"}));
    EXPECT_EQ(table.neighbours.log.Count("CardCounterUpdateCard"), 1);
}

TEST_F(RedealTest, RotatingPileTopsBouncesEachMovedCard)
{
    GameParams.Set(Param::RedealMethod, 7);
    SetCardFace(H2, FaceDown);
    Redeal();
    EXPECT_FALSE(IsCardFaceDown(H2));
    // Piles 1, 2 and 4 hold more than one card and bounce one each; the empty pile 3 has nothing
    // to move.
    EXPECT_EQ(table.neighbours.log.Count("BounceCard"), 3);
}

TEST_F(RedealTest, SowingSkipsEmptyPilesAndCountsThemAsPasses)
{
    GameParams.Set(Param::RedealMethod, 13);
    MainGame->StockPass() = 4;  // the third redeal: pile 3, which is empty
    Redeal();
    // Skipping pile 3 raises the pass from 4 to 5, and pass 5 sows pile 4: HA stays there and HK
    // goes to pile 1.
    EXPECT_EQ(MainGame->StockPass(), 5);
    EXPECT_EQ(TableauPiles[3], PileOf({HA}));
    EXPECT_EQ(TableauPiles[0], PileOf({H2, H3, S9, HK}));

    // Nothing left to sow from there on: one more pass is used up.
    SetUpTable();
    TableauPiles[3].clear();
    MainGame->StockPass() = 4;
    Redeal();
    EXPECT_EQ(MainGame->StockPass(), 5);
    EXPECT_EQ(TableauPiles[0], PileOf({H2, H3, S9}));
}

TEST_F(RedealTest, TheAlternatingRedealChangesDirectionAndStopsAtOnePile)
{
    GameParams.Set(Param::RedealMethod, 19);
    GameParams.Set(Param::TableauCount, 3);
    TableauPiles[0] = PileOf({H2});
    TableauPiles[1] = PileOf({H3});
    TableauPiles[2] = PileOf({S9, D5});
    TableauPiles[3].clear();
    // Counter 1, odd: pile 1 to 2, then 2 to 3.
    Redeal();
    EXPECT_EQ(GetSharedInt(SharedInts::DealCounter), 1);
    EXPECT_EQ(LastCodeGroup(CodeLog::Undo), "002");
    // H2 makes the whole trip: it lands on H3 in pile 2, is then the top card there and moves on
    // to pile 3. The moves are made one after another, not all at once.
    EXPECT_TRUE(TableauPiles[0].empty());
    EXPECT_EQ(TableauPiles[1], PileOf({H3}));
    EXPECT_EQ(TableauPiles[2], PileOf({S9, D5, H2}));
    // Counter 2, even: pile 3 to 2, then 2 to 1.
    Redeal();
    EXPECT_EQ(TableauPiles[0], PileOf({H2}));
    EXPECT_EQ(TableauPiles[1], PileOf({H3}));
    EXPECT_EQ(TableauPiles[2], PileOf({S9, D5}));
}

TEST_F(RedealTest, WithOnePileLeftTheMessageCanBeClosedAndNothingIsRecorded)
{
    GameParams.Set(Param::RedealMethod, 19);
    TableauPiles[1].clear();
    TableauPiles[3].clear();
    PushUndoState(true, true);  // the move before
    PushUndoState(true, true);  // the redeal's own snapshot, taken by the stock action
    const std::vector<std::string> before = CardsOnTable();
    const std::string pile1 = TableauPiles[0];
    FilterAtMessage boxes(table.neighbours.mainWindow);
    Services::SetMessages(&boxes);
    Redeal();
    // Put back before the first ASSERT, which would leave the test early, while the box object is
    // local and ends with it.
    Services::SetMessages(&table.services.messages);

    ASSERT_EQ(boxes.texts, std::vector<std::string>{"Only one pile left.  There are no more redeals."});
    EXPECT_EQ(boxes.filters, std::vector<AppMessageFilter>{AppMessageFilter::Saved})
        << "a box shown while input is dropped could not be closed";
    EXPECT_EQ(TableauPiles[0], pile1);
    EXPECT_EQ(CardsOnTable(), before);
    // Two snapshots were pushed and one is left: the redeal that did nothing takes its own back,
    // so the next undo returns the move before it.
    EXPECT_EQ(SnapshotCount(PileHistory), 1);
    EXPECT_EQ(GetSharedInt(SharedInts::DealCounter), 0);
}

TEST_F(RedealTest, TheWasteGoesToTheReservesOncePerGame)
{
    GameParams.Set(Param::RedealMethod, 20);
    GameParams.Set(Param::ReserveCount, 3);
    ReservePiles[0].clear();
    ReservePiles[1].clear();
    StockPiles[1] = PileOf({W1, W2, R1});
    PushUndoState(true, true);
    Redeal();
    EXPECT_EQ(ReservePiles[0], PileOf({W1}));
    EXPECT_EQ(ReservePiles[1], PileOf({W2}));
    EXPECT_EQ(ReservePiles[2], PileOf({R1}));
    EXPECT_TRUE(StockPiles[1].empty());
    EXPECT_EQ(CountCodeInGroups(CodeLog::Undo, 4), 1);

    StockPiles[1] = PileOf({R2});
    // A fresh snapshot alone does not allow a second deal: code 4 from the first one is still in
    // the undo log, and that is what stops it.
    PushUndoState(true, true);
    Redeal();
    EXPECT_EQ(StockPiles[1], PileOf({R2})) << "the second time nothing happens";
}

// The waste's bottom cards go one to each reserve of the table, the ones holding cards too; a
// reserve the game does not have takes none, and what is left stays in the waste.
TEST_F(RedealTest, TheWasteGoesOnlyToTheReservesOnTheTable)
{
    GameParams.Set(Param::RedealMethod, 20);
    StockPiles[1] = PileOf({W1, W2, H2, H3});
    PushUndoState(true, true);
    Redeal();
    EXPECT_EQ(ReservePiles[0], PileOf({R1, W1})) << "a reserve holding a card takes one more";
    EXPECT_EQ(ReservePiles[1], PileOf({R2, W2}));
    EXPECT_TRUE(ReservePiles[2].empty()) << "the game has two reserves";
    EXPECT_EQ(StockPiles[1], PileOf({H2, H3}));
    EXPECT_EQ(CountCodeInGroups(CodeLog::Undo, 4), 1);
}

TEST_F(RedealTest, TheStockReorderingTurnsTheFirstCardsAsAStockClick)
{
    std::vector<std::string> actions;
    MoveFollowUps steps;
    // Stands in for the stock click: it notes the action and reports it done without turning a
    // card.
    steps.tableAction = [&](int, const std::string& action) {
        actions.push_back(action);
        TableActionResult result;
        result.handled = true;
        result.done = true;
        return result;
    };
    SetMoveFollowUps(steps);
    GameParams.Set(Param::RedealMethod, 16);
    const int movesBefore = GetSharedInt(SharedInts::MoveCount);
    Redeal();
    EXPECT_EQ(actions, std::vector<std::string>{"Mazzo_Vis"});
    EXPECT_EQ(GetSharedInt(SharedInts::MoveCount), movesBefore) << "the stock click is no move of its own";
    EXPECT_EQ(Count(StockPiles[0]), 9);
    EXPECT_TRUE(AllFaceDown(StockPiles[0]));
    EXPECT_TRUE(StockPiles[1].empty());
    EXPECT_TRUE(TableauPiles[0].empty());
}

TEST_F(RedealTest, ShufflePlaysInALoopWhileTheRedealRuns)
{
    ResetSoundState();
    SetSetting(SettingsRecord::Sounds_Enabled, "Y");
    SetSetting(SettingsRecord::Sounds_Shuffle, "Y");
    const int library = LoadResourceLibrary(std::string(QV_BIN_DIR) + "/" + kMainLibraryFile);
    ASSERT_NE(library, 0);
    SetResourceLibrary(library);
    ScopedFakeSoundOutput sound;
    GameParams.Set(Param::RedealMethod, 1);
    Redeal();
    // The library is taken out of use before it is freed, and all this comes before the ASSERT
    // below, so a failure there cannot leave it set for later tests.
    SetResourceLibrary(0);
    FreeResourceLibrary(library);
    ResetSoundState();

    const std::vector<FakeSoundOutput::Request>& requests = sound.output.requests;
    // At least two, so that the first request, the loop, and the last, the stop, cannot be the
    // same one.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_TRUE(requests.front().loop);
    EXPECT_FALSE(requests.front().wave.isEmpty());
    EXPECT_TRUE(requests.back().stop);
}
