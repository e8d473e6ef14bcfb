// own
#include "ui/game_choice/game_number_dialog.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/files/safe_file.h"
#include "core/settings/settings_record.h"
#include "core/widgets/sort_grid.h"
#include "core/text/text_helpers.h"
#include "engine/game/main_game.h"
#include "records/game_log/game_log_view.h"
#include "records/files/record_context.h"
#include "records/files/record_names.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/game_choice/recent_games.h"
#include "ui/record_dialogs/game_log_dialog.h"

// Qt
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

// std
#include <algorithm>

namespace {

QString NumberLatin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }
std::string NumberText(const QString& text) { return text.toLatin1().toStdString(); }

std::vector<std::string> GameNumberLogLines()
{
    const auto path = RecordFilePath(GameLogFileName);
    if (!path)
        return {};
    return SplitTextLines(ReadFileBytes(*path, FileLinks::Refuse, FileReadLimit::GameLog).value_or(std::string()));
}

void FillGameNumberGames(QComboBox* box)
{
    std::vector<std::string> names;
    if (MainGame != nullptr)
        MainGame->AllGameNames(names);
    std::string current = TrimRightSpaces(GetSetting(SettingsRecord::Game));
    const int code = current.empty() ? 18 : std::atoi(current.c_str());
    const std::string currentName = MainGame != nullptr ? TrimRightSpaces(MainGame->GameNameByCode(code)) : "";
    for (const std::string& name : names) {
        box->addItem(NumberLatin1(name));
        if (TrimRightSpaces(name) == currentName && box->currentIndex() <= 0)
            box->setCurrentIndex(box->count() - 1);
    }
}

// A grid's titles, its rows (at least one, empty) and their cells.
void FillGameNumberGrid(TSortGrid* grid, const std::vector<const char*>& titles,
                        const std::vector<std::vector<std::string>>& rows)
{
    grid->BeginUpdate();
    grid->SetRowCount(rows.empty() ? 2 : static_cast<int>(rows.size()) + 1);
    for (std::size_t c = 0; c < titles.size(); ++c) {
        grid->SetCells(static_cast<int>(c), 0, titles[c]);
        grid->SetCells(static_cast<int>(c), 1, "");
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < titles.size(); ++c)
            grid->SetCells(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
    }
    grid->MoveTo(0, 1);
    grid->EndUpdate();
}

TSortGrid* GameNumberGrid(QWidget* owner, const std::vector<int>& widths, const char* name)
{
    auto* grid = new TSortGrid(owner);
    grid->setObjectName(name);
    grid->SetColCount(static_cast<int>(widths.size()));
    grid->SetRowCount(2);
    for (std::size_t c = 0; c < widths.size(); ++c)
        grid->SetColWidths(static_cast<int>(c), widths[c]);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A dozen rows in sight.
    grid->setMinimumHeight(13 * grid->fontMetrics().height() + 40);
    return grid;
}

// A page of the notebook that asks for room only while it is in front, so that the notebook is
// as tall as the page shown rather than as the tallest page.
class GameNumberPage : public QWidget {
public:
    bool inFront = false;
    QSize sizeHint() const override { return inFront ? QWidget::sizeHint() : QSize(0, 0); }
    QSize minimumSizeHint() const override { return inFront ? QWidget::minimumSizeHint() : QSize(0, 0); }
};

}  // namespace

TypedGameNumber ReadTypedGameNumber(const std::string& text)
{
    TypedGameNumber result;
    if (text.empty())
        return result;
    if (!IsAllDigits(text)) {
        result.message = "Numbers only are required.";
        return result;
    }
    std::string number = TrimLeftSpaces(text);
    number = number.size() >= 13 ? number.substr(number.size() - 13) : std::string(13 - number.size(), '0') + number;
    if (!IsAllZeros(number))
        result.number = number;
    return result;
}

