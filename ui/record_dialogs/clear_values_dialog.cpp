// own
#include "ui/record_dialogs/clear_values_dialog.h"
#include "core/files/data_folder.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/statistics/clear_records.h"
#include "records/hi_scores/hi_scores.h"
#include "records/hi_scores/internet_values.h"
#include "records/statistics/stat_store.h"
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

// std
#include <algorithm>
#include <optional>

namespace {

constexpr const char* AllPlayersEntry = "[All players]";
constexpr const char* AllGamesEntry = "[All games]";

QString ClearText(const std::string& text) { return QString::fromLatin1(text.c_str()); }
std::string ClearLatin1(const QString& text) { return text.toLatin1().toStdString(); }

bool ClearAsk(const std::string& text, MessageIcon icon)
{
    return Services::Messages().Show(text, ProgramTitle, MessageButtons::YesNo, icon) == MessageResult::Yes;
}

// One page of the description: its lines, the note (when there is one) in bold.
QWidget* ClearPage(const std::vector<const char*>& lines, const char* note = nullptr)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    for (const char* line : lines) {
        auto* label = new QLabel(line, page);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    if (note != nullptr) {
        auto* label = new QLabel(QString("Note: ") + note, page);
        label->setWordWrap(true);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        column->addWidget(label);
    }
    column->addStretch(1);
    return page;
}

QDialogButtonBox* ClearButtons(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    auto* buttons = new QDialogButtonBox(dialog);
    ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("btnOk");
    cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
    cancel->setObjectName("btnCancel");
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return buttons;
}

void ClearRepaint()
{
    Services::MainWindow().UpdateGameWindows();
}

}  // namespace

