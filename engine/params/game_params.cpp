// own
#include "engine/params/game_params.h"
#include "core/text/number_format.h"
#include "core/settings/settings_record.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"

// std
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

TGameParams GameParams;
std::array<std::int16_t, 40> SavedTableauFirstCard{};
std::array<std::int16_t, 16> SavedFoundationBase{};

namespace {

// A rule-line field: an optional minus sign and digits, nothing else.
std::optional<int> RuleFieldNumber(const std::string& ruleLine, std::size_t firstColumn, std::size_t width)
{
    if (ruleLine.size() < firstColumn - 1 + width)
        return std::nullopt;
    const std::string field = ruleLine.substr(firstColumn - 1, width);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || ptr != field.data() + field.size())
        return std::nullopt;
    return value;
}

// The rules wizard counts directions 0 up, 1 down; the engine 0 down, 1 up.
int WizardDirectionToEngine(int direction)
{
    if (direction == 0)
        return 1;
    if (direction == 1)
        return 0;
    return direction;
}

// The wizard's building choices 0 in suit, 1 alternating, 2 regardless, 3 in colour, 4 any suit but
// its own, to the engine's building-rule codes.
int WizardBuildToEngine(int build)
{
    switch (build) {
        case 1:
            return 3;
        case 3:
            return 1;
        case 4:
            return 21;
        default:
            return build;
    }
}

void SetRulePiles(TGameParams& params, GameParamArray array, int count, int value)
{
    const int piles = std::clamp(count, 0, array.size);
    for (int i = 0; i < piles; ++i)
        params.At(array, i) = static_cast<std::int16_t>(value);
}

}  // namespace

void SaveRestorePileRules(bool restore)
{
    for (int i = 0; i < Param::TableauFirstCard.size; ++i) {
        if (restore)
            GameParams.At(Param::TableauFirstCard, i) = SavedTableauFirstCard[static_cast<std::size_t>(i)];
        else
            SavedTableauFirstCard[static_cast<std::size_t>(i)] = GameParams.At(Param::TableauFirstCard, i);
    }
    for (int i = 0; i < Param::FoundationBase.size; ++i) {
        if (restore)
            GameParams.At(Param::FoundationBase, i) = SavedFoundationBase[static_cast<std::size_t>(i)];
        else
            SavedFoundationBase[static_cast<std::size_t>(i)] = GameParams.At(Param::FoundationBase, i);
    }
}

void ApplyCustomRuleLine(const std::string& ruleLine) { ApplyCustomRuleLine(GameParams, ruleLine); }

void ApplyCustomRuleLine(TGameParams& params, const std::string& ruleLine)
{
    if (const auto cards = RuleFieldNumber(ruleLine, 1, 3))
        params[Param::CardsPerClick] = static_cast<std::int16_t>(*cards);
    if (const auto redeals = RuleFieldNumber(ruleLine, 4, 3))
        params[Param::RedealsAllowed] = static_cast<std::int16_t>(*redeals);

    const int tableauCount = params.TableauCount();
    const int foundationCount = params.FoundationCount();
    if (ruleLine.size() >= 7) {
        switch (ruleLine[6]) {
            case '1':
                SetRulePiles(params, Param::TableauFirstCard, tableauCount, 91);
                break;
            case '2':
                SetRulePiles(params, Param::TableauFirstCard, tableauCount, -1);
                break;
            case '3':
                SetRulePiles(params, Param::TableauFirstCard, tableauCount, 0);
                break;
            default:
                break;
        }
    }
    if (const auto direction = RuleFieldNumber(ruleLine, 8, 2))
        SetRulePiles(params, Param::TableauDirection, tableauCount, WizardDirectionToEngine(*direction));
    if (const auto build = RuleFieldNumber(ruleLine, 10, 3))
        SetRulePiles(params, Param::TableauBuildRule, tableauCount, WizardBuildToEngine(*build));
    if (const auto direction = RuleFieldNumber(ruleLine, 13, 2))
        SetRulePiles(params, Param::FoundationDirection, foundationCount, WizardDirectionToEngine(*direction));
    if (const auto build = RuleFieldNumber(ruleLine, 15, 3))
        SetRulePiles(params, Param::FoundationBuildRule, foundationCount, WizardBuildToEngine(*build));
}

bool LoadCurrentGameParameters()
{
    if (MainGame == nullptr)
        return false;
    int code = SettingInt(SettingsRecord::Game, -1);
    std::string ruleLine;
    const bool customized = code >= 8000;
    if (customized) {
        // A customized game without its record, or whose base is not a number, is unknown.
        int baseCode = -1;
        if (!MainGame->CustomGameBase(code, baseCode, ruleLine))
            return false;
        code = baseCode;
    }
    const int column = MainGame->GameListIndex(code);
    const GamesFile* file = ProgramGamesFile();
    if (column < 0 || file == nullptr || column >= file->ColumnCount())
        return false;

    std::vector<std::pair<int, std::int16_t>> values;
    file->ColumnValues(column, values);
    for (const auto& [number, value] : values)
        GameParams.Set(number, value);
    if (customized)
        ApplyCustomRuleLine(ruleLine);
    SaveRestorePileRules(false);
    return true;
}

bool LoadGameParametersFrom(const GamesFile& file, int code, TGameParams& params)
{
    params.Clear();
    const int column = GameListIndexOf(file.GameList(), code);
    if (column < 0)
        return false;
    LoadGameParametersOfColumn(file, column, params);
    return true;
}

void LoadGameParametersOfColumn(const GamesFile& file, int column, TGameParams& params)
{
    params.Clear();
    std::vector<std::pair<int, std::int16_t>> values;
    file.ColumnValues(column, values);
    for (const auto& [number, value] : values)
        params.Set(number, value);
}

void ReadGameParameters(int code, const std::array<int, 9>& numbers, std::array<int, 9>& values)
{
    values.fill(-99);
    if (MainGame == nullptr)
        return;
    const int column = MainGame->GameListIndex(code);
    const GamesFile* file = ProgramGamesFile();
    if (column < 0 || file == nullptr)
        return;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        std::int16_t value = 0;
        if (numbers[k] >= 0 && file->Value(numbers[k], column, value))
            values[k] = value;
    }
}

void ReadGameParameterPairs(int numberA, int numberB, std::vector<std::string>& lines)
{
    lines.clear();
    if (MainGame == nullptr)
        return;
    const GamesFile* file = ProgramGamesFile();
    for (std::size_t j = 0; j < MainGame->GameList.size(); ++j) {
        std::int16_t a = 0;
        std::int16_t b = 0;
        if (file != nullptr) {
            file->Value(numberA, static_cast<int>(j), a);
            file->Value(numberB, static_cast<int>(j), b);
        }
        lines.push_back(IntToStrPadded(a, 10) + IntToStrPadded(b, 10));
    }
}
