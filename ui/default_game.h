#pragma once
// Choosing the game to deal while the open-a-game dialog is not there: the stored game when the
// game list holds it, else Spider, else the first listed game. The Open command and the first
// activation deal it through ChangeGame.

// The code of that game; -1 when the game list is empty.
int PlayableGameCode();

// Deals the playable game for the current player with a new game number (ChangeGame), storing
// the choice. False when there is no game to deal or nothing changed.
bool OpenPlayableGame();
