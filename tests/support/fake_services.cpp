// own
#include "tests/support/fake_services.h"

MessageResult FakeMessages::Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                                 MessageIcon)
{
    shown.push_back({text, caption, buttons});
    if (!answers.empty()) {
        const MessageResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? MessageResult::Yes
                                                                                      : MessageResult::Ok;
}

std::vector<std::string> FakeMessages::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& s : shown)
        texts.push_back(s.text);
    return texts;
}

int FakeRandom::Random(int range)
{
    if (range <= 0)
        return 0;
    if (script.empty())
        return 0;
    const int value = script.front();
    script.pop_front();
    return ((value % range) + range) % range;
}

ScopedFakeServices::ScopedFakeServices()
{
    Services::SetMessages(&messages);
    Services::SetClock(&clock);
    Services::SetRng(&rng);
}

ScopedFakeServices::~ScopedFakeServices()
{
    Services::SetMessages(nullptr);
    Services::SetClock(nullptr);
    Services::SetRng(nullptr);
}
