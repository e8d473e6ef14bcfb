// own
#include "table/layouts/pile_layout.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "table/layouts/label_strip.h"
#include "table/layouts/layout_blocks.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"
#include "table/table_metrics.h"

// std
#include <algorithm>
#include <string>
#include <vector>

namespace {

int g_lastLayoutPassCount = 0;
int g_lastLayoutDroppedWrites = 0;

int ClampPileCount(int count, int most) { return std::clamp(count, 0, most); }

// The rows from the tableau's row down move by the strip that the labels over its piles take, so
// that the row above ends clear of them.
void LeaveLabelStripAboveTableau(LayoutContext& c)
{
    int* const rows[] = {&c.Row1, &c.Row2, &c.Row3, &c.Row4};
    for (int r = LayoutContext::DigitOf(c.tableauGroup) - '1'; r >= 0 && r < 4; ++r)
        *rows[r] += DirectionLabelRise;
}

// The common end of every layout: the copies that the stack-depth effect and the scroll view read,
// and the scroll shift that the y getters subtract from now on.
void FinishLayout(const LayoutContext& c)
{
    TMainGame& game = *MainGame;
    // A layout block places its rows whatever the game: a game without foundations shows none,
    // and a plain game none of the piles beyond its counts (a foundation row longer than its
    // foundations, a second waste it does not have, a reserve row), so that nothing draws, finds
    // or repaints a place for a pile the game does not have. The special families keep what their
    // block places: some of them lay cards on a stock-group pile of their own.
    const bool plainGame = LayoutContext::GP(Param::SpecialFamily) == 0;
    for (int j = plainGame ? c.m : (c.m == 0 ? 0 : MaxFoundations); j < MaxFoundations; ++j) {
        game.SetFoundationLeft(j, NoPosition);
        game.SetFoundationTop(j, NoPosition);
    }
    for (int j = plainGame ? c.h : MaxReserves; j < MaxReserves; ++j) {
        game.SetReserveLeft(j, NoPosition);
        game.SetReserveTop(j, NoPosition);
    }
    // The stock and the waste stay: a block puts a single stock-group pile where it likes (the
    // waste in the stock's place, say).
    if (plainGame && c.S < 3 && c.secondWasteCount == 0) {
        game.SetStockLeft(2, NoPosition);
        game.SetStockTop(2, NoPosition);
    }
    // A block that places a stock and a waste beside it, for a game whose stock has no waste (its
    // cards go to the tableau or the discard pile), would show an empty waste no card ever reaches.
    if (c.S < 2 && game.StockLeft(0) != NoPosition && game.StockLeft(1) != NoPosition) {
        game.SetStockLeft(1, NoPosition);
        game.SetStockTop(1, NoPosition);
    }
    for (int k = 0; k < 3; ++k) {
        const int x = game.StockLeft(k);
        const int y = game.StockTop(k);
        game.StockCopyX(k) = static_cast<std::int16_t>(x);
        game.StockCopyScrolledY(k) = static_cast<std::int16_t>(y - c.ScrollPos);
        game.StockCopyY(k) = static_cast<std::int16_t>(y);
    }
    for (int j = 0; j < 16; ++j) {
        const int x = game.FoundationLeft(j);
        const int y = game.FoundationTop(j);
        game.FoundationCopyX(j) = static_cast<std::int16_t>(x);
        game.FoundationCopyScrolledY(j) = static_cast<std::int16_t>(y - c.ScrollPos);
        game.FoundationCopyY(j) = static_cast<std::int16_t>(y);
    }
    game.ScrollShift() = static_cast<std::int16_t>(c.ScrollPos);
}

}  // namespace

std::string MakePileGroup(int row, int code)
{
    const std::string rowText = std::to_string(row);
    std::string codeText = std::to_string(code < 0 ? -code : code);
    const std::size_t width = code < 0 ? 2 : 3;
    if (codeText.size() < width)
        codeText.insert(0, width - codeText.size(), '0');
    if (code < 0)
        codeText.insert(0, 1, '-');
    return rowText.substr(0, 1) + codeText;
}

