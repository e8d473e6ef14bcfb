#pragma once
// A table of known geometry for tests of the engine's play, installed in place of the real layout
// and drawing. Every card is cardWidth x cardHeight; each pile lies where the test puts it (Place,
// or LayOutGrid for a small grid); a tableau pile or reserve fans its cards downward by `step`,
// every other pile stacks them at its origin. A point hits the pile whose cards cover it (a
// covered card only by its visible strip). The drag picture and flights only move DragRect, and
// each flight and drawing call is recorded as one line ("Fly 12 to 30,56"), so a test can say
// where a card went without any pixels.
//
//   ScopedFakeTable table;
//   table.LayOutGrid();   // stock (0,0), waste (30,0), foundations from (120,0), tableau from (0,50)
//   int x, y;  table.FindCardPoint(card, x, y);

// own
#include "engine/model/table_services.h"

// std
#include <map>
#include <string>
#include <vector>

class FakeTable : public ITableServices {
public:
    int cardWidth = 20;
    int cardHeight = 30;
    int step = 6;  // the downward fan of tableau piles and reserves
    std::vector<std::string> calls;

    // The pile's origin (window coordinates); NoPosition takes it off the table. The stock group's,
    // foundations' and reserves' origins are the game object's, so they are written there too.
    void Place(const std::string& pileName, int x, int y);
    // Every pile of the current game on a grid of card places: the stock and the waste in the first
    // row from 0, the foundations in it from x 120, the tableau piles in the second row (y 50), the
    // reserves in a row at y 400, each a card width and 10 pixels apart. Unused piles go off the
    // table.
    void LayOutGrid();

    int CardWidth() override { return cardWidth; }
    int CardHeight() override { return cardHeight; }
    PileView DescribePile(const std::string& pileName) override;
    int PileCardTop(const std::string& pileName, int pileIndex, int n, bool flag) override;
    int PileCardLeft(const std::string& pileName, int pileIndex, int n, bool flag) override;
    int PileBottom(const std::string& pileName) override;
    int TableauLeft(int i) override;
    int TableauTop(int i) override;
    void HitTestTable(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right, int& top,
                      int& left) override;
    bool GetCardRect(int card, int& left, int& top, int& right, int& bottom) override;
    bool FindCardPoint(int card, int& x, int& y) override;
    bool CardPlace(int card, int& x, int& y) override;

    void SetDragRects(int left, int top, int right, int bottom) override;
    bool MoveDragImage(int x, int y, bool stamp, bool fixCorners) override;
    void AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast,
                         bool shadowAdjust, bool build) override;
    void FlyCardToPile(int card, const std::string& pileName, int pileIndex, int slot, int startX, int startY,
                       bool faceDown) override;
    // Like the real table, a drawn table is ready for play (TableReady 1).
    void DrawTable() override;
    void ShowCardTurnedUp(int card, int x, int y, int pileIndex, bool tableWithoutCardFirst, bool onlyCard) override;

private:
    struct Origin {
        int x = NoPosition;
        int y = NoPosition;
    };
    std::map<std::string, Origin> origins_;  // tableau piles (the others live in the game object)
    // Slot of the card in the named pile, or -1.
    int SlotOf(const std::string& pileName, int card);
    // The names of every pile on the table, in hit-test order: stock group, tableau, foundations,
    // reserves.
    std::vector<std::string> PilesOnTable();
};

// Installs a FakeTable for the lifetime of the guard; the table of no size comes back after it.
class ScopedFakeTable : public FakeTable {
public:
    ScopedFakeTable();
    ~ScopedFakeTable() override;
    ScopedFakeTable(const ScopedFakeTable&) = delete;
    ScopedFakeTable& operator=(const ScopedFakeTable&) = delete;
};
