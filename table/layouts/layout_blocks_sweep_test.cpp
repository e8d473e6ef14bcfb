// Every layout-code block on the screens players use, with every card size the game would get
// there: each pile the block puts on the table lies inside it (not left of it, not above it, not
// past its right edge; below the bottom is the scrollable part), and no two piles' first cards
// overlap unless the block stacks them on purpose.

// own
#include "engine/params/game_params.h"
#include "engine/catalogue/implemented_codes.h"
#include "engine/game/main_game.h"
#include "table/game_preparation.h"
#include "table/layouts/layout_blocks.h"
#include "table/layouts/pile_layout.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "tests/support/layout_test_fixture.h"

// std
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A game shaped for one block: its pile counts and the parameters the block reads.
struct BlockGame {
    LayoutGameShape shape;
    // The card size the game asks for (1 to 3); 3 makes small screens use small cards.
    int preferredSize = 2;
    // The largest card size with which the block's arrangement fits the widest screen; with larger
    // cards (or on a screen narrower than minScreenWidth) the arrangement is larger than the table
    // and neither its edges nor overlaps are checked: the block does not move piles inside.
    char fitsUpTo = 'X';
    // Pairs of piles (by name) whose first cards the block overlaps on purpose.
    std::vector<std::pair<std::string, std::string>> meantOverlaps = {};
    // A pile the block may send past the window's right edge on purpose.
    std::string mayLeaveTable = {};
    // The narrowest screen the arrangement is made for (a long row of small cards, say).
    int minScreenWidth = 0;
};

BlockGame Game(int code, int s, int f, int t, int r, int w, int preferredSize = 2, char fitsUpTo = 'X')
{
    BlockGame g;
    g.shape = {.code = code, .stock = s, .foundations = f, .tableau = t, .reserves = r, .secondWaste = w};
    g.preferredSize = preferredSize;
    g.fitsUpTo = fitsUpTo;
    return g;
}

