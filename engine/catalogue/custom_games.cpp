// own
#include "engine/catalogue/custom_games.h"
#include "core/services/message_box.h"
#include "core/text/number_format.h"
#include "core/text/record_name.h"
#include "core/files/safe_file.h"
#include "engine/catalogue/game_checker.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"

// Qt
#include <QString>

// std
#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>

namespace {

// The five plain building methods the wizard offers: in suit, in colour, regardless of suit,
// alternating colours, any suit but its own.
bool IsWizardBuildRule(int rule) { return rule == 0 || rule == 1 || rule == 2 || rule == 3 || rule == 21; }

bool SameInFirstPiles(const TGameParams& game, GameParamArray array, int piles)
{
    for (int i = 1; i < piles; ++i)
        if (game.Element(array, i) != game.Element(array, 0))
            return false;
    return true;
}

// A switch: 0 never, 1 always, anything else when the structure allows it.
bool SwitchAllows(int value, bool structureAllows)
{
    if (value == 0)
        return false;
    return value == 1 || structureAllows;
}

std::string CustomGameTrim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string UpperLatin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toUpper().toLatin1().toStdString();
}

std::optional<int> FourDigitNumber(const std::string& line, std::size_t first)
{
    if (line.size() < first + 4)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = first; i < first + 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i])))
            return std::nullopt;
        value = value * 10 + (line[i] - '0');
    }
    return value;
}

// A file the program wrote: the header, then blocks whose first line holds a code of the
// customized range and an origin code.
bool CustomGameLinesIntact(const std::vector<std::string>& lines)
{
    if (lines.empty() || lines[0] != CustomGamesHeader)
        return false;
    for (std::size_t first = 1; first < lines.size(); first += CustomGameBlockLines) {
        const auto code = FourDigitNumber(lines[first], 0);
        if (!code || *code < FirstCustomGameCode || *code > LastCustomGameCode || !FourDigitNumber(lines[first], 54))
            return false;
    }
    return true;
}

std::string CustomGameFileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The file's lines, or the lines of a new file: a missing file starts with the header; a damaged
// one is moved aside (the player is told where it went) and a new one started. Nothing (and the
// reason in `error`) when the file is a link, is there but cannot be read, or cannot be moved.
std::optional<std::vector<std::string>> LoadCustomGameLines(std::string& error)
{
    const std::string path = GameFilePaths::CustomGamesFile();
    std::vector<std::string> lines;
    const bool linked = IsSymbolicLink(path);
    std::error_code missing;
    if (!linked && !std::filesystem::exists(NativePath(path), missing))
        return std::vector<std::string>{CustomGamesHeader};
    // A link is left alone like every record file's, and nothing is written through it.
    if (linked) {
        error = LinkedRecordProblem(path);
        return std::nullopt;
    }
    int readError = 0;
    if (ReadGameFileLines(path, lines, &readError, FileReadLimit::CustomGames) && CustomGameLinesIntact(lines))
        return lines;
    // A file that could not be read may be whole: it stays where it is and nothing is written.
    if (readError != 0) {
        error = FileReadProblem(path, readError);
        return std::nullopt;
    }
    const auto aside = MoveFileAside(path);
    if (!aside) {
        error = "The customized games file " + path + " is damaged and could not be moved aside.";
        return std::nullopt;
    }
    ShowInfo("The customized games file " + path + " was damaged. It was kept as " + *aside +
             " and a new file was started.");
    return std::vector<std::string>{CustomGamesHeader};
}

bool SaveCustomGameLines(const std::vector<std::string>& lines, std::string& error)
{
    RemoveStaleTemporaryFiles(GameFilePaths::CustomGamesFile());
    return WriteFileAtomically(GameFilePaths::CustomGamesFile(), CustomGameFileBytes(lines), &error);
}

std::set<int> UsedCustomCodes(const std::vector<std::string>& lines)
{
    std::set<int> used;
    // A last block cut after its first line still holds its code: the readers list it.
    for (std::size_t first = 1; first < lines.size(); first += CustomGameBlockLines)
        if (const auto code = FourDigitNumber(lines[first], 0))
            used.insert(*code);
    return used;
}

std::optional<int> FirstFreeCustomCode(const std::set<int>& used)
{
    for (int code = FirstCustomGameCode; code <= LastCustomGameCode; ++code)
        if (!used.count(code))
            return code;
    return std::nullopt;
}

}  // namespace

