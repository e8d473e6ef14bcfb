// own
#include "table/cards/card_art_library.h"
#include "core/files/data_folder.h"
#include "core/pictures/picture_files.h"
#include "core/pictures/resource_library.h"

// std
#include <algorithm>
#include <deque>
#include <utility>

namespace {

// The small pictures of the main library last asked for, decoded: the place holders and marks are
// drawn again at every deal, and decoding their PNG data each time costs more than the rest of
// drawing them. A library's handle is never given to another library, and its data never changes,
// so a picture is kept for as long as its library is the main one. Pictures are shared (QImage
// copies on write): a caller changing its copy leaves the kept one alone.
class SmallPictureCache {
public:
    QImage Find(int library, const std::string& name)
    {
        if (library != library_) {
            kept_.clear();
            library_ = library;
        }
        const auto found = std::find_if(kept_.begin(), kept_.end(), [&name](const auto& kept) { return kept.first == name; });
        return found != kept_.end() ? found->second : QImage();
    }
    void Keep(const std::string& name, const QImage& picture)
    {
        if (picture.isNull() || static_cast<long long>(picture.width()) * picture.height() > kLargestKeptPixels)
            return;
        if (kept_.size() >= kMostKept)
            kept_.pop_front();
        kept_.emplace_back(name, picture);
    }

private:
    // A few card-sized pictures (the largest card size's place holder is 102 by 138 pixels).
    static constexpr long long kLargestKeptPixels = 160LL * 200;
    static constexpr std::size_t kMostKept = 24;
    int library_ = 0;
    std::deque<std::pair<std::string, QImage>> kept_;
};

// The resource libraries beside the program and the player's picture files.
class ResourceCardArt : public ICardArtLibrary {
public:
    QImage MainLibraryBitmap(const std::string& name) override
    {
        const int library = GetResourceLibrary();
        QImage picture = smallPictures_.Find(library, name);
        if (!picture.isNull())
            return picture;
        picture = LoadBitmapResource(library, name);
        smallPictures_.Keep(name, picture);
        return picture;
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

private:
    SmallPictureCache smallPictures_;
};

ResourceCardArt g_resourceCardArt;
ICardArtLibrary* g_cardArt = nullptr;

}  // namespace

ICardArtLibrary& Services::CardArt() { return g_cardArt ? *g_cardArt : g_resourceCardArt; }

void Services::SetCardArt(ICardArtLibrary* library) { g_cardArt = library; }
