// own
#include "engine/hints/hints.h"
#include "core/services/main_window_services.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "table/drawing/table_boxes.h"
#include "tests/support/mouse_play_fixture.h"

// std
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

const int kHintKingClubs = PlayCard(13, PlaySuit::Clubs);
const int kHintKingSpades = PlayCard(13, PlaySuit::Spades);
const int kHintKingHearts = PlayCard(13, PlaySuit::Hearts);
const int kHintQueenHearts = PlayCard(12, PlaySuit::Hearts);
const int kHintQueenClubs = PlayCard(12, PlaySuit::Clubs);
const int kHintJackClubs = PlayCard(11, PlaySuit::Clubs);
const int kHintFiveSpades = PlayCard(5, PlaySuit::Spades);
const int kHintSevenHearts = PlayCard(7, PlaySuit::Hearts);

// Hints and the demonstration in Klondike positions, on the real table layout and drawing.
class HintsTest : public MousePlayFixture {
protected:
    void SetUp() override
    {
        MousePlayFixture::SetUp();
        LoadGame(FixtureGame::Klondike);
    }
    void TearDown() override
    {
        MainGame->TutorMode() = 0;
        ClearHintHistory(true);
        MousePlayFixture::TearDown();
    }
    // Only the listed cards are on the table (the rest nowhere).
    void Only(const std::vector<PileCards>& piles) { SetPosition(piles, {}, ""); }
    // How often the finder said that it found nothing (the card art may add a message of its own).
    int NoMoveMessages() const
    {
        const std::vector<std::string> texts = services.messages.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), "No other moves."));
    }
    std::vector<std::string> Descriptions() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : neighbours.log.Only({"SetDemoDescription"}))
        {
            // text="..." closes the line's arguments.
            const std::size_t from = line.find("text=\"") + 6;
            texts.push_back(line.substr(from, line.rfind('"') - from));
        }
        return texts;
    }
    // The foundations hold the ranks up to these of hearts, diamonds, clubs and spades.
    static std::vector<PileCards> FoundationsUpTo(std::array<int, 4> ranks)
    {
        std::vector<PileCards> piles;
        for (int suit = 0; suit < 4; ++suit) {
            std::vector<int> run;
            for (int rank = 1; rank <= ranks[static_cast<std::size_t>(suit)]; ++rank)
                run.push_back(PlayCard(rank, suit));
            piles.push_back({"Dest" + std::to_string(suit + 1), run});
        }
        return piles;
    }
    // The centre of a card's place on the table.
    static std::pair<int, int> CentreOf(const std::string& pile, int index, int above)
    {
        ITableServices& table = TableServices::Get();
        return {table.PileCardLeft(pile, index, above, false) + table.CardWidth() / 2,
                table.PileCardTop(pile, index, above, false) + table.CardHeight() / 2};
    }
};

}  // namespace

TEST_F(HintsTest, APositionWithOneLegalMoveSuggestsItWithoutMakingIt)
{
    Only({{"Fila1", {kHintKingClubs}}, {"Fila2", {kHintKingSpades, kHintQueenHearts}}});
    ASSERT_TRUE(SuggestMove(false));
    EXPECT_EQ(MainGame->TutorMode(), 1);
    EXPECT_EQ(MainGame->HintShown(), 1);
    EXPECT_EQ(HintHistory(), (std::vector<HintMove>{{kHintQueenHearts, 4, 1, 4, 0}}));
    EXPECT_EQ(CardsOf("Fila2"), (std::vector<int>{kHintKingSpades, kHintQueenHearts})) << "a hint moves nothing";
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(NoMoveMessages(), 0);
}

TEST_F(HintsTest, TheArrowRunsOnTheWindowFromTheCardToItsTargetAndTheBufferKeepsTheTable)
{
    Only({{"Fila1", {kHintKingClubs}}, {"Fila2", {kHintKingSpades, kHintQueenHearts}}});
    ASSERT_TRUE(SuggestMove(false));
    const auto [fromX, fromY] = CentreOf("Fila2", 1, 0);
    const auto [toX, toY] = CentreOf("Fila1", 0, 0);
    const Canvas& shown = window.GetCanvas();
    // Along the shaft, and at its head; nowhere far off it.
    EXPECT_EQ(shown.Pixel((fromX + toX) / 2, (fromY + toY) / 2), HintArrowColour);
    EXPECT_EQ(shown.Pixel(toX, toY), HintArrowColour);
    EXPECT_NE(shown.Pixel(fromX, fromY + 60), HintArrowColour);

    // Ending the hint shows the back buffer again: the arrow is gone.
    StopHintMode(false);
    EXPECT_EQ(MainGame->TutorMode(), 0);
    EXPECT_NE(window.GetCanvas().Pixel((fromX + toX) / 2, (fromY + toY) / 2), HintArrowColour);
}

