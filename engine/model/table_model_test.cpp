// own
#include "engine/model/table_model.h"
#include "core/text/code_logs.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_changes.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_play_steps.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>

namespace {

// Drives the pile and card-face routines against the real global lists and compares pile strings
// digit by digit. Each test starts from empty piles, face-up cards and a game with 10 tableau
// piles, 4 reserves and 4 foundations, so the lists hold more piles than are in play. Painting,
// undo steps, sounds and waits go to recording fakes, whose call lists show what was requested and
// in which order. Tests write to the pile lists directly, and state carries on from one check to
// the next within a test, so the order of statements matters.
class TableModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateMainGame();
        InitSettings();
        // Clearing comes before the three counts, since it would otherwise wipe them; parameters
        // not set here stay at their cleared values until a test sets them.
        GameParams.Clear();
        GameParams.Set(Param::TableauCount, 10);
        GameParams.Set(Param::ReserveCount, 4);
        GameParams.Set(Param::FoundationCount, 4);
        ResetTableModel();
        ResetSharedTables();
    }
    // The fakes are members of the fixture, so they are destroyed only after TearDown and still
    // exist while the game object is freed.
    void TearDown() override { FreeMainGame(); }

    ScopedFakeServices services;
    ScopedFakeNeighbours neighbours;
    ScopedPlayFakes fakes;
    // A reference into fakes, so it must be declared after it: members are initialised in
    // declaration order.
    RecordingPlaySteps& steps = fakes.steps;
    RecordingTableDrawing& drawing = fakes.drawing;
};

// Codes run through the suits 13 at a time and through the decks 52 at a time: code 89 is 52 + 37,
// and 37 is the eleventh card of the third suit, a jack. Four decks end at 208, so the jokers take
// 209 to 212.
TEST_F(TableModelTest, CardStatesNameEveryCard)
{
    // An assertion that stops the test, because the lines below index up to 208 and would read
    // past the end of a shorter list.
    ASSERT_EQ(CardStates.size(), 212u);
    EXPECT_EQ(CardStates[0],
              "CUORI_A        1001"
              "1");
    EXPECT_EQ(CardStates[9],
              "CUORI_10       1010"
              "1");
    EXPECT_EQ(CardStates[14],
              "QUADR_02       2015"
              "1");
    EXPECT_EQ(CardStates[51],
              "PICCH_K        4052"
              "1");
    EXPECT_EQ(CardStates[52 + 36],
              "FIORI_J        3089"
              "1");
    EXPECT_EQ(CardStates[208],
              "JOKER          4209"
              "1");
    for (const std::string& line : CardStates)
        EXPECT_EQ(line.size(), 20u);

    SetCardFace(14, FaceDown);
    EXPECT_TRUE(IsCardFaceDown(14));
    EXPECT_EQ(CardStates[13].back(), '0');
    // Codes just outside 1 to 212 read as face down, so a gap (code 0) also counts as face down
    // here; callers that walk a pile have to skip gaps themselves.
    EXPECT_TRUE(IsCardFaceDown(0));
    EXPECT_TRUE(IsCardFaceDown(213));
    SetCardFace(300, FaceDown);  // no line: nothing happens
}

