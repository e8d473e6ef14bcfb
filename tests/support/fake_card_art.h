#pragma once
// A small stand-in for the image libraries: every picture the table names, drawn so that a test can
// tell where each pixel came from. Face cells carry a body colour of their own (by set, size, suit
// and rank) and a marked corner pixel group in four corner colours, so that a cut that is one
// pixel off shows. Install with ScopedFakeCardArt; picture files are read from disk as usual.

// own
#include "table/cards/card_art_library.h"

// Qt
#include <QImage>

// std
#include <map>
#include <set>
#include <string>
#include <vector>

class FakeCardArt : public ICardArtLibrary {
public:
    // The main library and the add-on libraries by file, name -> picture.
    std::map<std::string, QImage> mainLibrary;
    std::map<std::string, std::map<std::string, QImage>> addOnLibraries;
    // Every name asked for, in order ("file:name" for add-ons).
    std::vector<std::string> requests;

    QImage MainLibraryBitmap(const std::string& name) override;
    bool CanOpenLibrary(const std::string& libraryFile) override;
    QImage LibraryBitmap(const std::string& libraryFile, const std::string& name) override;
    // The add-on libraries' pictures serve as their JPEG resources too.
    QImage LibraryJpeg(const std::string& libraryFile, const std::string& name) override;
    bool IsValidPictureFile(const std::string& path) override;
    QImage LoadPictureFile(const std::string& path) override;

    // Fills the libraries with strips of the given sets at all five sizes (extra-large pictures
    // other than the strips in plus/zubadd.rgf), backs, place holders, shadows, edges and jokers.
    void AddStandardArt(const std::vector<std::string>& sets, const std::vector<std::string>& backs);

private:
    void DrawStandardArt(const std::vector<std::string>& sets, const std::vector<std::string>& backs);
};

class ScopedFakeCardArt : public FakeCardArt {
public:
    ScopedFakeCardArt();
    ~ScopedFakeCardArt() override;
    ScopedFakeCardArt(const ScopedFakeCardArt&) = delete;
    ScopedFakeCardArt& operator=(const ScopedFakeCardArt&) = delete;
};

// The five sizes.
inline constexpr char FakeArtSizes[] = {'N', 'M', 'B', 'S', 'X'};
void FakeArtCardSize(char size, int& width, int& height);

// Corner marks of every face cell.
inline constexpr QRgb FakeFaceTopLeft = 0xFF010203u;
inline constexpr QRgb FakeFaceTopRight = 0xFF040506u;
inline constexpr QRgb FakeFaceBottomLeft = 0xFF070809u;
inline constexpr QRgb FakeFaceBottomRight = 0xFF0A0B0Cu;
// The body colour of a face: tag tells sets and sheets apart, suit 0-3 (H, D, C, S), rank 1-13.
QRgb FakeFaceColour(int tag, char size, int suit, int rank);
// One suit's 13 cells: 5 cells across, 3 rows.
QImage FakeSuitStrip(int tag, char size, int suit);
// A card-set sheet: the four suits' strips one below the other (5 x 12 cells).
QImage FakeCardSheet(int tag, char size);
// A picture of one colour with a distinct pixel in each corner (for backs and place holders).
QImage FakeMarkedPicture(int width, int height, QRgb colour);