TEST_F(HintsTest, NoMoveLeftSaysSoAndTheNextRequestStartsAfresh)
{
    // A pile's only card is never offered to an empty pile, and nothing else can move.
    Only({{"Fila1", {kHintKingClubs}}, {"Fila2", {kHintQueenClubs}}});
    EXPECT_FALSE(SuggestMove(false));
    EXPECT_EQ(NoMoveMessages(), 1);
    EXPECT_TRUE(HintHistory().empty());
    EXPECT_EQ(MainGame->HintShown(), 0);
}

TEST_F(HintsTest, AskingAgainShowsAnotherMoveAndThenTheMovesAgainNeverNoMove)
{
    // The queen of hearts may go on either black king.
    Only({{"Fila1", {kHintKingClubs}}, {"Fila2", {kHintKingSpades}}, {"Fila3", {kHintJackClubs, kHintQueenHearts}}});
    ASSERT_TRUE(SuggestMove(false));
    ASSERT_TRUE(SuggestMove(false));
    EXPECT_EQ(HintHistory(), (std::vector<HintMove>{{kHintQueenHearts, 4, 2, 4, 0}, {kHintQueenHearts, 4, 2, 4, 1}}));
    // Both have been shown: the hint starts over with the first rather than saying none is left.
    ASSERT_TRUE(SuggestMove(false));
    EXPECT_EQ(HintHistory().back(), (HintMove{kHintQueenHearts, 4, 2, 4, 0}));
    ASSERT_TRUE(SuggestMove(false));
    EXPECT_EQ(HintHistory().back(), (HintMove{kHintQueenHearts, 4, 2, 4, 1}));
    EXPECT_EQ(NoMoveMessages(), 0);
    EXPECT_EQ(CardsOf("Fila3"), (std::vector<int>{kHintJackClubs, kHintQueenHearts})) << "a hint moves nothing";
}

TEST_F(HintsTest, TheHistoryRefusesAMoveBackAndKeepsThirtyMoves)
{
    ClearHintHistory(true);
    Only({{"Fila1", {kHintKingClubs}}, {"Fila2", {kHintKingSpades, kHintQueenHearts}}});
    RecordHintMove(kHintQueenHearts, 4, 0);
    EXPECT_TRUE(WasHintMoveSuggested(kHintQueenHearts, 4, 0));
    EXPECT_FALSE(WasHintMoveSuggested(kHintQueenHearts, 4, 2));
    EXPECT_FALSE(IsLastHintMove(kHintQueenHearts, 4, 2)) << "after the hint the card goes only where it showed";
    EXPECT_TRUE(IsLastHintMove(kHintQueenHearts, 4, 0));
    EXPECT_TRUE(IsLastHintMove(kHintKingClubs, 5, 0));

    // The queen moved to pile 1 as shown: taking it back to pile 2 is the reverse move.
    Only({{"Fila1", {kHintKingClubs, kHintQueenHearts}}, {"Fila2", {kHintKingSpades}}});
    EXPECT_TRUE(WasHintMoveSuggested(kHintQueenHearts, 4, 1));

    for (int i = 0; i < 40; ++i)
        RecordHintMove(0, 0, i % 3);
    EXPECT_EQ(HintHistory().size(), HintHistoryLength);
    EXPECT_EQ(HintHistory().back(), (HintMove{0, -1, 0, 0, 39 % 3}));

    // Candidate piles from 9 up keep their own numbers.
    ClearHintHistory(true);
    RecordHintMove(kHintQueenHearts, 4, 9);
    EXPECT_FALSE(WasHintMoveSuggested(kHintQueenHearts, 4, 10));
    EXPECT_TRUE(WasHintMoveSuggested(kHintQueenHearts, 4, 9));
}

