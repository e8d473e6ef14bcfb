#pragma once
// The records' side of the engine's records services: what the engine calls at the end of a game
// reaches the statistics store, the game log and the progress files through here. Start-up
// installs it with Services::SetRecords(&GameRecordsServices()). The parts of the interface whose
// records do not exist yet (Internet values, multi-player totals) act as with statistics switched
// off until they are added here.

// own
#include "core/services/records_services.h"

// std
#include <functional>

IRecordsServices& GameRecordsServices();

// The game-won dialog, a window of the program's: start-up installs it, nullptr takes it away
// (then a won game is followed by nothing).
void SetGameWonWindow(std::function<void()> window);
