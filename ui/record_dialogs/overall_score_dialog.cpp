// own
#include "ui/record_dialogs/overall_score_dialog.h"
#include "core/services/main_window_services.h"
#include "core/text/number_format.h"
#include "core/settings/settings_record.h"
#include "core/widgets/sort_grid.h"
#include "core/text/text_helpers.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "records/hi_scores/internet_values.h"
#include "records/statistics/overall_score.h"
#include "records/statistics/stat_store.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/record_dialogs/clear_values_dialog.h"
#include "ui/startup/main_program.h"

// Qt
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// std
#include <array>

namespace {

TSortGrid* OverallGrid(QWidget* owner, const std::vector<const char*>& titles, const std::vector<int>& widths,
                       const char* alignment, const char* name)
{
    auto* grid = new TSortGrid(owner);
    grid->setObjectName(name);
    grid->SetColCount(static_cast<int>(titles.size()));
    grid->SetRowCount(2);
    grid->m_CellsAlignment = alignment;
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (std::size_t c = 0; c < titles.size(); ++c) {
        grid->SetColWidths(static_cast<int>(c), widths[c]);
        grid->SetCells(static_cast<int>(c), 0, titles[c]);
    }
    return grid;
}

// The most a game can score: its top score, else four points a card.
std::int64_t OverallGameMaximum(int code)
{
    std::array<int, 9> numbers{386, 52, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, 9> values{};
    ReadGameParameters(code, numbers, values);
    const int cards = values[0] > 0 ? values[0] : 52;
    return values[1] == -1 || values[1] == -99 ? 4LL * cards : values[1];
}

QString OverallLatin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }
std::string OverallLatin1Text(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

TfrmStatisOverall::TfrmStatisOverall(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmStatisOverall");
    setWindowTitle("\"Overall Score\" Champions");
    lblChampionship = new QLabel(OverallLatin1(ExpandTextMacros("[Program_sw] Champions:")), this);
    lblChampionship->setObjectName("lblChampionship");
    QFont bold = lblChampionship->font();
    bold.setBold(true);
    lblChampionship->setFont(bold);
    slScores = OverallGrid(this, {"N.", "Player", "Score", "Time"}, {40, 200, 90, 90}, "LLRL", "slScores");
    btnDetails = new QPushButton("&Details...", this);
    btnDetails->setObjectName("btnDetails");
    btnInternet = new QPushButton("Published &code...", this);
    btnInternet->setObjectName("btnInternet");
    btnOK = new QPushButton("&Close", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);
    auto* note = new QLabel("The overall score is the sum of your best scores in every game; the overall time, the "
                            "sum of the times of those bests.",
                            this);
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDetails);
    buttons->addWidget(btnInternet);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblChampionship);
    column->addWidget(slScores, 1);
    column->addWidget(note);
    column->addLayout(buttons);
    resize(470, 380);

    PopupMenu1 = new QMenu(this);
    QAction* clear = PopupMenu1->addAction("Clear values...", this, [this] {
        ShowClearValuesDialog(this);
        FillGrid();
    });
    clear->setObjectName("mnuClearScores");
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnDetails, &QPushButton::clicked, this, [this] { btnDetailsClick(); });
    connect(btnInternet, &QPushButton::clicked, this, [this] { btnInternetClick(); });
    connect(slScores, &QAbstractItemView::clicked, this, [this] { UpdateButtons(); });
    FillGrid();
}

void TfrmStatisOverall::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void TfrmStatisOverall::FillGrid()
{
    OverallRanking ranking;
    ReadOverallScores(ranking);
    players = ranking.names;
    publish = ranking.publish;
    slScores->BeginUpdate();
    slScores->SetRowCount(std::max<int>(static_cast<int>(players.size()) + 1, 2));
    for (int c = 0; c < 4; ++c)
        slScores->SetCells(c, 1, "");
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        slScores->SetCells(0, row, std::to_string(row));
        slScores->SetCells(1, row, players[i]);
        slScores->SetCells(2, row, std::to_string(ranking.scores[i]));
        slScores->SetCells(3, row, SecondsToHMS(ranking.seconds[i], 2));
    }
    slScores->MoveTo(0, 1);
    slScores->EndUpdate();
    UpdateButtons();
}

void TfrmStatisOverall::UpdateButtons()
{
    const int row = slScores->Row();
    btnDetails->setEnabled(row >= 1 && row <= static_cast<int>(players.size()));
    btnInternet->setEnabled(btnDetails->isEnabled());
}

