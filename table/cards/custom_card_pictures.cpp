// own
#include "table/cards/custom_card_pictures.h"
#include "core/files/data_folder.h"
#include "core/text/record_name.h"
#include "core/files/safe_file.h"
#include "platform/canvas.h"
#include "table/cards/card_sets.h"

// Qt
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

bool SaveCustomPictureFile(const std::string& name, const std::string& folder, const std::string& path,
                           const QImage& picture, std::string& error)
{
    if (const auto problem = CustomPictureNameProblem(name)) {
        error = *problem;
        return false;
    }
    QDir().mkpath(QString::fromLatin1(folder));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    std::string reason;
    RemoveStaleTemporaryFiles(path);
    if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) {
        reason = "the picture cannot be written as a bitmap";
    } else if (WriteFileAtomically(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                   &reason)) {
        return true;
    }
    error = "Error saving the file: " + path + "\r" + reason;
    return false;
}

// False for the empty path of a name that has no file.
bool CustomPictureFileExists(const std::string& path)
{
    return !path.empty() && QFileInfo::exists(QString::fromLatin1(path));
}

}  // namespace

std::optional<std::string> CustomPictureNameProblem(const std::string& name)
{
    if (name.size() > CustomPictureNameWidth)
        return "The name has more than " + std::to_string(CustomPictureNameWidth) + " characters.";
    if (const auto problem = RecordNameProblem(name))
        return "This name cannot be used. " + *problem;
    return std::nullopt;
}

QPoint CardSetSheetCell(int faceIndex)
{
    const int suit = faceIndex / 13;
    const int rank = faceIndex % 13 + 1;
    return {(rank - 1) % 5, 3 * suit + (rank - 1) / 5};
}

QSize CardSetSheetSize(QSize card) { return {5 * card.width(), 12 * card.height()}; }

QImage BuildCardSetSheet(const std::array<Bitmap, 53>& faces, QSize card)
{
    const QSize size = CardSetSheetSize(card);
    QImage sheet(size, QImage::Format_RGB32);
    sheet.fill(ColourSilver);
    QPainter painter(&sheet);
    for (int index = 0; index < 52; ++index) {
        const QPoint cell = CardSetSheetCell(index);
        const QImage& face = faces[static_cast<std::size_t>(index)].Image();
        if (!face.isNull())
            painter.drawImage(QPoint(cell.x() * card.width(), cell.y() * card.height()), face, QRect(QPoint(0, 0), card));
    }
    return sheet;
}

bool CustomCardSetExists(const std::string& name) { return CustomPictureFileExists(CustomCardSetPath(name)); }

bool CustomDeckExists(const std::string& name) { return CustomPictureFileExists(CustomDeckPath(name)); }

bool SaveCustomCardSet(const std::string& name, const QImage& sheet, std::string& error)
{
    return SaveCustomPictureFile(name, DataFolder() + "custom card sets", CustomCardSetPath(name), sheet, error);
}

bool SaveCustomDeck(const std::string& name, const QImage& back, std::string& error)
{
    return SaveCustomPictureFile(name, DataFolder() + "custom decks", CustomDeckPath(name), back, error);
}
