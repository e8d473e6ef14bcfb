// own
#include "tests/support/program_fixture.h"
#include "core/cards/card_numbers.h"
#include "core/files/data_folder.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_catalogue.h"
#include "engine/catalogue/games_file.h"
#include "engine/catalogue/help_contents.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/input_gate.h"
#include "platform/status_panel_bar.h"
#include "records/files/record_context.h"
#include "records/statistics/stat_store.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"
#include "tests/support/fake_open_game.h"
#include "ui/main_window/table_widget.h"
#include "ui/startup/program.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QTest>

// std
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// The build's image and skin libraries and help pages, copied beside the fixture's games file.
void CopyBuiltProgramFiles(const std::string& programFolder)
{
    const QString from = QString::fromStdString(std::string(QV_BIN_DIR) + "/");
    const QString to = QString::fromStdString(programFolder);
    QDir().mkpath(to + "plus");
    QDir().mkpath(to + "help/rules");
    for (const char* file :
         {"ZUB.RGF", "plus/zubadd.rgf", "plus/c01.rgf", "plus/c01.dat", "zubk.rgf", "zubk.dat", "help/help.css", "zubp.dat"})
        QFile::copy(from + file, to + file);
    for (const QString& page : QDir(from + "help/rules").entryList(QDir::Files))
        QFile::copy(from + "help/rules/" + page, to + "help/rules/" + page);
}

}  // namespace

ProgramFixture::ProgramFixture(int firstGame, const std::string& catalogueFolder)
    : firstGame_(firstGame), catalogueFolder_(catalogueFolder)
{
    // Every deal draws its own number unless a case scripts it: a deal that should be the same one
    // again can then fail to be.
    services_.rng.varied = true;
}

void ProgramFixture::DealFirst(int a, int b)
{
    services_.rng.scriptByRange[9999999] = {a};
    services_.rng.scriptByRange[999999] = {b};
    char number[32];
    std::snprintf(number, sizeof number, "%013lld", static_cast<long long>(std::max(1, a)) * std::max(1, b));
    firstNumber_ = number;
}

void ProgramFixture::SetUp()
{
    ResetSharedTables();
    // A first start in a process of its own finds no game's rules loaded; an earlier case in this
    // process leaves the rules of its last game, and a first game whose code the start-up already
    // holds as the stored one would then be dealt by those rules.
    GameParams.Clear();
    const std::string program = ProgramFolder();
    std::vector<GameDefinition> games;
    std::string error;
    ASSERT_TRUE(LoadGameCatalogue(catalogueFolder_, games, error)) << error;
    ASSERT_TRUE(WriteGamesFile(games, program + "GAMES.DAT", error)) << error;
    CopyBuiltProgramFiles(program);
    ASSERT_TRUE(WriteHelpContents(games, program + "help/index.html", error)) << error;
    ASSERT_TRUE(WriteRulesTextFile(games, program + "zubr.dat", error)) << error;

    // The first start opens the open-a-game dialog, which deals the fixture's game.
    const int code = firstGame_;
    SetOpenGameDialogRunner([code](TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, code); });
    form_ = StartProgram(false);
    ASSERT_NE(form_, nullptr) << "the program did not start";
    // The first activation is queued behind the start-up; the window's own activation follows it.
    QApplication::processEvents();
    QApplication::processEvents();
    InstallDefaultOpenGameRunner();
    ASSERT_EQ(GetSharedFlag(SharedFlags::FirstActivation), 0) << "the first activation ran";
    ASSERT_EQ(GetSharedFlag(SharedFlags::GameInProgress), 1) << "the first game was dealt";
    if (!firstNumber_.empty()) {
        ASSERT_EQ(GetSetting(SettingsRecord::GameNumber).substr(0, 13), firstNumber_)
            << "the deal the case is written for";
    }
    dealt_ = Piles();
    dealtMoves_ = GetSharedInt(SharedInts::MoveCount);
}

