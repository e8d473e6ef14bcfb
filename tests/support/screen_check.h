#pragma once
// The check that what the window shows is the table: the pixels of the window surface and of the
// back buffer (TableBuffer) are compared with a full redraw of the same table from the model into
// a fresh buffer, as RedrawTable draws it (the configured background, every pile, the families'
// decorations, the selected cards). The redraw is made without a trace: the back buffer, the
// window surface, the scroll position and the table's own counters are put back afterwards, so the
// check may run after every step of play.
//
// Deliberate transient marks are not differences: each is named (ScreenMark) with the window
// rectangle it may cover, and the pixels inside it are left out of the comparison. The marks in
// force are found by TransientScreenMarks(): the hint arrow while a hint is shown, the drag image
// while a card is held, the click-to-move mark of a selected card (the full redraw drops it). The
// selection marks of the selection games are no exception: the full redraw draws them too.
//
// Some moments show no table at all and are not checked (the result tells why): no game in
// progress, the pause screen, a winning animation.

// own
#include "platform/bitmap.h"
#include "platform/pixel_rect.h"

// Qt
#include <QImage>

// std
#include <string>
#include <vector>

struct ScreenMark {
    std::string name;
    PixelRect rect;  // window coordinates
};

struct ScreenCheckResult {
    // False when the moment shows no table; `skipped` then says why.
    bool checked = false;
    std::string skipped;
    // True when every pixel outside the marks equals the full redraw.
    bool same = true;
    // Where the first difference was found: "window" or "back buffer".
    std::string surface;
    // The bounding rectangle of the differing pixels, in window coordinates, and their number.
    PixelRect rect;
    int pixels = 0;
    // The first differing pixel (top row first) and its colours there (0xRRGGBB).
    int firstX = 0;
    int firstY = 0;
    unsigned shownColour = 0;
    unsigned redrawnColour = 0;
    // The marks that were left out.
    std::vector<ScreenMark> marks;
    // The visible table as the surface shows it and as the full redraw draws it (window
    // coordinates, the same size); set only when they differ.
    QImage shown;
    QImage redrawn;

    // "window differs from the full redraw in 1234 pixels within (10, 20)-(81, 116)" or "same".
    std::string Describe() const;
};

// The transient marks in force now, each with its name and rectangle.
std::vector<ScreenMark> TransientScreenMarks();

// The check. `window` is the window surface's bitmap (nullptr when there is no window: only the
// back buffer is checked); `marks` are left out on top of TransientScreenMarks().
ScreenCheckResult CheckScreenAgainstFullRedraw(const Bitmap* window, const std::vector<ScreenMark>& marks = {});

// The window surface of the running program (nullptr while there is none).
const Bitmap* ProgramWindowSurface();

// Writes the two pictures of a difference as FOLDER/STEM-shown.png and FOLDER/STEM-redrawn.png
// (the folder is made when missing); false with the problem when they cannot be written.
bool SaveScreenDifference(const ScreenCheckResult& result, const std::string& folder, const std::string& stem,
                          std::string& problem);