// A removed card shortens the pile, while a blanked one leaves "000" so the slots above keep their
// places. With the card in slot 0 there is no slot below it, yet "012000005" ends as "005": the
// gap above the card goes too. "001200" contains the digits 012 from its second character on,
// which must not count as a hit.
TEST_F(TableModelTest, FindCardInPileModes)
{
    struct Case {
        const char* what;
        std::string pile;
        int card, mode;
        bool found;
        std::string after;
    };
    const Case cases[] = {
        {"find only", "005000012", 12, FindMode::FindOnly, true, "005000012"},
        {"remove", "005012013", 12, FindMode::Remove, true, "005013"},
        {"blank", "005012013", 12, FindMode::Blank, true, "005000013"},
        {"remove with the gap below it", "005000012", 12, FindMode::RemoveWithGapBelow, true, "005"},
        {"remove, no gap below", "005006012", 12, FindMode::RemoveWithGapBelow, true, "005006"},
        {"the first slot checks itself", "012000005", 12, FindMode::RemoveWithGapBelow, true, "005"},
        {"the first copy only", "012012", 12, FindMode::Remove, true, "012"},
        {"absent", "005", 12, FindMode::Remove, false, "005"},
        {"codes are matched on slot boundaries", "001200", 12, FindMode::Remove, false, "001200"},
    };
    for (const Case& c : cases) {
        TableauPiles[0] = c.pile;
        EXPECT_EQ(FindCardInPile(TableauPiles, 0, c.card, c.mode), c.found) << c.what;
        EXPECT_EQ(TableauPiles[0], c.after) << c.what;
    }
}

