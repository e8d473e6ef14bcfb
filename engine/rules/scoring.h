#pragma once
// The score of the running deal. It is stored only as decimal text in SettingsRecord.Score and
// shown in the main window's score label. The standard score counts 5 points for every card out of
// play (on a foundation or the second waste), starting from minus the deck's size, in the
// standard scoring mode "01" only; special families score by their own formulas, some of them
// computed by the family (ISpecialFamilies). Families 40 and 100 also find a lost game here.

// Computes the score from the table, publishes it and runs the score's decorations (the next
// ranks of families 10, 50 and 93, the joker values). In families 40 and 100 a lost game is told
// and its end requested, so callers must expect the deal to have ended when it returns.
void UpdateScore();
// The standard score; 0 outside scoring mode "01".
int StandardScore();
// Adds 5 x cards to the stored score in scoring mode "01" and publishes it (unchanged in other
// modes); nothing at all in families 9, 59, 76 and 77.
void AddScore(int cards);
// The score label shows the score, SettingsRecord.Score holds it and the series total follows.
void PublishScore(int score);

// Installs the win test, the score and the end of the game into move execution's follow-ups,
// leaving the other follow-ups as they are. The engine's start-up calls it.
void InstallWinTestAndScoring();
