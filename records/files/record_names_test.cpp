// own
#include "records/files/record_names.h"
#include "records/hi_scores/version_stamp.h"

// std
#include <gtest/gtest.h>
#include <string>

namespace {

// Files written by earlier runs must still be found: these names and the stamp never change.
TEST(RecordNamesTest, NamesAndStampArePinned)
{
    EXPECT_STREQ(StatFileName, "Stat.dat");
    EXPECT_STREQ(HiScoreFileName, "Stat_scr.dat");
    EXPECT_STREQ(SeriesHiScoreFileName, "Series_scr.dat");
    EXPECT_STREQ(OverallScoreFileName, "Stat_glo.dat");
    EXPECT_STREQ(InternetValuesFileName, "Stat_uni.dat");
    EXPECT_STREQ(GameLogFileName, "Stat_log.dat");
    EXPECT_STREQ(SeriesFileName, "Series.dat");
    EXPECT_EQ(std::string(ProgressFilePrefix) + "Bob" + ProgressFileSuffix, "Stat_prg_Bob.dat");
    EXPECT_STREQ(VersionStamp, "0100");
}

}  // namespace
