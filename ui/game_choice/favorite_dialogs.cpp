// own
#include "ui/game_choice/favorite_dialogs.h"
#include "core/services/message_box.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/fast_search_window.h"
#include "ui/game_choice/favorites.h"
#include "ui/game_choice/game_images.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/startup/main_program.h"

// Qt
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

std::string FavoriteDialogText(const QString& text) { return text.toLatin1().toStdString(); }

void SetUpFavoritesTree(QTreeWidget* tree)
{
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setIconSize(QSize(16, 16));
    tree->setRootIsDecorated(false);
}

QPushButton* FavoriteDialogButton(QWidget* owner, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), owner);
    button->setObjectName(name);
    // Enter stays with OK, also after another button was clicked.
    button->setAutoDefault(false);
    return button;
}

QTreeWidgetItem* FirstSelectedNode(QTreeWidget* tree)
{
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

// A folder node with the name before the first top-level game, selected.
QTreeWidgetItem* AddFavoriteFolderNode(QWidget* owner, QTreeWidget* tree)
{
    std::string name;
    if (!AskFavoriteFolderName(owner, "Create New Folder", name))
        return nullptr;
    QTreeWidgetItem* folder = InsertFavoriteFolder(tree, name, NewFavoriteFolderId);
    tree->setCurrentItem(folder);
    folder->setSelected(true);
    return folder;
}

bool FavoriteDragSourceAccepted(QDropEvent* event)
{
    return qobject_cast<QListWidget*>(event->source()) != nullptr ||
           qobject_cast<QTreeWidget*>(event->source()) != nullptr;
}

// The drop is carried out by the owner; a copy action keeps the source view from removing what
// was dragged.
template <typename Event>
void AcceptFavoriteDrag(Event* event)
{
    if (!FavoriteDragSourceAccepted(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace

// --- Drop targets

void FavoriteDropTree::dragEnterEvent(QDragEnterEvent* event) { AcceptFavoriteDrag(event); }
void FavoriteDropTree::dragMoveEvent(QDragMoveEvent* event) { AcceptFavoriteDrag(event); }
void FavoriteDropTree::dropEvent(QDropEvent* event)
{
    AcceptFavoriteDrag(event);
    if (event->isAccepted() && onDrop)
        onDrop(event->source(), itemAt(event->position().toPoint()));
}

void FavoriteDropList::dragEnterEvent(QDragEnterEvent* event) { AcceptFavoriteDrag(event); }
void FavoriteDropList::dragMoveEvent(QDragMoveEvent* event) { AcceptFavoriteDrag(event); }
void FavoriteDropList::dropEvent(QDropEvent* event)
{
    AcceptFavoriteDrag(event);
    if (event->isAccepted() && onDrop && event->source() != this)
        onDrop(event->source());
}

// --- Folder name

TfrmFavoriteAddFolder::TfrmFavoriteAddFolder(QWidget* parent, const std::string& caption, const std::string& name)
    : QDialog(parent)
{
    setObjectName("TfrmFavoriteAddFolder");
    setWindowTitle(QString::fromLatin1(caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lblProgram = new QLabel(QString::fromLatin1(ExpandTextMacros("[Program] will create the following folder.")), this);
    edtFolderName = new QLineEdit(QString::fromLatin1(name), this);
    edtFolderName->setObjectName("edtFolderName");
    edtFolderName->selectAll();
    btnOK = FavoriteDialogButton(this, "btnOK", "OK");
    btnCancel = FavoriteDialogButton(this, "btnCancel", "Cancel");
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgram);
    layout->addWidget(edtFolderName);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

std::string TfrmFavoriteAddFolder::FolderName() const { return FavoriteDialogText(edtFolderName->text()); }

void TfrmFavoriteAddFolder::btnOKClick()
{
    const QString text = edtFolderName->text();
    if (text.isEmpty()) {
        ShowInfo("Please enter at least 1 character.");
        edtFolderName->setFocus();
        return;
    }
    // The name is stored as Latin-1 text in the preferences file.
    if (QString::fromLatin1(text.toLatin1()) != text) {
        ShowInfo("The folder name holds characters that cannot be stored. Please use other characters.");
        edtFolderName->setFocus();
        return;
    }
    accept();
}

bool AskFavoriteFolderName(QWidget* parent, const std::string& caption, std::string& name)
{
    TfrmFavoriteAddFolder dialog(parent, caption, name.empty() ? "New folder" : name);
    if (ExecModalDialog(dialog) != QDialog::Accepted)
        return false;
    name = dialog.FolderName();
    return true;
}

// --- Organizer

TfrmFavorite::TfrmFavorite(QWidget* parent) : QDialog(parent)
{
    setObjectName("TfrmFavorite");
    setWindowTitle("Favorite games");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lbAll = new FavoriteDropList(this);
    lbAll->setObjectName("lbAll");
    lbAll->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbAll->setDragEnabled(true);
    lbAll->setAcceptDrops(true);
    lbAll->setDragDropMode(QAbstractItemView::DragDrop);
    lbAll->setDefaultDropAction(Qt::CopyAction);
    trvSelected = new FavoriteDropTree(this);
    trvSelected->setObjectName("trvSelected");
    SetUpFavoritesTree(trvSelected);
    trvSelected->setSelectionMode(QAbstractItemView::SingleSelection);
    trvSelected->setDragEnabled(true);
    trvSelected->setAcceptDrops(true);
    trvSelected->setDragDropMode(QAbstractItemView::DragDrop);
    trvSelected->setDefaultDropAction(Qt::CopyAction);
    // Folders are renamed through their dialog: node texts are never edited in place.
    trvSelected->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvSelected->installEventFilter(this);

    // Without the library's arrow picture a button shows the arrow as text.
    auto arrowButton = [this](const char* name, const char* hint, const char* picture, const char* arrow) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setToolTip(QString::fromLatin1(hint));
        const QPixmap pixmap = KeyedLibraryPicture(picture);
        if (pixmap.isNull())
            button->setText(QString::fromLatin1(arrow));
        else
            button->setIcon(QIcon(pixmap));
        button->setIconSize(QSize(24, 24));
        button->setMinimumWidth(32);
        return button;
    };
    btnAdd = arrowButton("btnAdd", "Add the selected game(s)", "MN_ARROW_RIGHT", ">");
    btnRemove = arrowButton("btnRemove", "Remove the selected game(s)", "MN_ARROW_LEFT", "<");
    btnRemoveAll = arrowButton("btnRemoveAll", "Remove all games", "MN_ARROW_LEFT_ALL", "<<");
    btnCreateFolder = FavoriteDialogButton(this, "btnCreateFolder", "Ne&w Folder...");
    btnRenameFolder = FavoriteDialogButton(this, "btnRenameFolder", "&Rename Folder...");
    btnOK = FavoriteDialogButton(this, "btnOK", "OK");
    btnCancel = FavoriteDialogButton(this, "btnCancel", "Cancel");
    btnOK->setDefault(true);

    auto* allLabel = new QLabel("&Games list:", this);
    allLabel->setBuddy(lbAll);
    auto* selectedLabel = new QLabel("&Favorite games:", this);
    selectedLabel->setBuddy(trvSelected);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(btnAdd);
    arrows->addWidget(btnRemove);
    arrows->addWidget(btnRemoveAll);
    arrows->addStretch();
    auto* folderButtons = new QHBoxLayout;
    folderButtons->addWidget(btnCreateFolder);
    folderButtons->addWidget(btnRenameFolder);
    folderButtons->addStretch();
    auto* okButtons = new QHBoxLayout;
    okButtons->addStretch();
    okButtons->addWidget(btnOK);
    okButtons->addWidget(btnCancel);
    auto* grid = new QGridLayout(this);
    grid->addWidget(allLabel, 0, 0);
    grid->addWidget(selectedLabel, 0, 2);
    grid->addWidget(lbAll, 1, 0);
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(trvSelected, 1, 2);
    grid->addLayout(folderButtons, 2, 2);
    grid->addLayout(okButtons, 3, 0, 1, 3);
    resize(560, 420);

    connect(btnAdd, &QToolButton::clicked, this, [this] { AddSelectedGames(FirstSelectedNode(trvSelected)); });
    connect(lbAll, &QListWidget::itemDoubleClicked, this,
            [this] { AddSelectedGames(FirstSelectedNode(trvSelected)); });
    connect(btnRemove, &QToolButton::clicked, this, [this] { btnRemoveClick(); });
    connect(btnRemoveAll, &QToolButton::clicked, this, [this] { btnRemoveAllClick(); });
    connect(btnCreateFolder, &QPushButton::clicked, this, [this] { btnCreateFolderClick(); });
    connect(btnRenameFolder, &QPushButton::clicked, this, [this] { btnRenameFolderClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(trvSelected, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateFolderButtons(); });
    trvSelected->onDrop = [this](QObject* source, QTreeWidgetItem* target) { trvSelectedDrop(source, target); };
    lbAll->onDrop = [this](QObject* source) {
        if (source == trvSelected)
            btnRemoveClick();
    };

    if (MainGame != nullptr) {
        std::vector<std::string> names;
        MainGame->AllGameNames(names);
        for (const std::string& name : names)
            lbAll->addItem(QString::fromLatin1(name));
    }
    LoadFavoritesTree(trvSelected, -1, FavoriteTreesShowResults());
    trvSelected->clearSelection();
    if (trvSelected->topLevelItemCount() > 0) {
        trvSelected->setCurrentItem(trvSelected->topLevelItem(0));
        trvSelected->topLevelItem(0)->setSelected(true);
    }
    trvSelected->expandAll();
    UpdateFolderButtons();
}

void TfrmFavorite::UpdateFolderButtons()
{
    QTreeWidgetItem* node = FirstSelectedNode(trvSelected);
    btnRenameFolder->setEnabled(node != nullptr && NodeStateIndex(node) < 0);
}

void TfrmFavorite::AddSelectedGames(QTreeWidgetItem* target)
{
    if (MainGame == nullptr)
        return;
    QTreeWidgetItem* folder = FavoriteTargetFolder(target);
    const bool showResults = FavoriteTreesShowResults();
    for (int row = 0; row < lbAll->count(); ++row) {
        QListWidgetItem* item = lbAll->item(row);
        if (!item->isSelected())
            continue;
        const std::string name = FavoriteDialogText(item->text());
        InsertFavoriteGame(trvSelected, folder, FavoriteInsertionPoint(trvSelected, folder, name), name,
                           MainGame->GameCodeByName(name), showResults);
    }
    if (folder != nullptr)
        folder->setExpanded(true);
}

void TfrmFavorite::btnRemoveClick()
{
    QTreeWidgetItem* node = FirstSelectedNode(trvSelected);
    delete node;
    UpdateFolderButtons();
}

void TfrmFavorite::btnRemoveAllClick()
{
    trvSelected->clear();
    UpdateFolderButtons();
}

void TfrmFavorite::btnCreateFolderClick() { AddFavoriteFolderNode(this, trvSelected); }

void TfrmFavorite::btnRenameFolderClick()
{
    QTreeWidgetItem* node = FirstSelectedNode(trvSelected);
    if (node == nullptr || NodeStateIndex(node) >= 0)
        return;
    std::string name = FavoriteDialogText(node->text(0));
    if (AskFavoriteFolderName(this, "Rename Folder", name))
        node->setText(0, QString::fromLatin1(name));
}

void TfrmFavorite::btnOKClick()
{
    SaveFavoritesTree(trvSelected);
    RefreshFavoriteViews();
    accept();
}

void TfrmFavorite::trvSelectedDrop(QObject* source, QTreeWidgetItem* target)
{
    if (source == lbAll)
        AddSelectedGames(target);
    else if (source == trvSelected)
        MoveFavoriteNode(trvSelected, FirstSelectedNode(trvSelected), target);
}

bool TfrmFavorite::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == trvSelected && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        btnRemoveClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- Add the current game

TfrmFavoriteAdd::TfrmFavoriteAdd(QWidget* parent) : QDialog(parent)
{
    setObjectName("TfrmFavoriteAdd");
    setWindowTitle("Add Favorite");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const std::string gameName = TrimRightSpaces(GetSetting(SettingsRecord::Game_name));
    lblName = new QLabel(QString::fromLatin1(ExpandTextMacros("[Program_sw] will add") + " \"" + gameName + "\""), this);
    lblName->setObjectName("lblName");
    auto* listLabel = new QLabel("to your Favorites list.", this);
    trvGames = new QTreeWidget(this);
    trvGames->setObjectName("trvGames");
    SetUpFavoritesTree(trvGames);
    btnCreateFolder = FavoriteDialogButton(this, "btnCreateFolder", "Ne&w Folder...");
    btnOK = FavoriteDialogButton(this, "btnOK", "OK");
    btnCancel = FavoriteDialogButton(this, "btnCancel", "Cancel");
    btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCreateFolder);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblName);
    layout->addWidget(listLabel);
    layout->addWidget(trvGames);
    layout->addLayout(buttons);
    resize(340, 360);
    connect(btnCreateFolder, &QPushButton::clicked, this, [this] { btnCreateFolderClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    LoadFavoritesTree(trvGames, -1, FavoriteTreesShowResults());
    trvGames->clearSelection();
    trvGames->setCurrentItem(nullptr);
    if (trvGames->topLevelItemCount() == 0) {
        // Shows the player where the game will go; never saved.
        InsertFavoriteFolder(trvGames, FavoritesPlaceholderText, FavoritesPlaceholderId);
        trvGames->clearSelection();
    }
}

void TfrmFavoriteAdd::btnCreateFolderClick()
{
    if (QTreeWidgetItem* folder = AddFavoriteFolderNode(this, trvGames))
        folder->setExpanded(true);
}

void TfrmFavoriteAdd::btnOKClick()
{
    QTreeWidgetItem* selected = FirstSelectedNode(trvGames);
    if (QTreeWidgetItem* placeholder = TfrmOpenGame::FindNode(trvGames, FavoritesPlaceholderId)) {
        if (selected == placeholder)
            selected = nullptr;
        delete placeholder;
    }
    const std::string name = TrimRightSpaces(GetSetting(SettingsRecord::Game_name));
    const int code = SettingInt(SettingsRecord::Game, -1);
    QTreeWidgetItem* folder = FavoriteTargetFolder(selected);
    bool add = code >= 0 && !name.empty();
    if (add && FavoriteLevelHoldsName(trvGames, folder, name))
        add = Services::Messages().Show(FavoriteAgainQuestion(name), ProgramTitle, MessageButtons::YesNo,
                                        MessageIcon::Information) == MessageResult::Yes;
    if (add)
        InsertFavoriteGame(trvGames, folder, FavoriteInsertionPoint(trvGames, folder, name), name, code, false);
    SaveFavoritesTree(trvGames);
    RefreshFavoriteViews();
    accept();
}

std::string FavoriteAgainQuestion(const std::string& name)
{
    return name + " game is already in the Favorites list. Do you want to add it again?";
}

bool FavoriteTreesShowResults() { return frmOpenGame() != nullptr && frmOpenGame()->ShowsWonLost(); }

void RefreshFavoriteViews()
{
    if (frmOpenGame() != nullptr)
        frmOpenGame()->RebuildFavorites();
    if (MainForm() != nullptr)
        MainForm()->BuildFavoritesMenu();
    if (MainGame != nullptr && MainGame->FastSearchType() == FastSearchFavorites && frmFastSearch() != nullptr &&
        frmFastSearch()->isVisible())
        RecreateFastSearch();
}
