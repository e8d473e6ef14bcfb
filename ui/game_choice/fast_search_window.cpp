// own
#include "ui/game_choice/fast_search_window.h"
#include "core/files/ini_file.h"
#include "core/files/safe_file.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "records/statistics/stat_store.h"
#include "ui/game_choice/favorites.h"
#include "ui/game_choice/game_images.h"
#include "ui/game_choice/game_type_table.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/game_choice/recent_games.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_widget.h"

// Qt
#include <QActionGroup>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// std
#include <algorithm>
#include <cstdlib>

namespace {

const char* const kFastSearchSettings = "Settings";

// The window's client area as it first opens, the least it is ever made.
constexpr int kFastSearchClientWidth = 189;
constexpr int kFastSearchClientHeight = 216;
// Beside the caption the title bar holds the window's icon and its three buttons; beside a game's
// name a line of the list holds its picture, the list's margins and its scroll bar.
constexpr int kTitleBarRoom = 120;
constexpr int kListLineRoom = 12;

// Window managers draw their titles in a bold font of their own, seldom smaller than this.
constexpr int kTitleFontLeastPoints = 9;

// The width at which the window's title and every game of its list show whole. The title bar's
// font is the window manager's: it is taken as the larger of the window's own font and the
// system's title font, bold, and no smaller than title bars draw.
int FastSearchWidthNeeded(const QWidget& window, const QTreeWidget& tree)
{
    int title = 0;
    for (QFont titleFont : {window.font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        titleFont.setBold(true);
        if (titleFont.pointSize() > 0 && titleFont.pointSize() < kTitleFontLeastPoints)
            titleFont.setPointSize(kTitleFontLeastPoints);
        title = std::max(title, QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + kTitleBarRoom);
    }
    int widest = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it != nullptr; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up != nullptr; up = up->parent())
            ++depth;
        const int indent = (depth + (tree.rootIsDecorated() ? 1 : 0)) * tree.indentation();
        widest = std::max(widest, indent + tree.fontMetrics().horizontalAdvance((*it)->text(0)));
    }
    const int list = widest + tree.iconSize().width() + kListLineRoom + 2 * tree.frameWidth() +
                     tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return std::max({kFastSearchClientWidth, title, list});
}

struct FastSearchKind {
    const char* name;
    const char* caption;
    const char* shown;
};
const FastSearchKind kFastSearchKinds[] = {
    {"mnuAllGames", "All games", "All games"},
    {"mnuFavoriteGames", "Favorite games only", "Favorite games"},
    {"mnuSelectedGames", "Selected games only", "Selected games"},
    {"mnuCustomizedGames", "Customized games only", "Customized games"},
    {"mnuLostGames", "Lost games only", "Lost games"},
    {"mnuLastPlayedGames", "My recent games", "My recent games"},
};

QPointer<TfrmFastSearch>& FastSearchSlot()
{
    static QPointer<TfrmFastSearch> window;
    return window;
}

QWidget*& FastSearchOwner()
{
    static QWidget* owner = nullptr;
    return owner;
}

int CurrentFastSearchKind() { return MainGame != nullptr ? std::clamp<int>(MainGame->FastSearchType(), 0, 5) : 0; }

bool FastSearchShowsResults() { return frmOpenGame() != nullptr && frmOpenGame()->ShowsWonLost(); }

class FastSearchHourglass {
public:
    FastSearchHourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~FastSearchHourglass() { QApplication::restoreOverrideCursor(); }
    FastSearchHourglass(const FastSearchHourglass&) = delete;
    FastSearchHourglass& operator=(const FastSearchHourglass&) = delete;
};

}  // namespace

std::string FastSearchCaption(int kind)
{
    return std::string("FastSearch [") + kFastSearchKinds[std::clamp(kind, 0, 5)].shown + "]";
}

