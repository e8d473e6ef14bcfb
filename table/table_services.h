#pragma once
// The table as the engine reaches it (engine/model/table_services.h): the layout's geometry and hit tests,
// the drag image and card flights, the pile drawers and the whole-table painter, and the scroll
// view. Start-up installs it once.

// own
#include "engine/model/table_services.h"

class TableLayerServices : public ITableServices {
public:
    // Geometry
    int CardWidth() override;
    int CardHeight() override;
    int ShadowOffset() override;
    PileView DescribePile(const std::string& pileName) override;
    int PileCardTop(const std::string& pileName, int pileIndex, int n, bool flag) override;
    int PileCardLeft(const std::string& pileName, int pileIndex, int n, bool flag) override;
    int PileBottom(const std::string& pileName) override;
    int TableauLeft(int i) override;
    int TableauTop(int i) override;
    int TableauFanCardLeft(int k, int pileIndex) override;
    bool FindTableauFanCardLeft(int& x, int card, int pileIndex) override;
    void GridCardPlace(int& x, int& y, int& code, int position, int pileIndex) override;
    bool FindGridCardPlace(int pileIndex, int card, int& x, int& y) override;
    void HitTestTable(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right, int& top,
                      int& left) override;
    bool GetCardRect(int card, int& left, int& top, int& right, int& bottom) override;
    bool FindCardPoint(int card, int& x, int& y) override;
    bool CardPlace(int card, int& x, int& y) override;
    void MakeRandomOffsetTables() override;
    // Motion
    void SetDragRects(int left, int top, int right, int bottom) override;
    void BuildDragImage() override;
    bool MoveDragImage(int x, int y, bool stamp, bool fixCorners) override;
    void ShiftDragImageByShadow() override;
    void AnimateCardMove(int code, int fromX, int fromY, int toX, int toY, bool stampAtEnd, bool fast,
                         bool shadowAdjust, bool build) override;
    void FlyCardToPile(int card, const std::string& pileName, int pileIndex, int slot, int startX, int startY,
                       bool faceDown) override;
    // Drawing
    void RedrawCardSlot(int card) override;
    void RepaintAfterCardTaken(int card, int location, bool single, const std::string& pileBefore) override;
    void PaintBackgroundAndPresent() override;
    void DrawTable() override;
    void RedrawStockGroupTop(int pile) override;
    void RedrawPileAndPresent(const std::string& pileName, int pileIndex) override;
    void ShowCardTurnedUp(int card, int x, int y, int pileIndex, bool tableWithoutCardFirst, bool onlyCard) override;
    void DrawCardOnWindow(int card, int x, int y, int pileKind, int pileIndex) override;
    void InvertCard(const PixelRect& rect) override;
    void ToggleCardMark(const PixelRect& rect) override;
    void DrawSelectedCards() override;
    void DrawSelectedCardsInverted() override;
    void ClearSelectedCards() override;
    void MarkFullFoundations(int foundation) override;
    void PaintConfiguredBackground() override;
    void PresentBackBuffer() override;
    void PresentBackBufferArea(const PixelRect& windowRect) override;
    void DrawTableWithDeal() override;
    void DrawBackgroundImage() override;
    void DrawCardBack(int x, int y) override;
    void DrawHintArrow(int fromX, int fromY, int toX, int toY) override;
    // Scrolling
    void ApplyTableScroll(bool useCopy, bool presentFirst) override;
    void HideTableScrollBar() override;
    void PlayWinningAnimation() override;
    // The life of a game
    void PrepareGame() override;
    // The drawing of a move (table/drawing/move_drawing.h)
    void SetDownDragImage(int x, int y) override;
    void RedrawStackDepth(int group, int index, bool intoBuffer) override;
    void RestoreCardCorners(int x, int y) override;
    void RestoreTableauCardCorners(int index) override;
    void DrawCardAt(int card, int x, int y, int pileIndex) override;
    void InvalidateArea(int left, int top, int right, int bottom) override;
    void RedrawPile(const std::string& pileName, int pileIndex) override;
    void DrawEmptyStockPlace() override;
    void FlyCard(int card, int fromX, int fromY, int toX, int toY) override;
    void StockImageDown() override;
    void StockImageUp() override;
    void FlyCardShowing(int card, bool faceDown, int fromX, int fromY, int toX, int toY, bool stampAtEnd) override;
};

// Installs the table for the engine (TableServices::Set) and the scroll bar's move follow-up;
// false puts the default, a table of no size that draws nothing, back.
void InstallTableServices(bool on = true);
