// own
#include "ui/series_hi_score_dialog.h"
#include "core/number_format.h"
#include "core/settings_record.h"
#include "core/sort_grid.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "records/hi_scores.h"
#include "records/series.h"
#include "ui/modal_dialog.h"

// Qt
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// std
#include <algorithm>

TfrmSeriesHiScore::TfrmSeriesHiScore(int number, QWidget* owner) : C_TAdvancedForm(owner)
{
    number_ = number >= 0 ? number : GetRunningSeriesNumber();
    setObjectName("frmSeriesHiScore");
    setWindowTitle("Hi-Scores");
    resize(640, 420);
    auto* label = new QLabel("&Series:", this);
    label->setGeometry(10, 8, 180, 16);
    lsbSeries = new QListWidget(this);
    lsbSeries->setGeometry(10, 26, 180, 340);
    label->setBuddy(lsbSeries);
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
    connect(lsbSeries, &QListWidget::currentRowChanged, this, [this] { FillGrid(); });
}

void TfrmSeriesHiScore::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    if (lsbSeries->count() > 0)
        return;
    std::vector<UserSeries> all = ListUserSeries();
    const std::vector<UserSeries> builtin = ListBuiltinSeries();
    all.insert(all.end(), builtin.begin(), builtin.end());
    std::stable_sort(all.begin(), all.end(), [](const UserSeries& a, const UserSeries& b) { return a.name < b.name; });
    const QSignalBlocker quiet(lsbSeries);
    int selected = all.empty() ? -1 : 0;
    for (const UserSeries& series : all) {
        if (series.number == number_)
            selected = lsbSeries->count();
        lsbSeries->addItem(QString::fromLatin1(series.name.c_str()));
        numbers_.push_back(series.number);
    }
    lsbSeries->setCurrentRow(selected);
    FillGrid();
}

void TfrmSeriesHiScore::FillGrid()
{
    const int index = lsbSeries->currentRow();
    if (index < 0 || index >= static_cast<int>(numbers_.size()))
        return;
    number_ = numbers_[static_cast<std::size_t>(index)];
    const std::string name = lsbSeries->currentItem()->text().toLatin1().toStdString();
    if (!pendingCaption.empty()) {
        setWindowTitle(QString::fromLatin1(pendingCaption.c_str()));
        pendingCaption.clear();
    } else {
        setWindowTitle(QString::fromLatin1(("Series Hi-Scores [" + name + "]").c_str()));
        slScores->MoveTo(0, 1);
    }
    const char* headers[] = {"N.", "Player", "Score", "Max", "Time", "W/L", "Date"};
    for (int c = 0; c < 7; ++c)
        slScores->SetCells(c, 0, headers[c]);
    const std::vector<std::string> list =
        ReadHiScoreList(HiScoreList::Series, number_, GetSetting(SettingsRecord::ScoringMode));
    for (int r = 1; r <= HiScoreListSize; ++r) {
        const std::string& entry = list[static_cast<std::size_t>(r - 1)];
        slScores->SetCells(0, r, IntToStrPadded(r, 2));
        slScores->SetCells(1, r, TrimLeftSpaces(TrimRightSpaces(entry.substr(32, 30))));
        for (int c = 2; c < 7; ++c)
            slScores->SetCells(c, r, "");
        if (HiScoreEntryEmpty(entry))
            continue;
        const int score = HiScoreRankScore(entry);
        const int seconds = HiScoreRankSeconds(entry);
        const std::string date = entry.substr(14, 8);
        if (score != -999999 && seconds != 999999 && IsAllDigits(date)) {
            slScores->SetCells(2, r, std::to_string(score));
            slScores->SetCells(4, r, SecondsToHMS(seconds, 1));
            slScores->SetCells(6, r, date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2));
        }
        slScores->SetCells(3, r, entry[63] == 'Y' ? "Yes" : "");
        slScores->SetCells(5, r, TrimRightSpaces(entry.substr(79, 4)));
    }
    slScores->AutoSizeColumns();
}

void ShowSeriesHiScores(bool view, int row, const std::string& caption, int number)
{
    TfrmSeriesHiScore dialog(number);
    dialog.pendingCaption = caption;
    const char* sound = view ? "Hi-Scor" : "Scores";
    const SettingField soundOn = view ? SettingsRecord::Sounds_HiScores : SettingsRecord::Sounds_NewHiScores;
    PlaySoundIfEnabled(sound, GetSetting(soundOn) == "Y");
    dialog.show();
    dialog.slScores->MoveTo(0, row + 1);
    ExecModalDialog(dialog);
}
