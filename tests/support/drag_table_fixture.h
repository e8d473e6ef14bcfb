#pragma once
// A table with a window for the drag image and card flights: the clean table of TableFixture, a
// window bitmap that the fake main window hands out as its canvas, a back buffer and a table
// background whose every pixel has a colour of its own (so a misplaced copy shows), a drag
// picture of one colour, and shadow pictures of the sizes the library gives them. The window
// starts as a copy of the visible part of the back buffer.

// own
#include "core/settings/settings_record.h"
#include "engine/play/drag_state.h"
#include "engine/game/main_game.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "table/cards/card_images.h"
#include "table/cards/card_sets.h"
#include "table/drawing/table_surfaces.h"
#include "table/motion/drag_image.h"
#include "table/places/card_size.h"
#include "tests/support/fake_neighbours.h"
#include "tests/support/fake_services.h"
#include "tests/support/table_fixture.h"

// std
#include <string>

class DragTableFixture : public TableFixture {
protected:
    static constexpr int kWindowWidth = 640;
    static constexpr int kWindowHeight = 480;
    static constexpr QRgb kPictureColour = 0xFF123456u;

    void SetUp() override;
    void TearDown() override;

    // The window shows the back buffer at the scroll position.
    void ShowWholeBuffer();
    void SetScroll(int shift);
    // Shadows on (ShadowOffset 9) or off.
    void UseShadows(bool on);
    // A picture of the given height, all of kPictureColour, set down nowhere yet.
    void UsePicture(int height);
    // The first window pixel (outside `skip1` and `skip2`) that differs from the back buffer under
    // it, as "x,y"; empty when the window shows the back buffer everywhere else.
    std::string FirstDifference(const PixelRect& skip1 = {}, const PixelRect& skip2 = {},
                                const PixelRect& skip3 = {}) const;

    Bitmap window;
    ScopedFakeServices services;
    ScopedFakeNeighbours neighbours;
};
