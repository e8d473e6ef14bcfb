// Card pictures cut from the image libraries the build makes (ZUB.RGF and plus/zubadd.rgf beside
// the program).

// own
#include "core/files/data_folder.h"
#include "core/pictures/resource_library.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/places/card_size.h"
#include "tests/support/fake_services.h"
#include "tests/support/fake_table_metrics.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <gtest/gtest.h>

namespace {

class LibraryCardImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetFolderRoots({folder.Root() + "config", folder.Root() + "appdata", folder.Root() + "documents", QV_BIN_DIR});
        library = LoadResourceLibrary(std::string(QV_BIN_DIR) + "/ZUB.RGF");
        ASSERT_NE(library, 0);
        SetResourceLibrary(library);
        ResetSettings(true);
        GameParams.Clear();
        ResetMissingPictureReports();
        SetSetting(SettingsRecord::Back_Card, "011");
    }
    void TearDown() override
    {
        SetResourceLibrary(0);
        FreeResourceLibrary(library);
        ResetSettings(true);
        GameParams.Clear();
        SetCardSize('B');
    }

    ScopedFakeServices services;
    ScopedDataFolder folder;
    ScopedFakeTableMetrics metrics;
    int library = 0;
};

// How many of the 52 faces differ from every face before them.
size_t DistinctFaces()
{
    size_t distinct = 0;
    for (int i = 0; i < 52; ++i) {
        bool seen = false;
        for (int j = 0; j < i && !seen; ++j)
            seen = CardImages[i].Image() == CardImages[j].Image();
        distinct += !seen;
    }
    return distinct;
}

TEST_F(LibraryCardImagesTest, EverySetAndSizeGivesFiftyTwoFacesOfTheCardSizeUnderEachMonoColourMode)
{
    const size_t expectedByMode[] = {52, 13, 26};
    for (const char* set : {"001", "002", "003"})
        for (const char size : {'N', 'M', 'B', 'S', 'X'})
            for (int mode = 0; mode <= 2; ++mode) {
                const std::string what = std::string("set ") + set + " size " + size + " mode " + std::to_string(mode);
                SetSetting(SettingsRecord::Card, set);
                SetSetting(SettingsRecord::Card_Size, std::string(1, size));
                GameParams.Set(Param::MonoColourSuits, mode);
                ApplyCardSet();
                int w = 0, h = 0;
                CardSizeDimensions(size, w, h);
                for (int i = 0; i <= JokerImageIndex; ++i) {
                    EXPECT_EQ(CardImages[i].Width(), w) << what << " face " << i;
                    EXPECT_EQ(CardImages[i].Height(), h) << what << " face " << i;
                }
                EXPECT_EQ(DistinctFaces(), expectedByMode[mode]) << what;
                EXPECT_EQ(CardBackImage.Width(), w) << what;
                EXPECT_EQ(EmptyPositionJQKImage.Width(), w) << what;
            }
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>());
}

}  // namespace
