// own
#include "engine/games_file.h"

// Qt
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// std
#include <gtest/gtest.h>

namespace {

struct GeneratorRun {
    int exitCode;
    std::string errors;
};

GeneratorRun RunGenerator(const QStringList& arguments)
{
    QProcess generator;
    generator.start(QString::fromLatin1(QV_BIN_DIR "/quorvane-gamesgen"), arguments);
    generator.waitForFinished(60000);
    return {generator.exitCode(), generator.readAllStandardError().toStdString()};
}

TEST(GamesGeneratorTest, WritesAFileTheProgramReads)
{
    QTemporaryDir dir;
    const QString output = dir.filePath("GAMES.DAT");
    const GeneratorRun run = RunGenerator({QString::fromLatin1(QV_SOURCE_DIR "/tests/fixtures/games"), output});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    GamesFile file;
    std::string error;
    ASSERT_TRUE(file.Load(output.toStdString(), error)) << error;
    EXPECT_EQ(file.ColumnCount(), 4);

    // With the contents page and the rules-text file asked for, both are written.
    const QString contents = dir.filePath("index.html");
    const QString rulesText = dir.filePath("zubr.dat");
    const GeneratorRun all = RunGenerator(
        {QString::fromLatin1(QV_SOURCE_DIR "/tests/fixtures/games"), output, contents, rulesText});
    ASSERT_EQ(all.exitCode, 0) << all.errors;
    EXPECT_TRUE(QFile::exists(contents));
    EXPECT_TRUE(QFile::exists(rulesText));
}

TEST(GamesGeneratorTest, RefusesAnUnplayableGameAndBadArguments)
{
    QTemporaryDir dir;
    const QString output = dir.filePath("GAMES.DAT");
    const GeneratorRun broken =
        RunGenerator({QString::fromLatin1(QV_SOURCE_DIR "/tests/fixtures/broken-games"), output});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.errors.find("game 42 (Face-down Patience): TableauDealFaces"), std::string::npos) << broken.errors;
    EXPECT_NE(broken.errors.find("game 43 (Unplaced Columns): TableauLayout is 4, a code this version does not play yet"),
              std::string::npos)
        << broken.errors;
    EXPECT_FALSE(QFile::exists(output)) << "no games file from a refused catalogue";
    EXPECT_EQ(RunGenerator({}).exitCode, 2);
}

}  // namespace
