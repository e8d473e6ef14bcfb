#pragma once
// The open-a-game dialog TfrmOpenGame ("Open a game"): the player picks the game to play from one
// of five views (all games, games grouped by type, feature and other groups, popular games,
// favourites, recently played games), sees its description (decks, game time, difficulty, skill,
// chance of winning, redeals), can mark every game with the current player's result, and reaches
// the game's rules and statistics. One instance lives from its first use to the end of the run;
// the main window shows it modally (ShowOpenGameDialog) and deals the game chosen with OK.
//
// Trees are filled lazily: a view the first time it is shown, a group the first time it is
// selected or expanded (until then it holds one placeholder child "nil").

// Qt
#include <QDialog>

// std
#include <functional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// What the dialog reaches in windows built elsewhere. A command whose routine is not installed
// is disabled.
struct OpenGameDialogHooks {
    // The statistics dialog for a game (code, name; -1 and empty with no game) and a player.
    std::function<void(QWidget* owner, int code, const std::string& name, const std::string& player)> showStatistics;
    // The players dialog.
    std::function<void(QWidget* owner)> showPlayers;
    // The favourites organizer.
    std::function<void(QWidget* owner)> showFavorites;
    // Fills the favourites tree, selecting the node whose absolute index is given.
    std::function<void(QTreeWidget* tree, int selectIndex)> loadFavoritesTree;
    // Deletes a customized game (code, name).
    std::function<void(QWidget* owner, int code, const std::string& name)> deleteCustomGame;
    // After the pictures of the game trees changed: the favourites menu is built again and the
    // quick-search window re-created while it shows.
    std::function<void()> buildFavoritesMenu;
    std::function<void()> recreateFastSearch;
};
void SetOpenGameDialogHooks(OpenGameDialogHooks hooks);
const OpenGameDialogHooks& OpenGameHooks();

