// own
#include "resource_list.h"

// Qt
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

// std
#include <cstdio>

ResourceList::ResourceList(QString outputFolder) : folder_(std::move(outputFolder)) { QDir().mkpath(folder_); }

QString ResourceList::Store(const QString& kind, const QString& name, const QString& extension)
{
    const QString alias = kind.toUpper() + "/" + name.toUpper();
    const QString file = kind.toUpper() + "_" + name.toUpper() + "." + extension;
    entries_.emplace_back(alias, file);
    return folder_ + "/" + file;
}

bool ResourceList::SaveBytes(const QString& path, const QByteArray& data)
{
    // Unchanged files keep their time stamp, so a rerun does not make rcc look new to anyone.
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == data)
        return true;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        std::fprintf(stderr, "qv_resgen: cannot write %s\n", qPrintable(path));
        failed_ = true;
        return false;
    }
    return true;
}

void ResourceList::AddBitmap(const QString& name, const QImage& image)
{
    const QString path = Store("BITMAP", name, "png");
    QImage opaque = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(opaque)) {
        std::fprintf(stderr, "qv_resgen: cannot encode %s\n", qPrintable(name));
        failed_ = true;
        return;
    }
    SaveBytes(path, bytes);
}

void ResourceList::AddCursor(const QString& name, const QImage& image, QPoint hotSpot)
{
    const QString path = Store("CURSOR", name, "png");
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    copy.setText("HotSpotX", QString::number(hotSpot.x()));
    copy.setText("HotSpotY", QString::number(hotSpot.y()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    copy.save(&buffer, "png");
    SaveBytes(path, bytes);
}

void ResourceList::AddData(const QString& kind, const QString& name, const QByteArray& data, const QString& extension)
{
    SaveBytes(Store(kind, name, extension), data);
}

bool ResourceList::WriteQrc(const QString& qrcFileName) const
{
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto& [alias, file] : entries_)
        text += "  <file alias=\"" + alias.toUtf8() + "\">" + file.toUtf8() + "</file>\n";
    text += "</qresource>\n</RCC>\n";
    QSaveFile out(folder_ + "/" + qrcFileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "qv_resgen: cannot write %s\n", qPrintable(qrcFileName));
        return false;
    }
    return !failed_;
}
