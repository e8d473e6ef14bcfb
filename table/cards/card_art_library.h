#pragma once
// Where the table's pictures come from: the main image library (loaded at start-up) and the
// add-on libraries in the folder "plus" beside the program, opened by file name when needed. The
// card images reach the libraries and picture files only through this interface, so that tests can serve pictures
// of their own; the default reads the resource libraries.

// Qt
#include <QImage>

// std
#include <string>

// The add-on libraries, relative to the program folder.
inline constexpr char ExtraLargeLibraryFile[] = "plus/zubadd.rgf";
inline constexpr char AddOnCardSetLibraryFile[] = "plus/c01.rgf";
inline constexpr char AddOnDeckLibraryFile[] = "plus/d01.rgf";
inline constexpr char AddOnBackgroundLibraryFile[] = "plus/b01.rgf";

class ICardArtLibrary {
public:
    virtual ~ICardArtLibrary() = default;
    // The named bitmap of the main image library; a null image when it has none (or no library is
    // loaded).
    virtual QImage MainLibraryBitmap(const std::string& name) = 0;
    // Whether an add-on library (relative to the program folder) can be opened.
    virtual bool CanOpenLibrary(const std::string& libraryFile) = 0;
    // The named bitmap of an add-on library; a null image when the library or the bitmap is missing.
    virtual QImage LibraryBitmap(const std::string& libraryFile, const std::string& name) = 0;
    // The named JPEG picture stored as raw data in an add-on library; a null image when the
    // library or the resource is missing or the data is not a picture.
    virtual QImage LibraryJpeg(const std::string& libraryFile, const std::string& name) = 0;
    // Picture files of the player's own (card-set sheets, backs), by full path: whether the file
    // exists and loads, and its picture (a null image when it does not load).
    virtual bool IsValidPictureFile(const std::string& path) = 0;
    virtual QImage LoadPictureFile(const std::string& path) = 0;
};

namespace Services {
ICardArtLibrary& CardArt();
// Installs a picture source; nullptr puts the resource libraries back. The caller keeps ownership.
void SetCardArt(ICardArtLibrary* library);
}  // namespace Services
