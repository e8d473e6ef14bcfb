// The JPEG decoder: any bytes decode to a picture within the size limit or are refused.

// own
#include "core/pictures/jpeg_decoder.h"

// std
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QImage picture;
    const bool decoded =
        DecodeJpeg(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), picture);
    if (decoded && (picture.isNull() || static_cast<long long>(picture.width()) * picture.height() > kMaxJpegPixels))
        std::abort();
    return 0;
}
