// The names the drawing uses for the player's own and add-on pictures: a name handed over for a
// while shadows the stored preference, the player choosing again ends it, and a name that failed
// is forgotten where it came from.

// own
#include "core/settings/picked_look.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// std
#include <gtest/gtest.h>

namespace {

class PickedLook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings(true);
        ClearPickedLook();
        WritePreference("Preference", "Customized_Deck", "Mine");
        WritePreference("Preference", "Additional_Deck", "KEY1");
    }
    void TearDown() override { ClearPickedLook(); }

    ScopedDataFolder folders;
    ScopedFakeServices services;
};

TEST_F(PickedLook, AHandedNameShadowsThePreferenceUntilThePlayerChoosesAgain)
{
    EXPECT_EQ(LookName("Customized_Deck"), "Mine");
    SetPickedLook("Customized_Deck", "Picked");
    EXPECT_EQ(LookName("Customized_Deck"), "Picked");
    EXPECT_EQ(ReadPreference("Preference", "Customized_Deck", ""), "Mine");
    WritePreference("Preference", "Customized_Deck", "Chosen");
    EXPECT_EQ(LookName("Customized_Deck"), "Chosen");
}

TEST_F(PickedLook, ScopedNamesStackAndGiveBackWhatWasThere)
{
    SetPickedLook("Customized_Deck", "Picked");
    {
        ScopedLookNames preview({{"Customized_Deck", "Preview"}, {"Additional_Deck", "KEY2"}});
        {
            ScopedLookNames inner(std::map<std::string, std::string>{{"Customized_Deck", "Inner"}});
            EXPECT_EQ(LookName("Customized_Deck"), "Inner");
        }
        EXPECT_EQ(LookName("Customized_Deck"), "Preview");
        EXPECT_EQ(LookName("Additional_Deck"), "KEY2");
    }
    EXPECT_EQ(LookName("Customized_Deck"), "Picked");
    EXPECT_EQ(LookName("Additional_Deck"), "KEY1");
}

TEST_F(PickedLook, AFailedNameIsForgottenWhereItCameFrom)
{
    SetPickedLook("Customized_Deck", "Picked");
    EXPECT_TRUE(ForgetLookPreferences({"Customized_Deck", "Additional_Deck"}));
    EXPECT_FALSE(HasPickedLook("Customized_Deck"));
    EXPECT_EQ(ReadPreference("Preference", "Customized_Deck", ""), "Mine") << "a pick that failed leaves the choice";
    EXPECT_EQ(ReadPreference("Preference", "Additional_Deck", ""), "KEY1");

    EXPECT_FALSE(ForgetLookPreferences({"Customized_Deck", "Additional_Deck"}));
    EXPECT_EQ(ReadPreference("Preference", "Customized_Deck", "gone"), "");
    EXPECT_EQ(ReadPreference("Preference", "Additional_Deck", "gone"), "");
}

}  // namespace
