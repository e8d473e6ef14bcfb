// own
#include "ui/game_choice/open_game_dialog.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/files/safe_file.h"
#include "core/settings/preferences.h"
#include "core/services/records_services.h"
#include "core/pictures/resource_library.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "records/statistics/stat_store.h"
#include "table/layouts/layout_preview.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/game_images.h"
#include "ui/game_choice/game_type_table.h"
#include "ui/game_choice/recent_games.h"
#include "ui/main_window/main_commands.h"
#include "ui/record_dialogs/game_won_dialog.h"
#include "ui/record_dialogs/players_dialog.h"
#include "ui/rules_wizard/custom_game_help.h"
#include "ui/startup/preference_keys.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// std
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Ids of the groups tree that are not type groups.
constexpr int kOpenGamePlaceholderId = -1;
constexpr int kOpenGameFavoritesHintId = -2;
constexpr int kOpenGameCustomizeHintId = -3;
constexpr int kOpenGameCustomizedGamesId = -2070;
constexpr int kOpenGameGameTypeId = -2020;
constexpr int kOpenGameFeaturesId = -1;
constexpr int kOpenGameOtherGroupsId = -2090;
constexpr int kOpenGameOriginalGamesId = -209010;
constexpr int kOpenGameChildrenGamesId = -209020;
constexpr int kOpenGameNewGamesId = -2080;
constexpr int kOpenGameSpiderTypeId = -202050;
constexpr int kOpenGameSpiderCode = 18;

const char* const kOpenGamePlaceholderText = "nil";
const char* const kOpenGameFavoritesHintText = "(Double click to add a game)";
const char* const kOpenGameCustomizeHintText = "(How to customize a game)";
const char* const kOpenGameCustomizeHelp =
    "To customize a game:\rselect the game you want to customize,\rthen choose the \"Customize rules\" option "
    "from the Tools menu (or press Ctrl+R).";
const char* const kOpenGameStatisticsOff =
    "The Statistics are disabled. To enable the Statistics, change the value in the \"Customize\" dialog box.";

// The type groups under "Game Type", in the order the tree shows them.
const char* const kOpenGameTypeGroupOrder[] = {
    "Adding games type",   "Baker's Dozen type",   "Beleaguered Castle type",
    "Canfield type",       "Faerie Queen type",    "Fan games type",
    "Flower Garden type",  "Forty Thieves type",   "Four Seasons type",
    "FreeCell type",       "Klondike type",        "Mathematical games",
    "Memory games type",   "Non-Builders games",   "Pairing games type",
    "Puzzle games type",   "Queen of Italy type",  "Row games type",
    "Simple games type",   "Sir Tommy type",       "Sly Fox type",
    "Spider type",         "Yukon type",           "One-Deck games type",
    "Two-Deck games type", "Four-Deck games type", "Stripped Deck games type"};

// A feature leaf: its id, caption, the feature's parameter and the value it groups.
struct GameFeatureLeaf {
    int id;
    const char* caption;
    int parameter;
    int value;
};
struct GameFeatureGroup {
    int id;
    const char* caption;
    std::vector<GameFeatureLeaf> leaves;
};

const std::vector<GameFeatureGroup>& GameFeatureGroups()
{
    static const std::vector<GameFeatureGroup> groups = {
        {-2030,
         "by Game Time",
         {{-203010, "Quick", Param::GameTimeClass, 2},
          {-203020, "Medium", Param::GameTimeClass, 1},
          {-203030, "Long", Param::GameTimeClass, 0}}},
        {-2040,
         "by Difficulty Level",
         {{-204010, "Easy", Param::DifficultyClass, 0},
          {-204020, "Medium", Param::DifficultyClass, 1},
          {-204030, "Hard", Param::DifficultyClass, 2}}},
        {-2050,
         "by Skill or Chance",
         {{-205050, "Chance only", Param::SkillClass, 4},
          {-205040, "Mostly chance", Param::SkillClass, 3},
          {-205030, "Moderate", Param::SkillClass, 2},
          {-205020, "Mostly skill", Param::SkillClass, 1},
          {-205010, "Difficult", Param::SkillClass, 0}}},
        {-2060,
         "by Chance of Winning",
         {{-206010, "Very low", Param::WinChanceClass, 4},
          {-206020, "Low", Param::WinChanceClass, 3},
          {-206030, "Medium", Param::WinChanceClass, 2},
          {-206040, "High", Param::WinChanceClass, 1},
          {-206050, "Very high", Param::WinChanceClass, 0}}},
    };
    return groups;
}

const GameFeatureLeaf* FindGameFeatureLeaf(int id)
{
    for (const GameFeatureGroup& group : GameFeatureGroups())
        for (const GameFeatureLeaf& leaf : group.leaves)
            if (leaf.id == id)
                return &leaf;
    return nullptr;
}

// The fixed texts and rating pictures, by value.
const std::array<const char*, 3> kOpenGameGameTimeTexts = {"Long", "Medium", "Quick"};
const std::array<const char*, 3> kOpenGameDifficultyTexts = {"Easy", "Medium", "Hard"};
const std::array<const char*, 5> kOpenGameSkillTexts = {"Difficult", "Mostly skill", "Moderate", "Mostly chance",
                                                        "Chance only"};
