#pragma once
// The two event logs that travel with the undo and redo histories. Each is a text of groups, every
// group ended by a comma: one group per recorded move, empty or holding 3-digit event codes.
// Example: ",,002,,004," holds five groups, the third and the fifth with one code each.
// A log is addressed by number: 1 is the undo log, any other number the redo log.

// std
#include <string>

namespace CodeLog {
inline constexpr int Undo = 1;
inline constexpr int Redo = 2;
}  // namespace CodeLog

// Appends the group's text and a comma.
void AppendCodeGroup(int log, const std::string& group);
// Undo log only: drops its last group, then appends the code as 3 digits and a comma.
void ReplaceLastGroup(int code);
// Removes the last group; a log of one group (no comma before its last character) becomes empty.
void DropLastGroup(int log);
// Removes the group before the last one.
void DropGroupBeforeLast(int log);
// The last group's text without its comma.
std::string LastCodeGroup(int log);
// How many 3-digit codes of all groups equal the code.
int CountCodeInGroups(int log, int code);
// True when the last group holds the code.
bool CodeInLastGroup(int log, int code);

std::string GetCodeList(int log);
// Replaces the whole text (loading a saved game or a bookmark).
void SetCodeList(int log, const std::string& text);
void ClearCodeList(int log);
int CodeListLength(int log);
