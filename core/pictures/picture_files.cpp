// own
#include "core/pictures/picture_files.h"
#include "core/files/data_folder.h"
#include "core/pictures/jpeg_decoder.h"
#include "core/services/message_box.h"
#include "core/files/safe_file.h"
#include "core/text/text_helpers.h"

// Qt
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

// std
#include <utility>

namespace {

bool PictureNameEndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void ShowPictureNotValid(const std::string& path) { ShowInfo("Image is not valid: " + path); }

}  // namespace

bool BmpSizeAllowed(const QSize& size, long long fileBytes)
{
    if (!size.isValid() || size.isEmpty())
        return false;
    const long long pixels = static_cast<long long>(size.width()) * size.height();
    return pixels <= kMaxBmpPixels && pixels <= kMaxBmpPixelsPerByte * fileBytes + kBmpPixelsWithoutRatio;
}

namespace {

QImage DecodePictureBytes(const std::string& path, const QByteArray& data)
{
    if (IsJpegFileName(path)) {
        QImage picture;
        DecodeJpeg(data, picture);
        return picture;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // Only the BMP reader: a file that is something else under a bitmap's name is not valid.
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    // The size its header claims is looked at before anything is decoded.
    if (!BmpSizeAllowed(reader.size(), data.size()))
        return {};
    const QImage picture = reader.read();
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

// The last picture decoded, with the bytes it came from: a load checks a picture and then takes
// it, and the second look costs a read and a comparison instead of another decoding.
struct LastDecodedPicture {
    std::string path;
    QByteArray bytes;
    QImage picture;
};

LastDecodedPicture& LastPicture()
{
    static LastDecodedPicture last;
    return last;
}

}  // namespace

QImage ReadPictureFile(const std::string& path)
{
    const auto bytes = ReadFileBytes(path, FileLinks::Follow, FileReadLimit::Picture);
    if (!bytes)
        return {};
    QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    LastDecodedPicture& last = LastPicture();
    if (last.path == path && last.bytes == data)
        return last.picture;
    QImage picture = DecodePictureBytes(path, data);
    last = {path, std::move(data), picture};
    return picture;
}

bool IsJpegFileName(const std::string& fileName)
{
    const std::string lower = AsciiLower(fileName);
    return PictureNameEndsWith(lower, "jpg") || PictureNameEndsWith(lower, "jpe") || PictureNameEndsWith(lower, "jpeg");
}

std::string PicturePath(const std::string& fileName)
{
    if (fileName.find('/') != std::string::npos || fileName.find('\\') != std::string::npos)
        return fileName;
    std::string folder = DataFolder();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + fileName + ".bmp";
}

bool IsValidImageFile(const std::string& fileName)
{
    const std::string path = PicturePath(fileName);
    if (!QFileInfo(QString::fromLatin1(path)).isFile())
        return false;
    return !ReadPictureFile(path).isNull();
}

void LoadBitmapFile(QImage& bitmap, const std::string& fileName)
{
    const std::string path = PicturePath(fileName);
    if (!QFileInfo(QString::fromLatin1(path)).isFile())
        return;
    QImage picture = ReadPictureFile(path);
    if (picture.isNull()) {
        ShowPictureNotValid(path);
        return;
    }
    bitmap = std::move(picture);
}

bool LoadJpegFile(QImage& bitmap, const std::string& fileName)
{
    const auto bytes = ReadFileBytes(fileName, FileLinks::Follow, FileReadLimit::Picture);
    QImage picture;
    if (!bytes || !DecodeJpeg(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), picture)) {
        ShowPictureNotValid(fileName);
        return false;
    }
    bitmap = std::move(picture);
    return true;
}