void TfrmStatisOverall::btnInternetClick()
{
    const int row = slScores->Row();
    if (row < 1 || row > static_cast<int>(players.size()))
        return;
    const auto index = static_cast<std::size_t>(row) - 1;
    const std::string code = OverallPublishCode(players[index], publish[index]);
    if (code.empty())
        return;
    TfrmPublishedCode dialog("Your Overall Score code", "The published code of the Overall Score of " + players[index] + ":",
                             code, this);
    ExecModalDialog(dialog);
}

void TfrmStatisOverall::btnDetailsClick()
{
    const int row = slScores->Row();
    if (row < 1 || row > static_cast<int>(players.size()))
        return;
    TfrmStatisOverallDetails details(players[static_cast<std::size_t>(row) - 1], this);
    ExecModalDialog(details);
    if (details.GameStarted())
        accept();
}

TfrmStatisOverallDetails::TfrmStatisOverallDetails(const std::string& name, QWidget* owner)
    : C_TAdvancedForm(owner), player(name)
{
    setObjectName("frmStatisOverallDetails");
    setWindowTitle(OverallLatin1("Overall score details [" + player + "]"));
    slDetails = OverallGrid(this, {"Game", "Score", "Max", "Time"}, {220, 70, 50, 80}, "LRLL", "slDetails");
    auto* show = new QGroupBox("Show ", this);
    rbAllGames = new QRadioButton("All games", show);
    rbAllGames->setChecked(true);
    rbNoMax = new QRadioButton("No Max Score", show);
    auto* showRow = new QHBoxLayout(show);
    showRow->addWidget(rbAllGames);
    showRow->addWidget(rbNoMax);
    lblScore = new QLabel(this);
    lblScore->setObjectName("lblScore");
    lblTime = new QLabel(this);
    lblTime->setObjectName("lblTime");
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel("Overall score:", this));
    totals->addWidget(lblScore);
    totals->addSpacing(20);
    totals->addWidget(new QLabel("Overall time:", this));
    totals->addWidget(lblTime);
    totals->addStretch(1);
    auto* legend = new QLabel("'Max = Yes': Max score for the Game", this);
    btnPlay = new QPushButton("&Play this game", this);
    btnPlay->setObjectName("btnPlay");
    btnOK = new QPushButton("&Close", this);
    btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(legend);
    buttons->addStretch(1);
    buttons->addWidget(btnPlay);
    buttons->addWidget(btnOK);
    auto* column = new QVBoxLayout(this);
    column->addWidget(slDetails, 1);
    column->addWidget(show);
    column->addLayout(totals);
    column->addLayout(buttons);
    resize(480, 460);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(rbAllGames, &QRadioButton::toggled, this, [this] { FillGrid(); });
    connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    FillGrid();
}

void TfrmStatisOverallDetails::btnPlayClick()
{
    const int row = slDetails->Row();
    if (row < 1 || row >= slDetails->RowCount())
        return;
    hide();
    if (DealChosenGame(slDetails->Cells(0, row), player)) {
        gameStarted_ = true;
        accept();
        return;
    }
    show();
}

void TfrmStatisOverallDetails::FillGrid()
{
    std::int64_t score = 0;
    std::int64_t seconds = 0;
    std::vector<OverallGameBest> bests;
    ReadPlayerGameBests(player, score, seconds, bests);
    lblScore->setText(QString::number(score));
    lblTime->setText(OverallLatin1(SecondsToHMS(seconds, 2)));
    std::vector<std::array<std::string, 4>> rows;
    for (const OverallGameBest& best : bests) {
        const bool atMaximum = best.score >= OverallGameMaximum(best.code);
        if (rbNoMax->isChecked() && atMaximum)
            continue;
        rows.push_back({best.name, best.score != 0 ? std::to_string(best.score) : "", atMaximum ? "Yes" : "",
                        best.seconds != 0 ? SecondsToHMS(best.seconds, 1) : ""});
    }
    slDetails->BeginUpdate();
    slDetails->SetRowCount(std::max<int>(static_cast<int>(rows.size()) + 1, 2));
    for (int c = 0; c < 4; ++c)
        slDetails->SetCells(c, 1, "");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 4; ++c)
            slDetails->SetCells(c, static_cast<int>(r) + 1, rows[r][static_cast<std::size_t>(c)]);
    }
    slDetails->MoveTo(0, 1);
    slDetails->EndUpdate();
    btnPlay->setEnabled(!slDetails->Cells(0, 1).empty());
}

