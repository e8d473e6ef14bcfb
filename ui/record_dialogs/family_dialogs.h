#pragma once
// The windows of the special families outside the table: the memory games' result dialog, the
// cribbage square's score table and the two cribbage panels of the main window. Start-up installs
// them as the families' window routines (special/family_windows.h).

// own
#include "core/widgets/advanced_form.h"
#include "special/family_windows.h"

class QLabel;
class QWidget;

// The result of a memory game: one page of the family's kind, "Game Won" or "Game Lost".
class TfrmMemoryEnd : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmMemoryEnd(const MemoryEndPage& page, QWidget* owner = nullptr);
};

// The square's score: the five categories of each row and column, their totals and the total.
class TfrmCribbage_Square : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmCribbage_Square(const CribbageSquareScore& score, QWidget* owner = nullptr);
    // The position from the preferences (centred when not stored), at least a third on screen.
    void RestorePosition();
    void SavePosition();

protected:
    void done(int result) override;
};

// Where a dialog goes: the stored left and top, or centred when either is 0 or less; moved back
// so that at least a third of it stays on the screen.
QPoint CribbageSquarePlace(int storedLeft, int storedTop, QSize dialog, QSize screen);

// Installs the families' window routines over the main window's table (nullptr takes them back).
void InstallFamilyWindows(QWidget* table);
