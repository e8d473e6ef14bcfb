#pragma once
// Card backs: "DB" + number for the 28 built-in backs at size B (deck backs and patterns of our
// own), and back 011 at every size ("D" + size + "011"; the extra-large one in the add-on).

// own
#include "card_faces.h"
#include "resource_list.h"

// std
#include <vector>

inline constexpr int kBackCount = 28;
inline constexpr int kEverySizeBack = 11;

// A back drawn by our own pattern generator, at any size; null for a number without a pattern.
QImage PatternBack(int number, int w, int h);

bool GenerateCardBacks(const QString& decksFolder, const std::vector<DeckUse>& uses, ResourceList& main,
                       ResourceList& addOn);
