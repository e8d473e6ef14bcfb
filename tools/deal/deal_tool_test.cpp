// Runs the quorvane-deal tool on a small games file.

// own
#include "core/text/substitution.h"
#include "engine/deal/deck_order.h"
#include "engine/params/game_params.h"
#include "tests/support/tool_run.h"

// Qt
#include <QTemporaryDir>

// std
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

ToolRun RunDealTool(const QStringList& arguments) { return RunBuiltTool("quorvane-deal", arguments, 60000); }

struct FixtureGame {
    int type, code;
    std::string name;
    std::map<int, int> values;  // parameter number -> value
};

std::string Padded(const std::string& text, std::size_t width)
{
    std::string padded = text;
    padded.resize(width, ' ');
    return padded;
}

// A games file of the given games, written as the program stores it.
std::string WriteGamesFile(const QString& folder, const std::vector<FixtureGame>& games)
{
    const std::string path = (folder + "/GAMES.DAT").toStdString();
    std::ofstream out(path, std::ios::binary);
    out << "[Sect1]\r\n";
    for (const FixtureGame& g : games) {
        char head[16];
        std::snprintf(head, sizeof head, "%03d %03d 0 ", g.type, g.code);
        out << SubstituteText(head + Padded(g.name, 50)) << "\r\n";
    }
    out << "[Sect2]\r\n";
    for (int number = 1; number < GameParamCount; ++number) {
        char head[8];
        std::snprintf(head, sizeof head, "%04d", number);
        std::string line = Padded(head, 16);
        for (const FixtureGame& g : games) {
            const auto found = g.values.find(number);
            line += SubstituteText(Padded(std::to_string(found == g.values.end() ? 0 : found->second), 10)) + " ";
        }
        out << line << "\r\n";
    }
    return path;
}

FixtureGame SevenPiles()
{
    FixtureGame game{1,
                     7,
                     "Seven Piles",
                     {{Param::CardCount, 52},
                      {Param::StockDealCount, 24},
                      {Param::StockFaceDown, 1},
                      {Param::TableauCount, 7},
                      {Param::FoundationCount, 4}}};
    for (int i = 0; i < 7; ++i) {
        game.values[Param::TableauDealCount.Number(i)] = i + 1;
        game.values[Param::TableauDealFaces.Number(i)] = 1;
    }
    return game;
}

FixtureGame TwoDeckReserves()
{
    return {2,
            12,
            "Two Deck Reserves",
            {{Param::CardCount, 104},
             {Param::JokersPresent, 1},
             {Param::JokerCount, 2},
             {Param::ReserveCount, 2},
             {Param::ReserveDealCount.Number(0), 3},
             {Param::ReserveDealFaces.Number(0), -1},
             {Param::ReserveDealCount.Number(1), 1501},
             {Param::StockDealCount, 200}}};
}

class DealToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        gamesFile = QString::fromStdString(WriteGamesFile(folder.path(), {SevenPiles(), TwoDeckReserves()}));
    }
    QTemporaryDir folder;
    QString gamesFile;
};

TEST_F(DealToolTest, ListsTheGames)
{
    const ToolRun run = RunDealTool({"--list", gamesFile});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "007 001 Seven Piles\n012 002 Two Deck Reserves\n");
}

