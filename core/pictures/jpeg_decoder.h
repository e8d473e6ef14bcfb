#pragma once
// JPEG pictures decoded with libjpeg (best quality, 24-bit colour). Damaged or hostile data is
// refused, never followed: a decoding error, a picture that ends early or one too large to hold
// gives false and leaves the target untouched.

// Qt
#include <QByteArray>
#include <QImage>

// Pictures above this many pixels are refused (a header can claim 65535 x 65535).
inline constexpr long long kMaxJpegPixels = 64LL * 1024 * 1024;
// Nor can a picture hold more pixels than its bytes can describe: every 8 x 8 block of every
// colour component takes at least one bit, so one byte stands for at most 512 pixels. A header
// that claims four times that is refused before anything is decoded; small pictures are spared.
inline constexpr long long kMaxJpegPixelsPerByte = 2048;
inline constexpr long long kJpegPixelsWithoutRatio = 256LL * 256;
// The most memory libjpeg may take for one picture: a progressive picture of the largest size
// keeps two bytes per pixel and colour component, and the decoder needs some working space.
inline constexpr long kMaxJpegDecoderMemory = static_cast<long>(kMaxJpegPixels * 3 * 2 + 64L * 1024 * 1024);

bool DecodeJpeg(const QByteArray& data, QImage& picture);
