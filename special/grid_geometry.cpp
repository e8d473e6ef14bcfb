// own
#include "special/grid_geometry.h"
#include "engine/params/family_codes.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/game/game_won.h"
#include "engine/game/main_game.h"
#include "engine/play/move_execution.h"
#include "engine/rules/scoring.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"

// std
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Whether tableau index p exists and holds a card; places off the table are empty.
bool PlaceHoldsCard(int p)
{
    return p >= 0 && p < MaxTableauPiles && !TableauPiles[static_cast<std::size_t>(p)].empty();
}

bool PlaceIsEmpty(int p) { return p >= 0 && p < MaxTableauPiles && TableauPiles[static_cast<std::size_t>(p)].empty(); }

// The frame places at the two ends of each grid line: columns 0 to 3, then rows 0 to 2.
struct GridLine {
    std::array<int, 4> places;
    int count;
    int frameA;
    int frameB;
};
constexpr std::array<GridLine, 7> FrameGridLines{{
    {{0, 4, 8, 0}, 3, 0, 10},
    {{1, 5, 9, 0}, 3, 1, 9},
    {{2, 6, 10, 0}, 3, 2, 8},
    {{3, 7, 11, 0}, 3, 3, 7},
    {{0, 1, 2, 3}, 4, 4, 13},
    {{4, 5, 6, 7}, 4, 5, 12},
    {{8, 9, 10, 11}, 4, 6, 11},
}};

bool LineHoldsGridPlace(const GridLine& line, int grid)
{
    for (int k = 0; k < line.count; ++k) {
        if (line.places[static_cast<std::size_t>(k)] == grid)
            return true;
    }
    return false;
}

// Neighbours of the twelve places in four rows of three, as the game lists them.
const std::array<std::vector<int>, 12>& TwelvePlaceNeighbours()
{
    static const std::array<std::vector<int>, 12> table{{
        {1, 2, 3},
        {0, 2, 4, 5},
        {0, 1, 3, 5, 6},
        {0, 2, 6, 7},
        {1, 5, 8},
        {1, 2, 4, 8, 9},
        {2, 3, 7, 9, 10},
        {3, 6, 10},
        {4, 5, 9, 11},
        {5, 6, 8, 10, 11},
        {6, 7, 9, 11},
        {8, 9, 10},
    }};
    return table;
}

// Row and column of each place of the cross of 21 (a 5 x 5 square without its corners).
struct CrossPlace {
    int row;
    int column;
};
constexpr std::array<CrossPlace, 21> CrossPlaces{{
    {0, 1}, {0, 2}, {0, 3},                      //
    {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},      //
    {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},      //
    {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4},      //
    {4, 1}, {4, 2}, {4, 3},                      //
}};

// Jumps between rows two apart on the diamond of 13: from, to, the place jumped over.
struct DiamondJump {
    int from;
    int to;
    int over;
};
constexpr std::array<DiamondJump, 20> DiamondJumps{{
    {0, 5, 2},  {0, 7, 3},  {1, 9, 5},  {2, 8, 5},   {2, 10, 6}, {3, 9, 6},  {3, 11, 7},
    {4, 10, 7}, {5, 0, 2},  {5, 12, 9}, {7, 0, 3},   {7, 12, 10}, {8, 2, 5}, {9, 1, 5},
    {9, 3, 6},  {10, 2, 6}, {10, 4, 7}, {11, 3, 7}, {12, 5, 9}, {12, 7, 10},
}};

// The 7 x 4 grid of the path game.
constexpr int PathColumns = 7;

int PathPlace(int card) { return CardLocation(card); }  // 1-28 on the tableau

bool InLeftPathColumn(int place) { return place >= 1 && (place - 1) % PathColumns == 0; }
bool InRightPathColumn(int place) { return place >= 1 && place % PathColumns == 0; }

// Whether a path may step from card a to card b by rank: the same rank or one apart, a king and an
// ace following each other both ways; the wide path family goes up to two ranks, counted round
// the corner (a king and a 2 are two apart).
bool RanksTouch(int a, int b)
{
    const int ra = CardRank(a);
    const int rb = CardRank(b);
    const int apart = std::abs(ra - rb);
    const int widest = GameParams.SpecialFamily() == Family::PathSelectionWide ? 2 : 1;
    return std::min(apart, 13 - apart) <= widest;
}

// The 32-place layout: block (0 left, 1 right), row and column of a place counted from 1.
struct BlockPlace {
    int block;
    int row;
    int column;
};
BlockPlace BlockPlaceOf(int place)
{
    const int p = place - 1;
    return {p / 16, (p % 16) / 4, p % 4};
}
int BlockPlaceNumber(int block, int row, int column) { return block * 16 + row * 4 + column + 1; }

