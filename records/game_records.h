#pragma once
// The records' side of the engine's records services: what the engine calls at the end of a game
// reaches the statistics store, the game log and the progress files through here. Start-up
// installs it with Services::SetRecords(&GameRecordsServices()). The parts of the interface whose
// records do not exist yet (Internet values, multi-player totals, series, the game-won dialog) act
// as with statistics switched off until they are added here.

// own
#include "core/records_services.h"

IRecordsServices& GameRecordsServices();