TEST_F(TableModelTest, RemovalOrderAndLocations)
{
    // Card 20 lies in two piles to make the search order visible: the first removal takes the
    // waste copy and stops, and only the next call reaches the tableau.
    StockPiles[1] = "020";
    TableauPiles[2] = "005020";  // a second copy of card 20 (as a two-deck game would not have)
    EXPECT_EQ(RemoveCardFromTable(20), PileKind::Waste);
    EXPECT_EQ(StockPiles[1], "");
    EXPECT_EQ(TableauPiles[2], "005020");
    EXPECT_EQ(BlankCardOnTable(20), PileKind::Tableau);
    EXPECT_EQ(TableauPiles[2], "005000");
    EXPECT_EQ(RemoveCardFromTable(99), -1);

    FoundationPiles[2] = "001";
    ReservePiles[1] = "030";
    ReservePiles[4] = "031";  // reserve 5 of a game with 4 reserves
    StockPiles[0] = "040";
    StockPiles[2] = "041";
    TableauPiles[11] = "042";  // beyond the 10 tableau piles in play
    struct Case {
        int card, location;
    };
    // Index 2 of the foundations gives -3 and index 1 of the reserves gives -21 - 1 = -22. Cards
    // 31 and 42 do lie in the lists, but in piles beyond the counts in play, so their location is
    // 0, the same as for card 77, which is nowhere.
    const Case cases[] = {{1, -3}, {30, -22}, {31, 0}, {40, -99}, {41, -97}, {5, 3}, {42, 0}, {77, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CardLocation(c.card), c.location) << c.card;
    // Hint locations count from 0 where CardLocation counts from 1: card 5 is (4, 2) here and 3
    // there. A foundation card has no hint location.
    EXPECT_EQ(CardHintLocation(5), std::make_pair(4, 2));
    EXPECT_EQ(CardHintLocation(30), std::make_pair(6, 1));
    EXPECT_EQ(CardHintLocation(1), std::make_pair(-1, 0));
    // Reserves beyond the game's count are still searched when removing.
    EXPECT_EQ(RemoveCardFromTable(31), PileKind::Reserve);
}

TEST_F(TableModelTest, PileNamesAndTypes)
{
    struct Case {
        const char* name;
        int kind;
    };
    const Case cases[] = {{"Fila12", 4}, {"Dest1", 5},       {"Appogg03", 6}, {"Mazzo_Vis", 2},
                          {"Mazzo", 1},  {"Mazzo_Waste", 1}, {"Waste", 3},    {"Add_Tableaus", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PileTypeOf(c.name), c.kind) << c.name;

    // The number in a name may have a leading zero, and its limit is the length of the list, not
    // the count in play: "Dest16" is accepted in a game with 4 foundations, while "Fila41" exceeds
    // the 40 tableau piles.
    AddCardToNamedPile("Fila03", 7, FaceDown);
    AddCardToNamedPile("Dest16", 8);
    AddCardToNamedPile("Appogg01", 9);
    AddCardToNamedPile("Mazzo_Vis", 10);
    AddCardToNamedPile("Fila41", 11);           // no such pile
    AddCardToNamedPile("Mazzo", 12, FaceDown);  // no pile, but the flag is set
    EXPECT_EQ(TableauPiles[2], "007");
    EXPECT_TRUE(IsCardFaceDown(7));
    EXPECT_EQ(FoundationPiles[15], "008");
    EXPECT_EQ(ReservePiles[0], "009");
    EXPECT_EQ(StockPiles[1], "010");
    EXPECT_EQ(StockPiles[0], "");
    EXPECT_TRUE(IsCardFaceDown(12));
}

TEST_F(TableModelTest, RunsTopsAndLengths)
{
    TableauPiles[0] = "001002003";
    ReservePiles[1] = "010011";
    PileList run;
    CollectRunFromCard(run, 2);
    EXPECT_EQ(run, (PileList{"002", "003"}));
    EXPECT_EQ(TableauPiles[0], "001002003");
    // Despite its name the cut takes the given card as well: cutting at 10 leaves nothing of
    // "010011".
    CutRunAboveCard(10);
    EXPECT_EQ(ReservePiles[1], "");
    // run still holds 002 and 003 from the collection above, so this also checks that a failed
    // search empties the caller's list.
    EXPECT_FALSE(FindRunInPiles(run, 10, false));
    EXPECT_TRUE(run.empty());

    EXPECT_TRUE(IsCardInTableauOrReserve(3));
    EXPECT_FALSE(IsCardInTableauOrReserve(2));
    // Gaps count towards the length, giving 3 slots for a single card. They also lie in the pile
    // when AllTableauFaceUp is expected to be true, so gaps must not be taken for face-down cards.
    TableauPiles[4] = "005000000";
    EXPECT_EQ(LongestTableauPile(), 3);
    ReservePiles[3] = "020021";
    EXPECT_EQ(LongestReservePile(), 2);

    EXPECT_TRUE(AllTableauFaceUp());
    SetCardFace(5, FaceDown);
    EXPECT_FALSE(AllTableauFaceUp());

    StripEmptySlots();
    EXPECT_EQ(TableauPiles[4], "005");
    // A pile of nothing but gaps must end as an empty string, the form that stands for an empty
    // pile elsewhere.
    TableauPiles[5] = "000000";
    StripEmptySlots();
    EXPECT_EQ(TableauPiles[5], "");
}

TEST_F(TableModelTest, GridsAndFanTypes)
{
    // With 4 columns, "Fila2" is index 1 and the piles below it are indexes 5 and 9. A card in
    // either one blocks the column, not just in the pile directly below, while "Fila1" looks at 4
    // and 8 and stays free.
    GameParams.Set(Param::TableauGridColumns, 4);
    GameParams.Set(Param::TableauGridRows, 3);
    EXPECT_TRUE(IsGridColumnFreeBelow("Fila2"));
    TableauPiles[9] = "001";  // the tenth pile: below the second in its column
    EXPECT_FALSE(IsGridColumnFreeBelow("Fila2"));
    EXPECT_TRUE(IsGridColumnFreeBelow("Fila1"));
    TableauPiles[9].clear();
    TableauPiles[5] = "001";
    EXPECT_FALSE(IsGridColumnFreeBelow("Fila02"));
    // Index 5 still holds a card, so the result changes only because a layout with no grid rows
    // has no column to block.
    GameParams.Set(Param::TableauGridRows, 0);
    EXPECT_TRUE(IsGridColumnFreeBelow("Fila2"));

    GameParams.Set(Param::TableauFanType, 11);
    GameParams.Set(Param::TableauFanPattern, 1);
    EXPECT_EQ(TableauPileFanType(6), 2);
    EXPECT_EQ(TableauPileFanType(7), 10);
    EXPECT_EQ(TableauPileFanType(12), -1);
    // The same fan type now gives other results, as the pattern picks the type for each pile
    // index; -1 above is the answer for an index the pattern does not cover.
    GameParams.Set(Param::TableauFanPattern, 2);
    EXPECT_EQ(TableauPileFanType(4), 1);
    EXPECT_EQ(TableauPileFanType(5), 2);
    // The pattern is still 2 at this point and must be ignored, because only type 11 consults it.
    GameParams.Set(Param::TableauFanType, 3);
    EXPECT_EQ(TableauPileFanType(0), 3);

    MainGame->ClickToMoveNow() = 1;
    GameParams.Set(Param::SpecialFamily, 12);
    CheckDragModeForFamily();
    EXPECT_EQ(MainGame->ClickToMoveNow(), 0);
}

TEST_F(TableModelTest, PositionLinesRoundTripAndRefuseBadCodes)
{
    TableauPiles[0] = "014000027";
    SetCardFace(14, FaceDown);
    StockPiles[0] = "052";
    ReservePiles[15] = "212";
    std::vector<std::string> lines;
    WritePositionLines(lines);
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines[0], "0521");
    EXPECT_EQ(lines[19],
              "0140"
              "0000"
              "0271");
    EXPECT_EQ(lines[74], "2121");
    EXPECT_EQ(lines[1], "");

    // The reset empties the piles and turns card 14 face up again, so the pile and the face-down
    // flag checked below can only come from the lines.
    ResetTableModel();
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(ReadPileLine(TableauPiles, i, lines[19 + static_cast<std::size_t>(i)]));
    EXPECT_EQ(TableauPiles[0], "014000027");
    EXPECT_TRUE(IsCardFaceDown(14));
    EXPECT_FALSE(IsCardFaceDown(27));

    // Codes outside 0-212 are refused and left out, never used as an index.
    EXPECT_FALSE(ReadPileLine(TableauPiles, 1,
                              "0011"
                              "9991"
                              "2130"
                              "abc1"
                              "0020"));
    EXPECT_EQ(TableauPiles[1], "001002");
    EXPECT_TRUE(ReadPileLine(TableauPiles, 2,
                             "0140"
                             "000"));  // an incomplete group is ignored
    EXPECT_EQ(TableauPiles[2], "014");
}

// A search puts whole positions back where only a pile or two changed: a pile that already holds
// the line's cards must still get each card's face from the line, and a group that is no card
// code is refused even where the pile holds the same digits.
TEST_F(TableModelTest, ReadingALineOntoAPileThatHoldsItsCardsPutsBackTheirFaces)
{
    const struct {
        const char* what;
        const char* pile;  // before the line is read
        bool fourteenDown;  // the face of card 14 before the line is read
        const char* line;
        const char* expectedPile;
        bool expectedRead;
        bool expectedFourteenDown;
    } cases[] = {
        {"the same cards and faces", "014027", true, "01400271", "014027", true, true},
        {"the same cards, 14 turned up since", "014027", false, "01400271", "014027", true, true},
        {"the same cards, 14 turned down since", "014027", true, "01410271", "014027", true, false},
        {"the same cards in another order", "027014", false, "01400271", "014027", true, true},
        {"a card more on the pile", "014027030", false, "01400271", "014027", true, true},
        {"a gap kept", "014000027", false, "0140" "0000" "0271", "014000027", true, true},
        {"a code out of range among the pile's digits", "014999027", false, "0140" "9991" "0271", "014027", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TableauPiles[3] = c.pile;
        SetCardFace(14, c.fourteenDown ? FaceDown : FaceUp);
        // Each line shows 27 face up, so turning it down first proves that the flag is written
        // even where the pile string already matches.
        SetCardFace(27, FaceDown);
        EXPECT_EQ(ReadPileLine(TableauPiles, 3, c.line), c.expectedRead);
        EXPECT_EQ(TableauPiles[3], c.expectedPile);
        EXPECT_EQ(IsCardFaceDown(14), c.expectedFourteenDown);
        EXPECT_FALSE(IsCardFaceDown(27)) << "27 is face up in every line";
    }
}

TEST_F(TableModelTest, ClearTableEmptiesPilesLogsAndHistories)
{
    TableauPiles[3] = "001";
    SetCodeList(CodeLog::Undo, "002,");
    SetCodeList(CodeLog::Redo, "004,");
    SetSharedFlag(SharedFlags::GameInProgress, 1);

    // With piles false the cards and the undo list survive, but redo, hints and the
    // game-in-progress flag are reset regardless.
    ClearTable(false, false);
    EXPECT_EQ(TableauPiles[3], "001");
    EXPECT_EQ(GetCodeList(CodeLog::Undo), "002,");
    EXPECT_EQ(GetCodeList(CodeLog::Redo), "");
    EXPECT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 0);
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"ClearRedoHistory", "ClearHintHistory"}));

    steps.calls.clear();
    ClearTable(true, true);
    EXPECT_EQ(TableauPiles[3], "");
    EXPECT_EQ(GetCodeList(CodeLog::Undo), "");
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"ClearUndoHistory", "ClearRedoHistory", "ClearHintHistory"}));
    // The drawing log was not cleared between the two calls, so a single entry also proves that
    // the first call, with redraw false, painted nothing.
    EXPECT_EQ(drawing.calls, std::vector<std::string>{"PaintBackground"});
}

