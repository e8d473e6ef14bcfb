#pragma once
// Hints and the demonstration's move finder. SuggestMove does not search the game by its own
// rules: it offers candidate cards, in a fixed order, to the automatic-move machinery that mouse
// play uses (automatic play, the fill of empty piles, the clicked-card move, the stock click),
// and TutorMode tells that machinery what to do with the first move it would make: in a hint
// (TutorMode 1) the move is only shown, with an arrow on the window; in the demonstration
// (TutorMode 3) the demonstration window says what happens and the move is made.
//
// Filters keep the finder from proposing useless or repeated moves: a card that already sits in
// sequence, a pile's only card to an empty pile, and the moves of the hint history (the last 30
// moves shown, each one a HintMove; a move is also refused when it would undo one of them).

// own
#include "engine/hints/legal_actions.h"
#include "platform/pixel_rect.h"

// std
#include <map>
#include <string>
#include <vector>

// One move of the hint history: the card (0 for the stock hint), where it lay and where it goes.
// Location kinds: 4 tableau pile, 6 reserve, 3 the waste, -1 anywhere else (index 0). Target
// kinds: 5 foundation, 4 tableau pile, 6 reserve (index always 0), 3 the waste or second waste,
// 0 the stock group (index: the stock-group pile).
struct HintMove {
    int card = 0;
    int fromKind = -1;
    int fromIndex = 0;
    int toKind = 0;
    int toIndex = 0;
    bool operator==(const HintMove&) const = default;
};

inline constexpr std::size_t HintHistoryLength = 30;

// The move finder: demo false shows one legal move (TutorMode 1), demo true makes one
// demonstration move. True when a move was shown or made; false, in a hint, after "No other
// moves." was shown (and the history is then empty, so the next request starts from the
// beginning).
bool SuggestMove(bool demo);

// The drop routine's hook: shows the arrow of a move from the source rectangle to the target
// rectangle (window coordinates), or in the demonstration its description. False when the move is
// not useful (it is then treated as refused).
bool ShowHintArrow(int card, int kind, int index, const PixelRect& source, const PixelRect& target);
// The hint at a stock-group pile (0 stock, 1 waste, 2 second waste).
void ShowStockHint(int pile);
// An arrow pointing up at the card whose top-left corner is (x, y) (a card to turn face up).
void ShowCardHintArrow(int x, int y);

bool IsHintMoveUseful(int card, int kind, int index);
// True unless a tableau pile of two or more cards has a face-up top card that does not sit on the
// card below it by the pile's rule.
bool AllTableauTopsBuilt();

void RecordHintMove(int card, int kind, int index);
bool WasHintMoveSuggested(int card, int kind, int index);
// False only when the newest hint moved this card to another target.
bool IsLastHintMove(int card, int kind, int index);
// all: empty; otherwise, unless the demonstration runs, only the newest move is kept.
void ClearHintHistory(bool all);
const std::vector<HintMove>& HintHistory();
// Puts back a history taken from HintHistory: a hint asked for in the middle of a demonstration
// leaves the demonstration's memory of its own moves as it was.
void RestoreHintHistory(const std::vector<HintMove>& history);

// Ends a hint (TutorMode 1), or with force anything the hint or the demonstration had under way:
// the demonstration window is closed and its menu item enabled again, a pressed stock comes up,
// a selection ends, and the window shows the back buffer again (which removes the arrow).
void StopHintMode(bool force);

// Installs the finder's hooks into the drop routine, the stock actions and the play steps.
void InstallHints(bool on);

// --- The demonstration, one complete step at a time
enum class DemoStepResult {
    Moved,  // one move was made
    Ended,  // no move is left, or the game is over
    Stuck,  // the demonstration came back to a position it had reached, or passed the step cap
};
inline constexpr int DemoStepCap = 2000;
// The demonstration gives up as stuck when it has made this many steps through new positions
// without getting any further.
inline constexpr int DemoStallSteps = 500;

// How far a deal has got, as the demonstration judges it: cards out of play (on the foundations
// and the second waste), face-down cards left on the tableau and the reserves, cards left in the
// stock. Each can get better only a bounded number of times.
struct DemoProgress {
    int outOfPlay = 0;
    int faceDown = 0;
    int stock = 0;
};
DemoProgress MeasureDemoProgress();

// Counts the steps of one demonstration run and the positions it has passed through.
class DemoRun {
public:
    explicit DemoRun(int stepCap = DemoStepCap) : stepCap_(stepCap) {}

    // Makes one demonstration move (TutorMode must be 3): the finder's, or when it finds none the
    // first action of the legal actions' list. It never takes a card back to a place the card left
    // in this run, nor takes a card off a foundation; it stops as stuck when it is back at a
    // position it has reached before (piles alike taken in any order) and when it wanders on
    // without getting further (DemoStallSteps).
    DemoStepResult Step();
    int Steps() const { return steps_; }

private:
    // True when the position is further on than any before it in this run (and notes it).
    bool GotOn();

    int stepCap_;
    int steps_ = 0;
    std::map<std::string, int> seen_;
    // Every card move made in this run, in order (the finder's and the list's).
    std::vector<HintMove> made_;
    bool measured_ = false;
    DemoProgress best_;
    int stepsSinceProgress_ = 0;
};

// The whole position of the table (every pile with the face of every card) as one text.
std::string PositionKey();
// The position up to the order of piles that the rules treat alike (sorted): cards moved round
// between such piles (a run moved to an empty column and on to another) give a position already
// seen, which the demonstration counts as going round.
std::string DemoPositionKey();

// Piles whose order does not matter to the rules: the tableau piles of a game without a family of
// its own (or of a family that reads no pile's place, FamilyIgnoresPilePlaces) whose piles share
// every rule, and the reserves that hold one card each.
struct AlikePiles {
    bool tableau = false;
    bool reserves = false;
};
AlikePiles FindAlikePiles();
