// own
#include "ui/record_dialogs/players_dialog.h"
#include "core/settings/preferences.h"
#include "core/text/record_name.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/game/main_game.h"
#include "records/game_log/game_log.h"
#include "records/files/record_names.h"
#include "records/statistics/stat_store.h"
#include "tests/support/fake_services.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"

// Qt
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

// std
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Players Ann (the current one), Bob and Bobby, each with one lost game of Klondike in the records.
class PlayersDialogTest : public ::testing::Test {
protected:
    ScopedFakeServices services;
    ScopedDataFolder data;
    // What the name dialogs are given, in order: a name to type and OK, or nothing for Cancel.
    std::deque<std::optional<std::string>> typed;
    std::vector<std::string> nameDialogs;  // caption: shown text

    void SetUp() override
    {
        ResetSettings(true);
        ResetSharedTables();
        CreateMainGame();
        MainGame->GameCounted() = 1;
        for (const auto& [key, player] : std::vector<std::pair<std::string, std::string>>{
                 {"User001", "Bob"}, {"User002", "Bobby"}, {"User003", "Ann"}}) {
            WritePreference("Users", key, player);
            SetSettingPadded(SettingsRecord::Game, 1);
            SetSetting(SettingsRecord::UserDefault, player);
            UpdateGameStatistics(false);
            AppendGameLog(false, 30, services.clock.date, services.clock.date);
        }
        WritePreference("Preference", "UserDefault", "Ann");
        SetModalDialogRunner([this](QDialog& dialog) {
            auto* ask = dynamic_cast<TfrmPlayers2*>(&dialog);
            ASSERT_NE(ask, nullptr);
            nameDialogs.push_back(ask->windowTitle().toStdString() + ": " + ask->edtOperatore->text().toStdString());
            ASSERT_FALSE(typed.empty()) << "a name dialog nobody expected";
            const std::optional<std::string> next = typed.front();
            typed.pop_front();
            if (!next)
                return ask->btnCancel->click();
            ask->edtOperatore->setText(QString::fromLatin1(next->c_str()));
            ask->btnOK->click();
        });
    }
    void TearDown() override
    {
        InstallDefaultModalDialogRunner();
        FreeMainGame();
        ResetSharedTables();
        ResetSettings(true);
    }
    static Names Listed(const TfrmPlayers& dialog)
    {
        Names names;
        for (int i = 0; i < dialog.lboOperatori->count(); ++i)
            names.push_back(dialog.lboOperatori->item(i)->text().toStdString());
        return names;
    }
    static void SelectRow(TfrmPlayers& dialog, const std::string& name)
    {
        const auto found = dialog.lboOperatori->findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        dialog.lboOperatori->setCurrentItem(found.front());
    }
    static Names Users()
    {
        Names names;
        for (int i = 1; i <= 21; ++i) {
            const std::string key = i < 10 ? "User00" + std::to_string(i) : "User0" + std::to_string(i);
            names.push_back(ReadPreference("Users", key, "<none>"));
        }
        while (!names.empty() && (names.back() == "<none>" || names.back().empty()))
            names.pop_back();
        return names;
    }
    std::int64_t Lost(const std::string& player) const
    {
        return ReadGameStatistics(nullptr, 1, player).record.Lost;
    }
    std::vector<std::string> DataFiles() const
    {
        std::vector<std::string> files;
        for (const QString& name : QDir(QString::fromStdString(data.Data())).entryList(QDir::Files, QDir::Name))
            files.push_back(name.toStdString());
        return files;
    }
};

TEST_F(PlayersDialogTest, AddRenameAndDeleteCarryTheRecordsAndTheListIsWrittenAtTheClose)
{
    TfrmPlayers dialog(nullptr);
    EXPECT_EQ(Listed(dialog), (Names{"Ann", "Bob", "Bobby"}));
    EXPECT_EQ(dialog.lboOperatori->currentItem()->text().toStdString(), "Ann") << "the current player";
    EXPECT_FALSE(dialog.tbDelete->isEnabled()) << "the current player cannot be deleted";

    typed = {"Carl"};
    dialog.tbNew->click();
    EXPECT_EQ(Listed(dialog), (Names{"Ann", "Bob", "Bobby", "Carl"}));

    // Bob to Rob: his record follows him, Bobby's stays; a rename onto a listed name is refused.
    SelectRow(dialog, "Bob");
    WritePreference(MultiPlayerSection, "Player_2", "Bob");
    typed = {"Bobby", "Rob"};
    dialog.tbEdit->click();
    EXPECT_EQ(ReadPreference(MultiPlayerSection, "Player_2", ""), "Rob") << "the multi-player mode follows";
    EXPECT_EQ(nameDialogs, (Names{"Add a player: ", "Edit a player: Bob", "Edit a player: Bobby"}));
    EXPECT_EQ(Listed(dialog), (Names{"Ann", "Bobby", "Carl", "Rob"}));
    EXPECT_EQ(Lost("Rob"), 1);
    EXPECT_EQ(Lost("Bob"), 0);
    EXPECT_EQ(Lost("Bobby"), 1);
    EXPECT_EQ(services.messages.Texts(), (Names{"This player name already exists.", "Player renamed."}));
    EXPECT_EQ(Users(), (Names{"Bob", "Bobby", "Ann"})) << "the list is written at the close only";

    // Deleting Bobby asks first; the records go aside, not away.
    services.messages.shown.clear();
    SelectRow(dialog, "Bobby");
    EXPECT_TRUE(dialog.tbDelete->isEnabled());
    services.messages.answers = {MessageResult::Cancel};
    dialog.tbDelete->click();
    EXPECT_EQ(Lost("Bobby"), 1) << "refused";
    services.messages.answers = {MessageResult::Ok};
    dialog.tbDelete->click();
    EXPECT_EQ(Listed(dialog), (Names{"Ann", "Carl", "Rob"}));
    EXPECT_EQ(Lost("Bobby"), 0);
    EXPECT_EQ(services.messages.shown.at(0).text,
              "Are you sure you want to delete the selected player?\rNote: the statistics for this player will also "
              "be deleted.");
    bool kept = false;
    for (const std::string& file : DataFiles())
        kept = kept || file.rfind(std::string(StatFileName) + ".deleted-Bobby-", 0) == 0;
    EXPECT_TRUE(kept) << "a copy of the statistics as they were";

    // Cancel keeps the changed list, sorted, and the player of the opening.
    dialog.btnAnnulla->click();
    EXPECT_EQ(Users(), (Names{"Ann", "Carl", "Rob"}));
    EXPECT_EQ(ReadPreference("Preference", "UserDefault", ""), "Ann");
    EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), "Ann");
}