// Whether every place of p's row between p and the centre line (towardsCentre) or between p and
// its block's outer edge is empty. The left block's centre side is its right, the right block's
// its left.
bool IsRowFreeFrom(int place, bool towardsCentre)
{
    if (place < 1 || place > 32)
        return false;
    const BlockPlace p = BlockPlaceOf(place);
    const int step = (p.block == 0) == towardsCentre ? 1 : -1;
    for (int c = p.column + step; c >= 0 && c < 4; c += step) {
        if (PlaceHoldsCard(BlockPlaceNumber(p.block, p.row, c) - 1))
            return false;
    }
    return true;
}

class GridGeometry final : public FamilyModule {
public:
    const char* Name() const override { return "grid geometry"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::IsLinkedPlace,      FamilyRoutine::HasOpenOppositePlace,
            FamilyRoutine::IsGridPileOpen,     FamilyRoutine::IsPileBelow,
            FamilyRoutine::IsOuterPlace,       FamilyRoutine::AreTwelvePlaceNeighbours,
            FamilyRoutine::GridAdjacent,       FamilyRoutine::GridSameRowOrColumn,
            FamilyRoutine::Layout21Adjacent,   FamilyRoutine::GridAdjacent5,
            FamilyRoutine::GridNeighbourPair,  FamilyRoutine::TriangleNeighbour,
            FamilyRoutine::CheckPathSelection, FamilyRoutine::IsAdjacentGridMove,
            FamilyRoutine::IsFreeTowardsCentre, FamilyRoutine::IsFreeTowardsEdge,
            FamilyRoutine::RemoveAdjacentPair,
        };
        return owned;
    }
    bool IsLinkedPlace(int a, int b) override { return ::IsLinkedPlace(a, b); }
    bool HasOpenOppositePlace(int p) override { return ::HasOpenOppositePlace(p); }
    bool IsGridPileOpen(int a) override { return ::IsGridPileOpen(a); }
    bool IsPileBelow(int a, int b) override { return ::IsPileBelow(a, b); }
    bool IsOuterPlace(int p) override { return ::IsOuterPlace(p); }
    bool AreTwelvePlaceNeighbours(int a, int b) override { return ::AreTwelvePlaceNeighbours(a, b); }
    bool GridAdjacent(int a, int b, int n) override { return ::GridAdjacent(a, b, n); }
    bool GridSameRowOrColumn(int a, int b, int n) override { return ::GridSameRowOrColumn(a, b, n); }
    bool Layout21Adjacent(int a, int b, int) override { return ::Layout21Adjacent(a, b); }
    bool GridAdjacent5(int a, int b) override { return ::GridAdjacent5(a, b); }
    bool GridNeighbourPair(int location, int i, int& between) override
    {
        return ::GridNeighbourPair(location, i, between);
    }
    bool TriangleNeighbour(int location, int i, int& between) override
    {
        return ::TriangleNeighbour(location, i, between);
    }
    bool CheckPathSelection(bool& complete) override { return ::CheckPathSelection(complete); }
    bool IsAdjacentGridMove(int i) override { return ::IsAdjacentGridMove(i); }
    bool IsFreeTowardsCentre(int location) override { return ::IsFreeTowardsCentre(location); }
    bool IsFreeTowardsEdge(int location) override { return ::IsFreeTowardsEdge(location); }
    void RemoveAdjacentPair(int formerLocation, int pileIndex) override
    {
        ::RemoveAdjacentPair(formerLocation, pileIndex);
    }
};

}  // namespace

bool IsLinkedPlace(int frame, int grid)
{
    if (frame < 0 || frame > 13 || grid < 0 || grid > 11)
        return false;
    for (const GridLine& line : FrameGridLines) {
        if ((line.frameA == frame || line.frameB == frame) && LineHoldsGridPlace(line, grid))
            return true;
    }
    return false;
}

bool HasOpenOppositePlace(int grid)
{
    if (grid < 0 || grid > 11)
        return false;
    for (const GridLine& line : FrameGridLines) {
        if (LineHoldsGridPlace(line, grid) && (PlaceIsEmpty(line.frameA) || PlaceIsEmpty(line.frameB)))
            return true;
    }
    return false;
}

bool IsGridPileOpen(int cardOrPile)
{
    const int n = cardOrPile < 0 ? -cardOrPile : CardLocation(cardOrPile);
    if (n >= 1 && n <= 12)
        return !PlaceHoldsCard(n + 11) && !PlaceHoldsCard(n + 23);
    if (n >= 13 && n <= 24)
        return !PlaceHoldsCard(n + 11);
    return true;
}

