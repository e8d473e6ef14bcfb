// The generic section of the pile layout: the tableau by the generic codes 001 to 023, then the
// stock group, the foundations, the reserves and the second waste, each by its own code.

// own
#include "core/cards/rect_tests.h"
#include "engine/params/game_params.h"
#include "table/layouts/layout_context.h"
#include "table/layouts/pile_layout.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>
#include <string>

namespace {

bool CodeIn(const std::string& code, std::initializer_list<const char*> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
}

// Tableau codes 001, 014 and 015: one row spread over the width. Returns the gap.
int GenericTableauSpread(LayoutContext& c, const std::string& code)
{
    const int n = c.n;
    const int tableauCount = LayoutContext::GP(Param::TableauCount);
    const std::string stockCode = c.StockCode();
    const bool wasteOverTableau = stockCode == "004" || c.SecondWasteCode() == "004";
    int g = std::clamp((c.W - n * c.CW) / (n + 1), 4, 20);
    if (tableauCount >= 13 && c.ScreenH < 700) {
        g = std::min(g, 2);
        c.M = 2;
    } else if (tableauCount > 8) {
        g = std::min(g, 14);
    }
    if (code == "001" && wasteOverTableau)
        g = std::max(g, 15);
    int x0 = (c.W - n * c.CW - (n - 1) * g) / 2;
    if (x0 < c.M) {
        if (code == "001") {
            x0 = c.M;
        } else {
            // Shrink the gaps to bring the row back inside the margin; a single pile has none.
            if (n > 1)
                g = std::clamp(g - LayoutTrunc(static_cast<double>(c.M - x0) / (n - 1) + 0.99), 4, 20);
            const bool narrow = c.ScreenW < 650;
            if (narrow && code == "015" && tableauCount == 10) {
                x0 = 15;
                g = 3;
            } else if (narrow && (LayoutContext::GP(Param::FoundationCount) == 8 || tableauCount == 10)) {
                x0 = c.M - 2;
            } else {
                x0 = c.M;
            }
        }
    }
    c.SetX(0, x0);
    const bool widenUnderStock = code != "001" && wasteOverTableau && g < 15 && c.S > 0;
    for (int i = 1; i < n; ++i) {
        const int step = widenUnderStock && i <= c.S - 1 ? c.CW + 15 : c.CW + g;
        c.SetX(i, c.X(i - 1) + step);
        c.SetY(i, c.Y(0));
    }
    return g;
}

// Tableau codes 003, 011, 012 and 021: one row right of the stock group. Returns the gap.
int GenericTableauBesideStock(LayoutContext& c, const std::string& code)
{
    const int n = c.n;
    const bool stockOnce = code == "003" || code == "012";
    const int a = stockOnce ? 1 : 2;
    const int b = stockOnce ? 2 : 1;
    if (stockOnce && c.ScreenH < 500 && c.HG > 10) {
        c.HG = 10;
        c.M = 15;
    }
    int g = (c.W - (n + a) * c.CW - b * c.HG - 15 * a) / (n + 4);
    if (g < 4)
        g = 4;
    else if (g > 20)
        g = 15;
    if (code == "021")
        g = 4;
    int x0 = (c.W - 15 * a - b * c.HG - (a + n) * c.CW - n * g) / 2;
    const int foundations = LayoutContext::GP(Param::FoundationCount);
    if (foundations < 8 || (foundations == 8 && a == 1))
        x0 = std::max(x0, c.M);
    else
        x0 = std::max(x0, c.ScreenH < 500 ? -4 : 1);
    x0 += a * (c.CW + 15) + b * c.HG;
    if (code == "011" || code == "012")
        x0 += c.HG;
    c.SetX(0, x0);
    c.TableauRowFrom(1, c.CW + g, c.Y(0));
    return g;
}

// Places tableau piles in rows of k: pile i >= 1 starts a new row at X[0] when i is a multiple
// of k, else lies `step` right of the previous pile; rowY(r) is the y of row r.
template <typename RowY>
void GenericTableauRows(LayoutContext& c, int k, int step, RowY rowY)
{
    for (int i = 1; i < c.n; ++i) {
        if (i % k == 0)
            c.SetX(i, c.X(0));
        else
            c.SetX(i, c.X(i - 1) + step);
        c.SetY(i, rowY(i / k));
    }
}

// Tableau code 010: rows of Trunc(n / rows) piles from the left edge.
int GenericTableauLeftRows(LayoutContext& c)
{
    const int rows = std::max(1, LayoutContext::GP(Param::TableauRows));
    const int k = std::max(1, c.n / rows);
    const int g = LayoutTrunc(0.85 * c.CW);
    c.SetX(0, 15);
    if (rows == 1) {
        c.SetY(0, c.V3(1));
        c.TableauRowFrom(1, c.CW + g, c.Y(0));
        return g;
    }
    // Several rows stand on the layout rows Row1 to Row4, pile 0 in line with the rest of the
    // first row; rows past the fourth go on with the same step instead of jumping to BotY and MidY.
    c.SetY(0, c.Row1);
    GenericTableauRows(c, k, c.CW + g, [&](int r) { return r < 4 ? c.Row(r + 1) : c.Row4 + (r - 3) * (c.RG + c.CH); });
    return g;
}

// Tableau code 018: rows of Trunc(n / rows) piles on the centred rows V4.
int GenericTableauCentredRows(LayoutContext& c)
{
    const int rows = std::max(1, LayoutContext::GP(Param::TableauRows));
    const int k = std::max(1, c.n / rows);
    const int g = std::max((c.W - k * c.CW - 2) / (k + 1), LayoutTrunc(1.5 * c.CW));
    const char digit = LayoutContext::DigitOf(c.tableauGroup);
    int d = digit >= '1' && digit <= '9' ? digit - '0' : 1;
    c.SetX(0, c.ScreenH < 500 ? 15 : c.M + 10);
    c.SetY(0, c.V4(d));
    if (rows == 1)
        c.TableauRowFrom(1, c.CW + g, c.Y(0));
    else
        GenericTableauRows(c, k, c.CW + g, [&](int r) { return c.V4(d + r); });
    return g;
}

// Step 5.2: the tableau by its generic code. Returns the gap its step left (0 for none).
int PlaceGenericTableau(LayoutContext& c)
{
    const std::string code = c.TableauCode();
    if (CodeIn(code, {"001", "014", "015"}))
        return GenericTableauSpread(c, code);
    if (code == "002") {
        const int g = c.W < 650 ? 5 : 10;
        int x0 = c.retryEdge != 0 ? c.retryEdge : (c.W - c.n * c.CW - (c.n - 1) * g) / 2;
        c.SetX(0, std::max(x0, c.M));
        c.TableauRowFrom(1, c.CW + g, c.Y(0));
        return g;
    }
    if (CodeIn(code, {"003", "011", "012", "021"}))
        return GenericTableauBesideStock(c, code);
    if (code == "010")
        return GenericTableauLeftRows(c);
    if (code == "013") {
        int s = c.Shadow;
        if (s == 0)
            s = 9;
        if (c.ScreenH < 500)
            s = -11;
        c.SetX(0, 2 * s + 30);
        c.TableauRowFrom(1, c.CW + 4, c.Y(0));
        return 0;
    }
    if (code == "018")
        return GenericTableauCentredRows(c);
    return 0;
}

// Step 5.3: the stock group.
void PlaceGenericStockGroup(LayoutContext& c)
{
    if (c.S <= 0)
        return;
    c.SetSY(0, c.RowOfDigitAtLeastOne(LayoutContext::DigitOf(c.stockGroup)));
    const std::string code = c.StockCode();
    const int shown = LayoutContext::GP(Param::StockShown);
    const int toWaste = LayoutContext::GP(Param::StockToWaste);
    if (code == "004") {
        // The stock group stands over the first tableau columns.
        if (shown == 1 && toWaste == 1) {
            c.SetSX(0, c.X(0));
            c.SetSX(1, c.X(1));
            c.SetSY(1, c.SY(0));
        } else if (shown == 0 && toWaste == 1) {
            c.SetSX(1, c.X(0));
            c.SetSY(1, c.SY(0));
        } else if (shown == 1 && toWaste == 0) {
            c.SetSX(0, c.X(0));
        }
    } else if (code == "005") {
        c.SetSX(0, c.M);
        for (int i = 1; i < c.S; ++i) {
            c.SetSX(i, c.SX(i - 1) + c.CW + c.M);
            c.SetSY(i, c.SY(0));
        }
    } else if (code == "003") {
        c.SetSX(0, c.X(0) - c.CW - 2 * c.HG);
        if (toWaste == 1) {
            c.SetSX(1, c.SX(0));
            c.SetSY(1, c.Row2);
        }
    } else if (code == "011") {
        c.SetSX(1, c.X(0) - c.CW - 3 * c.HG);
        c.SetSY(1, c.SY(0));
        c.SetSX(0, c.SX(1) - c.CW - c.HG);
    } else if (code == "013") {
        int s = c.Shadow;
        if (s > 1)
            s = s / 2;
        if (c.ScreenH < 500 && LayoutContext::GP(Param::FoundationCount) == 8 &&
            LayoutContext::GP(Param::StockGroupCount) > 1)
            s = -3;
        c.SetSX(0, s + 15);
        c.SetSY(1, c.SY(0));
        if (c.S > 1)
            c.SetSX(1, c.SX(0) + c.CW + 15);
    } else if (code == "016" || code == "019") {
        const int t = code == "016" ? 2 : 4;
        if (shown == 1) {
            c.SetSX(0, c.X(0) - c.CW - t * c.HG);
        } else {
            c.SetSX(1, c.X(0) - c.CW - t * c.HG);
            c.SetSY(1, c.SY(0));
        }
    } else if (code == "021") {
        const int s = c.ScreenH < 500 && LayoutContext::GP(Param::FoundationCount) > 4 ? 0 : 5;
        c.SetSX(1, c.X(0) - c.CW - c.HG);
        c.SetSY(1, c.SY(0));
        c.SetSX(0, c.SX(1) - c.CW - 15 - s);
    } else if (code == "023") {
        if (shown == 1 && toWaste == 1) {
            c.SetSX(0, c.X(0));
            c.SetSX(1, c.SX(0) + c.CW + 18);
            c.SetSY(1, c.SY(0));
        }
    }
}

// Step 5.4: the foundations. Returns the foundation gap fg, which the reserves use.
int PlaceGenericFoundations(LayoutContext& c, int g)
{
    const int m = c.m;
    const int n = c.n;
    c.SetFY(0, c.RowOfDigitAtLeastOne(LayoutContext::DigitOf(c.foundationGroup)));
    int fg = std::max(4, g / 3);
    const std::string code = c.FoundationCode();
    auto rowRightwards = [&](int x0, int step) {
        if (m > 0)
            c.SetFX(0, x0);
        for (int i = 0; i < m; ++i) {
            if (i > 0)
                c.SetFX(i, c.FX(i - 1) + step);
            c.SetFY(i, c.FY(0));
        }
    };
    auto rowLeftwards = [&](int lastX, int step) {
        if (m <= 0)
            return;
        c.SetFX(m - 1, lastX);
        c.SetFY(m - 1, c.FY(0));
        for (int i = m - 2; i >= 0; --i) {
            c.SetFX(i, c.FX(i + 1) - step);
            c.SetFY(i, c.FY(0));
        }
    };
    // Over the last m tableau piles; a foundation with no tableau pile under it stays where it was.
    auto overLastTableau = [&]() {
        for (int i = 0; i < m; ++i) {
            const int pile = n - m + i;
            if (pile < 0)
                continue;
            c.SetFX(i, c.X(pile));
            c.SetFY(i, c.FY(0));
        }
    };
    if (code == "007") {
        overLastTableau();
    } else if (code == "009") {
        if (n > 0)
            rowLeftwards(c.X(n - 1), fg + c.CW);
    } else if (code == "001") {
        fg = std::max(1, (c.W - m * c.CW - 2) / (m + 1));
        rowRightwards(fg, c.CW + fg);
    } else if (code == "002") {
        fg = std::max(4, g / 2);
        rowRightwards((c.W - m * c.CW - (m - 1) * fg) / 2, c.CW + fg);
    } else if (code == "008") {
        rowLeftwards(c.W - c.CW - c.M - 5, c.M + c.CW);
    } else if (code == "013") {
        if (c.ScreenH < 500) {
            if (n > 0)
                rowLeftwards(c.X(n - 1), c.CW + 2);
        } else {
            overLastTableau();
        }
    } else if (code == "017") {
        int a = 17;
        int b = 4;
        if (c.ScreenH < 500) {
            b = 3;
            a = LayoutContext::GP(Param::FoundationCount) == 8 && LayoutContext::GP(Param::StockGroupCount) > 1 ? 4 : 7;
        }
        const int from = LayoutContext::GP(Param::StockToWaste) == 1 ? c.SX(1) : c.SX(0);
        c.SetFY(0, c.SY(0));
        rowRightwards(from + c.CW + a, c.CW + b);
    } else if (code == "022") {
        for (int i = 0; i < m; ++i) {
            c.SetFX(i, c.X(i));
            c.SetFY(i, c.FY(0));
        }
    }
    return fg;
}

// Step 5.5: tableau code 020, centred under the span of the foundations.
void PlaceTableauUnderFoundations(LayoutContext& c)
{
    const int m = LayoutContext::GP(Param::FoundationCount);
    const int n = LayoutContext::GP(Param::TableauCount);
    if (m < 1 || m > MaxFoundations)
        return;
    const int sh = (c.FX(m - 1) + c.CW - c.FX(0) - n * c.CW - 10 * (n - 1)) / 2;
    c.SetX(0, c.FX(0) + sh);
    c.TableauRowFrom(1, c.CW + 10, c.Y(0));
}

// Step 5.6: the reserves.
void PlaceGenericReserves(LayoutContext& c, int fg)
{
    const int h = c.h;
    if (h <= 0)
        return;
    c.SetRY(0, c.RowOfDigit(LayoutContext::DigitOf(c.reserveGroup)));
    const std::string code = c.ReserveCode();
    auto place = [&](int i, int x) {
        c.SetRX(i, x);
        c.SetRY(i, c.RY(0));
    };
    if (code == "006") {
        place(0, c.X(0));
        for (int i = 1; i < h; ++i)
            place(i, c.RX(i - 1) + c.CW + fg);
    } else if (code == "004") {
        for (int i = 0; i < h; ++i)
            place(i, c.X(i));
    } else if (code == "005") {
        place(0, c.M);
        for (int i = 1; i < h; ++i)
            place(i, c.RX(i - 1) + c.CW + c.M);
    } else if (code == "007") {
        for (int i = 0; i < h; ++i) {
            if (c.n - h + i >= 0)
                place(i, c.X(c.n - h + i));
        }
    } else if (code == "011") {
        place(0, c.SX(1));
    } else if (code == "023") {
        place(0, c.SX(0));
    } else if (code == "012") {
        const int x = LayoutContext::GP(Param::TableauCount) < 8 ? c.X(0) - c.CW - 3 * c.HG
                                                                 : c.X(0) - c.CW - LayoutTrunc(1.5 * c.HG);
        place(0, x);
    }
}

// Step 5.7: the second waste.
void PlaceGenericSecondWaste(LayoutContext& c)
{
    if (c.secondWasteCount <= 0)
        return;
    const char digitChar = LayoutContext::DigitOf(c.secondWasteGroup);
    const int d = digitChar >= '0' && digitChar <= '9' ? digitChar - '0' : -1;
    const std::string code = c.SecondWasteCode();
    if (code == "016") {
        c.SetSY(2, c.Row(d - 1) + c.CH + 20);
        c.SetSX(2, c.SX(0));
    } else if (code == "006") {
        c.SetSY(2, c.Row(d));
        c.SetSX(2, c.X(1));
    } else if (code == "007") {
        c.SetSY(2, c.Row(d));
        c.SetSX(2, c.X(c.n - 1));
    } else if (code == "008") {
        c.SetSY(2, c.Row(d));
        c.SetSX(2, c.X(1) + 15);
    }
}

}  // namespace

