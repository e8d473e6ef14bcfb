// own
#include "special/card_flights.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"

// std
#include <string>

namespace {

bool FlyTableauCardToSecondWaste(int pileIndex, bool top)
{
    const std::string& pile = TableauPiles[static_cast<std::size_t>(pileIndex)];
    const int card = top ? PileTopCard(pile) : PileCardAt(pile, 0);
    if (card <= 0)
        return false;
    const std::string pileName = "Fila" + std::to_string(pileIndex + 1);
    ITableServices& table = TableServices::Get();
    const int fromX = top ? table.PileCardLeft(pileName, pileIndex, 0, false) : table.TableauLeft(pileIndex);
    const int fromY = top ? table.PileCardTop(pileName, pileIndex, 0, false) : table.TableauTop(pileIndex);
    DrawPilesWithoutCard(card, true);
    table.FlyCard(card, fromX, fromY, MainGame->StockLeft(2), MainGame->StockTop(2));
    return ExecuteMove(card, "Waste", 1);
}

}  // namespace

bool DiscardTableauTop(int pileIndex) { return FlyTableauCardToSecondWaste(pileIndex, true); }

bool DiscardTableauBottom(int pileIndex) { return FlyTableauCardToSecondWaste(pileIndex, false); }
