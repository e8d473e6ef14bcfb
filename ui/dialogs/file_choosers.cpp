// own
#include "ui/dialogs/file_choosers.h"
#include "core/services/message_box.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// "Name (*.ext)" as Qt writes a filter.
QString QtFilterOf(const FileDialogRequest& request) { return QString::fromLatin1(request.filter.c_str()); }

std::optional<std::string> RunFileChooser(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), QString::fromLatin1(request.title.c_str()),
                       QString::fromLatin1(ExistingStartFolder(request.folder).c_str()), QtFilterOf(request));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromLatin1(request.defaultExtension.c_str()));
    // The caller asks about an existing file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.proposedName.empty())
        dialog.selectFile(QString::fromLatin1(request.proposedName.c_str()));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().first();
        // Paths are Latin-1 inside the program; a name it cannot hold is refused here.
        if (QString::fromLatin1(chosen.toLatin1()) == chosen)
            return chosen.toLatin1().toStdString();
        ShowInfo("The name of this file or folder holds characters that Quorvane cannot use. Please choose "
                 "another name.");
    }
}

}  // namespace

std::string ExistingStartFolder(const std::string& folder)
{
    QString path = QDir::cleanPath(QString::fromLatin1(folder.c_str()));
    while (!path.isEmpty() && QDir::isAbsolutePath(path) && !QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo(path).isDir())
        path = QDir::homePath();
    // The Latin-1 path of a folder above one the program could name.
    return path.toLatin1().toStdString();
}

std::optional<std::string> QtFileDialogs::ChooseFileToSave(const FileDialogRequest& request)
{
    return RunFileChooser(request, QFileDialog::AcceptSave);
}

std::optional<std::string> QtFileDialogs::ChooseFileToOpen(const FileDialogRequest& request)
{
    return RunFileChooser(request, QFileDialog::AcceptOpen);
}
