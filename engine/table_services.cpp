// own
#include "engine/play_steps.h"
#include "engine/table_drawing_services.h"
#include "table/game_preparation.h"

void ITableDrawing::PrepareGame() { ::PrepareGame(); }

namespace {

ITableDrawing g_noTableDrawing;
ITableDrawing* g_tableDrawing = &g_noTableDrawing;
IPlaySteps g_defaultPlaySteps;
IPlaySteps* g_playSteps = &g_defaultPlaySteps;

}  // namespace

ITableDrawing& TableDrawing::Get() { return *g_tableDrawing; }

void TableDrawing::Set(ITableDrawing* drawing) { g_tableDrawing = drawing ? drawing : &g_noTableDrawing; }

IPlaySteps& PlaySteps::Get() { return *g_playSteps; }

void PlaySteps::Set(IPlaySteps* steps) { g_playSteps = steps ? steps : &g_defaultPlaySteps; }