const std::array<const char*, 3> kOpenGameGameTimePictures = {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"};
const std::array<const char*, 3> kOpenGameDifficultyPictures = {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"};
const std::array<const char*, 5> kOpenGameWinChancePictures = {
    "PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW"};
const std::array<const char*, 5> kOpenGameSkillPictures = {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL",
                                                           "PROG_SKILL_MODERATE", "PROG_SKILL_MOSTLYCHANCE",
                                                           "PROG_SKILL_CHANCEONLY"};
const char* const kOpenGameDisabledPicture = "PROG_DISABLED";

template <std::size_t N>
const char* OpenGameTextByValue(const std::array<const char*, N>& texts, int value)
{
    return value >= 0 && value < static_cast<int>(N) ? texts[static_cast<std::size_t>(value)] : "";
}

std::string OpenGameTrim(const std::string& text) { return TrimLeftSpaces(TrimRightSpaces(text)); }

QString OpenGameText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}
std::string OpenGameLatin1(const QString& text) { return text.toLatin1().toStdString(); }

int OpenGameNumber(const std::string& text, int fallback)
{
    const std::string trimmed = OpenGameTrim(text);
    if (trimmed.empty())
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(trimmed.c_str(), &end, 10);
    return end != nullptr && *end == '\0' ? static_cast<int>(value) : fallback;
}

// The hourglass while a routine runs.
class OpenGameHourglass {
public:
    explicit OpenGameHourglass(bool on = true) : on_(on)
    {
        if (on_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~OpenGameHourglass()
    {
        if (on_)
            QApplication::restoreOverrideCursor();
    }
    OpenGameHourglass(const OpenGameHourglass&) = delete;
    OpenGameHourglass& operator=(const OpenGameHourglass&) = delete;

private:
    bool on_;
};

QTreeWidgetItem* NewOpenGameNode(const std::string& text, int stateIndex)
{
    auto* node = new QTreeWidgetItem(QStringList{OpenGameText(text)});
    SetNodeStateIndex(node, stateIndex);
    return node;
}

// A group node that is filled when first opened: one placeholder child.
QTreeWidgetItem* NewOpenGameGroup(const std::string& text, int id, int image, int selectedImage)
{
    QTreeWidgetItem* node = NewOpenGameNode(text, id);
    SetNodeImages(node, image, selectedImage);
    node->addChild(NewOpenGameNode(kOpenGamePlaceholderText, kOpenGamePlaceholderId));
    return node;
}

bool HoldsOpenGamePlaceholder(const QTreeWidgetItem* node)
{
    return node != nullptr && node->childCount() > 0 && NodeStateIndex(node->child(0)) == kOpenGamePlaceholderId &&
           node->child(0)->text(0) == QLatin1String(kOpenGamePlaceholderText);
}

// The feature values of a game, read the way the games file holds them.
std::array<int, 9> ReadGameDescriptionParameters(int code)
{
    const std::array<int, 9> numbers = {Param::GameTimeClass,  Param::DifficultyClass, Param::WinChanceClass,
                                        Param::WinChanceWins,  Param::WinChanceGames,  Param::CardCount,
                                        Param::RedealsAllowed, Param::SkillClass,      -1};
    std::array<int, 9> values{};
    ReadGameParameters(code, numbers, values);
    return values;
}

QPointer<TfrmOpenGame>& OpenGameDialogPointer()
{
    static QPointer<TfrmOpenGame> dialog;
    return dialog;
}

OpenGameDialogRunner& OpenGameDialogRunnerSlot()
{
    static OpenGameDialogRunner runner;
    return runner;
}

OpenGameDialogHooks& MutableOpenGameHooks()
{
    static OpenGameDialogHooks hooks;
    return hooks;
}

// The main window's services, while it lives.
IMainWindowServices& OpenGameMainWindow() { return Services::MainWindow(); }

}  // namespace

void SetOpenGameDialogHooks(OpenGameDialogHooks hooks) { MutableOpenGameHooks() = std::move(hooks); }
const OpenGameDialogHooks& OpenGameHooks() { return MutableOpenGameHooks(); }

std::string RedealsText(int redealsAllowed)
{
    if (redealsAllowed == -1)
        return "Unlimited";
    if (redealsAllowed <= 0)
        return "0";
    return std::to_string(redealsAllowed - 1);
}

std::string FigureOnItsOwnLine(const std::string& chance)
{
    std::string shown = chance;
    if (const std::size_t open = shown.find(" ("); open != std::string::npos)
        shown[open] = '\n';
    return shown;
}

// --- Creation

TfrmOpenGame::TfrmOpenGame(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmOpenGame");
    setWindowTitle("Open a game");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CreateControls();
    BuildGroupsTree();

    const int treeNum = ReadPreferenceInt("Preference", "Game_TreeNum", -30);
    if (treeNum < 0)
        savedGroupId_ = treeNum;
    chkPreview->setChecked(ReadPreference("Preference", "Open_Preview_Game", "Y") == "Y");
    chkWonLost->setChecked(ReadPreference("Preference", "Open_Show_Won_Lost", "N") == "Y");
    BuildSortedGameIndex();
    ReserveDescriptionHeight();

    // Centred on the screen, a little higher on a very low one.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        int top = (area.height() - height()) / 2;
        if (area.height() < 500)
            top -= 9;
        move(area.left() + (area.width() - width()) / 2, area.top() + top);
    }
}

TfrmOpenGame::~TfrmOpenGame() = default;

QTreeWidget* TfrmOpenGame::CreateTree()
{
    auto* tree = new QTreeWidget(this);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setIconSize(QSize(16, 16));
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setUniformRowHeights(true);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setMinimumSize(250, 330);
    tree->hide();
    tree->installEventFilter(this);
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { trvGamesChange(current); });
    // A mouse click makes the node current before it selects it, so the description (which
    // shows only a selected node) is shown again once the selection follows.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this, tree] {
        if (treesEnabled_ && tree->currentItem() != nullptr && tree->currentItem()->isSelected())
            ShowGameDescription(false);
    });
    connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { trvGamesExpanding(node); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node, int) { trvGamesDblClick(node); });
    connect(tree, &QTreeWidget::customContextMenuRequested, this, [this, tree](const QPoint& at) {
        if (QTreeWidgetItem* node = tree->itemAt(at))
            tree->setCurrentItem(node);
        PopupMenu1Popup();
        PopupMenu1->exec(tree->viewport()->mapToGlobal(at));
    });
    return tree;
}

void TfrmOpenGame::CreateControls()
{
    QWidget* toolBar = CreateViewButtons();
    QWidget* treeArea = CreateTrees();
    CreateDescription();
    QLayout* gameButtons = CreateGameButtons();
    auto* right = new QVBoxLayout;
    right->addWidget(ScrollBox1, 1);
    right->addLayout(gameButtons);

    auto* middle = new QHBoxLayout;
    middle->addWidget(toolBar);
    middle->addWidget(treeArea, 1);
    middle->addLayout(right, 1);

    btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    btnOpen = new QPushButton("Open a sa&ved game...", this);
    btnOpen->setObjectName("btnOpen");
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setObjectName("btnCancel");
    for (QPushButton* button : {btnOK, btnCancel})
        button->setMinimumWidth(84);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOpen);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(8, 8, 8, 8);
    form->addLayout(middle, 1);
    form->addLayout(buttons);

    CreatePopupMenu();
}

