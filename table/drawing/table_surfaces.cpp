// own
#include "table/drawing/table_surfaces.h"
#include "engine/game/main_game.h"

Bitmap TableBuffer;
Bitmap TableBackground;

int TableScrollPosition() { return MainGame ? MainGame->ScrollShift() : 0; }

bool IsTableBitmapCanvas(const Canvas& canvas)
{
    return &canvas.Target() == &TableBuffer || &canvas.Target() == &TableBackground;
}

int CanvasY(const Canvas& canvas, int windowY)
{
    return IsTableBitmapCanvas(canvas) ? windowY + TableScrollPosition() : windowY;
}

PixelRect CanvasRect(const Canvas& canvas, const PixelRect& windowRect)
{
    return windowRect.Translated(0, CanvasY(canvas, 0));
}
