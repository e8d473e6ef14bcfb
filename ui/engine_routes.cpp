// own
#include "ui/engine_routes.h"
#include "core/main_window_services.h"
#include "core/sounds.h"
#include "engine/game_engine.h"
#include "engine/main_game.h"
#include "platform/canvas.h"
#include "table/table_surfaces.h"
#include "ui/main_program.h"

namespace {

// The visible part of the back buffer, from the scroll position, onto the window.
void PresentTableBufferOnWindow()
{
    Canvas* window = Services::MainWindow().MainCanvas();
    if (window == nullptr || !TableBuffer.HasImage())
        return;
    window->CopyRect(0, 0, window->Width(), window->Height(), TableBuffer.GetCanvas(), 0, TableScrollPosition());
}

}  // namespace

EngineRoutes DefaultEngineRoutes()
{
    EngineRoutes routes;
    routes.playMouseDown = [](TableMouseButton, const TableShiftState&, int, int) { return false; };
    routes.playMouseUp = [](int, int) {};
    routes.tableMouseMove = [](int, int) {};
    routes.doubleClickMove = [] {};
    routes.stopHintMode = [](bool) {
        if (MainGame != nullptr)
            MainGame->TutorMode() = 0;
    };
    routes.presentBackBuffer = PresentTableBufferOnWindow;
    routes.applyTableScroll = [](int position) {
        if (MainGame != nullptr)
            MainGame->ScrollShift() = static_cast<std::int16_t>(position);
        PresentTableBufferOnWindow();
    };
    routes.setPause = [](bool on) {
        Services::MainWindow().SetMenuItemChecked(MainMenuItem::Pause, on);
        Services::MainWindow().SetAppMessageFilter(on ? AppMessageFilter::EndPause : AppMessageFilter::Saved);
    };
    routes.specialFamilyTimerStep = [] {};
    routes.endGame = [] { return false; };
    routes.holdCurrentGame = [] {};
    routes.stopSounds = StopSounds;
    routes.doneGameEngine = [] {
        DoneGameEngine();
        CloseMainImageLibrary();
    };
    return routes;
}