QWidget* TfrmOpenGame::CreateViewButtons()
{
    // The view buttons on the left.
    auto* viewBar = new QVBoxLayout;
    viewBar->setSpacing(2);
    auto* views = new QButtonGroup(this);
    views->setExclusive(true);
    const auto viewButton = [&](const char* name, const char* caption, const char* hint, const char* image) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(caption);
        button->setToolTip(hint);
        button->setStatusTip(hint);
        button->setIcon(QIcon(KeyedLibraryPicture(image)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFixedSize(84, 58);
        views->addButton(button);
        viewBar->addWidget(button);
        return button;
    };
    tbAllGames = viewButton("tbAllGames", "All games", "List all the games in alphabetic order", "OPEN_VIEW_ALL");
    tbGameGroups = viewButton("tbGameGroups", "Groups", "List the games grouped by type", "OPEN_VIEW_TYPES");
    tbSelected =
        viewButton("tbSelected", "Popular", "List a selection of the most popular games", "OPEN_VIEW_SELECTED");
    tbFavorites = viewButton("tbFavorites", "Favorites", "List your favorite games", "OPEN_VIEW_FAVORITES");
    tbRecentGames = viewButton("tbRecentGames", "Recent", "List the games most recently played", "OPEN_VIEW_RECENT");
    viewBar->addStretch(1);
    connect(tbAllGames, &QToolButton::clicked, this, [this] { tbAllGamesClick(); });
    connect(tbGameGroups, &QToolButton::clicked, this, [this] { tbGameGroupsClick(); });
    connect(tbSelected, &QToolButton::clicked, this, [this] { tbSelectedClick(); });
    connect(tbFavorites, &QToolButton::clicked, this, [this] { tbFavoritesClick(); });
    connect(tbRecentGames, &QToolButton::clicked, this, [this] { tbRecentsClick(); });
    auto* toolBar = new QFrame(this);
    toolBar->setObjectName("ToolBar1");
    toolBar->setFrameShape(QFrame::StyledPanel);
    toolBar->setLayout(viewBar);
    viewBar->setContentsMargins(2, 2, 2, 2);
    return toolBar;
}

QWidget* TfrmOpenGame::CreateTrees()
{
    // The five trees, one visible at a time.
    trvAllGames = CreateTree();
    trvGameGroups = CreateTree();
    trvSelected = CreateTree();
    trvFavorites = CreateTree();
    trvRecents = CreateTree();
    trvAllGames->setObjectName("trvAllGames");
    trvGameGroups->setObjectName("trvGameGroups");
    trvSelected->setObjectName("trvSelected");
    trvFavorites->setObjectName("trvFavorites");
    trvRecents->setObjectName("trvRecents");
    auto* trees = new QVBoxLayout;
    trees->setContentsMargins(0, 0, 0, 0);
    for (QTreeWidget* tree : {trvAllGames, trvGameGroups, trvSelected, trvFavorites, trvRecents})
        trees->addWidget(tree);
    auto* treeArea = new QFrame(this);
    treeArea->setLayout(trees);
    treeArea->setMinimumSize(250, 330);
    return treeArea;
}

void TfrmOpenGame::CreateDescription()
{
    // The description of the selected game, or the picture shown when none is.
    ScrollBox1 = new QFrame(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::StyledPanel);
    ScrollBox1->setFrameShadow(QFrame::Sunken);
    ScrollBox1->setMinimumWidth(330);
    auto* box = new QVBoxLayout(ScrollBox1);
    box->setContentsMargins(1, 1, 1, 1);

    imgShareware = new QFrame(ScrollBox1);
    imgShareware->setObjectName("imgShareware");
    {
        QPalette palette = imgShareware->palette();
        const QPixmap tile = KeyedLibraryPicture("OPEN_NO_GAME");
        palette.setBrush(QPalette::Window, tile.isNull() ? QBrush(QColor(192, 192, 192)) : QBrush(tile));
        imgShareware->setPalette(palette);
        imgShareware->setAutoFillBackground(true);
    }
    box->addWidget(imgShareware);

    pnlDescGame = new QFrame(ScrollBox1);
    pnlDescGame->setObjectName("pnlDescGame");
    pnlDescGame->setAutoFillBackground(true);
    {
        QPalette palette = pnlDescGame->palette();
        palette.setColor(QPalette::Window, Qt::white);
        pnlDescGame->setPalette(palette);
    }
    auto* desc = new QGridLayout(pnlDescGame);
    desc->setContentsMargins(12, 10, 12, 10);
    desc->setHorizontalSpacing(10);
    desc->setVerticalSpacing(9);
    lblGameName = new QLabel(pnlDescGame);
    lblGameName->setObjectName("lblGameName");
    {
        QFont font = lblGameName->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.5);
        lblGameName->setFont(font);
        lblGameName->setWordWrap(true);
    }
    desc->addWidget(lblGameName, 0, 0, 1, 3);
    auto* rule = new QFrame(pnlDescGame);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    desc->addWidget(rule, 1, 0, 1, 3);
    imgGame = new QLabel(pnlDescGame);
    imgGame->setObjectName("imgGame");
    imgGame->setFixedSize(190, 120);
    imgGame->hide();  // shown with the layout preview while "&Preview" is on
    desc->addWidget(imgGame, 2, 0, 1, 3, Qt::AlignHCenter);
    int row = 3;
    const auto addRow = [&](const char* caption, QLabel*& value, QLabel** image, const char* valueName,
                            const char* imageName) {
        auto* label = new QLabel(caption, pnlDescGame);
        desc->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        value = new QLabel(pnlDescGame);
        value->setObjectName(valueName);
        value->setWordWrap(true);
        QFont font = value->font();
        font.setBold(true);
        value->setFont(font);
        desc->addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignTop);
        if (image != nullptr) {
            *image = new QLabel(pnlDescGame);
            (*image)->setObjectName(imageName);
            (*image)->setFixedSize(58, 13);
            desc->addWidget(*image, row, 2, Qt::AlignRight | Qt::AlignTop);
        }
        ++row;
    };
    addRow("Decks:", lblDecks, nullptr, "lblDecks", "");
    addRow("Game time:", lblGameTime, &imgGameTime, "lblGameTime", "imgGameTime");
    addRow("Difficulty level:", lblDiffRules, &imgDifficult, "lblDiffRules", "imgDifficult");
    addRow("Skill level:", lblSkill, &imgSkill, "lblSkill", "imgSkill");
    addRow("Chance of winning:", lblDiffWin, &imgWinning, "lblDiffWin", "imgWinning");
    // The measured figure goes on a second line, which runs on under the rating picture: the
    // value column alone is too narrow for it, and a figure broken in two reads as a fault.
    desc->removeWidget(lblDiffWin);
    desc->addWidget(lblDiffWin, row - 1, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    addRow("Redeals:", lblRedeal, nullptr, "lblRedeal", "");
    desc->setColumnStretch(1, 1);
    desc->setRowStretch(row, 1);
    box->addWidget(pnlDescGame);
    pnlDescGame->hide();
}

void TfrmOpenGame::ReserveDescriptionHeight()
{
    // The description is as tall as it can get (a name on two lines, the layout picture, the
    // measured chance on its second line) from the start, so that the dialog has one size at every
    // opening instead of growing with the first game it describes.
    const QString name = lblGameName->text();
    const QString chance = lblDiffWin->text();
    const bool pictureHidden = imgGame->isHidden();
    lblGameName->setText("Name\nName");
    WinChanceFigure longest;
    longest.storedClass = 0;
    longest.wins = 998;
    longest.lost = 1;
    longest.deals = 1000;
    lblDiffWin->setText(OpenGameText(FigureOnItsOwnLine(WinChanceText(longest))));
    imgGame->show();
    pnlDescGame->layout()->activate();
    const int tallest = pnlDescGame->layout()->sizeHint().height();
    lblGameName->setText(name);
    lblDiffWin->setText(chance);
    imgGame->setHidden(pictureHidden);
    const QMargins frame = ScrollBox1->layout()->contentsMargins();
    ScrollBox1->setMinimumHeight(tallest + frame.top() + frame.bottom() + 2 * ScrollBox1->frameWidth());
}

