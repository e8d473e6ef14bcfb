// own
#include "ui/record_dialogs/series_windows.h"
#include "core/services/message_box.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/widgets/sort_grid.h"
#include "engine/game/main_game.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/record_dialogs/series_hi_score_dialog.h"
#include "ui/record_dialogs/series_manager.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString SeriesText(const std::string& text) { return QString::fromLatin1(text.c_str()); }

QLabel* SeriesBoldLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QToolButton* SeriesToolButton(QWidget* parent, QStyle::StandardPixmap picture, const char* hint)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(QString::fromLatin1(hint));
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    return button;
}

}  // namespace

// --- The series window

TfrmSeriesDisplay::TfrmSeriesDisplay(TfrmMain* mainWindow) : C_TAdvancedForm(mainWindow), mainWindow_(mainWindow)
{
    setObjectName("frmSeriesDisplay");
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setWindowTitle("Series");
    setModal(false);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    lblPreviousGame = new QLabel(this);
    lblCurrentGame = SeriesBoldLabel("", this);
    lblNextGame = new QLabel(this);
    lblWLPrevious = new QLabel(this);
    lblWLNext = new QLabel(this);
    const char* captions[] = {"Previous:", "Current:", "Next:"};
    QLabel* games[] = {lblPreviousGame, lblCurrentGame, lblNextGame};
    QLabel* results[] = {lblWLPrevious, nullptr, lblWLNext};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(QString::fromLatin1(captions[row]), this), row, 0);
        games[row]->setMinimumWidth(170);
        grid->addWidget(games[row], row, 1);
        if (results[row] != nullptr)
            grid->addWidget(results[row], row, 2);
    }
    lblCount = SeriesBoldLabel("", this);
    lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(lblCount, 1, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Tot.Score:", this));
    pnlTotScore = SeriesBoldLabel("", this);
    pnlTotScore->setFrameShape(QFrame::Panel);
    pnlTotScore->setFrameShadow(QFrame::Sunken);
    pnlTotScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlTotScore->setMinimumWidth(60);
    bottom->addWidget(pnlTotScore);
    bottom->addStretch(1);
    btnSituation = new QPushButton("Situation...", this);
    bottom->addWidget(btnSituation);
    tbNext = SeriesToolButton(this, QStyle::SP_MediaSkipForward, "Next game");
    tbStop = SeriesToolButton(this, QStyle::SP_MediaStop, "Quit Series");
    bottom->addWidget(tbNext);
    bottom->addWidget(tbStop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(grid);
    layout->addLayout(bottom);
    // The buttons run the main window's commands, so that both ways do the same.
    connect(btnSituation, &QPushButton::clicked, this, [this] { mainWindow_->mnuSeriesSituationClick(); });
    connect(tbNext, &QToolButton::clicked, this, [this] {
        if (QAction* item = mainWindow_->Action("mnuSeriesNextGame"); item != nullptr && item->isEnabled())
            mainWindow_->mnuSeriesNextGameClick();
    });
    connect(tbStop, &QToolButton::clicked, this, [this] { mainWindow_->mnuSeriesEndClick(); });
    setFixedSize(sizeHint());
}

void TfrmSeriesDisplay::Fill(const SeriesDisplayState& state)
{
    setWindowTitle(SeriesText(state.caption));
    lblPreviousGame->setText(SeriesText(state.previousGame));
    lblCurrentGame->setText(SeriesText(state.currentGame));
    lblNextGame->setText(SeriesText(state.nextGame));
    lblWLPrevious->setText(SeriesText(state.previousResult));
    lblWLNext->setText(SeriesText(state.nextResult));
    lblCount->setText(SeriesText(state.count));
    SetTotalScore(state.recordedScore);
}

void TfrmSeriesDisplay::SetTotalScore(int total) { pnlTotScore->setText(QString::number(total) + " "); }

void TfrmSeriesDisplay::SetNextEnabled(bool enabled) { tbNext->setEnabled(enabled); }

void TfrmSeriesDisplay::ShowAtPlace()
{
    if (firstShow_) {
        firstShow_ = false;
        const QRect main = mainWindow_->geometry();
        const int left = ReadPreferenceInt("Settings", "Series_Form_Left", main.right() - width() - 20);
        const int top = ReadPreferenceInt("Settings", "Series_Form_Top", main.bottom() - height() - 20);
        move(left, top);
    }
    show();
    if (QAction* item = mainWindow_->Action("mnuSeriesDisplay"))
        item->setChecked(true);
    repaint();
}

void TfrmSeriesDisplay::HideAndRemember()
{
    if (isVisible()) {
        WritePreferenceInt("Settings", "Series_Form_Left", x());
        WritePreferenceInt("Settings", "Series_Form_Top", y());
    }
    hide();
    if (QAction* item = mainWindow_->Action("mnuSeriesDisplay"))
        item->setChecked(false);
}

void TfrmSeriesDisplay::keyPressEvent(QKeyEvent* event)
{
    // The space deals from the stock as on the table; in full screen every key is the main
    // window's.
    if (mainWindow_->IsFullScreen()) {
        mainWindow_->FullScreenShortcut(event->key(), event->modifiers());
        return;
    }
    if (event->key() == Qt::Key_Space) {
        mainWindow_->FormKeyPress(' ');
        return;
    }
    C_TAdvancedForm::keyPressEvent(event);
}

void TfrmSeriesDisplay::closeEvent(QCloseEvent* event)
{
    HideAndRemember();
    event->ignore();
}

// --- The situation dialog

TfrmSeriesSituation::TfrmSeriesSituation(const SeriesSituation& situation, TfrmMain* mainWindow)
    : C_TAdvancedForm(mainWindow)
{
    setObjectName("frmSeriesSituation");
    setWindowTitle(SeriesText("Series situation: " + situation.name));
    stgLog = new TSortGrid(this);
    stgLog->SetColCount(6);
    stgLog->SetRowCount(std::max(2, static_cast<int>(situation.rows.size()) + 1));
    stgLog->m_CellsAlignment = "RLRLRL";
    stgLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    const char* headers[] = {"N.", "Game", "Score", "Max", "Time", "W/L"};
    for (int c = 0; c < 6; ++c)
        stgLog->SetCells(c, 0, headers[c]);
    for (std::size_t i = 0; i < situation.rows.size(); ++i) {
        const SeriesSituationRow& row = situation.rows[i];
        const int r = static_cast<int>(i) + 1;
        const std::string cells[] = {row.place, row.game, row.score, row.maximum, row.time, row.result};
        for (int c = 0; c < 6; ++c)
            stgLog->SetCells(c, r, cells[c]);
    }
    stgLog->AutoSizeColumns();
    stgLog->MoveTo(0, std::max(1, situation.current));
    stgLog->setMinimumSize(420, 200);

    auto* place = new QHBoxLayout;
    place->setSpacing(4);
    place->addWidget(new QLabel("Game", this));
    lblStart = SeriesBoldLabel("", this);
    lblStart->setText(QString::number(situation.current));
    lblTo = SeriesBoldLabel("", this);
    lblTo->setText(QString::number(situation.numGames));
    place->addWidget(lblStart);
    place->addWidget(new QLabel("of", this));
    place->addWidget(lblTo);
    place->addStretch(1);
    place->addWidget(new QLabel("Tot. Score:", this));
    lblTotScore = SeriesBoldLabel("", this);
    lblTotScore->setText(QString::number(situation.total));
    place->addWidget(lblTotScore);

    auto* legend = new QHBoxLayout;
    legend->addWidget(SeriesBoldLabel("'Max = Yes'", this));
    legend->addWidget(new QLabel("Max score for the Game", this));
    legend->addStretch(1);

    auto* buttons = new QHBoxLayout;
    tbStatistics = new QToolButton(this);
    tbStatistics->setText("  Hi-Scores ");
    tbStatistics->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    tbStatistics->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buttons->addWidget(tbStatistics);
    buttons->addStretch(1);
    btnOK = new QPushButton("OK", this);
    btnOK->setDefault(true);
    buttons->addWidget(btnOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(place);
    layout->addWidget(stgLog, 1);
    layout->addLayout(legend);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(tbStatistics, &QToolButton::clicked, this, [mainWindow] { mainWindow->mnuSeriesStatisticsClick(); });
    resize(460, 320);
}

void ShowSeriesSituation(TfrmMain* mainWindow)
{
    const RunningSeriesRead read = ReadRunningSeries();
    if (read.Failed())
        ShowInfo(read.Problem());
    if (!read.Ok())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmSeriesSituation dialog(MakeSeriesSituation(read.series, SettingInt(SettingsRecord::Score, 0)), mainWindow);
    QApplication::restoreOverrideCursor();
    ExecModalDialog(dialog);
}

// --- The unfinished-series question

TfrmSeriesEnd::TfrmSeriesEnd(const std::string& caption, bool nextEnabled, QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmSeriesEnd");
    setWindowTitle(SeriesText(caption));
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
    auto* texts = new QVBoxLayout;
    texts->addWidget(SeriesBoldLabel("The current series is unfinished.", this));
    texts->addWidget(new QLabel("Do you want to quit it or continue with the next series game?", this));
    texts->addSpacing(8);
    texts->addWidget(SeriesBoldLabel("Note", this));
    texts->addWidget(new QLabel("By clicking Cancel you can return to the current game.", this));
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    btnNext = new QPushButton("&Next game", this);
    btnNext->setEnabled(nextEnabled);
    btnEnd = new QPushButton("Quit series", this);
    btnCancel = new QPushButton("Cancel", this);
    btnCancel->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnEnd);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    connect(btnNext, &QPushButton::clicked, this, [this] {
        Choice = SeriesEndChoice::NextGame;
        accept();
    });
    connect(btnEnd, &QPushButton::clicked, this, [this] {
        Choice = SeriesEndChoice::QuitSeries;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        Choice = SeriesEndChoice::Cancel;
        reject();
    });
}

// --- The main window's side

SeriesWindows::SeriesWindows(TfrmMain* mainWindow) : mainWindow_(mainWindow) {}

SeriesWindows::~SeriesWindows() = default;

TfrmSeriesDisplay* SeriesWindows::Display()
{
    if (display_ == nullptr) {
        display_ = new TfrmSeriesDisplay(mainWindow_);
        display_->SetNextEnabled(nextEnabled_);
    }
    return display_;
}

bool SeriesWindows::IsDisplayVisible() const { return display_ != nullptr && display_->isVisible(); }

void SeriesWindows::EnableSeriesMenus(bool on)
{
    for (const char* name : {"mnuSeriesNextGame", "mnuSeriesDisplay", "mnuSeriesSituation", "mnuSeriesEnd"}) {
        if (QAction* item = mainWindow_->Action(name))
            item->setEnabled(on);
    }
    if (QAction* item = mainWindow_->Action("mnuTwoPlayersMode"))
        item->setEnabled(!on);
    mainWindow_->EnableRestartButtons(!on && GetSharedFlag(SharedFlags::GameInProgress) == 1);
    nextEnabled_ = on;
    if (display_ != nullptr)
        display_->SetNextEnabled(on);
}

bool SeriesWindows::IsNextGameEnabled()
{
    QAction* item = mainWindow_->Action("mnuSeriesNextGame");
    return item != nullptr && item->isEnabled();
}

void SeriesWindows::SetNextGameEnabled(bool enabled)
{
    if (QAction* item = mainWindow_->Action("mnuSeriesNextGame"))
        item->setEnabled(enabled);
    nextEnabled_ = enabled;
    if (display_ != nullptr)
        display_->SetNextEnabled(enabled);
}

void SeriesWindows::ShowDisplay() { Display()->ShowAtPlace(); }

void SeriesWindows::HideDisplay()
{
    if (display_ != nullptr)
        display_->HideAndRemember();
    else if (QAction* item = mainWindow_->Action("mnuSeriesDisplay"))
        item->setChecked(false);
}

void SeriesWindows::FillDisplay(const SeriesDisplayState& state) { Display()->Fill(state); }

void SeriesWindows::ShowTotalScore(int total)
{
    if (IsDisplayVisible())
        display_->SetTotalScore(total);
}

SeriesEndChoice SeriesWindows::AskSeriesEnd(const std::string& caption)
{
    TfrmSeriesEnd dialog(caption, nextEnabled_, mainWindow_);
    ExecModalDialog(dialog);
    return dialog.Choice;
}

void SeriesWindows::OpenManager() { mainWindow_->mnuSeriesManagerClick(); }
