// own
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "table/places/card_places.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"
#include "table/places/pile_origins.h"

// std
#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kStockGroupNames[3] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};

bool PointInside(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x <= right && y >= top && y <= bottom;
}

// A pile's bounds for the search, edges inclusive.
struct PileHitRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Holds(int x, int y) const { return PointInside(x, y, left, top, right, bottom); }
};

std::string TableauName(int i) { return "Fila" + std::to_string(i + 1); }
std::string FoundationName(int i) { return "Dest" + std::to_string(i + 1); }
std::string ReserveName(int i) { return "Appogg" + std::to_string(i + 1); }

bool IsDownwardFan(int fan)
{
    return fan == FanType::Down || fan == FanType::Stacked || fan == FanType::FixedDown || fan == FanType::FirstAbove ||
           fan == FanType::LongDown || fan == FanType::DoubleDown;
}

// The rows a card of a downward fan owns below its top: the rest of its height
// for the top card, else the step to the next card.
int DownwardBand(int fan, int slot, int count, int code)
{
    if (slot == count - 1)
        return CardHeight - 1;
    const TMainGame& game = *MainGame;
    switch (fan) {
        case FanType::FirstAbove:
            return slot == 0 ? game.FanStepFaceUp() : 0;
        case FanType::LongDown:
            return code < 1 || IsFaceUpCard(code) ? game.FanStepFaceUp() : game.FanStepFaceDown();
        case FanType::FixedDown:
            return game.FixedFanStep();
        default:
            return IsFaceUpCard(code) ? game.FanStepFaceUp() : game.FanStepFaceDown();
    }
}

// The columns a card of a sideways fan owns right of its left edge (negative
// for the covered cards of a leftward fan, which therefore own none).
int SidewaysBand(int fan, int slot, int count, int code)
{
    const TMainGame& game = *MainGame;
    if (fan == FanType::SideBySide)
        return CardWidth;
    if (slot == count - 1)
        return CardWidth - 1;
    const int horz = IsFaceUpCard(code) ? game.HorzFanStepFaceUp() : game.HorzFanStepFaceDown();
    switch (fan) {
        case FanType::Right:
            return horz;
        case FanType::ShortRight:
            return game.ShortHorzFanStep();
        case FanType::Left:
            return -horz;
        default:
            return 0;
    }
}

// The bounds of tableau pile i for the pile-by-pile search; false when its fan
// is never hit.
bool TableauPileBounds(int i, int& left, int& top, int& right, int& bottom)
{
    const std::string name = TableauName(i);
    const int fan = TableauFanOfPile(i);
    left = TableauSlotLeft(i);
    top = TableauSlotTop(i);
    switch (fan) {
        case FanType::Down:
        case FanType::Stacked:
        case FanType::FirstAbove:
        case FanType::LongDown:
        case FanType::DoubleDown:
            right = left + CardWidth;
            bottom = PileBottom(name);
            return true;
        case FanType::Right:
        case FanType::ShortRight:
            right = PileCardLeft(name, i, 0, false) + CardWidth;
            bottom = top + CardHeight;
            return true;
        case FanType::Left:
            right = left + CardWidth;
            left = PileCardLeft(name, i, 0, false);
            bottom = top + CardHeight;
            return true;
        case FanType::Grid:
            // The grid covers the table: every point is inside it.
            left = top = std::numeric_limits<int>::min();
            right = bottom = std::numeric_limits<int>::max();
            return true;
        case FanType::Slots:
            right = TableauFanCardLeft(SlotCount(TableauPileString(i)), i) + CardWidth;
            bottom = top + CardHeight;
            return true;
        default:
            return false;
    }
}

