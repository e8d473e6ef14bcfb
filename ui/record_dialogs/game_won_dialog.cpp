// own
#include "ui/record_dialogs/game_won_dialog.h"
#include "core/widgets/pie_chart.h"
#include "core/settings/preferences.h"
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/game/change_game.h"
#include "engine/game/end_game.h"
#include "engine/game/main_game.h"
#include "engine/game/new_game.h"
#include "engine/model/table_services.h"
#include "platform/toolbar_looks.h"
#include "records/files/record_context.h"
#include "records/statistics/stat_store.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/startup/preference_keys.h"

// Qt
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

// std
#include <cmath>
#include <cstdio>

namespace {

QPointer<TfrmGameWon>& GameWonInstance()
{
    static QPointer<TfrmGameWon> instance;
    return instance;
}

const QColor kWonColour(153, 255, 102);
const QColor kWonShadowColour(91, 183, 0);
const QColor kLostColour(255, 121, 75);
const QColor kLostShadowColour(177, 54, 1);

// The small square beside Won and Lost in the colour of its part of the pie.
QPixmap GameWonLegend(const QColor& colour)
{
    QPixmap legend(11, 11);
    legend.fill(colour);
    QPainter painter(&legend);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 10, 10);
    return legend;
}

// What stands in the pie's place while nothing was played: an empty grey pie.
QPixmap GameWonNoValuesPicture(int width, int height, const QColor& background)
{
    PieChartLook look;
    look.Value = 0;
    look.Depth = 12;
    look.Color = background;
    look.FreeColor = QColor(224, 224, 224);
    look.FreeShadowColor = QColor(160, 160, 160);
    look.LineColor = QColor(128, 128, 128);
    return QPixmap::fromImage(DrawPieChart(width, height, look));
}

