// own
#include "ui/dialogs/tips_dialog.h"
#include "core/settings/preferences.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>

// std
#include <gtest/gtest.h>

namespace {

class TipsDialogTest : public ::testing::Test {
protected:
    ScopedFakeServices services;
    ScopedDataFolder folders;
};

TEST_F(TipsDialogTest, OpensAfterTheTipSeenLastAndWrapsBothWays)
{
    const struct Case {
        const char* tipsNum;
        int first;
    } cases[] = {{nullptr, 1}, {"0", 1}, {"26", 27}, {"27", 0}, {"99", 0}, {"-1", 0}, {"x", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipsNum ? c.tipsNum : "no key");
        if (c.tipsNum)
            WritePreference("Preference", "Tips_Num", c.tipsNum);
        TfrmTips tips;
        EXPECT_EQ(tips.Page(), c.first);
        tips.PreviousTip();
        EXPECT_EQ(tips.Page(), (c.first + TipCount - 1) % TipCount);
        tips.NextTip();
        tips.NextTip();
        EXPECT_EQ(tips.Page(), (c.first + 1) % TipCount);
    }
}

TEST_F(TipsDialogTest, TheTipsWrapInTheirPageAndThePageAndBoxAreKept)
{
    WritePreference("Preference", "Tips_StartUp", "Yes");
    {
        TfrmTips tips;
        EXPECT_TRUE(tips.chkStartup->isChecked()) << "any text beginning with Y";
        ASSERT_EQ(tips.nbTips->count(), TipCount);
        for (int i = 0; i < TipCount; ++i) {
            auto* page = qobject_cast<QLabel*>(tips.nbTips->widget(i));
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->wordWrap());
            EXPECT_EQ(page->text().toStdString(), TipTexts()[static_cast<std::size_t>(i)]);
        }
        tips.PreviousTip();  // from 1 to 0
        tips.PreviousTip();  // to the last
        tips.chkStartup->setChecked(false);
    }
    EXPECT_EQ(ReadPreference("Preference", "Tips_Num", ""), "27");
    EXPECT_EQ(ReadPreference("Preference", "Tips_StartUp", ""), "N");
    TfrmTips again;
    EXPECT_EQ(again.Page(), 0) << "after the last tip the first";
    EXPECT_FALSE(again.chkStartup->isChecked());
}

}  // namespace
