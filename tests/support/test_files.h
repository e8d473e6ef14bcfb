#pragma once
// Files a test lays out on disk: a text written whole and a small picture of one colour, each with
// the folders above it made first.

// Qt
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

// std
#include <gtest/gtest.h>
#include <string>

inline void WriteTestFile(const std::string& path, const std::string& text)
{
    QDir().mkpath(QFileInfo(QString::fromLatin1(path)).path());
    QFile file(QString::fromLatin1(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    file.write(text.c_str(), static_cast<qint64>(text.size()));
}

// A PNG picture of width x height in one colour; returns the path.
inline std::string WriteTestPicture(const std::string& path, int width = 8, int height = 8,
                                    QRgb colour = QColor(Qt::darkCyan).rgb())
{
    QDir().mkpath(QFileInfo(QString::fromLatin1(path)).path());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    EXPECT_TRUE(picture.save(QString::fromLatin1(path), "PNG")) << path;
    return path;
}
