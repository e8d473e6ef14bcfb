// own
#include "special/poker_squares.h"
#include "core/cards/card_numbers.h"
#include "core/services/main_window_services.h"
#include "core/services/records_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "core/sounds/sounds.h"
#include "engine/game/main_game.h"
#include "engine/play/play_steps.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/input_gate.h"
#include "platform/waits.h"
#include "special/special_families.h"
#include "table/cards/card_art_library.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/card_painting.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/places/pile_origins.h"

// Qt
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

// std
#include <algorithm>
#include <vector>

namespace {

constexpr char kPanelPicture[] = "Panel_pk";
constexpr int kLineShowMs = 500;

bool RanksAre(const std::array<int, 5>& ranks, std::initializer_list<int> wanted)
{
    return std::equal(ranks.begin(), ranks.end(), wanted.begin(), wanted.end());
}

bool IsRun(const std::array<int, 5>& ranks)
{
    for (std::size_t k = 1; k < ranks.size(); ++k) {
        if (ranks[k] != ranks[k - 1] + 1)
            return false;
    }
    return true;
}

int PokerPlaceCard(int place)
{
    const int card = PileCardAt(TableauPiles[static_cast<std::size_t>(place)], 0);
    return card > 0 ? card : 0;
}

// The line's five cards; false when a place is empty.
bool LineCards(const PokerLine& line, std::array<int, 5>& cards)
{
    for (std::size_t k = 0; k < line.size(); ++k) {
        cards[k] = PokerPlaceCard(line[k]);
        if (cards[k] == 0)
            return false;
    }
    return true;
}

struct ShownLine {
    PokerHand hand;
    PokerLine places;
};

Canvas* PanelCanvas(Canvas* canvas) { return canvas != nullptr ? canvas : Services::MainWindow().MainCanvas(); }

// One text of the panel at (x, y) in window coordinates, the rest of its line blanked to the
// panel's right edge, so that a shorter text leaves nothing of a longer one.
void PanelText(Canvas& canvas, int x, int y, const std::string& bold, const std::string& regular)
{
    const int right = MainGame->PokerPanelLeft() + MainGame->PokerPanelWidth() - 3;
    QFont boldFont("Tahoma");
    boldFont.setPointSize(8);
    boldFont.setBold(true);
    QFont plainFont = boldFont;
    plainFont.setBold(false);
    const QString boldText = QString::fromLatin1(bold.c_str());
    const QString plainText = QString::fromLatin1(regular.c_str());
    const QFontMetrics boldMetrics(boldFont);
    const QFontMetrics plainMetrics(plainFont);
    const int height = std::max(boldMetrics.height(), plainMetrics.height()) + 1;
    const int canvasY = CanvasY(canvas, y);
    const PixelRect area{x, canvasY, std::max(right, x + 1), canvasY + height};
    canvas.PaintWith(area, [&](QPainter& painter) {
        painter.fillRect(QRect(x, canvasY, std::max(right - x, 1), height), Qt::white);
        painter.setPen(Qt::black);
        int textX = x;
        if (!boldText.isEmpty()) {
            painter.setFont(boldFont);
            painter.drawText(textX, canvasY + boldMetrics.ascent(), boldText);
            textX += boldMetrics.horizontalAdvance(boldText);
        }
        if (!plainText.isEmpty()) {
            painter.setFont(plainFont);
            painter.drawText(textX, canvasY + plainMetrics.ascent(), plainText);
        }
    });
}

// The panel's three lines; a line given as nullptr keeps what it shows. Nothing is drawn while the
// panel has no place.
void DrawPokerPanelText(Canvas* canvas, const std::string* handName, const std::string* pointsText,
                        const std::string& totalText)
{
    if (MainGame->PokerPanelLeft() < 0)
        return;
    const int x = MainGame->PokerPanelLeft() + 7;
    const int top = MainGame->PokerPanelTop();
    Canvas& buffer = TableBuffer.GetCanvas();
    std::vector<Canvas*> targets = {&buffer};
    if (Canvas* window = PanelCanvas(canvas); window != nullptr && window != &buffer)
        targets.push_back(window);
    for (Canvas* target : targets) {
        if (handName != nullptr)
            PanelText(*target, x, top + 5, *handName, "");
        if (pointsText != nullptr)
            PanelText(*target, x, top + 21, "", *pointsText);
        PanelText(*target, x, top + 41, "Total", totalText);
    }
    const int left = MainGame->PokerPanelLeft();
    PresentBackBufferArea(PixelRect{left, top, left + MainGame->PokerPanelWidth(), top + 60});
}

void ShowScoreLabel(int score) { Services::MainWindow().SetScoreLabel(std::to_string(score)); }

std::string TotalText(int total) { return ": " + std::to_string(total) + " points"; }

class PokerSquares final : public FamilyModule {
public:
    const char* Name() const override { return "poker squares"; }
    std::span<const FamilyRoutine> Routines() const override
    {
        static constexpr FamilyRoutine owned[] = {FamilyRoutine::ScorePokerSquares, FamilyRoutine::DrawPokerPanel};
        return owned;
    }
    void ScorePokerSquares(Canvas* canvas, int card) override { ::ScorePokerSquares(canvas, card); }
    void DrawPokerPanel(Canvas* canvas) override { ::DrawPokerPanel(canvas); }
};

}  // namespace

