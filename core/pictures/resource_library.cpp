// own
#include "core/pictures/resource_library.h"
#include "core/pictures/jpeg_decoder.h"
#include "core/pictures/library_seal.h"
#include "core/files/safe_file.h"
#include "core/services/message_box.h"
#include "core/pictures/png_picture.h"
#include "core/services/services.h"
#include "core/settings/shared_tables.h"
#include "core/text/text_helpers.h"

// Qt
#include <QFile>
#include <QFileInfo>
#include <QResource>

// std
#include <algorithm>
#include <cctype>
#include <map>

namespace {

struct OpenResourceLibrary {
    QString path;       // canonical
    QString root;       // where its resources are mapped (":" + root + "/KIND/NAME")
    QByteArray sealed;  // the file's bytes; Qt reads the resources in place
    int uses = 0;
    const uchar* ResourceData() const
    {
        return reinterpret_cast<const uchar*>(sealed.constData()) + kLibrarySealHeaderSize;
    }
};

std::map<int, OpenResourceLibrary> g_openLibraries;
int g_nextLibraryHandle = 1;

// Names are stored in upper case; only ASCII letters change, as in the program's other lookups.
QString ResourcePathInLibrary(const OpenResourceLibrary& library, const std::string& kind, const std::string& name)
{
    std::string upper = kind + "/" + name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return c < 128 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c); });
    return ":" + library.root + "/" + QString::fromLatin1(upper);
}

// Opens, uses and closes a library for one lookup by file name.
template <typename Use>
bool WithResourceLibraryFile(const std::string& libraryFile, Use use)
{
    const int handle = LoadResourceLibrary(libraryFile);
    if (handle == 0)
        return false;
    const bool result = use(handle);
    FreeResourceLibrary(handle);
    return result;
}

}  // namespace

int LoadResourceLibrary(const std::string& path)
{
    const QFileInfo info(QString::fromLatin1(path));
    if (!info.isFile())
        return 0;
    const QString canonical = info.canonicalFilePath();
    for (auto& [handle, library] : g_openLibraries)
        if (library.path == canonical) {
            ++library.uses;
            return handle;
        }
    // The bytes registered are the bytes whose digest was checked: the file is read once, straight
    // into the one copy (the main library is the biggest file read at start), and Qt follows its
    // offsets only in that copy.
    OpenResourceLibrary library{canonical, {}, {}, 1};
    const int error = ReadFileInPieces(
        path, FileLinks::Follow, FileReadLimit::Picture,
        [&library](std::size_t size) { library.sealed.reserve(static_cast<qsizetype>(size)); },
        [&library](const char* piece, std::size_t length) { library.sealed.append(piece, static_cast<qsizetype>(length)); });
    if (error != 0)
        return 0;
    if (!SealedLibraryDataOffset(library.sealed) ||
        !ResourceDataIsSound(QByteArrayView(library.sealed).sliced(kLibrarySealHeaderSize)))
        return 0;
    const int handle = g_nextLibraryHandle++;
    library.root = QStringLiteral("/qv_library_%1").arg(handle);
    if (!QResource::registerResource(library.ResourceData(), library.root))
        return 0;
    g_openLibraries[handle] = std::move(library);
    return handle;
}

int LoadResourceLibraryOrReport(const std::string& path)
{
    const int handle = LoadResourceLibrary(path);
    if (handle == 0) {
        Services::Messages().Show("Can't find/load " + AsciiLower(path), ProgramTitle, MessageButtons::Ok, MessageIcon::None);
    }
    return handle;
}

void FreeResourceLibrary(int handle)
{
    const auto it = g_openLibraries.find(handle);
    if (it == g_openLibraries.end())
        return;
    if (--it->second.uses > 0)
        return;
    QResource::unregisterResource(it->second.ResourceData(), it->second.root);
    if (GetResourceLibrary() == handle)
        SetResourceLibrary(0);
    g_openLibraries.erase(it);
}

void SetResourceLibrary(int handle) { SetSharedInt(SharedInts::ResourceLibrary, handle); }
int GetResourceLibrary() { return GetSharedInt(SharedInts::ResourceLibrary); }

bool FindLibraryResource(int handle, const std::string& kind, const std::string& name, QByteArray* data)
{
    const auto it = g_openLibraries.find(handle);
    if (it == g_openLibraries.end() || name.empty())
        return false;
    const QString path = ResourcePathInLibrary(it->second, kind, name);
    if (!QFileInfo(path).isFile())
        return false;
    const QResource resource(path);
    if (data) {
        // An uncompressed resource is handed out as a view of the mapped library file: copy it, as
        // the library may be closed while the bytes are still in use.
        const QByteArray view = resource.uncompressedData();
        *data = QByteArray(view.constData(), view.size());
    }
    return true;
}

QImage LoadBitmapResource(int handle, const std::string& name)
{
    QByteArray bytes;
    if (!FindLibraryResource(handle, ResourceKind::Bitmap, name, &bytes))
        return {};
    const QImage image = DecodePng(bytes);
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

bool LoadImageResource(QImage& image, const std::string& name)
{
    QImage loaded = LoadBitmapResource(GetResourceLibrary(), name);
    if (loaded.isNull())
        return false;
    image = std::move(loaded);
    return true;
}

bool LoadBitmapFromLibrary(QImage& bitmap, const std::string& name, const std::string& libraryFile)
{
    return WithResourceLibraryFile(libraryFile, [&](int handle) {
        QImage loaded = LoadBitmapResource(handle, name);
        if (loaded.isNull())
            return false;
        bitmap = std::move(loaded);
        return true;
    });
}

bool LoadJpegFromLibrary(QImage& bitmap, const std::string& name, const std::string& libraryFile)
{
    return WithResourceLibraryFile(libraryFile, [&](int handle) {
        QByteArray bytes;
        if (!FindLibraryResource(handle, ResourceKind::RawData, name, &bytes))
            return false;
        QImage decoded;
        if (!DecodeJpeg(bytes, decoded))
            return false;
        bitmap = std::move(decoded);
        return true;
    });
}

bool LoadResourceToStream(const std::string& libraryFile, const std::string& name, const std::string& kind,
                          QByteArray& stream)
{
    stream.clear();
    return WithResourceLibraryFile(libraryFile,
                                   [&](int handle) { return FindLibraryResource(handle, kind, name, &stream); });
}

CursorPicture LoadCursorResource(int handle, const std::string& name)
{
    QByteArray bytes;
    CursorPicture cursor;
    if (!FindLibraryResource(handle, ResourceKind::Cursor, name, &bytes))
        return {};
    cursor.image = DecodePng(bytes);
    if (cursor.image.isNull())
        return {};
    cursor.hotSpot = QPoint(cursor.image.text("HotSpotX").toInt(), cursor.image.text("HotSpotY").toInt());
    cursor.image = cursor.image.convertToFormat(QImage::Format_ARGB32);
    return cursor;
}