// The card of a pile under (x, y), as HitTestPileCards finds it, and the slot it lies in.
int HitTestPileSlot(const std::string& prefix, const std::string& cards, int pileIndex, bool emptyAllowed, int& top,
                    int& left, int y, int x, int& slot)
{
    top = 0;
    if (cards.empty() || !MainGame)
        return 0;
    int originLeft = 0, originTop = 0, fan = 0;
    if (prefix == "Fila" && pileIndex >= 0 && pileIndex < MaxTableauPiles) {
        originLeft = TableauSlotLeft(pileIndex);
        originTop = TableauSlotTop(pileIndex);
        fan = TableauFanOfPile(pileIndex);
    } else if (prefix == "Appogg" && pileIndex >= 0 && pileIndex < MaxReserves) {
        originLeft = MainGame->ReserveLeft(pileIndex);
        originTop = MainGame->ReserveTop(pileIndex);
        fan = GameParams.ReserveFanType();
    } else {
        return 0;
    }
    const int count = SlotCount(cards);

    if (IsDownwardFan(fan)) {
        int cardTop = originTop;
        for (int c = 0; c < count; ++c) {
            const int code = CardInSlot(cards, c);
            const int band = DownwardBand(fan, c, count, code);
            if (y >= cardTop && y <= cardTop + band) {
                if (fan == FanType::Stacked) {
                    left = originLeft;
                    top = originTop;
                    slot = count - 1;
                    return CardInSlot(cards, slot);
                }
                slot = c;
                top = cardTop;
                left = PileCardLeft(prefix + std::to_string(pileIndex + 1), pileIndex, count - c, false);
                return code;
            }
            cardTop += band;
        }
        return 0;
    }
    if (fan == FanType::Grid || fan == FanType::Slots) {
        const int places = fan == FanType::Grid ? count : count + 1;
        for (int k = 0; k < places; ++k) {
            int placeLeft = 0, placeTop = 0, code = 0;
            GridCardPlace(placeLeft, placeTop, code, fan == FanType::Grid ? 3 * k + 4 : 3 * k + 1, pileIndex);
            if ((code != 0 || emptyAllowed) &&
                PointInside(x, y, placeLeft, placeTop, placeLeft + CardWidth, placeTop + CardHeight)) {
                // A grid place may hold a stack (cards without a "000" between them): the press
                // finds its top card, the one that shows.
                if (fan == FanType::Grid && code != 0)
                    while (k + 1 < count && CardInSlot(cards, k + 1) != 0)
                        code = CardInSlot(cards, ++k);
                left = placeLeft;
                top = placeTop;
                slot = k;
                return code;
            }
        }
        return 0;
    }
    if (fan == FanType::Right || fan == FanType::SideBySide || fan == FanType::ShortRight || fan == FanType::Left) {
        int cardLeft = originLeft;
        for (int c = 0; c < count; ++c) {
            const int code = CardInSlot(cards, c);
            const int band = SidewaysBand(fan, c, count, code);
            if (x >= cardLeft && x <= cardLeft + band) {
                left = cardLeft;
                top = originTop;
                slot = c;
                return code;
            }
            cardLeft += fan == FanType::SideBySide ? CardWidth + MainGame->SideBySideGap() : band;
        }
    }
    return 0;
}

// Tests tableau pile i, whose bounds hold the point; true when it is named.
bool HitTableauPile(int i, int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right,
                    int& top, int& left)
{
    const int pileTop = TableauSlotTop(i);
    int cardTop = 0;
    int cardLeft = left;
    const int found = HitTestPileCards("Fila", TableauPileString(i), i, emptyAllowed, cardTop, cardLeft, y, x);
    if (emptyAllowed && cardTop == 0)
        cardTop = pileTop;
    top = cardTop;
    left = cardLeft;
    right = left + CardWidth;
    bottom = top + CardHeight;
    if (found > 0)
        card = found;
    if (found > 0 || emptyAllowed) {
        name = TableauName(i);
        return true;
    }
    return false;
}

// The bounds of stock-group pile k: one card at its place.
PileHitRect StockHitBounds(int k)
{
    const int l = MainGame->StockLeft(k);
    const int t = MainGame->StockTop(k);
    return {l, t, l + CardWidth, t + CardHeight};
}

// The bounds within which the search names tableau pile i; false when it never names it. Side by
// side piles (the game's fan type, not one pile's) span their cards at one card's height.
bool TableauHitBounds(int i, PileHitRect& bounds)
{
    if (GameParams.TableauFanType() == FanType::SideBySide) {
        bounds.left = TableauSlotLeft(i);
        bounds.top = TableauSlotTop(i);
        bounds.right = PileCardLeft(TableauName(i), i, 0, false) + CardWidth;
        bounds.bottom = bounds.top + CardHeight;
        return true;
    }
    return TableauPileBounds(i, bounds.left, bounds.top, bounds.right, bounds.bottom);
}