void RunGenericLayout(LayoutContext& c)
{
    c.SetY(0, c.RowOfDigitAtLeastOne(LayoutContext::DigitOf(c.tableauGroup)));
    const int g = PlaceGenericTableau(c);
    PlaceGenericStockGroup(c);
    const int fg = PlaceGenericFoundations(c, g);
    if (c.TableauCode() == "020")
        PlaceTableauUnderFoundations(c);
    PlaceGenericReserves(c, fg);
    PlaceGenericSecondWaste(c);
}

int ReserveRowRetryEdge(const LayoutContext& c)
{
    if (c.ReserveCode() != "005" || c.h <= 0)
        return 0;
    const int last = c.h - 1;
    const int left = c.RX(last);
    const int top = c.RY(last);
    for (int i = 0; i < MaxTableauPiles; ++i) {
        if (RectHitsArea(left, top, left + c.CW, top + c.CH, c.X(i) - 85, c.Y(i), c.X(i) + c.CW + 85, c.Y(i) + c.CH)) {
            const int edge = left + c.CW + 86;
            return edge > 0 ? edge : c.M;
        }
    }
    return 0;
}

void FillLayoutGaps(LayoutContext& c)
{
    if (c.SY(1) == NoPosition)
        c.SetSY(1, c.SY(0));
    for (int i = 1; i <= 3; ++i) {
        if (c.FY(i) == NoPosition)
            c.SetFY(i, c.FY(0));
    }
    for (int i = 1; i <= 6; ++i) {
        if (c.Y(i) == NoPosition)
            c.SetY(i, c.Y(0));
    }
}
