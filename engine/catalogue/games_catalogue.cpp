// own
#include "engine/catalogue/games_catalogue.h"
#include "core/text/substitution.h"
#include "engine/catalogue/rules_text.h"

// std
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

namespace {

// The key of a game source that starts a rules-text entry.
constexpr std::string_view RulesTextKeyPrefix = "rules-text.";

std::string CatalogueTrim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<long long> CatalogueInteger(const std::string& text)
{
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    long long value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> CatalogueValue(const std::string& text)
{
    const auto value = CatalogueInteger(text);
    if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
        *value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::optional<bool> CatalogueFlag(const std::string& text)
{
    if (text == "yes" || text == "1")
        return true;
    if (text == "no" || text == "0")
        return false;
    return std::nullopt;
}

std::vector<std::string> SplitCatalogueWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// "6 6 6 6 5 5" or "10*1" or a mix: the elements of an array value.
bool ExpandCatalogueArrayValue(const std::string& text, std::vector<std::int16_t>& values, std::string& problem)
{
    values.clear();
    for (const std::string& word : SplitCatalogueWords(text)) {
        const auto star = word.find('*');
        if (star == std::string::npos) {
            const auto value = CatalogueValue(word);
            if (!value) {
                problem = "\"" + word + "\" is not a number from -32768 to 32767";
                return false;
            }
            values.push_back(*value);
            continue;
        }
        const auto count = CatalogueInteger(word.substr(0, star));
        const auto value = CatalogueValue(word.substr(star + 1));
        if (!count || *count < 1 || *count > 40 || !value) {
            problem = "\"" + word + "\" is not a repetition COUNT*VALUE";
            return false;
        }
        values.insert(values.end(), static_cast<std::size_t>(*count), *value);
    }
    if (values.empty()) {
        problem = "no value given";
        return false;
    }
    return true;
}

bool IsStorableGameNameCharacter(unsigned char c) { return (c >= 32 && c <= 126) || c >= 160; }

std::string PaddedCatalogueNumber(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

std::string CatalogueFileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

bool ParseGameSource(const std::string& text, const std::string& fileName, GameDefinition& game, std::string& error)
{
    game = GameDefinition();
    game.source = fileName;
    std::set<std::string> headerKeys;
    std::istringstream in(text);
    std::string rawLine;
    int lineNumber = 0;
    const auto fail = [&](const std::string& what) {
        error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
        return false;
    };

    while (std::getline(in, rawLine)) {
        ++lineNumber;
        const auto hash = rawLine.find('#');
        const std::string line = CatalogueTrim(hash == std::string::npos ? rawLine : rawLine.substr(0, hash));
        if (line.empty())
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            return fail("expected \"key = value\"");
        std::string key = CatalogueTrim(line.substr(0, equals));
        const std::string value = CatalogueTrim(line.substr(equals + 1));
        if (key.empty() || value.empty())
            return fail("expected \"key = value\"");

        // The game's own fields, in lower case.
        if (key == "code" || key == "type" || key == "name" || key == "base" || key == "hidden" ||
            key == "large-screen" || key == "new" || key == "lists") {
            if (!headerKeys.insert(key).second)
                return fail("\"" + key + "\" is given twice");
            if (key == "name") {
                game.name = value;
            } else if (key == "lists") {
                for (const std::string& list : SplitCatalogueWords(value)) {
                    if (list != "popular" && list != "original" && list != "children")
                        return fail("unknown list \"" + list + "\" (popular, original, children)");
                    game.lists.insert(list);
                }
            } else if (key == "hidden" || key == "large-screen" || key == "new") {
                const auto flag = CatalogueFlag(value);
                if (!flag)
                    return fail("\"" + key + "\" takes yes or no");
                (key == "hidden" ? game.hidden : key == "new" ? game.isNew : game.largeScreen) = *flag;
            } else {
                const auto number = CatalogueInteger(value);
                if (!number || *number < 0 || *number > 999)
                    return fail("\"" + key + "\" takes a number from 0 to 999");
                (key == "code" ? game.code : key == "type" ? game.type : game.baseCode) = static_cast<int>(*number);
            }
            continue;
        }

        // A rules-text entry: "rules-text.T000 = text" (pile three of the tableau: "T003"; every
        // tableau pile: "T000"; the tableau's name and count: "TD00 = Row,04").
        if (key.rfind(RulesTextKeyPrefix, 0) == 0) {
            const std::string pile = key.substr(RulesTextKeyPrefix.size());
            if (pile.size() != 4 || std::string_view("SWTFR").find(pile[0]) == std::string_view::npos)
                return fail("\"" + key + "\" takes a kind letter (S, W, T, F, R) and three characters");
            for (const auto& entry : game.rulesTexts) {
                if (entry.first == pile)
                    return fail("\"" + key + "\" is given twice");
            }
            std::string line;
            if (!MakeRulesTextLine("0000" + pile, value, line))
                return fail("the text of \"" + key + "\" cannot be stored in the rules-text file");
            game.rulesTexts.emplace_back(pile, value);
            continue;
        }

        // A parameter: "Name = value", "Name = v0 v1 ...", "Name[i] = value".
        int index = -1;
        const auto bracket = key.find('[');
        if (bracket != std::string::npos) {
            if (key.back() != ']')
                return fail("expected \"Name[index]\"");
            const auto parsed = CatalogueInteger(key.substr(bracket + 1, key.size() - bracket - 2));
            if (!parsed)
                return fail("the index of \"" + key + "\" is not a number");
            index = static_cast<int>(*parsed);
            key = key.substr(0, bracket);
        }
        const GameParamName* entry = FindGameParamName(key);
        if (entry == nullptr)
            return fail("unknown parameter \"" + key + "\"");

        std::vector<std::pair<int, std::int16_t>> assignments;
        if (!entry->isArray) {
            if (index >= 0)
                return fail("\"" + key + "\" is a single parameter and takes no index");
            const auto number = CatalogueValue(value);
            if (!number)
                return fail("the value of " + key + " is not a number from -32768 to 32767");
            assignments.emplace_back(entry->first, *number);
        } else if (index >= 0) {
            if (index >= entry->size)
                return fail(key + " has elements 0 to " + std::to_string(entry->size - 1));
            const auto number = CatalogueValue(value);
            if (!number)
                return fail("the value of " + key + "[" + std::to_string(index) + "] is not a number");
            assignments.emplace_back(entry->first + index, *number);
        } else {
            std::vector<std::int16_t> values;
            std::string problem;
            if (!ExpandCatalogueArrayValue(value, values, problem))
                return fail(key + ": " + problem);
            if (static_cast<int>(values.size()) > entry->size)
                return fail(key + " has " + std::to_string(entry->size) + " elements, " +
                            std::to_string(values.size()) + " given");
            for (std::size_t i = 0; i < values.size(); ++i)
                assignments.emplace_back(entry->first + static_cast<int>(i), values[i]);
        }
        for (const auto& [number, number_value] : assignments) {
            if (!game.setNumbers.insert(number).second)
                return fail(GameParamLabel(number) + " is set twice");
            game.params[number] = number_value;
        }
    }

    lineNumber = 0;
    if (game.code < 0)
        return fail("the game has no code");
    if (game.name.empty())
        return fail("the game has no name");
    if (headerKeys.count("type") == 0 && game.baseCode < 0)
        return fail("the game has no type");
    return true;
}

bool ResolveGameBases(std::vector<GameDefinition>& games, std::string& error)
{
    std::map<int, std::size_t> byCode;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const auto [it, inserted] = byCode.emplace(games[i].code, i);
        if (!inserted) {
            error = games[i].source + ": code " + std::to_string(games[i].code) + " is already used by " +
                    games[it->second].source;
            return false;
        }
    }
    // Resolve each game by walking its chain of bases from the root down.
    std::vector<bool> resolved(games.size(), false);
    for (std::size_t i = 0; i < games.size(); ++i) {
        std::vector<std::size_t> chain{i};
        while (games[chain.back()].baseCode >= 0 && !resolved[chain.back()]) {
            const GameDefinition& game = games[chain.back()];
            const auto base = byCode.find(game.baseCode);
            if (base == byCode.end()) {
                error = game.source + ": base game " + std::to_string(game.baseCode) + " is not in the catalogue";
                return false;
            }
            if (std::find(chain.begin(), chain.end(), base->second) != chain.end()) {
                error = game.source + ": the base games of game " + std::to_string(game.code) + " form a circle";
                return false;
            }
            chain.push_back(base->second);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            GameDefinition& game = games[*it];
            if (resolved[*it])
                continue;
            if (game.baseCode >= 0) {
                const GameDefinition& base = games[byCode[game.baseCode]];
                TGameParams merged = base.params;
                for (int number : game.setNumbers)
                    merged[number] = game.params[number];
                game.params = merged;
            }
            resolved[*it] = true;
        }
    }
    return true;
}

bool LoadGameCatalogue(const std::string& folder, std::vector<GameDefinition>& games, std::string& error)
{
    games.clear();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".game")
            files.push_back(entry.path());
    }
    if (ec) {
        error = "cannot read the folder " + folder + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read " + path.string();
            return false;
        }
        std::stringstream text;
        text << in.rdbuf();
        GameDefinition game;
        if (!ParseGameSource(text.str(), path.string(), game, error))
            return false;
        // A file named after its code ("0018-spider.game") must hold that code.
        const std::string name = path.filename().string();
        if (name.size() > 4 &&
            std::all_of(name.begin(), name.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }) &&
            std::stoi(name.substr(0, 4)) != game.code) {
            error = path.string() + ": the file name says code " + name.substr(0, 4) + ", the file says " +
                    std::to_string(game.code);
            return false;
        }
        games.push_back(std::move(game));
    }
    if (!ResolveGameBases(games, error))
        return false;
    const std::filesystem::path chances = std::filesystem::path(folder) / WinChancesFileName;
    if (!std::filesystem::exists(chances, ec))
        return true;
    std::ifstream in(chances, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read " + chances.string();
        return false;
    }
    return ApplyWinChances(text.str(), chances.string(), games, error);
}

