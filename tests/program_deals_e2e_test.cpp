// Every listed game of the catalogue opened in the program as a player opens it (the open-a-game
// dialog, then new deals with F2), on the program's real start-up (tests/support/program_fixture.h):
// after each deal every card of the game's deck lies on the table, on piles the layout placed on
// it, and the clock runs for a game in progress.

// own
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/catalogue/games_catalogue.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/params/game_params.h"
#include "table/drawing/highlight_marks.h"
#include "tests/support/fake_open_game.h"
#include "tests/support/program_fixture.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "core/services/main_window_services.h"
#include "ui/dialogs/hold_and_exit_dialog.h"
#include "ui/game_choice/fast_search_window.h"
#include "tests/support/scoped_modal_runner.h"
#include "core/services/message_box.h"
#include "ui/game_choice/open_game_dialog.h"

// Qt
#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

// std
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class EveryGameDealtProgramTest : public ProgramFixture {
protected:
    EveryGameDealtProgramTest() : ProgramFixture(1, std::string(QV_SOURCE_DIR) + "/data/games") {}

    // A code of the game's deck: 1 to its card count (without the ranks a stripped deck leaves
    // out) and its jokers.
    static bool InDeck(int code)
    {
        const int jokers = GameParams.JokersPresent() == 1 ? std::clamp(GameParams.JokerCount(), 0, 4) : 0;
        if (code >= FirstJokerCode && code < FirstJokerCode + jokers)
            return true;
        if (code < 1 || code > GameParams.CardCount())
            return false;
        const int rank = CardRank(code);
        if (GameParams.StrippedDeck() >= 1 && rank >= 2 && rank <= 6)
            return false;
        return !(GameParams.StrippedDeck() == 2 && rank == 13);
    }

    // What is wrong with the dealt table, or an empty text: a card of the deck missing or lying
    // twice (the deals that leave gaps for a rank excepted), a pile holding cards off the table.
    static std::string DealtTableFault()
    {
        std::vector<int> seen(static_cast<std::size_t>(LastCardCode) + 1, 0);
        int gaps = 0;
        const bool selectionList = GameKeepsCardSelection();
        for (const PileList* list : {&StockPiles, &FoundationPiles, &TableauPiles, &ReservePiles})
            for (const std::string& pile : *list) {
                if (selectionList && &pile == &FoundationPiles[0])
                    continue;
                for (int slot = 0; slot < PileCardCount(pile); ++slot) {
                    const int card = PileCardAt(pile, slot);
                    if (card == 0)
                        ++gaps;
                    else if (!InDeck(card))
                        return "card " + std::to_string(card) + " is not of the deck";
                    else
                        ++seen[static_cast<std::size_t>(card)];
                }
            }
        const int gappedRank = GameParams.DealVariant() == 8 ? 1 : GameParams.DealVariant() == 15 ? 13 : 0;
        int takenOut = 0;
        for (int card = 1; card <= LastCardCode; ++card) {
            if (!InDeck(card) || seen[static_cast<std::size_t>(card)] == 1)
                continue;
            if (seen[static_cast<std::size_t>(card)] == 0 && CardRank(card) == gappedRank)
                ++takenOut;
            else
                return "card " + std::to_string(card) + " lies " + std::to_string(seen[static_cast<std::size_t>(card)]) +
                       " times";
        }
        if (gappedRank != 0 && takenOut > gaps)
            return std::to_string(takenOut) + " cards taken out but " + std::to_string(gaps) + " gaps";
        // Every pile in play that holds a card lies on the table.
        ITableServices& table = TableServices::Get();
        const auto placed = [](int x, int y) { return x > -9999 && y > -9999; };
        if (!StockPiles[0].empty() && GameParams.StockShown() == 1 &&
            !placed(MainGame->StockLeft(0), MainGame->StockTop(0)))
            return "the stock holds cards off the table";
        for (int i = 0; i < std::min(GameParams.TableauCount(), 40); ++i)
            if (!TableauPiles[static_cast<std::size_t>(i)].empty() && !placed(table.TableauLeft(i), table.TableauTop(i)))
                return "column " + std::to_string(i + 1) + " holds cards off the table";
        for (int i = 0; i < std::min(GameParams.ReserveCount(), 16); ++i)
            if (!ReservePiles[static_cast<std::size_t>(i)].empty() &&
                !placed(MainGame->ReserveLeft(i), MainGame->ReserveTop(i)))
                return "reserve " + std::to_string(i + 1) + " holds cards off the table";
        return {};
    }
};

}  // namespace

