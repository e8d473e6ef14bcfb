// own
#include "engine/model/table_changes.h"
#include "platform/waits.h"

namespace {

int tableChangeCounter = 0;

}  // namespace

int TableChangeCount() { return tableChangeCounter; }

void NoteTableChanged() { ++tableChangeCounter; }

bool WaitWithMessagesUnchanged(int ms)
{
    const int before = tableChangeCounter;
    WaitWithMessages(ms);
    return tableChangeCounter == before;
}
