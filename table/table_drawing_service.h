#pragma once
// The table's drawing as the engine's table model asks for it (engine/table_drawing_services.h),
// built on the pile drawers and the whole-table painter. Start-up installs it once.

// own
#include "engine/table_drawing_services.h"

class TableDrawingService : public ITableDrawing {
public:
    void RedrawCardSlot(int card) override;
    void RepaintAfterCardTaken(int card, int location, bool single, const std::string& pileBefore) override;
    void PaintBackgroundAndPresent() override;
    void DrawTable() override;
    void DrawTableWithDeal() override;
    void PaintConfiguredBackground() override;
    void PresentBackBuffer() override;
    void HideTableScrollBar() override;
    void DrawBackgroundImage() override;
    void DrawCardBack(int x, int y) override;
    void FlyCardToPile(int card, const std::string& pileName, int pileIndex, int slot, int startX, int startY,
                       bool faceDown) override;
    void RedrawStockGroupTop(int pile) override;
    void RedrawPileAndPresent(const std::string& pileName, int pileIndex) override;
    bool CardPlace(int card, int& x, int& y) override;
    void ShowCardTurnedUp(int card, int x, int y, int pileIndex, bool tableWithoutCardFirst, bool onlyCard) override;
};

// Installs the table's drawing for the engine (TableDrawing::Set) and for move execution
// (MoveDrawing::Set); false puts the defaults that draw nothing back.
void InstallTableDrawing(bool on = true);