TEST_F(HintsTest, ACardInSequenceMovesOnlyWhenEveryTopIsBuilt)
{
    // The queen sits on the king of clubs; pile 3's top is not built (jack on king).
    Only({{"Fila1", {kHintKingClubs, kHintQueenHearts}},
          {"Fila2", {kHintKingSpades}},
          {"Fila3", {kHintKingHearts, kHintJackClubs}}});
    EXPECT_FALSE(AllTableauTopsBuilt());
    EXPECT_FALSE(IsHintMoveUseful(kHintQueenHearts, 4, 1));
    Only({{"Fila1", {kHintKingClubs, kHintQueenHearts}}, {"Fila2", {kHintKingSpades}}});
    EXPECT_TRUE(AllTableauTopsBuilt());
    EXPECT_TRUE(IsHintMoveUseful(kHintQueenHearts, 4, 1));
}

TEST_F(HintsTest, TheStockHintIsAnArrowAtTheStockAndTheDemoDealsInstead)
{
    Only({{"Mazzo", {kHintFiveSpades, kHintSevenHearts}}});
    ASSERT_TRUE(SuggestMove(false));
    EXPECT_EQ(HintHistory(), (std::vector<HintMove>{{0, -1, 0, 0, 0}}));
    EXPECT_EQ(CardsOf("Mazzo").size(), 2u) << "the hint turns nothing";
    const int y = MainGame->StockTop(0) + TableServices::Get().CardHeight() / 2;
    EXPECT_EQ(window.GetCanvas().Pixel(MainGame->StockLeft(0) - 10, y), HintArrowColour);
    StopHintMode(true);

    MainGame->TutorMode() = 3;
    ASSERT_TRUE(SuggestMove(true));
    EXPECT_EQ(CardsOf("Mazzo").size(), 1u);
    EXPECT_EQ(Descriptions(), std::vector<std::string>{"Click to turn up a card(s)"});
}

TEST_F(HintsTest, TheDemoWinsADealThatNeedsATableauMove)
{
    // Hearts to the jack, clubs to ten, the rest home: the queen of clubs must go onto the king of
    // hearts before the queen of hearts and the jack of clubs come free.
    std::vector<PileCards> piles = FoundationsUpTo({11, 13, 10, 13});
    piles.push_back({"Fila1", {kHintKingHearts}});
    piles.push_back({"Fila2", {kHintKingClubs, kHintJackClubs, kHintQueenHearts, kHintQueenClubs}});
    SetPosition(piles);
    MainGame->TutorMode() = 3;
    DemoRun demo;
    DemoStepResult result = DemoStepResult::Moved;
    while (result == DemoStepResult::Moved && demo.Steps() < 20)
        result = demo.Step();
    EXPECT_EQ(result, DemoStepResult::Ended);
    for (int f = 1; f <= 4; ++f)
        EXPECT_EQ(CardsOf("Dest" + std::to_string(f)).size(), 13u) << "foundation " << f;
    EXPECT_TRUE(EveryCardOnceOnTable());
    const std::vector<std::string> said = Descriptions();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Move a card");
}

TEST_F(HintsTest, TheDemoDoesNotMoveACardBackAndForth)
{
    Only({{"Fila1", {kHintKingClubs}}, {"Fila2", {kHintKingSpades, kHintQueenHearts}}});
    MainGame->TutorMode() = 3;
    DemoRun demo;
    EXPECT_EQ(demo.Step(), DemoStepResult::Moved);
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{kHintKingClubs, kHintQueenHearts}));
    EXPECT_EQ(demo.Step(), DemoStepResult::Ended) << "the queen is not taken back";
    EXPECT_EQ(Descriptions().back(), "End of the Game Demo");
}