TfrmClearValues::TfrmClearValues(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmClearValues");
    setWindowTitle("Clear values");
    auto* choice = new QGroupBox("Clear values ", this);
    rbAll = new QRadioButton("&All values (Statistics, Hi-Scores, Log, Series)", choice);
    rbAll->setObjectName("rbAll");
    rbAll->setChecked(true);
    rbSelect = new QRadioButton("&Select values", choice);
    rbSelect->setObjectName("rbSelect");
    cboSelect = new QComboBox(choice);
    cboSelect->setObjectName("cboSelect");
    cboSelect->addItems({"Statistics values only", "Hi-Scores values only", "Log values only", "Series values only"});
    auto* choiceColumn = new QVBoxLayout(choice);
    choiceColumn->addWidget(rbAll);
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(rbSelect);
    selectRow->addWidget(cboSelect, 1);
    choiceColumn->addLayout(selectRow);

    auto* description = new QGroupBox("Description ", this);
    nbkClearValues = new QStackedWidget(description);
    nbkClearValues->setObjectName("nbkClearValues");
    nbkClearValues->addWidget(ClearPage(
        {"This clear all values (Statistics, Hi-Scores, Log, Series) for all players and all games."},
        "Your Overall Scores will also be cleared."));
    nbkClearValues->addWidget(ClearPage(
        {"This clear Statistics values only.", "By pressing OK you can select the Player(s) and the game(s) to delete."}));
    nbkClearValues->addWidget(ClearPage({"This clear Hi-Scores values only.",
                                         "By pressing OK you can select the Player(s) and the game(s) to delete."},
                                        "Your Overall Score will be calculate again."));
    nbkClearValues->addWidget(ClearPage({"This clear Log records only.",
                                         "By pressing OK you can select the parameters for the delete.",
                                         "All the other Statistics values will be saved."}));
    nbkClearValues->addWidget(ClearPage({"This clear Series values only.",
                                         "All the other Statistics values will be saved.", "Press OK to continue."}));
    auto* descriptionColumn = new QVBoxLayout(description);
    descriptionColumn->addWidget(nbkClearValues);

    auto* buttons = ClearButtons(this, btnOk, btnCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(choice);
    column->addWidget(description, 1);
    column->addWidget(buttons);
    resize(430, 300);

    connect(rbAll, &QRadioButton::toggled, this, [this] { UpdatePage(); });
    connect(cboSelect, &QComboBox::currentIndexChanged, this, [this] { UpdatePage(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    cboSelect->setCurrentIndex(0);
    UpdatePage();
}

void TfrmClearValues::UpdatePage()
{
    cboSelect->setEnabled(rbSelect->isChecked());
    nbkClearValues->setCurrentIndex(rbAll->isChecked() ? 0 : cboSelect->currentIndex() + 1);
}

void TfrmClearValues::btnOkClick()
{
    if (rbAll->isChecked()) {
        if (!ClearAsk("Are you sure you want to clear the Statistics, the Hi-Scores, Log, Series and the Overall Score "
                      "for all players and all games?",
                      MessageIcon::Question))
            return;
        if (!ClearAsk("Please confirm to delete ALL your values \r(Statistics, Hi-Scores, Log, Overall Score, Series) "
                      "\rfor all players and all games.",
                      MessageIcon::Warning))
            return;
        {
            ScopedHourglassPointer hourglass;
            ClearAllRecords();
        }
        cleared = true;
        ShowInfo("Statistics, Hi-Scores, Log, Overall Score and Series have been cleared.");
    } else {
        switch (cboSelect->currentIndex()) {
            case 0:
                cleared = ShowClearStatisticsDialog(0, this);
                break;
            case 1:
                cleared = ShowClearStatisticsDialog(1, this);
                break;
            case 2:
                cleared = ShowClearLogDialog(this);
                break;
            default:
                cleared = ClearSeriesHiScores(true);
                break;
        }
    }
    ClearRepaint();
    accept();
}

TfrmStatisDelete::TfrmStatisDelete(int mode, QWidget* owner) : C_TAdvancedForm(owner), mode(mode)
{
    setObjectName("frmStatisDelete");
    const char* kind = mode == 1 ? "Hi-Scores" : "statistics";
    setWindowTitle(mode == 1 ? "Clear Hi-Scores" : "Clear statistics");
    auto* group = new QGroupBox(QString(" Clear ") + kind, this);
    group->setObjectName("grbClear");
    cboPlayers = new QComboBox(group);
    cboPlayers->setObjectName("cboPlayers");
    cboPlayers->addItem(AllPlayersEntry);
    for (const std::string& player : ReadPlayersList())
        cboPlayers->addItem(ClearText(player));
    cboGames = new QComboBox(group);
    cboGames->setObjectName("cboGames");
    cboGames->setMaxVisibleItems(20);
    cboGames->addItem(AllGamesEntry);
    std::vector<std::string> names;
    if (MainGame != nullptr)
        MainGame->AllGameNames(names);
    for (const std::string& name : names)
        cboGames->addItem(ClearText(TrimRightSpaces(name)));
    auto* form = new QFormLayout(group);
    form->addRow("For player:", cboPlayers);
    form->addRow("For game:", cboGames);
    lblClear = new QLabel(QString("Select (All players) and (All games) to delete all ") + kind + ".", group);
    lblClear->setObjectName("lblClear");
    lblClear->setWordWrap(true);
    form->addRow(lblClear);

    auto* buttons = ClearButtons(this, btnOk, btnCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addWidget(buttons);
    resize(380, 180);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

void TfrmStatisDelete::btnOkClick()
{
    const std::string player = ClearLatin1(cboPlayers->currentText());
    const std::string game = TrimRightSpaces(ClearLatin1(cboGames->currentText()));
    const std::string question = std::string(mode == 1 ? "Are you sure you want to clear the Hi-Scores?"
                                                       : "Are you sure you want to clear the statistics") +
                                 " for player: " + player + "\rfor game: " + game + "?";
    if (!ClearAsk(question, MessageIcon::Warning))
        return;
    const bool allGames = cboGames->currentIndex() <= 0;
    const bool allPlayers = cboPlayers->currentIndex() <= 0;
    const int code = allGames || MainGame == nullptr ? -1 : MainGame->GameCodeByName(game);
    if (!allGames && code <= 0)
        return;
    const std::string gameCode = allGames ? std::string("0000") : IntToStrPadded(code, 4);
    const std::string name = allPlayers ? std::string() : player;
    {
        ScopedHourglassPointer hourglass;
        if (mode == 1)
            ClearHiScores(DataFolder(), gameCode, name, GetSetting(SettingsRecord::ScoringMode), allGames, allPlayers);
        else
            ResetStatistics(DataFolder(), gameCode, name, allGames, allPlayers,
                            [](const std::string& section, const std::string& key) {
                                if (section.size() == 4 && IsAllDigits(section))
                                    UpdateInternetGameValues(std::atoi(section.c_str()), key, false, true);
                            });
    }
    const std::string current = TrimRightSpaces(GetSetting(SettingsRecord::Game));
    if (allGames || allPlayers || (!current.empty() && std::atoi(current.c_str()) == code))
        ResetSessionCounters();
    cleared = true;
    ShowInfo(mode == 1 ? "Hi-Scores have been cleared." : "Statistics have been cleared.");
    accept();
}

TfrmStatisDeleteLog::TfrmStatisDeleteLog(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmStatisDeleteLog");
    setWindowTitle("Clear Log statistics");
    count = GameLogLineCount();
    lblRecCount = new QLabel(QString::number(count) + " record(s).", this);
    lblRecCount->setObjectName("lblRecCount");
    edtNum = new QSpinBox(this);
    edtNum->setObjectName("edtNum");
    edtNum->setRange(0, 30000);
    edtNum->setSingleStep(100);
    edtNum->setValue(static_cast<int>(std::min<std::int64_t>(count, 5000)));
    btnClearAll = new QPushButton("Clear all &Log...", this);
    btnClearAll->setObjectName("btnClearAll");
    auto* form = new QFormLayout;
    form->addRow("The Log contains", lblRecCount);
    auto* keepLabel = new QLabel("&Records to keep in Log:", this);
    keepLabel->setBuddy(edtNum);
    form->addRow(keepLabel, edtNum);
    auto* note = new QLabel("Only the Log records will be deleted (all other statistics values will be saved).", this);
    note->setWordWrap(true);

    auto* buttons = ClearButtons(this, btnOk, btnCancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    auto* allRow = new QHBoxLayout;
    allRow->addWidget(btnClearAll);
    allRow->addStretch(1);
    column->addLayout(allRow);
    column->addWidget(note);
    column->addWidget(buttons);
    resize(360, 200);
    connect(edtNum, &QSpinBox::valueChanged, this, [this] { edtNumChange(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnClearAll, &QPushButton::clicked, this, [this] { btnClearAllClick(); });
    edtNumChange();
}

void TfrmStatisDeleteLog::edtNumChange() { btnOk->setEnabled(edtNum->value() > 0 && edtNum->value() < count); }

void TfrmStatisDeleteLog::btnOkClick()
{
    if (!btnOk->isEnabled())
        return;
    bool done = false;
    {
        ScopedHourglassPointer hourglass;
        done = KeepNewestLogRecords(edtNum->value());
    }
    if (done) {
        cleared = true;
        ShowInfo("Log Statistics have been cleared.");
    }
    accept();
}

void TfrmStatisDeleteLog::btnClearAllClick()
{
    if (!ClearAsk("Are you sure you want to clear all the Log statistics?", MessageIcon::Question))
        return;
    if (ClearGameLog()) {
        cleared = true;
        ShowInfo("Log Statistics have been cleared.");
    }
    accept();
}

bool ShowClearValuesDialog(QWidget* owner)
{
    std::optional<TfrmClearValues> dialog;
    {
        ScopedHourglassPointer hourglass;
        dialog.emplace(owner);
    }
    ExecModalDialog(*dialog);
    return dialog->cleared;
}

bool ShowClearStatisticsDialog(int mode, QWidget* owner)
{
    TfrmStatisDelete dialog(mode, owner);
    ExecModalDialog(dialog);
    ClearRepaint();
    return dialog.cleared;
}

bool ShowClearLogDialog(QWidget* owner)
{
    bool cleared = false;
    {
        TfrmStatisDeleteLog dialog(owner);
        ExecModalDialog(dialog);
        cleared = dialog.cleared;
    }
    // Whichever way the dialog closed: the current player's progress file is built again from the
    // log that is left.
    EnsureStatisticsFiles();
    ClearRepaint();
    return cleared;
}
