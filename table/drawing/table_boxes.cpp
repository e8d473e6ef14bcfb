// own
#include "table/drawing/table_boxes.h"
#include "engine/game/main_game.h"
#include "platform/bitmap.h"
#include "table/cards/card_images.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/table_surfaces.h"

// Qt
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

// std
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

// The canvas's pen and brush put back when the drawing ends.
class KeptPenAndBrush {
public:
    // Copies the pen and brush as they are before the drawing changes them, so the guard has to be
    // created before the first change to the canvas.
    explicit KeptPenAndBrush(Canvas& canvas) : canvas_(canvas), pen_(canvas.pen), brush_(canvas.brush) {}
    ~KeptPenAndBrush()
    {
        canvas_.pen = pen_;
        canvas_.brush = brush_;
    }
    // A copied guard would put the pen and brush back a second time when it ends, so copying is
    // ruled out.
    KeptPenAndBrush(const KeptPenAndBrush&) = delete;
    KeptPenAndBrush& operator=(const KeptPenAndBrush&) = delete;

private:
    // Held by reference: the canvas has to outlive the guard.
    Canvas& canvas_;
    Pen pen_;
    Brush brush_;
};

// Draws on the window (window coordinates) and into the back buffer (moved down by the scroll
// position).
void OnWindowAndBuffer(const std::function<void(Canvas&, int dy)>& draw)
{
    // Without a window only the back buffer is drawn, so the drawing is there when the buffer is
    // next shown.
    if (Canvas* window = WindowCanvas())
        draw(*window, 0);
    // Callers add dy to their y values only; x is the same on both. Without a game there is no
    // scroll position and dy is 0.
    draw(TableBuffer.GetCanvas(), MainGame != nullptr ? MainGame->ScrollShift() : 0);
}

// Window coordinates. It only grows, by each DrawHintArrow(), until ForgetHintArrowArea() empties
// it.
PixelRect g_hintArrowArea;

void ShadowDot(Canvas& canvas, int x, int y, int grey)
{
    canvas.SetPixel(x, y, qRgb(grey, grey, grey));
}

}  // namespace

void DrawArrowLine(Canvas& canvas, int style, int fromX, int fromY, int toX, int toY)
{
    KeptPenAndBrush kept(canvas);
    // Each style other than 1 is drawn as the shadow.
    canvas.pen.style = style == 1 ? PenStyle::Solid : PenStyle::Dot;
    canvas.pen.colour = style == 1 ? HintArrowColour : HintShadowColour;
    canvas.pen.width = 4;
    canvas.brush.style = BrushStyle::Solid;
    canvas.MoveTo(toX, toY);
    canvas.LineTo(fromX, fromY);

    // The direction from the head back to the tail, in whole degrees.
    const int dx = fromX - toX;
    const int dy = fromY - toY;
    // Stays 0 when both ends are the same point; the head then opens to the right.
    int degrees = 0;
    if (dx != 0) {
        // atan covers only the half circle where the tail lies right of the target, so a tail on
        // the left gets 180 added below. From (20, 60) to (150, 60): dx is -130, dy is 0, atan
        // gives 0, and the result is 180, pointing back left to the tail.
        degrees = static_cast<int>(std::lround(std::atan(static_cast<double>(dy) / dx) * 180.0 / std::numbers::pi));
        if (fromX < toX)
            degrees += 180;
    } else if (dy != 0) {
        // A vertical shaft would divide by zero above. Since y grows downwards, a tail below the
        // target is 90 and one above it 270.
        degrees = 90 + (fromY < toY ? 180 : 0);
    }
    // The far end of a head stroke, 35 pixels from the target. With 180 degrees and the target
    // (150, 60), the angles 165 and 195 give (116, 69) and (116, 51).
    const auto end = [&](int angle) {
        const double radians = angle * std::numbers::pi / 180.0;
        return std::pair<int, int>{toX + static_cast<int>(std::lround(std::cos(radians) * 35)),
                                   toY + static_cast<int>(std::lround(std::sin(radians) * 35))};
    };
    const auto [x1, y1] = end(degrees - 15);
    const auto [x2, y2] = end(degrees + 15);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(toX, toY);
    canvas.LineTo(x2, y2);
}

