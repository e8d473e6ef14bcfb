// own
#include "ui/record_dialogs/statistics_dialog.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/files/safe_file.h"
#include "core/widgets/pie_chart.h"
#include "core/settings/preferences.h"
#include "core/files/section_file.h"
#include "core/settings/settings_record.h"
#include "core/widgets/sort_grid.h"
#include "core/text/text_helpers.h"
#include "engine/catalogue/games_file.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "records/statistics/statistics_summary.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/open_game_dialog.h"
#include "ui/record_dialogs/game_log_dialog.h"
#include "ui/record_dialogs/hi_score_dialog.h"
#include "ui/record_dialogs/stat_charts.h"
#include "ui/record_dialogs/statistics_subdialogs.h"

// Qt
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

StatisticsDialogHooks& MutableStatisticsHooks()
{
    static StatisticsDialogHooks hooks;
    return hooks;
}

QString StatLatin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }
std::string StatText(const QString& text) { return text.toLatin1().toStdString(); }

QLabel* StatNumberLabel(QWidget* owner)
{
    auto* label = new QLabel(owner);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(48);
    return label;
}

// The group of won and lost figures with its pie; the labels carry their tags' texts.
QGroupBox* BuildStatWonLostGroup(QWidget* owner, const char* caption, StatWonLostControls& controls)
{
    auto* group = new QGroupBox(caption, owner);
    auto* grid = new QGridLayout(group);
    const char* names[] = {"Won:", "Lost:", "Total:"};
    controls.won = StatNumberLabel(group);
    controls.lost = StatNumberLabel(group);
    controls.total = StatNumberLabel(group);
    controls.percentWon = new QLabel(group);
    controls.percentLost = new QLabel(group);
    QLabel* numbers[] = {controls.won, controls.lost, controls.total};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(names[i], group), i, 0);
        grid->addWidget(numbers[i], i, 1);
    }
    grid->addWidget(controls.percentWon, 0, 2);
    grid->addWidget(controls.percentLost, 1, 2);
    controls.pie = new C_TPieChart(group);
    controls.pie->setFixedSize(135, 75);
    controls.pie->SetMaximum(100);
    controls.pie->SetDepth(12);
    controls.pie->SetUsedColor(kStatWonColor);
    controls.pie->SetUsedShadowColor(kStatWonShadowColor);
    controls.pie->SetFreeColor(kStatLostColor);
    controls.pie->SetFreeShadowColor(kStatLostShadowColor);
    controls.noValues = new QLabel(group);
    controls.noValues->setFixedSize(135, 75);
    controls.noValues->setPixmap(QPixmap::fromImage(StatNoValuesPicture(135, 75)));
    controls.noValues->hide();
    grid->addWidget(controls.pie, 0, 3, 3, 1);
    grid->addWidget(controls.noValues, 0, 3, 3, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

QPushButton* StatButton(const char* caption, QWidget* owner, const char* name)
{
    auto* button = new QPushButton(caption, owner);
    button->setObjectName(name);
    return button;
}

// A chance-of-winning group: the two bars, then "Yours:" and "Average:" with their labels.
QGroupBox* BuildStatChanceGroup(QWidget* owner, const char* caption, StatBarChart*& bars, QLabel*& yours,
                                QLabel*& average, QGridLayout*& grid)
{
    auto* group = new QGroupBox(caption, owner);
    bars = new StatBarChart(group);
    bars->decimals = true;
    bars->setFixedSize(110, 90);
    yours = new QLabel(group);
    average = new QLabel(group);
    grid = new QGridLayout(group);
    grid->addWidget(bars, 0, 0, 4, 1);
    grid->addWidget(new QLabel("Yours:", group), 0, 1);
    grid->addWidget(yours, 0, 2);
    grid->addWidget(new QLabel("Average:", group), 1, 1);
    grid->addWidget(average, 1, 2);
    grid->setColumnStretch(2, 1);
    return group;
}

// A progression group: the line and its Zoom button.
QGroupBox* BuildStatProgressionGroup(QWidget* owner, const char* caption, ProgressChartView*& chart, QPushButton*& zoom,
                                     const char* zoomName)
{
    auto* group = new QGroupBox(caption, owner);
    chart = new ProgressChartView(group);
    chart->setMinimumHeight(150);
    zoom = StatButton("Zoom...", group, zoomName);
    auto* column = new QVBoxLayout(group);
    column->addWidget(chart, 1);
    column->addWidget(zoom, 0, Qt::AlignRight);
    return group;
}

}  // namespace

