// own
#include "core/services/message_box.h"
#include "core/services/services.h"

void ShowInfo(const std::string& text)
{
    Services::Messages().Show(text, ProgramTitle, MessageButtons::Ok, MessageIcon::Information);
}

void Beep(int) { Services::Messages().Beep(); }