TEST_F(DealToolTest, SameGameAndNumberGiveTheSamePilesByteForByte)
{
    const ToolRun first = RunDealTool({gamesFile, "7", "1"});
    const ToolRun second = RunDealTool({gamesFile, "7", "0000000000001"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);

    std::string order;
    const auto deck = BuildDeckOrder(52, 0, "1");
    for (const std::string& code : *deck)
        order += (order.empty() ? "" : " ") + code;
    std::string stock;
    for (const char* code : {"040", "004", "043", "039", "015", "006", "016", "045", "018", "035", "034", "007",
                             "049", "011", "025", "024", "026", "027", "046", "030", "048", "010", "012", "032"})
        stock += std::string(code) + "0";
    EXPECT_EQ(first.out, order +
                             "\n"
                             "Mazzo " +
                             stock +
                             "\n"
                             "Fila1 0211\n"
                             "Fila2 00200411\n"
                             "Fila3 003004200051\n"
                             "Fila4 0140044001700131\n"
                             "Fila5 03300090019002300521\n"
                             "Fila6 022003700380051002800081\n"
                             "Fila7 0290047003100200050003600011\n");

    const ToolRun other = RunDealTool({gamesFile, "7", "2"});
    EXPECT_NE(other.out, first.out);

    // Two decks with jokers: the order holds every card once, a joker is dealt by its count.
    const ToolRun twoDecks = RunDealTool({gamesFile, "12", "987654321"});
    ASSERT_EQ(twoDecks.exitCode, 0) << twoDecks.err;
    EXPECT_EQ(twoDecks.out, RunDealTool({gamesFile, "12", "987654321"}).out);
    EXPECT_NE(twoDecks.out.find("\nAppogg2 2091\n"), std::string::npos) << twoDecks.out;
}

TEST(DealTool, TheProgramsGamesDealTheSameTwice)
{
    const QString gamesFile = QStringLiteral(QV_BIN_DIR "/GAMES.DAT");
    const ToolRun list = RunDealTool({"--list", gamesFile});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    // The first games of the list, each dealt twice from one number (a sanitized process per run
    // is slow; the in-process tests cover every deal path).
    std::istringstream lines(list.out);
    std::string line;
    int games = 0;
    while (games < 3 && std::getline(lines, line)) {
        const QString code = QString::fromLatin1(line.substr(0, line.find(' ')));
        const ToolRun first = RunDealTool({gamesFile, code, "4711081512345"});
        const ToolRun second = RunDealTool({gamesFile, code, "4711081512345"});
        EXPECT_EQ(first.exitCode, 0) << line << first.err;
        EXPECT_FALSE(first.out.empty()) << line;
        EXPECT_EQ(first.out, second.out) << line;
        ++games;
    }
    EXPECT_GT(games, 0);
}

// Citadel plays to its foundations, as it deals, each card that goes there: the tool deals as the
// program does, with the building rules asked, so its foundations hold more than their aces.
TEST(DealTool, CardsTheDealPlaysToTheFoundationsLieThere)
{
    const ToolRun run = RunDealTool({QStringLiteral(QV_BIN_DIR "/GAMES.DAT"), "36", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);  // the deck order
    std::size_t onFoundations = 0, dealt = 0;
    while (std::getline(lines, line)) {
        const std::size_t cards = (line.size() - line.find(' ') - 1) / 4;
        dealt += cards;
        if (line.rfind("Dest", 0) == 0)
            onFoundations += cards;
    }
    EXPECT_EQ(dealt, 52u) << run.out;
    EXPECT_GT(onFoundations, 4u) << run.out;
}

TEST_F(DealToolTest, ABatchDealsEachNumberAsASingleRunWould)
{
    // Game 12 has random parts beyond the deck order (jokers, reserves): every deal of the batch
    // must start from the game as loaded.
    for (const char* code : {"7", "12"}) {
        std::string expected;
        for (const char* number : {"5", "6", "7", "9", "5"}) {
            const ToolRun single = RunDealTool({gamesFile, code, number});
            ASSERT_EQ(single.exitCode, 0) << single.err;
            expected += (expected.empty() ? "" : "\n") + single.out;
        }
        const ToolRun batch = RunDealTool({gamesFile, code, "5-7", "9", "5"});
        ASSERT_EQ(batch.exitCode, 0) << batch.err;
        EXPECT_EQ(batch.out, expected) << "game " << code;
    }
    for (const QStringList& bad : {QStringList{gamesFile, "7", "1", "x"}, QStringList{gamesFile, "7", "9-5"},
                                   QStringList{gamesFile, "7", "1-"}, QStringList{gamesFile, "7", "-3"}}) {
        const ToolRun run = RunDealTool(bad);
        EXPECT_EQ(run.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.out.empty()) << bad.join(' ').toStdString();
    }
}

TEST_F(DealToolTest, DeckOrderAloneAndBadArguments)
{
    const ToolRun order = RunDealTool({"--order", "104", "0", "7"});
    EXPECT_EQ(order.exitCode, 0) << order.err;
    EXPECT_EQ(order.out.substr(0, 40), "030 093 064 033 098 087 052 042 056 101 ");

    const QStringList bad[] = {{},
                               {"--order", "100", "0", "7"},
                               {"--order", "52", "5", "7"},
                               {"--order", "52", "0", "12345678901234"},
                               {gamesFile, "99", "1"},
                               {gamesFile, "7", "1x"},
                               {folder.path() + "/missing.dat", "7", "1"},
                               {"--list"}};
    for (const QStringList& arguments : bad) {
        const ToolRun run = RunDealTool(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.empty()) << arguments.join(' ').toStdString();
    }
}

}  // namespace