TEST_F(EveryGameDealtProgramTest, EveryListedGameDealsItsWholeDeckOntoTheTable)
{
    std::vector<GameDefinition> games;
    std::string error;
    ASSERT_TRUE(LoadGameCatalogue(std::string(QV_SOURCE_DIR) + "/data/games", games, error)) << error;
    int opened = 0;
    for (const GameDefinition& game : games) {
        if (game.hidden)
            continue;
        ScopedOpenGameRunner runner([code = game.code](TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, code); });
        Menu("mnuOpen");
        if (SettingInt(SettingsRecord::Game, -1) != game.code)
            continue;  // a game too large for the test's screen
        ++opened;
        for (int deal = 0; deal < 3; ++deal) {
            if (deal > 0)
                Shortcut(Qt::Key_F2);
            SCOPED_TRACE(game.name + " (" + std::to_string(game.code) + "), game number " +
                         GetSetting(SettingsRecord::GameNumber));
            // A deal that is won as dealt ends at once.
            if (GetSharedFlag(SharedFlags::GameInProgress) == 1) {
                EXPECT_EQ(GetSharedFlag(SharedFlags::ClockRunning), 1);
            }
            EXPECT_EQ(MainGame->TableReady(), 1);
            const std::string fault = DealtTableFault();
            EXPECT_TRUE(fault.empty()) << fault;
        }
    }
    EXPECT_GT(opened, 300);
}

namespace {

// Accordion, once opened with nothing on its table but the clock running, reached by the ways a
// player takes to a game: the quick-search window stands beside the main window, so a key can reach
// it while another deal is busy.
class AccordionWaysProgramTest : public ProgramFixture {
protected:
    AccordionWaysProgramTest() : ProgramFixture(1, std::string(QV_SOURCE_DIR) + "/data/games") {}

    void OpenGame(int code)
    {
        ScopedOpenGameRunner open([code](TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, code); });
        Menu("mnuOpen");
        ASSERT_EQ(SettingInt(SettingsRecord::Game, -1), code);
    }

    // The quick-search window open on the recent games, Accordion selected in it.
    QTreeWidget* AccordionSelectedInTheQuickSearch()
    {
        Menu("mnuGamesFastSearch");
        if (frmFastSearch() == nullptr)
            return nullptr;
        frmFastSearch()->mnuKindClick(FastSearchRecent);
        QTreeWidget* tree = frmFastSearch()->trvFastSearch;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == "Accordion")
                tree->setCurrentItem(tree->topLevelItem(i));
        return tree->currentItem() != nullptr && tree->currentItem()->text(0) == "Accordion" ? tree : nullptr;
    }

    // What is wrong with Accordion's table as the player sees it, or an empty text.
    static std::string AccordionTableFault()
    {
        if (SettingInt(SettingsRecord::Game, -1) != 608)
            return "the game on the table is " + GetSetting(SettingsRecord::Game);
        if (GetSharedFlag(SharedFlags::GameInProgress) != 1 || GetSharedFlag(SharedFlags::ClockRunning) != 1)
            return "no game in progress with its clock running";
        if (MainGame->TableReady() != 1)
            return "the table is not ready";
        // The row keeps an empty place between each two cards.
        const auto cards = [](const std::string& pile) {
            int n = 0;
            for (int slot = 0; slot < PileCardCount(pile); ++slot)
                n += PileCardAt(pile, slot) > 0 ? 1 : 0;
            return n;
        };
        const int stock = cards(StockPiles[0]);
        const int row = cards(TableauPiles[0]);
        if (stock + row + cards(StockPiles[1]) != 52)
            return "the stock holds " + std::to_string(stock) + " cards and the row " + std::to_string(row);
        if (stock == 0 || MainGame->StockLeft(0) <= -9999 || TableServices::Get().TableauLeft(0) <= -9999)
            return "the stock or the row lies off the table";
        // The window shows the stock as a full drawing of the table does.
        const int x = MainGame->StockLeft(0) + CardWidth / 2, y = MainGame->StockTop(0) + CardHeight / 2;
        const QRgb shown = WindowCanvas()->Pixel(x, y);
        TableServices::Get().DrawTable();
        if (TableBuffer.GetCanvas().Pixel(x, y) != shown)
            return "the window does not show the stock";
        return {};
    }
};

}  // namespace

