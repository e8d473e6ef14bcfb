// The customized games (GAM_CUST.DAT): the engine's readers of its blocks and the choice of the
// next free code, from any bytes. A new game added to the file never takes a code a reader lists.

// own
#include "core/files/data_folder.h"
#include "engine/catalogue/custom_games.h"
#include "engine/game/main_game.h"
#include "fuzz/fuzz_support.h"

// std
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        SetDataFolder(FuzzFolder());
        CreateMainGame();
        return true;
    }();
    (void)ready;
    RemoveFuzzFiles();
    WriteFuzzFile("GAM_CUST.DAT", data, size);
    const std::optional<int> next = GetNextCustomGameCode();
    for (int code = 8000; code < 8004; ++code) {
        int origin = -1;
        std::string rules;
        const bool listed = MainGame->CustomGameBase(code, origin, rules);
        MainGame->CustomGameName(code);
        OriginGameCode(code);
        if (listed && next == code)
            std::abort();
    }
    return 0;
}