void SetStatisticsDialogHooks(StatisticsDialogHooks hooks) { MutableStatisticsHooks() = std::move(hooks); }
const StatisticsDialogHooks& StatisticsHooks() { return MutableStatisticsHooks(); }

void ShowStatWonLost(const StatWonLostControls& controls, long long won, long long lost)
{
    controls.won->setText(QString::number(won));
    controls.lost->setText(QString::number(lost));
    controls.total->setText(QString::number(won + lost));
    const double percentWon = Percentage(won, lost);
    const double percentLost = LostPercentage(won, lost);
    const bool nothing = percentWon == 0 && percentLost == 0;
    controls.percentWon->setText(nothing ? QString() : StatLatin1(FormatPercentInBrackets(percentWon)));
    controls.percentLost->setText(nothing ? QString() : StatLatin1(FormatPercentInBrackets(percentLost)));
    controls.pie->SetValue(static_cast<int>(percentWon));
    controls.pie->setVisible(!nothing);
    controls.noValues->setVisible(nothing);
}

void ClearStatWonLost(const StatWonLostControls& controls)
{
    for (QLabel* label : {controls.won, controls.lost, controls.total, controls.percentWon, controls.percentLost})
        label->clear();
    controls.pie->hide();
    controls.noValues->hide();
}

TfrmStatistics::TfrmStatistics(QWidget* owner, int presetCode, const std::string& presetPlayer)
    : C_TAdvancedForm(owner)
{
    setObjectName("frmStatistics");
    setWindowTitle("Statistics");
    EnsureStatisticsFiles();

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->addTab(BuildGamePage(), "Game");
    TabbedNotebook1->addTab(BuildTotalPage(), "Total");
    TabbedNotebook1->addTab(BuildListPage(), "List");
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int page) { TabbedNotebook1Change(page); });

    btnOK = StatButton("OK", this, "btnOK");
    btnOK->setDefault(true);
    btnHiScore = StatButton("  &Hi-Scores...", this, "btnHiScore");
    btnPlayers = StatButton("Pla&yers...", this, "btnPlayers");
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHiScore, &QPushButton::clicked, this, [this] { ShowHiScores(true, 0, "", gameCode_); });
    connect(btnPlayers, &QPushButton::clicked, this, [this] {
        TfrmStatisOperat dialog(GameNames(), SelectedGame(), PlayerNames(), this);
        ExecModalDialog(dialog);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnHiScore);
    buttons->addWidget(btnPlayers);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* column = new QVBoxLayout(this);
    column->addWidget(TabbedNotebook1);
    column->addLayout(buttons);

    PopupMenu1 = new QMenu(this);
    QAction* clear = PopupMenu1->addAction("Clear values...", this, [this] { mnuClearstatisticsClick(); });
    clear->setObjectName("mnuClearstatistics");
    clear->setEnabled(static_cast<bool>(StatisticsHooks().showClearValues));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(mapToGlobal(at)); });

    // The games and players, the given (else the current) one selected.
    const QSignalBlocker quietGames(cboGames);
    const QSignalBlocker quietPlayers(cboPlayers);
    std::vector<std::string> names;
    if (MainGame != nullptr)
        MainGame->AllGameNames(names);
    const int code = presetCode >= 0 ? presetCode : SettingInt(SettingsRecord::Game, -1);
    const std::string current = MainGame != nullptr && code >= 0 ? TrimRightSpaces(MainGame->GameNameByCode(code)) : "";
    for (const std::string& name : names) {
        cboGames->addItem(StatLatin1(name));
        if (TrimRightSpaces(name) == current && cboGames->currentIndex() <= 0)
            cboGames->setCurrentIndex(cboGames->count() - 1);
    }
    const std::string player = presetPlayer.empty() ? CurrentPlayer() : presetPlayer;
    for (const std::string& name : ReadPlayersList())
        cboPlayers->addItem(StatLatin1(name));
    const int playerIndex = cboPlayers->findText(StatLatin1(player), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (playerIndex >= 0) {
        cboPlayers->setCurrentIndex(playerIndex);
    } else if (!player.empty()) {
        cboPlayers->insertItem(0, StatLatin1(player));
        cboPlayers->setCurrentIndex(0);
    }
}

