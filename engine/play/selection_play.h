#pragma once
// Selection games: the player clicks cards, each click adds the card to the selection or takes it
// out again, an impossible selection is refused with a beep and a complete one is removed at
// once. The selection is the first foundation's pile string (3-digit codes in the order of
// selection); a selected card is marked by inverting its picture (ITableServices::ToggleCardMark),
// so marking it again un-marks it.
//
// The mouse play reaches these through its hooks (CurrentMousePlaySteps, engine/play/mouse_play.h);
// InstallSelectionPlay fills them.

// own
#include "platform/pixel_rect.h"

// std
#include <string>

// A click of a game whose SelectionSum is not 0: the rule of the game's family.
void SelectionClick(int button, const std::string& pileName, int card, const PixelRect& rect);
// The removal families that pair cards of rows (3, 4, 33, 67, 83, 87): the card joins the
// selection or leaves it; a complete selection is removed.
void ToggleRemovalSelection(int card, const PixelRect& rect);
// Whether a card of a row-built tableau may be selected: no card of the next row covers it (the
// tableau piles are the rows, "000" an empty place).
bool IsRowCardUncovered(int card);
bool HasRemovalSelection();

// One more click of a selection, asked of the game's own selection rules without playing it:
// nothing is marked, beeped, removed or exchanged. The card joins the selection (the first
// foundation's string) when the rules take it; the caller puts the selection back. removalFamily:
// the click of the removal families that pair cards of rows (ToggleRemovalSelection), else the
// click of a game whose SelectionSum is not 0 on the named pile.
enum class SelectionProbe {
    Refused,   // the rules refuse the card, or the click selects nothing
    Open,      // the card joins the selection, which is not complete
    Complete,  // the selection is complete: the click would remove (or exchange) it
};
SelectionProbe ProbeSelectionClick(const std::string& pileName, int card, bool removalFamily);

void InstallSelectionPlay(bool on = true);
