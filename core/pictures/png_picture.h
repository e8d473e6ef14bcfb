#pragma once
// PNG pictures from memory: the resource library's pictures and cursors, and the skins.

// Qt
#include <QByteArray>
#include <QImage>

// A PNG picture from memory (the resource library's pictures, cursors and skins), or a null image.
// Refused before decoding: a chunk that claims more bytes than follow it (libpng takes a chunk's
// declared length before it reads the chunk, so a few bytes could ask for gigabytes), and a
// header that claims more than kMaxPngPixels.
inline constexpr long long kMaxPngPixels = 64LL * 1024 * 1024;
QImage DecodePng(const QByteArray& bytes);