QWidget* TfrmStatistics::BuildGamePage()
{
    auto* page = new QWidget;
    cboPlayers = new QComboBox(page);
    cboPlayers->setObjectName("cboPlayers");
    cboGames = new QComboBox(page);
    cboGames->setObjectName("cboGames");
    cboGames->setMinimumWidth(200);
    connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { cboPlayersChange(); });
    connect(cboGames, &QComboBox::currentIndexChanged, this, [this] { ShowGameTab(); });
    auto* choice = new QHBoxLayout;
    auto* playerLabel = new QLabel("Player:", page);
    playerLabel->setBuddy(cboPlayers);
    auto* gameLabel = new QLabel("Game:", page);
    gameLabel->setBuddy(cboGames);
    choice->addWidget(playerLabel);
    choice->addWidget(cboPlayers, 1);
    choice->addWidget(gameLabel);
    choice->addWidget(cboGames, 2);

    QGroupBox* wonLost = BuildStatWonLostGroup(page, "Won / Lost ", gameWonLost);

    QGridLayout* chanceGrid = nullptr;
    QGroupBox* chance =
        BuildStatChanceGroup(page, "Chance of Winning ", GraphSer, lblAverageGameYours, lblAverageGame, chanceGrid);
    lblWonChanceOfWinning = new QLabel(chance);
    lblGameChanceOfWinning = new QLabel(chance);
    // The game's chance of winning as every window words it, under the bars and the percentages:
    // the whole width of the group, so that a figure is not broken beside the bars.
    lblGameChanceOfWinning->setObjectName("lblGameChanceOfWinning");
    lblGameChanceOfWinning->setWordWrap(true);
    chanceGrid->addWidget(lblWonChanceOfWinning, 2, 1);
    chanceGrid->addWidget(lblGameChanceOfWinning, 4, 0, 1, 3);
    QGroupBox* progression =
        BuildStatProgressionGroup(page, "Progression % Won ", GraphProgressionGame, btnProgWonZoom, "btnProgWonZoom");
    connect(btnProgWonZoom, &QPushButton::clicked, this, [this] { ShowZoom(false); });

    btnSequences = StatButton("Se&quences...", page, "btnSequences");
    btnSession = StatButton("&Session...", page, "btnSession");
    btnListPlayed = StatButton("List played...", page, "btnListPlayed");
    chkProgression = new QCheckBox("Show Progression", page);
    chkProgression->setObjectName("chkProgression");
    connect(chkProgression, &QCheckBox::clicked, this, [this] { chkProgressionClick(); });
    connect(btnSequences, &QPushButton::clicked, this, [this] {
        TfrmStatSequences dialog(gameCode_, SelectedPlayer(), this);
        ExecModalDialog(dialog);
    });
    connect(btnSession, &QPushButton::clicked, this, [this] {
        TfrmStatSession dialog(gameCode_, SelectedPlayer(), this);
        ExecModalDialog(dialog);
    });
    connect(btnListPlayed, &QPushButton::clicked, this, [this] {
        if (fnShowLogStatistics(SelectedGame(), this, SelectedPlayer()))
            accept();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSequences);
    buttons->addWidget(btnSession);
    buttons->addWidget(btnListPlayed);
    buttons->addStretch(1);
    buttons->addWidget(chkProgression);

    auto* top = new QHBoxLayout;
    top->addWidget(wonLost, 3);
    top->addWidget(chance, 2);
    auto* column = new QVBoxLayout(page);
    column->addLayout(choice);
    column->addLayout(top);
    column->addWidget(progression, 1);
    column->addLayout(buttons);
    return page;
}

QWidget* TfrmStatistics::BuildTotalPage()
{
    auto* page = new QWidget;
    QGroupBox* wonLost = BuildStatWonLostGroup(page, "Total played Games - Won / Lost ", totalWonLost);
    QGridLayout* chanceGrid = nullptr;
    QGroupBox* chance = BuildStatChanceGroup(page, "Total played Games - Chance of Winning ", Chart1,
                                             lblAverageTotalYours, lblAverageTotalAverage, chanceGrid);
    QGroupBox* progression = BuildStatProgressionGroup(page, "Total played Games - Progression % Won ",
                                                       GraphProgressionTotal, btnProgTotalZoom, "btnProgTotalZoom");
    connect(btnProgTotalZoom, &QPushButton::clicked, this, [this] { ShowZoom(true); });
    btnLog = StatButton("&Log...", page, "btnLog");
    connect(btnLog, &QPushButton::clicked, this, [this] {
        if (fnShowLogStatistics("", this, ""))
            accept();
    });
    auto* top = new QHBoxLayout;
    top->addWidget(wonLost, 3);
    top->addWidget(chance, 2);
    auto* column = new QVBoxLayout(page);
    column->addLayout(top);
    column->addWidget(progression, 1);
    column->addWidget(btnLog, 0, Qt::AlignLeft);
    return page;
}