class TfrmOpenGame : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpenGame(QWidget* parent = nullptr);
    ~TfrmOpenGame() override;

    // The views, in the order of OpenGameView 0 to 4.
    enum View { AllGames = 0, GameGroups = 1, Selected = 2, Favorites = 3, Recents = 4 };

    // --- Controls, named as the form names them
    QToolButton* tbAllGames = nullptr;
    QToolButton* tbGameGroups = nullptr;
    QToolButton* tbSelected = nullptr;
    QToolButton* tbFavorites = nullptr;
    QToolButton* tbRecentGames = nullptr;
    QTreeWidget* trvAllGames = nullptr;
    QTreeWidget* trvGameGroups = nullptr;
    QTreeWidget* trvSelected = nullptr;
    QTreeWidget* trvFavorites = nullptr;
    QTreeWidget* trvRecents = nullptr;
    QFrame* ScrollBox1 = nullptr;
    QFrame* pnlDescGame = nullptr;
    QFrame* imgShareware = nullptr;
    QLabel* lblGameName = nullptr;
    QLabel* imgGame = nullptr;
    QLabel* lblDecks = nullptr;
    QLabel* lblGameTime = nullptr;
    QLabel* imgGameTime = nullptr;
    QLabel* lblDiffRules = nullptr;
    QLabel* imgDifficult = nullptr;
    QLabel* lblSkill = nullptr;
    QLabel* imgSkill = nullptr;
    QLabel* lblDiffWin = nullptr;
    QLabel* imgWinning = nullptr;
    QLabel* lblRedeal = nullptr;
    QCheckBox* chkWonLost = nullptr;
    QCheckBox* chkPreview = nullptr;
    QComboBox* cboPlayers = nullptr;
    QToolButton* tbStatistics = nullptr;
    QToolButton* tbRules = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnCancel = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* mnuRightClickRules = nullptr;
    QAction* mnuRightClickStatistics = nullptr;
    QAction* mnuRightClickFavorites = nullptr;
    QAction* mnuRightClickPlayers = nullptr;
    QAction* mnuRightClickDelete = nullptr;

    // --- Result, read and reset by the main window's Open command
    int ChosenGameCode = -1;
    std::string ChosenGameName;
    bool GameChosen = false;
    // The player selected in cboPlayers.
    std::string ChosenPlayer() const;

    // --- Events and handlers
    void FormShow();
    void FormClose();
    void btnOKClick();
    void btnCancelClick();
    void btnOpenClick();
    void tbAllGamesClick();
    void tbGameGroupsClick();
    void tbSelectedClick();
    void tbFavoritesClick();
    void tbRecentsClick();
    void trvGamesChange(QTreeWidgetItem* node);
    void trvGamesDblClick(QTreeWidgetItem* node);
    void trvGamesExpanding(QTreeWidgetItem* node);
    void chkWonLostClick();
    void cboPlayersChange();
    void tbStatisticsClick();
    void tbRulesClick();
    void mnuRightClickFavoritesClick();
    void mnuRightClickPlayersClick();
    void mnuRightClickDeleteCustomGameClick();
    void PopupMenu1Popup();
    // After the dialog ended: runs the saved-game loader when "Open a saved game..." ended it;
    // true when the dialog is to be shown again (no game is in progress after the loader).
    bool LoadRequestedSavedGame();

    // --- Routines other windows call
    // Whether "&Show won and lost" is on.
    bool ShowsWonLost() const;
    void RefreshGameImages(int code);
    void RefreshTreeImages(QTreeWidget* tree);
    void RebuildFavorites();
    void RebuildCustomGames();
    // The recent view from [Last Played Games] while it is visible, selecting a game (or none
    // with -1).
    void FillRecentGamesTree(int selectCode);
    // Gives a game node the picture of a type row (plain, or the current player's result while
    // "&Show won and lost" is on).
    void SetNodeImage(int code, int row, QTreeWidgetItem* node);
    void ShowGameDescription(bool hourglass = true);
    // The layout picture of a game (a customized game's origin) in imgGame while "&Preview" is on.
    void PreviewIfEnabled(int code);
    void SelectCurrentPlayer();

    // --- What the tests and the other Parts look at
    struct SelectedNode {
        QTreeWidgetItem* node = nullptr;
        int stateIndex = -1;
        std::string text;
        int parentStateIndex = -1;
        int absoluteIndex = -1;
        int view = -1;
    };
    SelectedNode GetSelectedNode() const;
    QTreeWidget* Tree(int view) const;
    // The tree that is visible, nullptr when none.
    QTreeWidget* VisibleTree() const;
    // The view of the visible tree, -1 when none.
    int VisibleView() const;
    // The view a dialog built in place of another shows where the saved view names none: the one
    // the other dialog showed when it last closed.
    void KeepViewOfPreviousDialog(int view) { keptView_ = view; }
    // The node of a tree whose state index is the id (depth first), nullptr when none.
    static QTreeWidgetItem* FindNode(QTreeWidget* tree, int stateIndex);
    // Fills a group that still holds its placeholder, selecting the game (or none with -1).
    void FillGroupNode(QTreeWidgetItem* node, int selectCode);
    // Makes a node the selected one of its tree, opening its parents.
    void SelectNode(QTreeWidgetItem* node);

    // One game of the game list, for the alphabetical views.
    struct GameIndexEntry {
        std::string name;  // trimmed
        int type = 0;
        int code = 0;
        bool isNew = false;
    };
    const std::vector<GameIndexEntry>& SortedGameIndex() const { return sortedGameIndex_; }
    // One customized game: code, origin game, redeals as its rule line gives them.
    struct CustomGameEntry {
        int code = 0;
        int origin = -1;
        int redeals = 0;
    };
    const std::vector<CustomGameEntry>& CustomGameInfo() const { return customGameInfo_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void CreateControls();
    QWidget* CreateViewButtons();
    QWidget* CreateTrees();
    void CreateDescription();
    void ReserveDescriptionHeight();
    QLayout* CreateGameButtons();
    void CreatePopupMenu();
    QTreeWidget* CreateTree();
    void BuildGroupsTree();
    void BuildSortedGameIndex();
    void ShowTree(QTreeWidget* tree);
    void FocusVisibleTree();
    void RunViewHandler(int view);
    QTreeWidgetItem* AddGameNode(QTreeWidget* tree, QTreeWidgetItem* parent, const std::string& name, int code,
                                 int type);
    void RemovePlaceholder(QTreeWidgetItem* node);
    void FillAllGames(QTreeWidget* tree, int selectCode);
    void FillNewGames(QTreeWidgetItem* node, int selectCode);
    void FillByType(QTreeWidgetItem* node, int selectCode);
    void FillByFeature(QTreeWidgetItem* node, int selectCode);
    void FillFromGamesSection(const std::string& section, QTreeWidget* tree, int selectCode, QTreeWidgetItem* parent);
    void FillCustomizedGames(QTreeWidgetItem* node, int selectCode);
    void ShowGameRules(int code, const std::string& name);
    void SetDescriptionEnabled(bool enabled);
    void ShowRatingPicture(QLabel* image, const char* name);
    bool CustomGameDetails(int code, int& origin, int& redeals);

    std::vector<GameIndexEntry> sortedGameIndex_;
    std::vector<CustomGameEntry> customGameInfo_;
    int savedGroupId_ = -1;
    int keptView_ = -1;
    bool treesEnabled_ = false;
    bool savedGameRequested_ = false;
};

// The one dialog of the run (nullptr before its first use and after it was freed).
TfrmOpenGame* frmOpenGame();
// Creates the dialog when it does not exist yet, owned by `parent`.
TfrmOpenGame& EnsureOpenGameDialog(QWidget* parent);
void FreeOpenGameDialog();
// Builds the dialog anew (a new look) when it exists; the new one opens on the view the old one
// showed, as the old one would have.
void RebuildOpenGameDialog(QWidget* parent);

// Deals a game chosen in a records window over the open-a-game dialog: a new number, the game kept
// as the player's choice. The open-a-game and game-won windows the choice was made over close once
// the game is dealt; false (nothing closed) when the name is unknown or the deal was refused.
bool DealChosenGame(const std::string& name, const std::string& player);

// What the player chose in the dialog.
struct OpenGameChoice {
    bool chosen = false;
    int code = -1;
    std::string name;
    std::string player;
};
// Shows the dialog modally over `parent` and gives the game chosen with OK (chosen false when the
// dialog ended otherwise); the dialog's result flag is reset.
OpenGameChoice ShowOpenGameDialog(QWidget* parent);

// How the dialog is run: by default exec(); the test program installs a runner that acts on the
// dialog without waiting for a person. nullptr puts the default back.
using OpenGameDialogRunner = std::function<void(TfrmOpenGame& dialog)>;
void SetOpenGameDialogRunner(OpenGameDialogRunner runner);

// The redeals as the description shows them: -1 "Unlimited", 0 "0", n "n - 1".
std::string RedealsText(int redealsAllowed);
// The chance of winning (WinChanceText, engine/catalogue/games_catalogue.h) as the description
// shows it: what follows the class word in brackets on a line of its own, under the word.
std::string FigureOnItsOwnLine(const std::string& chance);
