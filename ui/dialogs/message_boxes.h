#pragma once
// The program's message boxes on the desktop: the message-box service the program installs at
// start-up (tests keep the scripted fakes). Texts are Latin-1 with "\r" line breaks.

// own
#include "core/services/services.h"

class QtMessageBoxes final : public IMessageBoxes {
public:
    MessageResult Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                       MessageIcon icon) override;
    void Beep() override;
};
