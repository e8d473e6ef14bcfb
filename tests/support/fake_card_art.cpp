// own
#include "tests/support/fake_card_art.h"

// Qt
#include <QFileInfo>
#include <QPainter>

ScopedFakeCardArt::ScopedFakeCardArt() { Services::SetCardArt(this); }
ScopedFakeCardArt::~ScopedFakeCardArt() { Services::SetCardArt(nullptr); }

QImage FakeCardArt::MainLibraryBitmap(const std::string& name)
{
    requests.push_back(name);
    const auto it = mainLibrary.find(name);
    return it == mainLibrary.end() ? QImage() : it->second;
}

bool FakeCardArt::CanOpenLibrary(const std::string& libraryFile) { return addOnLibraries.count(libraryFile) > 0; }

QImage FakeCardArt::LibraryBitmap(const std::string& libraryFile, const std::string& name)
{
    requests.push_back(libraryFile + ":" + name);
    const auto library = addOnLibraries.find(libraryFile);
    if (library == addOnLibraries.end())
        return {};
    const auto it = library->second.find(name);
    return it == library->second.end() ? QImage() : it->second;
}

QImage FakeCardArt::LibraryJpeg(const std::string& libraryFile, const std::string& name)
{
    return LibraryBitmap(libraryFile, name);
}

bool FakeCardArt::IsValidPictureFile(const std::string& path) { return !LoadPictureFile(path).isNull(); }

QImage FakeCardArt::LoadPictureFile(const std::string& path)
{
    if (path.empty() || !QFileInfo(QString::fromLatin1(path)).isFile())
        return {};
    return QImage(QString::fromLatin1(path));
}

void FakeArtCardSize(char size, int& width, int& height)
{
    switch (size) {
        case 'N':
            width = 49, height = 66;
            break;
        case 'M':
            width = 59, height = 80;
            break;
        case 'S':
            width = 85, height = 115;
            break;
        case 'X':
            width = 102, height = 138;
            break;
        default:
            width = 71, height = 96;
    }
}

QRgb FakeFaceColour(int tag, char size, int suit, int rank)
{
    const int sizeIndex = static_cast<int>(std::string("NMBSX").find(size));
    return qRgb(40 + suit * 50 + sizeIndex * 5, 20 + rank * 15, (tag * 37) % 256);
}

QImage FakeSuitStrip(int tag, char size, int suit)
{
    int w = 0, h = 0;
    FakeArtCardSize(size, w, h);
    QImage strip(5 * w, 3 * h, QImage::Format_RGB32);
    strip.fill(0xFFFFFFFFu);
    for (int k = 0; k < 13; ++k) {
        const int x = (k % 5) * w;
        const int y = (k / 5) * h;
        QPainter painter(&strip);
        painter.fillRect(x, y, w, h, QColor(FakeFaceColour(tag, size, suit, k + 1)));
        painter.end();
        strip.setPixel(x, y, FakeFaceTopLeft);
        strip.setPixel(x + w - 1, y, FakeFaceTopRight);
        strip.setPixel(x, y + h - 1, FakeFaceBottomLeft);
        strip.setPixel(x + w - 1, y + h - 1, FakeFaceBottomRight);
    }
    return strip;
}

QImage FakeCardSheet(int tag, char size)
{
    int w = 0, h = 0;
    FakeArtCardSize(size, w, h);
    QImage sheet(5 * w, 12 * h, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int suit = 0; suit < 4; ++suit)
        painter.drawImage(0, suit * 3 * h, FakeSuitStrip(tag, size, suit));
    painter.end();
    return sheet;
}

QImage FakeMarkedPicture(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    picture.setPixel(0, 0, FakeFaceTopLeft);
    picture.setPixel(width - 1, 0, FakeFaceTopRight);
    picture.setPixel(0, height - 1, FakeFaceBottomLeft);
    picture.setPixel(width - 1, height - 1, FakeFaceBottomRight);
    return picture;
}

void FakeCardArt::AddStandardArt(const std::vector<std::string>& sets, const std::vector<std::string>& backs)
{
    // Drawing the art takes a while; every test with the same sets and backs shares one drawing.
    static std::map<std::pair<std::vector<std::string>, std::vector<std::string>>, FakeCardArt> drawn;
    const auto key = std::make_pair(sets, backs);
    auto it = drawn.find(key);
    if (it == drawn.end()) {
        it = drawn.emplace(key, FakeCardArt()).first;
        it->second.DrawStandardArt(sets, backs);
    }
    for (const auto& [name, picture] : it->second.mainLibrary)
        mainLibrary[name] = picture;
    for (const auto& [file, pictures] : it->second.addOnLibraries)
        for (const auto& [name, picture] : pictures)
            addOnLibraries[file][name] = picture;
}

void FakeCardArt::DrawStandardArt(const std::vector<std::string>& sets, const std::vector<std::string>& backs)
{
    const char suits[] = {'H', 'D', 'C', 'S'};
    const char* placeholderCodes[] = {"_WASTE", "004", "022",      "005", "008", "010", "012", "013",
                                      "014",    "015", "016",      "017", "018", "019", "020", "006",
                                      "003",    "011", "_TABLEAU", "001", "009", "021"};
    for (char size : FakeArtSizes) {
        int w = 0, h = 0;
        FakeArtCardSize(size, w, h);
        const std::string s(1, size);
        for (const std::string& set : sets)
            for (int suit = 0; suit < 4; ++suit)
                mainLibrary["C" + s + set + suits[suit]] = FakeSuitStrip(std::stoi(set), size, suit);
        // The extra-large pictures other than the strips live in the add-on library.
        std::map<std::string, QImage>& library = size == 'X' ? addOnLibraries[ExtraLargeLibraryFile] : mainLibrary;
        int index = 0;
        for (const std::string& back : backs)
            library["D" + s + back] = FakeMarkedPicture(w, h, qRgb(200, 10 + ++index, 10));
        index = 0;
        for (const char* code : placeholderCodes)
            // Place holders at X come smaller than the card, as the stretch to card size shows.
            library["W" + s + code] =
                FakeMarkedPicture(size == 'X' ? 71 : w, size == 'X' ? 96 : h, qRgb(10, 200, 10 + ++index));
        library["SHADOW_" + s + "1"] = FakeMarkedPicture(9, h, 0xFFFFFFFFu);
        library["SHADOW_" + s + "2"] = FakeMarkedPicture(w, 9, 0xFFFFFFFFu);
        library["3D_BORDER_" + s + "1"] = FakeMarkedPicture(16, h + 13, 0xFF0000FFu);
        library["3D_BORDER_" + s + "2"] = FakeMarkedPicture(w + 11, 16, 0xFF0000FFu);
        library["JOKER_" + s] = FakeMarkedPicture(w, h, qRgb(250, 250, 10));
    }
}
