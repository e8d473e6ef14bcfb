// The series files: the player's series (Series.dat) and the running series (Series_e01.dat), read
// from any bytes; a damaged file is kept aside and repaired in the fuzzing folder.

// own
#include "core/files/data_folder.h"
#include "core/services/records_services.h"
#include "fuzz/fuzz_support.h"
#include "records/files/record_names.h"
#include "records/series/series.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool dataFolderSet = (SetDataFolder(FuzzFolder()), true);
    (void)dataFolderSet;
    RemoveFuzzFiles();
    WriteFuzzFile(SeriesFileName, data, size);
    for (int number = FirstUserSeriesNumber; number < FirstUserSeriesNumber + 3; ++number) {
        GetSeriesGames(number);
        GetSeriesName(number);
    }
    WriteFuzzFile(RunningSeriesFileName, data, size);
    if (const RunningSeriesRead read = ReadRunningSeries(); read.Ok())
        SumSeriesResults(read.series);
    return 0;
}