TEST_F(HintsTest, TheDemoTakesAMoveItMadeLongAgoWhenNothingElseIsLeft)
{
    // The queen once went from the second column to the first; since then another move was made.
    // Late in a game that old move may be the only way on: the demo makes it, and a hint shows it
    // (a legal move) rather than saying that none is left.
    Only({{"Fila1", {kHintKingClubs}}, {"Fila2", {kHintKingSpades, kHintQueenHearts}}, {"Fila3", {kHintJackClubs}}});
    const auto seedHistory = [] {
        ClearHintHistory(true);
        RecordHintMove(kHintQueenHearts, PileKind::Tableau, 0);
        RecordHintMove(kHintJackClubs, PileKind::Tableau, 1);
    };
    seedHistory();
    EXPECT_TRUE(SuggestMove(false));
    EXPECT_EQ(NoMoveMessages(), 0);
    EXPECT_EQ(HintHistory().back(), (HintMove{kHintQueenHearts, 4, 1, 4, 0}));
    EXPECT_EQ(CardsOf("Fila2"), (std::vector<int>{kHintKingSpades, kHintQueenHearts}));
    StopHintMode(true);

    MainGame->TutorMode() = 3;
    seedHistory();
    DemoRun demo;
    EXPECT_EQ(demo.Step(), DemoStepResult::Moved);
    EXPECT_EQ(CardsOf("Fila1"), (std::vector<int>{kHintKingClubs, kHintQueenHearts}));
    // Only these four cards are on the table: each lies once, where the move left it.
    EXPECT_EQ(CardsOf("Fila2"), std::vector<int>{kHintKingSpades});
    EXPECT_EQ(CardsOf("Fila3"), std::vector<int>{kHintJackClubs});
}

TEST_F(HintsTest, ADemoGoingRoundTheStockEndsAsStuckAndACapEndsALongOne)
{
    Only({{"Fila1", {kHintKingClubs}}, {"Mazzo", {kHintFiveSpades, kHintSevenHearts}}});
    MainGame->TutorMode() = 3;
    DemoRun demo;
    DemoStepResult result = DemoStepResult::Moved;
    while (result == DemoStepResult::Moved && demo.Steps() < 100)
        result = demo.Step();
    EXPECT_EQ(result, DemoStepResult::Stuck);
    EXPECT_LT(demo.Steps(), 20);

    MainGame->TutorMode() = 3;
    DemoRun capped(2);
    EXPECT_EQ(capped.Step(), DemoStepResult::Moved);
    EXPECT_EQ(capped.Step(), DemoStepResult::Moved);
    EXPECT_EQ(capped.Step(), DemoStepResult::Stuck);
}

// Klondike deals played by the demo to its end: it never takes a card back between two piles it
// moved it between (a column, a cell, a foundation), and it never plays on from a position it has
// been at before: back at one (the stock gone round with nothing played), it stops there.
TEST_F(HintsTest, TheDemoNeitherShuttlesACardNorPlaysOnFromAPositionItReached)
{
    for (const char* number : {"0000000000001", "0000000000002", "0000000000003", "0000000000004"}) {
        SCOPED_TRACE(number);
        DealGame(number);
        MainGame->TutorMode() = 3;
        DemoRun demo;
        std::set<std::string> playedFrom;
        std::set<std::tuple<int, int, int>> moved;  // card, from, to (location codes)
        DemoStepResult result = DemoStepResult::Moved;
        while (result == DemoStepResult::Moved) {
            const std::string here = DemoPositionKey();
            std::vector<int> before(53);
            for (int card = 1; card <= 52; ++card)
                before[static_cast<std::size_t>(card)] = CardLocation(card);
            result = demo.Step();
            if (result != DemoStepResult::Moved)
                break;
            EXPECT_TRUE(playedFrom.insert(here).second) << "step " << demo.Steps() << " played from a position reached before";
            for (int card = 1; card <= 52; ++card) {
                const int from = before[static_cast<std::size_t>(card)];
                const int to = CardLocation(card);
                // The stock and the waste turn over and are gathered again by the rules.
                if (from == to || from <= -97 || to <= -97)
                    continue;
                EXPECT_EQ(moved.count({card, to, from}), 0u)
                    << "card " << card << " went back from " << from << " to " << to << " at step " << demo.Steps();
                moved.insert({card, from, to});
            }
        }
        EXPECT_LT(demo.Steps(), 400);
        MainGame->TutorMode() = 0;
        ClearHintHistory(true);
    }
}

TEST_F(HintsTest, PilesAlikeInAnyOrderAreOnePositionToTheDemo)
{
    Only({{"Fila1", {kHintKingClubs}}, {"Fila2", {kHintKingSpades, kHintQueenHearts}}});
    const std::string position = PositionKey();
    const std::string alike = DemoPositionKey();
    // The same two columns, the other way round and one of them moved to the last column.
    Only({{"Fila2", {kHintKingClubs}}, {"Fila7", {kHintKingSpades, kHintQueenHearts}}});
    EXPECT_NE(PositionKey(), position);
    EXPECT_EQ(DemoPositionKey(), alike);
    // The queen on the other king is another position, also to the demo.
    Only({{"Fila1", {kHintKingClubs, kHintQueenHearts}}, {"Fila2", {kHintKingSpades}}});
    EXPECT_NE(DemoPositionKey(), alike);
}