// The bounds of foundation i: its top card's place; false for a fan type never hit.
bool FoundationHitBounds(int i, PileHitRect& bounds)
{
    const int fan = GameParams.FoundationFanType();
    const std::string pileName = FoundationName(i);
    if (fan == FanType::Down || fan == FanType::Stacked || fan == FanType::FirstAbove) {
        bounds.left = MainGame->FoundationLeft(i);
        bounds.top = PileBottom(pileName) - CardHeight;
    } else if (fan == FanType::Right || fan == FanType::ShortRight) {
        bounds.left = PileCardLeft(pileName, i, 0, false);
        bounds.top = MainGame->FoundationTop(i);
    } else {
        return false;
    }
    bounds.right = bounds.left + CardWidth;
    bounds.bottom = bounds.top + CardHeight;
    return true;
}

// The bounds of reserve i: the whole fanned pile; false for a fan type never hit.
bool ReserveHitBounds(int i, PileHitRect& bounds)
{
    const int fan = GameParams.ReserveFanType();
    const std::string pileName = ReserveName(i);
    bounds.left = MainGame->ReserveLeft(i);
    bounds.top = MainGame->ReserveTop(i);
    if (fan == FanType::Down || fan == FanType::Stacked || fan == FanType::FixedDown || fan == FanType::DoubleDown) {
        bounds.right = bounds.left + CardWidth;
        bounds.bottom = PileBottom(pileName);
    } else if (fan == FanType::Right) {
        bounds.right = PileCardLeft(pileName, i, 0, false) + CardWidth;
        bounds.bottom = bounds.top + CardHeight;
    } else {
        return false;
    }
    return true;
}

bool HitStockGroup(int x, int y, int& card, std::string& name, int& bottom, int& right, int& top, int& left)
{
    for (int k = 0; k < 3; ++k) {
        const PileHitRect bounds = StockHitBounds(k);
        const int l = bounds.left;
        const int t = bounds.top;
        // A pile the layout left off the table (a hidden stock) has no place a press can reach.
        if (l <= NoPosition || !bounds.Holds(x, y))
            continue;
        const int topCard = k < static_cast<int>(StockPiles.size()) ? PileTopCard(StockPiles[k]) : 0;
        if (topCard > 0)
            card = topCard;
        name = kStockGroupNames[k];
        left = l;
        top = t;
        right = l + CardWidth;
        bottom = t + CardHeight;
        return true;
    }
    return false;
}

// A card of a tableau pile found under a point, with its slot and its place.
struct TableauCardHit {
    int pile = -1;
    int slot = 0;
    int code = 0;
    int top = 0;
    int left = 0;
};

// The tableau card under the point that the whole table draws last, where the fans of two or
// more piles lie over one another; pile -1 when no card of any pile lies there. The whole table
// draws the cards row by row (card p of every pile before card p + 1) or, with a deal order,
// pile by pile.
TableauCardHit TableauCardDrawnOnTop(int x, int y, int count)
{
    TableauCardHit best;
    std::pair<int, int> bestRank{-1, -1};
    const bool pileByPile = GameParams.DealOrder() != 0;
    for (int i = 0; i < count; ++i) {
        PileHitRect bounds;
        if (!TableauHitBounds(i, bounds) || !bounds.Holds(x, y))
            continue;
        TableauCardHit hit;
        hit.left = bounds.left;
        hit.code = HitTestPileSlot("Fila", TableauPileString(i), i, false, hit.top, hit.left, y, x, hit.slot);
        if (hit.code <= 0)
            continue;
        const std::pair<int, int> rank = pileByPile ? std::make_pair(i, hit.slot) : std::make_pair(hit.slot, i);
        if (rank > bestRank) {
            bestRank = rank;
            best = hit;
            best.pile = i;
        }
    }
    return best;
}