QLayout* TfrmOpenGame::CreateGameButtons()
{
    // Statistics and rules of the selected game.
    const bool xpStyle = ReadToolBarXP();
    tbStatistics = new QToolButton(this);
    tbStatistics->setObjectName("tbStatistics");
    tbStatistics->setText("Statistics  ");
    tbStatistics->setIcon(QIcon(KeyedLibraryPicture(xpStyle ? "TB_STAT_SMALL" : "2000_TB_STAT_SMALL")));
    tbRules = new QToolButton(this);
    tbRules->setObjectName("tbRules");
    tbRules->setText("Rules");
    tbRules->setIcon(QIcon(KeyedLibraryPicture(xpStyle ? "TB_RULES_SMALL" : "2000_TB_RULES_SMALL")));
    for (QToolButton* button : {tbStatistics, tbRules}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(16, 16));
        button->setMinimumWidth(96);
    }
    connect(tbStatistics, &QToolButton::clicked, this, [this] { tbStatisticsClick(); });
    connect(tbRules, &QToolButton::clicked, this, [this] { tbRulesClick(); });
    auto* statRul = new QHBoxLayout;
    statRul->addWidget(tbStatistics);
    statRul->addWidget(tbRules);
    statRul->addStretch(1);

    chkWonLost = new QCheckBox("&Show won and lost", this);
    chkWonLost->setObjectName("chkWonLost");
    connect(chkWonLost, &QCheckBox::clicked, this, [this] { chkWonLostClick(); });
    chkPreview = new QCheckBox("&Preview", this);
    chkPreview->setObjectName("chkPreview");
    chkPreview->hide();
    auto* playerLabel = new QLabel("Pla&yer:", this);
    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName("cboPlayers");
    cboPlayers->setMinimumWidth(150);
    playerLabel->setBuddy(cboPlayers);
    connect(cboPlayers, &QComboBox::activated, this, [this](int) { cboPlayersChange(); });
    auto* options = new QHBoxLayout;
    options->addWidget(chkWonLost);
    options->addStretch(1);
    options->addWidget(playerLabel);
    options->addWidget(cboPlayers);
    auto* column = new QVBoxLayout;
    column->addLayout(statRul);
    column->addLayout(options);
    return column;
}

