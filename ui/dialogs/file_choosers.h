#pragma once
// The program's file choosers on the desktop: the file-dialog service the program installs at
// start-up (tests keep the scripted fakes).

// own
#include "core/services/file_dialogs.h"

// std
#include <string>

// The folder a chooser opens in: the asked folder when it exists, else the nearest folder above it
// that does, else the home folder (a chooser given a missing folder would open wherever the
// program was started from).
std::string ExistingStartFolder(const std::string& folder);

class QtFileDialogs final : public IFileDialogs {
public:
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
};
