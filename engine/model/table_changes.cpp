// own
#include "engine/model/table_changes.h"
#include "core/services/services.h"
#include "platform/waits.h"

namespace {

int tableChangeCounter = 0;
std::int64_t lastTableChangeMs = -1;

}  // namespace

int TableChangeCount() { return tableChangeCounter; }

void NoteTableChanged()
{
    ++tableChangeCounter;
    lastTableChangeMs = Services::Clock().TickMs();
}

std::int64_t LastTableChangeMs() { return lastTableChangeMs; }

bool WaitWithMessagesUnchanged(int ms)
{
    const int before = tableChangeCounter;
    WaitWithMessages(ms);
    return tableChangeCounter == before;
}
