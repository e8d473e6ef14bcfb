// own
#include "ui/dialogs/game_info_dialog.h"
#include "core/text/number_format.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"
#include "engine/catalogue/games_file.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "records/hi_scores/hi_scores.h"
#include "records/statistics/stat_store.h"
#include "ui/dialogs/modal_dialog.h"

// Qt
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

// std
#include <array>
#include <optional>
#include <tuple>

namespace {

std::optional<long long> GameInfoNumber(const std::string& field)
{
    const std::string text = TrimLeftSpaces(TrimRightSpaces(field));
    const std::string digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    if (digits.empty() || !IsAllDigits(digits))
        return std::nullopt;
    return std::stoll(text);
}

// Score, time and date of a hi-score entry; reading stops at the first field that is not readable.
GameInformation::Best GameInfoBestOf(const std::string& entry)
{
    GameInformation::Best best;
    const std::string padded = PadRight(entry, HiScoreEntryWidth);
    const std::optional<long long> score = GameInfoNumber(padded.substr(0, 6));
    if (!score)
        return best;
    if (*score != 0)
        best.score = std::to_string(*score);
    const std::optional<long long> seconds = GameInfoNumber(padded.substr(7, 6));
    if (!seconds)
        return best;
    best.time = SecondsToHMS(*seconds, 1);
    const std::optional<long long> year = GameInfoNumber(padded.substr(14, 4));
    const std::optional<long long> month = GameInfoNumber(padded.substr(18, 2));
    const std::optional<long long> day = GameInfoNumber(padded.substr(20, 2));
    if (!year || !month || !day)
        return best;
    const QDate date(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day));
    if (date.isValid())
        best.date = QLocale().toString(date, QLocale::ShortFormat).toLatin1().toStdString();
    return best;
}

GameInformation::Results GameInfoResults(long long won, long long lost)
{
    GameInformation::Results results;
    results.won = std::to_string(won);
    results.lost = std::to_string(lost);
    results.total = std::to_string(won + lost);
    const auto [wonPercent, lostPercent] = WonLostPercentTexts(won, lost);
    if (!wonPercent.empty()) {
        results.wonPercent = "(" + wonPercent + "%)";
        results.lostPercent = "(" + lostPercent + "%)";
    }
    return results;
}

std::string GameInfoEntryPlayer(const std::string& entry)
{
    return entry.size() > 32 ? entry.substr(32, 30) : std::string();
}

}  // namespace

std::pair<std::string, std::string> WonLostPercentTexts(long long won, long long lost)
{
    const long long total = won + lost;
    if (total <= 0)
        return {};
    // trunc(won * 100 / total + 0.5), in whole numbers.
    const long long wonPercent = (won * 200 + total) / (2 * total);
    return {std::to_string(wonPercent), std::to_string(100 - wonPercent)};
}

GameInformation ReadGameInformation()
{
    GameInformation info;
    const std::string player = TrimRightSpaces(GetSetting(SettingsRecord::UserDefault));
    info.player = player + " ";
    const int moves = GetSharedInt(SharedInts::MoveCount);
    const int undos = GetSharedInt(SharedInts::UndoCount);
    info.totalMovesUndo = std::to_string(moves + undos);
    info.moves = std::to_string(moves);
    info.undos = std::to_string(undos) + " )";
    const std::string gameText = TrimRightSpaces(GetSetting(SettingsRecord::Game));
    const int code = SettingInt(SettingsRecord::Game, -1);
    if (gameText.empty() || code < 0 || MainGame == nullptr) {
        info.current = GameInfoResults(0, 0);
        info.global = GameInfoResults(0, 0);
        return info;
    }
    info.caption = MainGame->GameNameByCode(code);

    const std::vector<std::string> list =
        ReadHiScoreList(HiScoreList::Game, code, GetSetting(SettingsRecord::ScoringMode)).entries;
    for (const std::string& entry : list) {
        if (!HiScoreEntryEmpty(entry) && TrimRightSpaces(GameInfoEntryPlayer(entry)) == player) {
            info.currentBest = GameInfoBestOf(entry);
            break;
        }
    }
    if (!list.empty() && !HiScoreEntryEmpty(list.front())) {
        info.globalBest = GameInfoBestOf(list.front());
        info.globalBest.player = GameInfoEntryPlayer(list.front());
    }

    // A statistics file that cannot be read is told once, and its figures stay empty.
    StatisticsShown shown;
    if (const std::optional<GameStatistics> mine = shown.Read(code, player))
        info.current = GameInfoResults(mine->record.Won, mine->record.Lost);
    long long won = 0, lost = 0;
    for (const std::string& each : ReadPlayersList()) {
        const std::optional<GameStatistics> statistics = shown.Read(code, each);
        if (!statistics)
            break;
        won += statistics->record.Won;
        lost += statistics->record.Lost;
    }
    if (!shown.Failed())
        info.global = GameInfoResults(won, lost);

    // In the words of the open-a-game dialog and the statistics; a customized game has no figure
    // of its own, as the open-a-game dialog says.
    info.chance = code >= 8000 ? "Customized game" : WinChanceText(ProgramWinChanceFigure(code));
    return info;
}

