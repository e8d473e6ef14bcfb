// own
#include "special/grid_rearrangement.h"
#include "core/cards/card_numbers.h"
#include "core/services/message_box.h"
#include "core/services/main_window_services.h"
#include "core/services/services.h"
#include "core/settings/settings_record.h"
#include "core/sounds/sounds.h"
#include "engine/params/game_params.h"
#include "engine/model/table_geometry.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "engine/model/undo_redo.h"
#include "special/special_families.h"

// std
#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int GravityColumns = 5;
constexpr int GravityPlaces = 20;
constexpr int CompactRowLength = 7;

std::string& GridPlaceText(int p) { return TableauPiles[static_cast<std::size_t>(p)]; }

bool IsGridPlaceIndex(int p) { return p >= 0 && p < MaxTableauPiles; }

bool GridPlaceHoldsCard(int p) { return IsGridPlaceIndex(p) && !GridPlaceText(p).empty(); }

int RearrangedPlaceCount() { return std::clamp(static_cast<int>(GameParams.TableauCount()), 0, MaxTableauPiles); }

// Flies the first card of place `from` to the origin of place `to`.
void FlyGridPlaceCard(int from, int to)
{
    ITableServices& table = TableServices::Get();
    const int card = PileCardAt(GridPlaceText(from), 0);
    if (card <= 0)
        return;
    table.AnimateCardMove(IsCardFaceDown(card) ? -1 : card, table.TableauLeft(from), table.TableauTop(from),
                          table.TableauLeft(to), table.TableauTop(to), false, false, false, true);
}

// The whole pile string of `from` goes to the empty place `to`, flown and then drawn there.
void MoveGridPlace(int from, int to)
{
    if (!GridPlaceHoldsCard(from) || !IsGridPlaceIndex(to))
        return;
    FlyGridPlaceCard(from, to);
    GridPlaceText(to) += GridPlaceText(from);
    GridPlaceText(from).clear();
}

void RedrawRearrangedTable()
{
    ITableServices& table = TableServices::Get();
    table.DrawTable();
    table.PresentBackBuffer();
}

// Fills empty place p from the waste's top card, else the stock's; nothing when both are empty.
void FillGridPlaceFromStock(int p)
{
    int source = 1;
    int card = PileTopCard(StockPiles[1]);
    if (card <= 0) {
        source = 0;
        card = PileTopCard(StockPiles[0]);
    }
    if (card <= 0 || !IsGridPlaceIndex(p))
        return;
    int x = 0;
    int y = 0;
    TableServices::Get().CardPlace(card, x, y);
    SetCardFace(card, FaceUp);
    AnimateCardToPile("Fila" + std::to_string(p + 1), p, y, source, card, x);
}

class GridRearrangement final : public FamilyModule {
public:
    const char* Name() const override { return "grid rearrangement"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::RefillGrid,        FamilyRoutine::RowHasSingleCard,  FamilyRoutine::CompactRow,
            FamilyRoutine::SwapTableauCards,  FamilyRoutine::FillTableauSpace,  FamilyRoutine::ShiftTableauPiles,
            FamilyRoutine::SwapCardsAnimated, FamilyRoutine::BounceCard,        FamilyRoutine::DealAlongRow,
        };
        return owned;
    }
    void RefillGrid() override { ::RefillGrid(); }
    bool RowHasSingleCard(int pileIndex) override { return ::RowHasSingleCard(pileIndex); }
    void CompactRow(int pileIndex) override { ::CompactRow(pileIndex); }
    void SwapTableauCards(int a, int b) override { ::SwapTableauCards(a, b); }
    void FillTableauSpace() override { ::FillTableauSpace(); }
    void ShiftTableauPiles() override { ::ShiftTableauPiles(); }
    void SwapCardsAnimated(int card, int pileIndex) override { ::SwapCardsAnimated(card, pileIndex); }
    void BounceCard(int card, int pileIndex, int x, int y) override { ::BounceCard(card, pileIndex, x, y); }
    void DealAlongRow(int position) override { ::DealAlongRow(position); }
};

}  // namespace

