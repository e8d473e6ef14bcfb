// quorvane-deal: prints what a game number deals.
//
//   quorvane-deal GAMESFILE CODE NUMBER...   the deck order of game CODE for game number NUMBER
//                                            (3-digit codes), then "name position-string" for
//                                            every pile that holds cards; several numbers (or
//                                            ranges FIRST-LAST) deal in turn in one run, their
//                                            blocks separated by an empty line
//   quorvane-deal --order CARDCOUNT JOKERS NUMBER   the deck order alone
//   quorvane-deal --list GAMESFILE           "code type name" for every game of the game list

// own
#include "core/settings/settings_record.h"
#include "engine/deal/deal.h"
#include "engine/deal/deck_order.h"
#include "engine/rules/building_rules.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_model.h"

// std
#include <cstdio>
#include <string>
#include <vector>

namespace {

int Usage(const std::string& problem)
{
    std::fprintf(stderr,
                 "quorvane-deal: %s\n"
                 "usage: quorvane-deal GAMESFILE CODE NUMBER...\n"
                 "       quorvane-deal --order CARDCOUNT JOKERS NUMBER\n"
                 "       quorvane-deal --list GAMESFILE\n",
                 problem.c_str());
    return 2;
}

// A whole number of at most maxDigits decimal digits; -1 otherwise.
long long ParseDigits(const std::string& text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits)
        return -1;
    long long value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Columns(const std::string& line, std::size_t first, std::size_t width)
{
    return line.size() < first ? std::string() : line.substr(first - 1, width);
}

void PrintDeckOrder(const std::vector<std::string>& deck)
{
    std::string line;
    for (const std::string& code : deck)
        line += (line.empty() ? "" : " ") + code;
    std::printf("%s\n", line.c_str());
}

void PrintPiles()
{
    std::vector<std::string> lines;
    WritePositionLines(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        std::string name;
        if (i < 3)
            name = i == 0 ? "Mazzo" : i == 1 ? "Mazzo_Vis" : "Mazzo_Waste";
        else if (i < 19)
            name = "Dest" + std::to_string(i - 2);
        else if (i < 59)
            name = "Fila" + std::to_string(i - 18);
        else
            name = "Appogg" + std::to_string(i - 58);
        std::printf("%s %s\n", name.c_str(), lines[i].c_str());
    }
}

bool LoadGamesFile(const std::string& path, GamesFile& file)
{
    std::string error;
    if (!file.Load(path, error)) {
        std::fprintf(stderr, "quorvane-deal: %s\n", error.c_str());
        return false;
    }
    return true;
}

int ListGames(const std::string& path)
{
    GamesFile file;
    if (!LoadGamesFile(path, file))
        return 1;
    for (const std::string& line : file.GameList()) {
        std::printf("%s %s %s\n", Trimmed(Columns(line, 5, 3)).c_str(), Trimmed(Columns(line, 1, 3)).c_str(),
                    Trimmed(Columns(line, 11, 50)).c_str());
    }
    return 0;
}

int PrintOrder(const std::string& cardCountText, const std::string& jokersText, const std::string& number)
{
    const long long cardCount = ParseDigits(cardCountText, 3);
    const long long jokers = ParseDigits(jokersText, 1);
    if (cardCount < 0 || jokers < 0 || jokers > 4 || ParseDigits(number, 13) < 0)
        return Usage("CARDCOUNT, JOKERS (0-4) and NUMBER (up to 13 digits) must be whole numbers");
    const auto deck = BuildDeckOrder(static_cast<int>(cardCount), static_cast<int>(jokers), number);
    if (!deck)
        return Usage("the card count must be 52, 104, 156 or 208");
    PrintDeckOrder(*deck);
    return 0;
}

// The game numbers of the arguments: each a NUMBER, or FIRST-LAST for every number from FIRST to
// LAST; false (told) when one is not.
bool ParseGameNumbers(const std::vector<std::string>& arguments, std::vector<std::string>& numbers)
{
    for (const std::string& argument : arguments) {
        const auto dash = argument.find('-');
        if (dash == std::string::npos) {
            if (ParseDigits(argument, 13) < 0)
                return false;
            numbers.push_back(argument);
            continue;
        }
        const long long first = ParseDigits(argument.substr(0, dash), 13);
        const long long last = ParseDigits(argument.substr(dash + 1), 13);
        if (first < 0 || last < first || last - first >= 10'000'000)
            return false;
        for (long long number = first; number <= last; ++number)
            numbers.push_back(std::to_string(number));
    }
    return !numbers.empty();
}

// What the deal asks of the rest of the engine: whether a card dealt may go to a foundation, for
// the games whose foundations take cards as they are dealt. Nothing else of play runs here.
class DealPlaySteps : public IPlaySteps {
public:
    bool CheckBuildingRule(int top, int card, int firstCard, int base, int direction, int code, bool foundationMode,
                           bool pileFlag, int pileIndex) override
    {
        return ::CheckBuildingRule(top, card, firstCard, base, direction, code, foundationMode, pileFlag, pileIndex);
    }
};

// Deals every number in turn on the one game object; blocks of more than one deal are separated by
// an empty line. A deal prints what the tool printed for that number alone.
int DealGames(const std::string& path, const std::string& codeText, const std::vector<std::string>& numberArguments)
{
    const long long code = ParseDigits(codeText, 4);
    std::vector<std::string> numbers;
    if (code < 0 || !ParseGameNumbers(numberArguments, numbers))
        return Usage("CODE (up to 4 digits) and NUMBER (up to 13 digits, or FIRST-LAST) must be whole numbers");
    GamesFile file;
    if (!LoadGamesFile(path, file))
        return 1;
    CreateMainGame();
    MainGame->GameList = file.GameList();
    if (!LoadGameParametersFrom(file, static_cast<int>(code), GameParams)) {
        std::fprintf(stderr, "quorvane-deal: game %lld is not in the game list of %s\n", code, path.c_str());
        FreeMainGame();
        return 1;
    }
    InitSettings();
    DealPlaySteps steps;
    PlaySteps::Set(&steps);
    // A deal may change the game's parameters (a random foundation base): each starts from the
    // game as loaded.
    const TGameParams loaded = GameParams;
    std::vector<std::string> deck;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        GameParams = loaded;
        SetSetting(SettingsRecord::GameNumber, numbers[i]);
        SaveRestorePileRules(false);
        ResetTableModel();
        deck.clear();
        fnGameNumberCardsArray(deck);
        if (deck.empty()) {
            PlaySteps::Set(nullptr);
            FreeMainGame();
            return 1;
        }
        if (i > 0)
            std::fputs("\n", stdout);
        PrintDeckOrder(deck);
        ClearTable(false, true);
        DealCards();
        PrintPiles();
    }
    PlaySteps::Set(nullptr);
    FreeMainGame();
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--list")
        return ListGames(args[1]);
    if (args.size() == 4 && args[0] == "--order")
        return PrintOrder(args[1], args[2], args[3]);
    if (args.size() >= 3 && args[0].rfind("--", 0) != 0)
        return DealGames(args[0], args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    return Usage("wrong arguments");
}
