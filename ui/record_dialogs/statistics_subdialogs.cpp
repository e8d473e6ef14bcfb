// own
#include "ui/record_dialogs/statistics_subdialogs.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/widgets/pie_chart.h"
#include "core/files/section_file.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/statistics/progress_chart.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "records/statistics/statistics_summary.h"
#include "ui/record_dialogs/stat_charts.h"

// Qt
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds the dialogs that show stored play results as figures and charts: one game's session and
// streaks, shares over the whole game list, a comparison of players and a zoomable progression
// line. The constructors lay out their widgets first and fill them last, mostly from records read
// through a StatisticsShown; an empty result from it leaves figures blank instead of showing
// zeros. The share dialogs have a common base that collects the records and pairs counts, labels
// and colours by position. The comparison and the progression stay live: their controls' signals
// lead back to DrawComparison and Redraw, which rebuild the chart from the current choices.
QString SubLatin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }

// The Close button under the dialog's content.
void AddSubdialogClose(QDialog* dialog, QVBoxLayout* column, const char* caption = "Close")
{
    // The dialog is the button's parent and so deletes it. Being the default button, it also
    // answers Enter, and accept ends the modal loop.
    auto* close = new QPushButton(caption, dialog);
    close->setObjectName("btnClose");
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    column->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace

// Lays out the figures, then reads the game's statistics once; nothing refreshes them while the
// dialog is open. Only the session counts of what was read are used here, not the stored record.
TfrmStatSession::TfrmStatSession(int gameCode, const std::string& player, QWidget* owner) : C_TAdvancedForm(owner)
{
    setWindowTitle("Session statistics");
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox("Won / Lost ", this);
    auto* grid = new QGridLayout(group);
    const char* names[] = {"Won:", "Lost:", "Total:"};
    wonLost.won = new QLabel(group);
    wonLost.lost = new QLabel(group);
    wonLost.total = new QLabel(group);
    wonLost.percentWon = new QLabel(group);
    wonLost.percentLost = new QLabel(group);
    // Same order as the captions in names, since the loop pairs the two arrays by row. The
    // percentages go beside the first two rows only, as a total needs none.
    QLabel* numbers[] = {wonLost.won, wonLost.lost, wonLost.total};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(names[i], group), i, 0);
        numbers[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(numbers[i], i, 1);
    }
    grid->addWidget(wonLost.percentWon, 0, 2);
    grid->addWidget(wonLost.percentLost, 1, 2);
    wonLost.pie = new C_TPieChart(group);
    wonLost.pie->setObjectName("pieWonLost");
    wonLost.pie->setFixedSize(135, 75);
    wonLost.pie->SetUsedColor(kStatWonColor);
    wonLost.pie->SetUsedShadowColor(kStatWonShadowColor);
    wonLost.pie->SetFreeColor(kStatLostColor);
    wonLost.pie->SetFreeShadowColor(kStatLostShadowColor);
    // Picture and pie occupy the same grid cell at the same size, so the layout does not move
    // whichever of the two ShowStatWonLost leaves visible.
    wonLost.noValues = new QLabel(group);
    wonLost.noValues->setPixmap(QPixmap::fromImage(StatNoValuesPicture(135, 75)));
    grid->addWidget(wonLost.pie, 0, 3, 3, 1);
    grid->addWidget(wonLost.noValues, 0, 3, 3, 1);
    column->addWidget(group);
    AddSubdialogClose(this, column);
    StatisticsShown shown;
    if (const std::optional<GameStatistics> statistics = shown.Read(gameCode, player))
        ShowStatWonLost(wonLost, statistics->sessionWon, statistics->sessionLost);
    else
        ClearStatWonLost(wonLost);
}

