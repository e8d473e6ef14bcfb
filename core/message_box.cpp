// own
#include "core/message_box.h"
#include "core/services.h"

void ShowInfo(const std::string& text)
{
    Services::Messages().Show(text, ProgramTitle, MessageButtons::Ok, MessageIcon::Information);
}

void Beep(int) { Services::Messages().Beep(); }
