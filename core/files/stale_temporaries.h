#pragma once
// What a write through a temporary file leaves when the program is killed before the rename: the
// temporary "<name>.tmp-XXXXXX" (six letters or digits, core/files/safe_file.h) beside the file.
// It never holds the only copy of anything: the old file stays until the rename.

// std
#include <functional>
#include <optional>
#include <string>

// The name of the file a temporary was made for ("Stat.dat" for "Stat.dat.tmp-a1B2c3"); nothing
// when the entry is no such temporary.
std::optional<std::string> TemporaryFileTarget(const std::string& entry);

// Removes the folder's temporaries whose file `ours` accepts (by its name, without the folder).
// A temporary of a copy kept aside ("Stat.dat.bad-20250305-090507") counts as one of its file's.
// Answers how many were removed. Nothing else in the folder is touched: the folder may be one the
// player chose, holding files of other programs.
int RemoveStaleTemporaryFilesIn(const std::string& folder, const std::function<bool(const std::string& name)>& ours);