TEST_F(HintsTest, PilesTheRulesTellApartByTheirPlacesAreNeverAlike)
{
    // Rising Rows and Rising Gaps give every place the same rule code, but the rule reads the row
    // a card comes from and the foundations take cards from the top row only: piles taken for
    // alike once made a card moved up into a gap look like no move at all, and every deal was
    // "proved" lost after the few hundred positions of the stock.
    const struct {
        int code;
        int from;  // the pile a lone card moves from to the empty first pile
        bool alike;
        const char* game;
    } cases[] = {
        {3, 1, true, "FreeCell: the columns share every rule"},
        {672, 8, false, "Rising Rows: a place takes cards from the row below"},
        {673, 8, false, "Rising Gaps: a gap is filled from the row below"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        LoadGame(c.code, BuiltinGamesFolder());
        EXPECT_EQ(FindAlikePiles().tableau, c.alike);
        // A lone card moved to the empty first pile (in the rows: up from the second row).
        const std::string from = "Fila" + std::to_string(c.from + 1);
        Only({{from, {kHintFiveSpades}}});
        LegalAction up;
        up.card = kHintFiveSpades;
        up.from = from;
        up.toKind = PileKind::Tableau;
        up.toIndex = 0;
        EXPECT_EQ(ChangesPosition(up), !c.alike);
        EXPECT_EQ(TableauPilesShareRules(0, c.from), c.alike);
    }
}

TEST_F(HintsTest, ALoneCardMovedBetweenKingsWayCellsChangesNothing)
{
    // King's Way's family keeps the cards of the king columns where they lie and tells the eight
    // cells apart by nothing: a card moved from one cell to an empty one was a new position, and the
    // search went round the cells thousands of moves deep. A move onto a king column (another rule)
    // still counts.
    LoadGame(488, BuiltinGamesFolder());
    Only({{"Fila2", {kHintFiveSpades}}});
    LegalAction move;
    move.card = kHintFiveSpades;
    move.from = "Fila2";
    move.toKind = PileKind::Tableau;
    move.toIndex = 0;
    EXPECT_FALSE(ChangesPosition(move));
    move.toIndex = 8;
    EXPECT_TRUE(ChangesPosition(move));
}

// Deals of Spider One Suit in which the demo used to move runs round the columns until its step
// cap, through positions that differed only in which column held which run: it stops as stuck once
// it keeps coming back without getting any further.
TEST_F(HintsTest, TheDemoThatGoesRoundTheColumnsStopsBeforeItsCap)
{
    LoadGame(24, BuiltinGamesFolder());
    for (const char* number : {"0000000000001", "0000000000002"}) {
        DealGame(number);
        MainGame->TutorMode() = 3;
        DemoRun demo;
        DemoStepResult result = DemoStepResult::Moved;
        while (result == DemoStepResult::Moved)
            result = demo.Step();
        EXPECT_NE(result, DemoStepResult::Moved) << number;
        EXPECT_LT(demo.Steps(), DemoStepCap) << number;
        MainGame->TutorMode() = 0;
        ClearHintHistory(true);
    }
}

// The columns of a family whose rules read no pile's place are alike, as those of a game without a
// family are: a run moved to another empty column is no new position. Where the family's rule or
// the deal tells the columns apart, they are not.
TEST_F(HintsTest, ColumnsAreAlikeOnlyWhereNeitherTheFamilyNorTheDealTellsThemApart)
{
    const struct {
        int code;
        bool alike;
        const char* game;
    } cases[] = {
        {462, true, "Quartets: four of a kind leaves whatever column holds it"},
        {469, true, "Twin Columns: two equal columns leave and are refilled in turn"},
        {466, true, "Suit Partners: a top pair leaves its own column"},
        {655, true, "Eight Kings: the score counts the cards on all the columns alike"},
        {1, true, "Klondike: no family"},
        {158, false, "Lone Kings: the stock deals a card onto each column in turn"},
        {468, false, "Ring of Thirteen: the columns' order round the ring is the rule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        LoadGame(c.code, BuiltinGamesFolder());
        EXPECT_EQ(FindAlikePiles().tableau, c.alike);
    }
}
