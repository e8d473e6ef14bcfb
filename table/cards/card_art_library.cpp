// own
#include "table/cards/card_art_library.h"
#include "core/files/data_folder.h"
#include "core/pictures/picture_files.h"
#include "core/pictures/resource_library.h"

namespace {

// The resource libraries beside the program and the player's picture files.
class ResourceCardArt : public ICardArtLibrary {
public:
    QImage MainLibraryBitmap(const std::string& name) override
    {
        return LoadBitmapResource(GetResourceLibrary(), name);
    }
    bool CanOpenLibrary(const std::string& libraryFile) override
    {
        const int handle = LoadResourceLibrary(ProgramFolder() + libraryFile);
        FreeResourceLibrary(handle);
        return handle != 0;
    }
    QImage LibraryBitmap(const std::string& libraryFile, const std::string& name) override
    {
        QImage picture;
        LoadBitmapFromLibrary(picture, name, ProgramFolder() + libraryFile);
        return picture;
    }
    QImage LibraryJpeg(const std::string& libraryFile, const std::string& name) override
    {
        QImage picture;
        LoadJpegFromLibrary(picture, name, ProgramFolder() + libraryFile);
        return picture;
    }
    bool IsValidPictureFile(const std::string& path) override { return IsValidImageFile(path); }
    QImage LoadPictureFile(const std::string& path) override { return ReadPictureFile(path); }
};

ResourceCardArt g_resourceCardArt;
ICardArtLibrary* g_cardArt = nullptr;

}  // namespace

ICardArtLibrary& Services::CardArt() { return g_cardArt ? *g_cardArt : g_resourceCardArt; }

void Services::SetCardArt(ICardArtLibrary* library) { g_cardArt = library; }