QToolButton* GameWonButton(QToolBar* bar, const char* name, const char* caption, const char* hint,
                           const std::string& picture)
{
    auto* action = bar->addAction(QString::fromLatin1(caption));
    action->setToolTip(QString::fromLatin1(hint));
    action->setIcon(MaskedPixmap(LoadBitmapResource(GetResourceLibrary(), picture)));
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QLabel* GameWonLabel(QWidget* parent, int x, int y, int width, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(parent);
    label->setGeometry(x, y, width, 17);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

}  // namespace

std::string TotalsLabelText(int tag)
{
    // The English texts; the language base (Language, 20000) selects them.
    switch (tag) {
        case 1905:
            return "Won";
        case 1906:
            return "Lost";
        case 1907:
            return "Total";
        case 1908:
            return "Perc.";
        default:
            return {};
    }
}

std::string PercentText(double percent)
{
    const double rounded = std::round(percent * 10.0) / 10.0;
    char text[32];
    if (rounded == std::floor(rounded))
        std::snprintf(text, sizeof text, "(%.0f%%)", rounded);
    else
        std::snprintf(text, sizeof text, "(%.1f%%)", rounded);
    return text;
}

TfrmGameWon::TfrmGameWon(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmGameWon");
    setWindowTitle("Game won");
    setFixedSize(372, 292);

    toolBarLarge = new QToolBar(this);
    toolBarLarge->setObjectName("toolBarLarge");
    toolBarLarge->setGeometry(0, 0, 372, 58);
    toolBarLarge->setIconSize(QSize(17, 17));
    toolBarLarge->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBarLarge->setMovable(false);
    const std::string look = ReadToolBarXP() ? "" : "2000_";
    tbNew_Large = GameWonButton(toolBarLarge, "tbNew_Large", "New", "Start a new game", look + "TB_NEW_SMALL");
    tbOpen_Large = GameWonButton(toolBarLarge, "tbOpen_Large", "Open", "Select a new game", look + "TB_OPEN_SMALL");
    toolBarLarge->addSeparator();
    tbRestart_Large = GameWonButton(toolBarLarge, "tbRestart_Large", "Restart", "Restart the current game",
                                    look + "TB_RESTART_SMALL");
    toolBarLarge->addSeparator();
    tbRandom_Large = GameWonButton(toolBarLarge, "tbRandom_Large", "Random", "Random game", "MN_RANDOM");
    tbSelect_Large = GameWonButton(toolBarLarge, "tbSelect_Large", "Select", "Select a game number", "MN_SELECT");
    toolBarLarge->addSeparator();
    tbStats_Large = GameWonButton(toolBarLarge, "tbStats_Large", "Stats", "Statistics", look + "TB_STAT_SMALL");
    for (QToolButton* button :
         {tbNew_Large, tbOpen_Large, tbRestart_Large, tbRandom_Large, tbSelect_Large, tbStats_Large})
        button->setMinimumWidth(52);
    connect(tbNew_Large, &QToolButton::clicked, this, [this] { Choose(Choice::New); });
    connect(tbOpen_Large, &QToolButton::clicked, this, [this] { Choose(Choice::Open); });
    connect(tbRestart_Large, &QToolButton::clicked, this, [this] { Choose(Choice::Restart); });
    connect(tbRandom_Large, &QToolButton::clicked, this, [this] { Choose(Choice::Random); });
    connect(tbSelect_Large, &QToolButton::clicked, this, [this] { Choose(Choice::Select); });
    connect(tbStats_Large, &QToolButton::clicked, this, [this] { Choose(Choice::Stats); });

    grbGame = new QGroupBox("Total", this);
    grbGame->setObjectName("grbGame");
    grbGame->setGeometry(10, 66, 352, 150);
    pieGameWonLost = new C_TPieChart(grbGame);
    pieGameWonLost->setObjectName("pieGameWonLost");
    // The chart's own proportions: its rim is coloured by fills that assume them.
    pieGameWonLost->setGeometry(16, 44, 135, 75);
    pieGameWonLost->SetMaximum(100);
    pieGameWonLost->SetDepth(12);

    pieGameWonLost->SetUsedColor(kWonColour);
    pieGameWonLost->SetUsedShadowColor(kWonShadowColour);
    pieGameWonLost->SetFreeColor(kLostColour);
    pieGameWonLost->SetFreeShadowColor(kLostShadowColour);
    imgGraphTot = new QLabel(grbGame);
    imgGraphTot->setObjectName("imgGraphTot");
    imgGraphTot->setGeometry(pieGameWonLost->geometry());
    imgGraphTot->hide();

    // The legend squares, the captions, the numbers and the percentages.
    const int x = 178;
    auto* legendWon = new QLabel(grbGame);
    legendWon->setGeometry(x, 46, 11, 11);
    legendWon->setPixmap(GameWonLegend(kWonColour));
    auto* legendLost = new QLabel(grbGame);
    legendLost->setGeometry(x, 72, 11, 11);
    legendLost->setPixmap(GameWonLegend(kLostColour));
    lblTotVin = GameWonLabel(grbGame, x + 18, 43, 50);
    lblTotPer = GameWonLabel(grbGame, x + 18, 69, 50);
    lblTotNumPar = GameWonLabel(grbGame, x + 18, 103, 50);
    lblGraphTotWon = GameWonLabel(grbGame, x + 68, 43, 40, Qt::AlignRight);
    lblGraphTotLost = GameWonLabel(grbGame, x + 68, 69, 40, Qt::AlignRight);
    lblGraphTotTotal = GameWonLabel(grbGame, x + 68, 103, 40, Qt::AlignRight);
    lblGraphTotPercWon = GameWonLabel(grbGame, x + 114, 43, 56);
    lblGraphTotPercLost = GameWonLabel(grbGame, x + 114, 69, 56);
    lblGraphTotPercTotal = GameWonLabel(grbGame, x + 114, 103, 56);
    lblGraphTotPercTotal->setObjectName("lblGraphTotPercTotal");
    lblGraphTotPercTotal->setText("(100%)");
    auto* rule = new QFrame(grbGame);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(x, 93, 164, 2);
    lblTotVin->setObjectName("lblTotVin");
    lblTotPer->setObjectName("lblTotPer");
    lblTotNumPar->setObjectName("lblTotNumPar");

    chkDontShow = new QCheckBox("&Don't show this dialog box again", this);
    chkDontShow->setObjectName("chkDontShow");
    chkDontShow->setGeometry(12, 228, 250, 20);
    tbCancel = new QPushButton("Close", this);
    tbCancel->setObjectName("tbCancel");
    tbCancel->setGeometry(282, 256, 80, 25);
    tbCancel->setDefault(true);
    connect(tbCancel, &QPushButton::clicked, this, [this] { Choose(Choice::Close); });
}

void TfrmGameWon::Choose(Choice choice)
{
    choice_ = choice;
    if (choice == Choice::Close)
        reject();
    else
        accept();
}

void TfrmGameWon::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    choice_ = Choice::Close;
    // The chart and its stand-in are drawn on the colour of the group's inside, whatever the
    // style makes it.
    const QImage inside = grbGame->grab().toImage();
    pieGameWonLost->SetColor(inside.pixelColor(4, inside.height() / 2));
    ShowTotals();
}

void TfrmGameWon::ShowTotals()
{
    std::string name = GetSetting(SettingsRecord::Game_name).substr(0, 50);
    name = TrimRightSpaces(name);
    grbGame->setTitle(QString::fromLatin1(("Total [" + name + "]").c_str()));
    FillTotals(name, CurrentPlayer());
}

