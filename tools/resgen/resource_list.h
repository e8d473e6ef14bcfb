#pragma once
// The resources of one library part as the generator writes them: each picture or blob is saved
// as a file in the output folder, and the list becomes a Qt resource collection (.qrc) that rcc
// turns into the library. Names are stored in upper case: the program matches them without
// regard to case by upper-casing the name it asks for.

// Qt
#include <QByteArray>
#include <QImage>
#include <QString>

// std
#include <utility>
#include <vector>

class ResourceList {
public:
    explicit ResourceList(QString outputFolder);

    // A bitmap resource, stored as PNG. Opaque pictures are saved without alpha.
    void AddBitmap(const QString& name, const QImage& image);
    // A cursor: a picture with alpha and its hot spot (kept as PNG text keys).
    void AddCursor(const QString& name, const QImage& image, QPoint hotSpot);
    // Any other kind (WAVE, RCDATA): the bytes as they are.
    void AddData(const QString& kind, const QString& name, const QByteArray& data, const QString& extension);

    // Writes the collection; false (with a message on standard error) when a file fails.
    bool WriteQrc(const QString& qrcFileName) const;
    bool Failed() const { return failed_; }
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    QString Store(const QString& kind, const QString& name, const QString& extension);
    bool SaveBytes(const QString& path, const QByteArray& data);

    QString folder_;
    std::vector<std::pair<QString, QString>> entries_;  // alias, file name
    bool failed_ = false;
};
