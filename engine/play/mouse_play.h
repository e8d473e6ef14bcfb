#pragma once
// Play with the mouse on the card table: what a press means (PlayMouseDown: the stock click, the
// click and right-click plays, the click rules of the special families, picking cards up as a
// drag image or selecting a card in click-to-move mode), the drag (TableMouseMove) and the release
// (PlayMouseUp: the stock release, the drop or the second click of a two-click move, the flight
// home of a refused card, then the fill and automatic play).
//
// Points are window coordinates of the table (the scroll shift already applied). The main window
// calls these through its engine routes; the space key is a left press at StockPressPoint
// followed by PlayMouseUp (0, 0); the hints' move finder presses tableau tops, the stock (where
// StockPressPoint puts it) and the second waste and reads the result.

// own
#include "platform/pixel_rect.h"

// std
#include <cstdint>
#include <functional>
#include <string>

namespace MouseButton {
inline constexpr int Left = 0;
inline constexpr int Right = 1;
}  // namespace MouseButton

// True when something was played. button: MouseButton::Left or Right (any other value takes
// neither branch); ctrl: the Ctrl key is held.
bool PlayMouseDown(int button, bool ctrl, int x, int y);
// The point a press turns stock pile `pile` at (0 the stock, 2 the second waste that some families
// press): one pixel inside the pile's place, or, for a stock that lies off the table and turns
// cards to the waste, inside the waste's place (a press there that takes no card up, the waste
// empty or face down, turns the hidden stock). False when no press turns the pile now: the game
// has no such place (x and y then hold the pile's own place), or its hidden stock's waste shows a
// card that a press there takes up (x and y then hold the waste's point, where a player presses).
bool StockPressPoint(int pile, int& x, int& y);
void TableMouseMove(int x, int y);
void PlayMouseUp(int x, int y);

// What every release runs once its drop or click is done: the emptied piles filled where the rules
// fill them, then, with automatic play on, the cards that may go to the foundations, the piles
// filled again after each pass. A move played by other means than a release runs it too.
void FillAndAutoplayAfterRelease();

// Whether the table changed since the player made the last press that reached play: its release
// (or the press itself) moved cards, by the automatic play after a mouse-up or in a game that plays
// clicked cards, or cards moved while the press waited to be handled (a card's flight holds the
// player's input back). A double click whose first click came so makes no second move.
bool TableChangedSincePress();
// The moment on the program's clock at which the player made the press that PlayMouseDown handles
// next; a press without it counts as made when it is handled. The window's mouse handler tells it.
void NotePressMadeAt(std::int64_t tickMs);

// A press that the player made while something else ran must not leave state behind for the next
// gesture: a card still lifted flies home, a pressed stock comes up, a click-to-move selection
// ends. Ending a hint display or the demonstration calls it.
void ReleasePendingGesture();

// Where a card shown whole by a right press lies (0, 0: none); the mouse-up covers it again.
extern int RevealX;
extern int RevealY;

// What the selection games do with a click; they plug in here. Without them a click of a
// selection game does nothing. (The redeal and the stock hint are the stock actions' steps.)
struct MousePlaySteps {
    // A click of a selection game (any game whose SelectionSum is not 0) that qualifies for it.
    std::function<void(int button, const std::string& pileName, int card, const PixelRect& rect)> selectionClick;
    // The card joins the removal selection, or leaves it.
    std::function<void(int card, const PixelRect& rect)> toggleRemovalSelection;
    // The card of a row game may be taken (nothing lies over it).
    std::function<bool(int card)> isRowCardUncovered;
    // The removal selection holds a card.
    std::function<bool()> hasRemovalSelection;
};
MousePlaySteps& CurrentMousePlaySteps();

// Whether a press on a card of the named pile reaches the selection rules of a game whose
// SelectionSum is not 0 (left: the left button).
bool SelectionClickQualifies(bool left, const std::string& pileName);
// Whether a left press on a tableau card of the families that pair the cards of rows selects it:
// a top card in the family that adds up to fourteen, else a card no card of the next row covers.
bool RowCardMayBeSelected(int card);
// Whether a press on the stock adds its top card to a removal selection already begun (with none
// begun, the press turns the card onto the waste): the families that pair the cards of rows.
bool StockTopJoinsSelection(int family);
// Whether a left press on a face-up card under the top of tableau pile n (from 1) lets its run go,
// where the press asks the run itself: in a game of no special family whose piles are not laid out
// as a grid or in slots, the run must follow the pile's own rule (IsRunInSequence) and the game's
// rule of runs must let it move (CanMoveRun). True for every other card and game, whose press
// decides by rules of its own.
bool PressLetsRunGo(int card, int n);