void DrawHintArrow(Canvas& canvas, int fromX, int fromY, int toX, int toY)
{
    // The head's strokes reach 35 pixels from the point, the pen is 4 wide, the shadow 4 further.
    const int reach = 35 + 3;
    // The 3 covers the pen's overhang; the last 4 is added right and below only, where the shadow
    // falls. From (20, 60) to (150, 60) the area is -18, 22, 192, 102: it is not cut to the window
    // and may be negative.
    const PixelRect area{std::min(fromX, toX) - reach, std::min(fromY, toY) - reach, std::max(fromX, toX) + reach + 4,
                         std::max(fromY, toY) + reach + 4};
    g_hintArrowArea = g_hintArrowArea.United(area);
    // The shadow goes first so that the arrow covers it where they cross.
    DrawArrowLine(canvas, 0, fromX + 4, fromY + 4, toX + 4, toY + 4);
    DrawArrowLine(canvas, 1, fromX, fromY, toX, toY);
}

PixelRect HintArrowArea() { return g_hintArrowArea; }

void ForgetHintArrowArea() { g_hintArrowArea = {}; }

void DrawWhiteBox(Canvas& canvas, int left, int top, int right, int bottom)
{
    KeptPenAndBrush kept(canvas);
    // Of the caller's pen only the colour counts; the edge is always solid and 1 pixel wide.
    const QRgb edge = canvas.pen.colour;
    canvas.brush = {ColourWhite, BrushStyle::Solid};
    // No outline for the filling, or the upper and left sides would get an edge too.
    canvas.pen.style = PenStyle::Clear;
    canvas.Rectangle(left, top, right, bottom);
    canvas.pen = {edge, PenStyle::Solid, 1};
    // Right and bottom are exclusive, so the edge lies one pixel inside them: a box 10, 10, 60, 40
    // has it on row 39 and column 59.
    canvas.MoveTo(left + 1, bottom - 1);
    canvas.LineTo(right - 1, bottom - 1);
    canvas.LineTo(right - 1, top);
}

void DrawWhiteBox(int left, int top, int right, int bottom)
{
    OnWindowAndBuffer([&](Canvas& canvas, int dy) { DrawWhiteBox(canvas, left, top + dy, right, bottom + dy); });
}

namespace {

// Measuring and drawing both take their font here; BoxTextWidth() and BoxTextHeight() fit the
// drawn text only while that holds. Qt substitutes another font where Tahoma is missing, so widths
// can differ between machines.
QFont BoxFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

}  // namespace

