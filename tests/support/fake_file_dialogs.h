#pragma once
// Scripted file choosers: each call records its request and takes the next scripted answer (an
// empty answer, or none left, means the player cancelled). Installed for the guard's lifetime.

// own
#include "core/services/file_dialogs.h"

// std
#include <deque>
#include <optional>
#include <string>
#include <vector>

class FakeFileDialogs final : public IFileDialogs {
public:
    std::deque<std::string> saveAnswers;
    std::deque<std::string> openAnswers;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<FileDialogRequest> openRequests;

    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override
    {
        saveRequests.push_back(request);
        return Next(saveAnswers);
    }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override
    {
        openRequests.push_back(request);
        return Next(openAnswers);
    }

private:
    static std::optional<std::string> Next(std::deque<std::string>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        std::string answer = answers.front();
        answers.pop_front();
        if (answer.empty())
            return std::nullopt;
        return answer;
    }
};

class ScopedFakeFileDialogs {
public:
    ScopedFakeFileDialogs() { Services::SetFileDialogs(&dialogs); }
    ~ScopedFakeFileDialogs() { Services::SetFileDialogs(nullptr); }
    ScopedFakeFileDialogs(const ScopedFakeFileDialogs&) = delete;
    ScopedFakeFileDialogs& operator=(const ScopedFakeFileDialogs&) = delete;

    FakeFileDialogs dialogs;
};