void TfrmOpenGame::CreatePopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    mnuRightClickRules = PopupMenu1->addAction("&Rules", this, [this] { tbRulesClick(); });
    mnuRightClickStatistics = PopupMenu1->addAction("Statistics...", this, [this] { tbStatisticsClick(); });
    mnuRightClickStatistics->setShortcut(QKeySequence(Qt::Key_F4));
    mnuRightClickFavorites =
        PopupMenu1->addAction("Favorite games...", this, [this] { mnuRightClickFavoritesClick(); });
    mnuRightClickFavorites->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuRightClickPlayers = PopupMenu1->addAction("Players...", this, [this] { mnuRightClickPlayersClick(); });
    PopupMenu1->addSeparator();
    mnuRightClickDelete = PopupMenu1->addAction("Delete", this, [this] { mnuRightClickDeleteCustomGameClick(); });
    // The shortcuts work in the whole dialog, not only while the menu is open.
    for (QAction* action : {mnuRightClickStatistics, mnuRightClickFavorites}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void TfrmOpenGame::BuildGroupsTree()
{
    QTreeWidget* tree = trvGameGroups;
    tree->addTopLevelItem(NewOpenGameGroup("Customized games", kOpenGameCustomizedGamesId, GameImage::CustomizedFolder,
                                           GameImage::CustomizedFolderOpen));

    QTreeWidgetItem* types = NewOpenGameNode("Game Type", kOpenGameGameTypeId);
    SetNodeImages(types, GameImage::GameTypeFolder, GameImage::GameTypeFolderOpen);
    for (const char* caption : kOpenGameTypeGroupOrder) {
        int id = 0;
        for (const GameTypeRow& row : GameTypeTable())
            if (std::string(row.groupName) == caption)
                id = row.groupId;
        const bool memory = std::string(caption) == "Memory games type";
        types->addChild(NewOpenGameGroup(caption, id, GameImage::GroupClosed,
                                         memory ? GameImage::GroupClosed : GameImage::GroupOpen));
    }
    tree->addTopLevelItem(types);

    QTreeWidgetItem* features = NewOpenGameNode("Games by Features", kOpenGameFeaturesId);
    SetNodeImages(features, GameImage::FeaturesFolder, GameImage::FeaturesFolderOpen);
    for (const GameFeatureGroup& group : GameFeatureGroups()) {
        QTreeWidgetItem* node = NewOpenGameNode(group.caption, group.id);
        SetNodeImages(node, GameImage::GroupClosed, GameImage::GroupOpen);
        for (const GameFeatureLeaf& leaf : group.leaves)
            node->addChild(NewOpenGameGroup(leaf.caption, leaf.id, GameImage::GroupClosed, GameImage::GroupOpen));
        features->addChild(node);
    }
    tree->addTopLevelItem(features);

    QTreeWidgetItem* others = NewOpenGameNode("Other Groups", kOpenGameOtherGroupsId);
    SetNodeImages(others, GameImage::OtherGroupsFolder, GameImage::OtherGroupsFolderOpen);
    others->addChild(
        NewOpenGameGroup("Original games", kOpenGameOriginalGamesId, GameImage::GroupClosed, GameImage::GroupOpen));
    others->addChild(
        NewOpenGameGroup("Games for Children", kOpenGameChildrenGamesId, GameImage::GroupClosed, GameImage::GroupOpen));
    tree->addTopLevelItem(others);

    tree->addTopLevelItem(NewOpenGameGroup(std::string("New games") + " (vers." + "17.1" + ")", kOpenGameNewGamesId,
                                           GameImage::NewGamesFolder, GameImage::NewGamesFolderOpen));
}

void TfrmOpenGame::BuildSortedGameIndex()
{
    sortedGameIndex_.clear();
    if (MainGame == nullptr)
        return;
    struct Keyed {
        std::string key;
        GameIndexEntry entry;
    };
    std::vector<Keyed> lines;
    for (const std::string& line : MainGame->GameList) {
        if (line.size() < 10)
            continue;
        GameIndexEntry entry;
        std::string name = line.size() > 10 ? line.substr(10, 50) : std::string();
        name.resize(50, ' ');
        entry.name = OpenGameTrim(name);
        entry.type = OpenGameNumber(line.substr(0, 3), 0);
        entry.code = OpenGameNumber(line.substr(4, 3), -1);
        entry.isNew = line[9] == '1';
        if (entry.code < 0)
            continue;
        std::string key = name + line.substr(0, 3) + line.substr(4, 3);
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        lines.push_back({key, entry});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (const Keyed& line : lines)
        sortedGameIndex_.push_back(line.entry);
}

// --- Showing

void TfrmOpenGame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmOpenGame::FormShow()
{
    OpenGameHourglass hourglass;
    const int view = ReadPreferenceInt("Preference", "Game_TreeType", 0);
    const int current = SettingInt(SettingsRecord::Game, -1);
    if (savedGroupId_ != -1 && view == GameGroups) {
        if (QTreeWidgetItem* group = FindNode(trvGameGroups, savedGroupId_))
            FillGroupNode(group, current);
        if (current > 7999 && trvGameGroups->currentItem() == nullptr)
            FillGroupNode(FindNode(trvGameGroups, kOpenGameCustomizedGamesId), current);
    }
    savedGroupId_ = -1;
    if (view >= AllGames && view <= Recents) {
        ShowTree(Tree(view));
        RunViewHandler(view);
    } else if (keptView_ >= AllGames && keptView_ <= Recents) {
        ShowTree(Tree(keptView_));
        RunViewHandler(keptView_);
    }
    keptView_ = -1;
    treesEnabled_ = true;
    ShowGameDescription(false);
    SelectCurrentPlayer();
    FocusVisibleTree();
}

void TfrmOpenGame::RunViewHandler(int view)
{
    switch (view) {
        case AllGames:
            tbAllGamesClick();
            break;
        case GameGroups:
            tbGameGroupsClick();
            break;
        case Selected:
            tbSelectedClick();
            break;
        case Favorites:
            tbFavoritesClick();
            break;
        case Recents:
            tbRecentsClick();
            break;
        default:
            break;
    }
}

QTreeWidget* TfrmOpenGame::Tree(int view) const
{
    switch (view) {
        case AllGames:
            return trvAllGames;
        case GameGroups:
            return trvGameGroups;
        case Selected:
            return trvSelected;
        case Favorites:
            return trvFavorites;
        case Recents:
            return trvRecents;
        default:
            return nullptr;
    }
}

int TfrmOpenGame::VisibleView() const
{
    for (int view = AllGames; view <= Recents; ++view)
        if (!Tree(view)->isHidden())
            return view;
    return -1;
}

QTreeWidget* TfrmOpenGame::VisibleTree() const
{
    for (int view = AllGames; view <= Recents; ++view)
        if (!Tree(view)->isHidden())
            return Tree(view);
    return nullptr;
}

void TfrmOpenGame::ShowTree(QTreeWidget* tree)
{
    for (int view = AllGames; view <= Recents; ++view) {
        QTreeWidget* each = Tree(view);
        each->setHidden(each != tree);
    }
    const std::array<QToolButton*, 5> buttons = {tbAllGames, tbGameGroups, tbSelected, tbFavorites, tbRecentGames};
    for (int view = AllGames; view <= Recents; ++view)
        if (Tree(view) == tree)
            buttons[static_cast<std::size_t>(view)]->setChecked(true);
}

void TfrmOpenGame::FocusVisibleTree()
{
    if (!treesEnabled_)
        return;
    if (QTreeWidget* tree = VisibleTree()) {
        tree->setFocus();
        if (MainGame != nullptr && MainGame->UseSkins() != 0)
            tree->update();
    }
}

void TfrmOpenGame::tbAllGamesClick()
{
    OpenGameHourglass hourglass;
    if (trvAllGames->topLevelItemCount() == 0)
        FillAllGames(trvAllGames, SettingInt(SettingsRecord::Game, -1));
    ShowTree(trvAllGames);
    FocusVisibleTree();
    ShowGameDescription();
}

void TfrmOpenGame::tbGameGroupsClick()
{
    OpenGameHourglass hourglass;
    if (trvGameGroups->currentItem() == nullptr)
        FillGroupNode(FindNode(trvGameGroups, kOpenGameSpiderTypeId), kOpenGameSpiderCode);
    ShowTree(trvGameGroups);
    ShowGameDescription();
    FocusVisibleTree();
}

void TfrmOpenGame::tbSelectedClick()
{
    OpenGameHourglass hourglass;
    if (trvSelected->topLevelItemCount() == 0)
        FillFromGamesSection("[SectS]", trvSelected, SettingInt(SettingsRecord::Game, -1), nullptr);
    ShowTree(trvSelected);
    FocusVisibleTree();
    ShowGameDescription();
}

void TfrmOpenGame::tbFavoritesClick()
{
    OpenGameHourglass hourglass;
    if (trvFavorites->topLevelItemCount() == 0)
        RebuildFavorites();
    ShowTree(trvFavorites);
    FocusVisibleTree();
    ShowGameDescription();
}

void TfrmOpenGame::tbRecentsClick()
{
    OpenGameHourglass hourglass;
    ShowTree(trvRecents);
    const bool wasEmpty = trvRecents->topLevelItemCount() == 0;
    FillRecentGamesTree(wasEmpty ? SettingInt(SettingsRecord::Game, -1) : -1);
    FocusVisibleTree();
    ShowGameDescription();
}

// --- Nodes

QTreeWidgetItem* TfrmOpenGame::FindNode(QTreeWidget* tree, int stateIndex)
{
    if (tree == nullptr)
        return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
        if (NodeStateIndex(*it) == stateIndex)
            return *it;
    return nullptr;
}

void TfrmOpenGame::SelectNode(QTreeWidgetItem* node)
{
    if (node == nullptr || node->treeWidget() == nullptr)
        return;
    for (QTreeWidgetItem* parent = node->parent(); parent != nullptr; parent = parent->parent())
        parent->setExpanded(true);
    node->treeWidget()->setCurrentItem(node);
    node->treeWidget()->scrollToItem(node);
}

TfrmOpenGame::SelectedNode TfrmOpenGame::GetSelectedNode() const
{
    SelectedNode selected;
    for (int view = AllGames; view <= Recents; ++view) {
        QTreeWidget* tree = Tree(view);
        if (tree->isHidden())
            continue;
        QTreeWidgetItem* node = tree->currentItem();
        if (node == nullptr || !node->isSelected())
            return selected;
        selected.node = node;
        selected.stateIndex = NodeStateIndex(node);
        selected.text = OpenGameLatin1(node->text(0));
        selected.parentStateIndex = node->parent() != nullptr ? NodeStateIndex(node->parent()) : -1;
        int index = 0;
        for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it, ++index)
            if (*it == node)
                selected.absoluteIndex = index;
        selected.view = view;
        return selected;
    }
    return selected;
}

void TfrmOpenGame::SetNodeImage(int code, int row, QTreeWidgetItem* node)
{
    SetGameNodeImage(code, row, node, chkWonLost->isChecked());
}

QTreeWidgetItem* TfrmOpenGame::AddGameNode(QTreeWidget* tree, QTreeWidgetItem* parent, const std::string& name,
                                           int code, int type)
{
    QTreeWidgetItem* node = NewOpenGameNode(OpenGameTrim(name), code);
    if (parent != nullptr)
        parent->addChild(node);
    else
        tree->addTopLevelItem(node);
    SetNodeImage(code, GameTypeRowOfType(type), node);
    return node;
}

void TfrmOpenGame::RemovePlaceholder(QTreeWidgetItem* node)
{
    if (HoldsOpenGamePlaceholder(node))
        delete node->takeChild(0);
}

void TfrmOpenGame::FillGroupNode(QTreeWidgetItem* node, int selectCode)
{
    if (node == nullptr || NodeStateIndex(node) >= 0 || !HoldsOpenGamePlaceholder(node))
        return;
    const int id = NodeStateIndex(node);
    if (id == kOpenGameChildrenGamesId)
        FillFromGamesSection("[SectK]", node->treeWidget(), selectCode, node);
    else if (id == kOpenGameOriginalGamesId)
        FillFromGamesSection("[SectO]", node->treeWidget(), selectCode, node);
    else if (FindGameFeatureLeaf(id) != nullptr)
        FillByFeature(node, selectCode);
    else if (id == kOpenGameNewGamesId)
        FillNewGames(node, selectCode);
    else if (id == kOpenGameCustomizedGamesId)
        FillCustomizedGames(node, selectCode);
    else if (id == -2010 || id == -11 || id == -10)
        return;
    else
        FillByType(node, selectCode);
}

void TfrmOpenGame::FillAllGames(QTreeWidget* tree, int selectCode)
{
    QTreeWidgetItem* select = nullptr;
    for (const GameIndexEntry& entry : sortedGameIndex_) {
        QTreeWidgetItem* node = AddGameNode(tree, nullptr, entry.name, entry.code, entry.type);
        if (entry.code == selectCode)
            select = node;
    }
    SelectNode(select);
}

void TfrmOpenGame::FillNewGames(QTreeWidgetItem* node, int selectCode)
{
    RemovePlaceholder(node);
    QTreeWidgetItem* select = nullptr;
    for (const GameIndexEntry& entry : sortedGameIndex_) {
        if (!entry.isNew)
            continue;
        QTreeWidgetItem* child = AddGameNode(node->treeWidget(), node, entry.name, entry.code, entry.type);
        if (entry.code == selectCode)
            select = child;
    }
    SelectNode(select);
}

void TfrmOpenGame::FillByType(QTreeWidgetItem* node, int selectCode)
{
    const int row = GameTypeRowOfGroup(NodeStateIndex(node));
    RemovePlaceholder(node);
    if (row < 0)
        return;
    const int type = GameTypeTable()[static_cast<std::size_t>(row)].type;
    QTreeWidgetItem* select = nullptr;
    for (const GameIndexEntry& entry : sortedGameIndex_) {
        if (entry.type != type)
            continue;
        QTreeWidgetItem* child = AddGameNode(node->treeWidget(), node, entry.name, entry.code, entry.type);
        if (entry.code == selectCode)
            select = child;
    }
    SelectNode(select);
}

void TfrmOpenGame::FillByFeature(QTreeWidgetItem* node, int selectCode)
{
    const GameFeatureLeaf* leaf = FindGameFeatureLeaf(NodeStateIndex(node));
    RemovePlaceholder(node);
    if (leaf == nullptr)
        return;
    QTreeWidgetItem* select = nullptr;
    for (const GameIndexEntry& entry : sortedGameIndex_) {
        std::array<int, 9> numbers{};
        numbers.fill(-1);
        numbers[0] = leaf->parameter;
        std::array<int, 9> values{};
        ReadGameParameters(entry.code, numbers, values);
        // A game is filed under a chance of winning only where its description gives that word.
        if (leaf->parameter == Param::WinChanceClass)
            values[0] = ShownWinChanceClass(ProgramWinChanceFigure(entry.code));
        if (values[0] != leaf->value)
            continue;
        QTreeWidgetItem* child = AddGameNode(node->treeWidget(), node, entry.name, entry.code, entry.type);
        if (entry.code == selectCode)
            select = child;
    }
    SelectNode(select);
}

void TfrmOpenGame::FillFromGamesSection(const std::string& section, QTreeWidget* tree, int selectCode,
                                        QTreeWidgetItem* parent)
{
    RemovePlaceholder(parent);
    const GamesFile* file = ProgramGamesFile();
    if (file == nullptr || MainGame == nullptr)
        return;
    struct Named {
        std::string name;
        int code;
    };
    std::vector<Named> games;
    for (const std::string& line : file->Selection(section)) {
        const int code = OpenGameNumber(line, -1);
        if (code < 0)
            continue;
        const std::string name = OpenGameTrim(MainGame->GameNameByCode(code));
        if (!name.empty())
            games.push_back({name, code});
    }
    std::stable_sort(games.begin(), games.end(), [](const Named& a, const Named& b) {
        return QString::compare(OpenGameText(a.name), OpenGameText(b.name), Qt::CaseInsensitive) < 0;
    });
    QTreeWidgetItem* select = nullptr;
    for (const Named& game : games) {
        QTreeWidgetItem* node = AddGameNode(tree, parent, game.name, game.code, MainGame->GameTypeOfGame(game.code));
        if (game.code == selectCode)
            select = node;
    }
    SelectNode(select);
}

void TfrmOpenGame::FillCustomizedGames(QTreeWidgetItem* node, int selectCode)
{
    if (node == nullptr)
        return;
    customGameInfo_.clear();
    std::vector<std::string> names, codes, bases, rules;
    int readError = 0;
    if (MainGame != nullptr)
        MainGame->ReadCustomGames(names, codes, bases, rules, &readError);
    // A file that could not be read is not an empty list: the player is told.
    if (readError != 0)
        ShowInfo(FileReadProblem(GameFilePaths::CustomGamesFile(), readError));
    RemovePlaceholder(node);
    if (QTreeWidgetItem* hint = node->childCount() > 0 && NodeStateIndex(node->child(0)) == kOpenGameCustomizeHintId
                                    ? node->child(0)
                                    : nullptr)
        delete node->takeChild(node->indexOfChild(hint));
    QTreeWidgetItem* select = nullptr;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int code = OpenGameNumber(codes[i], -1);
        if (code < 0)
            continue;
        QTreeWidgetItem* child = NewOpenGameNode(OpenGameTrim(names[i]), code);
        node->addChild(child);
        ::SetNodeImage(child, GameImage::CustomizedGame);
        customGameInfo_.push_back(
            {code, OpenGameNumber(bases[i], -1), OpenGameNumber(rules[i].size() > 3 ? rules[i].substr(3, 3) : "", 0)});
        if (code == selectCode)
            select = child;
    }
    if (node->childCount() == 0) {
        QTreeWidgetItem* hint = NewOpenGameNode(kOpenGameCustomizeHintText, kOpenGameCustomizeHintId);
        ::SetNodeImage(hint, GameImage::HintNode);
        node->addChild(hint);
    }
    SelectNode(select);
}

