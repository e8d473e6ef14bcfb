#pragma once
// Undo and redo over whole snapshots of the table. Before every recorded move the engine appends a
// snapshot of all 75 piles to the undo history; undo puts the current table on the redo history and
// restores the last undo snapshot, redo does the opposite. The event logs (UndoLog, RedoLog) keep
// one group per snapshot, in step with the histories, for the counters that the piles do not show.

// std
#include <array>
#include <string>
#include <vector>

// Four string lists in the order stock group (3 lines a snapshot), foundations (16), tableau piles
// (40) and reserves (16). Each line is a position line: 4 characters per card.
using SnapshotHistory = std::array<std::vector<std::string>, 4>;

// The undo history and the redo history. Both live for the whole run and are emptied by every new
// deal; saved games store and restore them.
extern SnapshotHistory PileHistory;
extern SnapshotHistory RedoHistory;

// The lines of one snapshot in each of the four lists.
inline constexpr std::array<int, 4> SnapshotLines{3, 16, 40, 16};

// The number of snapshots a history holds (the first list's lines divided by 3).
int SnapshotCount(const SnapshotHistory& history);
// Empties the four lists of a history.
void ClearHistory(SnapshotHistory& history);

// undoSide true: a snapshot of the table goes on the undo history with an empty UndoLog group, and
// UndoUsed is cleared (every recorded move calls it with (true, true) before it changes a pile).
// undoSide false, clearRedo true: the redo history and RedoLog are emptied (after every move made in
// play or by the demonstration). undoSide false, clearRedo false: a snapshot goes on the redo
// history with an empty RedoLog group (undo does this). The last two clear RedoUsed.
void PushUndoState(bool undoSide, bool clearRedo);

// Takes the last line off the history list and reads it into pile `index` of the pile list (the
// face flags of its cards with it). A history list without lines leaves the pile as it is.
void PopSnapshot(std::vector<std::string>& piles, std::vector<std::string>& history, int index);

// One undo (true) or one redo (false). Refused with a beep while no game is in progress, when the
// history to take back is empty, when undo is switched off (Undo_Enabled "2"), and in the one-step
// mode (Undo_Enabled "1") for a second undo or redo in a row.
void UndoRedoMove(bool undo);

// Merge the last n + 1 recorded steps into one undo step: n times the last snapshot is removed from
// the undo history and the UndoLog group before the last one with it, so that the step's own last
// group (where the caller may still write an event code) stays and the groups stay in step with the
// snapshots. The earliest snapshot of the merged steps remains, so one undo returns to the table as
// it was before the first of them. Every caller passes the flag true.
void DeleteLastSnapshots(bool flag, int n);
void DeletePreviousSnapshots(bool flag, int n);
