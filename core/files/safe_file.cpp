// own
#include "core/files/safe_file.h"
#include "core/services/services.h"

// Qt
#include <QFile>
#include <QString>

// std
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string DirectoryOf(const std::string& nativePath)
{
    const auto slash = nativePath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : nativePath.substr(0, slash);
}

// Writes to a file's temporary replacement count as writes of the file (path) for the test fault.
bool WriteAll(int fd, const std::string& path, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = WriteToFile(fd, path, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool Fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string NativePath(const std::string& latin1Path)
{
    const QByteArray bytes =
        QFile::encodeName(QString::fromLatin1(latin1Path.data(), static_cast<qsizetype>(latin1Path.size())));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

namespace {

FileCallFault& InstalledFileCallFault()
{
    static FileCallFault fault;
    return fault;
}

FileCallFailure& LastFailure()
{
    static FileCallFailure failure;
    return failure;
}

std::uint64_t& FailureCount()
{
    static std::uint64_t count = 0;
    return count;
}

// Keeps a failed call for FileCallFailureCount and LastFileCallFailure; errno is left as it was.
void NoteFailure(FileCall call, const std::string& path, int error)
{
    if (call == FileCall::Open && error == ENOENT)
        return;
    ++FailureCount();
    LastFailure() = {call, path, error};
}

// The result of a call, noted when it failed.
template <typename Result>
Result Noted(FileCall call, const std::string& path, Result result)
{
    if (result < 0) {
        const int error = errno;
        NoteFailure(call, path, error);
        errno = error;
    }
    return result;
}

// True (with errno set) when the installed test fault fails this call.
bool Faulted(FileCall call, const std::string& path)
{
    if (const FileCallFault& fault = InstalledFileCallFault()) {
        if (const int error = fault(call, path)) {
            errno = error;
            return true;
        }
    }
    return false;
}

}  // namespace

void SetFileCallFault(FileCallFault fault) { InstalledFileCallFault() = std::move(fault); }

FileCallFault FaultOnFile(FileCall call, const std::string& path, FaultOccurrence occurrence, int error)
{
    auto count = std::make_shared<int>(0);
    return [=](FileCall made, const std::string& on) {
        if (made != call || on != path)
            return 0;
        ++*count;
        return occurrence.nth == 0 || occurrence.nth == *count ? error : 0;
    };
}

FileCallFault CountedFaultOnFile(FileCall call, const std::string& path, FaultOccurrence occurrence, int error,
                                 int& hits)
{
    return [&hits, fault = FaultOnFile(call, path, occurrence, error)](FileCall made, const std::string& on) {
        const int failed = fault(made, on);
        hits += failed != 0;
        return failed;
    };
}

void SetFileOpenFault(FileOpenFault fault)
{
    if (!fault) {
        SetFileCallFault({});
        return;
    }
    SetFileCallFault([fault = std::move(fault)](FileCall call, const std::string& path) {
        return call == FileCall::Open ? fault(path) : 0;
    });
}

ssize_t ReadFromFile(int fd, const std::string& path, void* buffer, std::size_t size)
{
    if (Faulted(FileCall::Read, path))
        return Noted(FileCall::Read, path, ssize_t{-1});
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return Noted(FileCall::Read, path, n);
    }
}

ssize_t ReadFromFileAt(int fd, const std::string& path, void* buffer, std::size_t size, std::int64_t offset)
{
    if (Faulted(FileCall::Pread, path))
        return Noted(FileCall::Pread, path, ssize_t{-1});
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, size, static_cast<off_t>(offset));
        if (n >= 0 || errno != EINTR)
            return Noted(FileCall::Pread, path, n);
    }
}

ssize_t WriteToFile(int fd, const std::string& path, const void* bytes, std::size_t size)
{
    if (Faulted(FileCall::Write, path))
        return Noted(FileCall::Write, path, ssize_t{-1});
    for (;;) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n >= 0 || errno != EINTR)
            return Noted(FileCall::Write, path, n);
    }
}

ssize_t WriteToFileAt(int fd, const std::string& path, const void* bytes, std::size_t size, std::int64_t offset)
{
    if (Faulted(FileCall::Write, path))
        return Noted(FileCall::Write, path, ssize_t{-1});
    for (;;) {
        const ssize_t n = ::pwrite(fd, bytes, size, static_cast<off_t>(offset));
        if (n >= 0 || errno != EINTR)
            return Noted(FileCall::Write, path, n);
    }
}

int RenameFile(const std::string& from, const std::string& to)
{
    if (Faulted(FileCall::Rename, to))
        return Noted(FileCall::Rename, to, -1);
    return Noted(FileCall::Rename, to, ::rename(NativePath(from).c_str(), NativePath(to).c_str()));
}