std::vector<BlockGame> BlockGames()
{
    std::vector<BlockGame> games = {
        Game(51, 1, 4, 16, 0, 1),  Game(52, 2, 4, 5, 0, 0),   Game(54, 2, 0, 7, 0, 1),
        Game(55, 2, 4, 4, 0, 0),   Game(56, 2, 8, 12, 0, 0),  Game(56, 1, 8, 12, 2, 0),
        Game(57, 2, 4, 12, 0, 0),  Game(58, 2, 4, 20, 0, 0),  Game(59, 2, 8, 8, 0, 0),
        Game(60, 0, 4, 8, 8, 0),   Game(61, 0, 12, 8, 0, 0),  Game(62, 2, 12, 0, 0, 0),
        Game(63, 1, 0, 10, 0, 1),  Game(64, 2, 4, 4, 4, 0),   Game(65, 0, 4, 7, 8, 0),
        Game(66, 1, 0, 25, 1, 1),  Game(67, 0, 4, 8, 0, 0),   Game(68, 2, 0, 25, 0, 0),
        Game(69, 2, 8, 5, 1, 0),   Game(70, 2, 5, 8, 0, 0),   Game(71, 0, 0, 17, 0, 1),
        Game(72, 0, 8, 26, 8, 0, 3), Game(73, 2, 9, 8, 0, 0), Game(74, 1, 1, 4, 0, 0),
        Game(75, 2, 16, 0, 0, 0),  Game(76, 1, 16, 9, 0, 0, 3), Game(77, 0, 0, 12, 0, 1),
        Game(78, 2, 8, 18, 0, 0, 2, 'S'),  Game(78, 1, 4, 15, 0, 0),  Game(79, 2, 0, 9, 0, 1),
        Game(80, 2, 8, 0, 0, 0),   Game(81, 1, 8, 20, 0, 0),  Game(82, 2, 8, 20, 0, 0, 3, 'S'),
        Game(82, 1, 4, 13, 0, 0),  Game(82, 0, 4, 12, 0, 0),  Game(83, 2, 8, 9, 1, 0),
        Game(84, 1, 8, 12, 0, 0),  Game(85, 1, 4, 8, 3, 0),   Game(86, 1, 8, 8, 6, 0, 3),
        Game(87, 2, 8, 5, 1, 0),   Game(88, 0, 0, 18, 0, 1, 3), Game(89, 2, 4, 16, 0, 0),
        Game(90, 0, 8, 8, 0, 0),   Game(91, 2, 16, 9, 0, 0),  Game(92, 2, 8, 20, 0, 0, 3),
        Game(93, 1, 4, 13, 0, 1),  Game(94, 1, 4, 9, 0, 1),   Game(95, 1, 4, 12, 0, 1),
        Game(96, 1, 0, 1, 0, 1),   Game(97, 2, 8, 9, 0, 0),   Game(98, 1, 0, 12, 0, 1),
        Game(99, 0, 0, 19, 0, 1),  Game(100, 0, 0, 17, 0, 1), Game(101, 2, 1, 0, 0, 0),
        Game(103, 2, 8, 0, 0, 0),  Game(104, 2, 1, 7, 0, 0),  Game(105, 2, 16, 8, 0, 0, 3),
        Game(106, 2, 4, 8, 1, 0),  Game(107, 2, 8, 9, 0, 0),  Game(108, 2, 12, 16, 0, 0, 3),
        Game(109, 2, 8, 12, 1, 0), Game(110, 2, 4, 4, 0, 0),  Game(111, 1, 0, 4, 0, 1),
        Game(112, 1, 4, 8, 0, 0),  Game(113, 0, 8, 12, 4, 0), Game(114, 0, 8, 13, 4, 0, 3),
        Game(115, 2, 8, 28, 0, 0, 3), Game(116, 2, 16, 16, 0, 0, 3), Game(117, 1, 8, 16, 0, 0, 3),
        Game(118, 1, 0, 4, 0, 0),  Game(118, 0, 0, 4, 0, 1),  Game(119, 3, 0, 28, 0, 1, 3),
        Game(120, 2, 5, 5, 0, 0),  Game(121, 1, 0, 25, 4, 1, 3), Game(122, 2, 4, 9, 0, 1),
        Game(122, 1, 0, 9, 0, 1),
        Game(123, 0, 0, 16, 0, 1), Game(124, 0, 0, 9, 0, 0),  Game(125, 0, 0, 25, 0, 1, 3),
        Game(126, 0, 0, 13, 0, 0), Game(127, 0, 0, 4, 0, 1),  Game(128, 0, 0, 5, 0, 1),
        Game(129, 0, 0, 3, 0, 1),  Game(130, 0, 10, 20, 0, 0, 3), Game(131, 0, 0, 13, 0, 0),
        Game(132, 1, 4, 12, 0, 0), Game(133, 1, 13, 1, 0, 1), Game(134, 2, 0, 8, 0, 0),
        Game(135, 1, 8, 4, 2, 0),  Game(136, 0, 0, 13, 0, 0), Game(137, 2, 8, 8, 0, 0),
        Game(138, 1, 8, 8, 8, 0, 3), Game(139, 2, 8, 24, 8, 0, 3), Game(140, 2, 13, 0, 0, 0),
        Game(141, 0, 0, 13, 0, 1, 3, 'S'), Game(142, 1, 0, 16, 0, 1), Game(143, 2, 8, 8, 3, 0, 3),
        Game(144, 0, 0, 6, 0, 0),  Game(145, 1, 0, 21, 0, 1), Game(146, 1, 8, 6, 8, 0, 3),
        Game(147, 2, 4, 4, 3, 0),  Game(148, 2, 8, 20, 0, 0, 3), Game(149, 1, 0, 25, 8, 0, 3),
        Game(150, 2, 4, 8, 10, 0), Game(151, 2, 8, 22, 4, 0, 3), Game(152, 0, 4, 7, 1, 0),
        Game(153, 1, 16, 8, 0, 0, 3), Game(153, 2, 16, 4, 0, 0, 3), Game(154, 2, 8, 32, 0, 0, 3),
        Game(155, 0, 4, 40, 10, 0, 3),  Game(156, 2, 8, 5, 0, 0),    Game(157, 2, 12, 12, 0, 0, 3),
        Game(158, 2, 16, 8, 1, 0, 3),   Game(159, 1, 4, 40, 8, 0, 3), Game(160, 2, 8, 4, 0, 0),
        Game(161, 0, 8, 24, 0, 0, 3),   Game(162, 0, 8, 30, 0, 0, 3, 'S'), Game(163, 1, 0, 4, 0, 0),
        Game(164, 1, 8, 12, 1, 0, 3),   Game(165, 1, 8, 6, 0, 0),    Game(166, 0, 0, 16, 0, 0),
        Game(167, 0, 5, 10, 0, 0),      Game(168, 1, 8, 10, 0, 0, 3), Game(169, 1, 8, 24, 8, 0, 3, 'S'),
        Game(170, 1, 8, 8, 8, 0, 3),    Game(171, 2, 8, 22, 0, 0, 3, 'S'), Game(172, 1, 1, 9, 0, 0),
        Game(173, 1, 8, 6, 8, 0, 3),    Game(174, 1, 16, 9, 8, 0, 3), Game(175, 2, 1, 9, 0, 0),
        Game(176, 2, 8, 4, 0, 0),       Game(177, 2, 4, 16, 0, 0),   Game(178, 2, 16, 8, 0, 0, 3),
        Game(179, 1, 4, 3, 0, 0),       Game(179, 2, 4, 0, 0, 0),    Game(180, 2, 4, 15, 0, 0),
        Game(181, 2, 8, 6, 0, 0),       Game(182, 2, 8, 4, 0, 0),    Game(183, 1, 0, 3, 0, 1),
        Game(184, 2, 12, 8, 0, 0, 3),   Game(185, 2, 9, 4, 0, 0, 3), Game(186, 0, 8, 8, 8, 0),
        Game(187, 2, 0, 9, 0, 1, 3),    Game(188, 1, 4, 7, 4, 0, 3), Game(189, 2, 4, 8, 0, 0),
        Game(190, 1, 8, 20, 0, 0, 3),   Game(191, 1, 8, 9, 3, 0, 3), Game(192, 2, 4, 25, 0, 1),
        Game(192, 1, 4, 25, 0, 1),      Game(193, 1, 4, 8, 0, 0),    Game(194, 2, 4, 4, 0, 0),
        Game(195, 1, 0, 9, 0, 1, 3),    Game(196, 1, 4, 13, 0, 0),   Game(197, 2, 0, 7, 0, 0),
        Game(198, 2, 0, 3, 0, 1),       Game(199, 2, 4, 26, 0, 0, 3), Game(200, 2, 4, 0, 0, 0),
        Game(201, 2, 8, 4, 0, 0),       Game(202, 2, 8, 8, 8, 0, 3), Game(203, 1, 4, 4, 0, 0),
        Game(204, 2, 8, 25, 0, 0, 3),   Game(205, 1, 0, 21, 0, 1),   Game(206, 0, 8, 10, 8, 0, 3),
        Game(207, 2, 8, 10, 0, 0, 3),   Game(208, 2, 8, 8, 3, 0, 3), Game(209, 0, 12, 12, 12, 0, 3, 'S'),
        Game(210, 1, 0, 11, 0, 1, 3),   Game(211, 2, 12, 10, 0, 0, 3), Game(212, 2, 0, 16, 0, 0),
        Game(213, 0, 12, 11, 0, 0, 3, 'S'), Game(214, 1, 0, 10, 0, 0, 3), Game(215, 2, 8, 36, 0, 0, 3, 'S'),
        Game(216, 1, 8, 10, 0, 0, 3, 'S'),   Game(217, 2, 13, 0, 2, 0, 3), Game(218, 3, 8, 13, 3, 1, 3),
        Game(219, 0, 8, 9, 1, 0),       Game(220, 2, 8, 7, 0, 0),    Game(221, 2, 0, 8, 4, 0),
        Game(222, 1, 8, 5, 5, 0),       Game(223, 0, 0, 18, 0, 1, 3), Game(224, 1, 8, 32, 4, 0, 3),
        Game(225, 2, 8, 32, 0, 0, 3),   Game(226, 2, 8, 8, 0, 0),    Game(227, 2, 4, 16, 0, 1),
        Game(227, 1, 0, 16, 0, 1),
        Game(228, 2, 0, 6, 0, 1, 3),    Game(229, 2, 0, 11, 0, 1),   Game(230, 2, 4, 20, 0, 0),
        Game(231, 2, 8, 12, 4, 0, 3),   Game(232, 0, 0, 8, 0, 1),    Game(233, 1, 1, 10, 0, 0),
        Game(234, 2, 1, 12, 0, 0),      Game(235, 0, 16, 14, 14, 0, 3, 'B'), Game(236, 2, 16, 12, 0, 0, 3, 'S'),
        Game(237, 2, 2, 13, 0, 0),      Game(238, 2, 16, 12, 0, 0, 3, 'S'), Game(239, 2, 1, 13, 0, 0, 3),
        Game(240, 2, 1, 4, 0, 0),       Game(241, 2, 1, 8, 0, 0),    Game(243, 2, 8, 8, 1, 0),
        Game(243, 2, 12, 10, 1, 0, 3, 'B'),  Game(244, 1, 4, 10, 0, 0, 3), Game(245, 2, 12, 0, 0, 0),
        Game(246, 0, 4, 17, 0, 1),      Game(247, 1, 16, 32, 0, 0, 3, 'S'), Game(248, 1, 16, 1, 0, 0, 3),
        Game(249, 0, 0, 4, 0, 0),       Game(250, 0, 0, 40, 0, 0, 3), Game(251, 2, 13, 39, 0, 0, 3, 'S'),
        Game(252, 0, 0, 13, 0, 1, 3, 'B'), Game(253, 1, 8, 10, 8, 0, 3, 'S'), Game(254, 1, 8, 24, 0, 0, 3),
        Game(255, 0, 0, 13, 0, 1),      Game(256, 2, 8, 18, 0, 0, 3), Game(257, 1, 8, 12, 0, 0),
    };
    for (BlockGame& g : games) {
        // The stairs overlap step by step; the middle of the diamond is a cross of four; the
        // square inside the ring is two pairs of overlapping rows.
        if (g.shape.code == 54)
            for (int i = 1; i < 7; ++i)
                g.meantOverlaps.push_back({"Fila" + std::to_string(i), "Fila" + std::to_string(i + 1)});
        if (g.shape.code == 62)
            g.meantOverlaps = {{"Dest9", "Dest10"}, {"Dest10", "Dest11"}, {"Dest11", "Dest12"}, {"Dest9", "Dest12"}};
        if (g.shape.code == 255)
            g.mayLeaveTable = "Mazzo_Waste";
        // 179's waste stands where its second tableau pile does: a game with both has no waste.
        if (g.shape.code == 179 && g.shape.tableau > 0)
            g.shape.stockToWaste = 0;
        // Fourteen columns, and thirteen centred as if twelve, need a screen wider than 800.
        if (g.shape.code == 235 || g.shape.code == 252)
            g.minScreenWidth = 1024;
        // The stairs rising left overlap each step and the next but one.
        if (g.shape.code == 229)
            for (int i = 1; i < 11; ++i)
                for (int j = i + 1; j <= i + 2 && j <= 11; ++j)
                    g.meantOverlaps.push_back({"Fila" + std::to_string(i), "Fila" + std::to_string(j)});
        if (g.shape.code == 116)
            for (int i : {1, 2, 3, 4, 9, 10, 11, 12})
                g.meantOverlaps.push_back({"Dest" + std::to_string(i), "Dest" + std::to_string(i + 4)});
    }
    BlockGame rows = Game(53, 0, 0, 8, 0, 1);
    rows.shape.tableauRows = 2;
    games.push_back(rows);
    return games;
}