void TfrmOpenGame::RebuildCustomGames()
{
    QTreeWidgetItem* node = FindNode(trvGameGroups, kOpenGameCustomizedGamesId);
    if (node == nullptr)
        return;
    while (node->childCount() > 0)
        delete node->takeChild(0);
    node->addChild(NewOpenGameNode(kOpenGamePlaceholderText, kOpenGamePlaceholderId));
    FillCustomizedGames(node, -1);
}

void TfrmOpenGame::RebuildFavorites()
{
    const bool hidden = trvFavorites->isHidden();
    trvFavorites->hide();
    trvFavorites->clear();
    RebuildCustomGames();
    if (OpenGameHooks().loadFavoritesTree)
        OpenGameHooks().loadFavoritesTree(trvFavorites, ReadPreferenceInt("Preference", "Game_TreePos", -1));
    if (trvFavorites->topLevelItemCount() == 0) {
        QTreeWidgetItem* hint = NewOpenGameNode(kOpenGameFavoritesHintText, kOpenGameFavoritesHintId);
        ::SetNodeImage(hint, GameImage::HintNode);
        trvFavorites->addTopLevelItem(hint);
    }
    trvFavorites->setHidden(hidden);
}

void TfrmOpenGame::FillRecentGamesTree(int selectCode)
{
    if (trvRecents->isHidden() || MainGame == nullptr)
        return;
    FillRecentGamesInto(trvRecents, chkWonLost->isChecked());
    if (selectCode != -1)
        SelectNode(FindNode(trvRecents, selectCode));
}

// --- Tree events

void TfrmOpenGame::trvGamesChange(QTreeWidgetItem* node)
{
    if (!treesEnabled_)
        return;
    OpenGameHourglass hourglass;
    FillGroupNode(node, -1);
    ShowGameDescription(true);
}

