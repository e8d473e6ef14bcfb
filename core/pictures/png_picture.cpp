// own
#include "core/pictures/png_picture.h"

// Qt
#include <QBuffer>
#include <QFile>
#include <QImageReader>

// std
#include <cstdint>

namespace {

std::uint32_t PngBig32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool PngChunksFit(const QByteArray& bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.startsWith(signature))
        return false;
    qsizetype at = signature.size();
    bool first = true;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = PngBig32(bytes, at);
        const QByteArray type = bytes.mid(at + 4, 4);
        // The data and its 4-byte check follow the chunk's head.
        if (length > 0x7fffffffu || static_cast<qsizetype>(length) + 4 > bytes.size() - at - 8)
            return false;
        if (first) {
            if (type != "IHDR" || length < 8)
                return false;
            // Two 32-bit sides: their product fits in 64 unsigned bits.
            const std::uint64_t pixels = static_cast<std::uint64_t>(PngBig32(bytes, at + 8)) *
                                         static_cast<std::uint64_t>(PngBig32(bytes, at + 12));
            if (pixels == 0 || pixels > static_cast<std::uint64_t>(kMaxPngPixels))
                return false;
            first = false;
        }
        if (type == "IEND")
            return true;
        at += 8 + static_cast<qsizetype>(length) + 4;
    }
    return false;
}

// Reads with Qt's own PNG reader: the format named and not detected, so that no image-format
// plugin is loaded (each plugin would be loaded to ask whether it reads PNG).
QImage ReadAsPng(QIODevice& device)
{
    QImageReader reader(&device, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QImage DecodePng(const QByteArray& bytes)
{
    if (!PngChunksFit(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return ReadAsPng(buffer);
}

QImage ReadPngFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadAsPng(file);
}

