// own
#include "ui/record_dialogs/hi_score_dialog.h"
#include "core/text/number_format.h"
#include "core/settings/settings_record.h"
#include "core/widgets/sort_grid.h"
#include "core/sounds/sounds.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/hi_scores/hi_scores.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/game_images.h"
#include "ui/main_window/main_commands.h"
#include "ui/main_window/main_window.h"

// Qt
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>

namespace {

std::string HiScoreDialogTrimmed(const std::string& text) { return TrimLeftSpaces(TrimRightSpaces(text)); }

}  // namespace

HiScoreRowTexts MakeHiScoreRowTexts(const std::string& entry)
{
    HiScoreRowTexts texts;
    texts.player = HiScoreDialogTrimmed(entry.substr(32, 30));
    if (HiScoreEntryEmpty(entry))
        return texts;
    const int score = HiScoreRankScore(entry);
    const int seconds = HiScoreRankSeconds(entry);
    const std::string date = entry.substr(14, 8);
    if (score != -999999 && seconds != 999999 && IsAllDigits(date)) {
        texts.score = std::to_string(score);
        texts.time = SecondsToHMS(seconds, 1);
        texts.date = date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
    }
    texts.result = HiScoreDialogTrimmed(entry.substr(79, 4));
    return texts;
}

THiScoreListForm::THiScoreListForm(const char* listCaption, const char* alignment, QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setWindowTitle("Hi-Scores");
    resize(640, 428);
    lblList = new QLabel(QString::fromLatin1(listCaption), this);
    lblList->setGeometry(10, 8, 180, 16);
    lsbList = new QListWidget(this);
    lsbList->setGeometry(10, 26, 180, 340);
    lblList->setBuddy(lsbList);
    slScores = new TSortGrid(this);
    slScores->setGeometry(200, 26, 430, 340);
    slScores->SetColCount(7);
    slScores->SetRowCount(21);
    slScores->m_CellsAlignment = alignment;
    slScores->setSelectionBehavior(QAbstractItemView::SelectRows);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(10, 370, 180, 48);
    imgScore = new QLabel(Panel1);
    imgScore->setObjectName("imgScore");
    imgScore->setPixmap(KeyedLibraryPicture("HISCORE_VIEW"));
    imgScore->setGeometry(0, 0, 48, 48);
    imgNewScore = new QLabel(Panel1);
    imgNewScore->setObjectName("imgNewScore");
    imgNewScore->setPixmap(KeyedLibraryPicture("HISCORE_NEW"));
    imgNewScore->setGeometry(0, 0, 48, 48);
    imgNewScore->hide();
    btnOK = new QPushButton("OK", this);
    btnOK->setGeometry(550, 390, 80, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(lsbList, &QListWidget::currentRowChanged, this, [this] { FillGrid(); });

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

void THiScoreListForm::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->popup(event->globalPos()); }

void THiScoreListForm::TakeCaption(const std::string& usual)
{
    if (!pendingCaption.empty()) {
        setWindowTitle(QString::fromLatin1(pendingCaption.c_str()));
        pendingCaption.clear();
    } else {
        setWindowTitle(QString::fromLatin1(usual.c_str()));
        slScores->MoveTo(0, 1);
    }
}

void THiScoreListForm::StartGrid(const char* const (&headers)[7])
{
    for (int c = 0; c < 7; ++c)
        slScores->SetCells(c, 0, headers[c]);
    for (int r = 1; r <= HiScoreListSize; ++r) {
        slScores->SetCells(0, r, IntToStrPadded(r, 2));
        for (int c = 1; c < 7; ++c)
            slScores->SetCells(c, r, "");
    }
}

void THiScoreListForm::ShowModal(bool view, int row)
{
    mnuDontShow->setVisible(!view);
    mnuSepDontShow->setVisible(!view);
    imgScore->setVisible(view);
    imgNewScore->setVisible(!view);
    const char* sound = view ? "Hi-Scor" : "Scores";
    const SettingField soundOn = view ? SettingsRecord::Sounds_HiScores : SettingsRecord::Sounds_NewHiScores;
    PlaySoundIfEnabled(sound, GetSetting(soundOn) == "Y");
    show();
    slScores->MoveTo(0, row + 1);
    ExecModalDialog(*this);
}

TfrmHiScore::TfrmHiScore(int code, QWidget* owner) : THiScoreListForm("&Game:", "LLRLLLL", owner)
{
    code_ = code >= 0 ? code : SettingInt(SettingsRecord::Game, -1);
    lsbGames = lsbList;
    lblGames = lblList;
}

void TfrmHiScore::showEvent(QShowEvent* event)
{
    THiScoreListForm::showEvent(event);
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
    TakeCaption("Hi-Scores [" + HiScoreDialogTrimmed(name) + "]");
    StartGrid({"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"});
    const int code = MainGame->GameCodeByName(name);
    std::vector<std::string> list(HiScoreListSize, BlankHiScoreEntry());
    if (code >= 0) {
        code_ = code;
        list = ReadHiScoreList(HiScoreList::Game, code, GetSetting(SettingsRecord::ScoringMode)).entries;
    }
    for (int r = 1; r <= HiScoreListSize; ++r) {
        const std::string& entry = list[static_cast<std::size_t>(r - 1)];
        const HiScoreRowTexts texts = MakeHiScoreRowTexts(entry);
        slScores->SetCells(1, r, texts.player);
        if (HiScoreEntryEmpty(entry))
            continue;
        slScores->SetCells(2, r, texts.score);
        slScores->SetCells(3, r, texts.time);
        slScores->SetCells(4, r, texts.result);
        slScores->SetCells(5, r, texts.date);
        slScores->SetCells(6, r, HiScoreDialogTrimmed(entry.substr(63, 13)));
    }
    slScores->AutoSizeColumns();
}

void ShowHiScores(bool view, int row, const std::string& caption, int code)
{
    // Owned by the main window, so that the list a won game opens shows above it.
    TfrmHiScore dialog(code, MainProgramWindow());
    dialog.pendingCaption = caption;
    dialog.ShowModal(view, row);
}
