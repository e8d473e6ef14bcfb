// own
#include "table/layouts/layout_preview.h"
#include "core/cards/card_numbers.h"
#include "core/scramblers/scramblers.h"
#include "core/files/system_info.h"
#include "engine/params/game_params.h"
#include "engine/catalogue/games_file.h"
#include "engine/game/main_game.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_model.h"
#include "platform/bitmap.h"
#include "platform/gradient_fill.h"
#include "table/cards/card_images.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"

// Qt
#include <QPainter>

// std
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// One pile on the table: its name for the card places, its string, whether its cards show.
struct PreviewPile {
    std::string name;
    int index;
    std::string cards;
    int left;
    int top;
};

std::vector<PreviewPile> PreviewPilesOnTable()
{
    std::vector<PreviewPile> piles;
    if (!MainGame)
        return piles;
    const char* stockNames[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    for (int i = 0; i < 3; ++i)
        if (IsOnTable(MainGame->StockLeft(i)))
            piles.push_back({stockNames[i], i, StockPiles[static_cast<std::size_t>(i)], MainGame->StockLeft(i),
                             MainGame->StockTop(i)});
    for (int i = 0; i < std::clamp(GameParams.FoundationCount(), 0, 16); ++i)
        if (IsOnTable(MainGame->FoundationLeft(i)))
            piles.push_back({"Dest" + std::to_string(i + 1), i, FoundationPiles[static_cast<std::size_t>(i)],
                             MainGame->FoundationLeft(i), MainGame->FoundationTop(i)});
    for (int i = 0; i < std::clamp(GameParams.ReserveCount(), 0, 16); ++i)
        if (IsOnTable(MainGame->ReserveLeft(i)))
            piles.push_back({"Appogg" + std::to_string(i + 1), i, ReservePiles[static_cast<std::size_t>(i)],
                             MainGame->ReserveLeft(i), MainGame->ReserveTop(i)});
    for (int i = 0; i < std::clamp(GameParams.TableauCount(), 0, 40); ++i) {
        const PileView view = DescribePile("Fila" + std::to_string(i + 1));
        if (IsOnTable(view.left))
            piles.push_back({"Fila" + std::to_string(i + 1), i, TableauPiles[static_cast<std::size_t>(i)], view.left,
                             view.top});
    }
    return piles;
}

bool IsGridFan(int fan) { return fan == 8 || fan == 9 || fan == 12; }

// Every card place of the dealt table, bottom card first, with the image it shows; an empty pile
// is its outline at its origin.
std::vector<PreviewItem> DealtTablePlaces()
{
    std::vector<PreviewItem> places;
    for (const PreviewPile& pile : PreviewPilesOnTable()) {
        const int count = PileCardCount(pile.cards);
        const bool tableau = pile.name.rfind("Fila", 0) == 0;
        if (count == 0) {
            places.push_back({PreviewImage::EmptyPlace, pile.left, pile.top});
            continue;
        }
        if (tableau && IsGridFan(TableauFanOfPile(pile.index))) {
            for (int slot = 0; slot < count; ++slot) {
                const int card = PileCardAt(pile.cards, slot);
                int x = -1, y = -1;
                if (card > 0 && FindGridCardPlace(pile.index, card, x, y))
                    places.push_back({PreviewImageOfCard(card, IsFaceUpCard(card)), x, y});
            }
            continue;
        }
        // The stock group and the foundations show their top card; fanned piles every card.
        const bool fanned = tableau || pile.name.rfind("Appogg", 0) == 0;
        for (int slot = fanned ? 0 : count - 1; slot < count; ++slot) {
            const int card = PileCardAt(pile.cards, slot);
            if (card <= 0)
                continue;
            const int above = count - 1 - slot;
            const bool faceUp = pile.name == "Mazzo" ? GameParams.StockFaceDown() == 0 : IsFaceUpCard(card);
            places.push_back({PreviewImageOfCard(card, faceUp), PileCardLeft(pile.name, pile.index, above, false),
                              PileCardTop(pile.name, pile.index, above, false)});
        }
    }
    return places;
}

int PreviewNumber(const std::string& text, std::size_t first)
{
    int value = 0;
    for (std::size_t i = first; i < first + 3; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

QImage PreviewBackground()
{
    QImage background(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
    QPainter painter(&background);
    if (ScreenColourCount() <= 256)
        painter.fillRect(background.rect(), QColor(0, 128, 0));
    else
        GradientFillVertical(painter, QRect(0, 0, PreviewWidth + 1, PreviewHeight + 1), QColor(0, 128, 0),
                             QColor(0, 0, 0));
    return background;
}

// The library picture with fuchsia as its transparent colour (or the top-left pixel's colour).
QImage TransparentLibraryImage(const std::string& name, bool topLeftKey)
{
    Bitmap bitmap;
    if (!LoadLibraryImage(bitmap, name) || !bitmap.HasImage())
        return {};
    QImage image = bitmap.Image().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = topLeftKey ? image.pixel(0, 0) : qRgb(255, 0, 255);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == (key | 0xFF000000u))
                line[x] = 0;
    }
    return image;
}

// The 99 images: the card miniatures cut from the four suit sheets (5 cells in the first two
// rows, 3 in the third), then the named pictures.
const std::vector<QImage>& PreviewImages()
{
    static std::vector<QImage> images;
    if (!images.empty())
        return images;
    images.resize(PreviewImageCount);
    const std::vector<std::string>& names = PreviewImageNames();
    for (int suit = 0; suit < 4; ++suit) {
        const QImage sheet = TransparentLibraryImage(names[static_cast<std::size_t>(suit * 13)], false);
        for (int rank = 0; rank < 13 && !sheet.isNull(); ++rank)
            images[static_cast<std::size_t>(suit * 13 + rank)] =
                sheet.copy((rank % 5) * PreviewMiniWidth, (rank / 5) * PreviewMiniHeight, PreviewMiniWidth,
                           PreviewMiniHeight);
    }
    for (std::size_t i = 52; i < images.size(); ++i)
        images[i] = TransparentLibraryImage(names[i], false);
    return images;
}

}  // namespace

const std::vector<std::string>& PreviewImageNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const char* suit : {"H", "D", "C", "S"})
            for (int rank = 0; rank < 13; ++rank)
                list.push_back(std::string("CL003") + suit);
        list.push_back("Joker_L");
        list.push_back("DL001");
        for (const char* waste : {"WL001", "WL002", "WL004", "WL005", "WL007", "WL008", "WL009", "WL010", "WL011"})
            list.push_back(waste);
        list.push_back("SL001");
        list.push_back("SL002");
        list.push_back("Tab_d_01");
        char name[16];
        for (const char* kind : {"v", "h", "a"})
            for (int n = 1; n <= 10; ++n) {
                std::snprintf(name, sizeof name, "Tab_%s_%02d", kind, n);
                list.push_back(name);
            }
        list.push_back("SL003");
        list.push_back("Tab_s_01");
        list.push_back("Tab_d_02");
        return list;
    }();
    return names;
}