int BoxTextWidth(const std::string& text)
{
    return QFontMetrics(BoxFont()).horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void DrawBoxedText(Canvas& canvas, int left, int top, int width, int height, const std::string& text)
{
    DrawWhiteBox(canvas, left, top, left + width, top + height);
    canvas.PaintWith(PixelRect{left, top, left + width, top + height}, [&](QPainter& painter) {
        painter.setFont(BoxFont());
        painter.setPen(QColor(0, 0, 0));
        // One pixel less each way keeps the dark right and lower edge out of the centring.
        painter.drawText(QRect(left, top, width - 1, height - 1), Qt::AlignCenter,
                         QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    });
}

void DrawBoxedText(int left, int top, int width, int height, const std::string& text)
{
    // Each canvas uses its own pen colour for the edge.
    OnWindowAndBuffer([&](Canvas& canvas, int dy) { DrawBoxedText(canvas, left, top + dy, width, height, text); });
}

void DrawInfoBox(Canvas& canvas, int left, int top, int right, int bottom)
{
    KeptPenAndBrush kept(canvas);
    canvas.brush = {InfoBoxColour, BrushStyle::Solid};
    canvas.pen = {ColourBlack, PenStyle::Solid, 1};
    canvas.Rectangle(left, top, right, bottom);
    // Three dotted lines below and right of the box, lighter outwards.
    struct ShadowLine {
        int offset;
        int grey;
        // The value of x & 1 that gets a dot. Parity is taken from canvas coordinates, not from
        // the distance to the box.
        int rowParity;
        int columnFrom;
        int columnParity;
    };
    // For a box 20, 20, 100, 60 the second line puts dots on row 61 at odd x from 27 to 101, and
    // on column 101 at odd y from 29 to 61.
    for (const ShadowLine& line : {ShadowLine{0, 142, 0, 6, 0}, ShadowLine{1, 171, 1, 8, 1}, ShadowLine{2, 212, 0, 6, 0}}) {
        for (int x = left + 7; x <= right + line.offset; ++x)
            if ((x & 1) == line.rowParity)
                ShadowDot(canvas, x, bottom + line.offset, line.grey);
        // The innermost line leaves its corner to the row loop; on the outer two both loops reach
        // the corner with the same grey.
        const int columnTo = line.offset == 0 ? bottom - 1 : bottom + line.offset;
        for (int y = top + line.columnFrom; y <= columnTo; ++y)
            if ((y & 1) == line.columnParity)
                ShadowDot(canvas, right + line.offset, y, line.grey);
    }
}

void DrawInfoBox(int left, int top, int right, int bottom)
{
    OnWindowAndBuffer([&](Canvas& canvas, int dy) { DrawInfoBox(canvas, left, top + dy, right, bottom + dy); });
}

void DrawArrow(Canvas& canvas, int x1, int y, int x2)
{
    KeptPenAndBrush kept(canvas);
    canvas.pen = {ColourWhite, PenStyle::Solid, 3};
    canvas.MoveTo(x1, y);
    canvas.LineTo(x2, y);
    // The head is measured back from x2, so it points right whatever x1 is. For y 50 and x2 100
    // the strokes run from (98, 49) to (88, 44) and from (98, 50) to (88, 55).
    canvas.MoveTo(x2 - 2, y - 1);
    canvas.LineTo(x2 - 12, y - 6);
    canvas.MoveTo(x2 - 2, y);
    canvas.LineTo(x2 - 12, y + 5);
}

void DrawArrow(int x1, int y, int x2)
{
    OnWindowAndBuffer([&](Canvas& canvas, int dy) { DrawArrow(canvas, x1, y + dy, x2); });
}

int TextLineHeight(int pixelsPerInch) { return pixelsPerInch == 96 ? 16 : 17; }

int ScreenPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Rounded, because TextLineHeight() compares with exactly 96.
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

int TextLineHeight() { return TextLineHeight(ScreenPixelsPerInch()); }

int BoxTextHeight() { return QFontMetrics(BoxFont()).height(); }

namespace {

// A label's suit picture from the library; false for no suit or a missing picture.
bool LoadLabelSuit(Bitmap& picture, int suit)
{
    static const char* const kNames[] = {"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"};
    // The range is tested before the table is indexed; a label's default suit of -1 ends here.
    return suit >= 0 && suit <= 3 && LoadLibraryImage(picture, kNames[suit]);
}

}  // namespace

int LabelSuitWidth()
{
    Bitmap picture;
    // The hearts picture stands for all four suits. It is loaded anew on each call.
    return LoadLabelSuit(picture, 0) ? picture.Width() : 0;
}

void DrawTableLabel(Canvas& canvas, const TableLabel& label)
{
    // The shift comes from the canvas itself, so callers pass window coordinates for the window
    // and for table bitmaps alike.
    const int dy = CanvasY(canvas, 0);
    const PixelRect box = label.box.Translated(0, dy);
    {
        // DrawWhiteBox() takes its edge from the pen and puts back only this black one; the outer
        // guard returns the caller's.
        KeptPenAndBrush kept(canvas);
        canvas.pen = {ColourBlack, PenStyle::Solid, 1};
        DrawWhiteBox(canvas, box.left, box.top, box.right, box.bottom);
    }
    // Inside the dark edge only: a wider font than the label's never spills onto the table.
    const PixelRect inside{box.left, box.top, box.right - 1, box.bottom - 1};
    Bitmap picture;
    const bool withPicture = LoadLabelSuit(picture, label.suit);
    canvas.PaintWith(inside, [&](QPainter& painter) {
        painter.setFont(BoxFont());
        painter.setPen(QColor(0, 0, 0));
        const QFontMetrics metrics(painter.font());
        // drawText at a point takes the baseline, so the ascent is added to make textTop the upper
        // edge of the text.
        painter.drawText(label.textLeft, label.textTop + dy + metrics.ascent(),
                         QString::fromLatin1(label.text.data(), static_cast<qsizetype>(label.text.size())));
        if (withPicture)
            painter.drawImage(QPoint(label.pictureLeft, label.pictureTop + dy), picture.Image());
    });
}

void DrawTableLabel(const TableLabel& label)
{
    // Not through OnWindowAndBuffer(): the canvas version finds the scroll shift itself, and the
    // label would be moved twice.
    if (Canvas* window = WindowCanvas())
        DrawTableLabel(*window, label);
    DrawTableLabel(TableBuffer.GetCanvas(), label);
}

void EraseTableLabel(const PixelRect& box)
{
    if (Canvas* window = WindowCanvas())
        EraseFromBackground(*window, box);
    EraseFromBackground(TableBuffer.GetCanvas(), box);
}
