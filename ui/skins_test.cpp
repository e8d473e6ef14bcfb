// Finding a skin by name in a catalogue, and the libraries that are looked in.

// own
#include "core/data_folder.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "ui/skins.h"

// Qt
#include <QFile>

// std
#include <gtest/gtest.h>

namespace {

void WriteFile(const std::string& path, const std::string& text)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

TEST(SkinCatalogue, FindsTheKeyOfTheFirstLineWhoseNameMatchesExactly)
{
    ScopedDataFolder folders;
    const std::string catalogue = ProgramFolder() + "zubk.dat";
    WriteFile(catalogue, "no equals here\r\nSK01=Blue Steel  \r\nSK02= Green\r\nSK03=Blue Steel\r\nSK04=Olive\r\n");
    struct Case {
        const char* what;
        const char* value;
        bool found;
        const char* key;
    };
    const Case cases[] = {
        {"trailing blanks on both sides count for nothing", "Blue Steel   ", true, "SK01"},
        {"letter case counts", "blue steel", false, ""},
        {"a blank after the equals sign never matches", "Green", false, ""},
        {"the last line", "Olive", true, "SK04"},
        {"an empty name", "   ", false, ""},
    };
    for (const Case& c : cases) {
        std::string key = "stale";
        EXPECT_EQ(CatalogueKeyByValue(catalogue, c.value, key), c.found) << c.what;
        EXPECT_EQ(key, c.key) << c.what;
    }
    std::string key;
    EXPECT_FALSE(CatalogueKeyByValue(ProgramFolder() + "missing.dat", "Olive", key));
}

TEST(SkinCatalogue, OnlyAMissingMainLibraryIsReported)
{
    ScopedFakeServices services;
    ScopedDataFolder folders;
    EXPECT_FALSE(ApplySkinByName("Olive"));
    ASSERT_EQ(services.messages.Texts().size(), 1u) << "the add-on library stays silent";
    EXPECT_EQ(services.messages.Texts()[0], "File not found: " + ProgramFolder() + "zubk.rgf");
    EXPECT_FALSE(ApplySkinByName(""));
    EXPECT_EQ(services.messages.Texts().size(), 1u) << "no name, no search";
}

}  // namespace
