// own
#include "core/data_folder.h"
#include "core/message_box.h"
#include "core/safe_file.h"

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

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string FromQtPath(const QString& path)
{
    const QByteArray bytes = path.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? WithSlash(home) : std::string();
}

// An XDG base folder: the variable when it holds an absolute path, else home + the fallback.
std::string XdgFolder(const char* variable, const char* homeRelative)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return WithSlash(value);
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + homeRelative;
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(NativePath(path).c_str(), &st) == 0;
}

bool MakeFolder(const std::string& folder)
{
    return QDir().mkpath(QString::fromLatin1(folder.data(), static_cast<qsizetype>(folder.size())));
}

std::string FirstLineOf(const std::string& bytes)
{
    const auto end = bytes.find_first_of("\r\n");
    return end == std::string::npos ? bytes : bytes.substr(0, end);
}

std::string TrimTrailingBlanks(std::string text)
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
        return WithSlash(g_folderRoots.program);
    if (QCoreApplication::instance())
        return WithSlash(FromQtPath(QCoreApplication::applicationDirPath()));
    return "./";
}

std::string AppDataFolder()
{
    if (!g_folderRoots.appData.empty())
        return WithSlash(g_folderRoots.appData);
    return XdgFolder("XDG_DATA_HOME", ".local/share/");
}

std::string PersonalFolder()
{
    if (!g_folderRoots.documents.empty())
        return WithSlash(g_folderRoots.documents);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? HomeFolder() : WithSlash(FromQtPath(documents));
}

std::string ConfigFolder()
{
    const std::string root =
        !g_folderRoots.config.empty() ? WithSlash(g_folderRoots.config) : XdgFolder("XDG_CONFIG_HOME", ".config/");
    return root.empty() ? ProgramFolder() : root + "Quorvane/";
}

std::string DataFolderPointerFile() { return ConfigFolder() + DataFolderPointerName; }

std::string DefaultDataFolder()
{
    const std::string appData = TrimTrailingBlanks(AppDataFolder());
    if (!appData.empty())
        return WithSlash(appData) + "Quorvane/";
    return ProgramFolder() + "Data/";
}

bool IsWritableFolder(const std::string& folder)
{
    if (folder.empty() || !MakeFolder(folder))
        return false;
    std::string probe = NativePath(WithSlash(folder)) + ".write-probe-XXXXXX";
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
    if (!MakeFolder(ConfigFolder())) {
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
    if (!FileExists(pointer)) {
        // An older installation kept its records in the program folder.
        const std::string oldData = ProgramFolder() + "data/";
        candidate = FileExists(oldData + "cfg.dat") ? oldData : std::string(DefaultDataFolderMarker);
        if (!WriteDataFolderPointer(candidate == DefaultDataFolderMarker ? std::string() : candidate))
            ReportPointerProblemOnce("Error saving the file: " + pointer);
    } else {
        candidate = TrimTrailingBlanks(FirstLineOf(ReadFileBytes(pointer).value_or(std::string())));
    }
    if (candidate.empty() || candidate.compare(0, 21, DefaultDataFolderMarker) == 0)
        return DefaultDataFolder();
    candidate = WithSlash(candidate);
    if (candidate[0] != '/' || !IsWritableFolder(candidate)) {
        const std::string fallback = DefaultDataFolder();
        ReportPointerProblemOnce("The data folder named in " + pointer + " cannot be used:\r" + candidate +
                                 "\rThe default data folder is used instead:\r" + fallback);
        return fallback;
    }
    return candidate;
}

std::string DataFolder() { return g_dataFolder; }

void SetDataFolder(const std::string& folder) { g_dataFolder = WithSlash(folder); }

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