bool IsPileBelow(int a, int b)
{
    if (a <= 0 || b <= 0)
        return false;
    const int la = CardLocation(a);
    const int lb = CardLocation(b);
    return la >= 1 && lb >= 1 && la == lb + 12;
}

bool IsOuterPlace(int place) { return (place >= 0 && place <= 2) || (place >= 9 && place <= 11); }

bool AreTwelvePlaceNeighbours(int from, int to)
{
    if (from >= -21 && from <= -1) {
        static constexpr std::array<int, 8> fromFoundation{1, 2, 3, 5, 6, 8, 9, 10};
        for (int p : fromFoundation) {
            if (p == to)
                return true;
        }
        return false;
    }
    if (from < 0 || from > 11)
        return false;
    for (int p : TwelvePlaceNeighbours()[static_cast<std::size_t>(from)]) {
        if (p == to)
            return true;
    }
    return false;
}

bool GridAdjacent(int a, int b, int columns)
{
    if (a == b || columns <= 0 || a < 0 || b < 0)
        return false;
    if (a % columns != b % columns)
        return a / columns == b / columns && std::abs(a - b) == 1;
    return b == a + columns || b == a - columns;
}

bool GridSameRowOrColumn(int a, int b, int columns)
{
    if (a == b || columns <= 0 || a < 0 || b < 0)
        return false;
    return a % columns == b % columns || a / columns == b / columns;
}

bool Layout21Adjacent(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= static_cast<int>(CrossPlaces.size()) ||
        b >= static_cast<int>(CrossPlaces.size()))
        return false;
    const CrossPlace& pa = CrossPlaces[static_cast<std::size_t>(a)];
    const CrossPlace& pb = CrossPlaces[static_cast<std::size_t>(b)];
    return pa.row == pb.row || pa.column == pb.column;
}

bool GridAdjacent5(int a, int b)
{
    if (a == b || a < 0 || b < 0)
        return false;
    return std::abs(a % 5 - b % 5) <= 1 && std::abs(a / 5 - b / 5) <= 1;
}

bool GridNeighbourPair(int location, int to, int& over)
{
    over = -1;
    const int a = location - 1;
    const int t = to;
    const int c = GameParams.PairGridColumns();
    if (a < 0 || t < 0 || a >= MaxTableauPiles || t >= MaxTableauPiles || c <= 0)
        return false;
    const auto column = [c](int p) { return p % c; };
    // Along a row: the two places stand in one row, two apart.
    if (a / c == t / c) {
        if (a == t + 2 && column(t) != c - 1 && column(a) != 0)
            over = t + 1;
        else if (a == t - 2 && column(t) != 0 && column(a) != c - 1)
            over = t - 1;
        if (over >= 0 && PlaceHoldsCard(over))
            return true;
        over = -1;
    }
    if (a == t - 2 * c)
        over = t - c;
    else if (a == t + 2 * c)
        over = t + c;
    if (over >= 0 && PlaceHoldsCard(over))
        return true;
    over = -1;
    return false;
}

int ThirteenPlaceRow(int place)
{
    if (place == 0)
        return 1;
    if (place >= 1 && place <= 4)
        return 2;
    if (place >= 5 && place <= 7)
        return 3;
    if (place >= 8 && place <= 11)
        return 4;
    if (place == 12)
        return 5;
    return 0;
}

bool TriangleNeighbour(int location, int to, int& over)
{
    over = -1;
    const int a = location - 1;
    const int t = to;
    const int rowA = ThirteenPlaceRow(a);
    const int rowT = ThirteenPlaceRow(t);
    if (a == t || rowA == 0 || rowT == 0)
        return false;
    if (rowA == rowT) {
        if (a == t + 2)
            over = t + 1;
        else if (a == t - 2)
            over = t - 1;
    } else if (std::abs(rowA - rowT) == 2) {
        for (const DiamondJump& jump : DiamondJumps) {
            if (jump.from == a && jump.to == t)
                over = jump.over;
        }
    }
    if (over >= 0 && PlaceHoldsCard(over))
        return true;
    over = -1;
    return false;
}

bool AreGridNeighbours(int a, int b)
{
    const int pa = PathPlace(a);
    const int pb = PathPlace(b);
    const int count = std::min(static_cast<int>(GameParams.TableauCount()), MaxTableauPiles);
    if (pa < 1 || pb < 1 || pa > count || pb > count || pa == pb)
        return false;
    const int f = pa - 1;
    const int g = pb - 1;
    const int columnDelta = g % PathColumns - f % PathColumns;
    const int rowDelta = g / PathColumns - f / PathColumns;
    return std::abs(columnDelta) <= 1 && std::abs(rowDelta) <= 1;
}