TfrmFastSearch::TfrmFastSearch(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmFastSearch");
    setWindowTitle("Games FastSearch");
    setAttribute(Qt::WA_DeleteOnClose, false);
    trvFastSearch = new QTreeWidget(this);
    trvFastSearch->setObjectName("trvFastSearch");
    trvFastSearch->setHeaderHidden(true);
    trvFastSearch->setColumnCount(1);
    trvFastSearch->setRootIsDecorated(false);
    trvFastSearch->setIconSize(QSize(16, 16));
    trvFastSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvFastSearch->installEventFilter(this);
    connect(trvFastSearch, &QTreeWidget::itemDoubleClicked, this, [this] { trvFastSearchClick(); });

    pnlOptions = new QFrame(this);
    pnlOptions->setObjectName("pnlOptions");
    btnOptions = new QPushButton("Options", pnlOptions);
    btnOptions->setObjectName("btnOptions");
    auto* optionsRow = new QHBoxLayout(pnlOptions);
    optionsRow->setContentsMargins(1, 2, 1, 2);
    optionsRow->addWidget(btnOptions);
    optionsRow->addStretch();

    popFastSearch = new QMenu(this);
    popFastSearch->setObjectName("popFastSearch");
    QMenu* show = popFastSearch->addMenu("Show");
    auto* kinds = new QActionGroup(this);
    kinds->setExclusive(true);
    for (int kind = 0; kind < 6; ++kind) {
        QAction* item = show->addAction(QString::fromLatin1(kFastSearchKinds[kind].caption));
        item->setObjectName(kFastSearchKinds[kind].name);
        item->setCheckable(true);
        kinds->addAction(item);
        connect(item, &QAction::triggered, this, [this, kind] { mnuKindClick(kind); });
        mnuKinds[kind] = item;
    }
    mnuKinds[CurrentFastSearchKind()]->setChecked(true);
    mnuStayOnTop = popFastSearch->addAction("Stay on top");
    mnuStayOnTop->setObjectName("mnuStayOnTop");
    mnuStayOnTop->setCheckable(true);
    mnuStayOnTop->setChecked(PreferencesSnapshot().ReadBool(kFastSearchSettings, "Games_Fast_Search_Stay_On_Top", false));
    connect(btnOptions, &QPushButton::clicked, this,
            [this] { popFastSearch->popup(btnOptions->mapToGlobal(QPoint(btnOptions->width() / 2, btnOptions->height() / 2 + 20))); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(trvFastSearch);
    layout->addWidget(pnlOptions);
    resize(kFastSearchClientWidth, kFastSearchClientHeight);
}

bool TfrmFastSearch::StaysOnTop() const { return mnuStayOnTop->isChecked(); }

QPoint TfrmFastSearch::AnchorPoint() const
{
    TfrmMain* main = MainForm();
    if (main == nullptr)
        return pos();
    int x = 0;
    for (const char* name : {"tbOpen_Large", "tbOpen_Large_Skin", "tbOpen_Small", "tbOpen_Small_Skin"}) {
        QToolButton* open = main->ToolButton(name);
        if (open != nullptr && open->isVisible()) {
            x = open->mapToGlobal(QPoint(0, 0)).x();
            break;
        }
    }
    const QWidget* table = main->imgSfondo;
    const int y = table != nullptr ? table->mapToGlobal(QPoint(0, 0)).y() - 3 : main->y();
    return {x, y};
}

void TfrmFastSearch::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TfrmFastSearch::FormShow()
{
    if (firstShow_) {
        firstShow_ = false;
        move(AnchorPoint());
        if (StaysOnTop())
            RestorePosition();
    } else if (!StaysOnTop()) {
        move(AnchorPoint());
    }
    // A window left off the screen comes back under the toolbar.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect desk = screen->virtualGeometry();
        if (desk.right() + 1 < x() + 10 || desk.bottom() + 1 < y() + 10 || x() + width() < desk.left() + 10 ||
            y() < desk.top() - 10)
            move(AnchorPoint());
    }
    if (trvFastSearch->topLevelItemCount() == 0)
        FillTree();
}

void TfrmFastSearch::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        SaveSettings();
}