struct BlockScreen {
    const char* what;
    int screenW, screenH, tableW, tableH, outerH;
};

const BlockScreen kBlockScreens[] = {
    {"800 x 600", 800, 600, 790, 450, 570},
    {"1024 x 768", 1024, 768, 1014, 610, 738},
    {"1280 x 1024", 1280, 1024, 1270, 860, 994},
};

const char kBlockSizes[] = {'N', 'M', 'B', 'S', 'X'};

int SizeRank(char letter)
{
    const std::string order = "NMBSX";
    return static_cast<int>(order.find(letter));
}

void ApplyBlockGame(const BlockGame& g)
{
    ApplyLayoutGameShape(g.shape);
    // Stairs that go right.
    GameParams.Set(Param::TableauDealCount.Number(0), 1);
    GameParams.Set(Param::TableauDealCount.Number(1), 2);
}

struct PlacedPile {
    std::string name;
    int x, y;
};

bool OnTable(int x, int y) { return x > -10000 && y > -10000; }

// Every pile the layout put on the table.
std::vector<PlacedPile> PlacedPiles()
{
    std::vector<PlacedPile> piles;
    for (int i = 0; i < MaxTableauPiles; ++i)
        if (OnTable(TableauX[i], TableauY[i]))
            piles.push_back({"Fila" + std::to_string(i + 1), TableauX[i], TableauY[i]});
    for (int i = 0; i < MaxFoundations; ++i)
        if (OnTable(MainGame->FoundationLeft(i), MainGame->FoundationTop(i)))
            piles.push_back({"Dest" + std::to_string(i + 1), MainGame->FoundationLeft(i), MainGame->FoundationTop(i)});
    for (int i = 0; i < MaxReserves; ++i)
        if (OnTable(MainGame->ReserveLeft(i), MainGame->ReserveTop(i)))
            piles.push_back({"Appogg" + std::to_string(i + 1), MainGame->ReserveLeft(i), MainGame->ReserveTop(i)});
    const char* stockNames[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    for (int k = 0; k < 3; ++k)
        if (OnTable(MainGame->StockLeft(k), MainGame->StockTop(k)))
            piles.push_back({stockNames[k], MainGame->StockLeft(k), MainGame->StockTop(k)});
    return piles;
}

bool FirstCardsOverlap(const PlacedPile& a, const PlacedPile& b)
{
    return a.x < b.x + CardWidth && b.x < a.x + CardWidth && a.y < b.y + CardHeight && b.y < a.y + CardHeight;
}

bool MeantOverlap(const BlockGame& g, const std::string& a, const std::string& b)
{
    for (const auto& [p, q] : g.meantOverlaps)
        if ((p == a && q == b) || (p == b && q == a))
            return true;
    return false;
}

}  // namespace

