// own
#include "ui/program.h"
#include "core/ini_file.h"
#include "core/preferences.h"
#include "core/services.h"
#include "core/sounds.h"
#include "core/shared_tables.h"
#include "engine/game_engine.h"
#include "engine/main_game.h"
#include "ui/main_program.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/program_fonts.h"
#include "ui/splash_window.h"

// Qt
#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {

// The window's last placement from the preferences: position and size, maximized, full screen.
void RestoreStoredPlacement(TfrmMain& form)
{
    const IniFile ini(PreferencesPath());
    const QScreen* screen = form.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int left = ini.ReadInteger("Preference", "MainWindowState_Left", 50);
    const int top = ini.ReadInteger("Preference", "MainWindowState_Top", 50);
    const int width = ini.ReadInteger("Preference", "MainWindowState_Width", available.width() - 150);
    const int height = ini.ReadInteger("Preference", "MainWindowState_Height", available.height() - 150);
    QRect bounds(left, top, std::max(width, 320), std::max(height, 240));
    // A window stored on a screen that is gone comes back onto this one.
    if (!available.intersects(bounds))
        bounds.moveTopLeft(available.topLeft() + QPoint(50, 50));
    form.setGeometry(bounds);
    if (ini.ReadString("Preference", "Full_Screen", "N") == "Y")
        form.SetFullScreen(true);
    else if (ini.ReadString("Preference", "MainWindowState_Maximized", "Y") == "Y")
        form.setWindowState(form.windowState() | Qt::WindowMaximized);
}

}  // namespace

std::unique_ptr<TfrmMain> StartProgram(bool showSplash)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    InitGameEngine();
    QApplication::setApplicationName("Quorvane");

    // The image library holds the splash sound: it is opened before the splash shows.
    if (!OpenMainImageLibrary()) {
        DoneGameEngine();
        QApplication::restoreOverrideCursor();
        return nullptr;
    }
    std::unique_ptr<TfrmSplashForm> splash;
    if (showSplash) {
        splash = std::make_unique<TfrmSplashForm>();
        splash->show();
        splash->repaint();
        QApplication::processEvents();
        PlaySplashSound();
    }

    auto form = std::make_unique<TfrmMain>();
    if (!form->FormCreate()) {
        form.reset();
        DoneGameEngine();
        CloseMainImageLibrary();
        QApplication::restoreOverrideCursor();
        return nullptr;
    }
    RestoreStoredPlacement(*form);
    splash.reset();
    if (!form->isVisible())
        form->show();
    // The first activation finishes start-up. Not every desktop activates a new window (none does
    // without a window manager), so it is queued here too; it runs once either way.
    TfrmMain* created = form.get();
    QTimer::singleShot(0, created, [created] { created->m_AppActivate(); });
    QApplication::restoreOverrideCursor();
    return form;
}

int RunProgram()
{
    QtMessageBoxes messages;
    Services::SetMessages(&messages);
    LoadProgramFonts();
    int exitCode = 1;
    if (std::unique_ptr<TfrmMain> form = StartProgram(true)) {
        QApplication::setQuitOnLastWindowClosed(true);
        QApplication::exec();
        // A run ended other than by closing the window still frees the engine.
        if (MainGame != nullptr) {
            DoneGameEngine();
            CloseMainImageLibrary();
        }
        exitCode = 0;
    }
    Services::SetMessages(nullptr);
    return exitCode;
}