QWidget* TfrmStatistics::BuildListPage()
{
    auto* page = new QWidget;
    stgGames = new TSortGrid(page);
    stgGames->setObjectName("stgGames");
    stgGames->SetColCount(5);
    stgGames->SetRowCount(2);
    const int widths[] = {180, 48, 48, 52, 48};
    for (int c = 0; c < 5; ++c)
        stgGames->SetColWidths(c, widths[c]);
    // The names take what the four number columns leave, so that the last of them stays in view
    // once the list is long enough for a vertical scroll bar.
    stgGames->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    stgGames->m_CellsAlignment = "LRRRR";
    stgGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    lblTotGames = new QLabel("0", page);
    lblTotGames->setObjectName("lblTotGames");
    auto* show = new QGroupBox("Show: ", page);
    auto* showColumn = new QVBoxLayout(show);
    rgbType = new QButtonGroup(this);
    const char* choices[] = {"All games", "Won", "Not Won", "Over Average", "Under Average", "Not Played"};
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(choices[i], show);
        rgbType->addButton(radio, i);
        showColumn->addWidget(radio);
    }
    rgbType->button(0)->setChecked(true);
    connect(rgbType, &QButtonGroup::idClicked, this, [this] { ShowListTab(); });
    btnPlay = StatButton("&Play this game", page, "btnPlay");
    btnTotWon = StatButton("% Won...", page, "btnTotWon");
    btnTotAverage = StatButton("% Average...", page, "btnTotAverage");
    connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    connect(btnTotWon, &QPushButton::clicked, this, [this] {
        TfrmStatTotWon dialog(SelectedPlayer(), this);
        ExecModalDialog(dialog);
    });
    connect(btnTotAverage, &QPushButton::clicked, this, [this] {
        TfrmStatTotAverage dialog(SelectedPlayer(), ReferenceChances(), this);
        ExecModalDialog(dialog);
    });
    auto* side = new QVBoxLayout;
    side->addWidget(show);
    side->addWidget(btnPlay);
    side->addWidget(btnTotWon);
    side->addWidget(btnTotAverage);
    side->addStretch(1);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel("Tot. solitaires:", page));
    count->addWidget(lblTotGames);
    count->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(stgGames, 1);
    left->addLayout(count);
    auto* row = new QHBoxLayout(page);
    row->addLayout(left, 1);
    row->addLayout(side);
    return page;
}

std::string TfrmStatistics::SelectedPlayer() const { return StatText(cboPlayers->currentText()); }
std::string TfrmStatistics::SelectedGame() const { return TrimRightSpaces(StatText(cboGames->currentText())); }

std::vector<std::string> TfrmStatistics::PlayerNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < cboPlayers->count(); ++i)
        names.push_back(StatText(cboPlayers->itemText(i)));
    return names;
}

std::vector<std::string> TfrmStatistics::GameNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < cboGames->count(); ++i)
        names.push_back(StatText(cboGames->itemText(i)));
    return names;
}

namespace {

// A built-in game's chance of winning as the statistics compare with it.
StatReference GameStatReference(const WinChanceFigure& figure)
{
    return StatReferenceOf(figure.wins, figure.MostWins(), figure.deals);
}

}  // namespace

const std::vector<StatReference>& TfrmStatistics::ReferenceChances()
{
    if (referenceChances_.empty() && MainGame != nullptr) {
        for (const std::string& line : MainGame->GameList)
            referenceChances_.push_back(GameStatReference(ProgramWinChanceFigure(CodeOfGameListLine(line))));
    }
    return referenceChances_;
}

void TfrmStatistics::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    chkProgression->setChecked(ReadPreference("Preference", "Show_Stat_Progression", "Y") == "Y");
    chkProgressionClick();
    ShowGameTab();
}

void TfrmStatistics::chkProgressionClick()
{
    const bool on = chkProgression->isChecked();
    GraphProgressionGame->setVisible(on);
    GraphProgressionTotal->setVisible(on);
    btnProgWonZoom->setEnabled(on);
    btnProgTotalZoom->setEnabled(on);
    if (on && isVisible()) {
        // The charts were not filled while hidden.
        ShowGameTab();
        totalFilled_ = false;
        if (TabbedNotebook1->currentIndex() == 1)
            ShowTotalTab();
    }
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2 - (area.height() < 500 ? 5 : 0));
    }
}