void RefillGrid()
{
    // Each fill is a move of its own, and every move of the family ends by refilling: the refill
    // that a fill starts finds nothing left to do, so it is not run twice at once.
    static bool refilling = false;
    if (refilling)
        return;
    refilling = true;
    bool changed = false;
    const auto drop = [&changed](int to, int from) {
        if (GridPlaceHoldsCard(from) && !GridPlaceHoldsCard(to)) {
            MoveGridPlace(from, to);
            changed = true;
        }
    };
    const auto fill = [&changed](int p) {
        if (!GridPlaceHoldsCard(p)) {
            if (changed)
                RedrawRearrangedTable();
            changed = false;
            FillGridPlaceFromStock(p);
        }
    };
    for (int i = 15; i < GravityPlaces; ++i) {
        if (GridPlaceHoldsCard(i))
            continue;
        drop(i, i - 5);
        drop(i - 5, i - 10);
        drop(i - 10, i - 15);
        fill(i - 15);
    }
    for (int i = 10; i < 15; ++i) {
        if (GridPlaceHoldsCard(i))
            continue;
        drop(i, i - 5);
        drop(i - 5, i - 10);
        fill(i - 10);
    }
    for (int i = GravityColumns; i < 10; ++i) {
        if (GridPlaceHoldsCard(i))
            continue;
        drop(i, i - 5);
        fill(i - 5);
    }
    for (int i = 0; i < GravityColumns; ++i)
        fill(i);
    if (changed)
        RedrawRearrangedTable();
    refilling = false;
}

bool RowHasSingleCard(int index)
{
    if (index < 0 || index >= 3 * CompactRowLength)
        return false;
    const int first = index / CompactRowLength * CompactRowLength;
    int count = 0;
    for (int p = first; p < first + CompactRowLength; ++p)
        count += GridPlaceHoldsCard(p) ? 1 : 0;
    return count == 1;
}

void CompactRow(int index)
{
    if (index < 0 || index >= 3 * CompactRowLength)
        return;
    const int first = index / CompactRowLength * CompactRowLength;
    const int end = first + CompactRowLength;
    bool moved = false;
    PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Tableau));
    for (int gap = first; gap < end; ++gap) {
        if (GridPlaceHoldsCard(gap))
            continue;
        int next = gap + 1;
        while (next < end && !GridPlaceHoldsCard(next))
            ++next;
        if (next == end)
            break;
        MoveGridPlace(next, gap);
        moved = true;
    }
    StopSounds();
    if (moved)
        RedrawRearrangedTable();
}

void SwapTableauCards(int a, int b)
{
    if (!IsGridPlaceIndex(a) || !IsGridPlaceIndex(b) || a == b)
        return;
    PushUndoState(true, true);
    PlaySoundIfEnabled("card_up", SettingIsYes(SettingsRecord::Sounds_CardUp));
    FlyGridPlaceCard(a, b);
    FlyGridPlaceCard(b, a);
    std::swap(GridPlaceText(a), GridPlaceText(b));
    RedrawRearrangedTable();
}

void FillTableauSpace()
{
    const int count = RearrangedPlaceCount();
    int last = count - 1;
    while (last >= 0 && !GridPlaceHoldsCard(last))
        --last;
    if (last < 0)
        return;
    bool moved = false;
    for (int i = 0; i <= last; ++i) {
        if (GridPlaceHoldsCard(i))
            continue;
        int b = count - 1;
        while (b >= 0 && !GridPlaceHoldsCard(b))
            --b;
        last = b - 1;
        if (b <= i)
            break;
        if (!moved)
            PushUndoState(true, true);
        moved = true;
        PlaySoundIfEnabled("Shuffle", SettingIsYes(SettingsRecord::Sounds_Tableau));
        MoveGridPlace(b, i);
        i = -1;  // from the first place again
    }
    if (!moved) {
        ShowInfo("No tableau space to fill.");
        return;
    }
    Services::MainWindow().IncMoveCounter();
    RedrawRearrangedTable();
}

void ShiftTableauPiles()
{
    const int count = RearrangedPlaceCount();
    bool moved = false;
    PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Tableau));
    for (int i = 0; i < count; ++i) {
        if (GridPlaceHoldsCard(i))
            continue;
        int j = i + 1;
        while (j < count && !GridPlaceHoldsCard(j))
            ++j;
        if (j >= count)
            break;
        MoveGridPlace(j, i);
        moved = true;
    }
    StopSounds();
    if (moved)
        RedrawRearrangedTable();
}

