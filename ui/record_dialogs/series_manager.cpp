// own
#include "ui/record_dialogs/series_manager.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/files/record_context.h"
#include "records/series/series.h"
#include "records/series/series_play.h"
#include "records/statistics/stat_store.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/record_dialogs/series_hi_score_dialog.h"

// Qt
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString SeriesManagerText(const std::string& text) { return QString::fromLatin1(text.c_str()); }

std::string SeriesManagerLatin1(const QString& text) { return text.toLatin1().toStdString(); }

int SeriesNodeNumber(const QTreeWidgetItem* item) { return item != nullptr ? item->data(0, Qt::UserRole).toInt() : 0; }

QTreeWidgetItem* SeriesNode(QTreeWidgetItem* parent, const std::string& caption, int number)
{
    auto* item = new QTreeWidgetItem(parent, QStringList{SeriesManagerText(caption)});
    item->setData(0, Qt::UserRole, number);
    return item;
}

QToolButton* SeriesManagerToolButton(QWidget* parent, const char* caption, QStyle::StandardPixmap picture)
{
    auto* button = new QToolButton(parent);
    button->setText(QString::fromLatin1(caption));
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

bool SeriesStatisticsOn()
{
    if (MainGame != nullptr && MainGame->StatisticsDisabled() == 1) {
        ShowInfo("The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog "
                 "box.");
        return false;
    }
    return true;
}

}  // namespace

// --- The add/edit dialog

