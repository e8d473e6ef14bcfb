// own
#include "table/places/card_places.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "table/places/card_size.h"
#include "table/places/irregular_offsets.h"
#include "table/places/pile_origins.h"
#include "table/table_metrics.h"

// std
#include <algorithm>
#include <string>

namespace {

const std::string kNoPileCards;

// Pile i of the list; an empty string for an index outside it.
const std::string& PileStringInPlace(const PileList& piles, int i)
{
    return i >= 0 && i < static_cast<int>(piles.size()) ? piles[static_cast<std::size_t>(i)] : kNoPileCards;
}

// The pile number in characters from..from+1 of a name (1-based); 0 when there
// is none.
int PileNumberInName(const std::string& name, std::size_t from)
{
    int number = 0;
    bool any = false;
    for (std::size_t p = from - 1; p < name.size() && p < from + 1; ++p) {
        const char ch = name[p];
        if (ch < '0' || ch > '9')
            break;
        number = number * 10 + (ch - '0');
        any = true;
    }
    return any ? number : 0;
}

bool NameStartsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// The sideways step after card `code` in a fan 2 or 10 pile.
int HorzStepAfter(int code)
{
    return IsFaceUpCard(code) ? MainGame->HorzFanStepFaceUp() : MainGame->HorzFanStepFaceDown();
}

int DownStepAfter(int code) { return IsFaceUpCard(code) ? MainGame->FanStepFaceUp() : MainGame->FanStepFaceDown(); }

int ScrollShiftNow() { return MainGame ? MainGame->ScrollShift() : 0; }

}  // namespace

int TableauFanOfPile(int i)
{
    const int fan = GameParams.TableauFanType();
    if (fan != FanType::PerPile)
        return fan;
    if (i < 0 || i >= MaxTableauPiles)
        return -1;
    return TableauPileFanType(i);
}

std::string TableauPileString(int i) { return PileStringInPlace(TableauPiles, i); }
std::string FoundationPileString(int i) { return PileStringInPlace(FoundationPiles, i); }
std::string ReservePileString(int i) { return PileStringInPlace(ReservePiles, i); }

int SlotCount(const std::string& cards) { return static_cast<int>(cards.size() / 3); }

