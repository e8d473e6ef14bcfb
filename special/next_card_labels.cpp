// own
#include "special/next_card_labels.h"
#include "core/cards/card_numbers.h"
#include "engine/params/family_codes.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "special/special_families.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_surfaces.h"

// std
#include <algorithm>
#include <memory>
#include <span>

namespace {

int FoundationsInPlayForLabels() { return std::clamp(GameParams.FoundationCount(), 0, MaxFoundations); }

const std::string& FoundationPile(int f) { return FoundationPiles[static_cast<std::size_t>(f)]; }

int TopRank(const std::string& pile)
{
    const int top = PileTopCard(pile);
    return top > 0 && !IsJoker(top) ? CardRank(top) : 0;
}

// A text centred in a box of the given width at (left, top).
TableLabel CentredLabel(int left, int top, int width, const std::string& text)
{
    const int textLeft = left + (width - BoxTextWidth(text)) / 2;
    const int textTop = top + (TextLineHeight() - BoxTextHeight()) / 2;
    return TableLabel{RectAt(left, top, width, TextLineHeight()), text, textLeft, textTop};
}

// Families 10 and 50: a box 21 pixels wide centred on foundation f.
void DrawFoundationNextRankBox(int f, int top)
{
    const int left = MainGame->FoundationCopyX(f) + TableServices::Get().CardWidth() / 2 - 10;
    const std::string text = FoundationNextRankText(f);
    if (text.empty())
        EraseTableLabel(RectAt(left, top, 21, TextLineHeight()));
    else
        DrawTableLabel(CentredLabel(left, top, 21, text));
}

void DrawFoundationNextCard(int f)
{
    const int cardWidth = TableServices::Get().CardWidth();
    const int left = MainGame->FoundationCopyX(f) + (cardWidth - 25) / 2;
    const int top = MainGame->FoundationCopyScrolledY(f) - 25;
    const int first = PileCardAt(FoundationPile(f), 0);
    if (first <= 0 || IsJoker(first)) {
        EraseTableLabel(RectAt(left, top, 25, TextLineHeight()));
        return;
    }
    const std::string text = RankLabel(FoundationLastRank(first));
    const int textWidth = BoxTextWidth(text);
    const int textLeft = left + (23 - textWidth - LabelSuitWidth()) / 2 - 1;
    const int textTop = top + (TextLineHeight() - BoxTextHeight()) / 2;
    DrawTableLabel(TableLabel{RectAt(left, top, 25, TextLineHeight()), text, textLeft, textTop, CardSuit(first),
                              textLeft + textWidth + 2, textTop + 2});
}

TableLabel SuitIndicatorLabel(int suit)
{
    const int cardWidth = TableServices::Get().CardWidth();
    // From the foundations' own places, not their stacked tops: the label stays where it is while
    // the stacks grow (a redraw of the whole table puts it at the same place).
    const int third = MainGame->FoundationCopyX(2);
    const int left = third + (MainGame->FoundationCopyX(3) + cardWidth - third - 39) / 2;
    const int top = MainGame->FoundationCopyScrolledY(0) - (TextLineHeight() + 7);
    return TableLabel{RectAt(left, top, 39, TextLineHeight()), "Suit ", left + 2, top, suit, left + 28, top + 2};
}

class NextCardLabels final : public FamilyModule {
public:
    const char* Name() const override { return "next-card and progress labels"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::DrawFoundationNextRanks, FamilyRoutine::DrawSingleFoundationNextRank,
            FamilyRoutine::DrawFoundationNextCards, FamilyRoutine::DrawSuitIndicator,
            FamilyRoutine::DrawPileProgress};
        return owned;
    }
    void DrawFoundationNextRanks() override { ::DrawFoundationNextRanks(); }
    void DrawSingleFoundationNextRank() override { ::DrawSingleFoundationNextRank(); }
    void DrawFoundationNextCards(int index) override { ::DrawFoundationNextCards(index); }
    void DrawSuitIndicator(Canvas* canvas, int value) override { ::DrawSuitIndicator(canvas, value); }
    void DrawPileProgress() override { ::DrawPileProgress(); }
};

}  // namespace

