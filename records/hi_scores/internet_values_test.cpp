// own
#include "records/hi_scores/internet_values.h"
#include "core/scramblers/scrambler_constants.h"
#include "core/scramblers/scramblers.h"
#include "core/files/section_file.h"
#include "records/statistics/overall_score.h"
#include "records/files/record_names.h"
#include "tests/support/records_fixture.h"

// std
#include <gtest/gtest.h>
#include <string>

namespace {

class InternetValuesTest : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        MainGame->FreshDealNumber() = 1;
    }
    std::string Counts(int code, const std::string& player)
    {
        InternetGameValues values;
        EXPECT_TRUE(ReadInternetGameValues(code, player, values));
        return std::to_string(values.won) + "/" + std::to_string(values.lost);
    }
    std::string Value(const std::string& player, const std::string& key)
    {
        std::string value;
        ReadSectionValue(nullptr, Path(InternetValuesFileName), player, value, "", key);
        return value;
    }
};

TEST_F(InternetValuesTest, OnlyFreshlyDrawnDealsCount)
{
    struct Step {
        const char* what;
        int fresh;
        int code;
        bool won;
        bool reset;
        std::string counts;  // of game 18
    };
    const Step steps[] = {
        {"a first win", 1, 18, true, false, "1/0"},
        {"a loss", 1, 18, false, false, "1/1"},
        {"a restarted or chosen deal", 0, 18, true, false, "1/1"},
        {"a customized game", 1, 8001, true, false, "1/1"},
        {"another game", 1, 19, true, false, "1/1"},
        {"a reset", 0, 18, false, true, "0/0"},
    };
    for (const Step& s : steps) {
        MainGame->FreshDealNumber() = static_cast<std::int16_t>(s.fresh);
        UpdateInternetGameValues(s.code, "Bob", s.won, s.reset);
        EXPECT_EQ(Counts(18, "Bob"), s.counts) << s.what;
    }
    EXPECT_EQ(Counts(19, "Bob"), "1/0");
    EXPECT_EQ(Counts(8001, "Bob"), "0/0");
    EXPECT_EQ(Counts(18, "Ann"), "0/0") << "a player without counts";
    for (const char c : Value("Bob", "GW-0019"))
        EXPECT_GT(static_cast<unsigned char>(c), 127);
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(InternetValuesTest, AnEditedCountMovesTheFileAsideAndKeepsTheSoundCounts)
{
    UpdateInternetGameValues(18, "Bob", true, false);
    UpdateInternetGameValues(19, "Bob", true, false);
    std::string value = Value("Bob", "GW-0018");
    value[5] = static_cast<char>(value[5] + 1);
    ASSERT_TRUE(WriteSectionValue(Path(InternetValuesFileName), "Bob", "GW-0018", value));
    InternetGameValues values;
    EXPECT_FALSE(ReadInternetGameValues(18, "Bob", values));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("moved aside"), std::string::npos);
    EXPECT_EQ(Entries().filter(".bad-").size(), 1);
    services.messages.shown.clear();
    EXPECT_EQ(Counts(18, "Bob"), "0/0") << "the edited count is gone";
    EXPECT_EQ(Counts(19, "Bob"), "1/0") << "the sound count stays";
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(InternetValuesTest, CodesHaveTheirLengthsAndRefuseWhatDoesNotFit)
{
    UpdateInternetGameValues(18, "Bob", true, false);
    InternetGameValues values;
    ASSERT_TRUE(ReadInternetGameValues(18, "Bob", values));
    const std::string single = SingleGamePublishCode(18, "Bob", values);
    EXPECT_EQ(single.size(), 105u);
    EXPECT_EQ(single[0], '2');
    EXPECT_NE(SingleGamePublishCode(18, "Bob", values), single) << "fresh random digits each time";

    MainGame->GameList = {"001 018000Klondike"};
    UpdateOverallScore(18, "Bob", false, 300, 120);
    OverallRanking ranking;
    ASSERT_TRUE(ReadOverallScores(ranking));
    ASSERT_EQ(ranking.publish.size(), 1u);
    const std::string overall = OverallPublishCode("Bob", ranking.publish[0]);
    EXPECT_EQ(overall.size(), 145u);
    EXPECT_EQ(overall[0], '2');

    InternetGameValues bad = values;
    bad.plainWon[3] = 'x';
    struct Case {
        const char* what;
        std::string code;
    };
    const Case refused[] = {
        {"a name with a bracket", OverallPublishCode("Bob]", ranking.publish[0])},
        {"a name of the file's own section", OverallPublishCode("Version", ranking.publish[0])},
        {"publish values cut short", OverallPublishCode("Bob", ranking.publish[0].substr(1))},
        {"publish values not of digits", OverallPublishCode("Bob", std::string(68, 'A'))},
        {"a count that is no number", SingleGamePublishCode(18, "Bob", bad)},
        {"a customized game", SingleGamePublishCode(8001, "Bob", values)},
        {"a control character in the name", SingleGamePublishCode(18, "Bo\nb", values)},
    };
    for (const Case& c : refused)
        EXPECT_EQ(c.code, "") << c.what;
}

}  // namespace
