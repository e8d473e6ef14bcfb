// own
#include "ui/default_game.h"
#include "core/card_numbers.h"
#include "core/main_window_services.h"
#include "core/settings_record.h"
#include "core/shared_tables.h"
#include "engine/deal.h"
#include "engine/game_clock.h"
#include "engine/game_params.h"
#include "engine/main_game.h"
#include "engine/table_model.h"
#include "platform/canvas.h"
#include "table/card_places.h"
#include "table/card_size.h"
#include "table/card_images.h"
#include "table/game_preparation.h"
#include "table/table_surfaces.h"

// Qt
#include <QFont>
#include <QPainter>
#include <QPainterPath>

// std
#include <cstdio>
#include <string>

namespace {

// The default table: green.
constexpr QRgb kDefaultTableColour = qRgb(0, 128, 0);

std::string TwoDigitPileName(const char* prefix, int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d", prefix, number);
    return name;
}

// The code of a game that can be played: the stored one, else Spider, else the first listed.
int PlayableGameCode()
{
    const int stored = SettingInt(SettingsRecord::Game, -1);
    if (stored >= 0 && !MainGame->GameNameByCode(stored).empty())
        return stored;
    if (!MainGame->GameNameByCode(18).empty())
        return 18;
    if (!MainGame->GameList.empty())
        return std::atoi(MainGame->GameList.front().substr(4, 3).c_str());
    return -1;
}

const char* SuitSymbolOf(int suit)
{
    static const char* const symbols[] = {"\u2665", "\u2666", "\u2663", "\u2660"};
    return suit >= 0 && suit < 4 ? symbols[suit] : "";
}

// A card from the card pictures of the set in force; without pictures, drawn with the painter: a
// white face with its rank and suit, or a patterned back.
void DrawSketchCard(Canvas& canvas, int card, int x, int y)
{
    const Bitmap& picture =
        IsFaceUpCard(card) ? CardImages[static_cast<std::size_t>(IndexInDeck(card))] : CardBackImage;
    if (picture.HasImage()) {
        canvas.Draw(x, CanvasY(canvas, y), picture);
        return;
    }
    const PixelRect area{x, CanvasY(canvas, y), x + CardWidth, CanvasY(canvas, y) + CardHeight};
    const bool faceUp = IsFaceUpCard(card);
    canvas.PaintWith(area, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QRectF box(area.left + 0.5, area.top + 0.5, CardWidth - 1.0, CardHeight - 1.0);
        QPainterPath outline;
        outline.addRoundedRect(box, 4, 4);
        painter.setPen(QPen(QColor(40, 40, 40), 1));
        if (!faceUp) {
            painter.fillPath(outline, QColor(30, 60, 150));
            painter.drawPath(outline);
            painter.setPen(QPen(QColor(200, 210, 240), 1));
            painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 3, 3);
            return;
        }
        painter.fillPath(outline, Qt::white);
        painter.drawPath(outline);
        const int suit = CardSuit(card);
        const bool red = suit == 0 || suit == 1;
        painter.setPen(red ? QColor(200, 0, 0) : Qt::black);
        const std::string rank = CardRank(card) == 100 ? "J" : RankLabel(CardRank(card));
        QFont font("Tahoma");
        font.setPixelSize(std::max(10, CardHeight / 6));
        font.setBold(true);
        painter.setFont(font);
        const QString corner = QString::fromLatin1(rank.c_str()) + QString::fromUtf8(SuitSymbolOf(suit));
        painter.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, corner);
        font.setPixelSize(std::max(14, CardHeight / 3));
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QString::fromUtf8(SuitSymbolOf(suit)));
    });
}

void DrawPileSketch(Canvas& canvas, const std::string& name, int index, const std::string& cards, bool onlyTop)
{
    const int count = SlotCount(cards);
    for (int slot = onlyTop ? count - 1 : 0; slot < count; ++slot) {
        const int card = CardInSlot(cards, slot);
        if (card <= 0)
            continue;
        const int above = count - 1 - slot;
        DrawSketchCard(canvas, card, PileCardLeft(name, index, above, false), PileCardTop(name, index, above, false));
    }
}

