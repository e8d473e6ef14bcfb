// The resource-library reader: any bytes are refused unless they are a sealed library whose
// digest matches. Each input is tried as it stands and sealed (its own seal, if any, taken off
// first), so that the check of the resource tree and the lookups behind it are reached too; an
// accepted library's resources are looked up and decoded.

// own
#include "core/pictures/library_seal.h"
#include "core/pictures/resource_library.h"
#include "fuzz/fuzz_support.h"

namespace {

void LoadAndLookUp(const std::string& path)
{
    const int handle = LoadResourceLibrary(path);
    if (handle == 0)
        return;
    LoadBitmapResource(handle, "CB001H");
    LoadCursorResource(handle, "HAND");
    QByteArray bytes;
    FindLibraryResource(handle, ResourceKind::Wave, "Won", &bytes);
    QImage picture;
    LoadJpegFromLibrary(picture, "BACKGROUND", path);
    FreeResourceLibrary(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LoadAndLookUp(WriteFuzzFile("ZUB.RGF", data, size));
    QByteArray resourceData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (resourceData.startsWith(kLibrarySealMagic))
        resourceData = resourceData.mid(kLibrarySealHeaderSize);
    const QByteArray sealed = SealLibrary(resourceData);
    LoadAndLookUp(WriteFuzzFile("SEALED.RGF", reinterpret_cast<const std::uint8_t*>(sealed.constData()),
                                static_cast<std::size_t>(sealed.size())));
    return 0;
}