void SwapCardsAnimated(int card, int pileIndex)
{
    // The moved card lies on top of the pile it was dropped on; the card it landed on is the one
    // below it. The move before the exchange is the recorded step, so one undo takes back both.
    if (!IsGridPlaceIndex(pileIndex))
        return;
    std::string& pile = GridPlaceText(pileIndex);
    const int count = PileCardCount(pile);
    if (count < 2 || PileCardAt(pile, count - 1) != card)
        return;
    const int second = PileCardAt(pile, count - 2);
    // A face-down card is not shown by flying it: it stays where it lies.
    if (second <= 0 || IsCardFaceDown(second))
        return;
    ITableServices& table = TableServices::Get();
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int secondLeft = 0;
    int secondTop = 0;
    if (table.GetCardRect(card, left, top, right, bottom) &&
        table.GetCardRect(second, secondLeft, secondTop, right, bottom)) {
        PlaySoundIfEnabled("card_up", SettingIsYes(SettingsRecord::Sounds_CardUp));
        table.AnimateCardMove(card, left, top, secondLeft, secondTop, false, false, false, true);
        table.AnimateCardMove(second, secondLeft, secondTop, left, top, false, false, false, true);
    }
    // The pile then holds what the flight showed: the card it landed on is on top again.
    pile.replace(static_cast<std::size_t>(count - 2) * 3, 6, CardCodeText(card) + CardCodeText(second));
    RedrawRearrangedTable();
}

void BounceCard(int card, int pileIndex, int x, int y)
{
    static_cast<void>(pileIndex);
    ITableServices& table = TableServices::Get();
    table.AnimateCardMove(card, x, y, x - 30, y - 30, false, false, false, true);
    table.AnimateCardMove(card, x - 30, y - 30, x, y, true, false, false, true);
    RedrawRearrangedTable();
}

std::unique_ptr<FamilyModule> MakeGridRearrangement() { return std::make_unique<GridRearrangement>(); }

namespace {

// A card of the long row sliding from its place before a gap closed to its place now.
struct RowSlide {
    int card = 0;
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
};

// The cards of the long row from character `position` (from 1) on, each with the place it holds
// now and the place one further on that it held before. Each card slot is a card and the gap unit
// after it; the last card has no gap after it, so the row is read with two more units at its end.
std::vector<RowSlide> RowSlidesFrom(int position)
{
    std::vector<RowSlide> slides;
    std::string& row = TableauPiles[0];
    const std::string dealt = row;
    row += "000000";
    ITableServices& table = TableServices::Get();
    for (std::size_t at = static_cast<std::size_t>(position - 1); at + 3 <= dealt.size(); at += 3) {
        RowSlide slide;
        slide.card = ParseCardCode(dealt.substr(at, 3));
        if (slide.card <= 0)
            continue;
        int unused = 0;
        const int now = static_cast<int>(at) + 1;
        table.GridCardPlace(slide.toX, slide.toY, unused, now, 0);
        table.GridCardPlace(slide.fromX, slide.fromY, unused, now + 6, 0);
        slides.push_back(slide);
    }
    row = dealt;
    return slides;
}

}  // namespace

void DealAlongRow(int position)
{
    if (GameParams.TableauFanType() != FanType::Grid || position < 1)
        return;
    const std::vector<RowSlide> slides = RowSlidesFrom(position);
    if (slides.empty())
        return;
    ITableServices& table = TableServices::Get();
    // The table without the sliding cards, which are then set down one by one where they land.
    std::string& row = TableauPiles[0];
    const std::string whole = row;
    row.resize(static_cast<std::size_t>(position - 1));
    table.DrawTable();
    row = whole;
    PlaySoundLooped("Shuffle", SettingIsYes(SettingsRecord::Sounds_Tableau));
    // Each card lands on a bare place: its corners show the table, not the mark of the place
    // emptied above.
    for (const RowSlide& slide : slides) {
        table.AnimateCardMove(slide.card, slide.fromX, slide.fromY, slide.toX, slide.toY, true, false, false, true);
        table.RestoreCardCorners(slide.toX, slide.toY);
    }
    StopSounds();
    table.PresentBackBuffer();
}