void TfrmStatistics::ShowGameTab()
{
    if (MainGame == nullptr)
        return;
    ScopedHourglassPointer pointer;
    gameCode_ = MainGame->GameCodeByName(SelectedGame());
    StatisticsShown shown;
    const std::optional<GameStatistics> statistics = shown.Read(gameCode_, SelectedPlayer());
    if (!statistics) {
        ClearStatWonLost(gameWonLost);
        GraphSer->Clear();
        lblAverageGameYours->clear();
        return;
    }
    const GameStatRecord& record = statistics->record;
    ShowStatWonLost(gameWonLost, record.Won, record.Lost);

    // The game's chance of winning in the words of the open-a-game dialog; the player is compared
    // with it as an average only where it is one value, else with its bounds.
    const WinChanceFigure figure =
        gameCode_ >= 0 && gameCode_ < 8000 ? ProgramWinChanceFigure(gameCode_) : WinChanceFigure();
    const StatReference reference = GameStatReference(figure);
    const double yours = Percentage(record.Won, record.Lost);
    FillChanceChart(*GraphSer, yours, record.Won + record.Lost, figure.Measured() && reference.Decided(),
                    static_cast<int>(reference.low));
    lblAverageGame->setText(StatLatin1(FormatStatReference(reference) + " %"));
    lblAverageGameYours->setText(StatLatin1(FormatPercentShort(yours) + " %"));
    QFont bold = lblAverageGameYours->font();
    bold.setBold(yours > reference.high);
    lblAverageGameYours->setFont(bold);
    lblWonChanceOfWinning->clear();
    const std::string chance = WinChanceText(figure);
    if (gameCode_ >= 8000)
        lblGameChanceOfWinning->setText("Customized game");
    else
        // A built-in game whose chance was never measured is no customized game.
        lblGameChanceOfWinning->setText(chance.empty() ? QString("No reference value") : StatLatin1(chance));
    if (chkProgression->isChecked()) {
        std::string first;
        std::string last;
        FillProgressChart(true, *GraphProgressionGame, {}, last, first, SelectedPlayer(), SelectedGame(), false);
    }
}

void TfrmStatistics::ShowTotalTab()
{
    if (MainGame == nullptr)
        return;
    ScopedHourglassPointer pointer;
    const std::vector<StatReference>& references = ReferenceChances();
    std::vector<GameStatRecord> all;
    StatisticsShown shown(true);
    for (const std::string& line : MainGame->GameList) {
        const std::optional<GameStatistics> statistics = shown.Read(CodeOfGameListLine(line), SelectedPlayer());
        if (!statistics)
            break;
        all.push_back(statistics->record);
    }
    if (shown.Failed()) {
        // Told; no sum of what could not be read.
        ClearStatWonLost(totalWonLost);
        lblAverageTotalYours->clear();
        lblAverageTotalAverage->clear();
        Chart1->Clear();
        return;
    }
    const StatTotals totals = SumStatTotals(all, references);
    ShowStatWonLost(totalWonLost, totals.won, totals.lost);
    lblAverageTotalYours->setText(StatLatin1(FormatPercentShort(totals.ownAverage) + " %"));
    lblAverageTotalAverage->setText(StatLatin1(FormatStatReference(totals.referenceAverage) + " %"));
    QFont bold = lblAverageTotalYours->font();
    bold.setBold(totals.ownAverage > totals.referenceAverage.high);
    lblAverageTotalYours->setFont(bold);
    Chart1->Clear();
    Chart1->AddBar(totals.ownAverage, kStatYoursColor, "Yours");
    // Games whose chance is two bounds leave the average two bounds too: no one bar stands for it.
    if (totals.referenceAverage.Decided())
        Chart1->AddBar(totals.referenceAverage.low, kStatReferenceColor, "Average");
    if (chkProgression->isChecked()) {
        std::string first;
        std::string last;
        FillProgressChart(true, *GraphProgressionTotal, {}, last, first, SelectedPlayer(), "", true);
    }
    totalFilled_ = true;
}