void TfrmGameWon::FillTotals(const std::string& gameName, const std::string& player)
{
    const int code = MainGame != nullptr ? MainGame->GameCodeByName(gameName) : -1;
    StatisticsShown shown;
    const std::optional<GameStatistics> statistics = shown.Read(code, player);
    if (!statistics) {
        // Told; no figures of what could not be read.
        for (QLabel* label : {lblGraphTotWon, lblGraphTotLost, lblGraphTotTotal, lblGraphTotPercWon, lblGraphTotPercLost})
            label->clear();
        pieGameWonLost->hide();
        imgGraphTot->hide();
        return;
    }
    const GameStatRecord& record = statistics->record;
    const double wonPercent = Percentage(record.Won, record.Lost);
    const double lostPercent = record.Won + record.Lost > 0 ? 100.0 - wonPercent : 0.0;
    lblTotVin->setText(QString::fromLatin1((TotalsLabelText(1905) + ":").c_str()));
    lblTotPer->setText(QString::fromLatin1((TotalsLabelText(1906) + ":").c_str()));
    lblTotNumPar->setText(QString::fromLatin1((TotalsLabelText(1907) + ": ").c_str()));
    lblGraphTotWon->setText(QString::number(record.Won));
    lblGraphTotLost->setText(QString::number(record.Lost));
    lblGraphTotTotal->setText(QString::number(record.Won + record.Lost));
    // No game counted (the win came after a hint or the demonstration): a total of none is no
    // hundred per cent of anything.
    lblGraphTotPercTotal->setVisible(record.Won + record.Lost > 0);
    if (wonPercent != 0 || lostPercent != 0) {
        lblGraphTotPercWon->setText(QString::fromLatin1(PercentText(wonPercent).c_str()));
        lblGraphTotPercLost->setText(QString::fromLatin1(PercentText(lostPercent).c_str()));
        imgGraphTot->hide();
        pieGameWonLost->show();
    } else {
        lblGraphTotPercWon->clear();
        lblGraphTotPercLost->clear();
        imgGraphTot->setPixmap(
            GameWonNoValuesPicture(imgGraphTot->width(), imgGraphTot->height(), pieGameWonLost->Look().Color));
        pieGameWonLost->hide();
        imgGraphTot->show();
    }
    pieGameWonLost->SetValue(static_cast<int>(wonPercent));
}

TfrmGameWon* frmGameWon() { return GameWonInstance().data(); }

void ShowGameWonDialog()
{
    if (GameWonInstance().isNull())
        GameWonInstance() = new TfrmGameWon(MainForm());
    TfrmGameWon* dialog = GameWonInstance().data();
    const auto repaint = [] {
        if (MainForm() != nullptr)
            MainForm()->UpdateGameWindows();
    };
    const auto gameStarted = [] { return GetSharedFlag(SharedFlags::GameInProgress) == 1; };
    dialog->chkDontShow->setChecked(false);
    for (bool again = true; again && dialog != nullptr;) {
        again = false;
        ExecModalDialog(*dialog);
        const TfrmGameWon::Choice choice = dialog->choice();
        if (dialog->chkDontShow->isChecked())
            WritePreference("Preference", "Show_Game_Won_Dialog_Box", "N");
        repaint();
        TfrmMain* main = MainForm();
        if (MainGame == nullptr || main == nullptr)
            return;
        switch (choice) {
            case TfrmGameWon::Choice::New:
                if (QueryQuitGame() && !EndGame())
                    StartNewGame(true, true, NewGameNumberMode, false);
                break;
            case TfrmGameWon::Choice::Open:
                main->mnuOpenClick();
                again = !gameStarted();
                break;
            case TfrmGameWon::Choice::Select:
                main->mnuSelectClick();
                again = !gameStarted();
                break;
            case TfrmGameWon::Choice::Restart:
                if (main->GetCommandRoutes().restartGame)
                    main->GetCommandRoutes().restartGame();
                break;
            case TfrmGameWon::Choice::Random:
                if (main->GetCommandRoutes().playRandomGame)
                    main->GetCommandRoutes().playRandomGame(MainGame->RandomGameType());
                break;
            case TfrmGameWon::Choice::Stats:
                main->mnuGameStatisticsClick();
                again = true;
                break;
            case TfrmGameWon::Choice::Close:
                break;
        }
        dialog = GameWonInstance().data();
    }
    // Closed without a new game: the won table gives way to the background.
    if (MainGame != nullptr && !gameStarted()) {
        repaint();
        TableServices::Get().PaintConfiguredBackground();
        TableServices::Get().PresentBackBuffer();
    }
}

void FreeGameWonDialog() { delete GameWonInstance().data(); }