TEST_F(TableModelTest, TakingACardByFanType)
{
    struct Case {
        const char* what;
        int fanType;
        int card;
        bool single;
        std::string after;
    };
    // Whether a taken card leaves a gap depends on the fan type: taking the top card gives
    // "001002" under type 1 and "001002000" under type 12. With single false the cards above leave
    // too, so taking 2 leaves "001".
    TableauPiles[0] = "001002003";
    const Case cases[] = {
        {"plain fans remove the card", 1, 3, true, "001002"},
        {"fan type 12 blanks a tableau card", 12, 3, true, "001002000"},
        {"side by side blanks outside the stock group", 4, 2, true, "001000003"},
        {"a run leaves with everything above it", 1, 2, false, "001"},
    };
    for (const Case& c : cases) {
        // The previous case changed the pile, so it is laid anew for each one.
        TableauPiles[0] = "001002003";
        GameParams.Set(Param::TableauFanType, c.fanType);
        drawing.calls.clear();
        TakeCardAndRedraw(c.card, c.single);
        EXPECT_EQ(TableauPiles[0], c.after) << c.what;
        // The repaint comes last and receives the pile as it was before the removal, although the
        // model already holds the shorter or blanked string.
        EXPECT_EQ(drawing.calls.back(), "Repaint " + std::to_string(c.card) + " at 1 was 001002003") << c.what;
    }

    GameParams.Set(Param::TableauFanType, 9);
    TableauPiles[0] = "001002003";
    drawing.calls.clear();
    DrawPilesWithoutCard(2, true);
    EXPECT_EQ(TableauPiles[0], "001002003") << "the model is unchanged";
    EXPECT_EQ(drawing.calls.front(), "RedrawCardSlot 2");
}