std::string FoundationNextRankText(int f)
{
    const int foundations = FoundationsInPlayForLabels();
    if (f < 0 || f >= foundations)
        return {};
    const std::string& pile = FoundationPile(f);
    int next = 0;
    if (GameParams.SpecialFamily() == Family::FoundationSumLabels) {
        const int partner = f - foundations / 2;
        // A partner without a card gives no sum to show.
        if (partner < 0 || pile.size() > 35 || TopRank(FoundationPile(partner)) == 0)
            return {};
        const int partnerRank = TopRank(FoundationPile(partner));
        const int sum = pile.empty() ? 2 * partnerRank : TopRank(pile) + partnerRank;
        next = sum < 14 ? sum : sum % 13;
    } else {
        const int most = GameParams.MaxFoundationCards();
        if (pile.empty() || (most > 0 && PileCardCount(pile) >= most) || TopRank(pile) == 0)
            return {};
        next = TopRank(pile) + f + 1;
        if (next > 13)
            next %= 13;
    }
    return RankLabel(next);
}

std::string SingleFoundationText(const std::string& pile)
{
    const int count = PileCardCount(pile);
    const int top = TopRank(pile);
    if (count == 0 || count >= 52 || top == 0)
        return {};
    const int rank = count % 4 == 0 ? top % 13 + 1 : top;
    return RankLabel(rank) + " (" + std::to_string(4 - count % 4) + ")";
}

int FoundationLastRank(int firstCard)
{
    const int rank = (CardRank(firstCard) + 12) % 13;
    return rank == 0 ? 13 : rank;
}

std::string PileProgressText(int count)
{
    if (count == 13)
        return "Completed";
    return std::to_string(count) + (count == 1 ? " card" : " cards");
}

void DrawFoundationNextRanks()
{
    if (MainGame == nullptr)
        return;
    int first = 0;
    int last = 3;
    if (GameParams.SpecialFamily() == Family::FoundationSumLabels) {
        const bool sixteen = FoundationsInPlayForLabels() == 16;
        first = sixteen ? 8 : 4;
        last = sixteen ? 15 : 7;
    }
    const int top = MainGame->FoundationCopyScrolledY(first) - 19;
    for (int f = first; f <= last; ++f)
        DrawFoundationNextRankBox(f, top);
}

void DrawSingleFoundationNextRank()
{
    if (MainGame == nullptr)
        return;
    const int left = MainGame->FoundationCopyX(0) + (TableServices::Get().CardWidth() - 34) / 2;
    const int top = MainGame->FoundationCopyScrolledY(0) - 23;
    const std::string text = SingleFoundationText(FoundationPile(0));
    if (text.empty())
        EraseTableLabel(RectAt(left, top, 34, TextLineHeight()));
    else
        DrawTableLabel(CentredLabel(left, top, 34, text));
}

void DrawFoundationNextCards(int foundation)
{
    if (MainGame == nullptr)
        return;
    const int foundations = FoundationsInPlayForLabels();
    if (foundation >= 0) {
        if (foundation < foundations)
            DrawFoundationNextCard(foundation);
        return;
    }
    for (int f = 0; f < foundations; ++f)
        DrawFoundationNextCard(f);
}

void DrawSuitIndicator(Canvas* canvas, int suit)
{
    if (MainGame == nullptr)
        return;
    const TableLabel label = SuitIndicatorLabel(suit);
    if (canvas != nullptr && canvas != &TableBuffer.GetCanvas())
        DrawTableLabel(*canvas, label);
    DrawTableLabel(TableBuffer.GetCanvas(), label);
}

void DrawPileProgress()
{
    ITableServices& table = TableServices::Get();
    const int piles = std::clamp(GameParams.TableauCount(), 0, static_cast<int>(TableauPiles.size()));
    for (int i = 0; i < piles; ++i) {
        const int left = table.TableauLeft(i);
        const int top = table.TableauTop(i) - 19;
        const int count = PileCardCount(TableauPiles[static_cast<std::size_t>(i)]);
        const std::string text = PileProgressText(count);
        const int width = count == 13 ? 69 : 54;
        if (count != 13)
            EraseTableLabel(PixelRect{left + 53, top, left + 69, top + TextLineHeight()});
        DrawTableLabel(TableLabel{RectAt(left, top, width, TextLineHeight()), text, left + 4,
                                  top + (TextLineHeight() - BoxTextHeight()) / 2});
    }
}

std::unique_ptr<FamilyModule> MakeNextCardLabels() { return std::make_unique<NextCardLabels>(); }
