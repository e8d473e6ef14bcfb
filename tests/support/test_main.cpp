// The test program: one QApplication for the whole run (headless under QT_QPA_PLATFORM=offscreen),
// then every test. The open-a-game dialog never waits for a person here: by default it picks the
// playable game (tests that choose install their own runner), and every other modal dialog is
// cancelled at once.

// own
#include "tests/support/fake_open_game.h"
#include "tests/support/scoped_modal_runner.h"

// Qt
#include <QApplication>

// std
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstallDefaultOpenGameRunner();
    InstallDefaultModalDialogRunner();
    return RUN_ALL_TESTS();
}
