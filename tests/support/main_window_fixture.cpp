// own
#include "tests/support/main_window_fixture.h"
#include "core/files/data_folder.h"
#include "core/pictures/resource_library.h"
#include "core/settings/shared_tables.h"
#include "engine/game/game_engine.h"
#include "engine/game/main_game.h"
#include "platform/input_gate.h"
#include "ui/startup/main_program.h"

// Qt
#include <QFile>

MainWindowFixture::MainWindowFixture(const std::string& catalogueFolder) : games_(catalogueFolder) {}

bool MainWindowFixture::CreateMainWindow()
{
    InitGameEngine();
    QFile::copy(QString::fromStdString(std::string(QV_BIN_DIR) + "/ZUB.RGF"),
                QString::fromStdString(ProgramFolder() + "ZUB.RGF"));
    form_ = std::make_unique<TfrmMain>();
    return form_->FormCreate();
}

void MainWindowFixture::ShowMainWindow(int width, int height)
{
    form_->resize(width, height);
    form_->show();
}

void MainWindowFixture::TearDown()
{
    InputGate::Instance().SetMode(InputMode::Normal);
    if (MainGame != nullptr)
        form_->close();
    form_.reset();
    DoneGameEngine();
    CloseMainImageLibrary();
    ResetSharedTables();
}
