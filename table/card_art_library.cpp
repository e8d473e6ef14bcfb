// own
#include "table/card_art_library.h"

namespace {

// Until the program's resource libraries are wired in, no library holds anything.
class ResourceCardArt : public ICardArtLibrary {
public:
    QImage MainLibraryBitmap(const std::string&) override { return {}; }
    bool CanOpenLibrary(const std::string&) override { return false; }
    QImage LibraryBitmap(const std::string&, const std::string&) override { return {}; }
    bool IsValidPictureFile(const std::string& path) override { return !LoadPictureFile(path).isNull(); }
    QImage LoadPictureFile(const std::string& path) override { return QImage(QString::fromLatin1(path)); }
};

ResourceCardArt g_resourceCardArt;
ICardArtLibrary* g_cardArt = nullptr;

}  // namespace

ICardArtLibrary& Services::CardArt() { return g_cardArt ? *g_cardArt : g_resourceCardArt; }

void Services::SetCardArt(ICardArtLibrary* library) { g_cardArt = library; }
