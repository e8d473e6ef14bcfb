// own
#include "core/files/data_folder.h"
#include "core/services/message_box.h"
#include "core/files/safe_file.h"

// Qt
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

// std
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FolderRoots g_folderRoots;
std::string g_dataFolder;
bool g_pointerProblemReported = false;

std::string DataFolderWithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string Latin1FromQtPath(const QString& path)
{
    const QByteArray bytes = path.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string UserHomeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? DataFolderWithSlash(home) : std::string();
}

// An XDG base folder: the variable when it holds an absolute path, else home + the fallback.
std::string XdgBaseFolder(const char* variable, const char* homeRelative)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return DataFolderWithSlash(value);
    const std::string home = UserHomeFolder();
    return home.empty() ? std::string() : home + homeRelative;
}

bool PathExistsOnDisk(const std::string& path)
{
    struct stat st {};
    return ::stat(NativePath(path).c_str(), &st) == 0;
}

bool MakeFolderWithParents(const std::string& folder)
{
    return QDir().mkpath(QString::fromLatin1(folder.data(), static_cast<qsizetype>(folder.size())));
}

std::string PointerFirstLine(const std::string& bytes)
{
    const auto end = bytes.find_first_of("\r\n");
    return end == std::string::npos ? bytes : bytes.substr(0, end);
}

std::string TrimPointerBlanks(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

void ReportPointerProblemOnce(const std::string& text)
{
    if (g_pointerProblemReported)
        return;
    g_pointerProblemReported = true;
    ShowInfo(text);
}

}  // namespace

void SetFolderRoots(const FolderRoots& roots)
{
    g_folderRoots = roots;
    g_pointerProblemReported = false;
}

void ResetFolderRoots()
{
    g_folderRoots = FolderRoots{};
    g_pointerProblemReported = false;
}

std::string ProgramFolder()
{
    if (!g_folderRoots.program.empty())
        return DataFolderWithSlash(g_folderRoots.program);
    if (QCoreApplication::instance())
        return DataFolderWithSlash(Latin1FromQtPath(QCoreApplication::applicationDirPath()));
    return "./";
}

std::string AppDataFolder()
{
    if (!g_folderRoots.appData.empty())
        return DataFolderWithSlash(g_folderRoots.appData);
    return XdgBaseFolder("XDG_DATA_HOME", ".local/share/");
}

std::string PersonalFolder()
{
    if (!g_folderRoots.documents.empty())
        return DataFolderWithSlash(g_folderRoots.documents);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? UserHomeFolder() : DataFolderWithSlash(Latin1FromQtPath(documents));
}

std::string ConfigFolder()
{
    const std::string root = !g_folderRoots.config.empty() ? DataFolderWithSlash(g_folderRoots.config)
                                                           : XdgBaseFolder("XDG_CONFIG_HOME", ".config/");
    return root.empty() ? ProgramFolder() : root + "Quorvane/";
}

std::string DataFolderPointerFile() { return ConfigFolder() + DataFolderPointerName; }

std::string DefaultDataFolder()
{
    const std::string appData = TrimPointerBlanks(AppDataFolder());
    if (!appData.empty())
        return DataFolderWithSlash(appData) + "Quorvane/";
    return ProgramFolder() + "Data/";
}

bool IsWritableFolder(const std::string& folder)
{
    if (folder.empty() || !MakeFolderWithParents(folder))
        return false;
    std::string probe = NativePath(DataFolderWithSlash(folder)) + ".write-probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "x", 1) == 1;
    ::close(fd);
    ::unlink(probe.c_str());
    return written;
}

bool WriteDataFolderPointer(const std::string& folder, std::string* error)
{
    const std::string pointer = DataFolderPointerFile();
    if (!MakeFolderWithParents(ConfigFolder())) {
        if (error)
            *error = "cannot create the folder " + ConfigFolder();
        return false;
    }
    const std::string line = folder.empty() ? std::string(DefaultDataFolderMarker) : folder;
    return WriteFileAtomically(pointer, line + "\r\n", error);
}

std::string GetDataFolder()
{
    const std::string pointer = DataFolderPointerFile();
    std::string candidate;
    if (!PathExistsOnDisk(pointer)) {
        // An older installation kept its records in the program folder.
        const std::string oldData = ProgramFolder() + "data/";
        candidate = PathExistsOnDisk(oldData + "cfg.dat") ? oldData : std::string(DefaultDataFolderMarker);
        if (!WriteDataFolderPointer(candidate == DefaultDataFolderMarker ? std::string() : candidate))
            ReportPointerProblemOnce("Error saving the file: " + pointer);
    } else {
        candidate = TrimPointerBlanks(PointerFirstLine(
            ReadFileBytes(pointer, FileLinks::Follow, FileReadLimit::Pointer).value_or(std::string())));
    }
    if (candidate.empty() || candidate.compare(0, 21, DefaultDataFolderMarker) == 0)
        return DefaultDataFolder();
    candidate = DataFolderWithSlash(candidate);
    if (candidate[0] != '/' || !IsWritableFolder(candidate)) {
        const std::string fallback = DefaultDataFolder();
        ReportPointerProblemOnce("The data folder named in " + pointer + " cannot be used:\r" + candidate +
                                 "\rThe default data folder is used instead:\r" + fallback);
        return fallback;
    }
    return candidate;
}

std::string DataFolder() { return g_dataFolder; }

void SetDataFolder(const std::string& folder) { g_dataFolder = DataFolderWithSlash(folder); }

bool SetUpDataFolder()
{
    const std::string folder = GetDataFolder();
    SetDataFolder(folder);
    if (IsWritableFolder(folder))
        return true;
    ShowInfo("The data folder cannot be created or written:\r" + folder +
             "\rStatistics, saved games and preferences cannot be kept until this is mended.");
    return false;
}
