// The games file reader: any bytes are read and checked as a games file; when it is accepted,
// every game column, parameter and selection is read back.

// own
#include "engine/catalogue/games_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteFuzzFile("GAMES.DAT", data, size);
    GamesFile file;
    std::string error;
    if (!file.Load(path, error))
        return 0;
    for (int column = 0; column < file.ColumnCount(); ++column) {
        std::vector<std::pair<int, std::int16_t>> values;
        file.ColumnValues(column, values);
        std::int16_t value = 0;
        file.Value(1, column, value);
    }
    for (const char* header : {"[SectS]", "[SectO]", "[SectK]"})
        file.Selection(header);
    return 0;
}
