#pragma once
// File and folder services. Paths are Latin-1 text like every text of the program.

// own
#include "core/services/services.h"

// std
#include <cstdint>
#include <string>

// Creates a new, empty, uniquely named file "<prefix><random>.tmp" in the folder (the system's
// temporary folder when the folder is empty) and gives its full path. The name is taken and the
// file created in one step, so no other program can take it in between. False when no file
// could be made.
bool MakeTempFileName(const std::string& folder, const std::string& prefix, std::string& name);
// The same with another extension ("bmp" or ".bmp"); exactly one file is created, under the final
// name. An empty extension keeps ".tmp".
bool MakeTempFileNameExt(const std::string& folder, const std::string& prefix, const std::string& extension,
                         std::string& name);

bool DeleteFileOk(const std::string& name);
// The file's size in bytes; -1 when it does not exist or cannot be read.
std::int64_t FileSizeOf(const std::string& name);
// The file's last-write date and time (local); 1 January 2000, 00:00 when the file is missing.
LocalDateTime FileDateOrDefault(const std::string& name);
// True when the path is a folder that can be entered. The current folder is not touched.
bool FolderExists(const std::string& path);
// The folder of the operating system's own files; there is none to offer here, so it is empty.
std::string WindowsDirectory();
// Makes an existing file writable for its owner so that it can be replaced; failures are ignored.
// (Hidden files are a matter of their name here, which is left alone.)
void ClearReadOnlyHidden(const std::string& name);

// True when the file exists. Otherwise shows "Cannot find file:" with the path in an error box and
// ends the program at once (through the fatal-exit handler, which tests replace).
bool RequireFile(const std::string& path);
// What ends the program after a fatal message; the default calls std::exit with the code.
using FatalExitHandler = void (*)(int code);
// Installs a handler; nullptr puts the default back. Returns the previous one.
FatalExitHandler SetFatalExitHandler(FatalExitHandler handler);
