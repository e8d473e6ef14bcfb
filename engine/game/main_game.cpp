// own
#include "engine/game/main_game.h"
#include "engine/params/family_codes.h"
#include "core/services/main_window_services.h"
#include "core/services/message_box.h"
#include "core/files/safe_file.h"
#include "core/scramblers/scramblers.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/catalogue/rules_text.h"
#include "engine/model/table_model.h"

// Qt
#include <QString>

// std
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

TMainGame* MainGame = nullptr;

namespace {


std::string MainGameTrimRight(const std::string& text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string MainGameTrim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string MainGameColumns(const std::string& line, std::size_t firstColumn, std::size_t width)
{
    if (line.size() < firstColumn)
        return {};
    return line.substr(firstColumn - 1, width);
}

// A decimal integer (optional minus sign, blanks around it allowed), as the file readers take it.
std::optional<int> MainGameNumber(const std::string& text)
{
    const std::string trimmed = MainGameTrim(text);
    if (trimmed.empty() || trimmed.size() > 9)
        return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (ec != std::errc() || ptr != trimmed.data() + trimmed.size())
        return std::nullopt;
    return value;
}

bool GameNamesEqual(const std::string& a, const std::string& b)
{
    return QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) == 0;
}

bool GameNameLess(const std::string& a, const std::string& b)
{
    return QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) < 0;
}

// GAM_CUST.DAT: a header line, then blocks of 30 lines, block k from line 1 + 30k (from 0).
struct CustomGameBlock {
    std::string codeField;  // columns 1-4 of the block's first line
    std::string nameField;  // columns 5-54
    std::string baseField;  // columns 55-58
    std::string ruleLine;   // the block's second line
};

// False when there is no file or it could not be read; `error` then tells which (ENOENT: none).
bool ReadCustomGameBlocks(std::vector<CustomGameBlock>& blocks, int* error = nullptr)
{
    blocks.clear();
    std::vector<std::string> lines;
    if (!ReadGameFileLines(GameFilePaths::CustomGamesFile(), lines, error, FileReadLimit::CustomGames))
        return false;
    for (std::size_t first = 1; first < lines.size(); first += 30) {
        const std::string& line = lines[first];
        CustomGameBlock block;
        block.codeField = MainGameColumns(line, 1, 4);
        block.nameField = MainGameColumns(line, 5, 50);
        block.baseField = MainGameColumns(line, 55, 4);
        block.ruleLine = first + 1 < lines.size() ? lines[first + 1] : std::string();
        blocks.push_back(std::move(block));
    }
    return true;
}

std::string PadCustomGameField(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// "Dest", "Fila" or "Appogg" followed by exactly two digits.
bool IsNumberedPileNameOf(const std::string& name, const std::string& prefix)
{
    return name.size() == prefix.size() + 2 && name.compare(0, prefix.size(), prefix) == 0 &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size()])) &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size() + 1]));
}

int TopCardOfPileText(const std::string& pile)
{
    if (pile.size() < 3)
        return 0;
    return MainGameNumber(pile.substr(pile.size() - 3)).value_or(0);
}

}  // namespace

int CodeOfGameListLine(const std::string& line) { return MainGameNumber(MainGameColumns(line, 5, 3)).value_or(-1); }

int TMainGame::EntryIndex(int first, int size, int i)
{
    if (i < 0 || i >= size)
        throw std::out_of_range("TMainGame entry " + std::to_string(first) + " + " + std::to_string(i));
    return first + i;
}

void TMainGame::InitLists()
{
    GameList.clear();
    SpareList.clear();
    RulesLines.clear();
}

void TMainGame::FreeLists() { InitLists(); }