// Shows the longest winning and losing streaks as bars and numbers, with the running streak below.
// The labels are created without text, so leaving early after a failed read gives a complete but
// blank dialog.
TfrmStatSequences::TfrmStatSequences(int gameCode, const std::string& player, QWidget* owner) : C_TAdvancedForm(owner)
{
    setWindowTitle("Sequences statistics");
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox("Sequences ", this);
    auto* grid = new QGridLayout(group);
    GraphSer = new StatBarChart(group, true);
    GraphSer->setFixedSize(260, 90);
    lblGraphSerWon = new QLabel(group);
    lblGraphSerLost = new QLabel(group);
    lblSerCur = new QLabel("Current:", group);
    grid->addWidget(GraphSer, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Best winning streak:", group), 1, 0);
    grid->addWidget(lblGraphSerWon, 1, 1);
    grid->addWidget(new QLabel("Worst losing streak:", group), 2, 0);
    grid->addWidget(lblGraphSerLost, 2, 1);
    grid->addWidget(lblSerCur, 3, 0, 1, 2);
    column->addWidget(group);
    AddSubdialogClose(this, column);

    StatisticsShown shown;
    const std::optional<GameStatistics> statistics = shown.Read(gameCode, player);
    if (!statistics)
        return;  // told; no streaks shown
    const GameStatRecord& record = statistics->record;
    GraphSer->AddBar(static_cast<double>(record.WorstLossStreak), kStatLostColor, "Lost");
    GraphSer->AddBar(static_cast<double>(record.BestWinStreak), kStatWonColor, "Won");
    lblGraphSerWon->setText(QString::number(record.BestWinStreak));
    lblGraphSerLost->setText(QString::number(record.WorstLossStreak));
    // At most one running streak is shown, a winning one first. With 3 wins in a row the label
    // reads "Current: 3 Won"; when both counts are zero it keeps the bare "Current:" it was built
    // with.
    if (record.CurrentWinStreak > 0)
        lblSerCur->setText(SubLatin1("Current: " + std::to_string(record.CurrentWinStreak) + " Won"));
    else if (record.CurrentLossStreak > 0)
        lblSerCur->setText(SubLatin1("Current: " + std::to_string(record.CurrentLossStreak) + " Lost"));
}

// Base layout for the share dialogs: one row per name with count and percentage, a closing total
// row, and the chart beside them. It shows no figures itself; the derived constructor calls
// ShowShares once it has the records.
TfrmStatShares::TfrmStatShares(const char* caption, const std::vector<const char*>& names,
                               const std::vector<QColor>& colours, QWidget* owner)
    : C_TAdvancedForm(owner), colours_(colours)
{
    setWindowTitle(caption);
    auto* column = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    GraphSer = new StatBarChart(group);
    GraphSer->setFixedSize(200, 120);
    const int rows = static_cast<int>(names.size());
    // Runs one step past the names to add the total row. Three names give four count labels but
    // three percentage labels, so counts.back() is the total and percents.size() is the number of
    // real rows.
    for (int i = 0; i <= rows; ++i) {
        counts.push_back(new QLabel(group));
        counts.back()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(new QLabel(i < rows ? names[static_cast<std::size_t>(i)] : "Total:", group), i, 0);
        grid->addWidget(counts.back(), i, 1);
        if (i < rows) {
            percents.push_back(new QLabel(group));
            grid->addWidget(percents.back(), i, 2);
        }
    }
    grid->addWidget(GraphSer, 0, 3, rows + 1, 1);
    column->addWidget(group);
    AddSubdialogClose(this, column);
}

// Fills the rows from shares whose counts and percentages are in the same order as the names given
// to the constructor. Clearing the chart first lets it be called again without doubling the bars.
void TfrmStatShares::ShowShares(const StatShares& shares)
{
    GraphSer->Clear();
    int total = 0;
    // Bounding by percents keeps the total label out of the loop. The percentages must reach at
    // least as far as the counts, as only the counts' length is tested.
    for (std::size_t i = 0; i < percents.size() && i < shares.counts.size(); ++i) {
        counts[i]->setText(QString::number(shares.counts[i]));
        // A share of zero leaves its percentage blank, while its count still reads 0.
        percents[i]->setText(shares.percents[i] == 0 ? QString()
                                                     : SubLatin1(FormatPercentInBrackets(shares.percents[i])));
        // The bars are labelled 1, 2, 3 by row number instead of by name, and a row without a
        // colour of its own falls back to the not-played one.
        GraphSer->AddBar(shares.counts[i], i < colours_.size() ? colours_[i] : kStatNotPlayedColor,
                         std::to_string(i + 1));
        total += shares.counts[i];
    }
    counts.back()->setText(QString::number(total));
}

// Reads the player's record for each line of the game list and keeps the list's order, which
// callers rely on to match other per-game lists. No main game gives an empty list, whereas a
// failed read gives no value at all, so callers can tell nothing to count from could not be read.
std::optional<std::vector<GameStatRecord>> TfrmStatShares::GameListRecords(const std::string& player)
{
    std::vector<GameStatRecord> records;
    if (MainGame == nullptr)
        return records;
    StatisticsShown shown(true);
    for (const std::string& line : MainGame->GameList) {
        // One failed read abandons the whole collection, because shares worked out over part of
        // the list would look complete and be wrong.
        const std::optional<GameStatistics> statistics = shown.Read(CodeOfGameListLine(line), player);
        if (!statistics)
            return std::nullopt;  // told
        records.push_back(statistics->record);
    }
    return records;
}

// The names and colours must follow the order in which WonShares returns its counts, since
// ShowShares matches them by index alone. If the records could not be read, the labels and the
// chart stay empty.
TfrmStatTotWon::TfrmStatTotWon(const std::string& player, QWidget* owner)
    : TfrmStatShares("Statistics % Won", {"Won:", "Not won:", "Not played:"},
                     {kStatWonColor, kStatLostColor, kStatNotPlayedColor}, owner)
{
    if (const auto records = GameListRecords(player))
        ShowShares(WonShares(*records));
}

// A game whose chance of winning is two bounds compares only outside them: a player between them
// is counted on a row of its own.
TfrmStatTotAverage::TfrmStatTotAverage(const std::string& player, const std::vector<StatReference>& references,
                                       QWidget* owner)
    : TfrmStatShares("Statistics % Average Won",
                     {"Over average:", "Under average:", "Within its bounds:", "Not played:"},
                     {kStatWonColor, kStatLostColor, kStatReferenceColor, kStatNotPlayedColor}, owner)
{
    // Records and references are both in game list order, so the same position means the same game
    // in each. Reordering or filtering one of them alone would compare games with the wrong
    // reference.
    if (const auto records = GameListRecords(player))
        ShowShares(AverageShares(*records, references));
}

// Lists the games beside a chart of the players for the selected game. The signals are connected
// only after the starting choices are made, so building the dialog draws once, through the call at
// the end.
TfrmStatisOperat::TfrmStatisOperat(const std::vector<std::string>& gameNames, const std::string& selectedGame,
                                   const std::vector<std::string>& players, QWidget* owner)
    : C_TAdvancedForm(owner), players_(players)
{
    setWindowTitle("Players' statistics");
    lsbGames = new QListWidget(this);
    lsbGames->setObjectName("lsbGames");
    lsbGames->setFixedWidth(200);
    for (const std::string& name : gameNames) {
        lsbGames->addItem(SubLatin1(name));
        // The name is compared without its trailing spaces but listed with them. Only the first
        // match is selected; with no match no row is current, and the chart stays empty until a
        // game is picked.
        if (TrimRightSpaces(name) == selectedGame && lsbGames->currentRow() < 0)
            lsbGames->setCurrentRow(lsbGames->count() - 1);
    }
    auto* values = new QGroupBox("Series values ", this);
    auto* valuesColumn = new QVBoxLayout(values);
    rgbTypeVal = new QButtonGroup(this);
    // A choice's position is also its button id and the kind handed to PlayerComparisonValue, so
    // reordering the captions changes what each one draws.
    const char* choices[] = {"% Games &won", "&Num. Games Won", "&Average score"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(choices[i], values);
        rgbTypeVal->addButton(radio, i);
        valuesColumn->addWidget(radio);
    }
    rgbTypeVal->button(0)->setChecked(true);
    grafPlayer = new StatBarChart(this);
    grafPlayer->setMinimumSize(320, 200);
    auto* right = new QVBoxLayout;
    right->addWidget(grafPlayer, 1);
    right->addWidget(values);
    auto* row = new QHBoxLayout;
    row->addWidget(lsbGames);
    row->addLayout(right, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row, 1);
    AddSubdialogClose(this, column);
    connect(lsbGames, &QListWidget::currentRowChanged, this, [this] { DrawComparison(); });
    connect(rgbTypeVal, &QButtonGroup::idClicked, this, [this] { DrawComparison(); });
    DrawComparison();
}

// Redraws the chart for the current game and kind of value. All players are read before the first
// bar is added, so a failed read leaves an empty chart, never a partial one.
void TfrmStatisOperat::DrawComparison()
{
    // One colour per rank, not per player, so a player's colour can change with the game or the
    // kind of value. PlayerComparisonBars must not return more indexes than there are colours
    // here.
    static const QColor kRankColours[] = {QColor(204, 255, 204), QColor(255, 219, 157), QColor(222, 255, 255),
                                          QColor(255, 204, 255), QColor(255, 255, 153)};
    grafPlayer->Clear();
    if (MainGame == nullptr || lsbGames->currentItem() == nullptr)
        return;
    // The list text goes back to Latin-1, undoing the conversion made when the item was added, so
    // the lookup gets the name as it was supplied.
    const int code = MainGame->GameCodeByName(lsbGames->currentItem()->text().toLatin1().toStdString());
    const int kind = rgbTypeVal->checkedId() < 0 ? 0 : rgbTypeVal->checkedId();
    std::vector<std::int64_t> values;
    StatisticsShown shown;
    for (const std::string& player : players_) {
        const std::optional<GameStatistics> statistics = shown.Read(code, player);
        if (!statistics)
            return;  // told; no bars of what could not be read
        // Exactly one value is added per player, so an index into values is also the index into
        // players_ used for the bar's label below.
        values.push_back(PlayerComparisonValue(kind, statistics->record));
    }
    int rank = 0;
    for (std::size_t index : PlayerComparisonBars(values)) {
        // Labels are cut to ten characters to fit under the bars: "abcdefghijkl" becomes
        // "abcdefghij".
        grafPlayer->AddBar(static_cast<double>(values[index]), kRankColours[rank++], players_[index].substr(0, 10));
    }
}

// Draws the full progression first, because that also yields the month range the date lists are
// built from. Only then are the controls enabled to suit and their signals connected, so the setup
// causes no redraws.
TfrmStatisProgression::TfrmStatisProgression(const std::string& player, const std::string& gameName, bool allGames,
                                             QWidget* owner)
    : C_TAdvancedForm(owner), player_(player), gameName_(gameName), allGames_(allGames)
{
    setWindowTitle("Progression % Won - Zoom");
    resize(720, 460);
    GraphProgressionGame = new ProgressChartView(this);
    // The empty range asks for everything, and the call hands back the last and first month, in
    // that order. FillMonthRange needs both, so this must come before it.
    FillProgressChart(true, *GraphProgressionGame, {}, lastMonth_, firstMonth_, player_, gameName_, allGames_);

    auto* date = new QGroupBox("Date  ", this);
    cboStart = new QComboBox(date);
    cboEnd = new QComboBox(date);
    chkAllValues = new QCheckBox("All Values", date);
    chkAllValues->setChecked(true);
    auto* dateGrid = new QGridLayout(date);
    dateGrid->addWidget(new QLabel("Start:", date), 0, 0);
    dateGrid->addWidget(cboStart, 0, 1);
    dateGrid->addWidget(new QLabel("End:", date), 1, 0);
    dateGrid->addWidget(cboEnd, 1, 1);
    dateGrid->addWidget(chkAllValues, 2, 0, 1, 2);
    auto* scroll = new QGroupBox("Scroll ", this);
    chkFitToScreen = new QCheckBox("Fit to Screen", scroll);
    chkFitToScreen->setChecked(true);
    sbScrollbar = new QScrollBar(Qt::Horizontal, scroll);
    sbScrollbar->setRange(0, 175);
    auto* scrollColumn = new QVBoxLayout(scroll);
    scrollColumn->addWidget(chkFitToScreen);
    scrollColumn->addWidget(new QLabel("Horiz. Scroll", scroll));
    scrollColumn->addWidget(sbScrollbar);
    auto* zoom = new QGroupBox("Zoom ", this);
    btnZoomPlus = new QToolButton(zoom);
    btnZoomPlus->setText("+");
    btnZoomMin = new QToolButton(zoom);
    btnZoomMin->setText("-");
    auto* zoomRow = new QHBoxLayout(zoom);
    zoomRow->addWidget(btnZoomPlus);
    zoomRow->addWidget(btnZoomMin);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* controls = new QHBoxLayout;
    controls->addWidget(date);
    controls->addWidget(scroll, 1);
    controls->addWidget(zoom);
    controls->addWidget(ok, 0, Qt::AlignBottom);
    auto* column = new QVBoxLayout(this);
    column->addWidget(GraphProgressionGame, 1);
    column->addLayout(controls);

    FillMonthRange();
    // With no months there is nothing to select, scroll or zoom, so those groups are disabled and
    // only OK remains of use.
    const bool months = !monthKeys_.empty();
    date->setEnabled(months);
    scroll->setEnabled(months);
    btnZoomPlus->setVisible(months);
    btnZoomMin->setVisible(months);
    // Without its buttons the zoom group greys out with the other two rather than stand empty.
    zoom->setEnabled(months);
    // All Values and Fit to Screen both start checked, and each makes its own controls pointless.
    // The handlers below enable them again when the box is unchecked.
    cboStart->setEnabled(false);
    cboEnd->setEnabled(false);
    sbScrollbar->setEnabled(false);

    const auto redraw = [this] { Redraw(); };
    connect(cboStart, &QComboBox::currentIndexChanged, this, redraw);
    connect(cboEnd, &QComboBox::currentIndexChanged, this, redraw);
    connect(chkAllValues, &QCheckBox::toggled, this, [this, redraw] {
        cboStart->setEnabled(!chkAllValues->isChecked());
        cboEnd->setEnabled(!chkAllValues->isChecked());
        redraw();
    });
    connect(chkFitToScreen, &QCheckBox::toggled, this, [this, redraw] {
        sbScrollbar->setEnabled(!chkFitToScreen->isChecked());
        redraw();
    });
    // Scrolling only moves the visible part of the axis and does not refill the chart. While the
    // chart is fitted to the screen, the position is ignored.
    connect(sbScrollbar, &QScrollBar::valueChanged, this, [this](int position) {
        if (!chkFitToScreen->isChecked())
            GraphProgressionGame->ScrollBottomAxis(position);
    });
    // Each click scales the current view by two percent. The steps are not exact opposites: one in
    // and one out gives 1.02 x 0.98 = 0.9996 of the starting scale.
    connect(btnZoomPlus, &QToolButton::clicked, this, [this] { GraphProgressionGame->chart()->zoom(1.02); });
    connect(btnZoomMin, &QToolButton::clicked, this, [this] { GraphProgressionGame->chart()->zoom(0.98); });
}

// Lists every month from first to last in both combo boxes, including months without play. Entry 0
// stands for the open end, so entry n of either box is monthKeys_[n - 1]; Redraw depends on that
// offset.
void TfrmStatisProgression::FillMonthRange()
{
    // Clearing and filling a combo box changes its current index and emits the signal Redraw
    // listens to. The flag makes Redraw return at once while the lists and monthKeys_ are out of
    // step.
    filling_ = true;
    cboStart->clear();
    cboEnd->clear();
    cboStart->addItem("First");
    cboEnd->addItem("Last");
    monthKeys_.clear();
    // Keys are a four-digit year and a two-digit month, so comparing them as text orders them by
    // date. They must be digits, since stoi throws on anything else. Missing or reversed months
    // leave just "First" and "Last".
    if (firstMonth_.size() == 6 && lastMonth_.size() == 6 && firstMonth_ <= lastMonth_) {
        int year = std::stoi(firstMonth_.substr(0, 4));
        int month = std::stoi(firstMonth_.substr(4, 2));
        for (std::string key = firstMonth_; key <= lastMonth_;) {
            monthKeys_.push_back(key);
            const QString label = SubLatin1(FormatProgressMonth(key));
            cboStart->addItem(label);
            cboEnd->addItem(label);
            // From 202311 to 202402 the keys are 202311, 202312, then month 13 rolls over to
            // 202401, then 202402; the next key, 202403, is past the end and stops the loop. The
            // zero padding keeps the keys comparable as text.
            if (++month > 12) {
                month = 1;
                ++year;
            }
            key = IntToStrPadded(year, 4) + IntToStrPadded(month, 2);
        }
    }
    filling_ = false;
}

// Refills the chart from the present state of the controls. False means the chosen range was
// refused and the chart left as it was; the signal handlers ignore the result.
bool TfrmStatisProgression::Redraw()
{
    if (filling_)
        return true;
    const bool all = chkAllValues->isChecked();
    const int start = cboStart->currentIndex();
    const int end = cboEnd->currentIndex();
    // Starts from the full range and narrows only the ends that were chosen, so "First", "Last" or
    // a checked All Values keeps the outer months.
    ProgressRange range{firstMonth_, lastMonth_};
    if (!all && start > 0)
        range.from = monthKeys_[static_cast<std::size_t>(start - 1)];
    if (!all && end > 0)
        range.to = monthKeys_[static_cast<std::size_t>(end - 1)];
    // With keys starting at 202311, start entry 2 is 202312 and end entry 1 is 202311, which is
    // refused. The same month at both ends is allowed.
    if (range.from > range.to) {
        ShowInfo("Start Date is more recent than End Date.");
        return false;
    }
    // The months handed back go into locals so that firstMonth_ and lastMonth_ keep describing the
    // full range, from which later redraws start.
    std::string first;
    std::string last;
    FillProgressChart(chkFitToScreen->isChecked(), *GraphProgressionGame, range, last, first, player_, gameName_,
                      allGames_);
    // The axis is set after the refill so that it applies to the new line; when not fitted, the
    // view returns to where the scroll bar stands.
    if (chkFitToScreen->isChecked())
        GraphProgressionGame->FitBottomAxis();
    else
        GraphProgressionGame->ScrollBottomAxis(sbScrollbar->value());
    return true;
}
