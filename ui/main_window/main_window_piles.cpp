// The main window's pile information: the status bar and hint panels that name the pile under the
// mouse, "Show piles' info" (a label on every pile until the next click or key) and "Show hidden
// cards" (every face-down card shown face up until the next click or key). The texts come from
// ui/main_window/pile_details.h.

// own
#include "core/services/message_box.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/params/game_params.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "engine/model/table_services.h"
#include "platform/status_panel_bar.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_painter.h"
#include "table/drawing/table_surfaces.h"
#include "table/places/card_size.h"
#include "table/places/fan_steps.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/pile_details.h"
#include "ui/main_window/table_widget.h"

// Qt
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPainter>

// std
#include <string>
#include <vector>

namespace {

// The suit marks of the rule texts, drawn as suit symbols in the suit's colour.
struct SuitMark {
    // The mark must be exactly three characters long, because DrawSuitText compares it with
    // three-character slices of the text.
    const char* mark;
    char16_t symbol;
    QColor colour;
};
const SuitMark kSuitMarks[] = {
    {"[h]", u'\u2665', QColor(192, 0, 0)},
    {"[d]", u'\u2666', QColor(192, 0, 0)},
    {"[c]", u'\u2663', Qt::black},
    {"[s]", u'\u2660', Qt::black},
};

// The pile-kind icon's colour for a kind text (leading blanks ignored); invalid for no icon.
QColor PileKindColour(QString text)
{
    // Stock and Waste must match as whole words, while the other kinds match by their beginning,
    // so "Foundation 2" gets an icon and "Stock 2" gets none.
    text = text.trimmed();
    if (text == "Stock")
        return QColor(40, 90, 170);
    if (text == "Waste")
        return QColor(120, 120, 120);
    if (text.startsWith("Found"))
        return QColor(200, 150, 20);
    if (text.startsWith("Tabl"))
        return QColor(0, 128, 0);
    if (text.startsWith("Res"))
        return QColor(150, 50, 150);
    // A default QColor is invalid, and DrawStatusBarPanel tests for that to leave out both the
    // icon and its indent.
    return {};
}

// The hourglass pointer while a display is drawn; the previous pointer afterwards.
class HourglassPointer {
public:
    // The current pointer is saved in the initializer list, before the body replaces it, so the
    // destructor has the right one to put back on any way out of the scope.
    explicit HourglassPointer(TfrmMain& window) : window_(window), saved_(window.ScreenPointer())
    {
        window_.SetScreenPointer(PointerHourglass);
    }
    ~HourglassPointer() { window_.SetScreenPointer(saved_); }
    // A copy would restore the pointer a second time when it is destroyed, so copying is ruled
    // out.
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;

private:
    TfrmMain& window_;
    int saved_;
};

}  // namespace

// DrawSuitText: the text with its suit marks as suit symbols; a "[" that starts no mark is dropped
// with the two characters after it.
void DrawSuitText(QPainter& painter, const QString& text, const QRect& rect)
{
    // The running left edge of the next piece: draw moves it on by the width of what it has just
    // drawn.
    int x = rect.left() + 3;
    // The caller's pen colour is kept because draw changes the pen for each piece; it colours the
    // plain text and is put back at the end.
    const QColor textColour = painter.pen().color();
    const QFontMetrics metrics = painter.fontMetrics();
    auto draw = [&](const QString& part, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, part);
        x += metrics.horizontalAdvance(part);
    };
    int at = 0;
    // Each round draws the plain text up to the next "[" and then the symbol for the mark there.
    // "Put [h] on" draws "Put ", then a heart, then " on", where no further "[" is found and the
    // loop breaks.
    while (at < text.size()) {
        const int open = text.indexOf('[', at);
        // A length of -1 makes mid take the whole rest of the text, which is the case when no "["
        // is left.
        draw(text.mid(at, open < 0 ? -1 : open - at), textColour);
        if (open < 0)
            break;
        const QString mark = text.mid(open, 3);
        for (const SuitMark& suit : kSuitMarks)
            if (mark == QLatin1String(suit.mark))
                draw(QString(QChar(suit.symbol)), suit.colour);
        // This may step past the end when the "[" stands among the last two characters; the loop
        // condition then ends the drawing.
        at = open + 3;
    }
    painter.setPen(textColour);
}

