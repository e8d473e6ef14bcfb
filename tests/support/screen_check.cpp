// own
#include "tests/support/screen_check.h"
#include "core/services/main_window_services.h"
#include "core/settings/settings_record.h"
#include "core/settings/shared_tables.h"
#include "engine/play/drag_state.h"
#include "engine/game/main_game.h"
#include "engine/model/table_model.h"
#include "platform/canvas.h"
#include "table/drawing/back_buffer.h"
#include "table/drawing/background.h"
#include "table/drawing/highlight_marks.h"
#include "table/drawing/table_boxes.h"
#include "table/drawing/table_painter.h"
#include "table/drawing/table_surfaces.h"
#include "table/motion/pause_screen.h"
#include "table/motion/scroll_view.h"
#include "engine/model/table_geometry.h"
#include "table/places/card_size.h"
#include "table/places/hit_testing.h"
#include "table/places/pile_origins.h"
#include "table/table_metrics.h"

// Qt
#include <QDir>

// std
#include <algorithm>
#include <cstring>

namespace {

// The colour a fresh buffer starts with: no drawer paints it, so a pixel the redraw leaves alone
// shows as a difference.
constexpr QRgb kFreshBufferColour = 0xFFFF00FFu;

// Everything the full redraw may change besides the pictures, kept and put back.
class KeptTableState {
public:
    KeptTableState()
        : buffer_(TableBuffer.Image().copy()),
          background_(TableBackground.Image().copy()),
          game_(MainGame->P),
          tableauX_(TableauX),
          tableauY_(TableauY),
          bar_(Services::MainWindow().GetTableScrollBar()),
          piles_{StockPiles, FoundationPiles, TableauPiles, ReservePiles},
          faces_(CardStates),
          score_(GetSetting(SettingsRecord::Score))
    {
        if (Canvas* window = WindowCanvas())
            window_ = window->Target().Image().copy();
    }
    ~KeptTableState()
    {
        IMainWindowServices& window = Services::MainWindow();
        ScrollBarState bar = window.GetTableScrollBar();
        if (bar.position != bar_.position || bar.visible != bar_.visible || bar.max != bar_.max) {
            window.SetTableScrollBar(bar_);
            ApplyTableScroll(false, false);
        }
        MainGame->P = game_;
        // The columns' places too, as the game entries: a redraw that showed or hid the scroll bar
        // would have laid the table out for another width.
        TableauX = tableauX_;
        TableauY = tableauY_;
        // The drawing of a family's decorations may play a step of its own (the clock's rotation):
        // the table the check looked at is put back too.
        StockPiles = piles_[0];
        FoundationPiles = piles_[1];
        TableauPiles = piles_[2];
        ReservePiles = piles_[3];
        CardStates = faces_;
        SetSetting(SettingsRecord::Score, score_);
        TableBuffer.AssignImage(buffer_);
        TableBackground.AssignImage(background_);
        if (Canvas* canvas = WindowCanvas()) {
            // Only the pixels that the redraw changed are written back, so the window is asked to
            // repaint only where something was drawn on it.
            const QImage& now = canvas->Target().Image();
            if (now.size() == window_.size() && now != window_) {
                Bitmap kept;
                kept.AssignImage(window_);
                canvas->CopyRect(0, 0, kept.Width(), kept.Height(), kept.GetCanvas(), 0, 0);
            }
        }
    }
    KeptTableState(const KeptTableState&) = delete;
    KeptTableState& operator=(const KeptTableState&) = delete;

private:
    QImage buffer_;
    QImage background_;
    QImage window_;
    std::array<std::int16_t, TMainGame::EntryCount> game_;
    std::array<std::int16_t, TableauSlotCount> tableauX_;
    std::array<std::int16_t, TableauSlotCount> tableauY_;
    ScrollBarState bar_;
    std::array<PileList, 4> piles_;
    std::vector<std::string> faces_;
    std::string score_;
};

// The whole table drawn afresh into TableBuffer as RedrawTable draws it (without laying it out
// again: where the piles are is the model's), at scroll position 0; the picture in table
// coordinates.
QImage FullRedraw()
{
    Canvas& buffer = TableBuffer.GetCanvas();
    const Brush brush = buffer.brush;
    buffer.brush = {kFreshBufferColour, BrushStyle::Solid};
    buffer.FillRect(PixelRect{0, 0, TableBuffer.Width(), TableBuffer.Height()});
    buffer.brush = brush;
    PaintConfiguredBackground(TableBuffer.GetCanvas());
    DrawTable(TableBuffer.GetCanvas(), false);
    if (std::any_of(TableauPiles.begin(), TableauPiles.end(), [](const std::string& pile) { return !pile.empty(); }))
        DrawSelectedCards(TableBuffer.GetCanvas(), false);
    return TableBuffer.Image().copy();
}

bool InsideAnyMark(const std::vector<ScreenMark>& marks, int x, int y)
{
    return std::any_of(marks.begin(), marks.end(), [x, y](const ScreenMark& mark) { return mark.rect.Contains(x, y); });
}

// Compares `shown` (window coordinates, from shownTop of its picture) with the redraw (table
// coordinates, the window's row 0 at `scroll`) over width x height; fills the result on a
// difference.
bool SameOutsideMarks(const QImage& shown, int shownTop, const QImage& redrawn, int scroll, int width, int height,
                      const std::vector<ScreenMark>& marks, ScreenCheckResult& result)
{
    PixelRect bounds{width, height, 0, 0};
    int pixels = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y + shownTop));
        const QRgb* b = reinterpret_cast<const QRgb*>(redrawn.constScanLine(y + scroll));
        if (std::memcmp(a, b, static_cast<std::size_t>(width) * sizeof(QRgb)) == 0)
            continue;
        for (int x = 0; x < width; ++x) {
            if (((a[x] ^ b[x]) & 0x00FFFFFFu) == 0 || InsideAnyMark(marks, x, y))
                continue;
            if (pixels++ == 0) {
                result.firstX = x;
                result.firstY = y;
                result.shownColour = a[x] & 0x00FFFFFFu;
                result.redrawnColour = b[x] & 0x00FFFFFFu;
            }
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                      std::max(bounds.bottom, y + 1)};
        }
    }
    if (pixels == 0)
        return true;
    result.same = false;
    result.rect = bounds;
    result.pixels = pixels;
    result.shown = shown.copy(0, shownTop, width, height);
    result.redrawn = redrawn.copy(0, scroll, width, height);
    return false;
}