bool CustomizableRules::Any() const { return std::any_of(groups.begin(), groups.end(), [](bool g) { return g; }); }

CustomizableRules CustomizableRulesOf(const TGameParams& game)
{
    auto switchOf = [&game](RuleGroup group) {
        return game.CustomizableRuleFlags(1 + static_cast<int>(group));
    };
    const bool stockOk = game.TableauRowDeal(0) == 0 && game.TableauRowDeal(1) == 0 && game.StockShown() != 0 &&
                         (game.StockToWaste() != 0 || game.SecondWasteCount() != 0) && game.StockGroupCount() != 0;
    const bool tableauOk = game.SelectionSum() == 0 && game.TableauBuildRule(0) != 4;
    const bool tableauDirectionsEqual = SameInFirstPiles(game, Param::TableauDirection, 5);
    const bool tableauBuildPlain =
        SameInFirstPiles(game, Param::TableauBuildRule, 5) && IsWizardBuildRule(game.TableauBuildRule(0));
    const int foundationPiles = game.FoundationCount() > 4 ? 5 : 4;
    const bool foundationDirectionsEqual = SameInFirstPiles(game, Param::FoundationDirection, foundationPiles);
    const bool foundationBuildPlain = SameInFirstPiles(game, Param::FoundationBuildRule, foundationPiles) &&
                                      IsWizardBuildRule(game.FoundationBuildRule(0));
    const bool foundations = game.FoundationCount() != 0;

    CustomizableRules rules;
    auto set = [&rules](RuleGroup group, bool offered) { rules.groups[static_cast<std::size_t>(group)] = offered; };
    set(RuleGroup::CardsPerClick, SwitchAllows(switchOf(RuleGroup::CardsPerClick), stockOk));
    set(RuleGroup::Redeals, SwitchAllows(switchOf(RuleGroup::Redeals), stockOk));
    set(RuleGroup::TableauSpaces, SwitchAllows(switchOf(RuleGroup::TableauSpaces), tableauOk));
    set(RuleGroup::TableauDirection,
        SwitchAllows(switchOf(RuleGroup::TableauDirection), tableauOk) && tableauDirectionsEqual);
    set(RuleGroup::TableauBuild, SwitchAllows(switchOf(RuleGroup::TableauBuild), tableauOk) && tableauBuildPlain);
    set(RuleGroup::FoundationDirection,
        foundations && SwitchAllows(switchOf(RuleGroup::FoundationDirection), game.FoundationBuildRule(0) != 4) &&
            foundationDirectionsEqual);
    set(RuleGroup::FoundationBuild,
        foundations &&
            SwitchAllows(switchOf(RuleGroup::FoundationBuild),
                         game.SelectionSum() == 0 && game.FoundationBuildRule(0) != 4) &&
            foundationBuildPlain);
    return rules;
}

CustomizableRules GetCustomizableRules(int code)
{
    const int origin = OriginGameCode(code);
    const GamesFile* file = ProgramGamesFile();
    TGameParams game;
    if (origin < 0 || file == nullptr || !LoadGameParametersFrom(*file, origin, game))
        return {};
    return CustomizableRulesOf(game);
}

std::string CustomRuleField(const CustomRuleChoices& choices)
{
    auto number = [](const std::optional<int>& value, int width) {
        return value ? IntToStrPadded(*value, width) : std::string(static_cast<std::size_t>(width), '*');
    };
    return IntToStrPadded(choices.cardsPerClick, 3) + IntToStrPadded(choices.redeals, 3) +
           std::to_string(std::clamp(choices.tableauSpaces, 0, 3)) + number(choices.tableauDirection, 2) +
           number(choices.tableauBuild, 3) + number(choices.foundationDirection, 2) +
           number(choices.foundationBuild, 3);
}

std::optional<int> GetNextCustomGameCode()
{
    std::vector<std::string> lines;
    int error = 0;
    if (!ReadGameFileLines(GameFilePaths::CustomGamesFile(), lines, &error, FileReadLimit::CustomGames))
        return error == ENOENT ? std::optional<int>(FirstCustomGameCode) : std::nullopt;
    return FirstFreeCustomCode(UsedCustomCodes(lines));
}