TfrmStatisOverallChangeData::TfrmStatisOverallChangeData(const std::string& player, std::int64_t stored,
                                                         std::int64_t sum, QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName("frmStatisOverallChangeData");
    setWindowTitle("Overall Score ");
    auto* text = new QLabel("A difference has been found between your Overall Score (Total value) and the sum of all "
                            "the values of each single game.",
                            this);
    text->setWordWrap(true);
    auto* group = new QGroupBox(OverallLatin1(" Player: " + player + " "), this);
    group->setObjectName("grbPlayer");
    lblOverallScore = new QLabel(QString::number(stored), group);
    lblSum = new QLabel(QString::number(sum), group);
    lblSum2 = new QLabel(QString::number(sum), group);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel("Previous Overall Score:", group), 0, 0);
    grid->addWidget(lblOverallScore, 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel("Sum of all the values of each single game:", group), 1, 0);
    grid->addWidget(lblSum, 1, 1, Qt::AlignRight);
    grid->addWidget(new QLabel("Your Overall Score will be changed to:", group), 2, 0);
    grid->addWidget(lblSum2, 2, 1, Qt::AlignRight);
    auto* proceed = new QGroupBox(" Proceed with the change? ", this);
    rbYes = new QRadioButton("Yes", proceed);
    rbNo = new QRadioButton("No", proceed);
    rbNo->setChecked(true);
    auto* proceedRow = new QHBoxLayout(proceed);
    proceedRow->addWidget(rbYes);
    proceedRow->addWidget(rbNo);
    btnOK = new QPushButton("OK", this);
    btnOK->setEnabled(false);
    auto* column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(group);
    column->addWidget(proceed);
    column->addWidget(btnOK, 0, Qt::AlignRight);
    connect(rbYes, &QRadioButton::toggled, btnOK, &QPushButton::setEnabled);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmPublishedCode::TfrmPublishedCode(const std::string& caption, const std::string& what, const std::string& code,
                                     QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName("frmPublishedCode");
    setWindowTitle(OverallLatin1(caption));
    auto* text = new QLabel(OverallLatin1(what), this);
    text->setWordWrap(true);
    memScore = new QLineEdit(OverallLatin1(code), this);
    memScore->setObjectName("memScore");
    memScore->setReadOnly(true);
    memScore->setCursorPosition(0);
    auto* hint = new QLabel("(Ctrl+C and Ctrl+V to copy and paste)", this);
    btnCopy = new QPushButton("Cop&y", this);
    btnCancel = new QPushButton("&Close", this);
    btnCancel->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint);
    buttons->addStretch(1);
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(memScore);
    column->addLayout(buttons);
    resize(620, 130);
    connect(btnCopy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(memScore->text());
        memScore->selectAll();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::accept);
    memScore->selectAll();
}

TfrmStatInternetSingleGame::TfrmStatInternetSingleGame(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmStatInternetSingleGame");
    setWindowTitle("\"Single Game\" Champions");
    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName("cboPlayers");
    const std::string current = TrimRightSpaces(GetSetting(SettingsRecord::UserDefault));
    for (const std::string& player : ReadPlayersList()) {
        cboPlayers->addItem(OverallLatin1(player));
        if (player == current)
            cboPlayers->setCurrentIndex(cboPlayers->count() - 1);
    }
    if (cboPlayers->findText(OverallLatin1(current)) < 0 && !current.empty()) {
        cboPlayers->insertItem(0, OverallLatin1(current));
        cboPlayers->setCurrentIndex(0);
    }
    stgGames = OverallGrid(this, {"Game", "Tot. Won"}, {240, 70}, "LR", "stgGames");
    auto* show = new QGroupBox("Show ", this);
    rbAllGames = new QRadioButton("All the games", show);
    rbAllGames->setChecked(true);
    rbPublishable = new QRadioButton("Publishable games", show);
    auto* showColumn = new QVBoxLayout(show);
    showColumn->addWidget(rbAllGames);
    showColumn->addWidget(rbPublishable);
    showColumn->addStretch(1);
    lblGameName = new QLabel(this);
    lblGameName->setObjectName("lblGameName");
    memScores = new QLineEdit(this);
    memScores->setObjectName("memScores");
    memScores->setReadOnly(true);
    btnCopy = new QPushButton("Cop&y", this);
    btnPlay = new QPushButton("&Play this game", this);
    btnPlay->setObjectName("btnPlay");
    btnCancel = new QPushButton("&Close", this);
    auto* playerRow = new QHBoxLayout;
    auto* playerLabel = new QLabel("&Player:", this);
    playerLabel->setBuddy(cboPlayers);
    playerRow->addWidget(playerLabel);
    playerRow->addWidget(cboPlayers, 1);
    auto* side = new QVBoxLayout;
    side->addLayout(playerRow);
    side->addWidget(show);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(stgGames, 1);
    top->addLayout(side);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(memScores, 1);
    codeRow->addWidget(btnCopy);
    auto* note = new QLabel("Note: the \"Total Won\" value is based only on the games played by using the \"New game\" "
                            "command. (Games played by using \"Restart\", \"Select a game Number\" and \"Save\" "
                            "commands are not added to this value.)",
                            this);
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel("(Ctrl+C and Ctrl+V to copy and paste)", this));
    buttons->addStretch(1);
    buttons->addWidget(btnPlay);
    buttons->addWidget(btnCancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addWidget(lblGameName);
    column->addLayout(codeRow);
    column->addWidget(note);
    column->addLayout(buttons);
    resize(620, 480);
    connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { FillGrid(); });
    connect(rbAllGames, &QRadioButton::toggled, this, [this] { FillGrid(); });
    connect(stgGames, &QAbstractItemView::clicked, this, [this] { SelectRow(stgGames->Row()); });
    connect(btnCopy, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(memScores->text());
        memScores->selectAll();
    });
    connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    FillGrid();
}

