// What the window shows is the table: the screen check (tests/support/screen_check.h) after every
// step of play, through the program's real start-up, over one game of every special family and of
// every layout kind (the tool quorvane-screencheck walks the whole catalogue, deals 1 to 3). The set
// is walked in parts so that the test shards share it.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/hints/legal_actions.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/table_painter.h"
#include "table/drawing/table_surfaces.h"
#include "table/layouts/pile_layout.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "tests/support/program_fixture.h"
#include "tests/support/screen_check.h"
#include "tests/support/screen_walk.h"
#include "ui/main_window/demo_window.h"
#include "ui/main_window/main_window.h"

// Qt
#include <QTimer>

// std
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kScreenCheckParts = 16;

class ScreenCheckProgramTest : public ProgramFixture, public ::testing::WithParamInterface<int> {
protected:
    ScreenCheckProgramTest() : ProgramFixture(1, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_P(ScreenCheckProgramTest, TheWindowShowsTheTableAfterEveryStepOfAGameOfEachFamilyAndLayoutKind)
{
    ScreenWalk walk(*form_, std::string(QV_BIN_DIR) + "/screencheck-faults");
    EXPECT_TRUE(walk.Check("the first start"));
    const std::vector<int> games = RepresentativeGameCodes(BuiltInGameCodes());
    ASSERT_GT(games.size(), 100U) << "a game of every family";
    ScreenWalkOptions options;
    options.demoSteps = 6;
    options.tableClicks = 3;
    int walked = 0;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < games.size(); i += kScreenCheckParts) {
        EXPECT_TRUE(walk.WalkDeal(games[i], 1, options)) << "game " << games[i] << " is dealt";
        ++walked;
    }
    for (const ScreenFault& fault : walk.Faults())
        ADD_FAILURE() << fault.Describe();
    EXPECT_EQ(walk.Games(), walked);
    EXPECT_GT(walk.Checks(), walked * 10) << "every deal is checked step by step";
}

INSTANTIATE_TEST_SUITE_P(Parts, ScreenCheckProgramTest, ::testing::Range(0, kScreenCheckParts));

namespace {

// Spider (game 18), dealt by the first start's dialog.
class SpiderScreenTest : public ProgramFixture {
protected:
    SpiderScreenTest() : ProgramFixture(18, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Columns of Thirty (game 661, family 74), dealt by the first start's dialog.
class ColumnsOfThirtyScreenTest : public ProgramFixture {
protected:
    ColumnsOfThirtyScreenTest() : ProgramFixture(661, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Fourteen Lines (game 605, family 71: a click on the empty stock moves the last cards into the
// gaps), dealt by the first start's dialog.
class FourteenLinesScreenTest : public ProgramFixture {
protected:
    FourteenLinesScreenTest() : ProgramFixture(605, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Pyramid (game 106: a king leaves the table alone, also from the waste), dealt by the first
// start's dialog.
class PyramidScreenTest : public ProgramFixture {
protected:
    PyramidScreenTest() : ProgramFixture(106, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Klondike from the built-in catalogue, dealt by the first start's dialog.
class KlondikeScreenTest : public ProgramFixture {
protected:
    KlondikeScreenTest() : ProgramFixture(1, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// The pixels just below the last card of each column equal the clean table.
int ColumnsWithSomethingBelow()
{
    int columns = 0;
    for (int i = 0; i < static_cast<int>(TableauPiles.size()) && i < 10; ++i) {
        const std::string name = "Fila" + std::to_string(i + 1);
        const int x = PileCardLeft(name, i, 0, false) + CardWidth / 2;
        const int y = PileCardTop(name, i, 0, false) + CardHeight + 3;
        if (y < WindowCanvas()->Height() &&
            WindowCanvas()->Pixel(x, y) != TableBackground.GetCanvas().Pixel(x, y + TableScrollPosition()))
            ++columns;
    }
    return columns;
}

}  // namespace

TEST_F(SpiderScreenTest, GoToBookmarkShowsWhatAFullRepaintShows)
{
    Menu("mnuSnapshotPosition");
    ASSERT_FALSE(GetSetting(SettingsRecord::BookmarkFile).empty()) << "the bookmark is inserted";
    const Table marked = Piles();
    ClickAt(StockPoint());
    ASSERT_NE(Piles(), marked) << "the stock dealt a row";
    Menu("mnuUndoToSnapshot");
    ASSERT_EQ(Piles(), marked) << "the table is back at the bookmark";
    EXPECT_EQ(ColumnsWithSomethingBelow(), 0) << "no bottom of the row dealt since stays drawn under a column";
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

TEST_F(ColumnsOfThirtyScreenTest, TheBoxesOfTheColumnsAddingUpToThirtyShowAfterTheDealAndAFullRedraw)
{
    // Column 1 staged to add up to thirty (ten, ten, nine, ace), every card still once on the table.
    const std::vector<int> wanted = {10, 23, 9, 14};  // 10 of hearts, 10 of diamonds, 9 of hearts, ace of diamonds
    for (int row = 0; row < 4; ++row) {
        std::string& pile = TableauPiles[static_cast<std::size_t>(row)];
        const std::string mine = CardCodeText(wanted[static_cast<std::size_t>(row)]);
        const std::string there = pile.substr(0, 3);
        for (std::string& other : TableauPiles)
            for (std::size_t at = 0; at + 3 <= other.size(); at += 3)
                if (other.compare(at, 3, mine) == 0)
                    other.replace(at, 3, there);
        pile.replace(0, 3, mine);
    }
    RedrawTable();
    ITableServices& table = TableServices::Get();
    const int left = table.TableauFanCardLeft(0, 0) + (CardWidth - 28) / 2;
    const int top = table.TableauTop(3) + CardHeight + 20;
    EXPECT_EQ(WindowCanvas()->Pixel(left + 3, top + 3) & 0xFFFFFF, 0xFFFFFFu) << "the box over column 1 shows";
    EXPECT_EQ(TableBuffer.GetCanvas().Pixel(left + 3, top + 3) & 0xFFFFFF, 0xFFFFFFu);
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
    // A new deal shows the boxes of its own columns at once.
    Shortcut(Qt::Key_F2);
    const ScreenCheckResult dealt = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(dealt.same) << dealt.Describe();
}

TEST_F(KlondikeScreenTest, ACardTheDemosLastMoveUncoveredIsTurnedUpWhenTheDemoIsPaused)
{
    Menu("mnuTutorDemo");
    ASSERT_TRUE(form_->tmrDemo->isActive());
    // Steps until one leaves a column's top card face down (the demo turns it up as a step of its
    // own), then Pause.
    int uncovered = 0;
    for (int step = 0; step < 80 && uncovered == 0 && form_->tmrDemo->isActive(); ++step) {
        form_->tmrDemoTimer();
        for (const std::string& pile : TableauPiles)
            if (PileTopCard(pile) > 0 && IsCardFaceDown(PileTopCard(pile)))
                uncovered = PileTopCard(pile);
    }
    ASSERT_NE(uncovered, 0) << "a move of the demo uncovered a face-down card";
    form_->frmDemo->tbPauseClick();
    EXPECT_FALSE(form_->tmrDemo->isActive());
    EXPECT_FALSE(IsCardFaceDown(uncovered)) << "the uncovered card is turned up, as after the player's own move";
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

TEST_F(KlondikeScreenTest, TheDemosMoveOfARunTakenFromTheListOfMovesShowsTheRunAtItsNewPlaceOnly)
{
    // The demo plays from its list of legal moves where its finder would go round; a run is
    // picked up by its head card, which other cards cover. Staged: the seven of spades and six of
    // hearts on top of column 1 over cards face up or face down, the eight of hearts on column 6.
    const int sevenOfSpades = 46, sixOfHearts = 6, eightOfHearts = 8;
    struct Case {
        const char* name;
        char under;  // the face of the cards left under the run in column 1
    };
    for (const Case& c : {Case{"over a face-up card", FaceUp}, Case{"over face-down cards", FaceDown}}) {
        SCOPED_TRACE(c.name);
        Shortcut(Qt::Key_F2);
        for (int card : {sevenOfSpades, sixOfHearts, eightOfHearts})
            RemoveCardFromTable(card);
        for (int slot = 0; slot < PileCardCount(TableauPiles[0]); ++slot)
            SetCardFace(PileCardAt(TableauPiles[0], slot), c.under);
        AppendCardToPile(TableauPiles, 0, sevenOfSpades, FaceUp);
        AppendCardToPile(TableauPiles, 0, sixOfHearts, FaceUp);
        AppendCardToPile(TableauPiles, 5, eightOfHearts, FaceUp);
        RedrawTable();
        ASSERT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same) << "the staged table shows";

        const LegalAction run{ActionKind::Move, sevenOfSpades, "Fila1", PileKind::Tableau, 5, 0, {}};
        const std::vector<LegalAction> listed = ListLegalActions();
        ASSERT_NE(std::find(listed.begin(), listed.end(), run), listed.end()) << "the run's move is listed";
        ASSERT_TRUE(PlayLegalAction(run));
        EXPECT_EQ(PileTopCard(TableauPiles[5]), sixOfHearts) << "the run lies on the eight";
        EXPECT_EQ(CardLocation(sevenOfSpades), 6);
        const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
        EXPECT_TRUE(check.same) << check.Describe();
    }
}

TEST_F(FourteenLinesScreenTest, AskingWhatTheEmptyStockWouldDoMovesNoCardOnTheScreen)
{
    // Staged: the stock used up, gaps at the grid's first place and in its middle.
    while (!StockPiles[0].empty())
        RemoveCardFromTable(PileTopCard(StockPiles[0]));
    for (int place : {0, 12})
        RemoveCardFromTable(PileCardAt(TableauPiles[static_cast<std::size_t>(place)], 0));
    RedrawTable();
    ASSERT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same) << "the staged table shows";
    const Table staged = Piles();

    // The hint and the demo ask every press what it would do; the stock's fill is offered, not made.
    const std::vector<LegalAction> listed = ListLegalActions();
    EXPECT_EQ(Piles(), staged);
    const ScreenCheckResult asked = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(asked.same) << "after the asking: " << asked.Describe();
    const LegalAction fill{ActionKind::StockClick, 0, "", 0, 0, 0, {}};
    ASSERT_NE(std::find(listed.begin(), listed.end(), fill), listed.end()) << "the fill is offered";

    // Played, the fill moves the last two cards into the gaps, and the screen shows it.
    const int lastCard = PileCardAt(TableauPiles[24], 0);
    ASSERT_TRUE(PlayLegalAction(fill));
    EXPECT_EQ(PileCardAt(TableauPiles[0], 0), lastCard);
    EXPECT_TRUE(TableauPiles[24].empty());
    EXPECT_TRUE(TableauPiles[23].empty());
    const ScreenCheckResult played = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(played.same) << "after the fill: " << played.Describe();
}

TEST_F(PyramidScreenTest, AKingTakenFromTheWasteLeavesTheWastesStackEdgesAsAFullRedrawShowsThem)
{
    // The king was shown inverted as it was chosen, with the clean table at its corners; the card
    // under it then shows the edge strip at its top-right corner again, as the whole table does.
    const int kingOfSpades = 52;
    struct Case {
        const char* name;
        int under;  // cards left on the waste under the king: the stack's depth stays
    };
    for (const Case& c : {Case{"one pixel deep", 5}, Case{"two pixels deep", 12}}) {
        SCOPED_TRACE(c.name);
        Shortcut(Qt::Key_F2);
        // The king taken out of the deal; in the pyramid the stock's bottom card takes its place.
        const std::string king = CardCodeText(kingOfSpades);
        for (std::string& pile : TableauPiles)
            if (const std::size_t at = pile.find(king); at != std::string::npos && at % 3 == 0) {
                pile.replace(at, 3, StockPiles[0].substr(0, 3));
                StockPiles[0].erase(0, 3);
            }
        TakeOutOfItsPile(kingOfSpades);
        std::vector<int> waste;
        while (static_cast<int>(waste.size()) < c.under && !StockPiles[0].empty()) {
            waste.push_back(PileTopCard(StockPiles[0]));
            StockPiles[0].erase(StockPiles[0].size() - 3);
        }
        StockPiles[1].clear();
        for (int card : waste)
            AppendCardToPile(StockPiles, 1, card, FaceUp);
        AppendCardToPile(StockPiles, 1, kingOfSpades, FaceUp);
        RedrawTable();
        ASSERT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same) << "the staged table shows";

        ClickAt(CardPoint(kingOfSpades));
        EXPECT_EQ(PileTopCard(StockPiles[1]), waste.back()) << "the king left alone";
        EXPECT_EQ(PileTopCard(StockPiles[2]), kingOfSpades);
        const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
        EXPECT_TRUE(check.same) << check.Describe();
    }
}

namespace {

// Queens' Descent (776: short sideways fans), King's Ring (782: foundation rows its block lays
// over one another), Twenty-Two Stalls (815: the deal comes from a stacked waste, the stock not
// shown) and Staircase Pairs (899: a staircase of fans, each one's foot under the next, its pairs
// chosen and taken from both ends of an overlap, its emptied fans refilled from the stock), dealt
// by the first start's dialog.
class RestoredGamesScreenTest : public ProgramFixture {
protected:
    RestoredGamesScreenTest() : ProgramFixture(1, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_F(RestoredGamesScreenTest, StepsShowWhatAFullRedrawShows)
{
    // Deals on which a step once left a card's corner pixel, a foundation under the one laid over
    // it, or a fan under the one that lies over it, other than the full redraw shows them.
    struct Case {
        int game;
        long long deal;
    };
    ScreenWalk walk(*form_, std::string(QV_BIN_DIR) + "/screencheck-faults");
    ScreenWalkOptions options;
    options.demoSteps = 8;
    options.tableClicks = 4;
    options.resize = false;
    for (const Case& c : {Case{776, 1}, Case{782, 2}, Case{815, 1}, Case{899, 1}})
        EXPECT_TRUE(walk.WalkDeal(c.game, c.deal, options)) << "game " << c.game << " is dealt";
    for (const ScreenFault& fault : walk.Faults())
        ADD_FAILURE() << fault.Describe();
    EXPECT_GT(walk.Checks(), 3 * 8) << "every deal is checked step by step";
}

namespace {

// Deals whose demonstration once left the window other than a full redraw draws it, walked as the
// screen check tool walks them (its clicks on shown cards, the demo a step at a time):
//   a run set down below the window's bottom showed no scroll bar, and the check's own redraw
//   then laid the table out for the bar's width (Six Furrows, Harbour, Lanes of Three);
//   a card taken from a reserve drew the column above it over its neighbour's last card
//   (Bristol's columns fanned sideways);
//   the first column emptied under the pocket drew its empty place over the pocket's cards
//   (Deep Pocket).
struct WalkedDealCase {
    int game;
    long long deal;
    int demoSteps;
    const char* name;
};

void PrintTo(const WalkedDealCase& c, std::ostream* os) { *os << c.name; }

const WalkedDealCase kWalkedDealCases[] = {
    {248, 2, 24, "SixFurrowsARunBelowTheWindow"},
    {727, 3, 24, "HarbourARunBelowTheWindow"},
    {939, 1, 16, "LanesOfThreeARunBelowTheWindow"},
    {859, 3, 24, "BristolACardTakenFromTheReserveUnderAColumn"},
    {732, 2, 16, "DeepPocketAColumnEmptiedUnderThePocket"},
};

class WalkedDealScreenTest : public ProgramFixture, public ::testing::WithParamInterface<WalkedDealCase> {
protected:
    WalkedDealScreenTest() : ProgramFixture(1, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_P(WalkedDealScreenTest, EveryStepShowsWhatAFullRedrawShows)
{
    const WalkedDealCase& c = GetParam();
    ScreenWalk walk(*form_, std::string(QV_BIN_DIR) + "/screencheck-faults");
    ScreenWalkOptions options;
    options.demoSteps = c.demoSteps;
    options.resize = false;
    ASSERT_TRUE(walk.WalkDeal(c.game, c.deal, options)) << "game " << c.game << " is dealt";
    for (const ScreenFault& fault : walk.Faults())
        ADD_FAILURE() << fault.Describe();
    EXPECT_GT(walk.Checks(), c.demoSteps / 2) << "the deal is checked step by step";
}

INSTANTIATE_TEST_SUITE_P(Deals, WalkedDealScreenTest, ::testing::ValuesIn(kWalkedDealCases),
                         [](const ::testing::TestParamInfo<WalkedDealCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// Court Diamond (775: eight foundations where its block places twelve) and Keystone (833: its block
// places a second waste inside the horseshoe, the game has none), dealt by the first start's dialog.
class CourtDiamondScreenTest : public ProgramFixture {
protected:
    CourtDiamondScreenTest() : ProgramFixture(775, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

class KeystoneScreenTest : public ProgramFixture {
protected:
    KeystoneScreenTest() : ProgramFixture(833, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// The middle of each place the game's block lays out for the piles of a group beyond the game's
// count, found by laying the table out once with the larger count (the game's own is put back).
std::vector<QPoint> PlacesBeyondTheCount(int countParam, int largerCount, int first, bool stockGroup)
{
    const int own = GameParams.Value(countParam);
    GameParams.Set(countParam, largerCount);
    LayoutTable();
    std::vector<QPoint> places;
    const int last = stockGroup ? 2 : largerCount - 1;
    for (int i = first; i <= last; ++i) {
        const int x = stockGroup ? MainGame->StockLeft(i) : MainGame->FoundationLeft(i);
        const int y = stockGroup ? MainGame->StockTop(i) : MainGame->FoundationTop(i);
        if (IsOnTable(x) && IsOnTable(y))
            places.emplace_back(x + CardWidth / 2, y + CardHeight / 2);
    }
    GameParams.Set(countParam, own);
    RedrawTable();
    return places;
}

// Whether the window shows the clean table at the point, and no click there finds the pile.
void ExpectNoPileAt(const QPoint& at, const std::string& pileName)
{
    SCOPED_TRACE(pileName);
    int card = 0, bottom = 0, right = 0, top = 0, left = 0;
    std::string name;
    TableServices::Get().HitTestTable(at.x(), at.y(), card, name, true, bottom, right, top, left);
    EXPECT_NE(name, pileName) << "a click at (" << at.x() << ", " << at.y() << ") finds the pile";
}

}  // namespace

TEST_F(CourtDiamondScreenTest, TheFoundationPlacesItsBlockHasBeyondTheGamesEightShowNothing)
{
    const std::vector<QPoint> places = PlacesBeyondTheCount(Param::FoundationCount, 12, 8, false);
    ASSERT_EQ(places.size(), 4U) << "the block lays out twelve foundations";
    for (int i = 8; i < 16; ++i)
        EXPECT_FALSE(IsOnTable(MainGame->FoundationLeft(i))) << "foundation " << i + 1;
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(IsOnTable(MainGame->FoundationLeft(i))) << "foundation " << i + 1;
    const Canvas& clean = TableBackground.GetCanvas();
    for (std::size_t k = 0; k < places.size(); ++k) {
        const QPoint at = places[k];
        // The extra places lay over the diamond's middle: what shows there is a foundation of the
        // game's own or the clean table, never an empty place of its own.
        ExpectNoPileAt(at, "Dest" + std::to_string(9 + k));
        bool underOwnFoundation = false;
        for (int i = 0; i < 8; ++i)
            underOwnFoundation = underOwnFoundation ||
                                 CardRectAt(MainGame->FoundationLeft(i), MainGame->FoundationTop(i)).Contains(at.x(), at.y());
        if (!underOwnFoundation) {
            EXPECT_EQ(WindowCanvas()->Pixel(at.x(), at.y()), clean.Pixel(at.x(), at.y() + TableScrollPosition()))
                << "foundation " << 9 + k << "'s place is bare";
        }
    }
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

TEST_F(KeystoneScreenTest, TheSecondWastePlaceInsideTheHorseshoeIsNoPile)
{
    const std::vector<QPoint> places = PlacesBeyondTheCount(Param::SecondWasteCount, 1, 2, true);
    ASSERT_EQ(places.size(), 1U) << "the block lays out a second waste";
    EXPECT_FALSE(IsOnTable(MainGame->StockLeft(2)));
    EXPECT_TRUE(IsOnTable(MainGame->StockLeft(0)));
    EXPECT_TRUE(IsOnTable(MainGame->StockLeft(1)));
    ExpectNoPileAt(places[0], "Mazzo_Waste");
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

namespace {

// Diamond Mine (749: its row of columns reaches down over the stock), dealt by the first start's
// dialog.
class DiamondMineScreenTest : public ProgramFixture {
protected:
    DiamondMineScreenTest() : ProgramFixture(749, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

// Which place of a column has to meet the stock's place once a card is put on it.
enum class MeetsTheStock { TheCard, TheNextPlace };

// Puts `card` (taken off the table beforehand) face up on the first of Diamond Mine's columns
// where that card's place, or the next place below it, meets the stock's place; the column, or -1
// when none reaches so far (the columns tried are left as they were).
int PutCardOnColumnReachingOver(int card, MeetsTheStock which)
{
    const PixelRect stock = CardRectAt(MainGame->StockLeft(0), MainGame->StockTop(0));
    const int placesBelowTop = which == MeetsTheStock::TheCard ? 1 : 0;
    for (int i = 0; i < 8; ++i) {
        const std::string saved = TableauPiles[static_cast<std::size_t>(i)];
        AppendCardToPile(TableauPiles, i, card, FaceUp);
        const std::string name = "Fila" + std::to_string(i + 1);
        const PixelRect place = CardRectAt(PileCardLeft(name, i, placesBelowTop, true),
                                           PileCardTop(name, i, placesBelowTop, true));
        if (!place.Intersected(stock).IsEmpty())
            return i;
        TableauPiles[static_cast<std::size_t>(i)] = saved;
    }
    return -1;
}

}  // namespace

TEST_F(DiamondMineScreenTest, ACardSetDownOverTheStockShowsTheCornersAFullRedrawGivesIt)
{
    // A card that lands on a column where the column lies over the stock's back: the flight's
    // picture takes its corners from what lies under it, the whole table draws a card's bottom
    // corners from the clean table. Staged: the ten of spades on top of the first column whose next
    // card lies over the stock, the nine of hearts on another column.
    const int tenOfSpades = 49, nineOfHearts = 9;
    ASSERT_FALSE(StockPiles[0].empty()) << "the stock holds cards";
    for (int card : {tenOfSpades, nineOfHearts})
        RemoveCardFromTable(card);
    const int column = PutCardOnColumnReachingOver(tenOfSpades, MeetsTheStock::TheNextPlace);
    ASSERT_GE(column, 0) << "a column reaches over the stock";
    const int other = column == 0 ? 1 : 0;
    AppendCardToPile(TableauPiles, other, nineOfHearts, FaceUp);
    RedrawTable();
    ASSERT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same) << "the staged table shows";

    const LegalAction move{ActionKind::Move, nineOfHearts, "Fila" + std::to_string(other + 1), PileKind::Tableau,
                           column, 0, {}};
    const std::vector<LegalAction> listed = ListLegalActions();
    ASSERT_NE(std::find(listed.begin(), listed.end(), move), listed.end()) << "the nine's move is listed";
    ASSERT_TRUE(PlayLegalAction(move));
    EXPECT_EQ(PileTopCard(TableauPiles[static_cast<std::size_t>(column)]), nineOfHearts);
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

namespace {

// Steps around a column of Diamond Mine that reaches down over the stock's place, staged on the
// first start's deal: the column ends in the ten of spades, whose place meets the stock's.
enum class MovedTo { Foundation, TheColumn, TheOtherColumn };

struct OverStockCase {
    const char* name;
    std::vector<int> onColumn;  // cards put on the ten, in order
    std::vector<int> onOther;   // cards put on another column
    std::vector<int> onWaste;   // cards put on the waste, the last one on top
    bool stockEmptied;          // the stock's cards go to the waste first
    int card;                   // the card moved
    MovedTo to;
};

void PrintTo(const OverStockCase& c, std::ostream* os) { *os << c.name; }

constexpr int kHeartAce = 1, kHeartNine = 9, kClubEight = 34, kClubTen = 36, kSpadeTen = 49;

const OverStockCase kOverStockCases[] = {
    {"a card leaves the column for another", {kHeartNine}, {kClubTen}, {}, false, kHeartNine, MovedTo::TheOtherColumn},
    {"a run leaves the column for another", {kHeartNine, kClubEight}, {kClubTen}, {}, false, kHeartNine,
     MovedTo::TheOtherColumn},
    {"a run comes onto the column from another", {}, {kHeartNine, kClubEight}, {}, false, kHeartNine,
     MovedTo::TheColumn},
    {"an ace leaves the column for a foundation", {kHeartAce}, {}, {}, false, kHeartAce, MovedTo::Foundation},
    {"the waste card goes onto the column", {}, {}, {kHeartNine}, false, kHeartNine, MovedTo::TheColumn},
    {"the waste card goes up beside the emptied stock", {}, {}, {kHeartAce}, true, kHeartAce, MovedTo::Foundation},
};

class DiamondMineOverStockTest : public ProgramFixture, public ::testing::WithParamInterface<OverStockCase> {
protected:
    DiamondMineOverStockTest() : ProgramFixture(749, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_P(DiamondMineOverStockTest, AStepAtAColumnOverTheStockShowsWhatAFullRedrawShows)
{
    const OverStockCase& c = GetParam();
    std::vector<int> staged{kSpadeTen};
    for (const std::vector<int>* cards : {&c.onColumn, &c.onOther, &c.onWaste})
        staged.insert(staged.end(), cards->begin(), cards->end());
    for (int card : staged)
        RemoveCardFromTable(card);
    if (c.stockEmptied) {
        while (!StockPiles[0].empty()) {
            const int card = PileTopCard(StockPiles[0]);
            RemoveCardFromTable(card);
            AppendCardToPile(StockPiles, 1, card, FaceUp);
        }
    }
    const int column = PutCardOnColumnReachingOver(kSpadeTen, MeetsTheStock::TheCard);
    ASSERT_GE(column, 0) << "a column reaches over the stock";
    const int other = column == 0 ? 1 : 0;
    for (int card : c.onColumn)
        AppendCardToPile(TableauPiles, column, card, FaceUp);
    for (int card : c.onOther)
        AppendCardToPile(TableauPiles, other, card, FaceUp);
    for (int card : c.onWaste)
        AppendCardToPile(StockPiles, 1, card, FaceUp);
    RedrawTable();
    ASSERT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same) << "the staged table shows";

    const std::vector<LegalAction> listed = ListLegalActions();
    const auto move = std::find_if(listed.begin(), listed.end(), [&](const LegalAction& a) {
        if (a.kind != ActionKind::Move || a.card != c.card)
            return false;
        switch (c.to) {
            case MovedTo::Foundation:
                return a.toKind == PileKind::Foundation;
            case MovedTo::TheColumn:
                return a.toKind == PileKind::Tableau && a.toIndex == column;
            case MovedTo::TheOtherColumn:
                return a.toKind == PileKind::Tableau && a.toIndex == other;
        }
        return false;
    });
    ASSERT_NE(move, listed.end()) << "the move is listed";
    ASSERT_TRUE(PlayLegalAction(*move));
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

INSTANTIATE_TEST_SUITE_P(Steps, DiamondMineOverStockTest, ::testing::ValuesIn(kOverStockCases));

namespace {

// Deep Pocket (732): its pocket, a reserve fanned down from the top left corner, reaches over the
// first column's top card from its second card on. Staged on the first start's deal: the pocket
// holds the first `inPocket` cards of the last column's top, then a card goes in or comes out.
struct PocketCase {
    const char* name;
    int inPocket;   // cards put into the pocket first
    bool cardGoesIn;  // a column's top card goes into the pocket; otherwise the pocket's top comes out
};

void PrintTo(const PocketCase& c, std::ostream* os) { *os << c.name; }

const PocketCase kPocketCases[] = {
    {"a second card goes in and reaches over the first column", 1, true},
    {"a fourth card goes in far over the first column", 3, true},
    {"the top card comes out of a pocket over the first column", 3, false},
};

class DeepPocketScreenTest : public ProgramFixture, public ::testing::WithParamInterface<PocketCase> {
protected:
    DeepPocketScreenTest() : ProgramFixture(732, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_P(DeepPocketScreenTest, AStepAtThePocketOverTheFirstColumnShowsWhatAFullRedrawShows)
{
    const PocketCase& c = GetParam();
    ASSERT_TRUE(ReservePiles[0].empty()) << "the pocket starts empty";
    const int last = std::min(GameParams.TableauCount(), 40) - 1;
    for (int i = 0; i < c.inPocket; ++i) {
        const int card = PileTopCard(TableauPiles[static_cast<std::size_t>(last)]);
        RemoveCardFromTable(card);
        AppendCardToPile(ReservePiles, 0, card, FaceUp);
    }
    RedrawTable();
    ASSERT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same) << "the staged table shows";

    const std::vector<LegalAction> listed = ListLegalActions();
    const auto move = std::find_if(listed.begin(), listed.end(), [&](const LegalAction& a) {
        if (a.kind != ActionKind::Move)
            return false;
        return c.cardGoesIn ? a.toKind == PileKind::Reserve : a.from == "Appogg1";
    });
    ASSERT_NE(move, listed.end()) << "the move is listed";
    ASSERT_TRUE(PlayLegalAction(*move));
    ASSERT_EQ(PileCardCount(ReservePiles[0]), c.inPocket + (c.cardGoesIn ? 1 : -1));
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

INSTANTIATE_TEST_SUITE_P(Steps, DeepPocketScreenTest, ::testing::ValuesIn(kPocketCases));

namespace {

// The games whose stock deals its cards one at a time into the next place of a row: Decade (609),
// Court Tally (641) and Sevens Row (645). `chooseFirst`: a card of the row is chosen before the
// asking, so that its mark has to stay.
struct RowDealCase {
    int code;
    const char* name;
    bool chooseFirst;
};

const RowDealCase kRowDealCases[] = {
    {609, "Decade", false},
    {609, "Decade, a card chosen", true},
    {641, "Court Tally", false},
    {645, "Sevens Row", false},
};

void PrintTo(const RowDealCase& c, std::ostream* os) { *os << c.name; }

class RowDealScreenTest : public ProgramFixture, public ::testing::WithParamInterface<RowDealCase> {
protected:
    RowDealScreenTest() : ProgramFixture(GetParam().code, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_P(RowDealScreenTest, AskingWhatTheStockWouldDealLeavesNoDealtCardOnTheScreen)
{
    ASSERT_FALSE(StockPiles[0].empty()) << "the stock holds cards";
    if (GetParam().chooseFirst) {
        const int first = PileTopCard(TableauPiles[0]);
        ASSERT_GT(first, 0) << "the row's first place holds a card";
        ClickAt(CardPoint(first));
        ASSERT_EQ(FoundationPiles[0], CardCodeText(first)) << "the click chose the card";
    }
    ASSERT_TRUE(CheckScreenAgainstFullRedraw(ProgramWindowSurface()).same) << "the dealt table shows";
    const Table before = Piles();
    const std::string chosen = FoundationPiles[0];

    // The list plays the stock's press quietly to see that it deals, and puts the table back.
    const std::vector<LegalAction> listed = ListLegalActions();
    const LegalAction deal{ActionKind::StockClick, 0, "", 0, 0, 0, {}};
    EXPECT_NE(std::find(listed.begin(), listed.end(), deal), listed.end()) << "the stock's deal is offered";
    EXPECT_EQ(Piles(), before);
    EXPECT_EQ(FoundationPiles[0], chosen);
    const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
    EXPECT_TRUE(check.same) << check.Describe();
}

INSTANTIATE_TEST_SUITE_P(Games, RowDealScreenTest, ::testing::ValuesIn(kRowDealCases),
                         [](const ::testing::TestParamInfo<RowDealCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

namespace {

// Turnabout (700: the label over a turned column says it builds up), dealt by the first start's
// dialog.
class TurnaboutScreenTest : public ProgramFixture {
protected:
    TurnaboutScreenTest() : ProgramFixture(700, std::string(QV_SOURCE_DIR) + "/data/games") {}
};

}  // namespace

TEST_F(TurnaboutScreenTest, StepsAndTurnsOfTheColumnsShowWhatAFullRedrawShows)
{
    // Deals on which the demonstration's first moves once put a card on a foundation whose foot the
    // full redraw covered with a label's background.
    ScreenWalk walk(*form_, std::string(QV_BIN_DIR) + "/screencheck-faults");
    ScreenWalkOptions options;
    options.demoSteps = 8;
    options.tableClicks = 3;
    options.resize = false;
    for (const long long deal : {2LL, 3LL})
        EXPECT_TRUE(walk.WalkDeal(700, deal, options)) << "deal " << deal;
    for (const ScreenFault& fault : walk.Faults())
        ADD_FAILURE() << fault.Describe();
    EXPECT_GT(walk.Checks(), 2 * 8) << "every deal is checked step by step";

    // Once the stock is out, each column turned round shows its label, and turned back, the
    // label's place shows the table again.
    for (int click = 0; click < 10 && !StockPiles[0].empty(); ++click)
        ClickAt(StockPoint());
    ASSERT_TRUE(StockPiles[0].empty());
    for (const bool back : {false, true})
        for (int column = 2; column < 10; ++column) {
            const std::string name = "Fila" + std::to_string(column + 1);
            if (TableauPiles[static_cast<std::size_t>(column)].empty())
                continue;
            ClickAt(PilePoint(name), Qt::ControlModifier);
            const ScreenCheckResult check = CheckScreenAgainstFullRedraw(ProgramWindowSurface());
            EXPECT_TRUE(check.same) << name << (back ? " turned back: " : " turned: ") << check.Describe();
        }
}