void TfrmOpenGame::trvGamesExpanding(QTreeWidgetItem* node)
{
    OpenGameHourglass hourglass;
    FillGroupNode(node, -1);
}

void TfrmOpenGame::trvGamesDblClick(QTreeWidgetItem* node)
{
    if (node == nullptr)
        return;
    const int id = NodeStateIndex(node);
    if (id >= 0)
        btnOKClick();
    else if (id == kOpenGameFavoritesHintId)
        mnuRightClickFavoritesClick();
    else if (id == kOpenGameCustomizeHintId || id == kOpenGameCustomizedGamesId)
        ShowInfo(kOpenGameCustomizeHelp);
}

bool TfrmOpenGame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        for (int view = AllGames; view <= Recents; ++view)
            if (watched == Tree(view)) {
                mnuRightClickDeleteCustomGameClick();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Description

void TfrmOpenGame::ShowRatingPicture(QLabel* image, const char* name)
{
    QImage picture = LoadBitmapResource(GetResourceLibrary(), name);
    if (picture.isNull()) {
        image->clear();
        return;
    }
    // White is the meters' transparent colour.
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setMask(pixmap.createMaskFromColor(Qt::white));
    image->setPixmap(pixmap);
}

void TfrmOpenGame::SetDescriptionEnabled(bool enabled)
{
    chkPreview->setEnabled(enabled);
    btnOK->setEnabled(enabled);
    tbRules->setEnabled(enabled);
    mnuRightClickRules->setEnabled(enabled);
    const bool statistics = enabled && static_cast<bool>(OpenGameHooks().showStatistics);
    tbStatistics->setEnabled(statistics);
    mnuRightClickStatistics->setEnabled(statistics);
}

bool TfrmOpenGame::CustomGameDetails(int code, int& origin, int& redeals)
{
    const auto find = [&] {
        for (const CustomGameEntry& entry : customGameInfo_)
            if (entry.code == code) {
                origin = entry.origin;
                redeals = entry.redeals;
                return true;
            }
        return false;
    };
    if (customGameInfo_.empty())
        RebuildCustomGames();
    if (find())
        return true;
    // A game added since the list was filled: its record tells.
    std::string ruleLine;
    if (MainGame == nullptr || !MainGame->CustomGameBase(code, origin, ruleLine))
        return false;
    redeals = OpenGameNumber(ruleLine.size() > 3 ? ruleLine.substr(3, 3) : "", 0);
    return true;
}

void TfrmOpenGame::ShowGameDescription(bool hourglass)
{
    if (!isVisible())
        return;
    OpenGameHourglass busy(hourglass);
    const SelectedNode selected = GetSelectedNode();
    if (selected.stateIndex < 0) {
        imgShareware->show();
        pnlDescGame->hide();
        SetDescriptionEnabled(false);
        return;
    }
    lblGameName->setText(OpenGameText(selected.text));
    const int code = selected.stateIndex;
    const bool customized = code > 7999;
    int gameCode = code;
    int customRedeals = 0;
    if (customized && !CustomGameDetails(code, gameCode, customRedeals))
        gameCode = -1;
    const std::array<int, 9> values = ReadGameDescriptionParameters(gameCode);
    const int gameTime = values[0];
    const int difficulty = values[1];
    const int cardCount = values[5];
    const int redeals = values[6];
    const int skill = values[7];
    lblDecks->setText(QString::number(cardCount > 0 ? cardCount / 52 : 0));
    if (!customized) {
        lblGameTime->setText(OpenGameTextByValue(kOpenGameGameTimeTexts, gameTime));
        lblDiffRules->setText(OpenGameTextByValue(kOpenGameDifficultyTexts, difficulty));
        lblSkill->setText(OpenGameTextByValue(kOpenGameSkillTexts, skill));
        const WinChanceFigure chance = ProgramWinChanceFigure(gameCode);
        lblDiffWin->setText(OpenGameText(FigureOnItsOwnLine(WinChanceText(chance))));
        ShowRatingPicture(imgGameTime, OpenGameTextByValue(kOpenGameGameTimePictures, gameTime));
        ShowRatingPicture(imgDifficult, OpenGameTextByValue(kOpenGameDifficultyPictures, difficulty));
        ShowRatingPicture(imgSkill, OpenGameTextByValue(kOpenGameSkillPictures, skill));
        // A figure too open for a class shows no meter.
        ShowRatingPicture(imgWinning, OpenGameTextByValue(kOpenGameWinChancePictures, ShownWinChanceClass(chance)));
        lblRedeal->setText(OpenGameText(RedealsText(redeals)));
    } else {
        for (QLabel* label : {lblGameTime, lblDiffRules, lblSkill, lblDiffWin})
            label->setText("Customized game");
        for (QLabel* image : {imgGameTime, imgDifficult, imgSkill, imgWinning})
            ShowRatingPicture(image, kOpenGameDisabledPicture);
        lblRedeal->setText(OpenGameText(RedealsText(customRedeals)));
    }
    imgShareware->hide();
    pnlDescGame->show();
    SetDescriptionEnabled(true);
    PreviewIfEnabled(gameCode);
}

void TfrmOpenGame::PreviewIfEnabled(int code)
{
    imgGame->setVisible(chkPreview->isChecked());
    if (chkPreview->isChecked())
        imgGame->setPixmap(QPixmap::fromImage(DrawLayoutPreview(code)));
}

// --- Buttons

void TfrmOpenGame::btnOKClick()
{
    const SelectedNode selected = GetSelectedNode();
    if (selected.stateIndex < 0) {
        ShowInfo("Open a game");
        FocusVisibleTree();
        return;
    }
    ChosenGameCode = selected.stateIndex;
    ChosenGameName = selected.text;
    if (MainGame != nullptr && !MainGame->CheckGameFitsScreen(ChosenGameCode))
        return;
    {
        PreferencesWriteBatch choice;
        SaveCurrentGameChoice(ChosenGameCode, selected.text, selected.parentStateIndex, selected.absoluteIndex,
                              selected.view);
        WritePreference("Preference", "Open_Show_Won_Lost", chkWonLost->isChecked() ? "Y" : "N");
    }
    hide();
    OpenGameMainWindow().UpdateGameWindows();
    GameChosen = true;
    FormClose();
    done(QDialog::Accepted);
}

void TfrmOpenGame::btnCancelClick() { reject(); }

void TfrmOpenGame::reject()
{
    FormClose();
    QDialog::reject();
}

void TfrmOpenGame::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }

void TfrmOpenGame::FormClose()
{
    if (SettingInt(SettingsRecord::Game, -1) < 0)
        OpenGameMainWindow().EnableGameCommands(false);
    hide();
    OpenGameMainWindow().UpdateGameWindows();
}

void TfrmOpenGame::btnOpenClick()
{
    if (!Services::Records().SavedGamesAvailable()) {
        ShowCommandNotAvailable(btnOpen->text().toLatin1().toStdString());
        return;
    }
    // The saved-game loader runs once the dialog has left its modal loop (hiding the dialog ends
    // it); ShowOpenGameDialog shows the dialog again when no game is in progress afterwards.
    savedGameRequested_ = true;
    hide();
    done(QDialog::Rejected);
}

