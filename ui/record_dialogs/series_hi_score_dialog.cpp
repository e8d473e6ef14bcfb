// own
#include "ui/record_dialogs/series_hi_score_dialog.h"
#include "core/settings/settings_record.h"
#include "core/widgets/sort_grid.h"
#include "records/hi_scores/hi_scores.h"
#include "records/series/series.h"
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QListWidget>

// std
#include <algorithm>

TfrmSeriesHiScore::TfrmSeriesHiScore(int number, QWidget* owner) : THiScoreListForm("&Series:", "LLRLLLL", owner)
{
    number_ = number >= 0 ? number : GetRunningSeriesNumber();
    setObjectName("frmSeriesHiScore");
    lsbSeries = lsbList;
}

void TfrmSeriesHiScore::showEvent(QShowEvent* event)
{
    THiScoreListForm::showEvent(event);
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
    TakeCaption("Series Hi-Scores [" + lsbSeries->currentItem()->text().toLatin1().toStdString() + "]");
    StartGrid({"N.", "Player", "Score", "Max", "Time", "W/L", "Date"});
    const std::vector<std::string> list =
        ReadHiScoreList(HiScoreList::Series, number_, GetSetting(SettingsRecord::ScoringMode)).entries;
    for (int r = 1; r <= HiScoreListSize; ++r) {
        const std::string& entry = list[static_cast<std::size_t>(r - 1)];
        const HiScoreRowTexts texts = MakeHiScoreRowTexts(entry);
        slScores->SetCells(1, r, texts.player);
        if (HiScoreEntryEmpty(entry))
            continue;
        slScores->SetCells(2, r, texts.score);
        slScores->SetCells(3, r, entry[63] == 'Y' ? "Yes" : "");
        slScores->SetCells(4, r, texts.time);
        slScores->SetCells(5, r, texts.result);
        slScores->SetCells(6, r, texts.date);
    }
    slScores->AutoSizeColumns();
}

void ShowSeriesHiScores(bool view, int row, const std::string& caption, int number)
{
    // Owned by the main window, so that the list the end of a series opens shows above it.
    TfrmSeriesHiScore dialog(number, MainProgramWindow());
    dialog.pendingCaption = caption;
    dialog.ShowModal(view, row);
}
