#pragma once
// The program's help: HTML pages beside the program in the folder "help/", shown in one help
// window of our own. A topic is found by its context number: "help/rules/<number>.html" for the
// rules of a built-in game (3000 + game code), "help/<number>.html" for the other topics; the
// contents page is "help/index.html".

// std
#include <string>

class QWidget;

// The page of a context number, or empty when the program folder holds none.
std::string HelpPageForContext(int context);
std::string HelpContentsPage();

// The help window while it exists (it is deleted when closed).
QWidget* HelpWindow();

// Shows the page of a context in the help window, raised and active; a missing page says so in
// the window. While a modal dialog is open the window belongs to that dialog, which would block
// any other window.
void ShowHelpContext(QWidget* owner, int context);
// Shows the contents page.
void ShowHelpContents(QWidget* owner);