bool ApplyWinChances(const std::string& text, const std::string& fileName, std::vector<GameDefinition>& games,
                     std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    std::set<int> seen;
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = CatalogueTrim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto fail = [&](const std::string& problem) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        };
        std::istringstream fields(line);
        std::string codeText, winsText, decidedText, gamesText, word;
        fields >> codeText >> winsText >> decidedText >> gamesText;
        const auto code = CatalogueInteger(codeText);
        const auto wins = CatalogueValue(winsText);
        const auto decided = CatalogueValue(decidedText);
        const auto played = CatalogueValue(gamesText);
        // After the counts, words "key=value" say how the line was measured; they are for the
        // people and tools that repeat the measure.
        bool onlyNotes = true;
        while (fields >> word) {
            const auto equals = word.find('=');
            onlyNotes = onlyNotes && equals != std::string::npos && equals > 0 && equals + 1 < word.size();
        }
        if (!code || !wins || !decided || !played || !onlyNotes)
            return fail("a line is a game code, its winnable, decided and dealt deals, then words key=value: \"" +
                        line + "\"");
        if (*wins < 0 || *played <= 0 || *wins > *decided || *decided > *played)
            return fail(
                "wins must lie between 0 and the decided deals, and those between the wins and the deals "
                "dealt, which must be more than 0");
        if (!seen.insert(static_cast<int>(*code)).second)
            return fail("game " + std::to_string(*code) + " is listed twice");
        const auto game =
            std::find_if(games.begin(), games.end(), [&](const GameDefinition& g) { return g.code == *code; });
        if (game == games.end())
            return fail("game " + std::to_string(*code) + " is not in the catalogue");
        // A game that states its own chance keeps it. A measure that decided no deal proved
        // nothing: the game keeps its class.
        if (game->setNumbers.count(static_cast<int>(Param::WinChanceWins)) != 0 ||
            game->setNumbers.count(static_cast<int>(Param::WinChanceGames)) != 0 || *decided == 0)
            continue;
        const int lost = *decided - *wins;
        game->params[Param::WinChanceWins] = *wins;
        game->params[Param::WinChanceGames] = *played;
        game->params[Param::WinChanceClass] = static_cast<std::int16_t>(WinChanceClassOfBounds(*wins, lost, *played));
        game->winChanceLost = *decided < *played ? std::optional<int>(lost) : std::nullopt;
    }
    return true;
}

