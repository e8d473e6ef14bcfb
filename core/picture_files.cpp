// own
#include "core/picture_files.h"
#include "core/data_folder.h"
#include "core/jpeg_decoder.h"
#include "core/message_box.h"

// Qt
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

// std
#include <algorithm>
#include <cctype>

namespace {

std::string PictureNameLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c < 128 ? static_cast<char>(std::tolower(c)) : static_cast<char>(c); });
    return text;
}

bool PictureNameEndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void ShowPictureNotValid(const std::string& path) { ShowInfo("Image is not valid: " + path); }

}  // namespace

QImage ReadPictureFile(const std::string& path)
{
    const QString qpath = QString::fromLatin1(path);
    if (IsJpegFileName(path)) {
        QFile file(qpath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QImage picture;
        DecodeJpeg(file.readAll(), picture);
        return picture;
    }
    // Only the BMP reader: a file that is something else under a bitmap's name is not valid.
    QImageReader reader(qpath, "bmp");
    reader.setDecideFormatFromContent(false);
    const QImage picture = reader.read();
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

bool IsJpegFileName(const std::string& fileName)
{
    const std::string lower = PictureNameLower(fileName);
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
    QFile file(QString::fromLatin1(fileName));
    QImage picture;
    if (!file.open(QIODevice::ReadOnly) || !DecodeJpeg(file.readAll(), picture)) {
        ShowPictureNotValid(fileName);
        return false;
    }
    bitmap = std::move(picture);
    return true;
}
