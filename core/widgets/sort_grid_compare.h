#pragma once
// How the sort grid reads and orders its cell texts. Numbers, dates and times are read in the
// program's own fixed forms whatever the user's locale: numbers with "." as the decimal point and
// no group separators ("-12", "3.5", "1234567"); dates as "yyyy-mm-dd", "dd/mm/yyyy" or
// "dd/mm/yy" (a two-digit year is read in the hundred years that begin 50 years before the
// current year), each optionally followed by a blank and a time; times as "h:mm" or "h:mm:ss"
// with hours of one digit or more. Blanks around a text do not count.

// std
#include <functional>
#include <string>
#include <vector>

enum class TSortStyle { ssAutomatic, ssNormal, ssNumeric, ssExtended, ssDateTime, ssTime };
enum class TSortDirection { sdAscending, sdDescending };

struct TSortOptions {
    TSortStyle SortStyle = TSortStyle::ssAutomatic;
    bool SortCaseSensitive = false;
    // The column of the last sort; the grid sets it.
    int SortCol = 0;
    TSortDirection SortDirection = TSortDirection::sdAscending;
};

// The number a text reads as, or false.
bool ReadGridNumber(const std::string& text, double* value);
// Days since 1 January 1 (and the time of day as a fraction of a day), or false. currentYear
// places two-digit years.
bool ReadGridDate(const std::string& text, int currentYear, double* value);
// Seconds since midnight (hours may pass 24), or false.
bool ReadGridTime(const std::string& text, double* value);

// The style that fits a column's data texts: numeric when every non-blank text is a number (and
// when there is none), else date when every one is a date, else normal.
TSortStyle DetectColumnStyle(const std::vector<std::string>& texts, int currentYear);

// The order of the entries after a sort by the given style (never ssAutomatic): the indexes of
// `texts` in their new order. Equal texts, and texts that the style cannot read, keep their order
// in either direction. In a numeric column an empty text counts as the lowest number, in a date
// column as a date before every other; a text that is not a number (date, time) compares equal
// to everything.
std::vector<int> SortedOrder(const std::vector<std::string>& texts, TSortStyle style, bool caseSensitive,
                             TSortDirection direction, int currentYear);

// A header text shortened to fit: while it is wider than the limit its end is replaced by "..",
// one character at a time, keeping at least three characters. A text of one character stays.
std::string ShortenedHeaderText(const std::string& text, int maxWidth,
                                const std::function<int(const std::string&)>& measure);

// The upper case of a Latin-1 character and the lower case of a Latin-1 text, as the grid's
// searches and comparisons use them.
char GridUpperChar(char c);
std::string GridLowerText(const std::string& text);
