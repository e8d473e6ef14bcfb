// The saved-game reader (the player's ".gam" files, the bookmark and the held game share it): the
// lines of any bytes are checked whole, upgraded from older layouts and their positions checked.

// own
#include "core/text/text_helpers.h"
#include "fuzz/fuzz_support.h"
#include "records/saved_games/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitTextLines(bytes);
    SavedGame game;
    if (!ParseSavedGame(lines, game)) {
        // What was accepted is written back the way the program saves it, and read again.
        SavedGame again;
        ParseSavedGame(SavedGameLines(game), again);
    }
    PositionLinesProblem(lines, "fuzz");
    return 0;
}
