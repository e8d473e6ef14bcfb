// own
#include "engine/move_drawing_services.h"

namespace {

IMoveDrawing& DefaultMoveDrawing()
{
    static IMoveDrawing drawing;
    return drawing;
}

IMoveDrawing* installedMoveDrawing = nullptr;

}  // namespace

IMoveDrawing& MoveDrawing::Get() { return installedMoveDrawing ? *installedMoveDrawing : DefaultMoveDrawing(); }

void MoveDrawing::Set(IMoveDrawing* drawing) { installedMoveDrawing = drawing; }
