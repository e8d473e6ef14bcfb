// Every generic layout code, on three windows and with every card size: each pile in play gets a
// place on the table (not left of it, not above it, not past its right edge; below the bottom is
// the scrollable part) and no two piles of one group overlap.

// own
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/pile_layout.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "tests/support/fake_table_metrics.h"
#include "tests/support/layout_test_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct SweepGame {
    const char* what;
    // row, code, count of: stock group, foundations, tableau, reserves, second waste
    int sRow, sCode, s;
    int fRow, fCode, f;
    int tRow, tCode, t;
    int rRow, rCode, r;
    int wRow, wCode, w;
    int tableauRows;
    int stockShown, stockToWaste;
};

// Games shaped like the ones that use each generic tableau code.
const SweepGame kSweepGames[] = {
    {"001 under stock and waste", 1, 4, 2, 1, 7, 4, 2, 1, 7, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {"001 with a reserve row below", 1, 5, 2, 1, 9, 4, 2, 1, 7, 5, 6, 4, 0, 0, 0, 1, 1, 1},
    {"002 with foundations on the right", 1, 5, 2, 1, 9, 8, 2, 2, 8, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {"002 beside a reserve row", 1, 0, 0, 1, 2, 4, 2, 2, 6, 2, 5, 2, 0, 0, 0, 1, 1, 1},
    {"003 with the waste under the stock", 1, 3, 2, 1, 2, 4, 1, 3, 6, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {"010 in two rows", 0, 0, 0, 4, 1, 4, 1, 10, 8, 0, 0, 0, 0, 0, 0, 2, 1, 1},
    {"010 in one row", 0, 0, 0, 4, 1, 4, 1, 10, 5, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {"011 beside stock and waste", 1, 11, 2, 1, 22, 4, 1, 11, 6, 2, 11, 1, 0, 0, 0, 1, 1, 1},
    {"012 beside a reserve", 1, 3, 1, 1, 7, 4, 2, 12, 6, 2, 12, 1, 0, 0, 0, 1, 1, 0},
    {"013 with foundations over the tableau", 1, 13, 2, 1, 13, 4, 2, 13, 7, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {"014 under stock and waste", 1, 4, 2, 1, 7, 4, 2, 14, 7, 0, 0, 0, 2, 6, 1, 1, 1, 1},
    {"015 with a second waste", 1, 5, 3, 1, 9, 4, 2, 15, 8, 0, 0, 0, 2, 16, 1, 1, 1, 1},
    {"018 in two centred rows", 0, 0, 0, 1, 8, 2, 1, 18, 8, 0, 0, 0, 0, 0, 0, 2, 1, 1},
    {"020 under eight foundations", 1, 5, 1, 1, 2, 8, 2, 20, 8, 3, 6, 4, 0, 0, 0, 1, 1, 1},
    {"021 beside stock and waste", 2, 21, 2, 1, 17, 4, 2, 21, 6, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {"023 stock over the tableau", 1, 23, 2, 1, 7, 4, 2, 1, 7, 1, 23, 1, 0, 0, 0, 1, 1, 1},
};

struct SweepWindow {
    const char* what;
    int screenW, screenH, tableW, tableH, outerH;
};

const SweepWindow kSweepWindows[] = {
    {"low window", 1024, 768, 1000, 380, 480},
    {"usual window", 1024, 768, 1000, 620, 720},
    {"large window", 1920, 1080, 1880, 900, 1000},
};

const char kSweepSizes[] = {'N', 'M', 'B', 'S', 'X'};

struct PilePlace {
    std::string name;
    int x, y;
};

bool CardsOverlap(const PilePlace& a, const PilePlace& b)
{
    return a.x < b.x + CardWidth && b.x < a.x + CardWidth && a.y < b.y + CardHeight && b.y < a.y + CardHeight;
}

void ApplySweepGame(const SweepGame& g)
{
    GameParams.Clear();
    GameParams.Set(Param::StockGroupRow, g.sRow);
    GameParams.Set(Param::StockGroupLayout, g.sCode);
    GameParams.Set(Param::StockGroupCount, g.s);
    GameParams.Set(Param::FoundationRow, g.fRow);
    GameParams.Set(Param::FoundationLayout, g.fCode);
    GameParams.Set(Param::FoundationCount, g.f);
    GameParams.Set(Param::TableauRow, g.tRow);
    GameParams.Set(Param::TableauLayout, g.tCode);
    GameParams.Set(Param::TableauCount, g.t);
    GameParams.Set(Param::ReserveRow, g.rRow);
    GameParams.Set(Param::ReserveLayout, g.rCode);
    GameParams.Set(Param::ReserveCount, g.r);
    GameParams.Set(Param::SecondWasteRow, g.wRow);
    GameParams.Set(Param::SecondWasteLayout, g.wCode);
    GameParams.Set(Param::SecondWasteCount, g.w);
    GameParams.Set(Param::TableauRows, g.tableauRows);
    GameParams.Set(Param::StockShown, g.stockShown);
    GameParams.Set(Param::StockToWaste, g.stockToWaste);
}

// The stock-group piles a game shows: the stock when it is shown, the waste when cards turn to
// it, and further piles of a stock row.
std::vector<int> StockPilesInPlay(const SweepGame& g)
{
    std::vector<int> piles;
    if (g.s <= 0)
        return piles;
    if (g.sCode == 5) {
        for (int k = 0; k < g.s && k < 3; ++k)
            piles.push_back(k);
        return piles;
    }
    if (g.stockShown == 1)
        piles.push_back(0);
    if (g.stockToWaste == 1 && g.s > 1)
        piles.push_back(1);
    return piles;
}

}  // namespace

class PileLayoutSweep : public LayoutTestFixture {};

TEST_F(PileLayoutSweep, EveryGenericCodeOnEveryWindowAndCardSize)
{
    for (const SweepGame& game : kSweepGames) {
        for (const SweepWindow& window : kSweepWindows) {
            for (char size : kSweepSizes) {
                SCOPED_TRACE(std::string(game.what) + ", " + window.what + ", size " + size);
                metrics.SetWindow(window.screenW, window.screenH, window.tableW, window.tableH);
                metrics.outerHeight = window.outerH;
                SetCardSize(size);
                ApplySweepGame(game);
                TakePilesOffTable();
                LayoutTable();
                EXPECT_LE(LastLayoutPassCount(), 2);

                std::vector<std::vector<PilePlace>> groups(5);
                for (int i = 0; i < game.t; ++i)
                    groups[0].push_back({"Fila" + std::to_string(i + 1), TableauX[i], TableauY[i]});
                for (int i = 0; i < game.f; ++i)
                    groups[1].push_back(
                        {"Dest" + std::to_string(i + 1), MainGame->FoundationLeft(i), MainGame->FoundationTop(i)});
                for (int i = 0; i < game.r; ++i)
                    groups[2].push_back(
                        {"Appogg" + std::to_string(i + 1), MainGame->ReserveLeft(i), MainGame->ReserveTop(i)});
                for (int k : StockPilesInPlay(game))
                    groups[3].push_back({"Stock" + std::to_string(k), MainGame->StockLeft(k), MainGame->StockTop(k)});
                if (game.w > 0)
                    groups[4].push_back({"Mazzo_Waste", MainGame->StockLeft(2), MainGame->StockTop(2)});

                const int width = window.tableW;
                for (const auto& group : groups) {
                    for (std::size_t a = 0; a < group.size(); ++a) {
                        const PilePlace& p = group[a];
                        EXPECT_GE(p.x, 0) << p.name;
                        EXPECT_LE(p.x + CardWidth, width) << p.name;
                        EXPECT_GE(p.y, 0) << p.name;
                        for (std::size_t b = a + 1; b < group.size(); ++b)
                            EXPECT_FALSE(CardsOverlap(p, group[b])) << p.name << " and " << group[b].name;
                    }
                }
            }
        }
    }
}

// The narrowest table lays every width out on the measures of the moment: the table keeps the places
// it was drawn with, the measures in force afterwards are the window's again (not a copy frozen
// for the search), and at that width the tableau and the foundations lie inside the table.
TEST_F(PileLayoutSweep, TheNarrowestTableKeepsThePlacesAndTheWindowsMeasures)
{
    for (const SweepGame& game : kSweepGames) {
        for (const SweepWindow& window : kSweepWindows) {
            SCOPED_TRACE(std::string(game.what) + ", " + window.what);
            metrics.SetWindow(window.screenW, window.screenH, window.tableW, window.tableH);
            metrics.outerHeight = window.outerH;
            SetCardSize('M');
            ApplySweepGame(game);
            GameParams.Set(Param::CardCount, 52);
            TakePilesOffTable();
            LayoutTable();
            const auto tableauX = TableauX;
            const int foundationX = MainGame->FoundationLeft(0);
            const int narrowest = NarrowestTableWidth();
            EXPECT_EQ(&TableMetrics(), static_cast<const ITableMetrics*>(&metrics));
            EXPECT_EQ(TableauX, tableauX);
            EXPECT_EQ(MainGame->FoundationLeft(0), foundationX);
            ASSERT_GE(narrowest, CardWidth);
            ASSERT_LE(narrowest, window.screenW);

            metrics.clientWidth = narrowest;
            LayoutTable();
            for (int i = 0; i < game.t; ++i)
                EXPECT_LE(TableauX[i] + CardWidth, narrowest) << "Fila" << i + 1;
            for (int i = 0; i < game.f; ++i)
                EXPECT_LE(MainGame->FoundationLeft(i) + CardWidth, narrowest) << "Dest" << i + 1;
        }
    }
}
