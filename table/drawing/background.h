#pragma once
// The table's background, painted into TableBackground and at the same time onto the canvas being
// prepared (as a rule TableBuffer's): the default green or a colour, faded to black from top to
// bottom when the fade preference is on (on displays of more than 256 colours), a picture file of
// the player's (bitmap or JPEG) or an add-on picture, tiled, or a built-in picture of the image
// library. A picture file or add-on picture that cannot be used is reported and the preferences
// go back to the default background for good, which is then painted.

// own
#include "platform/canvas.h"

// std
#include <string>

// Background types: 0 default green, 1 a colour, 2 a picture file of the player's, 3 an add-on
// picture, 4 to 499 the library picture "B" + 3 digits tiled, 500 and up "B" + the number once.
void PaintBackground(Canvas& canvas, int type, QRgb colour, QRgb fixedColour, bool withoutBackgroundCopy,
                     const std::string& pictureName);
// The background the settings record chooses.
void PaintConfiguredBackground(Canvas& canvas);