int TMainGame::TopCardOfPile(const std::string& pileName) const
{
    const PileList* piles = nullptr;
    int index = 0;
    if (pileName == "Mazzo" || pileName == "Mazzo_Vis") {
        piles = &StockPiles;
        index = pileName == "Mazzo" ? 0 : 1;
    } else {
        for (const auto& [prefix, list] : {std::pair<const char*, const PileList*>{"Dest", &FoundationPiles},
                                           {"Fila", &TableauPiles},
                                           {"Appogg", &ReservePiles}}) {
            if (IsNumberedPileNameOf(pileName, prefix)) {
                piles = list;
                index = std::atoi(pileName.c_str() + std::string(prefix).size()) - 1;
            }
        }
    }
    if (piles == nullptr || index < 0 || index >= static_cast<int>(piles->size()))
        return 0;
    return TopCardOfPileText((*piles)[static_cast<std::size_t>(index)]);
}

bool TMainGame::IsTableauTopCard(int card) const
{
    if (card <= 0)
        return false;
    const int count = std::clamp(GameParams.TableauCount(), 0, static_cast<int>(TableauPiles.size()));
    for (int i = 0; i < count; ++i) {
        if (TopCardOfPileText(TableauPiles[static_cast<std::size_t>(i)]) == card)
            return true;
    }
    return false;
}

int GameListIndexOf(const std::vector<std::string>& gameList, int code)
{
    if (code > 7999 || code < 0)
        return -1;
    // The line of the same index first: a well-ordered file answers without a scan.
    if (static_cast<std::size_t>(code) < gameList.size() && CodeOfGameListLine(gameList[code]) == code)
        return code;
    for (std::size_t i = 0; i < gameList.size(); ++i) {
        if (CodeOfGameListLine(gameList[i]) == code)
            return static_cast<int>(i);
    }
    return -1;
}

int TMainGame::GameListIndex(int code) const { return GameListIndexOf(GameList, code); }

std::string TMainGame::GameNameByCode(int code) const
{
    if (code > 7999)
        return CustomGameName(code);
    const int index = GameListIndex(code);
    if (index < 0)
        return {};
    return MainGameTrimRight(MainGameColumns(GameList[index], 11, 50));
}

int TMainGame::GameTypeOfGame(int code) const
{
    if (code > 7999)
        return 800;
    const int index = GameListIndex(code);
    if (index < 0)
        return -1;
    return MainGameNumber(MainGameColumns(GameList[index], 1, 3)).value_or(-1);
}

int TMainGame::GameCodeByName(const std::string& name) const
{
    const std::string wanted = MainGameTrimRight(name);
    for (const std::string& line : GameList) {
        if (GameNamesEqual(MainGameTrimRight(MainGameColumns(line, 11, 50)), wanted))
            return CodeOfGameListLine(line);
    }
    return CustomGameCodeByName(name);
}

void TMainGame::AllGameNames(std::vector<std::string>& names) const
{
    names.clear();
    for (const std::string& line : GameList)
        names.push_back(MainGameTrimRight(MainGameColumns(line, 11, 50)));
    std::vector<CustomGameBlock> blocks;
    ReadCustomGameBlocks(blocks);
    for (const CustomGameBlock& block : blocks)
        names.push_back(MainGameTrim(block.nameField));
    std::stable_sort(names.begin(), names.end(), GameNameLess);
}

bool TMainGame::CheckGameFitsScreen(int code) const
{
    // Without a window the width is unknown (0) and every game passes.
    const int screenWidth = Services::MainWindow().ScreenWidth();
    if (screenWidth <= 0 || screenWidth > 649)
        return true;
    int lookedUp = code;
    if (code >= 8000) {
        std::string ruleLine;
        CustomGameBase(code, lookedUp, ruleLine);
    }
    const int index = GameListIndex(lookedUp);
    if (index < 0)
        return true;
    if (MainGameColumns(GameList[index], 9, 1) != "1")
        return true;
    ShowInfo("Your video card's display is 640x480 pixels.\nYou can't play: " + GameNameByCode(code) + "\n" +
             "Please set your screen resolution to 800x600 pixels or higher.");
    return false;
}

int TMainGame::CustomGameCodeByName(const std::string& name) const
{
    std::vector<CustomGameBlock> blocks;
    ReadCustomGameBlocks(blocks);
    const std::string wanted = MainGameTrim(name);
    int code = -1;
    for (const CustomGameBlock& block : blocks) {
        const auto blockCode = MainGameNumber(block.codeField);
        if (!blockCode)
            continue;
        if (GameNamesEqual(MainGameTrim(block.nameField), wanted))
            code = *blockCode;  // the last block of that name wins
    }
    return code;
}