TfrmSeriesAdd::TfrmSeriesAdd(int number, const std::string& name, const std::vector<int>& codes, QWidget* owner)
    : C_TAdvancedForm(owner), number_(number)
{
    setObjectName("frmSeriesAdd");
    setWindowTitle(number < 0 ? "New Series" : "Edit Series");
    edtname = new QLineEdit(SeriesManagerText(name), this);
    edtname->setMaxLength(SeriesNameWidth);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel("Series name:", this);
    nameLabel->setBuddy(edtname);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(edtname, 1);

    lbAll = new QListWidget(this);
    lbAll->setSortingEnabled(true);
    lbSelected = new QListWidget(this);
    std::vector<std::string> names;
    if (MainGame != nullptr)
        MainGame->AllGameNames(names);
    for (const std::string& game : names)
        lbAll->addItem(SeriesManagerText(TrimRightSpaces(game)));
    for (int code : codes) {
        if (MainGame != nullptr)
            lbSelected->addItem(SeriesManagerText(TrimRightSpaces(MainGame->GameNameByCode(code))));
    }
    for (QListWidget* list : {lbAll, lbSelected}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setDragEnabled(true);
        list->setAcceptDrops(true);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->viewport()->installEventFilter(this);
        list->setMinimumSize(200, 260);
    }
    btnAdd = new QToolButton(this);
    btnAdd->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnAdd->setToolTip("Add the selected game");
    btnRemove = new QToolButton(this);
    btnRemove->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    btnRemove->setToolTip("Remove the selected game");
    btnRemoveAll = new QToolButton(this);
    btnRemoveAll->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    btnRemoveAll->setToolTip("Remove all games");
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(btnAdd);
    arrows->addWidget(btnRemove);
    arrows->addWidget(btnRemoveAll);
    arrows->addStretch(1);

    auto* allColumn = new QVBoxLayout;
    auto* allLabel = new QLabel("&Games list:", this);
    allLabel->setBuddy(lbAll);
    allColumn->addWidget(allLabel);
    allColumn->addWidget(lbAll, 1);
    auto* selectedColumn = new QVBoxLayout;
    auto* selectedLabel = new QLabel("&Selected games:", this);
    selectedLabel->setBuddy(lbSelected);
    selectedColumn->addWidget(selectedLabel);
    selectedColumn->addWidget(lbSelected, 1);
    auto* listsWidget = new QWidget(this);
    auto* lists = new QHBoxLayout(listsWidget);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addLayout(allColumn, 1);
    lists->addLayout(arrows);
    lists->addLayout(selectedColumn, 1);

    btnOK = new QPushButton("OK", this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton("Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(listsWidget, 1);
    layout->addLayout(buttons);
    // Renaming keeps the games: the lists are not offered.
    if (number >= 0) {
        listsWidget->hide();
        layout->setSizeConstraint(QLayout::SetFixedSize);
        edtname->setMinimumWidth(320);
    }
    connect(btnAdd, &QToolButton::clicked, this, &TfrmSeriesAdd::AddSelected);
    connect(btnRemove, &QToolButton::clicked, this, &TfrmSeriesAdd::RemoveSelected);
    connect(btnRemoveAll, &QToolButton::clicked, this, &TfrmSeriesAdd::RemoveAll);
    connect(lbAll, &QListWidget::itemDoubleClicked, this, [this] { AddSelected(); });
    connect(lbSelected, &QListWidget::itemDoubleClicked, this, [this] { RemoveSelected(); });
    connect(btnOK, &QPushButton::clicked, this, &TfrmSeriesAdd::OkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSeriesAdd::AddSelected()
{
    // In list order, and the games stay in the list of all games: a game may come twice.
    for (int i = 0; i < lbAll->count(); ++i) {
        if (lbAll->item(i)->isSelected())
            lbSelected->addItem(lbAll->item(i)->text());
    }
}

void TfrmSeriesAdd::RemoveSelected()
{
    for (int i = lbSelected->count() - 1; i >= 0; --i) {
        if (lbSelected->item(i)->isSelected())
            delete lbSelected->takeItem(i);
    }
}

void TfrmSeriesAdd::RemoveAll() { lbSelected->clear(); }

bool TfrmSeriesAdd::eventFilter(QObject* watched, QEvent* event)
{
    const bool onAll = watched == lbAll->viewport();
    const bool onSelected = watched == lbSelected->viewport();
    if (!onAll && !onSelected)
        return C_TAdvancedForm::eventFilter(watched, event);
    // Only a drag from the other list lands: games go in on the right, out on the left.
    QWidget* from = onAll ? lbSelected : lbAll;
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (drag->source() == from)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->source() == from) {
                if (onSelected)
                    AddSelected();
                else
                    RemoveSelected();
            }
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            return true;
        }
        default:
            return C_TAdvancedForm::eventFilter(watched, event);
    }
}

void TfrmSeriesAdd::OkClick()
{
    std::vector<int> codes;
    if (number_ >= 0) {
        codes = GetSeriesGames(number_);
    } else if (MainGame != nullptr) {
        for (int i = 0; i < lbSelected->count(); ++i) {
            const int code = MainGame->GameCodeByName(SeriesManagerLatin1(lbSelected->item(i)->text()));
            if (code >= 0)
                codes.push_back(code);
        }
    }
    const std::string name = SeriesManagerLatin1(edtname->text());
    // Renaming a series to its own name in other capitals counts as taken, as any other name.
    int number = number_;
    const SeriesSaveResult result = SaveUserSeries(number, name, codes);
    if (result != SeriesSaveResult::Saved) {
        ShowInfo(SeriesSaveMessage(result));
        (result == SeriesSaveResult::NoGames ? static_cast<QWidget*>(lbAll) : edtname)->setFocus();
        return;
    }
    number_ = number;
    accept();
}

// --- The manager

TfrmSeriesManager::TfrmSeriesManager(TfrmMain* mainWindow, int select)
    : C_TAdvancedForm(mainWindow), mainWindow_(mainWindow)
{
    setObjectName("frmSeriesManager");
    setWindowTitle("Series manager");
    auto* toolbar = new QHBoxLayout;
    tbNew = SeriesManagerToolButton(this, "&New", QStyle::SP_FileIcon);
    tbEdit = SeriesManagerToolButton(this, "&Edit", QStyle::SP_FileDialogDetailedView);
    tbDelete = SeriesManagerToolButton(this, "&Delete", QStyle::SP_TrashIcon);
    tbStatistics = SeriesManagerToolButton(this, "   Hi-Scores  ", QStyle::SP_FileDialogListView);
    for (QToolButton* button : {tbNew, tbEdit, tbDelete, tbStatistics})
        toolbar->addWidget(button);
    toolbar->addStretch(1);

    trvSeries = new QTreeWidget(this);
    trvSeries->setHeaderHidden(true);
    trvSeries->setMinimumSize(240, 280);
    builtin_ = new QTreeWidgetItem(trvSeries, QStringList{"All series (alphabetically)"});
    builtin_->setData(0, Qt::UserRole, SeriesTreeBuiltin);
    builtin_->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    std::vector<UserSeries> builtin = ListBuiltinSeries();
    std::stable_sort(builtin.begin(), builtin.end(),
                     [](const UserSeries& a, const UserSeries& b) { return a.name < b.name; });
    for (const UserSeries& series : builtin)
        SeriesNode(builtin_, series.name, series.number);
    builtin_->setExpanded(true);
    customized_ = new QTreeWidgetItem(trvSeries, QStringList{"Customized"});
    customized_->setData(0, Qt::UserRole, SeriesTreeCustomized);
    customized_->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    FillCustomized();
    customized_->setExpanded(true);

    memGames = new QPlainTextEdit(this);
    memGames->setReadOnly(true);
    memGames->setMinimumWidth(200);
    cboPlayers = new QComboBox(this);
    const std::string player = CurrentPlayer();
    for (const std::string& name : ReadPlayersList())
        cboPlayers->addItem(SeriesManagerText(name));
    if (cboPlayers->findText(SeriesManagerText(player)) < 0)
        cboPlayers->addItem(SeriesManagerText(player));
    cboPlayers->setCurrentIndex(cboPlayers->findText(SeriesManagerText(player)));
    chkRandom = new QCheckBox("&Random sequence", this);
    chkRandom->setChecked(ReadPreference("Preference", "Series_Random", "N") == "Y");

    auto* treeColumn = new QVBoxLayout;
    auto* treeLabel = new QLabel("&Select a Series:", this);
    treeLabel->setBuddy(trvSeries);
    treeColumn->addWidget(treeLabel);
    treeColumn->addWidget(trvSeries, 1);
    auto* gamesColumn = new QVBoxLayout;
    gamesColumn->addWidget(new QLabel("Games:", this));
    gamesColumn->addWidget(memGames, 1);
    auto* playerLabel = new QLabel("Pla&yer:", this);
    playerLabel->setBuddy(cboPlayers);
    gamesColumn->addWidget(playerLabel);
    gamesColumn->addWidget(cboPlayers);
    gamesColumn->addWidget(chkRandom);
    auto* columns = new QHBoxLayout;
    columns->addLayout(treeColumn, 3);
    columns->addLayout(gamesColumn, 2);

    btnPlay = new QPushButton("&Play", this);
    btnPlay->setDefault(true);
    btnCancel = new QPushButton("Close", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnPlay);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    connect(trvSeries, &QTreeWidget::currentItemChanged, this, [this] { SelectionChanged(); });
    connect(trvSeries, &QTreeWidget::itemDoubleClicked, this, [this] { PlaySeriesClick(); });
    connect(btnPlay, &QPushButton::clicked, this, &TfrmSeriesManager::PlaySeriesClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(tbNew, &QToolButton::clicked, this, &TfrmSeriesManager::NewClick);
    connect(tbEdit, &QToolButton::clicked, this, &TfrmSeriesManager::EditClick);
    connect(tbDelete, &QToolButton::clicked, this, &TfrmSeriesManager::DeleteClick);
    connect(tbStatistics, &QToolButton::clicked, this, &TfrmSeriesManager::StatisticsClick);

    // The last started series, in the folder it was in.
    const int last = select != 0 ? select : ReadPreferenceInt("Preference", "Series_Num", 0);
    const int folder = ReadPreferenceInt("Preference", "Series_TreeNum", SeriesTreeBuiltin);
    if (select != 0 || (last != 0 && (folder == SeriesTreeBuiltin || folder == SeriesTreeCustomized)))
        SelectNumber(last);
    if (trvSeries->currentItem() == nullptr)
        trvSeries->setCurrentItem(trvSeries->topLevelItem(0));
    SelectionChanged();
    resize(560, 400);
}

void TfrmSeriesManager::FillCustomized()
{
    qDeleteAll(customized_->takeChildren());
    const std::vector<UserSeries> own = ListUserSeries();
    for (const UserSeries& series : own)
        SeriesNode(customized_, series.name, series.number);
    if (own.empty())
        SeriesNode(customized_, "(Add a new Series)", SeriesTreeAddNew);
}

int TfrmSeriesManager::SelectedNumber() const { return SeriesNodeNumber(trvSeries->currentItem()); }

bool TfrmSeriesManager::SelectNumber(int number)
{
    for (QTreeWidgetItem* folder : {builtin_, customized_}) {
        if (SeriesNodeNumber(folder) == number) {
            trvSeries->setCurrentItem(folder);
            return true;
        }
        for (int i = 0; i < folder->childCount(); ++i) {
            if (SeriesNodeNumber(folder->child(i)) == number) {
                trvSeries->setCurrentItem(folder->child(i));
                return true;
            }
        }
    }
    return false;
}

void TfrmSeriesManager::SelectionChanged()
{
    const int number = SelectedNumber();
    btnPlay->setEnabled(number > 0);
    tbStatistics->setEnabled(number > 0);
    tbEdit->setEnabled(number >= FirstUserSeriesNumber);
    tbDelete->setEnabled(number >= FirstUserSeriesNumber);
    QStringList names;
    if (number > 0 && MainGame != nullptr) {
        for (int code : GetSeriesGames(number))
            names << SeriesManagerText(TrimRightSpaces(MainGame->GameNameByCode(code)));
    }
    memGames->setPlainText(names.join('\n'));
}

void TfrmSeriesManager::PlaySeriesClick()
{
    QTreeWidgetItem* item = trvSeries->currentItem();
    const int number = SeriesNodeNumber(item);
    if (item == nullptr)
        return;
    if (number == SeriesTreeAddNew)
        return NewClick();
    if (number <= 0)
        return;
    PlayNumber = number;
    PlayName = SeriesManagerLatin1(item->text(0));
    PlayFolder = SeriesNodeNumber(item->parent());
    PlayShuffled = chkRandom->isChecked();
    PlayPlayer = SeriesManagerLatin1(cboPlayers->currentText());
    accept();
}

void TfrmSeriesManager::NewClick()
{
    TfrmSeriesAdd dialog(-1, "", {}, this);
    dialog.setWindowTitle("New Series");
    if (ExecModalDialog(dialog) != QDialog::Accepted)
        return;
    FillCustomized();
    if (!SelectNumber(dialog.Number()))
        trvSeries->setCurrentItem(trvSeries->topLevelItem(0));
}

void TfrmSeriesManager::EditClick()
{
    const int number = SelectedNumber();
    if (number < FirstUserSeriesNumber)
        return;
    TfrmSeriesAdd dialog(number, GetSeriesName(number), GetSeriesGames(number), this);
    if (ExecModalDialog(dialog) != QDialog::Accepted)
        return;
    FillCustomized();
    if (!SelectNumber(dialog.Number()))
        trvSeries->setCurrentItem(trvSeries->topLevelItem(0));
}

void TfrmSeriesManager::DeleteClick()
{
    QTreeWidgetItem* item = trvSeries->currentItem();
    const int number = SeriesNodeNumber(item);
    if (number < FirstUserSeriesNumber)
        return;
    if (Services::Messages().Show("Are you sure you want to delete this Series:\r" + SeriesManagerLatin1(item->text(0)),
                                  ProgramTitle, MessageButtons::YesNo, MessageIcon::Question) != MessageResult::Yes)
        return;
    DeleteUserSeries(number);
    FillCustomized();
    trvSeries->setCurrentItem(trvSeries->topLevelItem(0));
}

void TfrmSeriesManager::StatisticsClick()
{
    if (SeriesStatisticsOn())
        ShowSeriesHiScores(true, 0, "", std::max(0, SelectedNumber()));
}

void TfrmSeriesManager::done(int result)
{
    WritePreference("Preference", "Series_Random", chkRandom->isChecked() ? "Y" : "N");
    C_TAdvancedForm::done(result);
}

void ShowSeriesManager(TfrmMain* mainWindow)
{
    int select = 0;
    for (;;) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TfrmSeriesManager dialog(mainWindow, select);
        QApplication::restoreOverrideCursor();
        ExecModalDialog(dialog);
        if (dialog.PlayNumber <= 0)
            return;
        mainWindow->UpdateGameWindows();
        if (PlaySeries(dialog.PlayNumber, dialog.PlayShuffled, dialog.PlayPlayer)) {
            WritePreferenceInt("Preference", "Series_Num", dialog.PlayNumber);
            WritePreference("Preference", "Series_Name", dialog.PlayName);
            WritePreferenceInt("Preference", "Series_TreeNum", dialog.PlayFolder);
            return;
        }
        // The current game was kept (or the series could not start): the manager comes back.
        select = dialog.PlayNumber;
    }
}