namespace {

QLabel* GameInfoValueLabel(const char* name, const std::string& text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text.c_str()), parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The longest caption of the result groups.
constexpr const char* kLongestCaption = "Chance of winning:";

// One row: a caption, then the value labels.
void GameInfoRow(QGridLayout* grid, int row, const char* caption, std::initializer_list<QLabel*> values)
{
    grid->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
    int column = 1;
    for (QLabel* value : values)
        grid->addWidget(value, row, column++);
}

// The won, lost, total and best rows of a group, in a grid of the group's own; the labels in the
// order of the names.
std::array<QLabel*, 8> GameInfoResultRows(QGroupBox* group, const std::array<const char*, 8>& names,
                                          const GameInformation::Results& results, const GameInformation::Best& best)
{
    const std::string texts[8] = {results.won,   results.wonPercent, results.lost, results.lostPercent,
                                  results.total, best.score,         best.time,    best.date};
    std::array<QLabel*, 8> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = GameInfoValueLabel(names[i], texts[i], group);
    auto* grid = new QGridLayout(group);
    GameInfoRow(grid, 0, "Won:", {labels[0], labels[1]});
    GameInfoRow(grid, 1, "Lost:", {labels[2], labels[3]});
    GameInfoRow(grid, 2, "Total:", {labels[4]});
    GameInfoRow(grid, 3, "Best score:", {labels[5]});
    GameInfoRow(grid, 4, "Best time:", {labels[6]});
    GameInfoRow(grid, 5, "Date:", {labels[7]});
    // Both groups' captions take the room of the longest one, so that their values stand in one
    // column down the dialog.
    grid->setColumnMinimumWidth(0, group->fontMetrics().horizontalAdvance(QString::fromLatin1(kLongestCaption)));
    grid->setColumnStretch(2, 1);
    return labels;
}

}  // namespace

TfrmAboutGame::TfrmAboutGame(QWidget* owner) : C_TAdvancedForm(owner)
{
    setObjectName("frmAboutGame");
    setModal(true);
    const GameInformation info = ReadGameInformation();
    setWindowTitle(QString::fromLatin1(info.caption.c_str()));
    auto* layout = new QVBoxLayout(this);

    auto* current =
        new QGroupBox(QString::fromLatin1("Current player:   ") + QString::fromLatin1(info.player.c_str()), this);
    current->setObjectName("grpCurrentPlayer");
    lblCurrentPlayer = GameInfoValueLabel("lblCurrentPlayer", info.player, current);
    lblCurrentPlayer->hide();  // its text is in the group's title
    const std::array<QLabel*, 8> mine =
        GameInfoResultRows(current,
                           {"lblCUGamesWon", "lblCUGamesWonPercWon", "lblCUGamesLosses", "lblCUGamesLossesPercLost",
                            "lblCUTotalPlayed", "lblCUPoints", "lblCUTime", "lblCUDate"},
                           info.current, info.currentBest);
    std::tie(lblCUGamesWon, lblCUGamesWonPercWon, lblCUGamesLosses, lblCUGamesLossesPercLost, lblCUTotalPlayed,
             lblCUPoints, lblCUTime, lblCUDate) = std::tuple_cat(mine);
    layout->addWidget(current);

    auto* global = new QGroupBox(QString::fromLatin1("Global "), this);
    global->setObjectName("grpGlobal");
    const std::array<QLabel*, 8> all =
        GameInfoResultRows(global,
                           {"lblGloGamesWon", "lblGloGamesWonPercWon", "lblGloGamesLosses", "lclGloGamesLossesPercLost",
                            "lblGloTotalPlayed", "lblPoints", "lblTime", "lblDate"},
                           info.global, info.globalBest);
    std::tie(lblGloGamesWon, lblGloGamesWonPercWon, lblGloGamesLosses, lclGloGamesLossesPercLost, lblGloTotalPlayed,
             lblPoints, lblTime, lblDate) = std::tuple_cat(all);
    auto* globalGrid = static_cast<QGridLayout*>(global->layout());
    lblPlayerHiScores = GameInfoValueLabel("lblPlayerHiScores", info.globalBest.player, global);
    lblChanceWin = GameInfoValueLabel("lblChanceWin", info.chance, global);
    GameInfoRow(globalGrid, 6, "Player:", {lblPlayerHiScores});
    GameInfoRow(globalGrid, 7, kLongestCaption, {lblChanceWin});
    layout->addWidget(global);

    auto* deal = new QGroupBox(QString::fromLatin1("Current game info "), this);
    deal->setObjectName("grpCurrentGame");
    deal->setEnabled(false);
    auto* dealRow = new QHBoxLayout(deal);
    lblTotalMovesUndo = GameInfoValueLabel("lblTotalMovesUndo", info.totalMovesUndo, deal);
    lblTotalMoves = GameInfoValueLabel("lblTotalMoves", info.moves, deal);
    lblTotalUndo = GameInfoValueLabel("lblTotalUndo", info.undos, deal);
    dealRow->addWidget(new QLabel(QString::fromLatin1("Total Moves:"), deal));
    dealRow->addWidget(lblTotalMovesUndo);
    dealRow->addSpacing(8);
    dealRow->addWidget(new QLabel(QString::fromLatin1("( Moves:"), deal));
    dealRow->addWidget(lblTotalMoves);
    dealRow->addWidget(new QLabel(QString::fromLatin1("Undo:"), deal));
    dealRow->addWidget(lblTotalUndo);
    dealRow->addStretch(1);
    layout->addWidget(deal);

    btnCancel = new QPushButton(QString::fromLatin1("Close"), this);
    btnCancel->setObjectName("btnCancel");
    btnCancel->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(340);
}

void ShowGameInformation(QWidget* owner)
{
    TfrmAboutGame dialog(owner);
    ExecModalDialog(dialog);
}