class LayoutBlockSweep : public LayoutTestFixture {};

TEST_F(LayoutBlockSweep, EveryBlockCodeHasAFixtureGame)
{
    std::set<int> covered;
    for (const BlockGame& g : BlockGames())
        covered.insert(g.shape.code);
    for (int code = 1; code <= 999; ++code)
        EXPECT_EQ(HasLayoutBlock(code), covered.count(code) == 1) << "code " << code;
}

TEST_F(LayoutBlockSweep, TheCheckerAcceptsALayoutCodeFromFiftyOneOnExactlyWhenItHasABlock)
{
    for (int code = 51; code <= 999; ++code)
        EXPECT_EQ(IsCodeImplemented(CodeKind::TableauLayout, code), HasLayoutBlock(code)) << "code " << code;
}

TEST_F(LayoutBlockSweep, EveryBlockKeepsItsPilesOnTheTableAndApart)
{
    for (const BlockGame& game : BlockGames()) {
        for (const BlockScreen& screen : kBlockScreens) {
            for (char chosen : kBlockSizes) {
                const ForcedSize forced =
                    ForcedCardSize(screen.screenW, game.preferredSize, chosen, chosen == 'S', chosen == 'X');
                const char size = forced.letter != 0 ? forced.letter : chosen;
                SCOPED_TRACE("code " + std::to_string(game.shape.code) + ", " + screen.what + ", size " + size);
                metrics.SetWindow(screen.screenW, screen.screenH, screen.tableW, screen.tableH);
                metrics.outerHeight = screen.outerH;
                SetCardSize(size);
                ApplyBlockGame(game);
                TakePilesOffTable();
                LayoutTable();
                EXPECT_EQ(LastLayoutPassCount(), 1);
                EXPECT_EQ(LastLayoutDroppedWrites(), 0) << "a pile placed past its array";

                const std::vector<PlacedPile> piles = PlacedPiles();
                EXPECT_FALSE(piles.empty());
                const bool mustFit =
                    SizeRank(size) <= SizeRank(game.fitsUpTo) && screen.screenW >= game.minScreenWidth;
                for (std::size_t a = 0; a < piles.size(); ++a) {
                    const PlacedPile& p = piles[a];
                    if (mustFit) {
                        EXPECT_GE(p.x, 0) << p.name;
                        EXPECT_GE(p.y, 0) << p.name;
                    }
                    if (mustFit && p.name != game.mayLeaveTable) {
                        EXPECT_LE(p.x + CardWidth, screen.tableW) << p.name;
                    }
                    for (std::size_t b = a + 1; b < piles.size(); ++b) {
                        if (mustFit && !MeantOverlap(game, p.name, piles[b].name)) {
                            EXPECT_FALSE(FirstCardsOverlap(p, piles[b])) << p.name << " and " << piles[b].name;
                        }
                    }
                }
            }
        }
    }
}

