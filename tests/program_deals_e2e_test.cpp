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
#include "ui/game_choice/open_game_dialog.h"

// Qt
#include <QApplication>

// std
#include <algorithm>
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
