#pragma once
// The series manager (TfrmSeriesManager): a tree of the built-in series and the player's own,
// the games of the selected one, the player and the shuffled order; it starts a series and
// creates, renames or deletes the player's own series through the add/edit dialog
// (TfrmSeriesAdd), where games are moved between the list of every game and the series' list by
// buttons, double clicks or drag and drop.

// own
#include "core/widgets/advanced_form.h"

// std
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmMain;

// State numbers of the manager's tree nodes (a series node carries its series number).
inline constexpr int SeriesTreeCustomized = -20;
inline constexpr int SeriesTreeBuiltin = -10;
inline constexpr int SeriesTreeAddNew = -21;

class TfrmSeriesAdd : public C_TAdvancedForm {
    Q_OBJECT
public:
    // number -1: a new series; else the series to rename (only its name can change).
    TfrmSeriesAdd(int number, const std::string& name, const std::vector<int>& codes, QWidget* owner);

    QLineEdit* edtname = nullptr;
    QListWidget* lbAll = nullptr;
    QListWidget* lbSelected = nullptr;
    QToolButton* btnAdd = nullptr;
    QToolButton* btnRemove = nullptr;
    QToolButton* btnRemoveAll = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // After OK: the number written.
    int Number() const { return number_; }
    void AddSelected();
    void RemoveSelected();
    void RemoveAll();
    void OkClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int number_;
};

class TfrmSeriesManager : public C_TAdvancedForm {
    Q_OBJECT
public:
    // select: the series node to select (0: as the preferences say).
    explicit TfrmSeriesManager(TfrmMain* mainWindow, int select = 0);

    QTreeWidget* trvSeries = nullptr;
    QPlainTextEdit* memGames = nullptr;
    QComboBox* cboPlayers = nullptr;
    QCheckBox* chkRandom = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnCancel = nullptr;
    QToolButton* tbNew = nullptr;
    QToolButton* tbEdit = nullptr;
    QToolButton* tbDelete = nullptr;
    QToolButton* tbStatistics = nullptr;

    // The series the player chose to play (0: none), its caption and folder, the order and player.
    int PlayNumber = 0;
    std::string PlayName;
    int PlayFolder = 0;
    bool PlayShuffled = false;
    std::string PlayPlayer;

    // The state number of the selected node (0 when none).
    int SelectedNumber() const;
    // Selects the node with that state number; false when there is none.
    bool SelectNumber(int number);
    void PlaySeriesClick();
    void NewClick();
    void EditClick();
    void DeleteClick();
    void StatisticsClick();

protected:
    void done(int result) override;

private:
    void FillCustomized();
    void SelectionChanged();
    TfrmMain* mainWindow_;
    QTreeWidgetItem* customized_ = nullptr;
    QTreeWidgetItem* builtin_ = nullptr;
};

// The main window's "Series &Manager..." command: the manager, modal; a chosen series is started
// (the manager comes back when the current game may not be left).
void ShowSeriesManager(TfrmMain* mainWindow);
