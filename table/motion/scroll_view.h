#pragma once
// The vertical scroll view of tables taller than the window: the scroll bar's position taken over
// into the engine's scrolled coordinates, and the scroll bar shown, grown or hidden after the
// table has been drawn.

// Takes the scroll bar's position over: ScrollShift and the scrolled copies of the stock group,
// the foundations and the poker panel. presentFirst shows the back buffer at that position first.
void ApplyTableScroll(bool useCopy, bool presentFirst);
// After a whole-table draw: hides the scroll bar when the table fits, or, when the game may scroll
// and the drawn table (TableBottom) is taller than the window, makes both table bitmaps taller,
// shows the scroll bar and redraws the table.
void AdjustTableScrollBar();
// While one lives, AdjustTableScrollBar leaves the scroll bar and the table bitmaps as they are: a
// picture of the table drawn to be compared with the window is drawn for the window's own width
// (a bar shown or hidden would lay the table out anew).
class ScrollBarHold {
public:
    ScrollBarHold();
    ~ScrollBarHold();
    ScrollBarHold(const ScrollBarHold&) = delete;
    ScrollBarHold& operator=(const ScrollBarHold&) = delete;

private:
    bool held_;
};
// Puts the scroll bar along the right edge of the play area, below the tool bars.
void PlaceTableScrollBar();
// Position 0 and hidden.
void HideTableScrollBar();
// Scrolling is allowed for this game and the preferences.
bool TableMayScroll();
