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

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces (or creates) the file with the bytes: temporary file in the same folder, flush, fsync,
// rename. On failure the old file is untouched, no temporary file is left, and the reason goes to
// `error` when given.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Moves a damaged file out of the way instead of deleting it: renamed to
// "<path>.bad-YYYYMMDD-HHMMSS" (a number is added when that name is taken). Returns the new path,
// or nothing when the file could not be moved.
std::optional<std::string> MoveFileAside(const std::string& path);

// Keeps a copy of a file whose content is about to be repaired: written (safely) to
// "<path>.bad-YYYYMMDD-HHMMSS" like MoveFileAside, the file itself stays. Returns the copy's
// path, or nothing when the file could not be read or the copy not written.
std::optional<std::string> CopyFileAside(const std::string& path);
