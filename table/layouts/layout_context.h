#pragma once
// The values one pass of the pile layout works with, and the pile origins it reads and writes.
// Every layout, the generic section and each layout-code block alike, is written in these terms:
// the play area (Width, WinH, Bottom, StatusH, Top), the card size (CW, CH), the derived rows
// (Row1 to Row4, BotY, MidY, V3, V4), gaps and margins (W, RG, HG, G20, M), and the origins X/Y
// (tableau), FX/FY (foundations), RX/RY (reserves), SX/SY (stock 0, waste 1, second waste 2).
//
// Reads of an origin outside its group give NoPosition and writes there are dropped (and counted,
// for the tests: a block that writes there places a pile no game can have), so a block never
// indexes past a pile array whatever counts the game declares. All arithmetic is on ints;
// quotients truncate toward zero, and origins are stored as signed 16-bit values.

// own
#include "engine/params/game_params.h"

// std
#include <string>

struct LayoutContext {
    // The five pile groups: row digit followed by the 3-digit layout code ("1003").
    std::string stockGroup, foundationGroup, tableauGroup, reserveGroup, secondWasteGroup;
    // Piles in play: stock group (S), foundations (m), tableau (n), reserves (h), second waste.
    int S = 0, m = 0, n = 0, h = 0, secondWasteCount = 0;

    // The play area.
    int Width = 0, WinH = 0, Bottom = 0, StatusH = 0, Top = 0;
    // Screen, frame around the table (outer height - client height), scroll position.
    int ScreenW = 0, ScreenH = 0, FrameH = 0, ScrollPos = 0;
    int CW = 0, CH = 0, Shadow = 0;

    // Derived values (see ComputeLayoutValues).
    int W = 0, RG = 0, HG = 0, G20 = 0, M = 0;
    int Row1 = 0, Row2 = 0, Row3 = 0, Row4 = 0, BotY = 0, MidY = 0;
    // The left edge the tableau row restarts at in a second pass (0 = none).
    int retryEdge = 0;

    // Layout codes ("003") and row digits ('1') of the groups.
    static std::string CodeOf(const std::string& group) { return group.size() > 1 ? group.substr(1, 3) : ""; }
    static char DigitOf(const std::string& group) { return group.empty() ? ' ' : group[0]; }
    std::string StockCode() const { return CodeOf(stockGroup); }
    std::string FoundationCode() const { return CodeOf(foundationGroup); }
    std::string TableauCode() const { return CodeOf(tableauGroup); }
    std::string ReserveCode() const { return CodeOf(reserveGroup); }
    std::string SecondWasteCode() const { return CodeOf(secondWasteGroup); }
    // The tableau code as a number; -1 when it is not one.
    int TableauCodeNumber() const;

    // The row of a row digit: 1-4 Row1-Row4, 5 BotY, 6 MidY, 0 gives 0. Digits without a row of
    // their own (7 to 9, or no digit) give Row1.
    int Row(int digit) const;
    int RowOfDigit(char digit) const { return Row(digit >= '0' && digit <= '9' ? digit - '0' : -1); }
    // The same, with digit 0 counting as 1 (tableau, stock group and foundations).
    int RowOfDigitAtLeastOne(char digit) const { return digit == '0' ? Row1 : RowOfDigit(digit); }
    // Rows centred in the play area: V3(1..3) for three rows, V4(1..4) for four; later indexes go
    // on with the same step.
    int V3(int k) const;
    int V4(int k) const;

    // GP[n]; 0 for a number outside the parameters.
    static int GP(int number) { return GameParams.Value(number); }

    // Pile origins (y in table coordinates).
    int X(int i) const;
    int Y(int i) const;
    void SetX(int i, int v);
    void SetY(int i, int v);
    int FX(int i) const;
    int FY(int i) const;
    void SetFX(int i, int v);
    void SetFY(int i, int v);
    int RX(int i) const;
    int RY(int i) const;
    void SetRX(int i, int v);
    void SetRY(int i, int v);
    int SX(int k) const;
    int SY(int k) const;
    void SetSX(int k, int v);
    void SetSY(int k, int v);

    // Writes of an origin past its pile array, dropped.
    int droppedWrites = 0;

    // Places tableau piles from..n-1 in a row: each pile `step` right of the previous one, at y.
    void TableauRowFrom(int from, int step, int y);
};

// Truncates a real quotient or product toward zero, the only conversion the layout uses.
int LayoutTrunc(double value);
