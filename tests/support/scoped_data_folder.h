#pragma once
// A temporary home for a test: configuration, application-data, documents and program folders
// under one QTemporaryDir, and the run's data folder set to "<temp>/data/" (created). Everything
// is put back and removed when the guard ends; the real home folders are never touched.

// own
#include "core/files/data_folder.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// std
#include <string>

class ScopedDataFolder {
public:
    ScopedDataFolder() : savedDataFolder_(DataFolder())
    {
        root_ = dir_.path().toStdString() + "/";
        for (const char* sub : {"config", "appdata", "documents", "program", "data"})
            QDir().mkpath(QString::fromStdString(root_ + sub));
        SetFolderRoots({root_ + "config", root_ + "appdata", root_ + "documents", root_ + "program"});
        SetDataFolder(root_ + "data/");
    }
    ~ScopedDataFolder()
    {
        ResetFolderRoots();
        SetDataFolder(savedDataFolder_);
    }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    // The temporary root, ending with "/".
    const std::string& Root() const { return root_; }
    // The data folder, "<root>data/".
    std::string Data() const { return root_ + "data/"; }

private:
    QTemporaryDir dir_;
    std::string root_;
    std::string savedDataFolder_;
};