// The area around the difference, as shown, as redrawn and the differing pixels in magenta, side
// by side, twice the size when it is small.
QImage ComparedPicture(const ScreenCheckResult& result)
{
    if (result.shown.isNull() || result.redrawn.isNull() || result.rect.IsEmpty())
        return {};
    const int margin = 30;
    const QRect area = QRect(result.rect.left - margin, result.rect.top - margin, result.rect.Width() + 2 * margin,
                             result.rect.Height() + 2 * margin)
                           .intersected(result.shown.rect());
    QImage picture(area.width() * 3 + 8, area.height(), QImage::Format_RGB32);
    picture.fill(0xFF000000u);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb a = result.shown.pixel(area.left() + x, area.top() + y);
            const QRgb b = result.redrawn.pixel(area.left() + x, area.top() + y);
            picture.setPixel(x, y, a);
            picture.setPixel(area.width() + 4 + x, y, b);
            picture.setPixel(2 * area.width() + 8 + x, y,
                             ((a ^ b) & 0x00FFFFFFu) != 0 ? 0xFFFF00FFu : (b & 0xFF3F3F3Fu));
        }
    if (picture.width() < 600)
        picture = picture.scaled(picture.size() * 2);
    return picture;
}

}  // namespace

std::string ScreenCheckResult::Describe() const
{
    if (!checked)
        return "not checked: " + skipped;
    if (same)
        return "same";
    if (surface == "scroll bar")
        return "the table is drawn down to y " + std::to_string(rect.bottom) + ", below the window's " +
               std::to_string(rect.top) + " pixels, and no scroll bar reaches it";
    return surface + " differs from the full redraw in " + std::to_string(pixels) + " pixels within (" +
           std::to_string(rect.left) + ", " + std::to_string(rect.top) + ")-(" + std::to_string(rect.right) + ", " +
           std::to_string(rect.bottom) + "), first at (" + std::to_string(firstX) + ", " + std::to_string(firstY) +
           ") shown " + QString::asprintf("#%06X", shownColour).toStdString() + ", redrawn " +
           QString::asprintf("#%06X", redrawnColour).toStdString();
}