void DrawEmptyPlace(Canvas& canvas, int x, int y)
{
    const PixelRect area{x, CanvasY(canvas, y), x + CardWidth, CanvasY(canvas, y) + CardHeight};
    canvas.PaintWith(area, [&](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 90, 0), 2));
        painter.drawRoundedRect(QRectF(area.left + 1, area.top + 1, CardWidth - 2.0, CardHeight - 2.0), 4, 4);
    });
}

}  // namespace

bool StartDefaultGame(bool newNumber)
{
    const int code = PlayableGameCode();
    if (code < 0)
        return false;
    SetSettingPadded(SettingsRecord::Game, code);
    SetSetting(SettingsRecord::Game_name, MainGame->GameNameByCode(code));
    GameParams.Clear();
    if (!LoadCurrentGameParameters())
        return false;
    if (newNumber || GetSetting(SettingsRecord::GameNumber).empty())
        Services::MainWindow().NewGameNumber();
    Services::MainWindow().UpdateMainCaption();

    PrepareGame();
    UpdateShadowOffset();
    DealCards();

    SetSharedInt(SharedInts::MoveCount, 0);
    SetSharedInt(SharedInts::UndoCount, 0);
    SetSetting(SettingsRecord::Score, "0");
    MainGame->StockPass() = 1;
    MainGame->TableReady() = 1;
    SetSharedFlag(SharedFlags::GameInProgress, 1);
    SetSharedFlag(SharedFlags::GameWon, 0);
    Services::MainWindow().SetMovesLabel(0);
    Services::MainWindow().SetScoreLabel("0");
    Services::MainWindow().EnableGameCommands(true);
    StartGameClock();
    Services::MainWindow().SetTimeLabel(ClockText(0));
    DrawDealtTable();
    return true;
}

void DrawDealtTable()
{
    IMainWindowServices& window = Services::MainWindow();
    const int width = std::max(window.ScreenWidth(), window.ClientWidth()) + 30;
    const int height = std::max({window.ScreenHeight(), window.ClientHeight(), MainGame->TableBottom() + 0}) + 30;
    if (TableBuffer.Width() < width || TableBuffer.Height() < height)
        TableBuffer.SetSize(std::max(width, TableBuffer.Width()), std::max(height, TableBuffer.Height()));
    Canvas& canvas = TableBuffer.GetCanvas();
    canvas.PaintWith({0, 0, TableBuffer.Width(), TableBuffer.Height()},
                     [](QPainter& painter) { painter.fillRect(painter.viewport(), QColor(kDefaultTableColour)); });

    const int stockGroup = GameParams[381];
    for (int i = 0; i < std::min(stockGroup, 3); ++i) {
        if (MainGame->StockLeft(i) <= -10000)
            continue;
        static const char* const names[] = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
        const std::string& cards = StockPiles[static_cast<std::size_t>(i)];
        if (cards.empty())
            DrawEmptyPlace(canvas, MainGame->StockLeft(i), MainGame->StockTop(i));
        else
            DrawPileSketch(canvas, names[i], i, cards, true);
    }
    for (int i = 0; i < std::min<int>(GameParams[382], 16); ++i) {
        const std::string& cards = FoundationPiles[static_cast<std::size_t>(i)];
        if (cards.empty())
            DrawEmptyPlace(canvas, MainGame->FoundationLeft(i), MainGame->FoundationTop(i));
        else
            DrawPileSketch(canvas, TwoDigitPileName("Dest", i + 1), i, cards, true);
    }
    for (int i = 0; i < std::min<int>(GameParams[384], 16); ++i) {
        const std::string& cards = ReservePiles[static_cast<std::size_t>(i)];
        if (cards.empty())
            DrawEmptyPlace(canvas, MainGame->ReserveLeft(i), MainGame->ReserveTop(i));
        else
            DrawPileSketch(canvas, TwoDigitPileName("Appogg", i + 1), i, cards, false);
    }
    for (int i = 0; i < std::min<int>(GameParams[383], 40); ++i) {
        const std::string& cards = TableauPiles[static_cast<std::size_t>(i)];
        const std::string name = TwoDigitPileName("Fila", i + 1);
        if (cards.empty()) {
            const PileView view = DescribePile(name);
            DrawEmptyPlace(canvas, view.left, view.top);
        } else {
            DrawPileSketch(canvas, name, i, cards, false);
        }
    }
    if (Canvas* windowCanvas = window.MainCanvas())
        windowCanvas->CopyRect(0, 0, windowCanvas->Width(), windowCanvas->Height(), canvas, 0, TableScrollPosition());
}
