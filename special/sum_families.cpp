// own
#include "special/sum_families.h"
#include "core/cards/card_numbers.h"
#include "core/settings/settings_record.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "special/special_families.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_surfaces.h"

// std
#include <algorithm>

void AddDistinctDigit(int start, std::string& digits)
{
    for (int k = 0; k < 10; ++k) {
        const char digit = static_cast<char>('0' + (start + k) % 10);
        if (digits.find(digit) == std::string::npos) {
            digits += digit;
            return;
        }
    }
}

std::string TargetDigitsFromGameNumber(const std::string& gameNumber)
{
    std::string digits;
    for (std::size_t position : {3u, 5u, 8u, 10u, 12u}) {
        const char c = position <= gameNumber.size() ? gameNumber[position - 1] : '0';
        AddDistinctDigit(c >= '0' && c <= '9' ? c - '0' : 0, digits);
    }
    return digits;
}

int SumTargetFromDigits(const std::string& digits)
{
    int sum = 0;
    for (char c : digits)
        sum += c == '0' ? 10 : c - '0';
    return sum;
}

bool IsMagicSquare(const std::array<int, 9>& r)
{
    for (int k = 0; k < 3; ++k) {
        const auto at = [&](int row, int column) { return r[static_cast<std::size_t>(3 * row + column)]; };
        if (at(k, 0) + at(k, 1) + at(k, 2) != 15 || at(0, k) + at(1, k) + at(2, k) != 15)
            return false;
    }
    return r[0] + r[4] + r[8] == 15 && r[2] + r[4] + r[6] == 15;
}

bool RowsMeetTargets(const std::array<int, 16>& ranks, const std::array<int, 4>& targets)
{
    for (std::size_t row = 0; row < 4; ++row)
        if (ranks[4 * row] + ranks[4 * row + 1] + ranks[4 * row + 2] + ranks[4 * row + 3] != targets[row])
            return false;
    return true;
}

namespace {

// The rank of the first card of a pile; 0 for an empty pile or a gap.
int FirstRank(const std::string& pile)
{
    const int card = PileCardAt(pile, 0);
    return card > 0 ? CardRank(card) : 0;
}

std::string CurrentTargetDigits() { return TargetDigitsFromGameNumber(GetSetting(SettingsRecord::GameNumber)); }

std::array<int, 4> RowTargets()
{
    std::array<int, 4> targets{};
    for (int row = 0; row < 4; ++row)
        targets[static_cast<std::size_t>(row)] = MainGame != nullptr ? MainGame->SpecialCounters(row) : 0;
    return targets;
}

class SumFamilies final : public FamilyModule {
public:
    const char* Name() const override { return "sums and magic squares"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {
            FamilyRoutine::GameNumberTargetDigits, FamilyRoutine::CheckFiveFoundationsSum,
            FamilyRoutine::CheckRowSums,           FamilyRoutine::CheckMagicSquare,
            FamilyRoutine::PileCountScore,         FamilyRoutine::IsTopSumNinetyOne,
            FamilyRoutine::DrawSumTarget,          FamilyRoutine::DrawRowSums,
            FamilyRoutine::DrawColumnSums};
        return owned;
    }

    std::string GameNumberTargetDigits() override { return CurrentTargetDigits(); }

    bool CheckFiveFoundationsSum(int& score) override
    {
        score = -52;
        int sum = 0;
        for (int f = 0; f < 5; ++f) {
            const int rank = FirstRank(FoundationPiles[static_cast<std::size_t>(f)]);
            if (rank == 0)
                return false;
            sum += rank;
        }
        if (sum != SumTargetFromDigits(CurrentTargetDigits()))
            return false;
        score = 23;
        return true;
    }

    bool CheckRowSums(int& score) override
    {
        score = -52;
        std::array<int, 16> ranks{};
        for (int i = 0; i < 16; ++i)
            ranks[static_cast<std::size_t>(i)] = FirstRank(TableauPiles[static_cast<std::size_t>(i)]);
        if (!RowsMeetTargets(ranks, RowTargets()))
            return false;
        score = 48;
        return true;
    }