// Accordion reached by each way a player takes to it: every one deals or puts back its whole
// table, the stock and the row shown, with the clock running.
TEST_F(AccordionWaysProgramTest, AccordionComesWholeOntoTheTableByEveryWayToIt)
{
    const std::string kept = home_.Root() + "documents/accordion.gam";
    const struct {
        const char* way;
        std::function<void()> take;
    } ways[] = {
        {"the open-a-game dialog", [&] { OpenGame(608); }},
        {"Enter in the quick search, queued while a new deal pauses before automatic play",
         [&] {
             OpenGame(1);
             if (!form_->IsMenuItemChecked(MainMenuItem::AutoPlay))
                 Menu("mnuAutoPlay");
             QTreeWidget* tree = AccordionSelectedInTheQuickSearch();
             ASSERT_NE(tree, nullptr);
             // The key waits in the queue: the deal's flight lets no event through, its pause does.
             QCoreApplication::postEvent(tree, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
             QCoreApplication::postEvent(tree, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
             Shortcut(Qt::Key_F2);
             QApplication::processEvents();
             if (form_->IsMenuItemChecked(MainMenuItem::AutoPlay))
                 Menu("mnuAutoPlay");
         }},
        {"Restart of the untouched deal",
         [&] {
             services_.messages.answers = {MessageResult::Ok};
             Menu("mnuRestartGame");
         }},
        {"Restart after a card dealt and taken back",
         [&] {
             ClickAt(StockPoint());
             Menu("mnuUndo");
             services_.messages.answers = {MessageResult::Ok};
             Menu("mnuRestartGame");
         }},
        {"a saved game opened from another game",
         [&] {
             ClickAt(StockPoint());
             files_.dialogs.saveAnswers = {kept};
             Menu("mnuSave");
             OpenGame(1);
             files_.dialogs.openAnswers = {kept};
             ScopedOpenGameRunner runner([](TfrmOpenGame& dialog) { dialog.btnOpen->click(); });
             Menu("mnuOpen");
         }},
        {"the next start's dialog, the game last played chosen again",
         [&] {
             form_->close();
             ScopedOpenGameRunner open([](TfrmOpenGame& dialog) { ChooseGameInDialog(dialog, 608); });
             StartTheProgramAgain();
         }},
        {"the held game taken up at the next start",
         [&] {
             ClickAt(StockPoint());
             {
                 ScopedModalDialogRunner runner(
                     [](QDialog& dialog) { dynamic_cast<TfrmHoldAndExit&>(dialog).btnSave->click(); });
                 Menu("mnuHoldAndExit");
             }
             ASSERT_EQ(MainGame, nullptr) << "the program closed";
             StartTheProgramAgain();
         }},
    };
    OpenGame(608);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        way.take();
        ASSERT_NE(MainGame, nullptr);
        EXPECT_EQ(AccordionTableFault(), "");
    }
}