// DrawStatusBarPanel: the pile kind's icon and the text.
void DrawStatusBarPanel(QPainter& painter, const QString& text, const QRect& rect)
{
    int x = rect.left() + 3;
    // With an icon the text starts 16 pixels from the left edge of the rectangle, without one 3
    // pixels. The icon is centred vertically: in a rectangle 20 high it begins 5 below the top.
    if (const QColor colour = PileKindColour(text); colour.isValid()) {
        const int side = 10;
        const QRect icon(x, rect.top() + (rect.height() - side) / 2, side - 2, side);
        // The icon needs its own pen and brush; the save and restore pair gives the caller's pen
        // back for the text below.
        painter.save();
        painter.setPen(Qt::black);
        painter.setBrush(colour);
        painter.drawRect(icon);
        painter.restore();
        x += side + 3;
    }
    painter.drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Mode 0 writes the status bar for the pile at x, y. Mode 1 ignores the given point, uses the
// game's tooltip point and places the hint panels there, then goes on to fill the status bar as
// well.
void TfrmMain::ShowPileDetails(int mode, int x, int y)
{
    // The null test must come first, as everything below reads MainGame. A hidden status bar stops
    // mode 0 alone, since mode 1 still has its panels to show.
    if (MainGame == nullptr || (mode == 0 && !coolBarStatusBar->isVisible()) ||
        GetSharedFlag(SharedFlags::GameInProgress) == 0)
        return;
    if (mode == 1) {
        x = MainGame->TooltipPointX();
        y = MainGame->TooltipPointY();
    }

    int card = 0, bottom = 0, right = 0, top = 0, left = 0;
    std::string pileName;
    ITableServices& table = TableServices::Get();
    // This family is asked twice: first with the flag off, and with it on only when the first test
    // named no pile. The other families are asked once, with the flag on.
    if (GameParams.SpecialFamily() == 97) {
        table.HitTestTable(x, y, card, pileName, false, bottom, right, top, left);
        if (pileName.empty())
            table.HitTestTable(x, y, card, pileName, true, bottom, right, top, left);
    } else {
        table.HitTestTable(x, y, card, pileName, true, bottom, right, top, left);
    }
    PileDetails details = DescribePileByName(pileName);

    const bool atTooltipPoint = x == MainGame->TooltipPointX() && y == MainGame->TooltipPointY();
    // In mode 1 an empty pile gets no hint, except a stock, which passes even with no cards. Mode
    // 0 always goes on, so that moving off a pile can clear the status bar.
    if (!((atTooltipPoint && details.cardCount > 0) || details.isStock || mode == 0))
        return;
    if (!IsCursorInPlayArea())
        return;

    const std::string countText = CardCountText(details.cardCount);
    if (mode == 1) {
        // Both panels are hidden before they are refilled; otherwise the redeal panel of a stock
        // would stay on screen beside the hint of another pile.
        pnlPilesSize->hide();
        pnlShowRedeals->hide();
        lblPilesType->setText(QString::fromLatin1(details.kind + " (" + details.kindCount + ")"));
        lblPilesSize->setText(QString::fromLatin1(countText));
        pnlPilesSize->adjustSize();
        // adjustSize may leave the panel narrower than its heading, so the width is raised to the
        // heading plus 10 and the margins, and is never reduced here.
        const int width = fontMetrics().horizontalAdvance(lblPilesType->text()) + 10 +
                          pnlPilesSize->contentsMargins().left() + pnlPilesSize->contentsMargins().right();
        pnlPilesSize->resize(std::max(width, pnlPilesSize->width()), pnlPilesSize->height());
        const int height = pnlPilesSize->height();
        const int areaWidth = imgSfondo->width();
        const int areaHeight = imgSfondo->height();
        int panelLeft = x;
        // The panel's bottom edge lands 57 below the point. With y 300 and height 40 it covers 317
        // to 357.
        int panelTop = y - height + 57;
        // Too close to the right edge, the panel flips to the left of the point. With x 700, a
        // panel 120 wide and an area 800 wide, 820 exceeds 743, so it starts at 578.
        if (panelLeft + pnlPilesSize->width() > areaWidth - 57)
            panelLeft = x - pnlPilesSize->width() - 2;
        lblShowRedeals->setText(QString::fromLatin1(RedealShortText()));
        lblShowRedeals->adjustSize();
        pnlShowRedeals->resize(lblShowRedeals->width() + 6, lblShowRedeals->height() + 4);
        lblShowRedeals->move(3, 2);
        if (details.isStock) {
            // For a stock both panels and the gap of 5 must fit. With y 480, heights 40 and 20 and
            // an area 600 high, 562 exceeds 543, so the pair moves up to 413 and ends 2 above the
            // point.
            if (panelTop + height + 5 + pnlShowRedeals->height() > areaHeight - 57)
                panelTop = y - height - 5 - pnlShowRedeals->height() - 2;
        } else if (panelTop + height > areaHeight - 57) {
            panelTop = y - height - 2;
        }
        pnlPilesSize->move(panelLeft, panelTop);
        pnlPilesSize->show();
        pnlPilesSize->raise();
        pnlPilesSize->repaint();
        if (details.isStock) {
            // The redeal panel hangs below the hint, so it is placed from the final panelTop,
            // after any flip.
            pnlShowRedeals->move(panelLeft, panelTop + height + 5);
            pnlShowRedeals->show();
            pnlShowRedeals->raise();
            pnlShowRedeals->repaint();
        }
    }

    std::string shownCount = countText;
    // No pile under the point: the first four texts are emptied before the rules texts are
    // applied. The redeal text below is set either way, as it belongs to the game and not to a
    // pile.
    if (!details.found) {
        details.kind.clear();
        details.kindCount.clear();
        shownCount.clear();
        details.clickText.clear();
    }
    ApplyRulesTexts(details, SettingInt(SettingsRecord::Game), *MainGame);
    // Remembers which game the panels now describe; ForgetPileDetailsOfAnotherGame compares
    // against it.
    pileDetailsGame_ = SettingInt(SettingsRecord::Game);

    sbStatusBar->SetPanelText(0, QString::fromLatin1(details.kind));
    sbStatusBar->SetPanelText(1, QString::fromLatin1(details.kindCount));
    sbStatusBar->SetPanelText(2, QString::fromLatin1(shownCount));
    sbStatusBar->SetPanelText(3, QString::fromLatin1(details.clickText));
    sbStatusBar->SetPanelText(4, QString::fromLatin1(RedealLongText()));
    if (!details.found)
        sbStatusBar->repaint();
}

void TfrmMain::ShowPileDetailsUnderPointer()
{
    if (imgSfondo == nullptr)
        return;
    // The global pointer position is turned into table coordinates, and a pointer outside the
    // table changes nothing.
    const QPoint at = imgSfondo->mapFromGlobal(QCursor::pos());
    if (imgSfondo->rect().contains(at))
        ShowPileDetails(0, at.x(), at.y());
}

void TfrmMain::ForgetPileDetailsOfAnotherGame()
{
    // No game counts as -1, so the texts are also cleared when the game goes away, and storing the
    // value makes the next call for the same state return early.
    const int game = MainGame != nullptr ? SettingInt(SettingsRecord::Game, -1) : -1;
    if (sbStatusBar == nullptr || game == pileDetailsGame_)
        return;
    pileDetailsGame_ = game;
    // The next mouse move over the table fills them for the game on it.
    for (int panel = 0; panel < 5; ++panel)
        sbStatusBar->SetPanelText(panel, QString());
    sbStatusBar->update();
}

// --- Show piles' info

void TfrmMain::DrawPileLabel(int x, int y, const std::string& name, int count)
{
    const QString nameText = QString::fromLatin1(name);
    const QString countText = QString::fromLatin1(CardCountText(count));
    QFont font("Tahoma");
    font.setPointSize(8);
    const QFontMetrics metrics(font);
    // The 12 leaves room for the kind icon beside the name. A name 50 wide and a count 70 wide
    // give max(62, 70) + 8 = 78.
    const int width = std::max(metrics.horizontalAdvance(nameText) + 12, metrics.horizontalAdvance(countText)) + 8;
    const int height = 36;
    // The label is centred on the card place and may be wider than the card, in which case it
    // overhangs on both sides.
    const int left = x + (CardWidth - width) / 2;
    const int top = y + (CardHeight - height) / 2;
    const PixelRect box{left, top, left + width, top + height};
    Canvas canvas(TableBuffer);
    // Drawing uses the canvas's own coordinates, while the box keeps the table's coordinates for
    // presenting the area at the end.
    const PixelRect area = CanvasRect(canvas, box);
    canvas.PaintWith(area, [&](QPainter& painter) {
        painter.setFont(font);
        const QRect rect(area.left, area.top, width, height);
        painter.setPen(Qt::black);
        painter.setBrush(palette().color(QPalette::ToolTipBase));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so it is shrunk
        // by one to keep the border inside the box.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        DrawStatusBarPanel(painter, nameText, QRect(rect.left() + 1, rect.top() + 4, width - 2, metrics.height()));
        const int countTop = rect.top() + metrics.height() + 5;
        painter.drawText(QRect(rect.left() + (width - metrics.horizontalAdvance(countText)) / 2, countTop,
                               metrics.horizontalAdvance(countText) + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, countText);
    });
    PresentBackBufferArea(box);
}

std::vector<TfrmMain::PileInfoLabel> TfrmMain::PileInfoLabels() const
{
    std::vector<PileInfoLabel> labels;
    if (MainGame == nullptr)
        return labels;
    ITableServices& table = TableServices::Get();
    const int gameCode = SettingInt(SettingsRecord::Game);
    // The index names the pile among those of its kind: the waste is the first waste, whatever
    // its place in the stock group.
    auto label = [&](const std::string& pile, int placeIndex, int kindIndex) {
        labels.push_back({table.PileCardLeft(pile, placeIndex, 0, true), table.PileCardTop(pile, placeIndex, 0, true),
                          PileDisplayName(pile, kindIndex, gameCode, *MainGame, CardWidth),
                          DescribePileByName(pile).cardCount});
    };
    auto labelKind = [&](const char* prefix, int count) {
        // Pile names count from 1 and indexes from 0: "Fila3" is looked up at index 2.
        for (int i = 1; i <= count; ++i)
            label(prefix + std::to_string(i), i - 1, i - 1);
    };
    labelKind("Fila", GameParams.TableauCount());
    labelKind("Appogg", GameParams.ReserveCount());
    labelKind("Dest", GameParams.FoundationCount());
    // A left position of -10000 or less marks a pile that gets no label.
    if (MainGame->StockLeft(0) > -10000)
        label("Mazzo", 0, 0);
    if (MainGame->StockLeft(1) > -10000)
        label("Mazzo_Vis", 1, 0);
    if (MainGame->StockLeft(2) > -10000)
        labels.push_back({MainGame->StockLeft(2), MainGame->StockTop(2),
                          PileDisplayName("Mazzo_Waste", 1, gameCode, *MainGame, CardWidth),
                          DescribePileByName("Mazzo_Waste").cardCount});
    return labels;
}

void TfrmMain::ShowPilesInfo()
{
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0)
        return;
    {
        // The block ends the hourglass before the message filter is set, so the display waits for
        // input under the normal pointer.
        HourglassPointer hourglass(*this);
        MainGame->PilesInfoShown() = 1;
        for (const PileInfoLabel& label : PileInfoLabels())
            DrawPileLabel(label.x, label.y, label.name, label.count);
    }
    // The first click or key ends the display (CancelTimedDisplay), and is swallowed.
    SetAppMessageFilter(AppMessageFilter::StopOnInput);
}

// --- Show hidden cards

void TfrmMain::ShowHiddenCards(bool show)
{
    if (MainGame == nullptr)
        return;
    {
        HourglassPointer hourglass(*this);
        if (show) {
            MainGame->HiddenCardsShown() = 1;
            // Face-down cards take the wider or narrower step of face-up ones, so that the cards
            // now shown are fanned alike. SetFanSteps undoes this when the display ends.
            MainGame->FanStepFaceDown() = MainGame->FanStepFaceUp();
            MainGame->FixedFanStep() = MainGame->FanStepFaceUp();
            MainGame->HorzFanStepFaceDown() = MainGame->HorzFanStepFaceUp();
        } else {
            MainGame->HiddenCardsShown() = 0;
            SetFanSteps();
        }
        RedrawTable();
    }
    if (!show)
        return;
    // The value was set to 1 before the redraw. If the redraw has left it at 1, the display is
    // taken to have found nothing; the inner call with false restores the table and returns before
    // a filter is set.
    if (MainGame->HiddenCardsShown() == 1) {
        ShowInfo("No hidden cards to show.");
        ShowHiddenCards(false);
        return;
    }
    // The first click or key ends the display (CancelTimedDisplay), and is swallowed.
    SetAppMessageFilter(AppMessageFilter::StopOnInput);
}

void TfrmMain::EndPileDisplays()
{
    if (MainGame == nullptr)
        return;
    if (MainGame->PilesInfoShown() > 0) {
        // The flag is cleared before the redraw, which paints the table over the labels, since
        // these exist only in the back buffer.
        MainGame->PilesInfoShown() = 0;
        SetAppMessageFilter(AppMessageFilter::Saved);
        HourglassPointer hourglass(*this);
        RedrawTable();
    }
    // The test is for more than 0, not for 1, because a running display can hold a higher value.
    // ShowHiddenCards sets it back to 0 and redraws.
    if (MainGame->HiddenCardsShown() > 0) {
        SetAppMessageFilter(AppMessageFilter::Saved);
        ShowHiddenCards(false);
    }
}
