#pragma once
// The program block: the start-up in its order (engine, title, splash, main window and its
// placement), then the message loop until the main window closes.

// std
#include <memory>

class IFileDialogs;
class IMessageBoxes;
class TfrmMain;

// Start-up up to the message loop: the engine with the records installed, the main window with
// its routes shown and its first activation queued. nullptr when the program must end (the player
// has been told why); the engine is then freed and the records taken out again.
std::unique_ptr<TfrmMain> StartProgram(bool showSplash);

// The end of a run that StartProgram began, once the message loop has ended: an engine the
// closed window did not free is freed, and the records are taken out again.
void FinishProgram();

// The whole run, from an existing QApplication; the exit code: 0 after a normal close, 1 when
// the program could not start. Messages go to Qt's message boxes, or to `messages` when given; the
// saved games' file choosers are Qt's, or `files` when given.
int RunProgram(IMessageBoxes* messages = nullptr, IFileDialogs* files = nullptr);
