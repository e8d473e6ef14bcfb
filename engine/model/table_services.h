#pragma once
// The engine's one door to the table: everything the rules, the moves and the play ask of the
// table's layout and drawing. Geometry (the card size, where piles and cards lie, what a point
// hits), motion (card flights and the drag image that follows the mouse), drawing (piles, the whole
// table, marks, the back buffer and the window) and scrolling. The table layer implements it
// (table/table_services.h) and start-up installs it; until then, and in tests of the rules, the
// default stands in: a table of no size (every measure and place 0, nothing hit, no card placed)
// that draws nothing. All positions are window coordinates.

// own
#include "engine/play/move_drawing_services.h"
#include "engine/model/table_geometry.h"
#include "platform/pixel_rect.h"

// std
#include <string>

// The drawing of a move (setting the moving picture down, stack-depth edges, corners, single
// cards, areas, whole piles, flights, the pressed stock) is the IMoveDrawing part.
class ITableServices : public IMoveDrawing {
public:
    // --- Geometry
    // The size of a card and the width of the shadow the cards cast (0 without shadows).
    virtual int CardWidth() { return 0; }
    virtual int CardHeight() { return 0; }
    virtual int ShadowOffset() { return 0; }
    // The pile's kind, index, origin, cards and fan.
    virtual PileView DescribePile(const std::string& pileName) { return {}; }
    // The y and x of a pile's card counted from the top: with flag false the card with n cards
    // above it (n = 0 the top card); with flag true the place n below the top, so (0, true) is
    // where the next card goes. The pile index chooses the irregular offsets of the x.
    virtual int PileCardTop(const std::string& pileName, int pileIndex, int n, bool flag) { return 0; }
    virtual int PileCardLeft(const std::string& pileName, int pileIndex, int n, bool flag) { return 0; }
    // The y of a pile's lower edge.
    virtual int PileBottom(const std::string& pileName) { return 0; }
    // The origin of tableau pile i (from 0); NoPosition outside the piles.
    virtual int TableauLeft(int i) { return 0; }
    virtual int TableauTop(int i) { return 0; }
    // x of slot k of a horizontally fanned tableau pile.
    virtual int TableauFanCardLeft(int k, int pileIndex) { return 0; }
    // The x of the card in a horizontally fanned tableau pile; false when it is not there.
    virtual bool FindTableauFanCardLeft(int& x, int card, int pileIndex) { return false; }
    // Grid (fan 8) and slot (fan 9) places by the 1-based character position in a pile string;
    // other fan types leave the outputs as they were.
    virtual void GridCardPlace(int& x, int& y, int& code, int position, int pileIndex) {}
    // The place of a card in a grid or slot tableau; false when it is not there (x, y -1).
    virtual bool FindGridCardPlace(int pileIndex, int card, int& x, int& y)
    {
        x = y = -1;
        return false;
    }
    // The pile and card under (x, y): card is written only when a card is found (callers set it to
    // 0 first); name is empty and the rectangle all zeros when nothing is named. With emptyAllowed
    // an empty tableau pile or reserve (or a free slot) is named too.
    virtual void HitTestTable(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right,
                              int& top, int& left)
    {
        name.clear();
        bottom = right = top = left = 0;
    }
    // The rectangle of a card where a click finds it: anywhere in the stock group and in a
    // side-by-side tableau pile, otherwise only as the top card of its pile. False with zeros when
    // it cannot be clicked.
    virtual bool GetCardRect(int card, int& left, int& top, int& right, int& bottom)
    {
        left = top = right = bottom = 0;
        return false;
    }
    // The top-left corner of a card wherever it lies in a tableau pile, reserve or foundation in
    // play, covered or not; false with -1, -1 when it is in none of them.
    virtual bool FindCardPoint(int card, int& x, int& y)
    {
        x = y = -1;
        return false;
    }
    // The top-left corner of the card's place on the table, the stock group included; false when
    // the card is not placed.
    virtual bool CardPlace(int card, int& x, int& y) { return false; }
    // New irregular offsets of the piles for a new deal.
    virtual void MakeRandomOffsetTables() {}