TfrmSelectGameNumber::TfrmSelectGameNumber(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmSelectGameNumber");
    setWindowTitle("Select a game number");
    resize(520, 200);
    TabbedNotebook1 = new QTabWidget(this);

    auto* select = new GameNumberPage;
    auto* group = new QGroupBox("Select a game and a game number to play: ", select);
    cboNumbers = new QComboBox(group);
    cboNumbers->setObjectName("cboNumbers");
    cboNumbers->setEditable(true);
    cboNumbers->setMaxVisibleItems(18);
    cboNumbers->lineEdit()->setMaxLength(13);
    cboGames = new QComboBox(group);
    cboGames->setObjectName("cboGames");
    auto* form = new QFormLayout(group);
    form->addRow("Ga&me number:", cboNumbers);
    form->addRow("G&ame:", cboGames);
    auto* selectColumn = new QVBoxLayout(select);
    selectColumn->addWidget(group);
    selectColumn->addStretch(1);
    TabbedNotebook1->addTab(select, "&Select a game");

    auto* previous = new GameNumberPage;
    stgPrevious = GameNumberGrid(previous, {115, 150, 45, 85, 110}, "stgPrevious");
    auto* previousColumn = new QVBoxLayout(previous);
    auto* previousLabel = new QLabel("  &Select a previous played game:", previous);
    previousLabel->setBuddy(stgPrevious);
    previousColumn->addWidget(previousLabel);
    previousColumn->addWidget(stgPrevious, 1);
    TabbedNotebook1->addTab(previous, "&Previous games");

    auto* lost = new GameNumberPage;
    cboGamesLost = new QComboBox(lost);
    cboGamesLost->setObjectName("cboGamesLost");
    stgLostGames = GameNumberGrid(lost, {130, 55, 100, 200}, "stgLostGames");
    auto* lostColumn = new QVBoxLayout(lost);
    auto* lostLabel = new QLabel("&Select a previous lost game:", lost);
    lostLabel->setBuddy(cboGamesLost);
    lostColumn->addWidget(lostLabel);
    lostColumn->addWidget(cboGamesLost);
    lostColumn->addWidget(stgLostGames, 1);
    TabbedNotebook1->addTab(lost, "&Lost games");

    btnViewLog = new QPushButton("L&og...", this);
    btnOk = new QPushButton("Play &this game", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnAnnulla = new QPushButton("Cancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnViewLog);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);
    auto* column = new QVBoxLayout(this);
    column->addWidget(TabbedNotebook1, 1);
    column->addLayout(buttons);

    for (const std::string& number : ReadRecentList("Game_Numbers")) {
        if (!number.empty())
            cboNumbers->addItem(NumberLatin1(number));
    }
    cboNumbers->setEditText(NumberLatin1(TrimRightSpaces(GetSetting(SettingsRecord::GameNumber))));
    FillGameNumberGames(cboGames);
    FillGameNumberGames(cboGamesLost);

    FitToPage(0);
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int page) { TabbedNotebook1Change(page); });
    connect(cboGamesLost, &QComboBox::activated, this, [this] { FillLostGames(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnViewLog, &QPushButton::clicked, this, [this] { btnViewLogClick(); });
}

void TfrmSelectGameNumber::FitToPage(int page)
{
    // The dialog is as tall as the page in front needs: the two fields of the first page, a
    // dozen rows of a grid; the pages behind count for nothing.
    for (int i = 0; i < TabbedNotebook1->count(); ++i) {
        static_cast<GameNumberPage*>(TabbedNotebook1->widget(i))->inFront = i == page;
        TabbedNotebook1->widget(i)->updateGeometry();
    }
    TabbedNotebook1->updateGeometry();
    layout()->activate();
    resize(std::max(width(), 520), sizeHint().height());
}

void TfrmSelectGameNumber::TabbedNotebook1Change(int page)
{
    FitToPage(page);
    if (page == 1 && stgPrevious->Cells(0, 1).empty())
        FillPreviousGames();
    if (page == 2 && stgLostGames->Cells(0, 1).empty())
        FillLostGames();
}

void TfrmSelectGameNumber::FillPreviousGames()
{
    ScopedHourglassPointer pointer;
    FillGameNumberGrid(stgPrevious, {"Game number", "Game", "W/L", "Date", "Player"},
                       PreviousGameRows(GameNumberLogLines(), 100));
}

void TfrmSelectGameNumber::FillLostGames()
{
    ScopedHourglassPointer pointer;
    FillGameNumberGrid(stgLostGames, {"Game number", "W/L", "Date", "Player"},
                       LostDealRows(GameNumberLogLines(), NumberText(cboGamesLost->currentText())));
}

void TfrmSelectGameNumber::btnOkClick()
{
    std::string number;
    std::string name;
    const int page = TabbedNotebook1->currentIndex();
    if (page == 0) {
        number = NumberText(cboNumbers->currentText());
        name = NumberText(cboGames->currentText());
    } else {
        TSortGrid* grid = page == 1 ? stgPrevious : stgLostGames;
        const int row = grid->Row();
        number = row >= 1 ? TrimLeftSpaces(TrimRightSpaces(grid->Cells(0, row))) : "";
        name = page == 1 ? (row >= 1 ? grid->Cells(1, row) : "") : NumberText(cboGamesLost->currentText());
        if (TrimRightSpaces(number).empty() || TrimRightSpaces(name).empty()) {
            ShowInfo("Select a correct game number.");
            return;
        }
    }
    const TypedGameNumber typed = ReadTypedGameNumber(number);
    if (!typed.message.empty()) {
        ShowInfo(typed.message);
        return;
    }
    if (typed.number.empty())
        return;
    hide();
    PlayLoggedDeal(TrimRightSpaces(name), typed.number);
    accept();
}

void TfrmSelectGameNumber::btnViewLogClick()
{
    if (ShowLogStatistics(this)) {
        hide();
        accept();
    }
}

void ShowSelectGameNumber(QWidget* owner)
{
    TfrmSelectGameNumber dialog(owner);
    ExecModalDialog(dialog);
    Services::MainWindow().UpdateGameWindows();
}