TEST_F(TableModelTest, PlacingIntoAGapAndAnimatedPlacing)
{
    // The counter must report itself visible for the counter updates checked below to be made.
    neighbours.mainWindow.results.Always("IsCardCounterVisible", 1);
    StockPiles[0] = "030031";
    TableauPiles[1] = "005000006";
    // The slot is counted from 1 here, unlike in PileCardAt: slot 2 of "005000006" is the gap at
    // index 1, and filling it leaves 006 in place. The call also takes the card from its source
    // pile, so the caller must not remove it beforehand.
    PutCardInPile("Fila2", 1, 2, PileKind::Stock, 0, 31, 100, 200);
    EXPECT_EQ(TableauPiles[1], "005031006");
    EXPECT_EQ(StockPiles[0], "030");
    EXPECT_FALSE(IsCardFaceDown(31));
    EXPECT_EQ(neighbours.log.Only({"CardCounterUpdateCard", "CardCounterUpdateWasteTop"}).size(), 3u)
        << neighbours.log.Text();

    StockPiles[1] = "040";
    // The source number is an index into the stock group, 1 for the waste. The card is the fifth
    // argument, between source and startX, so the plain integers are easy to swap unnoticed.
    EXPECT_TRUE(AnimateCardToPile("Fila3", 2, 0, 1, 40, 0));
    EXPECT_EQ(TableauPiles[2], "040");
    EXPECT_EQ(StockPiles[1], "");
    // The move's step is merged before the wait lets anything else record a step.
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"ExecuteMove 40 Fila3", "DeleteLastSnapshots 1", "Wait 20"}));
    EXPECT_EQ(drawing.calls.back(), "RedrawStockGroupTop 1");

    // A handler that changed the table during the wait stops the caller, and the source is not
    // redrawn over what the handler drew.
    steps.calls.clear();
    drawing.calls.clear();
    StockPiles[1] = "041";
    // Reporting a table change from inside the wait stands in for an event handler that moved
    // something.
    steps.duringWait = [] { NoteTableChanged(); };
    EXPECT_FALSE(AnimateCardToPile("Fila3", 2, 0, 1, 41, 0));
    steps.duringWait = nullptr;
    // False does not mean the move was undone: card 41 has landed on the pile. It only tells the
    // caller to drop any further plans.
    EXPECT_EQ(TableauPiles[2], "040041");
    for (const std::string& call : drawing.calls)
        EXPECT_NE(call, "RedrawStockGroupTop 1");

    steps.calls.clear();
    // The face-down variant merges its step in the same way but does not wait, and so has no
    // result to check.
    AnimateCardToPileFaceDown("Appogg1", 0, 0, 0, 30, 0);
    EXPECT_EQ(ReservePiles[0], "030");
    EXPECT_TRUE(IsCardFaceDown(30));
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"ExecuteMove 30 Appogg1", "DeleteLastSnapshots 1"}));

    steps.calls.clear();
    AnimateCardToPile("Fila3", 2, 0, 1, 0, 0);
    EXPECT_TRUE(steps.calls.empty()) << "card 0 moves nothing";
}

