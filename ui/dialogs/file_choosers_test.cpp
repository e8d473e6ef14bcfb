// own
#include "ui/dialogs/file_choosers.h"

// Qt
#include <QDir>
#include <QTemporaryDir>

// std
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FileChooserStartFolder, AMissingFolderOpensTheNearestFolderAboveItOrTheHomeFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::string base = root.path().toLatin1().toStdString();
    ASSERT_TRUE(QDir(root.path()).mkpath("Games/Saved"));
    const std::string home = QDir::homePath().toLatin1().toStdString();
    const struct {
        const char* what;
        std::string folder;
        std::string expected;
    } cases[] = {
        {"an existing folder", base + "/Games/Saved", base + "/Games/Saved"},
        {"with a closing slash", base + "/Games/Saved/", base + "/Games/Saved"},
        {"a missing folder", base + "/Documents", base},
        {"two missing levels", base + "/Games/Old/Deep", base + "/Games"},
        {"no folder at all", "", home},
        {"a relative name", "Documents", home},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExistingStartFolder(c.folder), c.expected) << c.what;
}

}  // namespace
