// own
#include "table/hit_testing.h"
#include "engine/game_params.h"
#include "engine/main_game.h"
#include "engine/table_model.h"
#include "table/card_places.h"
#include "table/card_size.h"
#include "table/pile_origins.h"

// std
#include <algorithm>
#include <string>

namespace {

const char* const kStockGroupNames[3] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};

bool PointInside(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x <= right && y >= top && y <= bottom;
}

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
bool TableauPileBounds(int i, int x, int y, int& left, int& top, int& right, int& bottom)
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
            left = right = x;
            top = bottom = y;
            return true;
        case FanType::Slots:
            right = TableauFanCardLeft(SlotCount(TableauPileString(i)), i) + CardWidth;
            bottom = top + CardHeight;
            return true;
        default:
            return false;
    }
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

bool HitStockGroup(int x, int y, int& card, std::string& name, int& bottom, int& right, int& top, int& left)
{
    for (int k = 0; k < 3; ++k) {
        const int l = MainGame->StockLeft(k);
        const int t = MainGame->StockTop(k);
        if (!PointInside(x, y, l, t, l + CardWidth, t + CardHeight))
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

bool HitTableau(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right, int& top,
                int& left)
{
    const int count = std::min(GameParams.TableauCount(), MaxTableauPiles);
    if (GameParams.TableauFanType() == FanType::SideBySide) {
        // Side by side piles may reach over the next pile's place: the later pile
        // lies on top.
        for (int i = count - 1; i >= 0; --i) {
            const std::string pileName = TableauName(i);
            const int l = TableauSlotLeft(i);
            const int t = TableauSlotTop(i);
            const int r = PileCardLeft(pileName, i, 0, false) + CardWidth;
            if (!PointInside(x, y, l, t, r, t + CardHeight))
                continue;
            left = l;
            if (HitTableauPile(i, x, y, card, name, emptyAllowed, bottom, right, top, left))
                return true;
        }
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int l = 0, t = 0, r = 0, b = 0;
        if (!TableauPileBounds(i, x, y, l, t, r, b) || !PointInside(x, y, l, t, r, b))
            continue;
        // Only the first pile whose bounds hold the point is tested.
        left = TableauSlotLeft(i);
        return HitTableauPile(i, x, y, card, name, emptyAllowed, bottom, right, top, left);
    }
    return false;
}

bool HitFoundations(int x, int y, int& card, std::string& name, int& bottom, int& right, int& top, int& left)
{
    const int fan = GameParams.FoundationFanType();
    for (int i = 0; i < MaxFoundations; ++i) {
        const std::string pileName = FoundationName(i);
        int l = 0, t = 0;
        if (fan == FanType::Down || fan == FanType::Stacked || fan == FanType::FirstAbove) {
            l = MainGame->FoundationLeft(i);
            t = PileBottom(pileName) - CardHeight;
        } else if (fan == FanType::Right || fan == FanType::ShortRight) {
            l = PileCardLeft(pileName, i, 0, false);
            t = MainGame->FoundationTop(i);
        } else {
            return false;
        }
        if (!PointInside(x, y, l, t, l + CardWidth, t + CardHeight))
            continue;
        const int topCard = PileTopCard(FoundationPileString(i));
        if (topCard > 0)
            card = topCard;
        name = pileName;
        left = l;
        top = t;
        right = l + CardWidth;
        bottom = t + CardHeight;
        return true;
    }
    return false;
}

bool HitReserves(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right, int& top,
                 int& left)
{
    const int fan = GameParams.ReserveFanType();
    const int count = std::min(GameParams.ReserveCount(), MaxReserves);
    for (int i = 0; i < count; ++i) {
        const std::string pileName = ReserveName(i);
        const int l = MainGame->ReserveLeft(i);
        const int t = MainGame->ReserveTop(i);
        int r = 0, b = 0;
        if (fan == FanType::Down || fan == FanType::Stacked || fan == FanType::FixedDown ||
            fan == FanType::DoubleDown) {
            r = l + CardWidth;
            b = PileBottom(pileName);
        } else if (fan == FanType::Right) {
            r = PileCardLeft(pileName, i, 0, false) + CardWidth;
            b = t + CardHeight;
        } else {
            return false;
        }
        if (!PointInside(x, y, l, t, r, b))
            continue;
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

// Probes the point and compares the card found there.
bool ProbeFindsCard(int card, int x, int y, int& left, int& top, int& right, int& bottom)
{
    int found = 0;
    std::string name;
    HitTestTable(x, y, found, name, false, bottom, right, top, left);
    return found == card && card != 0;
}

}  // namespace

int HitTestPileCards(const std::string& prefix, const std::string& cards, int pileIndex, bool emptyAllowed, int& top,
                     int& left, int y, int x)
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
                    return CardInSlot(cards, count - 1);
                }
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
                left = placeLeft;
                top = placeTop;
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
                return code;
            }
            cardLeft += fan == FanType::SideBySide ? CardWidth + MainGame->SideBySideGap() : band;
        }
    }
    return 0;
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
        const std::string name = FoundationName(i);
        bool probed = false;
        if (foundationFan == FanType::Down || foundationFan == FanType::Stacked || foundationFan == FanType::LongDown)
            probed = ProbeFindsCard(card, game.FoundationLeft(i) + 1, PileBottom(name) - 1, l, t, r, b);
        else if (foundationFan == FanType::Right)
            probed = ProbeFindsCard(card, PileCardLeft(name, i, 0, false) + 1, game.FoundationTop(i) + 1, l, t, r, b);
        if (probed) {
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
                probed = ProbeFindsCard(card, topX + 1, PileBottom(name) - 1, l, t, r, b);
                break;
            case FanType::SideBySide: {
                const int count = SlotCount(TableauPileString(i));
                for (int n = 0; n < count && !probed; ++n)
                    probed =
                        ProbeFindsCard(card, PileCardLeft(name, i, n, false) + 1, TableauSlotTop(i) + 1, l, t, r, b);
                break;
            }
            case FanType::Right:
            case FanType::ShortRight:
                probed = ProbeFindsCard(card, topX + CardWidth - 1, TableauSlotTop(i) + 1, l, t, r, b);
                break;
            case FanType::Left:
                probed = ProbeFindsCard(card, topX + 1, TableauSlotTop(i) + 1, l, t, r, b);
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
        const std::string name = ReserveName(i);
        bool probed = false;
        if (reserveFan == FanType::Down || reserveFan == FanType::Stacked || reserveFan == FanType::FixedDown ||
            reserveFan == FanType::DoubleDown)
            probed = ProbeFindsCard(card, game.ReserveLeft(i) + 1, PileBottom(name) - 1, l, t, r, b);
        else if (reserveFan == FanType::Right)
            probed = ProbeFindsCard(card, PileCardLeft(name, i, 0, false) + 1, game.ReserveTop(i) + 1, l, t, r, b);
        if (probed) {
            left = l, top = t, right = r, bottom = b;
            return true;
        }
    }
    left = top = right = bottom = 0;
    return false;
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
