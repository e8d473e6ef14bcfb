#pragma once
// The file choosers of the saved games: the program installs dialogs over Qt at start-up, tests
// install a scripted fake (tests/support/fake_file_dialogs.h). Until then no file is chosen.

// std
#include <optional>
#include <string>

// What one chooser shows: its title, the folder it opens in, the name it proposes (save only), and
// the filter ("Quorvane Game (*.gam)") with its default extension ("gam").
struct FileDialogRequest {
    std::string title;
    std::string folder;
    std::string proposedName;
    std::string filter;
    std::string defaultExtension;
};

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // The chosen path (Latin-1), or nothing when the player cancelled. The save chooser asks no
    // question about an existing file: its caller does.
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
};

namespace Services {
IFileDialogs& FileDialogs();
// Installs the choosers; nullptr puts back the default that chooses nothing. The caller keeps
// ownership.
void SetFileDialogs(IFileDialogs* dialogs);
}  // namespace Services
