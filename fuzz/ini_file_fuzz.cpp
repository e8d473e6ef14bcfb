// The INI reader (Cfg.dat and the other key=value files): reads every section and key of any
// bytes, then writes one key and reads the result back.

// own
#include "core/files/ini_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteFuzzFile("Cfg.dat", data, size);
    IniFile ini(path);
    for (const std::string& section : ini.ReadSections()) {
        for (const auto& [key, value] : ini.ReadSectionValues(section)) {
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
        }
        ini.ReadSection(section);
    }
    ini.ReadInteger("Parameters", "Run_Exe", 0);
    if (ini.WriteString("Parameters", "Run_Exe", "12")) {
        const IniFile written(path);
        if (written.ReadInteger("Parameters", "Run_Exe", 0) != 12)
            std::abort();
    }
    return 0;
}
