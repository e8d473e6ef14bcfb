// own
#include "core/files/file_helpers.h"
#include "core/files/safe_file.h"

// Qt
#include <QDir>

// std
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void ExitProgramNow(int code) { std::exit(code); }

FatalExitHandler g_fatalExitHandler = &ExitProgramNow;

std::string TemporaryFolderPath()
{
    const QByteArray path = QDir::tempPath().toLatin1();
    return std::string(path.constData(), static_cast<std::size_t>(path.size()));
}

}  // namespace

bool MakeTempFileNameExt(const std::string& folder, const std::string& prefix, const std::string& extension,
                         std::string& name)
{
    std::string dir = folder.empty() ? TemporaryFolderPath() : folder;
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    // The prefix names a file, never a folder.
    if (prefix.find('/') != std::string::npos)
        return false;
    std::string ext = extension.empty() ? "tmp" : extension;
    if (ext[0] == '.')
        ext.erase(0, 1);
    const std::string suffix = ext.empty() ? std::string() : "." + ext;
    std::string pattern = NativePath(dir + prefix) + "XXXXXX" + suffix;
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return false;
    ::close(fd);
    // The random part is plain ASCII, so the Latin-1 name is the folder and prefix as given plus it.
    name = dir + prefix + pattern.substr(pattern.size() - suffix.size() - 6);
    return true;
}

bool MakeTempFileName(const std::string& folder, const std::string& prefix, std::string& name)
{
    return MakeTempFileNameExt(folder, prefix, "", name);
}

bool DeleteFileOk(const std::string& name) { return ::unlink(NativePath(name).c_str()) == 0; }

std::int64_t FileSizeOf(const std::string& name)
{
    struct stat st {};
    if (::stat(NativePath(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<std::int64_t>(st.st_size);
}

LocalDateTime FileDateOrDefault(const std::string& name)
{
    struct stat st {};
    if (::stat(NativePath(name).c_str(), &st) != 0)
        return LocalDateTime{2000, 1, 1, 0, 0, 0, 0};
    std::tm tm{};
    const std::time_t t = st.st_mtime;
    localtime_r(&t, &tm);
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
}

bool FolderExists(const std::string& path)
{
    struct stat st {};
    const std::string native = NativePath(path);
    return !path.empty() && ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(native.c_str(), X_OK) == 0;
}

std::string WindowsDirectory() { return {}; }

void ClearReadOnlyHidden(const std::string& name)
{
    struct stat st {};
    const std::string native = NativePath(name);
    if (::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::chmod(native.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

bool RequireFile(const std::string& path)
{
    struct stat st {};
    if (::stat(NativePath(path).c_str(), &st) == 0)
        return true;
    Services::Messages().Show("Cannot find file:\r" + path + "\r" +
                                  "Copy the file into the directory that above is specified" + "\r" +
                                  "or reinstall the program.",
                              "Error", MessageButtons::Ok, MessageIcon::Error);
    g_fatalExitHandler(1);
    return false;
}

FatalExitHandler SetFatalExitHandler(FatalExitHandler handler)
{
    const FatalExitHandler previous = g_fatalExitHandler;
    g_fatalExitHandler = handler ? handler : &ExitProgramNow;
    return previous;
}