    bool CheckMagicSquare(int& score) override
    {
        score = -52;
        std::array<int, 9> ranks{};
        for (int i = 0; i < 9; ++i)
            ranks[static_cast<std::size_t>(i)] = FirstRank(TableauPiles[static_cast<std::size_t>(i)]);
        if (std::find(ranks.begin(), ranks.end(), 0) != ranks.end() || !IsMagicSquare(ranks))
            return false;
        score = GameParams.TopScore();
        return true;
    }

    void PileCountScore(int& score) override
    {
        score = -104;
        for (int i = 0; i < 8; ++i)
            score += 5 * PileCardCount(TableauPiles[static_cast<std::size_t>(i)]);
    }

    bool IsTopSumNinetyOne() override
    {
        int sum = 0;
        const int piles = std::min(GameParams.TableauCount(), static_cast<int>(TableauPiles.size()));
        for (int i = 0; i < piles; ++i) {
            const int top = PileTopCard(TableauPiles[static_cast<std::size_t>(i)]);
            if (top <= 0)
                break;
            sum += CardRank(top);
        }
        return sum == 91;
    }

    void DrawSumTarget() override
    {
        ITableServices& table = TableServices::Get();
        const std::string text = "Select the 5 cards whose sum is: " +
                                 std::to_string(SumTargetFromDigits(CurrentTargetDigits()));
        const int width = BoxTextWidth(text) + 20;
        const int left1 = MainGame->FoundationCopyX(0);
        const int x = left1 + (MainGame->FoundationCopyX(4) + table.CardWidth() - left1 - width) / 2;
        DrawBoxedText(x, MainGame->FoundationCopyScrolledY(0) - 30, width, TextLineHeight(), text);
    }

    void DrawRowSums() override
    {
        ITableServices& table = TableServices::Get();
        const int cardWidth = table.CardWidth();
        const int cardHeight = table.CardHeight();
        const int lineHeight = TextLineHeight();
        const std::array<int, 4> targets = RowTargets();
        const int gap = table.TableauLeft(1) - table.TableauLeft(0) - cardWidth;
        for (int row = 0; row < 4; ++row) {
            const int first = 4 * row;
            const int top = table.TableauTop(first);
            DrawBoxedText(table.TableauLeft(3) + cardWidth + 20, top + (cardHeight - 18) / 2, 58, 18,
                          "Sum = " + std::to_string(targets[static_cast<std::size_t>(row)]));
            for (int k = 0; k < 3; ++k)
                DrawBoxedText(table.TableauLeft(first + k) + cardWidth + (gap - 14) / 2,
                              top + (cardHeight - lineHeight) / 2, 14, lineHeight, "+");
            if (row == 0)
                continue;
            const int upper = table.TableauTop(first - 4);
            const int y = top - (top - upper - cardHeight) / 2;
            DrawWhiteBar(table.TableauLeft(0), y, table.TableauLeft(3) + cardWidth);
        }
    }

    void DrawColumnSums() override
    {
        ITableServices& table = TableServices::Get();
        for (int column = 0; column < 13; ++column) {
            int total = 0;
            for (int row = 0; row < 4 && total != 100; ++row) {
                const int card = PileCardAt(TableauPiles[static_cast<std::size_t>(row)], column);
                total = card > 0 ? total + CardRank(card) : 100;
            }
            const int left = table.TableauFanCardLeft(column, 0) + (table.CardWidth() - 28) / 2;
            const int top = table.TableauTop(3) + table.CardHeight() + 20;
            if (total == 30)
                DrawBoxedText(left, top, 28, 18, "30");
            else
                EraseColumnBox(PixelRect{left, top, left + 28, top + 18});
        }
    }

private:
    // A box shown earlier erased from the window and the back buffer.
    static void EraseColumnBox(const PixelRect& rect)
    {
        if (Canvas* window = WindowCanvas())
            EraseFromBackground(*window, rect);
        EraseFromBackground(TableBuffer.GetCanvas(), rect);
    }
    // A white bar two pixels high between two rows of the grid.
    static void DrawWhiteBar(int left, int top, int right)
    {
        DrawBoxedText(left, top, right - left, 2, "");
    }
};

}  // namespace

std::unique_ptr<FamilyModule> MakeSumFamilies() { return std::make_unique<SumFamilies>(); }
