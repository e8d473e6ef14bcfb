#pragma once
// What the table model and the deal ask of the table's drawing: repainting the place a card left,
// flying a card into a pile, turning a card face up on the screen. The table layer implements it;
// until it is installed (and in tests) a default that draws nothing stands in.

// std
#include <string>

class ITableDrawing {
public:
    virtual ~ITableDrawing() = default;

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
    // Flies the card from (startX, startY) (window coordinates) to slot (from 1; 0 = the next
    // card place) of the named pile; faceDown shows its back in flight.
    virtual void FlyCardToPile(int card, const std::string& pileName, int pileIndex, int slot, int startX, int startY,
                               bool faceDown)
    {
    }
    // Redraws the top card of a stock-group pile (0 stock, 1 waste, 2 second waste) and
    // invalidates the window around it, 15 pixels larger on every side.
    virtual void RedrawStockGroupTop(int pile) {}
    // Redraws a whole pile into the back buffer and shows the buffer.
    virtual void RedrawPileAndPresent(const std::string& pileName, int pileIndex) {}
    // The top-left corner of the card's place on the table (window coordinates); false when the
    // card is not placed.
    virtual bool CardPlace(int card, int& x, int& y) { return false; }
    // A card turned face up in place: drawn on the window (lifted and dropped when cards have
    // shadows) and into the back buffer at (x, y); tableWithoutCardFirst redraws the table without
    // the card before; onlyCard restores the rounded corners of a pile's only card.
    virtual void ShowCardTurnedUp(int card, int x, int y, int pileIndex, bool tableWithoutCardFirst, bool onlyCard) {}

    // --- The life of a game: its preparation, its first drawing and its end
    // Prepares the current game (SettingsRecord.Game) for play: its parameters, card size and card
    // set, and its layout. The default runs the table's PrepareGame (table/game_preparation.h),
    // which needs no window; tests replace it.
    virtual void PrepareGame();
    // Paints the configured background into the back buffer (nothing is shown yet).
    virtual void PaintConfiguredBackground() {}
    // Copies the back buffer onto the window.
    virtual void PresentBackBuffer() {}
    virtual void HideTableScrollBar() {}
    // Draws the table on the window with the animated deal sequence (and into the back buffer).
    // Returns when the table is drawn.
    virtual void DrawTableWithDeal() {}
    // The winning animation in the player's preferred style; returns when it has ended (its own
    // end, or a click or key that stopped it).
    virtual void PlayWinningAnimation() {}
    // The whole table background copied onto the window and into the back buffer (an empty table).
    virtual void DrawBackgroundImage() {}
    // A card's back at (x, y) (window coordinates) on the window and in the back buffer.
    virtual void DrawCardBack(int x, int y) {}
};

namespace TableDrawing {
ITableDrawing& Get();
// Installs the drawing; nullptr puts the default that draws nothing back. The caller keeps
// ownership.
void Set(ITableDrawing* drawing);
}  // namespace TableDrawing
