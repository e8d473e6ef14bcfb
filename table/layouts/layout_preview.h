#pragma once
// The small picture of a game's layout that the open-a-game dialog shows beside the description:
// card miniatures, backs and empty-place outlines where the game's piles lie, scaled down from the
// real layout. The build writes the preview file zubp.dat beside the program (tools/previewgen):
// line n describes the game of code n, stored scrambled with ShiftEncode under PreviewKey;
// decoded, 4 characters the reader skips and then groups of 9 digits: the preview image number
// (1 to 99, image n is the library picture PreviewImageNames()[n - 1]), x and y (3 digits each)
// in the picture before the offset DrawLayoutPreview adds. A game without a usable line shows the
// library picture "GAME" + its code (4 digits) instead.

// Qt
#include <QImage>

// std
#include <string>
#include <vector>

inline constexpr int PreviewWidth = 190;
inline constexpr int PreviewHeight = 120;
inline constexpr int PreviewMiniWidth = 25;
inline constexpr int PreviewMiniHeight = 32;
inline constexpr int PreviewImageCount = 99;
inline constexpr int PreviewLeftOffset = 3;
inline constexpr int PreviewTopOffset = 8;
// The key of the preview file's lines; the build writes the file with it, so it never changes
// without the file.
inline constexpr char PreviewKey[] = "5820193746";
inline constexpr char PreviewFileName[] = "zubp.dat";
inline constexpr char PreviewLinePrefix[] = "QVP1";

// Image numbers of the preview file (1-based).
namespace PreviewImage {
inline constexpr int FirstCard = 1;  // 1 to 52: hearts, diamonds, clubs, spades, ace to king
inline constexpr int Joker = 53;
inline constexpr int Back = 54;
inline constexpr int EmptyPlace = 64;
}  // namespace PreviewImage

// The library names of the 99 images, in image order (index 0 is image 1).
const std::vector<std::string>& PreviewImageNames();

struct PreviewItem {
    int image = 0;  // 1 to 99
    int x = 0;
    int y = 0;
    bool operator==(const PreviewItem&) const = default;
};

// The image of a card: its miniature (face up) or the back.
int PreviewImageOfCard(int card, bool faceUp);

// The preview of the current game as laid out and dealt on the table now: every pile on the
// table from the bottom card up, an empty pile as its outline, all places multiplied by `scale`
// (PreviewScale) and rounded.
std::vector<PreviewItem> PreviewOfDealtGame(double scale);
// The scale that fits the dealt layout into the picture, never larger than the miniatures'
// size against the real cards'.
double PreviewScale();

// A stored line and back: ShiftEncode of the prefix and the groups; decoding skips the first 4
// characters and every group that is not three numbers or names no image. `usable` is false
// when the decoded line is shorter than 5 characters.
std::string EncodePreviewLine(const std::vector<PreviewItem>& items);
std::vector<PreviewItem> DecodePreviewLine(const std::string& stored, bool& usable);

// The picture of a game (a customized game's caller passes its origin): the background (the green
// gradient, plain green on a display of 256 colours or fewer), then the items of the game's line
// in the program folder's preview file, each at (x + 3, y + 8); without a usable line the library
// picture "GAME" + code centred at the top.
QImage DrawLayoutPreview(int code);