    // --- Motion
    // The drag picture's rectangle (DragRect) and its picture built from the moving cards.
    virtual void SetDragRects(int left, int top, int right, int bottom) {}
    virtual void BuildDragImage() {}
    // The drag picture moved to (x, y) on the window; stamp sets it into the back buffer too.
    // False when it did not move.
    virtual bool MoveDragImage(int x, int y, bool stamp, bool fixCorners) { return false; }
    // The drag picture moved up and left by the shadow's width (a card lifted for a flight).
    virtual void ShiftDragImageByShadow() {}
    // The card (code -1: its back) flies from one point to another; stampAtEnd sets it into the
    // back buffer there, fast doubles the step, shadowAdjust lifts the picture by its shadow, build
    // builds the picture first.
    virtual void AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast,
                                 bool shadowAdjust, bool build)
    {
    }
    // Flies the card from (startX, startY) to slot (from 1; 0 = the next card place) of the named
    // pile; faceDown shows its back in flight.
    virtual void FlyCardToPile(int card, const std::string& pileName, int pileIndex, int slot, int startX, int startY,
                               bool faceDown)
    {
    }

    // --- Drawing
    // Grid tableaux: copies the card-sized place of the card from the table background into the
    // back buffer (before the card leaves its place).
    virtual void RedrawCardSlot(int card) {}
    // After the model took the card (and, for a run, the cards above it) out of the pile where it
    // lay: erases what left and redraws what is now on top. location is the card's location code
    // before it left, pileBefore that pile's string before it left.
    virtual void RepaintAfterCardTaken(int card, int location, bool single, const std::string& pileBefore) {}
    // Paints the configured background into the back buffer and shows the buffer.
    virtual void PaintBackgroundAndPresent() {}
    // Draws the whole table, as the model now holds it, into the back buffer.
    virtual void DrawTable() {}
    // Redraws the top card of a stock-group pile (0 stock, 1 waste, 2 second waste) and
    // invalidates the window around it, 15 pixels larger on every side.
    virtual void RedrawStockGroupTop(int pile) {}
    // Redraws a whole pile into the back buffer and shows the buffer.
    virtual void RedrawPileAndPresent(const std::string& pileName, int pileIndex) {}
    // A card turned face up in place: drawn on the window (lifted and dropped when cards have
    // shadows) and into the back buffer at (x, y); tableWithoutCardFirst redraws the table without
    // the card before; onlyCard restores the rounded corners of a pile's only card.
    virtual void ShowCardTurnedUp(int card, int x, int y, int pileIndex, bool tableWithoutCardFirst, bool onlyCard) {}
    // A card's face at (x, y) on the window only (the back buffer keeps the table without it).
    virtual void DrawCardOnWindow(int card, int x, int y, int pileKind, int pileIndex) {}
    // The card rectangle inverted, its rounded corners kept, on the window and in the back buffer
    // (a selection mark: inverting again removes it).
    virtual void InvertCard(const PixelRect& rect) {}
    // A selected card marked or un-marked: its rectangle inverted on the window and in the back
    // buffer, the rounded corners showing the clean table.
    virtual void ToggleCardMark(const PixelRect& rect) {}
    // The selected cards (the first foundation's string in the selection games) drawn inverted
    // again, into the back buffer and then on the window.
    virtual void DrawSelectedCards() {}
    // The selected cards drawn from inverted pictures (the removal family that shows a whole
    // selection inverted).
    virtual void DrawSelectedCardsInverted() {}
    // The selected cards drawn plain; the selection becomes empty.
    virtual void ClearSelectedCards() {}
    // The player's foundation mark over the complete foundations (-1: all).
    virtual void MarkFullFoundations(int foundation) {}
    // Paints the configured background into the back buffer (nothing is shown yet).
    virtual void PaintConfiguredBackground() {}
    // Copies the back buffer onto the window, whole or one area of it.
    virtual void PresentBackBuffer() {}
    virtual void PresentBackBufferArea(const PixelRect& windowRect) {}
    // Draws the table on the window with the animated deal sequence (and into the back buffer).
    // Returns when the table is drawn.
    virtual void DrawTableWithDeal() {}
    // The winning animation in the player's preferred style; returns when it has ended (its own
    // end, or a click or key that stopped it).
    virtual void PlayWinningAnimation() {}
    // The whole table background copied onto the window and into the back buffer (an empty table).
    virtual void DrawBackgroundImage() {}
    // A card's back at (x, y) on the window and in the back buffer.
    virtual void DrawCardBack(int x, int y) {}
    // The hint's arrow from one window point to another, with its shadow, on the window only (the
    // back buffer keeps the table without it, so showing the buffer removes it).
    virtual void DrawHintArrow(int fromX, int fromY, int toX, int toY) {}

    // --- Scrolling
    // Scrolls the table to the game object's scroll position: useCopy shows the back buffer's
    // copy, presentFirst shows the buffer before.
    virtual void ApplyTableScroll(bool useCopy, bool presentFirst) {}
    virtual void HideTableScrollBar() {}

    // --- The life of a game
    // Prepares the current game (SettingsRecord.Game) for play: its parameters, card size and card
    // set, and its layout. The default loads the parameters only (PrepareGameParameters,
    // engine/params/game_params.h): a table of no size has nothing to lay out.
    virtual void PrepareGame();
};

namespace TableServices {
ITableServices& Get();
// Installs the table; nullptr puts the default (a table of no size that draws nothing) back. The
// caller keeps ownership.
void Set(ITableServices* table);
}  // namespace TableServices