// The turn takes a snapshot and then deletes it, which leaves no separate undo step. Only top
// cards are turned: card 1 stays face down under card 2, and the second call finds nothing to do.
TEST_F(TableModelTest, AutomaticFaceUpIsNoUndoStep)
{
    GameParams.Set(Param::AutoTurnTableauTops, 1);
    TableauPiles[0] = "001002";
    TableauPiles[1] = "003";
    SetCardFace(2, FaceDown);
    SetCardFace(1, FaceDown);
    EXPECT_TRUE(AutoFaceUpTableau());
    EXPECT_FALSE(IsCardFaceDown(2));
    EXPECT_TRUE(IsCardFaceDown(1));
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"PushUndoState", "PlayFaceUpSound", "DeleteLastSnapshots 1"}));
    EXPECT_FALSE(AutoFaceUpTableau()) << "nothing left to turn";

    SetCardFace(3, FaceDown);
    // The player's setting can switch the turning off even though the game parameter still allows
    // it.
    SetSetting(SettingsRecord::Automatic_FaceUp, "N");
    EXPECT_FALSE(AutoFaceUpTableau());
    EXPECT_TRUE(IsCardFaceDown(3));

    // While a hint is shown the card is only pointed at.
    steps.calls.clear();
    MainGame->TutorMode() = 1;
    TurnCardFaceUp(3, 0, 0, 1);
    EXPECT_TRUE(IsCardFaceDown(3));
    EXPECT_EQ(steps.calls, std::vector<std::string>{"ShowHintArrow 3"});
}

}  // namespace
