#pragma once
// A counter of the changes of the table. Every carried-out move raises it, and so does every other
// action that replaces the table (a new deal, undo, a loaded game). An action that lets waiting
// events through in the middle (a wait with messages) notes the count before the wait and goes on
// only when it is unchanged: a handler that ran meanwhile may have changed the table under it.

// std
#include <cstdint>

int TableChangeCount();
void NoteTableChanged();
// The moment of the last change on the program's clock (Services::Clock().TickMs()); -1 before any.
std::int64_t LastTableChangeMs();

// WaitWithMessages (ms), then true when the table was not changed meanwhile.
bool WaitWithMessagesUnchanged(int ms);
