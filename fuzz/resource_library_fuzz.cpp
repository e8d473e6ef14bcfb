// The resource-library reader: any bytes are refused unless they are a sealed library whose
// digest matches; an accepted library's resources are looked up and decoded.

// own
#include "core/resource_library.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = WriteFuzzFile("ZUB.RGF", data, size);
    const int handle = LoadResourceLibrary(path);
    if (handle == 0)
        return 0;
    LoadBitmapResource(handle, "CB001H");
    LoadCursorResource(handle, "HAND");
    QByteArray bytes;
    FindLibraryResource(handle, ResourceKind::Wave, "Won", &bytes);
    QImage picture;
    LoadJpegFromLibrary(picture, "BACKGROUND", path);
    FreeResourceLibrary(handle);
    return 0;
}
