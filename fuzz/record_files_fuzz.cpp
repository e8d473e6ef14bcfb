// The sectioned record files and the readers of the statistics, the game log and the progress
// records: block search, section reads, in-place and whole rewrites of any bytes.

// own
#include "core/files/data_folder.h"
#include "core/files/section_file.h"
#include "fuzz/fuzz_support.h"
#include "records/game_log/game_log.h"
#include "records/statistics/progress_file.h"
#include "records/statistics/stat_store.h"

// std
#include <charconv>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The statistics reader finds Stat.dat in the data folder: the fuzzing folder.
    static const bool dataFolderSet = (SetDataFolder(FuzzFolder()), true);
    (void)dataFolderSet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = WriteFuzzFile("Stat.dat", data, size);

    std::vector<std::string> sections;
    ListSections(path, sections);
    sections.push_back("0018");
    {
        SectionFileHandle handle(path);
        std::int64_t offset = 0;
        FindInFile(&handle, path, "[0018]", offset);
        for (const std::string& section : sections) {
            std::vector<std::string> keys;
            ReadSectionKeys(path, section, keys);
            keys.push_back("Bob");
            std::vector<std::string> values;
            ReadSectionValues(path, section, keys, values, {});
            for (const std::string& key : keys) {
                std::string value;
                ReadSectionValue(&handle, path, section, value, ZeroGameStatRecord, key);
                GameStatRecord record;
                ParseGameStatRecord(value, record);
                int code = 0;
                if (section.size() == 4 && std::from_chars(section.data(), section.data() + 4, code).ec == std::errc())
                    ReadGameStatistics(&handle, code, key);
            }
        }
    }
    // The game log's lines and the progress records made from them.
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        ReadGameLogKey(line);
        GameLogGameCode(line);
        start = end + 1;
    }
    ProgressRecordsFromLog(bytes, "Bob");

    // Writes: in place at equal length, a longer value, a new section, a replaced column.
    WriteSectionValue(path, sections.front(), "Bob", ZeroGameStatRecord);
    WriteSectionValue(path, "0018", "Bob", "1");
    WriteSectionInPlace(path, sections.front(), {"Bob", "Ann"}, {"000001", "000002"});
    ReplaceColumnInFile(path, 3, "0", nullptr, "12");
    AppendToRecordFile(path, "line\r\n", true);
    return 0;
}
