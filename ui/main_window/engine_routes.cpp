// own
#include "ui/main_window/engine_routes.h"
#include "core/services/main_window_services.h"
#include "core/sounds/sounds.h"
#include "engine/game/change_game.h"
#include "engine/play/drop_play.h"
#include "engine/game/end_game.h"
#include "engine/game/game_engine.h"
#include "engine/hints/hints.h"
#include "engine/game/main_game.h"
#include "engine/play/mouse_play.h"
#include "engine/play/timed_face_down.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_painter.h"
#include "table/motion/pause_screen.h"
#include "table/motion/scroll_view.h"
#include "table/table_services.h"
#include "ui/startup/main_program.h"

EngineRoutes DefaultEngineRoutes()
{
    EngineRoutes routes;
    routes.playMouseDown = [](TableMouseButton button, const TableShiftState& shift, int x, int y) {
        const int engineButton = button == TableMouseButton::Left    ? MouseButton::Left
                                 : button == TableMouseButton::Right ? MouseButton::Right
                                                                     : 2;
        if (shift.madeAtMs >= 0)
            NotePressMadeAt(shift.madeAtMs);
        return PlayMouseDown(engineButton, shift.ctrl, x, y);
    };
    routes.playMouseUp = PlayMouseUp;
    routes.tableMouseMove = TableMouseMove;
    routes.stockPressPoint = [](int& x, int& y) { return StockPressPoint(0, x, y); };
    routes.doubleClickMove = [] { DoubleClickMove(true, true); };
    routes.stopHintMode = StopHintMode;
    routes.presentBackBuffer = PresentBackBuffer;
    routes.redrawTable = RedrawTable;
    routes.applyTableScroll = [](int) { ApplyTableScroll(false, true); };
    routes.setPause = SetPause;
    routes.specialFamilyTimerStep = SpecialFamilyTimerStep;
    routes.endGame = EndGame;
    routes.holdCurrentGame = HoldCurrentGame;
    routes.stopSounds = StopSounds;
    routes.doneGameEngine = [] {
        InstallTableServices(false);
        DoneGameEngine();
        CloseMainImageLibrary();
    };
    return routes;
}