int WinChanceClassOf(int wins, int deals)
{
    if (deals <= 0)
        return 4;
    // Percentages as whole-number comparisons: wins / deals >= limit / 100.
    const struct {
        int percent;
        int winChanceClass;
    } limits[] = {{80, 0}, {50, 1}, {20, 2}, {5, 3}};
    for (const auto& limit : limits)
        if (static_cast<long long>(wins) * 100 >= static_cast<long long>(limit.percent) * deals)
            return limit.winChanceClass;
    return 4;
}

int WinChanceClassOfBounds(int wins, int lost, int deals)
{
    WinChanceFigure figure;
    figure.wins = wins;
    figure.lost = lost;
    figure.deals = deals;
    const int lower = WinChanceClassOf(wins, deals);
    return lower == WinChanceClassOf(figure.MostWins(), deals) ? lower : NoWinChanceClass;
}

int ShownWinChanceClass(const WinChanceFigure& figure)
{
    if (figure.storedClass < 0 || figure.storedClass > 4)
        return NoWinChanceClass;
    if (figure.Measured() && !figure.Decided() &&
        WinChanceClassOfBounds(figure.wins, figure.lost, figure.deals) == NoWinChanceClass)
        return NoWinChanceClass;
    return figure.storedClass;
}

const char* WinChanceClassName(int winChanceClass)
{
    static const char* const names[] = {"Very high", "High", "Medium", "Low", "Very low"};
    return winChanceClass >= 0 && winChanceClass <= 4 ? names[winChanceClass] : "";
}