std::vector<ScreenMark> TransientScreenMarks()
{
    std::vector<ScreenMark> marks;
    if (MainGame == nullptr)
        return marks;
    if (MainGame->TutorMode() == 1) {
        const PixelRect arrow = HintArrowArea();
        if (!arrow.IsEmpty())
            marks.push_back({"hint arrow", arrow});
    } else {
        // The arrows of a hint that has ended are gone from the window.
        ForgetHintArrowArea();
    }
    if (MainGame->MovingCard() != 0) {
        // The picture with its shadow, where the drag image last drew it.
        const int shadow = 12;
        marks.push_back(
            {"drag image", {DragRect.left - 1, DragRect.top - 1, DragRect.right + shadow, DragRect.bottom + shadow}});
    }
    if (MainGame->StockPressed() == 1) {
        // The stock shown pressed between the demo's press and its action (or under the mouse):
        // its place holder, drawn at the stock's or the waste's place.
        for (int pile = 0; pile < 2; ++pile)
            if (IsOnTable(MainGame->StockLeft(pile)))
                marks.push_back({"pressed stock",
                                 RectAt(MainGame->StockLeft(pile), MainGame->StockTop(pile), CardWidth, CardHeight)});
    }
    if (MainGame->ClickToMoveNow() == 1 && MainGame->ClickSelectedCard() != 0) {
        int left = 0, top = 0, right = 0, bottom = 0;
        if (GetCardRect(MainGame->ClickSelectedCard(), left, top, right, bottom))
            marks.push_back({"click-to-move mark", {left, top, right, bottom}});
    }
    return marks;
}

ScreenCheckResult CheckScreenAgainstFullRedraw(const Bitmap* window, const std::vector<ScreenMark>& marks)
{
    ScreenCheckResult result;
    if (MainGame == nullptr || GetSharedFlag(SharedFlags::GameInProgress) == 0) {
        result.skipped = "no game in progress";
        return result;
    }
    if (PauseScreenShown()) {
        result.skipped = "the pause screen";
        return result;
    }
    if (GetSharedFlag(SharedFlags::WinAnimationRunning) != 0) {
        result.skipped = "a winning animation";
        return result;
    }
    result.checked = true;
    result.marks = TransientScreenMarks();
    result.marks.insert(result.marks.end(), marks.begin(), marks.end());

    const int scroll = TableScrollPosition();
    const QImage buffer = TableBuffer.Image().copy();
    QImage redrawn;
    int drawnBottom = 0;
    {
        KeptTableState kept;
        // Drawn for the window's width and scroll bar as they are; whether the bar should show is
        // checked on its own below.
        ScrollBarHold hold;
        redrawn = FullRedraw();
        drawnBottom = MainGame->TableBottom();
    }
    // A table drawn below the window shows a scroll bar that reaches its bottom, as the full
    // redraw's own adjustment would make it.
    const ScrollBarState bar = Services::MainWindow().GetTableScrollBar();
    const int clientHeight = TableMetrics().ClientHeight();
    if (TableMayScroll() && ((!bar.visible && clientHeight < drawnBottom) ||
                             (bar.visible && TableBuffer.Height() - 2 * CardHeight < drawnBottom))) {
        result.same = false;
        result.surface = "scroll bar";
        result.rect = {0, clientHeight, TableMetrics().ClientWidth(), drawnBottom};
        return result;
    }
    // The visible table: the window's size, as far as the buffers reach below the scroll position.
    const int width = std::min(window != nullptr ? window->Width() : TableMetrics().ClientWidth(), redrawn.width());
    const int visibleHeight = window != nullptr ? window->Height() : TableMetrics().ClientHeight();
    const int height = std::max(0, std::min(visibleHeight, redrawn.height() - scroll));
    if (window != nullptr && window->HasImage()) {
        result.surface = "window";
        const int windowHeight = std::min(height, window->Height());
        if (!SameOutsideMarks(window->Image(), 0, redrawn, scroll, std::min(width, window->Width()), windowHeight,
                              result.marks, result))
            return result;
    }
    result.surface = "back buffer";
    if (buffer.size() == redrawn.size() &&
        !SameOutsideMarks(buffer, scroll, redrawn, scroll, width, height, result.marks, result))
        return result;
    result.surface.clear();
    return result;
}

const Bitmap* ProgramWindowSurface()
{
    Canvas* window = WindowCanvas();
    return window != nullptr ? &window->Target() : nullptr;
}

bool SaveScreenDifference(const ScreenCheckResult& result, const std::string& folder, const std::string& stem,
                          std::string& problem)
{
    if (!QDir().mkpath(QString::fromStdString(folder))) {
        problem = "cannot make " + folder;
        return false;
    }
    const QImage compared = ComparedPicture(result);
    for (const auto& [picture, name] :
         {std::pair{&result.shown, "-shown.png"}, std::pair{&result.redrawn, "-redrawn.png"},
          std::pair{&compared, "-compared.png"}}) {
        const std::string path = folder + "/" + stem + name;
        if (!picture->isNull() && !picture->save(QString::fromStdString(path), "PNG")) {
            problem = "cannot write " + path;
            return false;
        }
    }
    return true;
}