void TfrmStatInternetSingleGame::btnPlayClick()
{
    const int row = stgGames->Row();
    const std::string game = row >= 1 && row < stgGames->RowCount() ? stgGames->Cells(0, row) : "";
    if (game.empty())
        return;
    if (game == TrimRightSpaces(GetSetting(SettingsRecord::Game_name))) {
        accept();
        return;
    }
    hide();
    if (DealChosenGame(game, TrimRightSpaces(GetSetting(SettingsRecord::UserDefault)))) {
        accept();
        return;
    }
    show();
}

void TfrmStatInternetSingleGame::FillGrid()
{
    const std::string player = OverallLatin1Text(cboPlayers->currentText());
    std::vector<std::string> names;
    if (MainGame != nullptr)
        MainGame->AllGameNames(names);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& name : names) {
        InternetGameValues values;
        const int code = MainGame->GameCodeByName(name);
        if (code >= 0 && code <= 7999 && !ReadInternetGameValues(code, player, values))
            break;
        if (rbPublishable->isChecked() && values.won <= 0)
            continue;
        rows.emplace_back(TrimRightSpaces(name), values.won > 0 ? std::to_string(values.won) : "");
    }
    stgGames->BeginUpdate();
    stgGames->SetRowCount(std::max<int>(static_cast<int>(rows.size()) + 1, 2));
    stgGames->SetCells(0, 1, "");
    stgGames->SetCells(1, 1, "");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        stgGames->SetCells(0, static_cast<int>(r) + 1, rows[r].first);
        stgGames->SetCells(1, static_cast<int>(r) + 1, rows[r].second);
    }
    int selected = 1;
    const std::string current = TrimRightSpaces(GetSetting(SettingsRecord::Game_name));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].first == current)
            selected = static_cast<int>(r) + 1;
    }
    stgGames->MoveTo(0, selected);
    stgGames->EndUpdate();
    SelectRow(selected);
}

void TfrmStatInternetSingleGame::SelectRow(int row)
{
    const std::string game = row >= 1 && row < stgGames->RowCount() ? stgGames->Cells(0, row) : "";
    const std::string won = row >= 1 && row < stgGames->RowCount() ? stgGames->Cells(1, row) : "";
    memScores->clear();
    btnCopy->setEnabled(false);
    btnPlay->setEnabled(!game.empty());
    if (game.empty() || won.empty()) {
        lblGameName->setText(OverallLatin1("To publish your statistics you have to have won at least 1 " + game +
                                           (game.empty() ? "game." : " game.")));
        return;
    }
    const int code = MainGame != nullptr ? MainGame->GameCodeByName(game) : -1;
    InternetGameValues values;
    if (!ReadInternetGameValues(code, OverallLatin1Text(cboPlayers->currentText()), values))
        return;
    const std::string text = SingleGamePublishCode(code, OverallLatin1Text(cboPlayers->currentText()), values);
    lblGameName->setText(OverallLatin1("Your code for " + game + ":"));
    memScores->setText(OverallLatin1(text));
    memScores->setCursorPosition(0);
    btnCopy->setEnabled(!text.empty());
}

void ShowSingleGameChampions(QWidget* owner)
{
    TfrmStatInternetSingleGame dialog(owner);
    ExecModalDialog(dialog);
    Services::MainWindow().UpdateGameWindows();
}

void ShowOverallScoreDialog(QWidget* owner)
{
    TfrmStatisOverall dialog(owner);
    ExecModalDialog(dialog);
    Services::MainWindow().UpdateGameWindows();
}

void ShowOverallChangeNotice(const std::string& player, std::int64_t stored, std::int64_t sum)
{
    TfrmStatisOverallChangeData notice(player, stored, sum, QApplication::activeWindow());
    ExecModalDialog(notice);
}