void ProgramFixture::StartTheProgramAgain()
{
    form_.reset();
    FinishProgram();
    // A new process starts with no game's rules loaded: its first deal prepares the game.
    GameParams.Clear();
    form_ = StartProgram(false);
    ASSERT_NE(form_, nullptr) << "the program did not start again";
    QApplication::processEvents();
    ASSERT_EQ(GetSharedFlag(SharedFlags::FirstActivation), 0) << "the first activation ran";
}

void ProgramFixture::TearDown()
{
    InstallDefaultOpenGameRunner();
    InputGate::Instance().SetMode(InputMode::Normal);
    if (form_ != nullptr && MainGame != nullptr)
        form_->close();
    form_.reset();
    FinishProgram();
    ForgetProgramGamesFile();
    ResetSharedTables();
}

void ProgramFixture::Shortcut(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form_->imgSfondo, static_cast<Qt::Key>(key), modifiers);
}

void ProgramFixture::ClickAt(QPoint at, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(form_->imgSfondo, Qt::LeftButton, modifiers, at);
}

void ProgramFixture::Drag(QPoint from, QPoint to)
{
    QTest::mousePress(form_->imgSfondo, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        QMouseEvent move(QEvent::MouseMove, at, form_->imgSfondo->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form_->imgSfondo, &move);
    }
    QTest::mouseRelease(form_->imgSfondo, Qt::LeftButton, Qt::NoModifier, to);
}

void ProgramFixture::Menu(const std::string& name)
{
    QAction* action = form_->Action(name);
    ASSERT_NE(action, nullptr) << name;
    if (action->isEnabled())
        action->trigger();
}

QPoint ProgramFixture::StockPoint() const
{
    return {MainGame->StockLeft(0) + CardWidth / 2, MainGame->StockTop(0) + CardHeight / 2};
}

QPoint ProgramFixture::CardPoint(int card)
{
    int x = -1, y = -1;
    for (int k = 0; k < 3; ++k) {
        if (PileTopCard(StockPiles[static_cast<std::size_t>(k)]) == card)
            return {MainGame->StockLeft(k) + CardWidth / 2, MainGame->StockTop(k) + CardHeight / 2};
    }
    if (!FindCardPoint(card, x, y))
        return {-1000, -1000};
    // The top strip of a card shows even when cards lie over it.
    return {x + CardWidth / 2, y + 5};
}

QPoint ProgramFixture::PilePoint(const std::string& pile)
{
    const bool tableau = pile.rfind("Fila", 0) == 0;
    const int index = std::stoi(pile.substr(pile.find_first_of("0123456789"))) - 1;
    return {PileCardLeft(pile, index, 0, tableau) + CardWidth / 2, PileCardTop(pile, index, 0, tableau) + 5};
}

ProgramFixture::Table ProgramFixture::Piles() { return {StockPiles, FoundationPiles, TableauPiles, ReservePiles}; }

std::string ProgramFixture::DataFile(const std::string& name) const
{
    std::ifstream in(DataFolder() + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ProgramFixture::DataFileLines(const std::string& name) const
{
    std::vector<std::string> lines;
    std::istringstream in(DataFile(name));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::pair<long long, long long> ProgramFixture::WonAndLost(int gameCode) const
{
    const GameStatistics statistics = ReadGameStatistics(nullptr, gameCode, CurrentPlayer());
    return {statistics.record.Won, statistics.record.Lost};
}

void ProgramFixture::HoverAt(QPoint at)
{
    QCursor::setPos(form_->imgSfondo->mapToGlobal(at));
    QMouseEvent move(QEvent::MouseMove, at, form_->imgSfondo->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form_->imgSfondo, &move);
}

std::string ProgramFixture::StatusPanel(int panel) const { return form_->sbStatusBar->PanelText(panel).toStdString(); }

void TakeOutOfItsPile(int card)
{
    for (PileList* piles : {&StockPiles, &TableauPiles, &ReservePiles})
        for (std::string& pile : *piles)
            if (const std::size_t at = pile.find(CardCodeText(card)); at != std::string::npos && at % 3 == 0)
                pile.erase(at, 3);
}