PokerHand EvaluatePokerHand(const std::array<int, 5>& cards)
{
    std::array<int, 5> ranks{};
    bool oneSuit = true;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        ranks[k] = CardRank(cards[k]);
        oneSuit = oneSuit && CardSuit(cards[k]) == CardSuit(cards[0]);
    }
    std::sort(ranks.begin(), ranks.end());
    const bool broadway = RanksAre(ranks, {1, 10, 11, 12, 13});
    if (oneSuit) {
        if (broadway)
            return {100, "Royal Flush"};
        if (IsRun(ranks) || RanksAre(ranks, {1, 2, 11, 12, 13}) || RanksAre(ranks, {1, 2, 3, 12, 13}) ||
            RanksAre(ranks, {1, 2, 3, 4, 13}))
            return {75, "Straight Flush"};
        return {20, "Flush"};
    }
    if (broadway || IsRun(ranks))
        return {15, "Straight"};
    std::array<int, 14> count{};
    for (int rank : ranks)
        ++count[static_cast<std::size_t>(rank)];
    bool three = false;
    int pairs = 0;
    for (int rank = 1; rank <= 13; ++rank) {
        const int n = count[static_cast<std::size_t>(rank)];
        if (n == 4)
            return {50, "Four of a Kind"};
        if (n == 3)
            three = true;
        else if (n == 2)
            ++pairs;
    }
    if (three && pairs > 0)
        return {25, "Full House"};
    if (three)
        return {10, "Three of a Kind"};
    if (pairs == 2)
        return {5, "Two Pair"};
    if (pairs == 1)
        return {2, "One Pair"};
    return {};
}

const std::array<PokerLine, 10>& PokerLines()
{
    static const std::array<PokerLine, 10> lines = [] {
        std::array<PokerLine, 10> all{};
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 5; ++k)
                all[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = 5 * r + k;
        for (int c = 0; c < 5; ++c)
            for (int k = 0; k < 5; ++k)
                all[static_cast<std::size_t>(5 + c)][static_cast<std::size_t>(k)] = c + 5 * k;
        return all;
    }();
    return lines;
}

int PokerSquaresTotal()
{
    int total = 0;
    std::array<int, 5> cards{};
    for (const PokerLine& line : PokerLines())
        if (LineCards(line, cards))
            total += EvaluatePokerHand(cards).points;
    return total;
}

void ScorePokerSquares(Canvas* canvas, int card)
{
    int total = 0;
    std::vector<ShownLine> shown;
    std::array<int, 5> cards{};
    for (const PokerLine& line : PokerLines()) {
        if (!LineCards(line, cards))
            continue;
        const PokerHand hand = EvaluatePokerHand(cards);
        if (hand.points <= 0)
            continue;
        total += hand.points;
        if (card > 0 && std::find(cards.begin(), cards.end(), card) != cards.end())
            shown.push_back({hand, line});
    }

    if (!shown.empty()) {
        // The player's input waits until the lines have been shown.
        ScopedInputMode hold(InputMode::DropInput);
        int running = total;
        for (const ShownLine& line : shown)
            running -= line.hand.points;
        for (const ShownLine& line : shown) {
            running += line.hand.points;
            const std::string points = std::to_string(line.hand.points) + " points";
            DrawPokerPanelText(canvas, &line.hand.name, &points, TotalText(running));
            ShowScoreLabel(running);
            HighlightPokerLine(line.places);
            PlaySoundIfEnabled("Pairing", SettingIsYes(SettingsRecord::Sounds_Pairing));
            BusyWait(kLineShowMs);
            HighlightPokerLine(line.places);
        }
    }
    DrawPokerPanelText(canvas, nullptr, nullptr, TotalText(total));
    ShowScoreLabel(total);
    SetSetting(SettingsRecord::Score, std::to_string(total));
    Services::Records().UpdateSeriesTotalScore();
    SetSharedFlag(SharedFlags::GameWon, PlaySteps::Get().IsGameWon() ? 1 : 0);
}

void DrawPokerPanel(Canvas* canvas)
{
    Bitmap panel;
    panel.AssignImage(Services::CardArt().MainLibraryBitmap(kPanelPicture));
    if (panel.Width() <= 0)
        return;
    const int x = MainGame->StockCopyX(1) - (panel.Width() - CardWidth) / 2;
    const int y = TableauSlotTop(10) + (CardHeight - panel.Height()) / 2;
    if (Canvas* window = PanelCanvas(canvas))
        window->Draw(x, CanvasY(*window, y), panel);
    TableBuffer.GetCanvas().Draw(x, y + TableScrollPosition(), panel);
    MainGame->PokerPanelLeft() = static_cast<std::int16_t>(x);
    MainGame->PokerPanelTop() = static_cast<std::int16_t>(y);
    MainGame->PokerPanelTableTop() = static_cast<std::int16_t>(y + TableScrollPosition());
    MainGame->PokerPanelWidth() = static_cast<std::int16_t>(panel.Width());
}

void HighlightPokerLine(const PokerLine& places)
{
    for (int place : places)
        TableServices::Get().ToggleCardMark(CardRectAt(TableauX[static_cast<std::size_t>(place)], TableauSlotTop(place)));
}

std::unique_ptr<FamilyModule> MakePokerSquares() { return std::make_unique<PokerSquares>(); }
