// own
#include "ui/record_dialogs/multi_player_dialogs.h"
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/widgets/sort_grid.h"
#include "engine/game/main_game.h"
#include "records/series/multi_player.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"

// Qt
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Players Ann, Ben, Cid and a stored name no record can hold; the mode last played by Ben and Cid.
class MultiPlayerDialogsTest : public ::testing::Test {
protected:
    ScopedFakeServices services;
    ScopedDataFolder data;

    void SetUp() override
    {
        ResetSettings(true);
        ResetSharedTables();
        CreateMainGame();
        int n = 1;
        for (const char* player : {"Cid", "Ann", "a/b", "Ben"})
            WritePreference("Users", "User00" + std::to_string(n++), player);
        WritePreference(MultiPlayerSection, "Player_1", "Ben");
        WritePreference(MultiPlayerSection, "Player_2", "Cid");
        WritePreference(MultiPlayerSection, "Player_3", "");
        WritePreference(MultiPlayerSection, "Num_Players", "2");
        WritePreference(MultiPlayerSection, "Same_Game_Num", "Y");
    }
    void TearDown() override
    {
        FreeMainGame();
        ResetSharedTables();
        ResetSettings(true);
    }
    static Texts Items(const QComboBox* combo)
    {
        Texts items;
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(combo->itemText(i).toStdString());
        return items;
    }
    static void Choose(QComboBox* combo, const std::string& name)
    {
        combo->setCurrentIndex(combo->findText(QString::fromStdString(name)));
    }
    static std::string Key(const std::string& key) { return ReadPreference(MultiPlayerSection, key, "<missing>"); }
};

TEST_F(MultiPlayerDialogsTest, TheSetUpShowsTheStoredChoiceAndRefusesAnIncompleteOrRepeatedOne)
{
    TfrmMultiPlayersMode dialog(nullptr);
    EXPECT_TRUE(dialog.rbTwoPlayers->isChecked());
    EXPECT_FALSE(dialog.cboPlayer3->isEnabled());
    EXPECT_FALSE(dialog.lblPlayer3->isEnabled());
    EXPECT_TRUE(dialog.chkSameGameNumber->isChecked());
    EXPECT_EQ(Items(dialog.cboPlayer1), (Texts{"", "Ann", "Ben", "Cid"})) << "a name no record can hold is left out";
    EXPECT_EQ(dialog.cboPlayer1->currentText().toStdString(), "Ben");
    EXPECT_EQ(dialog.cboPlayer2->currentText().toStdString(), "Cid");
    EXPECT_EQ(dialog.cboPlayer3->currentText().toStdString(), "");

    struct Case {
        const char* what;
        bool three;
        const char *player1, *player2, *player3;
        const char* message;
    } cases[] = {
        {"two players, the second missing", false, "Ann", "", "Cid", "Select two Players."},
        {"three players, the third missing", true, "Ann", "Ben", "", "Select three Players."},
        {"one player twice", false, "Ann", "Ann", "", "All the selected Players must be different."},
        {"the first and the third alike", true, "Ann", "Ben", "Ann", "All the selected Players must be different."},
        {"the second and the third alike", true, "Ann", "Cid", "Cid", "All the selected Players must be different."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.messages.shown.clear();
        (c.three ? dialog.rbThreePlayers : dialog.rbTwoPlayers)->setChecked(true);
        EXPECT_EQ(dialog.cboPlayer3->isEnabled(), c.three);
        Choose(dialog.cboPlayer1, c.player1);
        Choose(dialog.cboPlayer2, c.player2);
        Choose(dialog.cboPlayer3, c.player3);
        dialog.btnOK->click();
        EXPECT_EQ(services.messages.Texts(), Texts{c.message});
        EXPECT_EQ(Key("Player_1"), "Ben") << "nothing stored";
        EXPECT_EQ(MainGame->MultiPlayerTurn(), 0) << "nothing started";
    }
}

TEST_F(MultiPlayerDialogsTest, PlayStoresTheChoiceStartsTheTurnsAndZeroesTheTotals)
{
    WritePreference(MultiPlayerSection, "Stat_Played_1", "7");
    TfrmMultiPlayersMode dialog(nullptr);
    dialog.rbThreePlayers->setChecked(true);
    Choose(dialog.cboPlayer1, "Cid");
    Choose(dialog.cboPlayer2, "Ann");
    Choose(dialog.cboPlayer3, "Ben");
    dialog.chkSameGameNumber->setChecked(false);
    dialog.btnOK->click();
    EXPECT_TRUE(services.messages.Texts().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ((Texts{Key("Player_1"), Key("Player_2"), Key("Player_3"), Key("Num_Players"), Key("Same_Game_Num")}),
              (Texts{"Cid", "Ann", "Ben", "3", "N"}));
    EXPECT_EQ(MainGame->MultiPlayerTurn(), 1);
    EXPECT_EQ(Key("Stat_Played_1"), "0");

    // The totals dialog: one row per player, as the totals stand.
    AddMultiPlayerResult("Ann", true, 250, 3725);
    TfrmMultiPlayersStatistics totals(nullptr);
    EXPECT_EQ(totals.windowTitle().toStdString(), "Multi-Player Statistics");
    ASSERT_EQ(totals.slScores->RowCount(), 4);
    EXPECT_EQ(totals.slScores->m_CellsAlignment, "LRRRL");
    const Texts expected[] = {{"Player", "Played", "Won", "Score", "Time"},
                              {"Cid", "0", "0", "0", "00:00:00"},
                              {"Ann", "1", "1", "250", "01:02:05"},
                              {"Ben", "0", "0", "0", "00:00:00"}};
    for (int row = 0; row < 4; ++row) {
        Texts cells;
        for (int column = 0; column < 5; ++column)
            cells.push_back(totals.slScores->Cells(column, row));
        EXPECT_EQ(cells, expected[row]) << row;
    }
}

}  // namespace
