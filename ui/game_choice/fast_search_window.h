#pragma once
// The quick-search window TfrmFastSearch ("Games FastSearch"): a small stay-on-top tool window
// beside the table that lists games of one kind (all, favourites, selected, customized, not yet
// won, recent); a double click starts a game. Its one instance lives from the main window's first
// activation and is re-created whole whenever its kind or content changes (RecreateFastSearch).
// Every hiding stores its kind, its "Stay on top" choice and its bounds in [Settings].

// Qt
#include <QWidget>

// std
#include <string>

class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// What the window lists (FastSearchType).
inline constexpr int FastSearchAllGames = 0;
inline constexpr int FastSearchFavorites = 1;
inline constexpr int FastSearchSelected = 2;
inline constexpr int FastSearchCustomized = 3;
inline constexpr int FastSearchLost = 4;
inline constexpr int FastSearchRecent = 5;

// The window caption of a kind: "FastSearch [All games]" and so on.
std::string FastSearchCaption(int kind);

class TfrmFastSearch : public QWidget {
    Q_OBJECT
public:
    explicit TfrmFastSearch(QWidget* mainWindow);

    QTreeWidget* trvFastSearch = nullptr;
    QFrame* pnlOptions = nullptr;
    QPushButton* btnOptions = nullptr;
    QMenu* popFastSearch = nullptr;
    // The six kinds, in FastSearchType order.
    QAction* mnuKinds[6] = {};
    QAction* mnuStayOnTop = nullptr;

    // Fills the tree with the games of the current kind.
    void FillTree();
    // The double click on a node: starts its game.
    void trvFastSearchClick();
    // The list item of a kind was chosen.
    void mnuKindClick(int kind);
    // Bounds from [Settings], each defaulting to the current one.
    void RestorePosition();
    // Where the window goes under the main window's toolbar.
    QPoint AnchorPoint() const;
    bool StaysOnTop() const;
    // Deletes the node of a game (the first whose text is the name).
    void RemoveGame(const std::string& name);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void SaveSettings();
    void AddGame(const std::string& name, int code);
    void FillFromSection(const std::string& header);
    bool firstShow_ = true;
};

// The one window (nullptr before the first activation and after the close).
TfrmFastSearch* frmFastSearch();
// Creates it, hidden, when it does not exist.
void CreateFastSearch(QWidget* mainWindow);
// Closes (its keys are saved), frees and creates it again, restores its bounds and shows it.
void RecreateFastSearch();
// Saves and hides it and frees it (the main window's close).
void FreeFastSearch();
