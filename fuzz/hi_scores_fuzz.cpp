// The hi-score lists (Stat_scr.dat and Series_scr.dat): every list of any bytes is read in every
// scoring mode; a damaged list is kept aside and repaired in the fuzzing folder.

// own
#include "core/files/data_folder.h"
#include "fuzz/fuzz_support.h"
#include "records/hi_scores/hi_scores.h"
#include "records/files/record_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool dataFolderSet = (SetDataFolder(FuzzFolder()), true);
    (void)dataFolderSet;
    RemoveFuzzFiles();
    WriteFuzzFile(HiScoreFileName, data, size);
    WriteFuzzFile(SeriesHiScoreFileName, data, size);
    for (const HiScoreList kind : {HiScoreList::Game, HiScoreList::Series}) {
        HiScoresCleared(kind);
        for (const int code : {1, 18, 5001})
            for (const char* mode : {"01", "02"})
                ReadHiScoreEntries(kind, code, mode);
    }
    return 0;
}
