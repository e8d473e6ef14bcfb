// own
#include "tests/support/rules_table_fixture.h"
#include "core/card_numbers.h"
#include "core/code_logs.h"
#include "core/settings_record.h"
#include "core/shared_tables.h"
#include "engine/table_services.h"
#include "engine/drag_state.h"
#include "engine/game_params.h"
#include "engine/main_game.h"
#include "engine/table_model.h"
#include "engine/undo_redo.h"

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
