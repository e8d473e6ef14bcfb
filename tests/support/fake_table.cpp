// own
#include "tests/support/fake_table.h"
#include "engine/play/drag_state.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"

// std
#include <algorithm>

namespace {

struct FakePile {
    int kind = 0;  // PileKind; 0 none
    int index = -1;
};

FakePile FakePileOfName(const std::string& name)
{
    if (name == "Mazzo")
        return {PileKind::Stock, 0};
    if (name == "Mazzo_Vis")
        return {PileKind::Waste, 1};
    if (name == "Mazzo_Waste")
        return {PileKind::SecondWaste, 2};
    struct Prefix {
        const char* text;
        int kind;
        int count;
    };
    for (const Prefix& prefix :
         {Prefix{"Fila", PileKind::Tableau, MaxTableauPiles}, Prefix{"Dest", PileKind::Foundation, MaxFoundations},
          Prefix{"Appogg", PileKind::Reserve, MaxReserves}}) {
        const std::string head = prefix.text;
        if (name.rfind(head, 0) != 0 || name.size() == head.size() ||
            name.find_first_not_of("0123456789", head.size()) != std::string::npos)
            continue;
        const int index = std::stoi(name.substr(head.size())) - 1;
        if (index >= 0 && index < prefix.count)
            return {prefix.kind, index};
    }
    return {};
}

const std::string& FakePileString(const FakePile& pile)
{
    static const std::string none;
    switch (pile.kind) {
        case PileKind::Stock:
        case PileKind::Waste:
        case PileKind::SecondWaste:
            return StockPiles[static_cast<std::size_t>(pile.index)];
        case PileKind::Tableau:
            return TableauPiles[static_cast<std::size_t>(pile.index)];
        case PileKind::Foundation:
            return FoundationPiles[static_cast<std::size_t>(pile.index)];
        case PileKind::Reserve:
            return ReservePiles[static_cast<std::size_t>(pile.index)];
        default:
            return none;
    }
}

bool FakePileFans(const FakePile& pile) { return pile.kind == PileKind::Tableau || pile.kind == PileKind::Reserve; }

bool FakePointInside(int x, int y, int left, int top, int right, int bottom)
{
    return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

void FakeTable::Place(const std::string& pileName, int x, int y)
{
    const FakePile pile = FakePileOfName(pileName);
    TMainGame& game = *MainGame;
    switch (pile.kind) {
        case PileKind::Stock:
        case PileKind::Waste:
        case PileKind::SecondWaste:
            game.SetStockLeft(pile.index, x);
            game.SetStockTop(pile.index, y);
            break;
        case PileKind::Tableau:
            origins_["Fila" + std::to_string(pile.index + 1)] = {x, y};
            break;
        case PileKind::Foundation:
            game.SetFoundationLeft(pile.index, x);
            game.SetFoundationTop(pile.index, y);
            break;
        case PileKind::Reserve:
            game.SetReserveLeft(pile.index, x);
            game.SetReserveTop(pile.index, y);
            break;
        default:
            break;
    }
}

void FakeTable::LayOutGrid()
{
    const int pitch = cardWidth + 10;
    Place("Mazzo", 0, 0);
    Place("Mazzo_Vis", pitch, 0);
    Place("Mazzo_Waste", NoPosition, NoPosition);
    for (int i = 0; i < MaxFoundations; ++i) {
        const bool used = i < GameParams.FoundationCount();
        Place("Dest" + std::to_string(i + 1), used ? 120 + pitch * i : NoPosition, used ? 0 : NoPosition);
    }
    for (int i = 0; i < MaxTableauPiles; ++i) {
        const bool used = i < GameParams.TableauCount();
        Place("Fila" + std::to_string(i + 1), used ? pitch * i : NoPosition, used ? 50 : NoPosition);
    }
    for (int i = 0; i < MaxReserves; ++i) {
        const bool used = i < GameParams.ReserveCount();
        Place("Appogg" + std::to_string(i + 1), used ? pitch * i : NoPosition, used ? 400 : NoPosition);
    }
}

PileView FakeTable::DescribePile(const std::string& pileName)
{
    const FakePile pile = FakePileOfName(pileName);
    PileView view;
    view.kind = pile.kind;
    view.index = pile.index;
    if (pile.kind == 0 || !MainGame)
        return view;
    const TMainGame& game = *MainGame;
    switch (pile.kind) {
        case PileKind::Stock:
        case PileKind::Waste:
        case PileKind::SecondWaste:
            view.left = game.StockLeft(pile.index);
            view.top = game.StockTop(pile.index);
            return view;  // the stock group's cards are not listed
        case PileKind::Tableau:
            view.left = TableauLeft(pile.index);
            view.top = TableauTop(pile.index);
            view.fan = FanType::Down;
            break;
        case PileKind::Foundation:
            view.left = game.FoundationLeft(pile.index);
            view.top = game.FoundationTop(pile.index);
            view.fan = FanType::Stacked;
            break;
        default:
            view.left = game.ReserveLeft(pile.index);
            view.top = game.ReserveTop(pile.index);
            view.fan = FanType::Down;
            break;
    }
    view.cards = FakePileString(pile);
    return view;
}

int FakeTable::PileCardTop(const std::string& pileName, int, int n, bool flag)
{
    const FakePile pile = FakePileOfName(pileName);
    const PileView view = DescribePile(pileName);
    if (!FakePileFans(pile))
        return view.top;
    const int count = PileCardCount(view.cards);
    const int slot = std::max(0, flag ? count - n : count - n - 1);
    return view.top + step * slot;
}

int FakeTable::PileCardLeft(const std::string& pileName, int, int, bool) { return DescribePile(pileName).left; }

int FakeTable::PileBottom(const std::string& pileName) { return PileCardTop(pileName, -1, 0, false) + cardHeight; }

int FakeTable::TableauLeft(int i)
{
    const auto found = origins_.find("Fila" + std::to_string(i + 1));
    return found == origins_.end() ? NoPosition : found->second.x;
}

int FakeTable::TableauTop(int i)
{
    const auto found = origins_.find("Fila" + std::to_string(i + 1));
    return found == origins_.end() ? NoPosition : found->second.y;
}

std::vector<std::string> FakeTable::PilesOnTable()
{
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        const PileView view = DescribePile(name);
        if (IsOnTable(view.left) && IsOnTable(view.top))
            names.push_back(name);
    };
    for (const char* name : {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"})
        add(name);
    for (int i = 0; i < std::min(GameParams.TableauCount(), MaxTableauPiles); ++i)
        add("Fila" + std::to_string(i + 1));
    for (int i = 0; i < std::min(GameParams.FoundationCount(), MaxFoundations); ++i)
        add("Dest" + std::to_string(i + 1));
    for (int i = 0; i < std::min(GameParams.ReserveCount(), MaxReserves); ++i)
        add("Appogg" + std::to_string(i + 1));
    return names;
}

void FakeTable::HitTestTable(int x, int y, int& card, std::string& name, bool emptyAllowed, int& bottom, int& right,
                             int& top, int& left)
{
    name.clear();
    bottom = right = top = left = 0;
    if (!MainGame)
        return;
    for (const std::string& pileName : PilesOnTable()) {
        const FakePile pile = FakePileOfName(pileName);
        const PileView view = DescribePile(pileName);
        if (!FakePointInside(x, y, view.left, view.top, view.left + cardWidth, PileBottom(pileName)))
            continue;
        const std::string& cards = FakePileString(pile);
        const int count = PileCardCount(cards);
        const bool alwaysNamed = !FakePileFans(pile);
        if (count == 0 && !emptyAllowed && !alwaysNamed)
            continue;
        const int slot = count == 0 ? 0 : FakePileFans(pile) ? std::min((y - view.top) / step, count - 1) : count - 1;
        const int found = count == 0 ? 0 : PileCardAt(cards, slot);
        if (found <= 0 && !emptyAllowed && !alwaysNamed)
            continue;
        if (found > 0)
            card = found;
        name = pileName;
        left = view.left;
        top = view.top + (FakePileFans(pile) ? step * slot : 0);
        right = left + cardWidth;
        bottom = top + cardHeight;
        return;
    }
}

int FakeTable::SlotOf(const std::string& pileName, int card)
{
    const std::string& cards = FakePileString(FakePileOfName(pileName));
    for (int slot = 0; slot < PileCardCount(cards); ++slot)
        if (PileCardAt(cards, slot) == card)
            return slot;
    return -1;
}

bool FakeTable::GetCardRect(int card, int& left, int& top, int& right, int& bottom)
{
    left = top = right = bottom = 0;
    if (!MainGame || card <= 0)
        return false;
    for (const std::string& pileName : PilesOnTable()) {
        const FakePile pile = FakePileOfName(pileName);
        const int slot = SlotOf(pileName, card);
        const bool stockGroup =
            pile.kind == PileKind::Stock || pile.kind == PileKind::Waste || pile.kind == PileKind::SecondWaste;
        if (slot < 0 || (!stockGroup && PileTopCard(FakePileString(pile)) != card))
            continue;
        left = PileCardLeft(pileName, pile.index, 0, false);
        top = PileCardTop(pileName, pile.index, 0, false);
        right = left + cardWidth;
        bottom = top + cardHeight;
        return true;
    }
    return false;
}

bool FakeTable::FindCardPoint(int card, int& x, int& y)
{
    x = y = -1;
    if (!MainGame || card <= 0)
        return false;
    for (const std::string& pileName : PilesOnTable()) {
        const FakePile pile = FakePileOfName(pileName);
        if (pile.kind != PileKind::Tableau && pile.kind != PileKind::Foundation && pile.kind != PileKind::Reserve)
            continue;
        const int slot = SlotOf(pileName, card);
        if (slot < 0)
            continue;
        const int count = PileCardCount(FakePileString(pile));
        x = PileCardLeft(pileName, pile.index, 0, false);
        y = PileCardTop(pileName, pile.index, count - 1 - slot, false);
        return true;
    }
    return false;
}

bool FakeTable::CardPlace(int card, int& x, int& y)
{
    if (FindCardPoint(card, x, y))
        return true;
    for (int k = 0; k < 3 && MainGame; ++k) {
        if (PileTopCard(StockPiles[static_cast<std::size_t>(k)]) == card) {
            x = MainGame->StockLeft(k);
            y = MainGame->StockTop(k);
            return true;
        }
    }
    return false;
}

void FakeTable::SetDragRects(int left, int top, int right, int bottom) { DragRect = {left, top, right, bottom}; }

bool FakeTable::MoveDragImage(int x, int y, bool stamp, bool)
{
    const bool moved = DragRect.left != x || DragRect.top != y;
    DragRect = RectAt(x, y, DragRect.Width(), DragRect.Height());
    if (stamp)
        calls.push_back("SetDown " + std::to_string(x) + "," + std::to_string(y));
    return moved;
}

void FakeTable::AnimateCardMove(int code, int, int, int toX, int toY, bool, bool, bool, bool)
{
    DragRect = RectAt(toX, toY, DragRect.Width(), DragRect.Height());
    calls.push_back("Fly " + std::to_string(code) + " to " + std::to_string(toX) + "," + std::to_string(toY));
}

void FakeTable::FlyCardToPile(int card, const std::string& pileName, int, int, int, int, bool)
{
    calls.push_back("Fly " + std::to_string(card) + " to " + pileName);
}

void FakeTable::DrawTable()
{
    calls.push_back("DrawTable");
    if (MainGame)
        MainGame->TableReady() = 1;
}

void FakeTable::ShowCardTurnedUp(int card, int, int, int, bool, bool)
{
    calls.push_back("TurnUp " + std::to_string(card));
}

ScopedFakeTable::ScopedFakeTable() { TableServices::Set(this); }

ScopedFakeTable::~ScopedFakeTable() { TableServices::Set(nullptr); }