int LastLayoutPassCount() { return g_lastLayoutPassCount; }
int LastLayoutDroppedWrites() { return g_lastLayoutDroppedWrites; }

namespace {

// The window's heights a layout works with: the whole window's, where the play area starts and
// where it ends (the status bar's top when the bar shows), and the status bar's height.
struct TableHeights {
    int window = 0;
    int bottom = 0;
    int statusBar = 0;
    int top = 0;
};

TableHeights CurrentTableHeights(const ITableMetrics& metrics)
{
    TableHeights heights;
    heights.window = metrics.OuterHeight();
    heights.bottom = metrics.ClientHeight() - 1;
    if (metrics.StatusBarVisible()) {
        heights.bottom = metrics.StatusBarTop();
        heights.statusBar = metrics.StatusBarHeight();
    }
    heights.top = metrics.PlayAreaTop();
    return heights;
}

// The game's five pile groups, as the layout reads them.
struct PileGroups {
    std::string stock, foundations, tableau, reserves, secondWaste;
};

PileGroups CurrentPileGroups()
{
    return {MakePileGroup(GameParams.StockGroupRow(), GameParams.StockGroupLayout()),
            MakePileGroup(GameParams.FoundationRow(), GameParams.FoundationLayout()),
            MakePileGroup(GameParams.TableauRow(), GameParams.TableauLayout()),
            MakePileGroup(GameParams.ReserveRow(), GameParams.ReserveLayout()),
            MakePileGroup(GameParams.SecondWasteRow(), GameParams.SecondWasteLayout())};
}

// Lays the game's piles out on a table of this width and these heights.
void LayPiles(int width, const TableHeights& heights, const PileGroups& groups)
{
    ComputePilePositions(groups.stock, GameParams.StockGroupCount(), groups.foundations, GameParams.FoundationCount(),
                         groups.tableau, GameParams.TableauCount(), groups.reserves, GameParams.ReserveCount(),
                         groups.secondWaste, GameParams.SecondWasteCount(), width, heights.window, heights.bottom,
                         heights.statusBar, heights.top);
}

void LayPiles(int width, const TableHeights& heights) { LayPiles(width, heights, CurrentPileGroups()); }

// The measures in force, read once and installed in their place for a stretch of many layouts
// (each layout reads them again, and the main window's answers ask its widgets); what was in
// force comes back at the end.
class FrozenTableMetrics {
public:
    FrozenTableMetrics() : previous_(&TableMetrics())
    {
        const ITableMetrics& now = *previous_;
        frozen_.screenWidth = now.ScreenWidth();
        frozen_.screenHeight = now.ScreenHeight();
        frozen_.clientWidth = now.ClientWidth();
        frozen_.clientHeight = now.ClientHeight();
        frozen_.outerHeight = now.OuterHeight();
        frozen_.scrollBarVisible = now.VerticalScrollBarVisible();
        frozen_.scrollBarWidth = now.VerticalScrollBarWidth();
        frozen_.scrollPosition = now.ScrollPosition();
        frozen_.statusBarVisible = now.StatusBarVisible();
        frozen_.statusBarTop = now.StatusBarTop();
        frozen_.statusBarHeight = now.StatusBarHeight();
        frozen_.playAreaTop = now.PlayAreaTop();
        frozen_.dpi = now.Dpi();
        SetTableMetrics(&frozen_);
    }
    ~FrozenTableMetrics() { SetTableMetrics(previous_); }
    FrozenTableMetrics(const FrozenTableMetrics&) = delete;
    FrozenTableMetrics& operator=(const FrozenTableMetrics&) = delete;

private:
    const ITableMetrics* previous_;
    FixedTableMetrics frozen_;
};

}  // namespace

void LayoutTable()
{
    const ITableMetrics& metrics = TableMetrics();
    UpdateShadowOffset();
    int width = metrics.ClientWidth();
    if (metrics.VerticalScrollBarVisible())
        width -= metrics.VerticalScrollBarWidth();
    LayPiles(width, CurrentTableHeights(metrics));
}

