#pragma once
// The whole main window for a test: faked services and advice boxes, a temporary data folder, a
// program folder of games written from a catalogue folder (by default the fixture games), and the
// image library the build makes copied beside that program. SetUp is the test's own: it calls
// CreateMainWindow, sets what routes it records, then ShowMainWindow.

// own
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/main_window/main_window.h"

// std
#include <gtest/gtest.h>
#include <memory>
#include <string>

class MainWindowFixture : public ::testing::Test {
protected:
    explicit MainWindowFixture(const std::string& catalogueFolder = FixtureGamesFolder());

    // Starts the engine, copies the image library beside the program and creates the window;
    // false when the window refuses to start.
    [[nodiscard]] bool CreateMainWindow();
    void ShowMainWindow(int width, int height);
    // Closes the window (when a game object is still there), frees it and puts the engine, the
    // image library and the shared tables back.
    void TearDown() override;

    ScopedFakeServices services_;
    ScopedFakeAdviceBoxes advice_;
    ScopedDataFolder folders_;
    ScopedGameFiles games_;
    std::unique_ptr<TfrmMain> form_;
};