bool CheckPathSelection(bool& complete)
{
    complete = false;
    std::string& selection = FoundationPiles[0];
    const std::string path = selection;
    if (path.empty())
        return true;
    // The selected cards stay on their tableau places; the selection only names them. Out of the
    // way while the cards are looked up, so that each is found where it lies.
    selection.clear();
    bool valid = true;
    int left = 0;
    int right = 0;
    int previous = 0;
    for (std::size_t at = 0; at + 3 <= path.size(); at += 3) {
        const int card = ParseCardCode(path.substr(at, 3));
        const int place = PathPlace(card);
        if (card <= 0 || place < 1) {
            valid = false;
            break;
        }
        if (previous == 0) {
            if (!InLeftPathColumn(place)) {
                valid = false;
                break;
            }
        } else if (!RanksTouch(previous, card) || !AreGridNeighbours(previous, card)) {
            valid = false;
            break;
        }
        left += InLeftPathColumn(place) ? 1 : 0;
        right += InRightPathColumn(place) ? 1 : 0;
        previous = card;
    }
    selection = path;
    if (!valid || left > 1 || right > 1)
        return false;
    complete = left == 1 && right == 1;
    return true;
}

bool IsAdjacentGridMove(int target)
{
    constexpr int side = 5;
    constexpr int places = side * side;
    if (target < 0 || target >= places || !PlaceIsEmpty(target))
        return false;
    bool anyCard = false;
    for (int p = 0; p < places; ++p)
        anyCard = anyCard || PlaceHoldsCard(p);
    if (!anyCard)
        MainGame->SpecialCounters(0) = -1;
    if (MainGame->SpecialCounters(0) == -1) {
        MainGame->SpecialCounters(0) = target;
        return true;
    }
    // The last place filled: holds a card now and was empty in the latest snapshot that differs
    // there. Snapshots that left the board as it is (a card taken from the stock into the hand)
    // are passed over; the last one alone would name no place and send the trail to place 0.
    int last = -1;
    const std::vector<std::string>& tableauHistory = PileHistory[2];
    const std::size_t lines = static_cast<std::size_t>(SnapshotLines[2]);
    for (std::size_t end = tableauHistory.size(); last < 0 && lines >= static_cast<std::size_t>(places) && end >= lines; end -= lines) {
        const std::size_t first = end - lines;
        for (int p = 0; p < places && last < 0; ++p) {
            if (PlaceHoldsCard(p) && tableauHistory[first + static_cast<std::size_t>(p)].empty())
                last = p;
        }
    }
    last = std::max(last, 0);
    std::vector<int> candidates;
    if (last % side != side - 1)
        candidates.push_back(last + 1);
    if (last % side != 0)
        candidates.push_back(last - 1);
    if (last / side != side - 1)
        candidates.push_back(last + side);
    if (last / side != 0)
        candidates.push_back(last - side);
    bool candidateEmpty = false;
    bool isCandidate = false;
    for (int p : candidates) {
        candidateEmpty = candidateEmpty || PlaceIsEmpty(p);
        isCandidate = isCandidate || p == target;
    }
    if (candidateEmpty && !isCandidate)
        return false;
    MainGame->SpecialCounters(0) = target;
    return true;
}

bool IsFreeTowardsCentre(int place) { return IsRowFreeFrom(place, true); }

bool IsFreeTowardsEdge(int place) { return IsRowFreeFrom(place, false); }

void RemoveAdjacentPair(int formerLocation, int to)
{
    int over = -1;
    const bool jump = GameParams.SpecialFamily() == Family::TriangleNeighbourPairs
                          ? TriangleNeighbour(formerLocation, to, over)
                          : GridNeighbourPair(formerLocation, to, over);
    if (!jump || !PlaceHoldsCard(over))
        return;
    const int card = PileCardAt(TableauPiles[static_cast<std::size_t>(over)], 0);
    if (card <= 0)
        return;
    ITableServices& table = TableServices::Get();
    int x = 0;
    int y = 0;
    table.CardPlace(card, x, y);
    DrawPilesWithoutCard(card, true);
    // The jumped card flies to the second waste where the layout shows it; where it keeps it off
    // the table the card only leaves its place (a flight to no place would end at the window's corner
    // and stay drawn there).
    if (MainGame->StockLeft(2) > NoPosition && MainGame->StockTop(2) > NoPosition)
        table.FlyCard(card, x, y, MainGame->StockLeft(2), MainGame->StockTop(2));
    ExecuteMove(card, "Waste");
    DeleteLastSnapshots(true, 1);
    Services::MainWindow().DecMoveCounter(1);
    UpdateScore();
    SetSharedFlag(SharedFlags::GameWon, IsGameWon() ? 1 : 0);
}

std::unique_ptr<FamilyModule> MakeGridGeometry() { return std::make_unique<GridGeometry>(); }
