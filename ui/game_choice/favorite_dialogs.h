#pragma once
// The dialogs that edit the favourite games: the organizer TfrmFavorite ("Favorite games"), the
// add dialog TfrmFavoriteAdd ("Add Favorite") for the current game, and TfrmFavoriteAddFolder,
// which asks for a folder name. Each is created for one modal use (ExecModalDialog); OK writes the
// whole list and renews every view of it (RefreshFavoriteViews).

// Qt
#include <QDialog>
#include <QListWidget>
#include <QTreeWidget>

// std
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// A list or tree that hands every drop to its owner instead of moving items itself.
class FavoriteDropTree : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    // The widget the drag came from and the node under the drop point (nullptr: empty space).
    std::function<void(QObject* source, QTreeWidgetItem* target)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class FavoriteDropList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    std::function<void(QObject* source)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class TfrmFavoriteAddFolder : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFavoriteAddFolder(QWidget* parent, const std::string& caption = "Create New Folder",
                                   const std::string& name = "New folder");
    QLabel* lblProgram = nullptr;
    QLineEdit* edtFolderName = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    void btnOKClick();
    std::string FolderName() const;
};

// Asks for a folder name; false when the player cancelled.
bool AskFavoriteFolderName(QWidget* parent, const std::string& caption, std::string& name);

class TfrmFavorite : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFavorite(QWidget* parent = nullptr);
    FavoriteDropList* lbAll = nullptr;
    FavoriteDropTree* trvSelected = nullptr;
    QToolButton* btnAdd = nullptr;
    QToolButton* btnRemove = nullptr;
    QToolButton* btnRemoveAll = nullptr;
    QPushButton* btnCreateFolder = nullptr;
    QPushButton* btnRenameFolder = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // Adds the games selected in lbAll, in list order, each in name order at the target's level.
    void AddSelectedGames(QTreeWidgetItem* target);
    void btnRemoveClick();
    void btnRemoveAllClick();
    void btnCreateFolderClick();
    void btnRenameFolderClick();
    void btnOKClick();
    // A drop on the tree: a game from the list is added at the target, a node of the tree moves.
    void trvSelectedDrop(QObject* source, QTreeWidgetItem* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateFolderButtons();
};

class TfrmFavoriteAdd : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFavoriteAdd(QWidget* parent = nullptr);
    QLabel* lblName = nullptr;
    QTreeWidget* trvGames = nullptr;
    QPushButton* btnCreateFolder = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    void btnCreateFolderClick();
    void btnOKClick();
};

// The question asked when the current game is already in the level it is added to.
std::string FavoriteAgainQuestion(const std::string& name);
// After the favourites were written: the open-a-game dialog's view, the Favorites menu and a
// quick-search window that shows favourites are renewed.
void RefreshFavoriteViews();
// Whether the favourites trees show the current player's results.
bool FavoriteTreesShowResults();
