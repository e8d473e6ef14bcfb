#pragma once
// PNG pictures from memory: the resource library's pictures and cursors, and the skins.

// Qt
#include <QByteArray>
#include <QImage>
#include <QString>

// A PNG picture from memory (the resource library's pictures, cursors and skins), or a null image.
// Refused before decoding: a chunk that claims more bytes than follow it (libpng takes a chunk's
// declared length before it reads the chunk, so a few bytes could ask for gigabytes), and a
// header that claims more than kMaxPngPixels.
inline constexpr long long kMaxPngPixels = 64LL * 1024 * 1024;
QImage DecodePng(const QByteArray& bytes);

// A PNG file (or a Qt resource) read as PNG, or a null image. Like DecodePng it never asks Qt's
// image-format plugins: a reader left to detect the format loads every one of them to ask whether
// it reads PNG, before it falls back on Qt's own PNG reader.
QImage ReadPngFile(const QString& path);
