#pragma once
// Whole-file reads and safe replacement of files. A player's records must survive a crash or a
// full disk at any moment, so a file is never truncated in place: the new content goes to a
// temporary file in the same folder, is flushed to the disk, and is renamed over the old file.
// Paths are Latin-1 text like every other text of the program; they are converted to the file
// system's encoding here.

// std
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

// The file system's bytes for a Latin-1 path.
std::string NativePath(const std::string& latin1Path);

// Whether a path that names a symbolic link is followed. A player's records are never read or
// written through a link: a link in the data folder could send a write to any file of the player.
enum class FileLinks { Follow, Refuse };

// The most a reader takes of a file of each kind: the largest file the program itself would write,
// with a wide margin. A larger file is refused before anything of it is read (its size is looked
// at when it is opened), so that a huge file costs neither the time nor the memory of reading it.
// Each caller names the kind of the file it reads.
namespace FileReadLimit {
inline constexpr std::int64_t Pointer = 64 * 1024;             // the data-folder pointer
inline constexpr std::int64_t Preferences = 16 * 1024 * 1024;  // Cfg.dat, other small settings
// The game log grows by 156 bytes a game and is never cut by itself: room for 400000 games.
inline constexpr std::int64_t GameLog = 64 * 1024 * 1024;
// A record file of a kind the reader does not name (the section engine and the line rewriter
// serve the log too): the largest kind.
inline constexpr std::int64_t Record = GameLog;
// Statistics: a line of at most 100 bytes (a 30-character name and the 67-character record) for
// every player (20) in every game (466 built-in, 2000 customized at most): under 5 MB with every
// game played by every player.
inline constexpr std::int64_t Statistics = 8 * 1024 * 1024;
// Hi-scores: a list is its header line ("[0001]"), 20 lines of a 5-character key, "=" and the
// 85-character entry, and an empty line, each ended by CR LF. The game lists (Stat_scr.dat) hold one list for every
// game that can have one, 466 built-in and 2000 customized: 4.6 MB. The series lists
// (Series_scr.dat) one for every series, 5000 of the player's own and the few built in: 9.4 MB.
inline constexpr std::int64_t HiScoreListBytes = 8 + 20 * (5 + 1 + 85 + 2) + 2;
inline constexpr std::int64_t HiScores = 6 * 1024 * 1024;
inline constexpr std::int64_t SeriesHiScores = 10 * 1024 * 1024;
static_assert(HiScores > (466 + 2000) * HiScoreListBytes + 1024);
static_assert(SeriesHiScores > (5000 + 100) * HiScoreListBytes + 1024);
// The overall score (Stat_glo.dat) and the published-code counts (Stat_uni.dat): two lines of 26
// bytes per built-in game for every player, about half a megabyte with every game played by all.
inline constexpr std::int64_t OverallScore = 2 * 1024 * 1024;
inline constexpr std::int64_t GameCounts = 2 * 1024 * 1024;
// The player's series (Series.dat): 5000 series of ten lines, a few of them long.
inline constexpr std::int64_t Series = 8 * 1024 * 1024;
// The running series (Series_e01.dat): at most 998 games of two short lines each.
inline constexpr std::int64_t RunningSeries = 1024 * 1024;
// The customized games (GAM_CUST.DAT): 2000 games of 30 lines, 28 of them empty.
inline constexpr std::int64_t CustomGames = 4 * 1024 * 1024;
// A progress file: 4 bytes a game.
inline constexpr std::int64_t Progress = 16 * 1024 * 1024;
inline constexpr std::int64_t SavedGame = 64 * 1024 * 1024;  // saved games, bookmark, held game
inline constexpr std::int64_t Picture = 64 * 1024 * 1024;    // pictures, sounds, libraries
}  // namespace FileReadLimit

// How a whole-file read ended. Only a file that does not exist is absent; a file that exists and
// cannot be read (an error, a link that is refused, something that is no regular file, a file
// over the limit) is a failure, and nothing that would be written from its content may be written.
enum class FileReadStatus { Read, Absent, Failed };

struct FileRead {
    FileReadStatus status = FileReadStatus::Absent;
    std::string bytes;
    int error = 0;  // the errno of a failure

    bool Ok() const { return status == FileReadStatus::Read; }
    bool Absent() const { return status == FileReadStatus::Absent; }
    bool Failed() const { return status == FileReadStatus::Failed; }
};

// Opens a file for reading without ever blocking: a FIFO, a device, a folder or a socket is
// refused (errno EINVAL), as is a link with FileLinks::Refuse (ELOOP) and a file larger than
// maxBytes (EFBIG). -1 with errno on failure.
int OpenFileForReading(const std::string& path, FileLinks links, std::int64_t maxBytes);

// Reads the whole file, at most maxBytes of it (a larger file fails with EFBIG before it is read).
FileRead ReadWholeFile(const std::string& path, FileLinks links, std::int64_t maxBytes);

// The same read for a caller that keeps the bytes elsewhere or takes them as they come, so that a
// big file is not held twice: `sized` gets the size the file had when it was opened, `take` each
// piece read, in order. Answers 0 when the whole file was read, or the errno of the failure.
int ReadFileInPieces(const std::string& path, FileLinks links, std::int64_t maxBytes,
                     const std::function<void(std::size_t size)>& sized,
                     const std::function<void(const char* piece, std::size_t length)>& take);