int CardInSlot(const std::string& cards, int j)
{
    if (j < 0 || j >= SlotCount(cards))
        return 0;
    // Read in place, as ParseCardCode reads the three digits (-1 for a slot that holds no number):
    // the geometry reads every slot of a pile for every card it places.
    int value = 0;
    for (std::size_t i = static_cast<std::size_t>(3 * j); i < static_cast<std::size_t>(3 * j + 3); ++i) {
        const char ch = cards[i];
        if (ch < '0' || ch > '9')
            return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

bool IsFaceUpCard(int code) { return code > 0 && !IsCardFaceDown(code); }

namespace {

// What DescribePile tells of a pile, its pile string read in place: the geometry routines below
// ask it for every card they place, and a copy of the string each time was most of their cost.
struct PileGeometryInPlace {
    int kind = 0;
    int index = -1;
    int left = 0;
    int top = 0;
    const std::string& cards = kNoPileCards;
    int fan = 0;
};

PileGeometryInPlace LocatePile(const std::string& pileName)
{
    if (!MainGame)
        return {};
    if (pileName == "Mazzo" || pileName == "Mazzo_Vis") {
        const int k = pileName == "Mazzo" ? 0 : 1;
        return {k + 1, k, MainGame->StockLeft(k), MainGame->StockTop(k)};
    }
    if (NameStartsWith(pileName, "Fila")) {
        const int i = PileNumberInName(pileName, 5) - 1;
        if (i < 0 || i >= MaxTableauPiles)
            return {};
        return {4, i, TableauSlotLeft(i), TableauSlotTop(i), PileStringInPlace(TableauPiles, i), TableauFanOfPile(i)};
    }
    if (NameStartsWith(pileName, "Dest")) {
        const int i = PileNumberInName(pileName, 5) - 1;
        if (i < 0 || i >= MaxFoundations)
            return {};
        return {5,
                i,
                MainGame->FoundationLeft(i),
                MainGame->FoundationTop(i),
                PileStringInPlace(FoundationPiles, i),
                GameParams.FoundationFanType()};
    }
    if (NameStartsWith(pileName, "Appogg")) {
        const int i = PileNumberInName(pileName, 7) - 1;
        if (i < 0 || i >= MaxReserves)
            return {};
        return {6,
                i,
                MainGame->ReserveLeft(i),
                MainGame->ReserveTop(i),
                PileStringInPlace(ReservePiles, i),
                GameParams.ReserveFanType()};
    }
    return {};
}

}  // namespace

PileView DescribePile(const std::string& pileName)
{
    const PileGeometryInPlace place = LocatePile(pileName);
    PileView view;
    view.kind = place.kind;
    view.index = place.index;
    view.left = place.left;
    view.top = place.top;
    view.cards = place.cards;
    view.fan = place.fan;
    return view;
}

namespace {

// The character position GridCardPlace reads for the m-th slot of a grid pile (its first m slots
// counted), or for slot k (from 0) of a pile of horizontal slots, whose code starts at 3k + 1.
int GridPlacePosition(int fan, int m, int k)
{
    return fan == FanType::Slots ? 3 * std::max(0, k) + 1 : std::max(0, 3 * m);
}

}  // namespace

int PileCardTop(const std::string& pileName, int pileIndex, int n, bool flag)
{
    const PileGeometryInPlace pile = LocatePile(pileName);
    const int count = SlotCount(pile.cards);
    const int m = count - n;
    const int k = flag ? m : m - 1;
    int y = pile.top;
    if (pile.kind == 0)
        return y;
    // Fan 7: the bottom card at the origin, every later card and the next place
    // one step lower.
    if (pile.fan == FanType::FirstAbove && k >= 1)
        y += MainGame->FanStepFaceUp();

    const bool downward =
        (pile.kind == 4 &&
         (pile.fan == FanType::Down || pile.fan == FanType::LongDown || pile.fan == FanType::DoubleDown)) ||
        (pile.kind == 5 && pile.fan == FanType::Down) ||
        (pile.kind == 6 &&
         (pile.fan == FanType::Down || pile.fan == FanType::FixedDown || pile.fan == FanType::DoubleDown));
    if (downward) {
        for (int j = 0; j < k && j < count; ++j) {
            const int code = CardInSlot(pile.cards, j);
            if (code < 0)
                continue;
            if (pile.fan == FanType::FixedDown)
                y += MainGame->FixedFanStep();
            else if (pile.fan == FanType::LongDown && code == 0)
                y += MainGame->FanStepFaceUp();
            else
                y += DownStepAfter(code);
        }
    }
    if (pile.kind == 4 && (pile.fan == FanType::Grid || pile.fan == FanType::Slots)) {
        int x = 0;
        int code = 0;
        GridCardPlace(x, y, code, GridPlacePosition(pile.fan, m, k), pile.index);
    }
    // Two special families stack the next card over a first card that does not
    // belong there.
    const int family = GameParams.SpecialFamily();
    if (pile.kind == 4 && flag &&
        (family == Family::FillFoundationsBeforeDeal || family == Family::ExchangeMovesWonAsFortyNine) && count == 1 &&
        CardRank(CardInSlot(pile.cards, 0)) != GameParams.TableauFirstCard(pile.index))
        y = TableauSlotTop(pile.index);
    return y;
}

int PileCardLeft(const std::string& pileName, int pileIndex, int n, bool flag)
{
    const PileGeometryInPlace pile = LocatePile(pileName);
    const int count = SlotCount(pile.cards);
    const int m = count - n;
    const int k = flag ? m : m - 1;
    int x = pile.left;
    if (pile.kind == 0)
        return x;
    const bool sideways =
        (pile.kind == 4 &&
         (pile.fan == FanType::Right || pile.fan == FanType::SideBySide || pile.fan == FanType::ShortRight)) ||
        ((pile.kind == 5 || pile.kind == 6) && (pile.fan == FanType::Right || pile.fan == FanType::SideBySide));
    if (sideways || (pile.kind == 4 && pile.fan == FanType::Left)) {
        for (int j = 0; j < k && j < count; ++j) {
            const int code = CardInSlot(pile.cards, j);
            if (code < 0)
                continue;
            switch (pile.fan) {
                case FanType::Right:
                    x += HorzStepAfter(code);
                    break;
                case FanType::Left:
                    x -= HorzStepAfter(code);
                    break;
                case FanType::SideBySide:
                    x += CardWidth + MainGame->SideBySideGap();
                    break;
                case FanType::ShortRight:
                    x += MainGame->ShortHorzFanStep();
                    break;
                default:
                    break;
            }
        }
    }
    if (pile.kind == 4 && (pile.fan == FanType::Grid || pile.fan == FanType::Slots)) {
        int y = 0;
        int code = 0;
        GridCardPlace(x, y, code, GridPlacePosition(pile.fan, m, k), pile.index);
    }
    if (pile.kind == 4 && pile.fan == FanType::Down && GetSetting(SettingsRecord::Piles_TT) != "N") {
        int e = n != 0 || flag ? m : SlotCount(TableauPileString(pileIndex)) - 1;
        if (e > 12)
            e %= 12;
        if (e >= 0)
            x += GetOffsetTable(OffsetTableOfPile(pileIndex), e, 0);
    }
    return x;
}

int PileBottom(const std::string& pileName)
{
    const PileGeometryInPlace pile = LocatePile(pileName);
    const int count = SlotCount(pile.cards);
    int y = pile.top;
    if (pile.fan == FanType::FirstAbove && count > 1)
        y += MainGame->FanStepFaceUp();
    if (count == 0)
        return y + CardHeight;
    for (int j = 0; j < count; ++j) {
        const int code = CardInSlot(pile.cards, j);
        if (code < 0)
            continue;
        if (j == count - 1) {
            y += CardHeight;
            continue;
        }
        switch (pile.fan) {
            case FanType::Down:
            case FanType::DoubleDown:
                y += DownStepAfter(code);
                break;
            case FanType::FixedDown:
                y += MainGame->FixedFanStep();
                break;
            case FanType::LongDown:
                y += code > 0 && IsCardFaceDown(code) ? MainGame->FanStepFaceDown() : MainGame->FanStepFaceUp();
                break;
            default:
                break;
        }
    }
    return y;
}

int GridPlacesPerRow()
{
    int places = GameParams.GridRowLength();
    if (places == -1) {
        const int step = CardWidth + (MainGame ? MainGame->GridGapX() : 0);
        places = step > 0 ? TableMetrics().ScreenWidth() / step : 1;
    }
    return std::max(1, places);
}

namespace {

// The place of grid place s (counted row by row; odd rows run right to left).
void GridPlaceOfIndex(int s, int& x, int& y)
{
    const int perRow = GridPlacesPerRow();
    const int row = s / perRow;
    const int column = s % perRow;
    const int stepX = CardWidth + MainGame->GridGapX();
    x = TableauX[0] + stepX * (row % 2 == 0 ? column : perRow - 1 - column);
    y = TableauY[0] + (CardHeight + MainGame->GridGapY()) * row - ScrollShiftNow();
}

}  // namespace

void GridCardPlace(int& x, int& y, int& code, int position, int pileIndex)
{
    if (!MainGame)
        return;
    const int fan = GameParams.TableauFanType();
    if (fan == FanType::Grid) {
        const std::string cards = TableauPileString(0);
        int separators = 0;
        int last = -1;
        // Code j starts at character 3j + 1.
        for (int j = 0; j < SlotCount(cards) && 3 * j + 1 < position; ++j) {
            last = CardInSlot(cards, j);
            if (last == 0)
                ++separators;
        }
        GridPlaceOfIndex(separators, x, y);
        code = last;
    } else if (fan == FanType::Slots) {
        const std::string cards = TableauPileString(pileIndex);
        y = TableauSlotTop(pileIndex);
        x = TableauFanCardLeft(position / 3, pileIndex);
        code = position >= 1 && static_cast<int>(cards.size()) >= position + 2
                   ? ParseCardCode(cards.substr(static_cast<std::size_t>(position - 1), 3))
                   : 0;
    }
}

int TableauFanCardLeft(int k, int pileIndex)
{
    const int origin = TableauSlotLeft(pileIndex);
    if (!IsOnTable(origin) || !MainGame)
        return origin;
    return origin + k * (CardWidth + MainGame->HorzFanCardGap());
}

bool FindTableauFanCardLeft(int& x, int card, int pileIndex)
{
    x = -1;
    const std::string cards = TableauPileString(pileIndex);
    for (int j = 0; j < SlotCount(cards); ++j) {
        if (CardInSlot(cards, j) == card) {
            x = TableauFanCardLeft(j, pileIndex);
            return true;
        }
    }
    return false;
}

bool FindGridCardPlace(int pileIndex, int card, int& x, int& y)
{
    if (!MainGame)
        return false;
    const int fan = GameParams.TableauFanType();
    if (fan == FanType::Grid) {
        x = -1;
        y = -1;
        const std::string cards = TableauPileString(0);
        int separators = 0;
        for (int j = 0; j < SlotCount(cards); ++j) {
            const int code = CardInSlot(cards, j);
            if (code == card) {
                GridPlaceOfIndex(separators, x, y);
                return true;
            }
            if (code == 0)
                ++separators;
        }
        return false;
    }
    if (fan == FanType::Slots) {
        const bool found = FindTableauFanCardLeft(x, card, pileIndex);
        y = TableauSlotTop(pileIndex);
        return found;
    }
    return false;
}
