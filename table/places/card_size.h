#pragma once
// The card size in force and the width of the card shadow. Game preparation sets the size from
// the size letter; every drawer, hit test and layout reads these globals.

// The five sizes by letter: N 49 x 66, M 59 x 80, B 71 x 96, S 85 x 115, X 102 x 138.
extern int CardWidth;
extern int CardHeight;
// Width of the card shadow: 9 while the card shadow preference is on, else 0.
extern int ShadowOffset;

// The card size of a letter; any letter other than N, M, S and X gives 71 x 96.
void CardSizeDimensions(char sizeLetter, int& width, int& height);
// Makes the size of the letter the size in force.
void SetCardSize(char sizeLetter);
// ShadowOffset from the preference Cards_Shadowed (on unless "N").
void UpdateShadowOffset();
