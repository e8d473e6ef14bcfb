#pragma once
// The drop of moving cards, shared by mouse play and automatic moves: which piles a dropped picture
// overlaps (FindDropTargets), the test of each by the rules and the move of the first that accepts
// (TryDrop, DropOnPileKind), an automatic move of one card or run (PickUpCard) as right clicks,
// double clicks, click-to-play games, automatic play and hints use it, and the flight of a refused
// card back to its place (ReturnDraggedCard).
//
// Rectangles are window coordinates (left, top, right, bottom). Pile kinds are those of the table
// model: 2 the waste, 4 a tableau pile, 5 a foundation, 6 a reserve; a candidate of kind -1 or 0
// accepts nothing. A candidate's index is the pile's index from 0; for slot tableaux (fan type 9)
// it is (pile index + 1) x 100 + slot index.

// own
#include "platform/pixel_rect.h"

// std
#include <array>
#include <functional>
#include <string>

struct DropCandidate {
    int kind = -1;
    int index = 0;
};
using DropCandidates = std::array<DropCandidate, 4>;

// The piles whose card place the rectangle touches, the largest overlap first; between equal
// overlaps the higher kind (reserve, foundation, tableau, waste), and within a kind the higher
// index. At most four; the rest stay empty (kind -1). True when at least one was found.
bool FindDropTargets(int left, int top, int right, int bottom, DropCandidates& candidates);

// Offers the card (with the run above it unless one card is being moved) to the candidates in
// order: the overlapped piles when kind is -1, else the one pile (kind, index). True when a move
// was carried out (or, in a hint, shown).
//   prepareImage: the table behind the card and the drag image are made ready first (the card was
//                 never lifted: a click move or an automatic move);
//   animate:      the card flies to its target;
//   automatic:    an automatic move ("Dest_Autoplay" on foundations; the game is not counted);
//   hintFilter:   after a hint, the hinted card may only go to the hinted target.
bool TryDrop(int card, int left, int top, int right, int bottom, bool prepareImage, bool animate, bool automatic,
             bool hintFilter, int kind, int index);
// One candidate: its place must be touched by the rectangle and its rules must accept the card.
bool DropOnPileKind(int card, int left, int top, int right, int bottom, bool prepareImage, bool animate, bool automatic,
                    bool hintFilter, int kind, int index);

// An automatic move of the card at the rectangle: offered to the foundations, then the tableau
// piles (those holding cards before the empty ones), the reserves and the waste. single: the card
// alone, else the run from it to the top of its tableau pile. True when a move was made.
bool PickUpCard(int card, int left, int top, int right, int bottom, bool toFoundations, bool toReserves, bool toTableau,
                bool automatic, bool single, bool hintFilter);

// A card played by a double click, a right click or a plain click in the games that play clicked
// cards, by the player's preferences for the kind of click. True when a move was made.
bool AutoMoveClickedCard(bool doubleClick, bool rightClick, bool checkRules, bool reservesAllowed,
                         const std::string& pileName, int card, int left, int top, int right, int bottom);
void RightClickMove(const std::string& pileName, int card, int left, int top, int right, int bottom);
// The double click at the last mouse-down point (MouseDownX, MouseDownY).
void DoubleClickMove(bool doubleClick, bool checkRules);

// --- The families whose cards lie in fixed places (gaps, a board, a row of pairs)
// Whether the game is one of them: a drop there moves at once, into the place it lands on.
bool IsPositionedFamily(int family);
// The drop of the card onto place `slot` (from 1) of tableau pile `pile`, by the family's own rule
// (for the row of pairs, the slot counts the row's cards; for the row that closes up, its places);
// true when the card was taken.
bool DropOnTableauPlace(int card, int pile, int slot);
// While a PlaceDropQuestion lives, the families' place drops only answer whether their rule takes
// the card: nothing moves, nothing is drawn or counted. The list of legal actions asks this way.
bool AskingPlaceDrops();
class PlaceDropQuestion {
public:
    PlaceDropQuestion();
    ~PlaceDropQuestion();
    PlaceDropQuestion(const PlaceDropQuestion&) = delete;
    PlaceDropQuestion& operator=(const PlaceDropQuestion&) = delete;

private:
    bool was_;
};

// Whether the last TryDrop has already sent the moving card home (a tableau drop refused while the
// stock holds cards), so that the caller does not send it a second time.
bool LastDropReturnedCard();

// The picked-up card flies back to its own pile and is set down there. A card that lies on no pile
// is not animated.
void ReturnDraggedCard(int card);
// The flight back when the pile (its card string, name and index) holds the card; false when not.
bool AnimateCardBack(int card, const std::string& pile, const std::string& pileName, int index, int y, int x);

// Hints and the demonstration plug in here: showing the arrow of a move the drop would make, and
// whether a move is the one the last hint showed. Without them no hint is shown (the move is not
// useful) and every move counts as the hinted one.
struct DropHintSteps {
    std::function<bool(int card, int kind, int index, const PixelRect& source, const PixelRect& target)> showHintArrow;
    std::function<bool(int card, int kind, int index)> isLastHintMove;
    // Which piles a card picked up is offered to, by the arrow's kind and index; every pile when
    // unset. A caller whose arrow takes only one target leaves out the offers the arrow would
    // refuse anyway: each asks the pile's rules first.
    std::function<bool(int kind, int index)> offersPile;
};
void SetDropHintSteps(DropHintSteps steps);
const DropHintSteps& CurrentDropHintSteps();
// The installed hint arrow; false when none is installed.
bool ShowHintArrowForDrop(int card, int kind, int index, const PixelRect& source, const PixelRect& target);

// --- Click-to-move selection
// The selected card (ClickSelectedCard) carries a mark, the inverted picture of the card. The mark
// is drawn and removed here, always at the place where it was drawn.
void ShowSelectionMark(int left, int top, int right, int bottom);
// Removes the mark when one is shown (the table has not been redrawn since) and forgets it.
void RemoveSelectionMark();
bool IsSelectionMarkShown();
// Ends a click-to-move selection: the mark comes off the card that carries it, and the selected
// card and the click step are cleared. Undo, a new deal, a hint and every other move of a card
// call it before they change the table.
void CancelClickSelection();
