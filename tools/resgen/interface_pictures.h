#pragma once
// The pictures of the game-choice windows: the tree pictures of every game type with the marks
// of the player's result (won, played but never won, never played), the group and folder
// pictures, the rating meters of the game description, the view buttons and the small button
// pictures of the open-a-game dialog. Folders, emblems and button pictures come from the Tango
// icon theme (public domain); the game-type cards, marks and meters are drawn here.

// own
#include "resource_list.h"

bool GenerateInterfacePictures(const QString& iconFolder, ResourceList& main);