// The message for a record file that exists and could not be read: a link as a damaged record,
// anything else naming the file and the reason, and that the file was left as it is.
std::string FileReadProblem(const std::string& path, int error);

// The file's bytes, or nothing when it is absent or cannot be read (errno is then ENOENT for an
// absent file, ELOOP for a refused link, EINVAL for what is no regular file, EFBIG for a file over
// the limit).
std::optional<std::string> ReadFileBytes(const std::string& path, FileLinks links = FileLinks::Follow,
                                         std::int64_t maxBytes = FileReadLimit::Record);

// The calls through which this file layer reads and writes a player's files. Every read of a
// record file goes through OpenFileForReading and ReadFromFile or ReadFromFileAt below, every write
// of one through WriteToFile or WriteToFileAt, and every replacement through RenameFile, so that a
// test can fail any of them.
enum class FileCall { Open, Read, Pread, Write, Rename };

// Reads and writes of an open file, as read(2), pread(2), write(2) and pwrite(2) (EINTR is retried
// here); path is the file's Latin-1 name, for the test fault below.
ssize_t ReadFromFile(int fd, const std::string& path, void* buffer, std::size_t size);
ssize_t ReadFromFileAt(int fd, const std::string& path, void* buffer, std::size_t size, std::int64_t offset);
ssize_t WriteToFile(int fd, const std::string& path, const void* bytes, std::size_t size);
ssize_t WriteToFileAt(int fd, const std::string& path, const void* bytes, std::size_t size, std::int64_t offset);
// rename(2) of two Latin-1 paths; the fault sees the target.
int RenameFile(const std::string& from, const std::string& to);

// For tests: a fault put in front of every call above. The hook gets the call and the Latin-1 path
// and answers an errno to fail that call with, or 0 to let it go ahead (a hook may also end the
// process there, as a kill at that call would). An empty hook removes the fault.
using FileCallFault = std::function<int(FileCall call, const std::string& path)>;
void SetFileCallFault(FileCallFault fault);

// Which calls of a kind a fault hits: the first only, the n-th only, or every one.
struct FaultOccurrence {
    int nth = 1;  // 1-based; 0 stands for every call
    static FaultOccurrence First() { return {1}; }
    static FaultOccurrence Nth(int n) { return {n}; }
    static FaultOccurrence Every() { return {0}; }
};
// A hook that fails the chosen occurrence of one kind of call on one file with the errno; the
// calls are counted from the moment the hook is made.
FileCallFault FaultOnFile(FileCall call, const std::string& path, FaultOccurrence occurrence, int error);
// The same, adding each call it fails to `hits`, so that a test tells a run the fault reached from
// one that never made the call; `hits` must outlive the hook.
FileCallFault CountedFaultOnFile(FileCall call, const std::string& path, FaultOccurrence occurrence, int error,
                                 int& hits);

// The same for opens only, as older tests put it: the hook gets the path of every open for reading.
using FileOpenFault = std::function<int(const std::string& path)>;
void SetFileOpenFault(FileOpenFault fault);

// The last call of this layer that failed (the open of a file that does not exist aside), and
// how many have failed since the program started. A routine of several steps that must be whole
// compares the count before and after its steps: any step that met a failure, told or not, makes
// it put everything back.
struct FileCallFailure {
    FileCall call = FileCall::Open;
    std::string path;  // Latin-1
    int error = 0;
};
std::uint64_t FileCallFailureCount();
FileCallFailure LastFileCallFailure();

// True when the path itself is a symbolic link (whether or not its target exists).
bool IsSymbolicLink(const std::string& path);
// The message for a record file that is a link: it counts as damaged and is left alone.
std::string LinkedRecordProblem(const std::string& path);

// Replaces (or creates) the file with the bytes: temporary file in the same folder, flush, fsync,
// rename. On failure the old file is untouched, no temporary file is left, and the reason goes to
// `error` when given.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Removes "<path>.tmp-XXXXXX" files that an interrupted WriteFileAtomically left (killed between
// creating the temporary file and the rename). They are never the only copy of anything: the old
// file stays in place until the rename.
void RemoveStaleTemporaryFiles(const std::string& path);

// Moves a damaged file out of the way instead of deleting it: renamed to
// "<path>.bad-YYYYMMDD-HHMMSS" (a number is added when that name is taken). Returns the new path,
// or nothing when the file could not be moved. mark stands for "bad" where the file is kept for
// another reason (the records of a deleted player).
std::optional<std::string> MoveFileAside(const std::string& path, const std::string& mark = "bad");

// Keeps a copy of a file whose content is about to be repaired: written (safely) to
// "<path>.bad-YYYYMMDD-HHMMSS" like MoveFileAside, the file itself stays. Returns the copy's
// path, or nothing when the file could not be read or the copy not written.
std::optional<std::string> CopyFileAside(const std::string& path, const std::string& mark = "bad");
// The same for a caller that has read the file already: the copy is written from its bytes.
std::optional<std::string> KeepCopyAside(const std::string& path, const std::string& bytes,
                                         const std::string& mark = "bad");
