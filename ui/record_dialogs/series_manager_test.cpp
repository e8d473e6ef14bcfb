// own
#include "ui/record_dialogs/series_manager.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "records/series/series.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_files_fixture.h"
#include "tests/support/scoped_data_folder.h"
#include "tests/support/scoped_modal_runner.h"

// Qt
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

// std
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The fixture catalogue (Klondike 1, Klondike by Threes 2, Spider 18, Forty Thieves 300) and an
// empty data folder.
class SeriesManagerTest : public ::testing::Test {
protected:
    ScopedFakeServices services;
    ScopedGameFiles files;
    ScopedDataFolder data;

    void SetUp() override
    {
        ResetSettings(true);
        SetSetting(SettingsRecord::UserDefault, "Bob");
    }
    void TearDown() override { ResetSettings(true); }

    static std::vector<std::string> Items(const QListWidget* list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
        return items;
    }
    static void Select(QListWidget* list, const std::vector<std::string>& names)
    {
        list->clearSelection();
        for (const std::string& name : names) {
            const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
            for (QListWidgetItem* item : found)
                item->setSelected(true);
        }
    }
};

TEST_F(SeriesManagerTest, WithoutOwnSeriesTheNewSeriesNodeOpensTheAddDialog)
{
    TfrmSeriesManager manager(nullptr);
    ASSERT_TRUE(manager.SelectNumber(SeriesTreeCustomized));
    QTreeWidgetItem* customized = manager.trvSeries->currentItem();
    ASSERT_EQ(customized->childCount(), 1);
    EXPECT_EQ(customized->child(0)->text(0).toStdString(), "(Add a new Series)");
    EXPECT_FALSE(manager.btnPlay->isEnabled()) << "a folder";
    // The fixture catalogue has none of the built-in series' games: none is offered.
    ASSERT_TRUE(manager.SelectNumber(SeriesTreeBuiltin));
    EXPECT_EQ(manager.trvSeries->currentItem()->childCount(), 0);

    // Double clicking "(Add a new Series)" opens the new-series dialog; its OK writes the series.
    std::string title;
    {
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            auto* add = dynamic_cast<TfrmSeriesAdd*>(&dialog);
            ASSERT_NE(add, nullptr);
            title = add->windowTitle().toStdString();
            add->edtname->setText("Evening");
            Select(add->lbAll, {"Spider", "Klondike"});
            add->btnAdd->click();
            add->btnOK->click();
        });
        ASSERT_TRUE(manager.SelectNumber(SeriesTreeAddNew));
        Q_EMIT manager.trvSeries->itemDoubleClicked(manager.trvSeries->currentItem(), 0);
    }
    EXPECT_EQ(title, "New Series");
    EXPECT_EQ(GetSeriesGames(5000), (std::vector<int>{1, 18})) << "added in list order";
    EXPECT_EQ(manager.SelectedNumber(), 5000) << "the new series is selected";
    EXPECT_EQ(manager.memGames->toPlainText().toStdString(), "Klondike\nSpider");
    EXPECT_TRUE(manager.btnPlay->isEnabled());
    EXPECT_TRUE(manager.tbEdit->isEnabled());
    EXPECT_TRUE(manager.tbDelete->isEnabled());

    // Delete asks first; No keeps the series, Yes removes it.
    services.messages.answers = {MessageResult::No};
    manager.tbDelete->click();
    EXPECT_EQ(GetSeriesName(5000), "Evening");
    ASSERT_TRUE(manager.SelectNumber(5000));
    services.messages.answers = {MessageResult::Yes};
    manager.tbDelete->click();
    EXPECT_TRUE(GetSeriesName(5000).empty());
    EXPECT_EQ(services.messages.Texts().back(), "Are you sure you want to delete this Series:\rEvening");
    ASSERT_TRUE(manager.SelectNumber(SeriesTreeAddNew)) << "the folder holds the new-series node again";
}

TEST_F(SeriesManagerTest, TheAddDialogMovesGamesAndRefusesWhatCannotBeStored)
{
    int evening = -1;
    ASSERT_EQ(SaveUserSeries(evening, "Evening", {1}), SeriesSaveResult::Saved);
    TfrmSeriesAdd add(-1, "", {}, nullptr);
    Select(add.lbAll, {"Klondike"});
    add.AddSelected();
    add.AddSelected();
    Select(add.lbAll, {"Spider"});
    Q_EMIT add.lbAll->itemDoubleClicked(add.lbAll->selectedItems().front());
    EXPECT_EQ(Items(add.lbSelected), (std::vector<std::string>{"Klondike", "Klondike", "Spider"}))
        << "a game can come twice";
    EXPECT_EQ(add.lbAll->count(), 4) << "the list of every game keeps its games";
    add.lbSelected->item(1)->setSelected(true);
    add.btnRemove->click();
    EXPECT_EQ(Items(add.lbSelected), (std::vector<std::string>{"Klondike", "Spider"}));

    struct Case {
        const char* what;
        std::string name;
        bool clearGames;
        const char* message;
    };
    const Case cases[] = {
        {"no name", "", false, "Please enter at least 1 character."},
        {"a taken name in other capitals", "EVENING", false, "This Series name already exists."},
        {"no games", "Night", true, "You haven't selected any game."},
    };
    for (const Case& c : cases) {
        services.messages.shown.clear();
        add.edtname->setText(QString::fromStdString(c.name));
        if (c.clearGames)
            add.btnRemoveAll->click();
        add.btnOK->click();
        ASSERT_EQ(services.messages.Texts().size(), 1u) << c.what;
        EXPECT_EQ(services.messages.Texts()[0], c.message) << c.what;
        EXPECT_EQ(add.result(), 0) << c.what << ": the dialog stays open";
    }
    EXPECT_EQ(ListUserSeries().size(), 1u);

    // Renaming: only the name changes; its own name in other capitals is taken.
    TfrmSeriesAdd edit(evening, "Evening", GetSeriesGames(evening), nullptr);
    EXPECT_EQ(edit.windowTitle().toStdString(), "Edit Series");
    services.messages.shown.clear();
    edit.edtname->setText("EVENING");
    edit.btnOK->click();
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_EQ(services.messages.Texts()[0], "This Series name already exists.");
    edit.edtname->setText("Late evening");
    edit.btnOK->click();
    EXPECT_EQ(edit.result(), QDialog::Accepted);
    EXPECT_EQ(edit.Number(), evening);
    EXPECT_EQ(GetSeriesName(evening), "Late evening");
    EXPECT_EQ(GetSeriesGames(evening), (std::vector<int>{1}));
}

}  // namespace
