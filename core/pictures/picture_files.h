#pragma once
// Pictures read from files: table backgrounds, card backs and card-set sheets of the player's
// own. A name whose last three characters are "jpg" or "jpe", or whose last four are "jpeg" (in
// any case), is a JPEG picture decoded with libjpeg; any other name is a Windows bitmap (BMP).
// A name without a folder stands for DataFolder() + name + ".bmp".

// Qt
#include <QImage>
#include <QSize>

// std
#include <string>

// A bitmap's header can claim any size, and a few bytes of run-length codes can fill it: a
// 126-byte file could ask for a picture of 96 MB. Refused before decoding: more pixels than
// kMaxBmpPixels, or more than the file's bytes can describe. A run of one colour takes two bytes
// for at most 255 pixels, so no real file holds more than 128 pixels a byte; small pictures pass
// whatever their bytes.
inline constexpr long long kMaxBmpPixels = 64LL * 1024 * 1024;
inline constexpr long long kMaxBmpPixelsPerByte = 128;
inline constexpr long long kBmpPixelsWithoutRatio = 256LL * 256;
// Whether a bitmap of that size (as its header claims) from a file of that many bytes is decoded.
bool BmpSizeAllowed(const QSize& size, long long fileBytes);

// The path a picture name stands for (see above).
std::string PicturePath(const std::string& fileName);
bool IsJpegFileName(const std::string& fileName);

// The picture of a file by the name rule, or a null image when it is missing or does not load;
// no message.
QImage ReadPictureFile(const std::string& path);

// True when the picture file exists and loads; a load that fails gives false, never a message.
bool IsValidImageFile(const std::string& fileName);

// Loads an existing picture into `bitmap` (size and pixels). A missing file leaves the bitmap
// unchanged; a file that does not load shows "Image is not valid: " + the path and leaves it
// unchanged too.
void LoadBitmapFile(QImage& bitmap, const std::string& fileName);

// Loads a JPEG file, the name used as it stands; failure shows "Image is not valid: " + the path.
// True when the picture was loaded.
bool LoadJpegFile(QImage& bitmap, const std::string& fileName);
