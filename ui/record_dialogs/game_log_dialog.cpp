// own
#include "ui/record_dialogs/game_log_dialog.h"
#include "core/services/main_window_services.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/widgets/sort_grid.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "records/game_log/game_log.h"
#include "records/game_log/game_log_view.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/record_dialogs/statistics_dialog.h"

// Qt
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString LogLatin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }
std::string LogText(const QString& text) { return text.toLatin1().toStdString(); }

void FillLogChoice(QComboBox* box, const char* all, const std::vector<std::string>& names)
{
    box->addItem(all);
    for (const std::string& name : names)
        box->addItem(LogLatin1(name));
    box->setCurrentIndex(0);
}

void SelectLogPreset(QComboBox* box, const std::string& preset)
{
    if (preset.empty())
        return;
    for (int i = 1; i < box->count(); ++i) {
        if (TrimRightSpaces(LogText(box->itemText(i))) == TrimRightSpaces(preset)) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

}  // namespace

TfrmStatisLog::TfrmStatisLog(const std::vector<std::string>& players, const std::vector<std::string>& games,
                             const std::string& presetPlayer, const std::string& presetGame, QWidget* owner)
    : C_TAdvancedForm(owner), presetPlayer_(presetPlayer), presetGame_(presetGame)
{
    setObjectName("frmStatisLog");
    setWindowTitle("Log statistics");
    resize(760, 480);
    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName("cboPlayers");
    cboGames = new QComboBox(this);
    cboGames->setObjectName("cboGames");
    cboGames->setMinimumWidth(200);
    cboBrowse = new QComboBox(this);
    cboBrowse->setObjectName("cboBrowse");
    cboBrowse->addItems({"Last records (fast)", "All records"});
    lblBrowse = new QLabel("&Browse:", this);
    lblBrowse->setBuddy(cboBrowse);
    FillLogChoice(cboPlayers, AllPlayersChoice, players);
    FillLogChoice(cboGames, AllGamesChoice, games);
    auto* playerLabel = new QLabel("&Player:", this);
    playerLabel->setBuddy(cboPlayers);
    auto* gameLabel = new QLabel("&Game:", this);
    gameLabel->setBuddy(cboGames);
    auto* filters = new QHBoxLayout;
    filters->addWidget(playerLabel);
    filters->addWidget(cboPlayers, 1);
    filters->addWidget(gameLabel);
    filters->addWidget(cboGames, 2);
    filters->addWidget(lblBrowse);
    filters->addWidget(cboBrowse);

    stgLog = new TSortGrid(this);
    stgLog->setObjectName("stgLog");
    stgLog->SetColCount(GameLogColumnCount);
    stgLog->SetRowCount(2);
    const int widths[] = {64, 35, 43, 111, 30, 36, 37, 82, 91};
    for (int c = 0; c < GameLogColumnCount; ++c)
        stgLog->SetColWidths(c, widths[c] + 14);
    stgLog->m_CellsAlignment = "LLLLLRRLL";
    stgLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    const char* headers[] = {"Date", "Start", "Time", "Game", "W/L", "Score", "Moves", "Player", "Game number"};
    for (int c = 0; c < GameLogColumnCount; ++c)
        stgLog->SetCells(c, 0, headers[c]);

    progressBar = new QProgressBar(this);
    progressBar->setRange(0, 100);
    progressBar->hide();
    lblRecCount2 = new QLabel("Records shown:", this);
    lblRecCount = new QLabel("0", this);
    lblRecCount->setObjectName("lblRecCount");
    btnPlay = new QPushButton("Play the &selected game", this);
    btnPlay->setObjectName("btnPlay");
    btnClose = new QPushButton("Close", this);
    btnClose->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblRecCount2);
    bottom->addWidget(lblRecCount);
    bottom->addWidget(progressBar, 1);
    bottom->addStretch(1);
    bottom->addWidget(btnPlay);
    bottom->addWidget(btnClose);
    auto* column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addWidget(stgLog, 1);
    column->addLayout(bottom);

    PopupMenu1 = new QMenu(this);
    QAction* clear = PopupMenu1->addAction("Clear values...", this, [this] {
        if (StatisticsHooks().showClearValues) {
            StatisticsHooks().showClearValues(this);
            LoadLog();
        }
    });
    clear->setEnabled(static_cast<bool>(StatisticsHooks().showClearValues));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(mapToGlobal(at)); });

    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    for (QComboBox* box : {cboPlayers, cboGames, cboBrowse})
        connect(box, &QComboBox::activated, this, [this] { LoadLog(); });
    connect(stgLog->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { EnablePlay(); });
}

