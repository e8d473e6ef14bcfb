#pragma once
// The program as a player meets it: started through the same start-up routine main() runs
// (StartProgram), on a program folder of its own (the games file written from a catalogue folder,
// the image libraries the build makes) and a fresh home whose data folder starts empty. Only the
// message boxes (and the advice boxes), the file choosers, the clock and the random source are
// scripted, and the open-a-game dialog, when it opens, deals the game the fixture names. Every
// other service, route and record is the program's own. Where a case scripts no draw, the random
// source gives a fixed sequence of different draws: every deal has its own number, and a case that
// needs a number scripts it.
//
// A case plays as a player would and looks at what the player would see or find afterwards:
//
//   TEST_F(ProgramTest, SomethingAPlayerDoes)
//   {
//       ClickAt(StockPoint());
//       Shortcut(Qt::Key_Z, Qt::ControlModifier);
//       EXPECT_EQ(Piles(), dealt_);
//   }
//
// TearDown closes the window as the player would (the running game is then recorded) and puts
// everything back.

// own
#include "tests/support/fake_advice_boxes.h"
#include "tests/support/fake_file_dialogs.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/main_window/main_window.h"

// Qt
#include <QPoint>

// std
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class ProgramFixture : public ::testing::Test {
protected:
    // The catalogue the program folder's games file is written from, and the game the first
    // start's open-a-game dialog deals.
    explicit ProgramFixture(int firstGame = 1, const std::string& catalogueFolder = FixtureGamesFolder());

    // Starts the program and lets its first activation run (the first start's dialog deals the
    // fixture's game); dealt_ then holds the dealt table and dealtMoves_ the moves counted by then
    // (automatic play may have played a card).
    void SetUp() override;
    void TearDown() override;
    // For a case written for one deal, called from its fixture's constructor: the first deal's number
    // is drawn as a times b (a draw of 0 counts as 1), and SetUp checks that this deal is the one on
    // the table.
    void DealFirst(int a, int b);
    // The program's next start after its window has closed: the run is finished and the program
    // started again on the same home (no game is chosen for its first activation).
    void StartTheProgramAgain();

    // --- The player's input, through the window as Qt delivers it
    // A key with its modifiers sent to the main window: menu shortcuts (Ctrl+Z) run their command.
    void Shortcut(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A left click, and a drag with a few moves in between, at table points.
    void ClickAt(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Drag(QPoint from, QPoint to);
    // The menu command of that name, as a click on the menu item (only when it is enabled).
    void Menu(const std::string& name);
    // The mouse resting at a table point: the pointer is put there and the table told it moved.
    void HoverAt(QPoint at);
    // The text of a status-bar panel.
    std::string StatusPanel(int panel) const;

    // --- Where things are on the table (table coordinates)
    QPoint StockPoint() const;
    // The middle of the visible part of a card on the table; a point outside when it is not there.
    static QPoint CardPoint(int card);
    // The place of the first card of a pile ("Dest1", "Fila3", ...).
    static QPoint PilePoint(const std::string& pile);

    // --- What the table and the data folder hold
    // The stock group, foundations, tableau and reserves as the table model holds them.
    using Table = std::array<std::vector<std::string>, 4>;
    static Table Piles();
    // A file of the data folder, whole (empty when it does not exist).
    std::string DataFile(const std::string& name) const;
    // The lines of a file of the data folder, without their line ends.
    std::vector<std::string> DataFileLines(const std::string& name) const;
    // Won and lost games of the current player in a game, as Stat.dat holds them.
    std::pair<long long, long long> WonAndLost(int gameCode) const;

    // The scripted services; the data folder is the program's default one under the fresh home.
    ScopedFakeServices services_;
    ScopedFakeAdviceBoxes advice_;
    ScopedFakeFileDialogs files_;
    ScopedDataFolder home_;
    std::unique_ptr<TfrmMain> form_;
    Table dealt_;
    int dealtMoves_ = 0;
    int firstGame_;

private:
    std::string catalogueFolder_;
    std::string firstNumber_;  // the number DealFirst scripted; empty when any deal will do
};

// Takes a card out of whichever pile of the stock group, the tableau or the reserves the deal put it
// in, so that a case can stage it where play would have left it.
void TakeOutOfItsPile(int card);
