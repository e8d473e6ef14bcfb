#pragma once
// The commands of the main window as data: every item of the menu bar, the table's popup menu, the
// toolbar's popup menu and the panel menus, with its caption, shortcut, menu image and status-bar
// hint, in menu order. The main window builds its menus from these rows and connects each item to
// its handler (TfrmMain::mnu...Click). The product's web pages are here too.
//
// A command whose window is not part of the program yet keeps its item (enabled as it always is)
// and tells the player so through ShowCommandNotAvailable.

// std
#include <span>
#include <string>

enum class CommandRowKind {
    Menu,       // a submenu (or a top-level menu when its parent is "MainMenu1")
    Item,       // a command
    Separator,  // a separator line (named only where something refers to it)
};

struct MainCommandRow {
    CommandRowKind kind;
    const char* name;    // "mnuNew"; empty for an unnamed separator
    const char* parent;  // the menu it belongs to: "MainMenu1", "mnuFile", "popMain", ...
    const char* caption;
    const char* shortcut;  // portable key text ("Ctrl+F12"); empty for none
    int image;             // index into the menu image list; -1 for none
    const char* hint;      // shown in the status bar while highlighted
    int tag;               // the game type of a random-by-type item; 1 for the fixed favourites items
};

// Rows of the menu bar, in order (top-level menus, their items and submenus).
std::span<const MainCommandRow> MainMenuRows();
// Rows of the popup menus popMain, popTB, popTime, popMoves, popScore.
std::span<const MainCommandRow> PopupMenuRows();

// The row of a command by name; nullptr when there is none.
const MainCommandRow* FindCommandRow(const std::string& name);

// A caption without its accelerator marks and trailing dots: "&Game statistics..." ->
// "Game statistics".
std::string PlainCaption(const std::string& caption);

// The one message of a command whose window is not part of this version:
// "\"Game statistics\" is not available in this version of Quorvane 2004."
std::string CommandNotAvailableText(const std::string& caption);
// Shows that message in an information box.
void ShowCommandNotAvailable(const std::string& caption);

// The information box of the commands that need the statistics while they are switched off.
inline constexpr char StatisticsDisabledText[] =
    "The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog box.";

// The product's web pages (our own site's addresses).
inline constexpr char ProductHomePage[] = "https://www.quorvane.example.org/";
inline constexpr char ProductNewsPage[] = "https://www.quorvane.example.org/whatsnew.htm";
inline constexpr char ProductDownloadPage[] = "https://www.quorvane.example.org/download.htm";
inline constexpr char ProductSupportPage[] = "https://www.quorvane.example.org/support.htm";
inline constexpr char ProductContactPage[] = "https://www.quorvane.example.org/contacts.htm";
