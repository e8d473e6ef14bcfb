#pragma once
// Whole-file reads and safe replacement of files. A player's records must survive a crash or a
// full disk at any moment, so a file is never truncated in place: the new content goes to a
// temporary file in the same folder, is flushed to the disk, and is renamed over the old file.
// Paths are Latin-1 text like every other text of the program; they are converted to the file
// system's encoding here.

// std
#include <optional>
#include <string>

// The file system's bytes for a Latin-1 path.
std::string NativePath(const std::string& latin1Path);

// Whether a path that names a symbolic link is followed. A player's records are never read or
// written through a link: a link in the data folder could send a write to any file of the player.
enum class FileLinks { Follow, Refuse };

// The file's bytes, or nothing when it cannot be read (or, with FileLinks::Refuse, is a link;
// errno is then ELOOP).
std::optional<std::string> ReadFileBytes(const std::string& path, FileLinks links = FileLinks::Follow);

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
