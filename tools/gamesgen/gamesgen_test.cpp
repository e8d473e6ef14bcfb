// own
#include "engine/catalogue/games_file.h"
#include "tests/support/tool_run.h"

// Qt
#include <QFile>
#include <QTemporaryDir>

// std
#include <gtest/gtest.h>

namespace {

ToolRun RunGenerator(const QStringList& arguments) { return RunBuiltTool("quorvane-gamesgen", arguments, 60000); }

TEST(GamesGeneratorTest, WritesAFileTheProgramReads)
{
    QTemporaryDir dir;
    const QString output = dir.filePath("GAMES.DAT");
    const ToolRun run = RunGenerator({QString::fromLatin1(QV_SOURCE_DIR "/tests/fixtures/games"), output});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    GamesFile file;
    std::string error;
    ASSERT_TRUE(file.Load(output.toStdString(), error)) << error;
    EXPECT_EQ(file.ColumnCount(), 4);

    // With the contents page and the rules-text file asked for, both are written.
    const QString contents = dir.filePath("index.html");
    const QString rulesText = dir.filePath("zubr.dat");
    const ToolRun all = RunGenerator(
        {QString::fromLatin1(QV_SOURCE_DIR "/tests/fixtures/games"), output, contents, rulesText});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_TRUE(QFile::exists(contents));
    EXPECT_TRUE(QFile::exists(rulesText));
}

TEST(GamesGeneratorTest, RefusesAnUnplayableGameAndBadArguments)
{
    QTemporaryDir dir;
    const QString output = dir.filePath("GAMES.DAT");
    const ToolRun broken =
        RunGenerator({QString::fromLatin1(QV_SOURCE_DIR "/tests/fixtures/broken-games"), output});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("game 42 (Face-down Patience): TableauDealFaces"), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("game 43 (Unplaced Columns): TableauLayout is 4, a code this version does not play yet"),
              std::string::npos)
        << broken.err;
    EXPECT_FALSE(QFile::exists(output)) << "no games file from a refused catalogue";
    EXPECT_EQ(RunGenerator({}).exitCode, 2);
}

}  // namespace