void TfrmFastSearch::SaveSettings()
{
    PreferencesWriteBatch batch;
    WritePreferenceInt(kFastSearchSettings, "Games_Fast_Search_Type", CurrentFastSearchKind());
    WritePreference(kFastSearchSettings, "Games_Fast_Search_Stay_On_Top", StaysOnTop() ? "1" : "0");
    WritePreferenceInt(kFastSearchSettings, "Games_Fast_Search_Left", x());
    WritePreferenceInt(kFastSearchSettings, "Games_Fast_Search_Top", y());
    WritePreferenceInt(kFastSearchSettings, "Games_Fast_Search_Width", width());
    WritePreferenceInt(kFastSearchSettings, "Games_Fast_Search_Height", height());
}

void TfrmFastSearch::RestorePosition()
{
    const IniFile ini = PreferencesSnapshot();
    const int left = ini.ReadInteger(kFastSearchSettings, "Games_Fast_Search_Left", x());
    const int top = ini.ReadInteger(kFastSearchSettings, "Games_Fast_Search_Top", y());
    const int w = ini.ReadInteger(kFastSearchSettings, "Games_Fast_Search_Width", width());
    const int h = ini.ReadInteger(kFastSearchSettings, "Games_Fast_Search_Height", height());
    move(left, top);
    resize(std::max(w, 80), std::max(h, 80));
}

void TfrmFastSearch::AddGame(const std::string& name, int code)
{
    auto* node = new QTreeWidgetItem;
    node->setText(0, QString::fromLatin1(name));
    SetNodeStateIndex(node, code);
    trvFastSearch->addTopLevelItem(node);
    if (MainGame != nullptr)
        SetGameNodeImage(code, GameTypeRowOfType(MainGame->GameTypeOfGame(code)), node, FastSearchShowsResults());
}