// The squares with the stock beside them place a waste under the stock only for a game that has
// one: a game whose stock fills the places itself shows the stock alone, with no empty place
// under it that nothing ever reaches.
TEST_F(LayoutBlockSweep, ASquareWithAStockAndNoWasteLeavesTheWasteOffTheTable)
{
    struct Case {
        int code, tableau;
    };
    const Case cases[] = {{122, 9}, {192, 25}, {227, 16}};
    for (const Case& k : cases) {
        for (int stockPiles : {1, 2}) {
            SCOPED_TRACE("code " + std::to_string(k.code) + ", stock-group piles " + std::to_string(stockPiles));
            metrics.SetWindow(800, 600, 790, 450);
            metrics.outerHeight = 570;
            SetCardSize('B');
            ApplyBlockGame(Game(k.code, stockPiles, 0, k.tableau, 0, 1));
            TakePilesOffTable();
            LayoutTable();
            EXPECT_TRUE(OnTable(MainGame->StockLeft(0), MainGame->StockTop(0)));
            EXPECT_EQ(OnTable(MainGame->StockLeft(1), MainGame->StockTop(1)), stockPiles == 2);
            EXPECT_TRUE(OnTable(MainGame->StockLeft(2), MainGame->StockTop(2)));
        }
    }
}