std::string TMainGame::CustomGameName(int code) const
{
    std::vector<CustomGameBlock> blocks;
    ReadCustomGameBlocks(blocks);
    for (const CustomGameBlock& block : blocks) {
        if (MainGameNumber(block.codeField).value_or(0) == code)
            return MainGameTrim(block.nameField);
    }
    return {};
}

bool TMainGame::CustomGameBase(int code, int& baseCode, std::string& ruleLine) const
{
    baseCode = -1;
    ruleLine.clear();
    std::vector<CustomGameBlock> blocks;
    ReadCustomGameBlocks(blocks);
    for (const CustomGameBlock& block : blocks) {
        if (MainGameNumber(block.codeField).value_or(0) != code)
            continue;
        // A base field that is not a number names no game: the customized game is unknown.
        baseCode = MainGameNumber(block.baseField).value_or(-1);
        ruleLine = block.ruleLine;
        return baseCode >= 0;
    }
    return false;
}

bool TMainGame::ReadCustomGames(std::vector<std::string>& names, std::vector<std::string>& codes,
                                std::vector<std::string>& baseCodes, std::vector<std::string>& shortRules,
                                int* readError) const
{
    names.clear();
    codes.clear();
    baseCodes.clear();
    shortRules.clear();
    std::vector<CustomGameBlock> blocks;
    int error = 0;
    const bool read = ReadCustomGameBlocks(blocks, &error);
    if (readError)
        *readError = read || error == ENOENT ? 0 : error;
    if (!read)
        return false;
    std::stable_sort(blocks.begin(), blocks.end(), [](const CustomGameBlock& a, const CustomGameBlock& b) {
        return GameNameLess(a.nameField, b.nameField);
    });
    for (const CustomGameBlock& block : blocks) {
        names.push_back(PadCustomGameField(block.nameField, 50));
        codes.push_back(PadCustomGameField(block.codeField, 4));
        baseCodes.push_back(PadCustomGameField(block.baseField, 4));
        shortRules.push_back(block.ruleLine.substr(0, 7));
    }
    return true;
}

void TMainGame::LoadRulesLines(int gameCode)
{
    RulesLines.clear();
    std::ifstream in(GameFilePaths::RulesTextFile(), std::ios::binary);
    if (!in)
        return;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", gameCode);
    const std::string prefix = RulesTextScramble(digits);
    std::string line;
    bool inRun = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A line break inside a scrambled field splits its entry: the pieces are refused, and
        // they neither join nor end the game's run.
        if (line.find('\r') != std::string::npos || line.size() <= RulesTextKeyLength ||
            line[RulesTextKeyLength] != '=')
            continue;
        const bool ofGame = line.compare(0, prefix.size(), prefix) == 0;
        if (ofGame) {
            RulesLines.push_back(line);
            inRun = true;
        } else if (inRun) {
            break;  // only the first run of the game's lines counts
        }
    }
}

bool TMainGame::FindRulesValue(const std::string& scrambledKey, std::string& value) const
{
    const std::string start = scrambledKey + "=";
    for (const std::string& line : RulesLines) {
        if (line.compare(0, start.size(), start) == 0) {
            value = RulesTextUnscramble(std::string_view(line).substr(start.size()));
            return true;
        }
    }
    value.clear();
    return false;
}

void CreateMainGame()
{
    FreeMainGame();
    MainGame = new TMainGame();
    MainGame->InitLists();
}

void FreeMainGame()
{
    if (MainGame != nullptr) {
        MainGame->FreeLists();
        delete MainGame;
        MainGame = nullptr;
    }
}

void PrepareGameParameters()
{
    GameParams.Clear();
    LoadCurrentGameParameters();
    MainGame->HorzFanCardGap() = GameParams.SpecialFamily() == Family::ChessMovesEight ? 15 : 2;
    MainGame->PokerPanelLeft() = -1;
    MainGame->LoadRulesLines(SettingInt(SettingsRecord::Game));
}
