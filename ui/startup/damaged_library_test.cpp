// The program run on a damaged copy of its image library: it must end with the library's message
// and the exit code of a failed start, never with a signal. The run happens in a child process
// (a death test) so that a crash is seen as one; message boxes are scripted.

// own
#include "core/files/data_folder.h"
#include "core/pictures/library_seal.h"
#include "core/pictures/resource_library.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/startup/program.h"

// Qt
#include <QFile>

// std
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QByteArray ReadLibrary()
{
    QFile file(QString::fromStdString(std::string(QV_BIN_DIR) + "/" + kMainLibraryFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The offset in a sealed library of the root node's first-child index: the rcc data's tree
// offset (big-endian, at byte 8) leads to the root node, whose name offset (4), flags (2) and
// child count (4) come before the index.
qsizetype RootFirstChildOffset(const QByteArray& sealed)
{
    const auto* rcc = reinterpret_cast<const unsigned char*>(sealed.constData()) + kLibrarySealHeaderSize;
    const qsizetype tree = (qsizetype{rcc[8]} << 24) | (rcc[9] << 16) | (rcc[10] << 8) | rcc[11];
    return kLibrarySealHeaderSize + tree + 10;
}

// Runs the program, prints what it showed and ends the process with its exit code.
[[noreturn]] void RunProgramAndExit(FakeMessages& messages)
{
    const int code = RunProgram(&messages);
    for (const std::string& text : messages.Texts())
        std::fprintf(stderr, "shown: %s\n", text.c_str());
    std::fflush(stderr);
    std::_Exit(code);
}

TEST(DamagedImageLibraryDeathTest, TheRunEndsWithTheMessageAndExitCodeNotASignal)
{
    // The child runs the program from a fresh start of the test binary, not from a fork of a
    // process with Qt's threads.
    const std::string savedStyle = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray library = ReadLibrary();
    ASSERT_GT(library.size(), kLibrarySealHeaderSize + 24);
    QByteArray rootChild = library;
    const qsizetype at = RootFirstChildOffset(rootChild);
    ASSERT_LT(at + 4, rootChild.size());
    rootChild.replace(at, 4, QByteArray("\x7f\xff\xff\xf0", 4));
    QByteArray oneByte = library;
    oneByte[oneByte.size() / 2] = static_cast<char>(oneByte[oneByte.size() / 2] ^ 0x01);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"root node's first-child index changed", rootChild},
        {"one bit of a picture changed", oneByte},
        {"cut in half", library.left(library.size() / 2)},
        {"rcc data without our header", library.mid(kLibrarySealHeaderSize)},
        {"header only", library.left(kLibrarySealHeaderSize)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedFakeServices services;
        ScopedDataFolder folders;
        ScopedGameFiles games;
        QFile file(QString::fromStdString(ProgramFolder() + kMainLibraryFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        // The child's folders are its own: only their last part is known here.
        const std::string expected = "shown: Can't find/load [^\n]*/program/zub\\.rgf";
        EXPECT_EXIT(RunProgramAndExit(services.messages), ::testing::ExitedWithCode(1), expected);
    }
    GTEST_FLAG_SET(death_test_style, savedStyle);
}

}  // namespace
