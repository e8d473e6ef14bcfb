#pragma once
// TfrmSelectGameNumber ("Select a game number"): deals a chosen game with a chosen game number,
// typed or taken from the recent numbers, from the newest deals of the game log, or from the deals
// of one game that were lost and never won.

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>

class QComboBox;
class QPushButton;
class QTabWidget;
class TSortGrid;

// What a typed number becomes: the 13-digit number to deal, or the message that refuses it (a
// number of only zeros and an empty one give neither: nothing happens).
struct TypedGameNumber {
    std::string number;
    std::string message;
};
TypedGameNumber ReadTypedGameNumber(const std::string& text);

class TfrmSelectGameNumber : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmSelectGameNumber(QWidget* owner = nullptr);

    QTabWidget* TabbedNotebook1 = nullptr;
    QComboBox* cboNumbers = nullptr;
    QComboBox* cboGames = nullptr;
    TSortGrid* stgPrevious = nullptr;
    QComboBox* cboGamesLost = nullptr;
    TSortGrid* stgLostGames = nullptr;
    QPushButton* btnViewLog = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;

    void TabbedNotebook1Change(int page);
    // Sizes the dialog to the page in front.
    void FitToPage(int page);
    void FillPreviousGames();
    void FillLostGames();
    void btnOkClick();
    void btnViewLogClick();
};

// The dialog, modal, for one use (File > Select a game number, F3).
void ShowSelectGameNumber(QWidget* owner);
