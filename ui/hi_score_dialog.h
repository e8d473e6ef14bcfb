#pragma once
// TfrmHiScore: the hi-score list of a game, chosen from the list of every game. Shown for viewing
// (Statistics > Hi-Scores, F9) and after a result entered a list, with the congratulation as its
// caption and the new entry selected.

// own
#include "core/advanced_form.h"

// std
#include <string>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class TSortGrid;

class TfrmHiScore : public C_TAdvancedForm {
    Q_OBJECT
public:
    // code -1: the current game.
    explicit TfrmHiScore(int code = -1, QWidget* owner = nullptr);

    TSortGrid* slScores = nullptr;
    QListWidget* lsbGames = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* lblGames = nullptr;
    // The context menu: "Don't show" (only after a new entry) and "Clear values...".
    QMenu* PopupMenu1 = nullptr;
    QAction* mnuDontShow = nullptr;
    QAction* mnuSepDontShow = nullptr;
    QAction* mnuClearScores = nullptr;

    // The caption shown instead of the usual one until the grid is next filled.
    std::string pendingCaption;
    // Fills the grid with the list of the game selected in lsbGames.
    void FillGrid();
    int GameCode() const { return code_; }

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int code_ = -1;
};

// Opens the dialog modally: view true for plain viewing, false after a new entry; row the 0-based
// rank to select; caption the congratulation (empty for none); code -1 for the current game.
void ShowHiScores(bool view, int row, const std::string& caption, int code);