bool TfrmOpenGame::LoadRequestedSavedGame()
{
    if (!savedGameRequested_)
        return false;
    savedGameRequested_ = false;
    OpenGameMainWindow().UpdateGameWindows();
    Services::Records().LoadGame(1, false, "");
    if (GetSharedFlag(SharedFlags::GameInProgress) != 0) {
        FormClose();
        return false;
    }
    return true;
}

void TfrmOpenGame::chkWonLostClick()
{
    OpenGameHourglass hourglass;
    for (int view = AllGames; view <= Recents; ++view)
        RefreshTreeImages(Tree(view));
    if (OpenGameHooks().recreateFastSearch)
        OpenGameHooks().recreateFastSearch();
    if (OpenGameHooks().buildFavoritesMenu)
        OpenGameHooks().buildFavoritesMenu();
}

bool TfrmOpenGame::ShowsWonLost() const { return chkWonLost->isChecked(); }

void TfrmOpenGame::RefreshTreeImages(QTreeWidget* tree) { RefreshTreeGameImages(tree, chkWonLost->isChecked()); }

void TfrmOpenGame::RefreshGameImages(int code)
{
    if (!chkWonLost->isChecked())
        return;
    for (int view = AllGames; view <= Recents; ++view)
        RefreshTreeGameImages(Tree(view), code, true, false);
}

void TfrmOpenGame::SelectCurrentPlayer()
{
    const QString current = OpenGameText(OpenGameTrim(GetSetting(SettingsRecord::UserDefault)));
    cboPlayers->clear();
    FillPlayersCombo(cboPlayers);
    // The current player is chosen even when the list does not hold the name, so that the game
    // chosen here is never dealt to nobody.
    int index = cboPlayers->findText(current);
    if (index < 0 && !current.isEmpty()) {
        cboPlayers->addItem(current);
        index = cboPlayers->count() - 1;
    }
    cboPlayers->setCurrentIndex(index);
}

std::string TfrmOpenGame::ChosenPlayer() const { return OpenGameLatin1(cboPlayers->currentText()); }

void TfrmOpenGame::cboPlayersChange()
{
    SetSetting(SettingsRecord::UserDefault, ChosenPlayer());
    chkWonLostClick();
}

void TfrmOpenGame::tbStatisticsClick()
{
    if (MainGame != nullptr && MainGame->StatisticsDisabled() != 0) {
        ShowInfo(kOpenGameStatisticsOff);
        return;
    }
    if (!OpenGameHooks().showStatistics)
        return;
    const SelectedNode selected = GetSelectedNode();
    OpenGameHooks().showStatistics(this, selected.stateIndex >= 0 ? selected.stateIndex : -1,
                                   selected.stateIndex >= 0 ? selected.text : std::string(), ChosenPlayer());
    FocusVisibleTree();
}

void TfrmOpenGame::ShowGameRules(int code, const std::string& name)
{
    // A customized game's box shows over the dialog; the help window belongs to the main window,
    // which the dialog leaves open to input.
    if (code > 7999)
        ShowCustomGameRules(this, code, name);
    else
        ShowHelpContext(parentWidget() != nullptr ? parentWidget() : this, 3000 + code);
}

void TfrmOpenGame::tbRulesClick()
{
    const SelectedNode selected = GetSelectedNode();
    if (selected.stateIndex < 0)
        ShowInfo("Select a game");
    else
        ShowGameRules(selected.stateIndex, selected.text);
    FocusVisibleTree();
}

void TfrmOpenGame::mnuRightClickFavoritesClick()
{
    if (OpenGameHooks().showFavorites)
        OpenGameHooks().showFavorites(this);
}

void TfrmOpenGame::mnuRightClickPlayersClick()
{
    if (!OpenGameHooks().showPlayers)
        return;
    OpenGameHooks().showPlayers(this);
    SelectCurrentPlayer();
}

void TfrmOpenGame::mnuRightClickDeleteCustomGameClick()
{
    const SelectedNode selected = GetSelectedNode();
    if (selected.stateIndex > 7999 && OpenGameHooks().deleteCustomGame)
        OpenGameHooks().deleteCustomGame(this, selected.stateIndex, selected.text);
}

void TfrmOpenGame::PopupMenu1Popup()
{
    const SelectedNode selected = GetSelectedNode();
    const OpenGameDialogHooks& hooks = OpenGameHooks();
    mnuRightClickDelete->setEnabled(selected.stateIndex > 7999 && static_cast<bool>(hooks.deleteCustomGame));
    mnuRightClickFavorites->setEnabled(static_cast<bool>(hooks.showFavorites));
    mnuRightClickPlayers->setEnabled(static_cast<bool>(hooks.showPlayers));
}

// --- The one dialog

TfrmOpenGame* frmOpenGame() { return OpenGameDialogPointer().data(); }

TfrmOpenGame& EnsureOpenGameDialog(QWidget* parent)
{
    QPointer<TfrmOpenGame>& dialog = OpenGameDialogPointer();
    if (dialog.isNull())
        dialog = new TfrmOpenGame(parent);
    return *dialog;
}

void FreeOpenGameDialog() { delete OpenGameDialogPointer().data(); }

void RebuildOpenGameDialog(QWidget* parent)
{
    TfrmOpenGame* old = frmOpenGame();
    if (old == nullptr)
        return;
    const int view = old->VisibleView();
    FreeOpenGameDialog();
    EnsureOpenGameDialog(parent).KeepViewOfPreviousDialog(view);
}

void SetOpenGameDialogRunner(OpenGameDialogRunner runner) { OpenGameDialogRunnerSlot() = std::move(runner); }

OpenGameChoice ShowOpenGameDialog(QWidget* parent)
{
    TfrmOpenGame& dialog = EnsureOpenGameDialog(parent);
    // Modal to the main window only, so that a help page opened from the dialog can be read.
    if (dialog.parentWidget() != nullptr)
        dialog.setWindowModality(Qt::WindowModal);
    dialog.GameChosen = false;
    do {
        if (OpenGameDialogRunnerSlot())
            OpenGameDialogRunnerSlot()(dialog);
        else {
            // Raised above the main window and given the focus once shown (it also opens at the
            // end of a won game when no game-won dialog does).
            QTimer::singleShot(0, &dialog, [&dialog] { RaiseModalDialog(dialog); });
            dialog.exec();
        }
        if (frmOpenGame() == nullptr)
            return {};
    } while (dialog.LoadRequestedSavedGame());
    OpenGameChoice choice;
    choice.chosen = dialog.GameChosen;
    choice.code = dialog.ChosenGameCode;
    choice.name = dialog.ChosenGameName;
    choice.player = dialog.ChosenPlayer();
    dialog.GameChosen = false;
    return choice;
}

bool DealChosenGame(const std::string& name, const std::string& player)
{
    if (name.empty() || MainGame == nullptr)
        return false;
    const int code = MainGame->GameCodeByName(name);
    if (code < 0 || !ChangeGame(code, name, player, true, NewGameNumberMode))
        return false;
    if (frmOpenGame() != nullptr && frmOpenGame()->isVisible())
        frmOpenGame()->close();
    if (frmGameWon() != nullptr && frmGameWon()->isVisible())
        frmGameWon()->close();
    return true;
}
