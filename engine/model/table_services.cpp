// own
#include "engine/model/table_services.h"
#include "engine/params/game_params.h"
#include "engine/play/play_steps.h"

void ITableServices::PrepareGame() { PrepareGameParameters(); }

namespace {

ITableServices g_tableOfNoSize;
ITableServices* g_tableServices = &g_tableOfNoSize;
IPlaySteps g_defaultPlaySteps;
IPlaySteps* g_playSteps = &g_defaultPlaySteps;

}  // namespace

ITableServices& TableServices::Get() { return *g_tableServices; }

void TableServices::Set(ITableServices* table) { g_tableServices = table ? table : &g_tableOfNoSize; }

IPlaySteps& PlaySteps::Get() { return *g_playSteps; }

void PlaySteps::Set(IPlaySteps* steps) { g_playSteps = steps ? steps : &g_defaultPlaySteps; }
