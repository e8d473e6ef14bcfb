#pragma once
// The program's own fonts: metric-compatible clones of the dialog fonts the windows are laid out
// for (Tahoma and MS Sans Serif), taken from the system's font folder, so that pixel sizes and
// fixed label widths hold. Missing files are skipped: the system's fallback font is used then.

// std
#include <string>
#include <vector>

// Where the font files are looked for, in order.
std::vector<std::string> ProgramFontFiles();
// Registers the font files that exist; the number registered. Makes Tahoma 8 points the
// application's font when it was registered.
int LoadProgramFonts();