namespace {

// count / deals as a percentage to a tenth, "#0.#" (no decimal when it is 0), whatever the
// locale; rounded to the nearest tenth, or down or up for a bound.
enum class PercentRounding { Nearest, Down, Up };
std::string WinChancePercentText(int count, int deals, PercentRounding rounding)
{
    // Tenths of a per cent as a whole-number division, so that a bound is never rounded across.
    const long long scaled = static_cast<long long>(count) * 1000;
    long long tenths = scaled / deals;
    const long long rest = scaled % deals;
    if ((rounding == PercentRounding::Up && rest > 0) || (rounding == PercentRounding::Nearest && rest * 2 >= deals))
        ++tenths;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text + "%";
}

}  // namespace

std::string WinChanceText(const WinChanceFigure& figure)
{
    const std::string word = WinChanceClassName(ShownWinChanceClass(figure));
    if (!figure.Measured())
        return WinChanceClassName(figure.storedClass);
    std::string count;
    if (figure.Decided()) {
        count = std::to_string(figure.wins) + " in " + std::to_string(figure.deals) + "  -  " +
                WinChancePercentText(figure.wins, figure.deals, PercentRounding::Nearest);
    } else {
        const std::string lower = WinChancePercentText(figure.wins, figure.deals, PercentRounding::Down);
        count = figure.MostWins() >= figure.deals
                    ? "at least " + lower
                    : "between " + lower + " and " +
                          WinChancePercentText(figure.MostWins(), figure.deals, PercentRounding::Up);
    }
    return word.empty() ? count : word + " (" + count + ")";
}

std::vector<std::size_t> GameListOrder(const std::vector<GameDefinition>& games)
{
    std::vector<std::size_t> listed;
    std::vector<std::size_t> hidden;
    for (std::size_t i = 0; i < games.size(); ++i)
        (games[i].hidden ? hidden : listed).push_back(i);
    const auto byCode = [&](std::size_t a, std::size_t b) { return games[a].code < games[b].code; };
    std::sort(listed.begin(), listed.end(), byCode);
    std::sort(hidden.begin(), hidden.end(), byCode);

    // A game whose code is a line index of the list sits on that line; the lookup then needs no
    // scan. The other games fill the free lines in code order.
    const std::size_t count = listed.size();
    std::vector<std::optional<std::size_t>> slots(count);
    std::vector<std::size_t> others;
    for (std::size_t i : listed) {
        const int code = games[i].code;
        if (code >= 0 && static_cast<std::size_t>(code) < count)
            slots[static_cast<std::size_t>(code)] = i;
        else
            others.push_back(i);
    }
    std::size_t next = 0;
    for (auto& slot : slots) {
        if (!slot)
            slot = others[next++];
    }
    std::vector<std::size_t> order;
    for (const auto& slot : slots)
        order.push_back(*slot);
    order.insert(order.end(), hidden.begin(), hidden.end());
    return order;
}