TEST_F(PlayersDialogTest, NamesThatCannotNameRecordsAreRefusedWithAMessage)
{
    const std::string characters = PlayerNameCharactersMessage;
    struct Case {
        const char* what;
        std::string name;
        std::string message;
    } cases[] = {
        {"empty", "", "Please enter at least 1 character."},
        {"a path", "a/b", characters},
        {"plus", "a+b", characters},
        {"semicolon", "a;b", characters},
        {"parent folder", "..", "This Player name cannot be used. The name must not begin or end with a dot."},
        {"a section header", "[x", "This Player name cannot be used. The name must not contain \"[\" or \"]\"."},
        {"the files' own section", "Version",
         "This Player name cannot be used. The name \"Version\" is kept for the record files themselves."},
        {"a control character", "a\tb",
         "This Player name cannot be used. The name must not contain control characters."},
        {"an edge blank", " Ann", "This Player name cannot be used. The name must not begin or end with a blank."},
    };
    TfrmPlayers dialog(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.messages.shown.clear();
        typed = {c.name, std::nullopt};
        dialog.tbNew->click();
        EXPECT_EQ(services.messages.Texts(), Names{c.message});
        EXPECT_EQ(Listed(dialog), (Names{"Ann", "Bob", "Bobby"}));
    }
    // A rename onto a name that holds records of its own (a player no longer listed) is refused too.
    SetSetting(SettingsRecord::UserDefault, "Zed");
    UpdateGameStatistics(true);
    SetSetting(SettingsRecord::UserDefault, "Ann");
    services.messages.shown.clear();
    SelectRow(dialog, "Bob");
    typed = {"Zed", std::nullopt};
    dialog.tbEdit->click();
    EXPECT_EQ(services.messages.Texts(),
              Names{"The name Zed already has records of its own. Please choose another name."});
    EXPECT_EQ(Lost("Bob"), 1);
}

TEST_F(PlayersDialogTest, AStoredNameThatCannotBeUsedIsRenamedBeforeTheDialogCloses)
{
    WritePreference("Users", "User004", "Dan/Eve");
    TfrmPlayers dialog(nullptr);
    EXPECT_FALSE(dialog.CheckPlayerNames());
    EXPECT_EQ(services.messages.Texts(),
              Names{std::string(PlayerNameCharactersMessage) + "\rPlease rename the Player name:  Dan/Eve"});
    EXPECT_EQ(dialog.lboOperatori->currentItem()->text().toStdString(), "Dan/Eve");

    // Cancel opens the rename; refusing it keeps the dialog open, a good name lets it close.
    typed = {std::nullopt};
    dialog.btnAnnulla->click();
    EXPECT_EQ(nameDialogs, Names{"Edit a player: Dan/Eve"});
    EXPECT_EQ(Users().size(), 4U) << "not closed, nothing written";
    typed = {"Dan Eve"};
    dialog.btnAnnulla->click();
    typed = {};
    dialog.btnAnnulla->click();
    EXPECT_EQ(Users(), (Names{"Ann", "Bob", "Bobby", "Dan Eve"}));
}

TEST_F(PlayersDialogTest, SelectingAnotherPlayerAsksBeforeTheRunningGameEnds)
{
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    TfrmPlayers dialog(nullptr);
    SelectRow(dialog, "Bob");
    services.messages.answers = {MessageResult::Cancel};
    dialog.btnOK->click();
    EXPECT_EQ(services.messages.Texts(), Names{"Start a new game for player Bob?"});
    EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), "Ann") << "refused: nothing changes";
    EXPECT_FALSE(dialog.PlayerChanged());

    services.messages.answers = {MessageResult::Ok};
    dialog.btnOK->click();
    EXPECT_TRUE(dialog.PlayerChanged());
    EXPECT_EQ(GetSetting(SettingsRecord::UserDefault), "Bob");
    EXPECT_EQ(ReadPreference("Preference", "UserDefault", ""), "Bob");
}

TEST_F(PlayersDialogTest, ATwentyFirstPlayerIsRefusedAndTheCombosListOnlyUsableNames)
{
    for (int i = 4; i <= MaxPlayers; ++i)
        WritePreference("Users", "User0" + std::string(i < 10 ? "0" : "") + std::to_string(i), "P" + std::to_string(i));
    TfrmPlayers dialog(nullptr);
    dialog.tbNew->click();
    EXPECT_EQ(services.messages.Texts(), Names{"There can be no more than 20 players. Delete a player first."});
    EXPECT_TRUE(nameDialogs.empty());

    WritePreference("Users", "User020", "a:b");
    QComboBox combo;
    FillPlayersCombo(&combo);
    EXPECT_EQ(combo.count(), 19);
    EXPECT_EQ(combo.findText("a:b"), -1);
}

}  // namespace
