#pragma once
// The program's file choosers on the desktop: the file-dialog service the program installs at
// start-up (tests keep the scripted fakes).

// own
#include "core/file_dialogs.h"

class QtFileDialogs final : public IFileDialogs {
public:
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
};
