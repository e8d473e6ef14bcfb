#pragma once
// Start-up's look after the data folder: what a kill in the middle of a save left behind.

// std
#include <string>

// Whether the program writes a file of that name (no folder) in the data folder through a
// temporary file: the preferences, the customized games, the player's records, held and bookmarked
// games, the random-look lists and the games' comments.
bool IsDataFolderFileName(const std::string& name);

// Removes the temporaries that an interrupted save of those files left in the data folder, and of
// the custom card sets and backs in its two picture folders. Files of any other name are left
// alone (the data folder may be one the player chose). How many were removed.
int RemoveStaleDataFolderTemporaries(const std::string& dataFolder);
