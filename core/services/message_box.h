#pragma once
// The program's usual message box and the system beep, both through the message-box service so
// that tests can read what was shown.

// std
#include <string>

// Caption of the program's own message boxes.
inline constexpr char ProgramTitle[] = "Quorvane";

// Information icon, one OK button.
void ShowInfo(const std::string& text);
// The system beep. The type of the original message beep is kept in the signature for the
// callers; the desktop has one beep.
void Beep(int type = 0);
