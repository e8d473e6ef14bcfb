#pragma once
// A game laid out on a table without a window, played with the mouse routines as the main window
// would call them. A test loads a game of a catalogue (the fixture games by default, or the
// built-in ones), sets a position pile by pile, and plays gestures at the places where the cards
// are drawn:
//
//   LoadGame(FixtureGame::Klondike);
//   SetPosition({{"Fila1", {PlayCard(13, PlaySuit::Spades)}}, {"Fila2", {PlayCard(12, PlaySuit::Hearts)}}});
//   EXPECT_TRUE(DragCardToPile(PlayCard(12, PlaySuit::Hearts), "Fila1"));
//   EXPECT_TRUE(EveryCardOnceOnTable());
//
// The services, neighbours, card pictures and table metrics are fakes (the clock only moves when
// waited on, so flights take no time); the engine's own play steps, move execution and table
// drawing run for real into a back buffer and a window bitmap, or, after UseFakeTable, on a fake
// table of known card places that draws nothing. Piles are named as the table
// model names them: "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Fila" + n, "Dest" + n, "Appogg" + n.

// own
#include "platform/bitmap.h"
#include "tests/support/fake_card_art.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table.h"
#include "tests/support/fake_table_metrics.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Card codes: rank 1 (ace) to 13 (king) of a suit of the first deck; deck from 0 for the others.
namespace PlaySuit {
inline constexpr int Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3;
}  // namespace PlaySuit
constexpr int PlayCard(int rank, int suit, int deck = 0) { return deck * 52 + suit * 13 + rank; }

// Game codes of the fixture catalogue (tests/fixtures/games).
namespace FixtureGame {
inline constexpr int Klondike = 1;
inline constexpr int KlondikeByThrees = 2;
inline constexpr int Spider = 18;
inline constexpr int FortyThieves = 300;
}  // namespace FixtureGame

// The built-in catalogue (data/games).
std::string BuiltinGamesFolder();

class MousePlayFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plays on a FakeTable laid out as a small grid (tests/support/fake_table.h) instead of the real
    // layout and drawing: for play that does not depend on where the real layout puts the piles.
    // Call before LoadGame.
    void UseFakeTable() { useFakeTable_ = true; }
    // Loads the game and lays its table out, as a change of game does, with the table empty.
    void LoadGame(int code, const std::string& catalogueFolder = FixtureGamesFolder());
    // Deals the game for a game number, as a new deal does but without animation.
    void DealGame(const std::string& gameNumber = "0000000000001");

    // The table holds exactly these piles (cards bottom first, face up unless listed in faceDown);
    // every other card of the game's deck goes to the pile restTo (face down on the stock, face up
    // elsewhere), or nowhere when restTo is empty.
    struct PileCards {
        std::string pile;
        std::vector<int> cards;
    };
    void SetPosition(const std::vector<PileCards>& piles, const std::vector<int>& faceDown = {},
                     const std::string& restTo = "Mazzo");
    // The cards of a pile, bottom first ("000" gaps as 0).
    static std::vector<int> CardsOf(const std::string& pile);

    // --- Gestures, at window points of the table
    bool Press(int x, int y, bool right = false, bool ctrl = false);
    void MoveTo(int x, int y);
    void Release(int x, int y);
    // A point inside the visible part of the card (the top strip of a covered fanned card); false
    // when the card is on no pile that is drawn.
    bool CardPoint(int card, int& x, int& y) const;
    // The top-left corner of the place where a card dropped on the pile lands.
    static void DropPlace(const std::string& pile, int& x, int& y);
    // Press and release on the card without moving (left, right or with Ctrl).
    bool ClickCard(int card, bool right = false, bool ctrl = false);
    // A double click on the card as the table widget passes it on: press, release, the double
    // click, press, release.
    void DoubleClickCard(int card);
    // Picks the card up, drags it (in steps) so that its picture lies on the pile's landing place,
    // and drops it there; true when the card then lies on that pile.
    bool DragCardToPile(int card, const std::string& pile);
    // Drags the card's picture by (dx, dy) from where it was picked up and drops it.
    void DragCardBy(int card, int dx, int dy);
    // The space key: a left press one pixel inside the stock's origin (the waste's for a hidden
    // stock), then the release at (0, 0). Where the waste of a hidden stock shows a card, the
    // player's click on it instead: pressed and released at that point.
    bool PressStock();

    // --- What the game shows
    // Every card of the game's deck lies on the table exactly once, and nothing else does.
    ::testing::AssertionResult EveryCardOnceOnTable() const;
    int Moves() const;
    int UndoSteps() const;
    // Automatic play switched on (menu item ticked and enabled) or off.
    void UseAutoplay(bool on);

    ScopedFakeServices services;
    ScopedFakeNeighbours neighbours;
    ScopedDataFolder dataFolder;
    ScopedFakeTableMetrics metrics;
    ScopedFakeCardArt art;
    std::unique_ptr<ScopedGameFiles> games;
    Bitmap window;
    FakeTable fakeTable;

private:
    bool useFakeTable_ = false;
};