void TfrmStatistics::ShowListTab()
{
    if (MainGame == nullptr)
        return;
    ScopedHourglassPointer pointer;
    StatisticsShown shown(true);
    if (!shown.Opened())
        return;  // told when it is there and cannot be read
    stgGames->BeginUpdate();
    const char* headers[] = {"Game", "Won", "Lost", "%Won", "%Av"};
    for (int c = 0; c < 5; ++c)
        stgGames->SetCells(c, 0, headers[c]);
    const std::vector<StatReference>& references = ReferenceChances();
    std::vector<std::string> names;
    MainGame->AllGameNames(names);
    const auto filter = static_cast<StatListFilter>(rgbType->checkedId() < 0 ? 0 : rgbType->checkedId());
    std::vector<std::vector<std::string>> rows;
    for (const std::string& name : names) {
        const int code = MainGame->GameCodeByName(name);
        if (code < 0 || code >= 8000)
            continue;
        const std::optional<GameStatistics> statistics = shown.Read(code, SelectedPlayer());
        if (!statistics)
            break;
        const GameStatRecord& record = statistics->record;
        const double yours = Percentage(record.Won, record.Lost);
        const int index = MainGame->GameListIndex(code);
        const StatReference reference = index >= 0 && static_cast<std::size_t>(index) < references.size()
                                            ? references[static_cast<std::size_t>(index)]
                                            : StatReference();
        if (!StatListRowKept(filter, record, yours, reference))
            continue;
        rows.push_back({TrimRightSpaces(name), record.Won != 0 ? std::to_string(record.Won) : "",
                        record.Lost != 0 ? std::to_string(record.Lost) : "",
                        yours != 0 ? FormatPercentShort(yours) : "",
                        reference.high != 0 ? FormatStatReference(reference) : ""});
    }
    if (shown.Failed()) {
        stgGames->EndUpdate();  // told; the list stays as it was
        return;
    }
    stgGames->SetRowCount(rows.empty() ? 2 : static_cast<int>(rows.size()) + 1);
    for (int c = 0; c < 5; ++c)
        stgGames->SetCells(c, 1, "");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 5; ++c)
            stgGames->SetCells(c, static_cast<int>(r) + 1, rows[r][static_cast<std::size_t>(c)]);
    }
    stgGames->MoveTo(0, 1);
    stgGames->EndUpdate();
    lblTotGames->setText(QString::number(rows.size()));
    btnPlay->setEnabled(!stgGames->Cells(0, 1).empty());
    listFilled_ = true;
}

void TfrmStatistics::TabbedNotebook1Change(int page)
{
    if (page == 1 && !totalFilled_)
        ShowTotalTab();
    if (page == 2 && !listFilled_)
        ShowListTab();
}

void TfrmStatistics::cboPlayersChange()
{
    totalFilled_ = false;
    listFilled_ = false;
    referenceChances_.clear();
    ShowGameTab();
    TabbedNotebook1Change(TabbedNotebook1->currentIndex());
}

void TfrmStatistics::btnPlayClick()
{
    const int row = stgGames->Row();
    const std::string name = row >= 1 ? stgGames->Cells(0, row) : "";
    if (name.empty() || MainGame == nullptr || MainGame->GameCodeByName(name) < 0)
        return;
    hide();
    if (DealChosenGame(name, TrimRightSpaces(GetSetting(SettingsRecord::UserDefault)))) {
        gameStarted_ = true;
        accept();
        return;
    }
    show();
}

void TfrmStatistics::mnuClearstatisticsClick()
{
    if (!StatisticsHooks().showClearValues)
        return;
    StatisticsHooks().showClearValues(this);
    ShowGameTab();
    totalFilled_ = false;
    listFilled_ = false;
    TabbedNotebook1Change(TabbedNotebook1->currentIndex());
}

bool TfrmStatistics::fnShowLogStatistics(const std::string& gameName, QWidget* ownerForm, const std::string& player)
{
    const bool started =
        ShowGameLogDialog(ownerForm != nullptr ? ownerForm : this, PlayerNames(), GameNames(), gameName, player);
    gameStarted_ = gameStarted_ || started;
    return started;
}

void TfrmStatistics::ShowZoom(bool allGames)
{
    TfrmStatisProgression dialog(SelectedPlayer(), allGames ? "" : SelectedGame(), allGames, this);
    ExecModalDialog(dialog);
}

void TfrmStatistics::done(int result)
{
    WritePreference("Preference", "Show_Stat_Progression", chkProgression->isChecked() ? "Y" : "N");
    C_TAdvancedForm::done(result);
    Services::MainWindow().UpdateGameWindows();
}

void ShowStatisticsDialog(QWidget* owner, int code, const std::string& player)
{
    TfrmStatistics dialog(owner, code, player);
    ExecModalDialog(dialog);
}
