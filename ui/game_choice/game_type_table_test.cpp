// own
#include "ui/game_choice/game_type_table.h"
#include "core/pictures/resource_library.h"

// std
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(GameTypeTable, HoldsTwentyEightRowsWithTheirGroupsAndPictureNames)
{
    const auto& rows = GameTypeTable();
    ASSERT_EQ(rows.size(), 28u);
    std::set<int> types;
    std::set<int> groups;
    for (const GameTypeRow& row : rows) {
        types.insert(row.type);
        if (row.groupId != 0)
            groups.insert(row.groupId);
    }
    EXPECT_EQ(types.size(), 28u) << "one row per type";
    EXPECT_EQ(groups.size(), 27u) << "every row but the customized games' has a group of its own";
    EXPECT_EQ(rows[9].groupId, -202050);
    EXPECT_EQ(std::string(rows[9].groupName), "Spider type");
    EXPECT_EQ(rows[21].type, CustomizedGameType);
    EXPECT_EQ(rows[21].groupId, 0);
    EXPECT_EQ(GameTypeRowOfGroup(-202030), 5) << "Klondike type";
    EXPECT_EQ(GameTypeRowOfGroup(0), -1) << "no group is the customized games' row";
}

TEST(GameTypeTable, NamesThePicturesOfTypesTwoToTwentyEightAndOfCustomizedGames)
{
    const struct {
        int type;
        const char* name;
    } cases[] = {
        {2, "TREE5_CANFIELD_TYPE"},
        {8, "TREE5_SPIDER_TYPE"},
        {12, "TREE5_BAKERSDOZEN_TYPE"},
        {28, "TREE5_4DECK_TYPE"},
        {800, "TREE5_CUSTOMIZED_GAMES"},
        {1, ""},
        {29, ""},
        {0, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameTypeTreeName(c.type), c.name) << "type " << c.type;
}

TEST(GameTypeTable, ThePictureListHoldsItsHundredAndThirtyNamesInTheirOrder)
{
    const auto& names = GameImageNames();
    ASSERT_EQ(names.size(), 130u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 130u) << "no name twice";
    const struct {
        int index;
        const char* name;
    } cases[] = {
        {0, "TREE1"},
        {4, "N_TREE5"},
        {11, "TREE5_CANFIELD_TYPE"},
        {12, "TREE5_FAN_TYPE"},
        {20, "TREE5_2DECK_TYPE"},
        {23, "TREE5_CUSTOMIZED_GAMES"},
        {24, "TREE5_YUKON_TYPE"},
        {35, "TREE5_ORIGINAL_TYPE"},
        {40, "TREE5_CUSTOMIZED_GAMES_WIN"},
        {42, "TREE5_CANFIELD_TYPE_WIN"},
        {63, "TREE5_CANFIELD_TYPE_NOWIN"},
        {84, "TREE5_STRIPPEDDECK_TYPE"},
        {88, "TREE5_CANFIELD_TYPE_NOPLAYED"},
        {109, "TREE5_CUSTOMIZED_GAMES_NOPLAYED"},
        {110, "TREE5_FOURSEASONS_TYPE"},
        {129, "TREE5_4DECK_TYPE_NOPLAYED"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names[static_cast<std::size_t>(c.index)], c.name) << "picture " << c.index;
}

TEST(GameTypeTable, EachRowPointsAtItsFourPictures)
{
    const struct {
        int type;
        int plain, won, notWon, notPlayed;
    } cases[] = {
        {2, 11, 42, 63, 88},    // Canfield: the first of the types 2 to 22
        {8, 18, 48, 69, 94},    // Spider
        {22, 39, 62, 83, 108},  // Non-Builders: the last of them
        {23, 84, 85, 86, 87},   // Stripped Deck: its four pictures side by side
        {28, 126, 127, 128, 129}, {800, 23, 40, 41, 109},
    };
    for (const auto& c : cases) {
        const int row = GameTypeRowOfType(c.type);
        ASSERT_GE(row, 0) << "type " << c.type;
        const GameTypeRow& r = GameTypeTable()[static_cast<std::size_t>(row)];
        EXPECT_EQ(r.plainImage, c.plain) << "type " << c.type;
        EXPECT_EQ(r.wonImage, c.won) << "type " << c.type;
        EXPECT_EQ(r.notWonImage, c.notWon) << "type " << c.type;
        EXPECT_EQ(r.notPlayedImage, c.notPlayed) << "type " << c.type;
    }
    EXPECT_EQ(GameTypeRowOfType(1), -1);
}

TEST(GameTypeTable, ANodeShowsThePlainPictureOrThatOfThePlayersResult)
{
    const GameTypeRow& spider = GameTypeTable()[static_cast<std::size_t>(GameTypeRowOfType(8))];
    const struct {
        const char* what;
        bool showResults;
        int result;
        int image;
    } cases[] = {
        {"results off", false, 1, spider.plainImage},           {"never played", true, 0, spider.notPlayedImage},
        {"won at least once", true, 1, spider.wonImage},        {"played but never won", true, 2, spider.notWonImage},
        {"no result: the node keeps its picture", true, 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameNodeImage(spider, c.showResults, c.result), c.image) << c.what;
}

TEST(GameTypeTable, TheImageLibraryHoldsEveryPictureOfTheList)
{
    const int library = LoadResourceLibrary(std::string(QV_BIN_DIR) + "/" + kMainLibraryFile);
    ASSERT_NE(library, 0);
    for (const std::string& name : GameImageNames()) {
        const QImage picture = LoadBitmapResource(library, name);
        EXPECT_EQ(picture.size(), QSize(16, 16)) << name;
        if (!picture.isNull()) {
            EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 255)) << name << ": the mask colour stands top left";
        }
    }
    FreeResourceLibrary(library);
}

}  // namespace
