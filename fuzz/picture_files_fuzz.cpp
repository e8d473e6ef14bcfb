// The player's picture files: any bytes under a bitmap's name and under a JPEG's name load or are
// refused with the "Image is not valid" message.

// own
#include "core/pictures/picture_files.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const char* name : {"back.bmp", "table.jpg"}) {
        const std::string path = WriteFuzzFile(name, data, size);
        IsValidImageFile(path);
        QImage bitmap(2, 2, QImage::Format_RGB32);
        LoadBitmapFile(bitmap, path);
    }
    return 0;
}