bool HitTableau(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right, int& top,
                int& left)
{
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    if (GameParams.TableauFanType() == FanType::SideBySide) {
        // Side by side piles may reach over the next pile's place: the later pile
        // lies on top.
        for (int i = count - 1; i >= 0; --i) {
            PileHitRect bounds;
            if (!TableauHitBounds(i, bounds) || !bounds.Holds(x, y))
                continue;
            left = bounds.left;
            if (HitTableauPile(i, x, y, card, name, emptyAllowed, bottom, right, top, left))
                return true;
        }
        return false;
    }
    const TableauCardHit hit = TableauCardDrawnOnTop(x, y, count);
    if (hit.pile >= 0) {
        card = hit.code;
        name = TableauName(hit.pile);
        top = hit.top;
        left = hit.left;
        right = left + CardWidth;
        bottom = top + CardHeight;
        return true;
    }
    // No card lies there: the first pile whose bounds hold the point names its empty place.
    for (int i = 0; i < count; ++i) {
        PileHitRect bounds;
        if (!TableauHitBounds(i, bounds) || !bounds.Holds(x, y))
            continue;
        left = TableauSlotLeft(i);
        return HitTableauPile(i, x, y, card, name, emptyAllowed, bottom, right, top, left);
    }
    return false;
}

bool HitFoundations(int x, int y, int& card, std::string& name, int& bottom, int& right, int& top, int& left)
{
    for (int i = 0; i < MaxFoundations; ++i) {
        PileHitRect bounds;
        if (!FoundationHitBounds(i, bounds))
            return false;
        if (!bounds.Holds(x, y))
            continue;
        const int topCard = PileTopCard(FoundationPileString(i));
        if (topCard > 0)
            card = topCard;
        name = FoundationName(i);
        left = bounds.left;
        top = bounds.top;
        right = bounds.right;
        bottom = bounds.bottom;
        return true;
    }
    return false;
}

bool HitReserves(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right, int& top,
                 int& left)
{
    const int count = std::min(GameParams.ReserveCount(), MaxReserves);
    for (int i = 0; i < count; ++i) {
        PileHitRect bounds;
        if (!ReserveHitBounds(i, bounds))
            return false;
        if (!bounds.Holds(x, y))
            continue;
        const std::string pileName = ReserveName(i);
        const int l = bounds.left;
        const int t = bounds.top;
        const int r = bounds.right;
        const int b = bounds.bottom;
        int cardTop = 0;
        int cardLeft = l;
        const int found = HitTestPileCards("Appogg", ReservePileString(i), i, emptyAllowed, cardTop, cardLeft, y, x);
        if (emptyAllowed && cardTop == 0)
            cardTop = t;
        if (found > 0) {
            card = found;
            left = cardLeft;
            top = cardTop;
            // The rectangle reaches from the card to the end of the pile, except
            // where only whole piles are picked up.
            right = r;
            bottom = GameParams.ReservePickUpRule() == -11 ? cardTop + CardHeight : b;
            name = pileName;
            return true;
        }
        if (emptyAllowed) {
            left = cardLeft;
            top = cardTop;
            right = r;
            bottom = b;
            name = pileName;
            return true;
        }
    }
    return false;
}

// True when a slot of the pile string holds the code, read as CardInSlot reads it.
bool SlotsHoldCard(const std::string& cards, int card)
{
    if (card <= 0 || card > 999)
        return false;
    const char hundreds = static_cast<char>('0' + card / 100);
    const char tens = static_cast<char>('0' + card / 10 % 10);
    const char units = static_cast<char>('0' + card % 10);
    for (std::size_t c = 0; c + 3 <= cards.size(); c += 3) {
        if (cards[c] == hundreds && cards[c + 1] == tens && cards[c + 2] == units)
            return true;
    }
    return false;
}

// Where a search at a point can report a given card: the bounds of each pile that holds it where
// the search reads it (the top card of a stock-group pile or a foundation, any card of a tableau
// pile or reserve in play). A point outside all of them cannot report the card, so its probe is
// left out; a point inside is searched in full, as other piles searched before may still take it.
class CardHitArea {
public:
    explicit CardHitArea(int card)
    {
        for (int k = 0; k < 3 && k < static_cast<int>(StockPiles.size()); ++k) {
            if (PileTopCard(StockPiles[static_cast<std::size_t>(k)]) == card)
                rects_.push_back(StockHitBounds(k));
        }
        const int tableau = std::min(GameParams.TableauCount(), MaxTableauPiles);
        for (int i = 0; i < tableau && i < static_cast<int>(TableauPiles.size()); ++i)
            AddIf(SlotsHoldCard(TableauPiles[static_cast<std::size_t>(i)], card),
                  [i](PileHitRect& r) { return TableauHitBounds(i, r); });
        for (int i = 0; i < MaxFoundations && i < static_cast<int>(FoundationPiles.size()); ++i)
            AddIf(PileTopCard(FoundationPiles[static_cast<std::size_t>(i)]) == card,
                  [i](PileHitRect& r) { return FoundationHitBounds(i, r); });
        const int reserves = std::min(GameParams.ReserveCount(), MaxReserves);
        for (int i = 0; i < reserves && i < static_cast<int>(ReservePiles.size()); ++i)
            AddIf(SlotsHoldCard(ReservePiles[static_cast<std::size_t>(i)], card),
                  [i](PileHitRect& r) { return ReserveHitBounds(i, r); });
    }

