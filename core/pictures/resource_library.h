#pragma once
// The resource libraries beside the program: the main image library "ZUB.RGF", loaded once at
// start-up, and add-on libraries opened by file name when needed. A library is a Qt binary
// resource file sealed with its digest (core/pictures/library_seal.h); loading checks the digest, then
// registers it under a root of its own, and its resources are found by kind ("BITMAP", "WAVE",
// "RCDATA", "CURSOR") and name, the name matched without regard to case.
//
// A handle is a small positive number; 0 stands for no library (the program's own module, which
// holds no resources of these kinds).

// Qt
#include <QByteArray>
#include <QImage>
#include <QPoint>

// std
#include <string>

namespace ResourceKind {
inline constexpr const char* Bitmap = "BITMAP";
inline constexpr const char* Wave = "WAVE";
inline constexpr const char* RawData = "RCDATA";
inline constexpr const char* Cursor = "CURSOR";
}  // namespace ResourceKind

// The main library's file name and the extra-large add-on's, relative to the program folder
// (ProgramFolder(), core/files/data_folder.h).
inline constexpr const char* kMainLibraryFile = "ZUB.RGF";
inline constexpr const char* kExtraLargeLibraryFile = "plus/zubadd.rgf";

// Opens a library file; 0 when it is missing, not a library or damaged (its digest differs). Opening a file that is open
// already gives its handle again and counts the use.
int LoadResourceLibrary(const std::string& path);
// As LoadResourceLibrary, and on failure shows "Can't find/load " + the path in lower case in a
// plain message box.
int LoadResourceLibraryOrReport(const std::string& path);
// Ends one use of a library; the last use unregisters it. 0 and unknown handles are ignored.
void FreeResourceLibrary(int handle);

// The main library's handle, kept in SharedInts::ResourceLibrary (0 until start-up has loaded
// it).
void SetResourceLibrary(int handle);
int GetResourceLibrary();

// True when the library holds a resource of that kind and name; its bytes go to `data`.
bool FindLibraryResource(int handle, const std::string& kind, const std::string& name, QByteArray* data = nullptr);

// The named bitmap of a library as an opaque 32-bit image; a null image when there is none.
QImage LoadBitmapResource(int handle, const std::string& name);
// The named bitmap of the main library into `image`; false (image untouched) when missing.
bool LoadImageResource(QImage& image, const std::string& name);
// Opens the library file (a full path), gives `bitmap` the named bitmap and closes the library
// again; true when the bitmap then holds a picture.
bool LoadBitmapFromLibrary(QImage& bitmap, const std::string& name, const std::string& libraryFile);
// The same with a JPEG picture stored as raw data; false when the resource is missing or is not
// a picture.
bool LoadJpegFromLibrary(QImage& bitmap, const std::string& name, const std::string& libraryFile);
// Copies the resource of that name and kind into `stream` (emptied first); true when found.
bool LoadResourceToStream(const std::string& libraryFile, const std::string& name, const std::string& kind,
                          QByteArray& stream);

// A cursor picture with its hot spot; a null image when the library has no such cursor.
struct CursorPicture {
    QImage image;
    QPoint hotSpot;
};
CursorPicture LoadCursorResource(int handle, const std::string& name);
