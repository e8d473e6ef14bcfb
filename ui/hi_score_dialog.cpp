// own
#include "ui/hi_score_dialog.h"
#include "core/number_format.h"
#include "core/settings_record.h"
#include "core/sort_grid.h"
#include "core/sounds.h"
#include "engine/main_game.h"
#include "records/hi_scores.h"
#include "ui/main_commands.h"
#include "ui/main_window.h"
#include "ui/modal_dialog.h"

// Qt
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>

namespace {

std::string HiScoreDialogTrimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

}  // namespace

TfrmHiScore::TfrmHiScore(int code, QWidget* owner) : C_TAdvancedForm(owner)
{
    code_ = code >= 0 ? code : SettingInt(SettingsRecord::Game, -1);
    setWindowTitle("Hi-Scores");
    resize(640, 420);
    lblGames = new QLabel("&Game:", this);
    lblGames->setGeometry(10, 8, 180, 16);
    lsbGames = new QListWidget(this);
    lsbGames->setGeometry(10, 26, 180, 340);
    lblGames->setBuddy(lsbGames);
    slScores = new TSortGrid(this);
    slScores->setGeometry(200, 26, 430, 340);
    slScores->SetColCount(7);
    slScores->SetRowCount(21);
    slScores->m_CellsAlignment = "LLRLLLL";
    slScores->setSelectionBehavior(QAbstractItemView::SelectRows);
    btnOK = new QPushButton("OK", this);
    btnOK->setGeometry(550, 380, 80, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(lsbGames, &QListWidget::currentRowChanged, this, [this] { FillGrid(); });

    PopupMenu1 = new QMenu(this);
    mnuDontShow = PopupMenu1->addAction("&Don't show Hi-Scores dialog box again...");
    mnuSepDontShow = PopupMenu1->addSeparator();
    mnuClearScores = PopupMenu1->addAction("Clear values...");
    mnuDontShow->setVisible(false);
    mnuSepDontShow->setVisible(false);
    connect(mnuDontShow, &QAction::triggered, this, [] { DisableHiScorePrompt(); });
    connect(mnuClearScores, &QAction::triggered, this, [this] {
        TfrmMain* main = MainForm();
        if (main != nullptr && main->GetCommandRoutes().showClearValues)
            main->GetCommandRoutes().showClearValues();
        else
            ShowCommandNotAvailable("Clear values...");
        FillGrid();
    });
}

void TfrmHiScore::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void TfrmHiScore::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    if (lsbGames->count() > 0 || MainGame == nullptr)
        return;
    std::vector<std::string> names;
    MainGame->AllGameNames(names);
    const std::string current = HiScoreDialogTrimmed(MainGame->GameNameByCode(code_));
    const QSignalBlocker quiet(lsbGames);
    int selected = -1;
    for (const std::string& name : names) {
        lsbGames->addItem(QString::fromLatin1(name.c_str()));
        if (HiScoreDialogTrimmed(name) == current)
            selected = lsbGames->count() - 1;
    }
    lsbGames->setCurrentRow(selected);
    FillGrid();
}

void TfrmHiScore::FillGrid()
{
    if (lsbGames->currentRow() < 0 || MainGame == nullptr)
        return;
    const std::string name = lsbGames->currentItem()->text().toLatin1().toStdString();
    if (!pendingCaption.empty()) {
        setWindowTitle(QString::fromLatin1(pendingCaption.c_str()));
        pendingCaption.clear();
    } else {
        setWindowTitle(QString::fromLatin1(("Hi-Scores [" + HiScoreDialogTrimmed(name) + "]").c_str()));
        slScores->MoveTo(0, 1);
    }
    const char* headers[] = {"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"};
    for (int c = 0; c < 7; ++c)
        slScores->SetCells(c, 0, headers[c]);
    const int code = MainGame->GameCodeByName(name);
    std::vector<std::string> list(HiScoreListSize, BlankHiScoreEntry());
    if (code >= 0) {
        code_ = code;
        list = ReadHiScoreList(HiScoreList::Game, code, GetSetting(SettingsRecord::ScoringMode));
    }
    for (int r = 1; r <= HiScoreListSize; ++r) {
        const std::string& entry = list[static_cast<std::size_t>(r - 1)];
        slScores->SetCells(0, r, IntToStrPadded(r, 2));
        slScores->SetCells(1, r, HiScoreDialogTrimmed(entry.substr(32, 30)));
        for (int c = 2; c < 7; ++c)
            slScores->SetCells(c, r, "");
        if (HiScoreEntryEmpty(entry))
            continue;
        const int score = HiScoreRankScore(entry);
        const int seconds = HiScoreRankSeconds(entry);
        const std::string date = entry.substr(14, 8);
        const bool readable = score != -999999 && seconds != 999999 && date.find_first_not_of("0123456789") ==
                                                                               std::string::npos;
        if (readable) {
            slScores->SetCells(2, r, std::to_string(score));
            slScores->SetCells(3, r, SecondsToHMS(seconds, 1));
            slScores->SetCells(5, r, date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2));
        }
        slScores->SetCells(4, r, HiScoreDialogTrimmed(entry.substr(79, 4)));
        slScores->SetCells(6, r, HiScoreDialogTrimmed(entry.substr(63, 13)));
    }
    slScores->AutoSizeColumns();
}

void ShowHiScores(bool view, int row, const std::string& caption, int code)
{
    TfrmHiScore dialog(code);
    dialog.pendingCaption = caption;
    dialog.mnuDontShow->setVisible(!view);
    dialog.mnuSepDontShow->setVisible(!view);
    const char* sound = view ? "Hi-Scor" : "Scores";
    const SettingField soundOn = view ? SettingsRecord::Sounds_HiScores : SettingsRecord::Sounds_NewHiScores;
    PlaySoundIfEnabled(sound, GetSetting(soundOn) == "Y");
    dialog.show();
    dialog.slScores->MoveTo(0, row + 1);
    ExecModalDialog(dialog);
}