namespace {

struct PlacedCard {
    int left, top, right, bottom;
};

// The first card's place of every pile in play that the layout put on the table, into `cards`.
void PlacedPileCards(std::vector<PlacedCard>& cards)
{
    cards.clear();
    const auto add = [&](int x, int y) {
        if (x > NoPosition + 1 && y > NoPosition + 1 && x < -NoPosition && y < -NoPosition)
            cards.push_back({x, y, x + CardWidth, y + CardHeight});
    };
    const TMainGame& game = *MainGame;
    const int stock = std::min(GameParams.StockGroupCount(), 3);
    if (stock >= 1 && GameParams.StockShown() == 1)
        add(game.StockLeft(0), game.StockTop(0));
    if (stock >= 2 && GameParams.StockToWaste() == 1)
        add(game.StockLeft(1), game.StockTop(1));
    if (GameParams.SecondWasteCount() >= 1)
        add(game.StockLeft(2), game.StockTop(2));
    for (int i = 0; i < std::min(GameParams.FoundationCount(), 16); ++i)
        add(game.FoundationLeft(i), game.FoundationTop(i));
    for (int i = 0; i < std::min(GameParams.ReserveCount(), 16); ++i)
        add(game.ReserveLeft(i), game.ReserveTop(i));
    for (int i = 0; i < std::min(GameParams.TableauCount(), TableauSlotCount); ++i)
        add(TableauSlotLeft(i), TableauSlotTop(i));
}

bool CardsOverlap(const PlacedCard& a, const PlacedCard& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The pairs of piles whose first cards lie over each other, as a flag per pair.
std::vector<bool> OverlappingPairs(const std::vector<PlacedCard>& cards)
{
    std::vector<bool> pairs(cards.size() * cards.size(), false);
    for (std::size_t a = 0; a < cards.size(); ++a)
        for (std::size_t b = a + 1; b < cards.size(); ++b)
            pairs[a * cards.size() + b] = CardsOverlap(cards[a], cards[b]);
    return pairs;
}

}  // namespace

int NarrowestTableWidth()
{
    if (!MainGame || GameParams.CardCount() == 0)
        return 0;
    // Every width below the screen's is laid out: the measures and the pile groups are read once.
    const FrozenTableMetrics frozen;
    const ITableMetrics& metrics = TableMetrics();
    const TableHeights heights = CurrentTableHeights(metrics);
    const PileGroups groups = CurrentPileGroups();
    const auto tableauX = TableauX;
    const auto tableauY = TableauY;
    const auto entries = MainGame->P;
    std::vector<PlacedCard> cards;
    const auto layOut = [&](int width) {
        LayPiles(width, heights, groups);
        PlacedPileCards(cards);
    };
    // Piles a table as wide as the screen lays over each other are laid so by design (the rows of
    // a pyramid, a ring's stacked foundations).
    const int widest = std::max(metrics.ScreenWidth(), 200);
    layOut(widest);
    const std::vector<PlacedCard> wide = cards;
    const std::vector<bool> meant = OverlappingPairs(wide);
    const auto fits = [&](int width) {
        layOut(width);
        if (cards.size() != wide.size())
            return false;
        for (std::size_t a = 0; a < cards.size(); ++a) {
            if (cards[a].left < 0 || cards[a].right > width)
                return false;
            for (std::size_t b = a + 1; b < cards.size(); ++b)
                if (!meant[a * cards.size() + b] && CardsOverlap(cards[a], cards[b]))
                    return false;
        }
        return true;
    };
    // Down from the screen's width to the first width that does not fit: every width above it fits.
    int narrowest = widest;
    while (narrowest > CardWidth && fits(narrowest - 1))
        --narrowest;
    // The table keeps the places it was drawn with.
    TableauX = tableauX;
    TableauY = tableauY;
    MainGame->P = entries;
    return narrowest;
}

void ComputeLayoutValues(LayoutContext& c)
{
    const std::string stockCode = c.StockCode();
    const char stockDigit = LayoutContext::DigitOf(c.stockGroup);

    c.RG = c.WinH < 500 ? 5 : 10;
    c.Row1 = c.Top + c.RG + (stockDigit == '1' ? 15 : 0);
    c.Row2 = c.Row1 + c.RG + c.CH + (stockDigit == '2' || stockCode == "003" ? 15 : 0);
    c.Row3 = c.Row2 + c.RG + c.CH;
    c.Row4 = c.Row3 + c.RG + c.CH;
    if (LayoutContext::GP(Param::SpecialFamily) == Family::AscendingDescending)
        LeaveLabelStripAboveTableau(c);
    const int reference = c.WinH > 0.8 * c.ScreenH ? c.WinH : c.ScreenH;
    c.BotY = reference - c.FrameH - c.StatusH - c.CH - 5;
    c.MidY = c.Row2 + (c.Row3 - c.Row2) / 2;
    if (c.TableauCode() == "015") {
        c.Row1 = c.Top + 15;
        c.Row2 = c.Row1 + 5 + c.CH;
        c.Row3 = c.Row2 + 5 + c.CH;
    }

    c.M = c.W >= 650 ? 5 : 3;
    if (LayoutContext::GP(Param::StockGroupCount) > 0) {
        c.M += c.Shadow;
        const std::string wasteCode = c.SecondWasteCode();
        if (stockCode == "003" || stockCode == "004" || stockCode == "005" || stockCode == "016" ||
            stockCode == "019" || wasteCode == "004")
            c.M += 15;
    }
}

void ComputePilePositions(const std::string& stockGroup, int stockCount, const std::string& foundationGroup,
                          int foundationCount, const std::string& tableauGroup, int tableauCount,
                          const std::string& reserveGroup, int reserveCount, const std::string& secondWasteGroup,
                          int secondWasteCount, int Width, int WinH, int Bottom, int StatusH, int Top)
{
    if (!MainGame)
        return;
    const ITableMetrics& metrics = TableMetrics();
    LayoutContext c;
    c.stockGroup = stockGroup;
    c.foundationGroup = foundationGroup;
    c.tableauGroup = tableauGroup;
    c.reserveGroup = reserveGroup;
    c.secondWasteGroup = secondWasteGroup;
    // Counts beyond the pile arrays would make the layout write past them.
    c.S = ClampPileCount(stockCount, 3);
    c.m = ClampPileCount(foundationCount, MaxFoundations);
    c.n = ClampPileCount(tableauCount, MaxTableauPiles);
    c.h = ClampPileCount(reserveCount, MaxReserves);
    c.secondWasteCount = secondWasteCount;
    c.Width = Width;
    c.WinH = WinH;
    c.Bottom = Bottom;
    c.StatusH = StatusH;
    c.Top = Top;
    c.ScreenW = metrics.ScreenWidth();
    c.ScreenH = metrics.ScreenHeight();
    c.FrameH = metrics.OuterHeight() - metrics.ClientHeight();
    c.ScrollPos = metrics.ScrollPosition();
    c.CW = CardWidth;
    c.CH = CardHeight;
    c.Shadow = ShadowOffset;

    MainGame->ScrollShift() = 0;
    c.retryEdge = 0;
    c.HG = c.ScreenH < 500 && LayoutContext::GP(Param::FoundationCount) > 4 &&
                   LayoutContext::GP(Param::StockGroupCount) > 1
               ? 5
               : 15;
    c.G20 = c.ScreenH < 500 ? 10 : 20;
    c.W = Width - 2 - (WinH < 500 ? 10 : 0);

    // A second pass moves the tableau row clear of a reserve row; it can only help once, so it
    // runs at most once.
    g_lastLayoutPassCount = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        g_lastLayoutPassCount = pass;
        ComputeLayoutValues(c);
        if (RunLayoutBlock(c))
            break;
        RunGenericLayout(c);
        const int edge = pass == 1 ? ReserveRowRetryEdge(c) : 0;
        if (edge == 0) {
            FillLayoutGaps(c);
            break;
        }
        c.retryEdge = edge;
    }
    FinishLayout(c);
    g_lastLayoutDroppedWrites = c.droppedWrites;
}
