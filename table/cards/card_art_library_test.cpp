// The table's pictures come from the built resource libraries beside the program.

// own
#include "core/files/data_folder.h"
#include "core/pictures/resource_library.h"
#include "table/cards/card_art_library.h"

// std
#include <gtest/gtest.h>

namespace {

class LibraryCardArt : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetFolderRoots({"", "", "", QV_BIN_DIR});
        library = LoadResourceLibrary(ProgramFolder() + kMainLibraryFile);
        ASSERT_NE(library, 0);
        SetResourceLibrary(library);
    }
    void TearDown() override
    {
        FreeResourceLibrary(library);
        ResetFolderRoots();
    }
    int library = 0;
};

TEST_F(LibraryCardArt, ReadsTheMainLibraryAndTheExtraLargeAddOn)
{
    ICardArtLibrary& art = Services::CardArt();
    EXPECT_EQ(art.MainLibraryBitmap("CB001H").size(), QSize(355, 288));
    EXPECT_EQ(art.MainLibraryBitmap("cx003s").size(), QSize(510, 414));
    EXPECT_TRUE(art.MainLibraryBitmap("CB004H").isNull()) << "there is no card set 004";
    EXPECT_TRUE(art.CanOpenLibrary(ExtraLargeLibraryFile));
    EXPECT_EQ(art.LibraryBitmap(ExtraLargeLibraryFile, "WX004").size(), QSize(102, 138));
    EXPECT_TRUE(art.LibraryBitmap(ExtraLargeLibraryFile, "WB004").isNull());
    // The build ships the add-on card sets, not add-on backs.
    EXPECT_TRUE(art.CanOpenLibrary(AddOnCardSetLibraryFile));
    EXPECT_EQ(art.LibraryBitmap(AddOnCardSetLibraryFile, "oxygen").size(), QSize(355, 1152));
    EXPECT_FALSE(art.CanOpenLibrary(AddOnDeckLibraryFile));
    EXPECT_TRUE(art.LibraryBitmap(AddOnDeckLibraryFile, "DECK01").isNull());
}

TEST_F(LibraryCardArt, FindsNothingWithoutTheMainLibrary)
{
    SetResourceLibrary(0);
    EXPECT_TRUE(Services::CardArt().MainLibraryBitmap("CB001H").isNull());
}

// The small pictures drawn again at every deal (place holders) are served again as first decoded,
// and a caller that paints on its copy changes no later answer; another main library is asked
// anew.
TEST_F(LibraryCardArt, ServesASmallPictureAgainUnchanged)
{
    ICardArtLibrary& art = Services::CardArt();
    for (const char* name : {"WB004", "WB_TABLEAU", "CB001H"}) {
        SCOPED_TRACE(name);
        const QImage first = art.MainLibraryBitmap(name);
        ASSERT_FALSE(first.isNull());
        const QImage pristine = first.copy();
        QImage painted = art.MainLibraryBitmap(name);
        EXPECT_EQ(painted, pristine);
        painted.fill(Qt::magenta);
        EXPECT_EQ(art.MainLibraryBitmap(name), pristine);
        EXPECT_EQ(first, pristine);
    }
    SetResourceLibrary(0);
    EXPECT_TRUE(art.MainLibraryBitmap("WB004").isNull()) << "a picture of a library no longer the main one";
    SetResourceLibrary(library);
    EXPECT_FALSE(art.MainLibraryBitmap("WB004").isNull());
}

}  // namespace
