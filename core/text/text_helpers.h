#pragma once
// Small text routines shared by the whole program. Texts are Latin-1 bytes; positions are 1-based
// like those of the settings record and the fixed-width files.

// std
#include <string>
#include <string_view>
#include <vector>

// The characters before the position, the new text, then the characters from position + length on.
std::string StuffText(const std::string& text, int position, int length, const std::string& newText);
// The last n characters; the whole text when it is not longer; empty for n <= 0.
std::string RightStr(const std::string& text, int n);
std::string RepeatChar(char c, int n);
std::string Spaces(int n);
// Cut to n characters or filled with blanks up to n.
std::string PadRight(const std::string& text, int n);
// Every occurrence of the character replaced by the replacement text (which may be empty or long).
std::string ReplaceChar(char c, const std::string& replacement, const std::string& text);
// Only blanks are removed; tabs and other white space stay.
std::string TrimRightSpaces(const std::string& text);
std::string TrimLeftSpaces(const std::string& text);
// The text without the blanks at either end (blanks only, as above).
std::string_view TrimSpaces(std::string_view text);
// Letters A-Z made lower case; every other byte (Latin-1 letters too) kept, whatever the locale.
std::string AsciiLower(std::string text);
// Index of the first entry equal to the text when both lose their trailing blanks; -1 when none.
int IndexOfTrimmed(const std::vector<std::string>& list, const std::string& text);
// The lines that follow each line beginning with the header, up to the next line beginning with
// "[" or the end; every such section in order.
std::vector<std::string> ExtractSection(const std::vector<std::string>& lines, const std::string& header);
// The lines of a file's bytes, their ends dropped: CR LF, LF and a lone CR each end a line; a last
// line without an end counts.
std::vector<std::string> SplitTextLines(const std::string& bytes);

bool IsAllDigits(const std::string& text);  // true for the empty text
bool IsAllZeros(const std::string& text);   // true for the empty text
// False when the name holds a character that file names or our own file formats forbid.
bool IsValidFileName(const std::string& name);
// Letters A-Z and a-z, digits, "-", "." and "_" only.
bool IsValidEmailPart(const std::string& text);
bool IsValidEmail(const std::string& address);