    bool MayReport(int x, int y) const
    {
        return std::any_of(rects_.begin(), rects_.end(), [x, y](const PileHitRect& r) { return r.Holds(x, y); });
    }

private:
    template <typename Bounds>
    void AddIf(bool holds, Bounds bounds)
    {
        PileHitRect rect;
        if (holds && bounds(rect))
            rects_.push_back(rect);
    }

    std::vector<PileHitRect> rects_;
};

// Probes the point and compares the card found there. With an area, a point outside it is not
// searched: the card cannot be found there.
bool ProbeFindsCard(const CardHitArea* area, int card, int x, int y, int& left, int& top, int& right, int& bottom)
{
    if (area && !area->MayReport(x, y))
        return false;
    int found = 0;
    std::string name;
    HitTestTable(x, y, found, name, false, bottom, right, top, left);
    return found == card && card != 0;
}

// The probe at the top card of a foundation or reserve whose origin is (pileLeft, pileTop): at
// its bottom for a downward fan, at its last card's left for a rightward one; none for others.
bool ProbeTopCard(const CardHitArea* area, int card, const std::string& name, int i, bool downward, bool rightward,
                  int pileLeft, int pileTop, int& left, int& top, int& right, int& bottom)
{
    if (downward)
        return ProbeFindsCard(area, card, pileLeft + 1, PileBottom(name) - 1, left, top, right, bottom);
    if (rightward)
        return ProbeFindsCard(area, card, PileCardLeft(name, i, 0, false) + 1, pileTop + 1, left, top, right, bottom);
    return false;
}

// The search of GetCardRect: a probe at each pile's top card, in the order stock group,
// foundations, tableau, reserves. With an area, the probes that cannot find the card are left out.
bool FindCardRect(const CardHitArea* area, int card, int& left, int& top, int& right, int& bottom)
{
    left = top = right = bottom = 0;
    if (!MainGame || card <= 0)
        return false;
    TMainGame& game = *MainGame;
    for (int k = 0; k < 3 && k < static_cast<int>(StockPiles.size()); ++k) {
        if (!IsOnTable(game.StockY(k)) || !FindCardInPile(StockPiles, k, card, FindMode::FindOnly))
            continue;
        left = game.StockLeft(k);
        top = game.StockTop(k);
        right = left + CardWidth;
        bottom = top + CardHeight;
        return true;
    }
    int l = 0, t = 0, r = 0, b = 0;
    const int foundationFan = GameParams.FoundationFanType();
    for (int i = 0; i < MaxFoundations; ++i) {
        if (!IsOnTable(game.FoundationY(i)))
            continue;
        const bool downward =
            foundationFan == FanType::Down || foundationFan == FanType::Stacked || foundationFan == FanType::LongDown;
        if (ProbeTopCard(area, card, FoundationName(i), i, downward, foundationFan == FanType::Right,
                         game.FoundationLeft(i), game.FoundationTop(i), l, t, r, b)) {
            left = l, top = t, right = r, bottom = b;
            return true;
        }
    }
    const int tableauCount = std::min(GameParams.TableauCount(), MaxTableauPiles);
    for (int i = 0; i < tableauCount; ++i) {
        if (!IsOnTable(TableauY[i]))
            continue;
        const std::string name = TableauName(i);
        const int fan = TableauFanOfPile(i);
        const int topX = PileCardLeft(name, i, 0, false);
        bool probed = false;
        switch (fan) {
            case FanType::Down:
            case FanType::Stacked:
            case FanType::FirstAbove:
            case FanType::LongDown:
            case FanType::DoubleDown:
                probed = ProbeFindsCard(area, card, topX + 1, PileBottom(name) - 1, l, t, r, b);
                break;
            case FanType::SideBySide: {
                const int count = SlotCount(TableauPileString(i));
                for (int n = 0; n < count && !probed; ++n)
                    probed = ProbeFindsCard(area, card, PileCardLeft(name, i, n, false) + 1, TableauSlotTop(i) + 1, l,
                                            t, r, b);
                break;
            }
            case FanType::Right:
            case FanType::ShortRight:
                probed = ProbeFindsCard(area, card, topX + CardWidth - 1, TableauSlotTop(i) + 1, l, t, r, b);
                break;
            case FanType::Left:
                probed = ProbeFindsCard(area, card, topX + 1, TableauSlotTop(i) + 1, l, t, r, b);
                break;
            case FanType::Grid:
            case FanType::Slots: {
                int gx = 0, gy = 0;
                if (FindGridCardPlace(i, card, gx, gy)) {
                    left = gx, top = gy, right = gx + CardWidth, bottom = gy + CardHeight;
                    return true;
                }
                break;
            }
            default:
                break;
        }
        if (probed) {
            left = l, top = t, right = r, bottom = b;
            return true;
        }
    }
    const int reserveFan = GameParams.ReserveFanType();
    const int reserveCount = std::min(GameParams.ReserveCount(), MaxReserves);
    for (int i = 0; i < reserveCount; ++i) {
        if (!IsOnTable(game.ReserveY(i)))
            continue;
        const bool downward = reserveFan == FanType::Down || reserveFan == FanType::Stacked ||
                              reserveFan == FanType::FixedDown || reserveFan == FanType::DoubleDown;
        if (ProbeTopCard(area, card, ReserveName(i), i, downward, reserveFan == FanType::Right, game.ReserveLeft(i),
                         game.ReserveTop(i), l, t, r, b)) {
            left = l, top = t, right = r, bottom = b;
            return true;
        }
    }
    left = top = right = bottom = 0;
    return false;
}

}  // namespace