bool WriteGamesFileLines(const std::vector<GameDefinition>& games, std::vector<std::string>& lines, std::string& error)
{
    lines.clear();
    for (const GameDefinition& game : games) {
        const std::string where = CatalogueFileName(game.source) + " (game " + std::to_string(game.code) + "): ";
        if (game.code < 0 || game.code > 999 || game.type < 0 || game.type > 999) {
            error = where + "code and type must lie from 0 to 999";
            return false;
        }
        if (game.name.empty() || game.name.size() > 50 || !std::all_of(game.name.begin(), game.name.end(), [](char c) {
                return IsStorableGameNameCharacter(static_cast<unsigned char>(c));
            })) {
            error = where + "the name must have 1 to 50 printable characters";
            return false;
        }
    }

    const std::vector<std::size_t> order = GameListOrder(games);
    std::vector<std::size_t> columns;
    for (std::size_t i : order) {
        if (!games[i].hidden)
            columns.push_back(i);
    }

    lines.push_back("; Quorvane games file, written by quorvane-gamesgen from data/games. Do not edit.");
    lines.push_back("[Sect1]");
    for (std::size_t i : order) {
        const GameDefinition& game = games[i];
        std::string line = PaddedCatalogueNumber(game.type, 3) + " " + PaddedCatalogueNumber(game.code, 3);
        line += game.hidden ? '9' : '0';
        line += game.largeScreen ? '1' : '0';
        line += game.isNew ? '1' : '0';
        std::string name = game.name;
        name.resize(50, ' ');
        lines.push_back(SubstituteText(line + name));
    }

    lines.push_back("[Sect2]");
    for (int number = 1; number < GameParamCount; ++number) {
        // Columns 1-4 the number, 5-16 a readable label (not read), then one field per column.
        std::string label = GameParamLabel(number);
        label.resize(11, ' ');
        std::string line = PaddedCatalogueNumber(number, 4) + " " + label;
        for (std::size_t i : columns) {
            std::string field = std::to_string(games[i].params[number]);
            field.resize(10, ' ');
            line += SubstituteText(field);
            line += ' ';
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
    }

    const std::pair<const char*, const char*> selections[] = {
        {"[SectS]", "popular"}, {"[SectO]", "original"}, {"[SectK]", "children"}};
    for (const auto& [header, list] : selections) {
        lines.push_back(header);
        for (std::size_t i : order) {
            if (!games[i].hidden && games[i].lists.count(list) > 0)
                lines.push_back(SubstituteText(std::to_string(games[i].code)));
        }
    }
    lines.push_back(WinChanceUndecidedSection);
    for (std::size_t i : order) {
        if (!games[i].hidden && games[i].winChanceLost)
            lines.push_back(
                SubstituteText(std::to_string(games[i].code) + " " + std::to_string(*games[i].winChanceLost)));
    }

    // A stored line that began with "[" would start a section of its own.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!lines[k].empty() && lines[k][0] == '[' && lines[k] != "[Sect1]" && lines[k] != "[Sect2]" &&
            lines[k] != "[SectS]" && lines[k] != "[SectO]" && lines[k] != "[SectK]" &&
            lines[k] != WinChanceUndecidedSection) {
            error = "line " + std::to_string(k + 1) + " of the games file would begin with \"[\"";
            return false;
        }
    }
    return true;
}

bool WriteBuildFile(const std::string& path, const std::string& text, std::string& error)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

bool WriteGamesFile(const std::vector<GameDefinition>& games, const std::string& path, std::string& error)
{
    std::vector<std::string> lines;
    if (!WriteGamesFileLines(games, lines, error))
        return false;
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return WriteBuildFile(path, text, error);
}

bool WriteRulesTextFile(const std::vector<GameDefinition>& games, const std::string& path, std::string& error)
{
    std::vector<const GameDefinition*> ordered;
    for (const GameDefinition& game : games)
        ordered.push_back(&game);
    std::sort(ordered.begin(), ordered.end(),
              [](const GameDefinition* a, const GameDefinition* b) { return a->code < b->code; });
    std::string text;
    for (const GameDefinition* game : ordered) {
        char code[8];
        std::snprintf(code, sizeof code, "%04d", game->code);
        for (const auto& [pile, plain] : game->rulesTexts) {
            std::string line;
            if (!MakeRulesTextLine(code + pile, plain, line)) {
                error = game->source + ": the rules-text entry " + pile + " cannot be stored (a line break)";
                return false;
            }
            text += line + "\r\n";
        }
    }
    return WriteBuildFile(path, text, error);
}
