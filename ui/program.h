#pragma once
// The program block: the start-up in its order (engine, title, splash, main window and its
// placement), then the message loop until the main window closes.

// std
#include <memory>

class IMessageBoxes;
class TfrmMain;

// Start-up up to the message loop: the main window shown with its first activation queued.
// nullptr when the program must end (the player has been told why); the engine is then freed.
std::unique_ptr<TfrmMain> StartProgram(bool showSplash);

// The whole run, from an existing QApplication; the exit code: 0 after a normal close, 1 when
// the program could not start. Messages go to Qt's message boxes, or to `messages` when given.
int RunProgram(IMessageBoxes* messages = nullptr);
