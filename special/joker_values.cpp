// own
#include "special/joker_values.h"
#include "core/cards/card_numbers.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "special/special_families.h"
#include "table/drawing/table_boxes.h"

// std
#include <algorithm>
#include <memory>
#include <span>

namespace {

// The joker labels are 59 pixels wide, centred on their foundation, 20 pixels above the first
// foundation.
constexpr int kJokerLabelWidth = 59;

PixelRect JokerLabelBox(int foundation, int top)
{
    const int left = MainGame->FoundationCopyX(foundation) + TableServices::Get().CardWidth() / 2 - 29;
    return RectAt(left, top, kJokerLabelWidth, TextLineHeight());
}

// The card of a text at a character position from 1; 0 when the text is too short for it.
int CardAtPosition(const std::string& cards, std::size_t position)
{
    if (cards.size() < position + 2)
        return 0;
    return std::max(0, ParseCardCode(cards.substr(position - 1, 3)));
}

// One foundation's label, or its box erased for a rank outside 1-13.
void DrawJokerValue(int foundation, int top, int suit, int key, int rank)
{
    const PixelRect box = JokerLabelBox(foundation, top);
    if (rank < 1 || rank > 13) {
        EraseTableLabel(box);
        return;
    }
    MainGame->JokerLabelKey() = key;
    DrawTableLabel(TableLabel{box, JokerLabelText(rank, ScreenPixelsPerInch()), box.left + 2, box.top, suit,
                              box.left + 48, box.top + 2});
}

class JokerValues final : public FamilyModule {
public:
    const char* Name() const override { return "joker values and baccarat points"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::BaccaratPoints, FamilyRoutine::ShowBaccaratScore,
                                                  FamilyRoutine::ShowJokerValues};
        return owned;
    }
    int BaccaratPoints(const std::string& text, int step) override { return ::BaccaratPoints(text, step); }
    void ShowBaccaratScore(const std::string& cards) override { ::ShowBaccaratScore(cards); }
    void ShowJokerValues() override { ::ShowJokerValues(); }
};

}  // namespace

int BaccaratCardPoints(int rank) { return rank >= 10 && rank <= 13 ? 0 : rank; }

int BaccaratPoints(const std::string& cards, int stride)
{
    const auto points = [&](std::size_t position) {
        const int card = CardAtPosition(cards, position);
        return card > 0 ? BaccaratCardPoints(CardRank(card)) : 0;
    };
    const std::size_t step = static_cast<std::size_t>(std::max(stride, 1));
    int total = points(1) + (cards.size() >= 6 ? points(step + 1) : 0);
    if (total > 9)
        total -= 10;
    if (cards.size() >= 9 && CardAtPosition(cards, 2 * step + 1) > 0) {
        total += points(2 * step + 1);
        if (total > 9)
            return 0;
    }
    return total;
}

std::string BaccaratScoreLine(const std::string& cards)
{
    return " Partial Score: " + std::to_string(BaccaratPoints(cards, 3)) + "    (max score = 9)";
}

JokerStandIn JokerStandInOnPile(const std::string& pile)
{
    JokerStandIn standIn;
    const int count = PileCardCount(pile);
    for (int slot = 0; slot < count && standIn.slot < 0; ++slot)
        if (IsJoker(PileCardAt(pile, slot)))
            standIn.slot = slot;
    if (standIn.slot < 0)
        return standIn;
    if (standIn.slot == 0) {
        // A joker at the bottom stands for the card below the one on it; alone it stands for none.
        const int next = PileCardAt(pile, 1);
        if (count < 2 || next <= 0 || IsJoker(next) || CardRank(next) < 2)
            return standIn;
        standIn.rank = CardRank(next) - 1;
        standIn.suit = CardSuit(next);
        return standIn;
    }
    const int below = PileCardAt(pile, standIn.slot - 1);
    if (below <= 0)
        return standIn;
    standIn.suit = CardSuit(PileCardAt(pile, 0));
    standIn.rank = CardRank(below) + 1;
    if (standIn.rank > 13)
        standIn.rank = count <= 13 ? 1 : 0;
    return standIn;
}

std::string JokerLabelText(int rank, int pixelsPerInch)
{
    const std::string label = RankLabel(rank);
    const char* separator = label.size() == 2 ? "=" : label == "Q" ? "= " : " = ";
    return std::string(pixelsPerInch == 96 ? "Joker" : "J") + separator + label;
}

void ShowJokerValues()
{
    if (MainGame == nullptr)
        return;
    const int foundations = std::clamp(GameParams.FoundationCount(), 0, MaxFoundations);
    int found = foundations;
    JokerStandIn standIn;
    for (int f = 0; f < foundations && found == foundations; ++f) {
        standIn = JokerStandInOnPile(FoundationPiles[static_cast<std::size_t>(f)]);
        if (standIn.slot >= 0)
            found = f;
    }
    // The key names the joker's foundation and its character position in the pile string.
    const int position = found < foundations ? standIn.slot * 3 + 1
                         : foundations > 0
                             ? static_cast<int>(FoundationPiles[static_cast<std::size_t>(foundations - 1)].size()) + 1
                             : 1;
    const int key = found * 100 + position + 100;
    if (MainGame->JokerLabelKey() == key)
        return;
    const int top = MainGame->FoundationCopyScrolledY(0) - 20;
    for (int f = 0; f < foundations; ++f)
        if (f != found)
            DrawJokerValue(f, top, 0, key, 14);
    if (found == foundations)
        return;
    if (standIn.rank == 0)
        MainGame->JokerLabelKey() = -1;
    DrawJokerValue(found, top, standIn.suit, key, standIn.rank == 0 ? 14 : standIn.rank);
}

void ShowBaccaratScore(const std::string& cards)
{
    ITableServices& table = TableServices::Get();
    const int lineHeight = TextLineHeight();
    const std::string line = BaccaratScoreLine(cards);
    const int width = BoxTextWidth(line) + 5;
    const int firstLeft = table.TableauLeft(0);
    const int left = firstLeft + (table.TableauLeft(2) + table.CardWidth() - firstLeft - width) / 2;
    const int top = table.TableauTop(0) - (lineHeight + 15);
    DrawTableLabel(TableLabel{RectAt(left, top, width, lineHeight), line, left, top});

    // How to transfer: two boxes beside the second waste, below the first tableau pile's cards.
    if (MainGame == nullptr)
        return;
    const int hintWidth = BoxTextWidth("to transfer the cards.") + 10;
    const int hintLeft = MainGame->StockCopyX(2);
    const int hintTop = table.TableauTop(0) + table.CardHeight() + 15;
    for (const auto& [text, row] : {std::pair<const char*, int>{" Click on the Waste", 0}, {" to transfer the cards.", 1}}) {
        const int rowTop = hintTop + row * lineHeight;
        DrawTableLabel(TableLabel{RectAt(hintLeft, rowTop, hintWidth, lineHeight), text, hintLeft, rowTop});
    }
}

std::unique_ptr<FamilyModule> MakeJokerValues() { return std::make_unique<JokerValues>(); }