void TfrmFastSearch::FillFromSection(const std::string& header)
{
    const GamesFile* file = ProgramGamesFile();
    if (file == nullptr || MainGame == nullptr)
        return;
    std::vector<std::string> names;
    for (const std::string& line : file->Selection(header)) {
        const std::string trimmed = TrimLeftSpaces(TrimRightSpaces(line));
        if (trimmed.empty() || !IsAllDigits(trimmed))
            continue;
        const std::string name = MainGame->GameNameByCode(std::atoi(trimmed.c_str()));
        if (!name.empty())
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        AddGame(name, MainGame->GameCodeByName(name));
}

void TfrmFastSearch::FillTree()
{
    if (MainGame == nullptr)
        return;
    FastSearchHourglass hourglass;
    const int kind = CurrentFastSearchKind();
    setWindowTitle(QString::fromLatin1(FastSearchCaption(kind)));
    trvFastSearch->clear();
    trvFastSearch->setRootIsDecorated(false);
    std::vector<std::string> names;
    switch (kind) {
        case FastSearchFavorites:
            LoadFavoritesTree(trvFastSearch, -1, FastSearchShowsResults());
            trvFastSearch->setRootIsDecorated(true);
            trvFastSearch->expandAll();
            break;
        case FastSearchSelected:
            FillFromSection("[SectS]");
            break;
        case FastSearchCustomized: {
            std::vector<std::string> codes, bases, rules;
            int readError = 0;
            MainGame->ReadCustomGames(names, codes, bases, rules, &readError);
            // A file that could not be read is not an empty list: the player is told.
            if (readError != 0)
                ShowInfo(FileReadProblem(GameFilePaths::CustomGamesFile(), readError));
            for (std::size_t i = 0; i < names.size() && i < codes.size(); ++i)
                AddGame(TrimRightSpaces(names[i]), std::atoi(codes[i].c_str()));
            break;
        }
        case FastSearchLost:
            MainGame->AllGameNames(names);
            for (const std::string& name : names) {
                const int code = MainGame->GameCodeByName(name);
                if (GetGameResultForPlayer(code) != static_cast<int>(GameResult::Won))
                    AddGame(name, code);
            }
            break;
        case FastSearchRecent:
            FillRecentGamesInto(trvFastSearch, FastSearchShowsResults());
            break;
        default:
            MainGame->AllGameNames(names);
            for (const std::string& name : names)
                AddGame(name, MainGame->GameCodeByName(name));
            break;
    }
    // Its title and its games show whole, at every list's own width.
    setMinimumWidth(FastSearchWidthNeeded(*this, *trvFastSearch));
}

void TfrmFastSearch::trvFastSearchClick()
{
    QTreeWidgetItem* node = trvFastSearch->currentItem();
    if (node == nullptr || MainGame == nullptr)
        return;
    const bool hideFirst = !StaysOnTop();
    TfrmMain* main = MainForm();
    if (hideFirst) {
        hide();
        if (main != nullptr)
            main->UpdateGameWindows();
    }
    const int code = NodeStateIndex(node);
    if (code < 0) {
        ShowInfo("Open a game");
        if (hideFirst)
            show();
        trvFastSearch->setFocus();
        return;
    }
    const std::string name = node->text(0).toLatin1().toStdString();
    if (!ChangeGame(code, name, TrimRightSpaces(GetSetting(SettingsRecord::UserDefault)), true, NewGameNumberMode) &&
        hideFirst) {
        show();
        if (main != nullptr)
            main->UpdateGameWindows();
    }
}

void TfrmFastSearch::mnuKindClick(int kind)
{
    if (MainGame == nullptr || kind == CurrentFastSearchKind())
        return;
    MainGame->FastSearchType() = static_cast<std::int16_t>(kind);
    RecreateFastSearch();
}

void TfrmFastSearch::RemoveGame(const std::string& name)
{
    for (QTreeWidgetItemIterator it(trvFastSearch); *it != nullptr; ++it)
        if ((*it)->text(0).toLatin1().toStdString() == name) {
            delete *it;
            return;
        }
}

void TfrmFastSearch::keyPressEvent(QKeyEvent* event)
{
    TfrmMain* main = MainForm();
    if (main != nullptr && main->IsFullScreen()) {
        main->FullScreenShortcut(event->key(), event->modifiers());
        return;
    }
    if (main != nullptr && event->key() == Qt::Key_Space) {
        main->FormKeyPress(' ');
        return;
    }
    // The keyboard's double-click and close button: Enter starts the selected game, Escape puts
    // the window away.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        trvFastSearchClick();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        hide();
        if (main != nullptr)
            main->UpdateGameWindows();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TfrmFastSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == trvFastSearch && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        TfrmMain* main = MainForm();
        const bool ours = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                          key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
        if (ours || (main != nullptr && main->IsFullScreen())) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- The one window

TfrmFastSearch* frmFastSearch() { return FastSearchSlot().data(); }

void CreateFastSearch(QWidget* mainWindow)
{
    if (FastSearchSlot())
        return;
    FastSearchOwner() = mainWindow;
    FastSearchSlot() = new TfrmFastSearch(mainWindow);
}

void RecreateFastSearch()
{
    TfrmFastSearch* old = FastSearchSlot().data();
    if (old == nullptr)
        return;
    FastSearchHourglass hourglass;
    old->hide();
    if (MainForm() != nullptr)
        MainForm()->UpdateGameWindows();
    delete old;
    auto* window = new TfrmFastSearch(FastSearchOwner());
    FastSearchSlot() = window;
    window->RestorePosition();
    window->show();
}

void FreeFastSearch()
{
    if (TfrmFastSearch* window = FastSearchSlot().data()) {
        window->hide();
        delete window;
    }
    FastSearchSlot() = nullptr;
}
