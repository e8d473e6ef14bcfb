// own
#include "core/services/file_dialogs.h"

namespace {

class NoFileDialogs final : public IFileDialogs {
public:
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return std::nullopt; }
};

NoFileDialogs g_noFileDialogs;
IFileDialogs* g_fileDialogs = &g_noFileDialogs;

}  // namespace

IFileDialogs& Services::FileDialogs() { return *g_fileDialogs; }

void Services::SetFileDialogs(IFileDialogs* dialogs) { g_fileDialogs = dialogs != nullptr ? dialogs : &g_noFileDialogs; }