std::optional<std::string> CustomGameNameProblem(const std::string& latin1Name)
{
    if (latin1Name.size() < 3)
        return std::string("Please enter at least 3 characters.");
    if (latin1Name.size() > 50)
        return std::string("Please enter at most 50 characters.");
    if (auto problem = RecordNameProblem(latin1Name))
        return problem;
    if (MainGame == nullptr)
        return std::nullopt;
    const std::string wanted = UpperLatin1(CustomGameTrim(latin1Name));
    std::vector<std::string> names;
    for (const std::string& line : MainGame->GameList)
        names.push_back(line.size() > 10 ? line.substr(10, 50) : std::string());
    std::vector<std::string> codes, origins, rules, customNames;
    int readError = 0;
    MainGame->ReadCustomGames(customNames, codes, origins, rules, &readError);
    // A list that could not be read is not an empty one: the name may be taken.
    if (readError != 0)
        return "The name could not be checked against the customized games. " +
               FileReadProblem(GameFilePaths::CustomGamesFile(), readError);
    names.insert(names.end(), customNames.begin(), customNames.end());
    for (const std::string& name : names)
        if (UpperLatin1(CustomGameTrim(name)) == wanted)
            return std::string("This game name already exists.");
    return std::nullopt;
}

std::vector<std::string> CustomGameCodeProblems(int origin, const std::string& name, const std::string& ruleField)
{
    const GamesFile* file = ProgramGamesFile();
    TGameParams game;
    if (file == nullptr || !LoadGameParametersFrom(*file, origin, game))
        return {"The game " + std::to_string(origin) + " is not in the games file."};
    ApplyCustomRuleLine(game, ruleField);
    return CheckImplementedCodes(origin, name, game);
}

std::optional<int> AddCustomGame(const std::string& name, int origin, const std::string& ruleField, std::string& error)
{
    if (origin < 0 || origin >= FirstCustomGameCode) {
        error = "A customized game must come from a built-in game.";
        return std::nullopt;
    }
    if (const std::vector<std::string> problems = CustomGameCodeProblems(origin, name, ruleField); !problems.empty()) {
        error = "These rules cannot be played:\n" + problems.front();
        return std::nullopt;
    }
    auto lines = LoadCustomGameLines(error);
    if (!lines)
        return std::nullopt;
    const auto code = FirstFreeCustomCode(UsedCustomCodes(*lines));
    if (!code) {
        error = "There is no room for another customized game. Please delete one first.";
        return std::nullopt;
    }
    // A file cut short inside its last block is completed first, so that the new block starts
    // where the readers look for it.
    while ((lines->size() - 1) % CustomGameBlockLines != 0)
        lines->push_back({});
    std::vector<std::string> block(CustomGameBlockLines);
    char codeText[8];
    std::snprintf(codeText, sizeof codeText, "%04d", *code);
    char originText[8];
    std::snprintf(originText, sizeof originText, "%04d", origin);
    std::string paddedName = CustomGameTrim(name);
    paddedName.resize(50, ' ');
    block[0] = codeText + paddedName + originText;
    block[1] = ruleField;
    lines->insert(lines->end(), block.begin(), block.end());
    if (!SaveCustomGameLines(*lines, error))
        return std::nullopt;
    return code;
}

bool RemoveCustomGameRecord(int code, std::string* problem)
{
    const std::string path = GameFilePaths::CustomGamesFile();
    std::vector<std::string> lines;
    int readError = 0;
    if (!ReadGameFileLines(path, lines, &readError, FileReadLimit::CustomGames)) {
        if (problem && readError != ENOENT)
            *problem = FileReadProblem(path, readError);
        return false;
    }
    for (std::size_t first = 1; first < lines.size(); first += CustomGameBlockLines) {
        if (FourDigitNumber(lines[first], 0) != code)
            continue;
        const std::size_t last = std::min(lines.size(), first + CustomGameBlockLines);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.begin() + static_cast<std::ptrdiff_t>(last));
        std::string error;
        if (SaveCustomGameLines(lines, error))
            return true;
        if (problem)
            *problem = "The customized games file " + path + " could not be written: " + error;
        return false;
    }
    return false;
}

int OriginGameCode(int code)
{
    if (code < FirstCustomGameCode)
        return code;
    int origin = -1;
    std::string ruleLine;
    if (MainGame == nullptr || !MainGame->CustomGameBase(code, origin, ruleLine))
        return -1;
    return origin;
}
