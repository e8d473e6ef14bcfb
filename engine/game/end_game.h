#pragma once
// The end of a game: its result decided (the win flag, a target score, the move limits of two
// families), the clock stopped, the result handed to the records (game log, progress record,
// statistics, Internet values, hi-score list, multi-player totals), the winning animation and
// what follows a won game (the game-won dialog, the open-a-game dialog or the series' next game).
//
// An end that comes up in the middle of an action (inside the drawing of the table or a score
// update) must not open its boxes and dialogs there: such code asks with RequestGameEnd, and the
// end is carried out when the outermost action (a ScopedGameAction) returns.

// Ends the running game and records it. False, with nothing recorded, when no game is in progress;
// else true when the game was won.
bool EndGame();
// Whether the last game EndGame ended was won; false before any end. A caller that plays a move
// which may end the game (the solver) reads the result here, after EndGame has cleared the win flag.
bool LastGameEndWon();
// The number of moves within which a game of `family` must be won (the game ends lost beyond it);
// 0 for a family without such a limit.
int FamilyMoveLimit(int family);

// The bookmark of the deal dies with it: its file is deleted, the setting emptied and "Go to
// bookmark" disabled.
void DropBookmark();

// Marks an action of the engine (a deal, a move, an automatic pass) for its length. The outermost
// one carries out a game end requested meanwhile when it returns normally; when it is left by an
// exception the request stays for the next action's end.
class ScopedGameAction {
public:
    ScopedGameAction();
    ~ScopedGameAction() noexcept(false);
    ScopedGameAction(const ScopedGameAction&) = delete;
    ScopedGameAction& operator=(const ScopedGameAction&) = delete;
};

// True while a ScopedGameAction is alive.
bool IsGameActionRunning();
// Ends the game at once when no action runs, else when the outermost action returns.
void RequestGameEnd();
// A requested end is waiting for its action to return.
bool IsGameEndPending();
// EndGame is recording the game that ends: its dialogs may let the table be drawn and scored again
// meanwhile, and what that finds (a lost test) must not end the same game a second time.
bool IsGameEnding();

// A restart deals the same deal again after its result was recorded: that deal's end records
// nothing more unless the table changed first. Every deal forgets the note.
void NoteDealResultRecorded();
void ForgetDealResultRecorded();
// Forgets a waiting end and the action count (tests start from it).
void ResetGameActions();
