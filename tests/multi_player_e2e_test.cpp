// The multi-player mode as players meet it: set up from the Game menu, the deals going round the
// players, the totals of the games they left unfinished, and the quit command
// (tests/support/program_fixture.h).

// own
#include "core/settings/preferences.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/widgets/sort_grid.h"
#include "engine/game/main_game.h"
#include "records/series/multi_player.h"
#include "tests/support/program_fixture.h"
#include "tests/support/scoped_modal_runner.h"
#include "ui/record_dialogs/multi_player_dialogs.h"

// Qt
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class MultiPlayerProgramTest : public ProgramFixture {
protected:
    // The set-up dialog of the Game menu, filled in and played.
    void StartMode(const Texts& players, bool sameNumber)
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto& setUp = dynamic_cast<TfrmMultiPlayersMode&>(dialog);
            (players.size() == 3 ? setUp.rbThreePlayers : setUp.rbTwoPlayers)->setChecked(true);
            QComboBox* combos[] = {setUp.cboPlayer1, setUp.cboPlayer2, setUp.cboPlayer3};
            for (std::size_t i = 0; i < players.size(); ++i)
                combos[i]->setCurrentIndex(combos[i]->findText(QString::fromStdString(players[i])));
            setUp.chkSameGameNumber->setChecked(sameNumber);
            setUp.btnOK->click();
        });
        Menu("mnuMultiPlayersStart");
    }
    // File > New game: who plays the new deal, and whether its game number was newly drawn.
    std::pair<std::string, bool> NextDeal()
    {
        services_.messages.shown.clear();
        Menu("mnuNew");
        return Deal();
    }
    std::pair<std::string, bool> Deal() const
    {
        const Texts shown = services_.messages.Texts();
        EXPECT_EQ(shown, Texts{"Now play: " + GetSetting(SettingsRecord::UserDefault)});
        return {GetSetting(SettingsRecord::UserDefault), MainGame->FreshDealNumber() == 1};
    }
};

TEST_F(MultiPlayerProgramTest, ThreePlayersTakeTurnsAndEachUnfinishedGameCountsLostForItsPlayer)
{
    EXPECT_FALSE(form_->Action("mnuMultiPlayersQuit")->isEnabled());
    EXPECT_FALSE(form_->Action("mnuMultiPlayersStatistics")->isEnabled());
    services_.messages.shown.clear();
    StartMode({"Player 2", "Player 3", "Player 1"}, false);
    const auto first = Deal();
    EXPECT_EQ(first.first, "Player 2");
    EXPECT_TRUE(form_->Action("mnuMultiPlayersStart")->isChecked());
    EXPECT_TRUE(form_->Action("mnuMultiPlayersQuit")->isEnabled());
    EXPECT_TRUE(form_->Action("mnuMultiPlayersStatistics")->isEnabled());
    EXPECT_EQ(ReadMultiPlayerTotals("Player 1"), MultiPlayerTotals{}) << "the game before the mode does not count";

    const auto second = NextDeal();
    const auto third = NextDeal();
    const auto fourth = NextDeal();
    EXPECT_EQ((Texts{second.first, third.first, fourth.first}), (Texts{"Player 3", "Player 1", "Player 2"}));
    EXPECT_TRUE(first.second && second.second && third.second && fourth.second) << "every deal a new number";
    for (const std::string player : {"Player 2", "Player 3", "Player 1"}) {
        SCOPED_TRACE(player);
        const MultiPlayerTotals totals = ReadMultiPlayerTotals(player);
        EXPECT_EQ(totals.played, 1);
        EXPECT_EQ(totals.won, 0);
    }

    // Quitting asks first; afterwards the deals stay with the player of the moment.
    services_.messages.answers = {MessageResult::Ok};
    Menu("mnuMultiPlayersQuit");
    EXPECT_EQ(MainGame->MultiPlayerTurn(), 0);
    EXPECT_FALSE(form_->Action("mnuMultiPlayersStart")->isChecked());
    EXPECT_FALSE(form_->Action("mnuMultiPlayersQuit")->isEnabled());
    services_.messages.shown.clear();
    Menu("mnuNew");
    EXPECT_TRUE(services_.messages.Texts().empty());
    EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), "Player 2");
    EXPECT_EQ(ReadMultiPlayerTotals("Player 2").played, 1) << "the mode no longer counts";
}

TEST_F(MultiPlayerProgramTest, WithTheSameGameNumberTheSecondPlayerReplaysTheFirstPlayersDeal)
{
    services_.messages.shown.clear();
    StartMode({"Player 1", "Player 3"}, true);
    const auto first = Deal();
    const Table firstTable = Piles();
    const std::string firstNumber = GetSetting(SettingsRecord::GameNumber);
    const auto second = NextDeal();
    EXPECT_EQ(Piles(), firstTable) << "the same deal";
    EXPECT_EQ(GetSetting(SettingsRecord::GameNumber), firstNumber);
    const auto third = NextDeal();
    EXPECT_NE(GetSetting(SettingsRecord::GameNumber), firstNumber) << "player 1's next turn deals anew";
    EXPECT_NE(Piles(), firstTable);
    EXPECT_EQ((Texts{first.first, second.first, third.first}), (Texts{"Player 1", "Player 3", "Player 1"}));
    EXPECT_EQ((std::vector<bool>{first.second, second.second, third.second}), (std::vector<bool>{true, false, true}))
        << "player 3 replays player 1's number";

    // The totals dialog shows both players.
    Texts rows;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto& totals = dynamic_cast<TfrmMultiPlayersStatistics&>(dialog);
            for (int row = 1; row < totals.slScores->RowCount(); ++row)
                rows.push_back(totals.slScores->Cells(0, row) + " " + totals.slScores->Cells(1, row));
            totals.btnOK->click();
        });
        Menu("mnuMultiPlayersStatistics");
    }
    EXPECT_EQ(rows, (Texts{"Player 1 1", "Player 3 1"}));
}

}  // namespace