namespace {

int OpenRegularFile(const std::string& path, FileLinks links, std::int64_t maxBytes)
{
    if (Faulted(FileCall::Open, path))
        return -1;
    // Without O_NONBLOCK the open of a FIFO waits for a writer for ever.
    const int fd = ::open(NativePath(path).c_str(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == FileLinks::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0)
        return -1;
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL;
    else if (st.st_size > maxBytes)
        error = EFBIG;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

int OpenFileForReading(const std::string& path, FileLinks links, std::int64_t maxBytes)
{
    return Noted(FileCall::Open, path, OpenRegularFile(path, links, maxBytes));
}

int ReadFileInPieces(const std::string& path, FileLinks links, std::int64_t maxBytes,
                     const std::function<void(std::size_t size)>& sized,
                     const std::function<void(const char* piece, std::size_t length)>& take)
{
    const int fd = OpenFileForReading(path, links, maxBytes);
    if (fd < 0)
        return errno;
    struct stat st {};
    if (::fstat(fd, &st) == 0)
        sized(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    std::int64_t total = 0;
    for (;;) {
        const ssize_t n = ReadFromFile(fd, path, buffer, sizeof buffer);
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        if (n == 0)
            break;
        // A file that grows while it is read stays under the limit too.
        total += n;
        if (total > maxBytes) {
            ::close(fd);
            return EFBIG;
        }
        take(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

namespace {

// The status of a read that ended with this errno (0: read).
FileReadStatus FileReadStatusOf(int error)
{
    if (error == 0)
        return FileReadStatus::Read;
    return error == ENOENT ? FileReadStatus::Absent : FileReadStatus::Failed;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, FileLinks links, std::int64_t maxBytes)
{
    FileRead result;
    result.error = ReadFileInPieces(
        path, links, maxBytes, [&result](std::size_t size) { result.bytes.reserve(size); },
        [&result](const char* piece, std::size_t length) { result.bytes.append(piece, length); });
    result.status = FileReadStatusOf(result.error);
    if (!result.Ok())
        result.bytes.clear();
    return result;
}

std::string FileReadProblem(const std::string& path, int error)
{
    if (error == ELOOP && IsSymbolicLink(path))
        return LinkedRecordProblem(path);
    std::string reason;
    if (error == EINVAL)
        reason = "it is not an ordinary file";
    else if (error == EFBIG)
        reason = "it is far larger than such a file can be";
    else
        reason = std::strerror(error);
    return "The file " + path + " could not be read (" + reason +
           "). It was left as it is, and nothing was written to it.";
}

std::optional<std::string> ReadFileBytes(const std::string& path, FileLinks links, std::int64_t maxBytes)
{
    FileRead read = ReadWholeFile(path, links, maxBytes);
    if (!read.Ok()) {
        errno = read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool IsSymbolicLink(const std::string& path)
{
    struct stat st {};
    return ::lstat(NativePath(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string LinkedRecordProblem(const std::string& path)
{
    return "The file " + path + " is a link to another file. It is treated as damaged and left alone: " +
           "nothing is read from it or written to it.";
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error)
{
    const std::string target = NativePath(path);
    const std::string folder = DirectoryOf(target);
    std::string temp = target + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Fail(error, "cannot create a temporary file beside " + path);
    // Keep the old file's permissions; a new file gets the usual ones.
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);
    if (!WriteAll(fd, path, bytes) || ::fsync(fd) != 0) {
        const int saved = errno;
        NoteFailure(FileCall::Write, path, saved);
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "cannot write " + path);
    }
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "cannot write " + path);
    }
    if (Faulted(FileCall::Rename, path) || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int saved = errno;
        NoteFailure(FileCall::Rename, path, saved);
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "cannot replace " + path);
    }
    // Make the rename itself durable.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void RemoveStaleTemporaryFiles(const std::string& path)
{
    const std::string native = NativePath(path);
    const std::string folder = DirectoryOf(native);
    const auto slash = native.find_last_of('/');
    const std::string prefix = (slash == std::string::npos ? native : native.substr(slash + 1)) + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            stale.push_back(folder + "/" + name);
    }
    ::closedir(dir);
    for (const std::string& file : stale)
        ::unlink(file.c_str());
}

namespace {

// The first free "<path>.<mark>-YYYYMMDD-HHMMSS[-n]" name, or nothing after many taken names.
std::optional<std::string> FreeAsideName(const std::string& path, const std::string& mark)
{
    const LocalDateTime now = Services::Clock().Now();
    const std::string stamp = std::to_string(now.year) + TwoDigits(now.month) + TwoDigits(now.day) + "-" +
                              TwoDigits(now.hour) + TwoDigits(now.minute) + TwoDigits(now.second);
    const std::string base = path + "." + mark + "-" + stamp;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        struct stat st {};
        if (::stat(NativePath(candidate).c_str(), &st) != 0)
            return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> MoveFileAside(const std::string& path, const std::string& mark)
{
    const auto candidate = FreeAsideName(path, mark);
    if (!candidate || ::rename(NativePath(path).c_str(), NativePath(*candidate).c_str()) != 0)
        return std::nullopt;
    return candidate;
}

std::optional<std::string> CopyFileAside(const std::string& path, const std::string& mark)
{
    const auto bytes = ReadFileBytes(path);
    return bytes ? KeepCopyAside(path, *bytes, mark) : std::nullopt;
}

std::optional<std::string> KeepCopyAside(const std::string& path, const std::string& bytes, const std::string& mark)
{
    const auto candidate = FreeAsideName(path, mark);
    if (!candidate || !WriteFileAtomically(*candidate, bytes))
        return std::nullopt;
    return candidate;
}

std::uint64_t FileCallFailureCount() { return FailureCount(); }

FileCallFailure LastFileCallFailure() { return LastFailure(); }
