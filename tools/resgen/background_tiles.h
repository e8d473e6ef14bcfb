#pragma once
// The built-in table backgrounds "B" + 3 digits: seamless tiles drawn by our own generator.

// own
#include "resource_list.h"

// std
#include <vector>

// Every built-in background number the customize dialog offers.
std::vector<int> BackgroundNumbers();
QImage BackgroundTile(int number);

bool GenerateBackgrounds(ResourceList& main);
