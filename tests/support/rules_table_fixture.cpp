// own
#include "tests/support/rules_table_fixture.h"
#include "core/cards/card_numbers.h"
#include "core/text/code_logs.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/model/table_services.h"
#include "engine/play/drag_state.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/undo_redo.h"

std::string PileOf(std::initializer_list<int> cards)
{
    std::string pile;
    for (int card : cards)
        pile += CardCodeText(card);
    return pile;
}

RulesTable::RulesTable()
{
    ResetSettings(true);
    ResetSharedTables();
    ClearCodeList(CodeLog::Undo);
    ClearCodeList(CodeLog::Redo);
    ResetTableModel();
    GameParams.Clear();
    FreeMainGame();
    CreateMainGame();
    ClearHistory(PileHistory);
    ClearHistory(RedoHistory);
    DragSingleCard(true);
}

RulesTable::~RulesTable()
{
    ResetTableModel();
    GameParams.Clear();
    ClearHistory(PileHistory);
    ClearHistory(RedoHistory);
    ClearCodeList(CodeLog::Undo);
    ClearCodeList(CodeLog::Redo);
    ResetSharedTables();
    FreeMainGame();
}

void RulesTable::DragSingleCard(bool single)
{
    const int cardHeight = TableServices::Get().CardHeight();
    DragHeight = single ? cardHeight : cardHeight + 40;
}