void TfrmStatisLog::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    SelectLogPreset(cboPlayers, presetPlayer_);
    SelectLogPreset(cboGames, presetGame_);
    presetPlayer_.clear();
    presetGame_.clear();
    LoadLog();
}

void TfrmStatisLog::LoadLog()
{
    ScopedHourglassPointer pointer;
    GameLogQuery query;
    query.estimatedCount = LogRecordCount();
    query.fast = cboBrowse->currentIndex() == 0;
    query.game = cboGames->currentIndex() > 0 ? TrimRightSpaces(LogText(cboGames->currentText())) : "";
    query.player = cboPlayers->currentIndex() > 0 ? TrimRightSpaces(LogText(cboPlayers->currentText())) : "";
    query.progress = [this](int position) {
        progressBar->setValue(position);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const auto path = RecordFilePath(GameLogFileName);
    const std::string bytes =
        path ? ReadFileBytes(*path, FileLinks::Refuse, FileReadLimit::GameLog).value_or(std::string()) : std::string();
    lblRecCount->hide();
    lblRecCount2->hide();
    progressBar->setValue(0);
    progressBar->show();
    const GameLogRows rows = LoadGameLogRows(bytes, query);
    lblBrowse->setVisible(rows.browseShown);
    cboBrowse->setVisible(rows.browseShown);

    stgLog->BeginUpdate();
    stgLog->SetRowCount(rows.rows.empty() ? 2 : static_cast<int>(rows.rows.size()) + 1);
    for (int c = 0; c < GameLogColumnCount; ++c)
        stgLog->SetCells(c, 1, "");
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        for (int c = 0; c < GameLogColumnCount; ++c)
            stgLog->SetCells(c, static_cast<int>(r) + 1, rows.rows[r][static_cast<std::size_t>(c)]);
    }
    stgLog->MoveTo(0, 1);
    stgLog->EndUpdate();
    progressBar->hide();
    lblRecCount->show();
    lblRecCount2->show();
    lblRecCount->setText(QString::number(rows.rows.size()));
    EnablePlay();
}

void TfrmStatisLog::EnablePlay()
{
    const int row = stgLog->Row();
    btnPlay->setEnabled(row >= 1 && !stgLog->Cells(3, row).empty());
}

void TfrmStatisLog::btnPlayClick()
{
    const int row = stgLog->Row();
    if (row < 1)
        return;
    const std::string name = stgLog->Cells(3, row);
    const std::string number = TrimLeftSpaces(TrimRightSpaces(stgLog->Cells(8, row)));
    if (name.empty())
        return;
    QWidget* ownerForm = parentWidget();
    const bool ownerShown = ownerForm != nullptr && ownerForm != MainForm() && ownerForm->isVisible();
    hide();
    if (ownerShown)
        ownerForm->hide();
    if (PlayLoggedDeal(name, number)) {
        started_ = true;
        if (frmOpenGame() != nullptr && frmOpenGame()->isVisible())
            frmOpenGame()->close();
        accept();
        return;
    }
    if (ownerShown)
        ownerForm->show();
    show();
}

bool ShowGameLogDialog(QWidget* owner, const std::vector<std::string>& players, const std::vector<std::string>& games,
                       const std::string& presetGame, const std::string& presetPlayer)
{
    TfrmStatisLog dialog(players, games, presetPlayer, presetGame, owner);
    ExecModalDialog(dialog);
    Services::MainWindow().UpdateGameWindows();
    return dialog.GameStarted();
}

bool ShowLogStatistics(QWidget* owner)
{
    std::vector<std::string> games;
    if (MainGame != nullptr)
        MainGame->AllGameNames(games);
    EnsureStatisticsFiles();
    return ShowGameLogDialog(owner, ReadPlayersList(), games, "", "");
}

bool PlayLoggedDeal(const std::string& gameName, const std::string& number)
{
    if (MainGame == nullptr)
        return false;
    const int code = MainGame->GameCodeByName(gameName);
    if (code < 0 || !QueryQuitGame())
        return false;
    // A won game goes on through its own dialogs.
    if (EndGame())
        return true;
    SetSetting(SettingsRecord::GameNumber, number);
    const std::string player = TrimRightSpaces(GetSetting(SettingsRecord::UserDefault));
    return ChangeGame(code, gameName, player, true, SameGameNumberMode);
}