int PreviewImageOfCard(int card, bool faceUp)
{
    if (!faceUp)
        return PreviewImage::Back;
    if (IsJoker(card))
        return PreviewImage::Joker;
    return PreviewImage::FirstCard + IndexInDeck(card);
}

double PreviewScale()
{
    int right = 1;
    int bottom = 1;
    for (const PreviewItem& place : DealtTablePlaces()) {
        right = std::max(right, place.x);
        bottom = std::max(bottom, place.y);
    }
    const double fit = std::min(double(PreviewWidth - PreviewLeftOffset - PreviewMiniWidth - 2) / right,
                                double(PreviewHeight - PreviewTopOffset - PreviewMiniHeight - 2) / bottom);
    return std::min(fit, double(PreviewMiniWidth) / std::max(1, CardWidth));
}

std::vector<PreviewItem> PreviewOfDealtGame(double scale)
{
    std::vector<PreviewItem> items;
    for (const PreviewItem& place : DealtTablePlaces())
        items.push_back({place.image, static_cast<int>(std::lround(std::max(0, place.x) * scale)),
                         static_cast<int>(std::lround(std::max(0, place.y) * scale))});
    return items;
}

std::string EncodePreviewLine(const std::vector<PreviewItem>& items)
{
    std::string line = PreviewLinePrefix;
    char group[16];
    for (const PreviewItem& item : items) {
        std::snprintf(group, sizeof group, "%03d%03d%03d", std::clamp(item.image, 0, 999), std::clamp(item.x, 0, 999),
                      std::clamp(item.y, 0, 999));
        line += group;
    }
    return ShiftEncode(line, PreviewKey);
}

std::vector<PreviewItem> DecodePreviewLine(const std::string& stored, bool& usable)
{
    const std::string line = ShiftDecode(stored, PreviewKey);
    usable = line.size() >= 5;
    std::vector<PreviewItem> items;
    for (std::size_t first = 4; first + 9 <= line.size(); first += 9) {
        const int image = PreviewNumber(line, first);
        const int x = PreviewNumber(line, first + 3);
        const int y = PreviewNumber(line, first + 6);
        if (image >= 1 && image <= PreviewImageCount && x >= 0 && y >= 0)
            items.push_back({image, x, y});
    }
    return items;
}

QImage DrawLayoutPreview(int code)
{
    QImage picture = PreviewBackground();
    QPainter painter(&picture);
    std::vector<std::string> lines;
    bool usable = false;
    std::vector<PreviewItem> items;
    if (code >= 0 && ReadGameFileLines(GameFilePaths::ProgramFolder() + PreviewFileName, lines) &&
        static_cast<std::size_t>(code) < lines.size())
        items = DecodePreviewLine(lines[static_cast<std::size_t>(code)], usable);
    if (usable) {
        const std::vector<QImage>& images = PreviewImages();
        for (const PreviewItem& item : items)
            painter.drawImage(item.x + PreviewLeftOffset, item.y + PreviewTopOffset,
                              images[static_cast<std::size_t>(item.image - 1)]);
        return picture;
    }
    char name[16];
    std::snprintf(name, sizeof name, "GAME%04d", std::clamp(code, 0, 9999));
    const QImage fallback = TransparentLibraryImage(name, true);
    if (!fallback.isNull())
        painter.drawImage((PreviewWidth - fallback.width()) / 2, PreviewTopOffset, fallback);
    return picture;
}
