// The data-folder pointer (zub_fold.dat in the configuration folder): from any bytes the run gets a
// data folder it can use, or the default one with a message. A folder the pointer names may be
// created, so an absolute path in the input is moved into the fuzzing folder and ".." is taken
// out: the fuzzing never writes outside its folder.

// own
#include "core/files/data_folder.h"
#include "fuzz/fuzz_support.h"

// std
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool rootsSet = [] {
        FolderRoots roots;
        roots.config = FuzzFolder() + "config/";
        roots.appData = FuzzFolder() + "share/";
        roots.documents = FuzzFolder() + "documents/";
        roots.program = FuzzFolder() + "program/";
        SetFolderRoots(roots);
        WriteDataFolderPointer("");
        return true;
    }();
    (void)rootsSet;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (auto at = bytes.find(".."); at != std::string::npos; at = bytes.find("..", at))
        bytes[at + 1] = '_';
    // Only a first line that begins with "/" names an absolute folder.
    const std::string contained = !bytes.empty() && bytes[0] == '/' ? FuzzFolder() + "named" + bytes : bytes;
    const std::string pointer = DataFolderPointerFile();
    WriteFuzzFile(pointer.substr(FuzzFolder().size()), reinterpret_cast<const std::uint8_t*>(contained.data()),
                  contained.size());
    const std::string folder = GetDataFolder();
    if (folder.empty() || folder.back() != '/')
        std::abort();
    return 0;
}
