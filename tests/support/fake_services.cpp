// own
#include "tests/support/fake_services.h"

// std
#include <cstdint>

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
    if (const auto own = scriptByRange.find(range); own != scriptByRange.end() && !own->second.empty()) {
        const int value = own->second.front();
        own->second.pop_front();
        return ((value % range) + range) % range;
    }
    if (script.empty()) {
        if (!varied)
            return 0;
        // A 64-bit linear congruential step; its high bits are well spread.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(range));
    }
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