int HitTestPileCards(const std::string& prefix, const std::string& cards, int pileIndex, bool emptyAllowed, int& top,
                     int& left, int y, int x)
{
    int slot = 0;
    return HitTestPileSlot(prefix, cards, pileIndex, emptyAllowed, top, left, y, x, slot);
}

void HitTestTable(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right, int& top,
                  int& left)
{
    name.clear();
    if (MainGame) {
        if (HitStockGroup(x, y, card, name, bottom, right, top, left))
            return;
        if (HitTableau(x, y, card, name, emptyAllowed, bottom, right, top, left))
            return;
        if (HitFoundations(x, y, card, name, bottom, right, top, left))
            return;
        if (HitReserves(x, y, card, name, emptyAllowed, bottom, right, top, left))
            return;
    }
    name.clear();
    left = top = right = bottom = 0;
}

bool GetCardRect(int card, int& left, int& top, int& right, int& bottom)
{
    if (!MainGame || card <= 0)
        return FindCardRect(nullptr, card, left, top, right, bottom);
    const CardHitArea area(card);
    return FindCardRect(&area, card, left, top, right, bottom);
}

bool GetCardRectProbingEveryPile(int card, int& left, int& top, int& right, int& bottom)
{
    return FindCardRect(nullptr, card, left, top, right, bottom);
}

bool FindCardPoint(int card, int& x, int& y)
{
    x = -1;
    y = -1;
    struct Group {
        const char* prefix;
        const PileList* piles;
        int count;
    };
    const Group groups[] = {
        {"Fila", &TableauPiles, std::min(GameParams.TableauCount(), MaxTableauPiles)},
        {"Appogg", &ReservePiles, std::min(GameParams.ReserveCount(), MaxReserves)},
        {"Dest", &FoundationPiles, std::min(GameParams.FoundationCount(), MaxFoundations)},
    };
    for (const Group& group : groups) {
        for (int i = 0; i < group.count && i < static_cast<int>(group.piles->size()); ++i) {
            const std::string& cards = (*group.piles)[static_cast<std::size_t>(i)];
            const int count = SlotCount(cards);
            for (int p = 0; p < count; ++p) {
                if (CardInSlot(cards, p) != card)
                    continue;
                const std::string name = group.prefix + std::to_string(i + 1);
                x = PileCardLeft(name, i, count - p - 1, false);
                y = PileCardTop(name, i, count - p - 1, false);
                return true;
            }
        }
    }
    return false;
}
