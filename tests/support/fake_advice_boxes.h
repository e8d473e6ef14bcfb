#pragma once
// Scripted advice boxes: record what was shown and answer from a script. Install with
// ScopedFakeAdviceBoxes.

// own
#include "core/services/advice_boxes.h"

// std
#include <deque>
#include <string>
#include <vector>

class FakeAdviceBoxes final : public IAdviceBoxes {
public:
    struct Shown {
        std::string text;
        bool confirmation;  // ConfirmAdvice (else ShowAdvice)
        int picturePage;    // ShowAdvice only
        bool withCancel;    // ConfirmAdvice only
    };
    std::vector<Shown> shown;
    std::deque<AdviceAnswer> answers;  // taken in order; when empty: OK, box not ticked

    AdviceAnswer ShowAdvice(const std::string& text, int picturePage) override
    {
        shown.push_back({text, false, picturePage, false});
        return Next();
    }
    AdviceAnswer ConfirmAdvice(const std::string& text, bool withCancel) override
    {
        shown.push_back({text, true, 0, withCancel});
        return Next();
    }

private:
    AdviceAnswer Next()
    {
        if (answers.empty())
            return {};
        const AdviceAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class ScopedFakeAdviceBoxes {
public:
    ScopedFakeAdviceBoxes() { Services::SetAdviceBoxes(&boxes); }
    ~ScopedFakeAdviceBoxes() { Services::SetAdviceBoxes(nullptr); }
    ScopedFakeAdviceBoxes(const ScopedFakeAdviceBoxes&) = delete;
    ScopedFakeAdviceBoxes& operator=(const ScopedFakeAdviceBoxes&) = delete;

    FakeAdviceBoxes boxes;
};
