// own
#include "ui/game_choice/game_type_table.h"

// std
#include <algorithm>

namespace {

std::vector<std::string> BuildGameImageNames()
{
    std::vector<std::string> names = {"TREE1",   "TREE2",   "N_TREE3", "N_TREE4", "N_TREE5", "F_TREE1",
                                      "F_TREE2", "S_TREE1", "S_TREE2", "D_TREE1", "D_TREE2"};
    const auto base = [](int type) { return GameTypeTreeName(type); };
    for (int type : {2, 11, 3, 4, 5, 6, 7, 8, 9, 10})
        names.push_back(base(type));
    names.insert(names.end(), {"C_TREE1", "C_TREE2", "TREE5_CUSTOMIZED_GAMES", base(19), base(12), "T_TREE1", "T_TREE2",
                               "I_TREE1", "I_TREE2"});
    for (int type : {14, 15, 16, 17, 13})
        names.push_back(base(type));
    names.push_back("TREE5_ORIGINAL_TYPE");
    for (int type : {18, 20, 21, 22})
        names.push_back(base(type));
    names.insert(names.end(), {"TREE5_CUSTOMIZED_GAMES_WIN", "TREE5_CUSTOMIZED_GAMES_NOWIN"});
    for (int type = 2; type <= 22; ++type)
        names.push_back(base(type) + "_WIN");
    for (int type = 2; type <= 22; ++type)
        names.push_back(base(type) + "_NOWIN");
    for (const char* suffix : {"", "_WIN", "_NOWIN", "_NOPLAYED"})
        names.push_back(base(23) + suffix);
    for (int type = 2; type <= 22; ++type)
        names.push_back(base(type) + "_NOPLAYED");
    names.push_back("TREE5_CUSTOMIZED_GAMES_NOPLAYED");
    for (int type = 24; type <= 28; ++type)
        for (const char* suffix : {"", "_WIN", "_NOWIN", "_NOPLAYED"})
            names.push_back(base(type) + suffix);
    return names;
}

int GameImageIndexOf(const std::string& name)
{
    const std::vector<std::string>& names = GameImageNames();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::array<GameTypeRow, GameTypeRowCount> BuildGameTypeTable()
{
    std::array<GameTypeRow, GameTypeRowCount> rows{{
        {-202005, 12, "Baker's Dozen type", "TREE5_BAKERSDOZEN_TYPE"},
        {-202010, 2, "Canfield type", "TREE5_CANFIELD_TYPE"},
        {-202015, 11, "Fan games type", "TREE5_FAN_TYPE"},
        {-202020, 3, "Forty Thieves type", "TREE5_FORTYTHIEVES_TYPE"},
        {-202025, 4, "FreeCell type", "TREE5_FREECELL_TYPE"},
        {-202030, 5, "Klondike type", "TREE5_KLONDIKE_TYPE"},
        {-202035, 6, "Pairing games type", "TREE5_PAIRING_TYPE"},
        {-202040, 13, "Row games type", "TREE5_ROW_TYPE"},
        {-202045, 7, "Simple games type", "TREE5_SIMPLEGAMES_TYPE"},
        {-202050, 8, "Spider type", "TREE5_SPIDER_TYPE"},
        {-202055, 9, "One-Deck games type", "TREE5_1DECK_TYPE"},
        {-202060, 10, "Two-Deck games type", "TREE5_2DECK_TYPE"},
        {-202070, 14, "Puzzle games type", "TREE5_PUZZLE_TYPE"},
        {-202080, 15, "Adding games type", "TREE5_ADDITION_TYPE"},
        {-202090, 16, "Memory games type", "TREE5_MEMORY_TYPE"},
        {-202100, 17, "Beleaguered Castle type", "TREE5_BELEAGUEREDCASTLE_TYPE"},
        {-202110, 18, "Queen of Italy type", "TREE5_QUEENOFITALY_TYPE"},
        {-202120, 19, "Yukon type", "TREE5_YUKON_TYPE"},
        {-202130, 20, "Mathematical games", "TREE5_MATHEMATICAL_TYPE"},
        {-202140, 21, "Sir Tommy type", "TREE5_SIRTOMMY_TYPE"},
        {-202150, 22, "Non-Builders games", "TREE5_NONBUILDERS_TYPE"},
        {0, CustomizedGameType, "", "TREE5_CUSTOMIZED_GAMES"},
        {-202160, 23, "Stripped Deck games type", "TREE5_STRIPPEDDECK_TYPE"},
        {-202170, 24, "Four Seasons type", "TREE5_FOURSEASONS_TYPE"},
        {-202180, 25, "Faerie Queen type", "TREE5_FAERIEQUEEN_TYPE"},
        {-202190, 26, "Flower Garden type", "TREE5_FLOWERGARDEN_TYPE"},
        {-202200, 27, "Sly Fox type", "TREE5_SLYFOX_TYPE"},
        {-202210, 28, "Four-Deck games type", "TREE5_4DECK_TYPE"},
    }};
    return rows;
}

// The image indexes need the names, and the names need the table's base names: the indexes are
// filled in once both exist.
std::array<GameTypeRow, GameTypeRowCount>& MutableGameTypeTable()
{
    static std::array<GameTypeRow, GameTypeRowCount> rows = BuildGameTypeTable();
    return rows;
}

}  // namespace

std::string GameTypeTreeName(int type)
{
    if (type == CustomizedGameType)
        return "TREE5_CUSTOMIZED_GAMES";
    if (type < 2 || type > 28)
        return {};
    for (const GameTypeRow& row : MutableGameTypeTable())
        if (row.type == type)
            return row.imageBase;
    return {};
}

const std::vector<std::string>& GameImageNames()
{
    static const std::vector<std::string> names = BuildGameImageNames();
    return names;
}

const std::array<GameTypeRow, GameTypeRowCount>& GameTypeTable()
{
    static const bool indexed = [] {
        for (GameTypeRow& row : MutableGameTypeTable()) {
            const std::string base = row.imageBase;
            row.plainImage = GameImageIndexOf(base);
            row.wonImage = GameImageIndexOf(base + "_WIN");
            row.notWonImage = GameImageIndexOf(base + "_NOWIN");
            row.notPlayedImage = GameImageIndexOf(base + "_NOPLAYED");
        }
        return true;
    }();
    (void)indexed;
    return MutableGameTypeTable();
}

int GameTypeRowOfType(int type)
{
    const auto& rows = GameTypeTable();
    for (int i = 0; i < GameTypeRowCount; ++i)
        if (rows[static_cast<std::size_t>(i)].type == type)
            return i;
    return -1;
}

int GameTypeRowOfGroup(int groupId)
{
    if (groupId == 0)
        return -1;
    const auto& rows = GameTypeTable();
    for (int i = 0; i < GameTypeRowCount; ++i)
        if (rows[static_cast<std::size_t>(i)].groupId == groupId)
            return i;
    return -1;
}

int GameNodeImage(const GameTypeRow& row, bool showResults, int result)
{
    if (!showResults)
        return row.plainImage;
    switch (result) {
        case static_cast<int>(GameResult::Won):
            return row.wonImage;
        case static_cast<int>(GameResult::PlayedNeverWon):
            return row.notWonImage;
        case static_cast<int>(GameResult::NeverPlayed):
            return row.notPlayedImage;
        default:
            return -1;
    }
}
