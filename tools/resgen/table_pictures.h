#pragma once
// The pictures the table draws besides the cards: place holders of empty places, drag shadows,
// the edge strips of the stack-depth effect, the two pause pictures, and the mouse pointers.

// own
#include "resource_list.h"

// std
#include <vector>

// The place-holder codes the table asks for ("W" + size + code).
std::vector<QString> PlaceholderCodes();

QImage Placeholder(const QString& code, int w, int h);
// "SHADOW_" + size + "1" (right of a card) and "2" (below it); white is transparent.
QImage ShadowRight(int w, int h);
QImage ShadowBottom(int w, int h);
// "3D_BORDER_" + size + "1" (right edge) and "2" (bottom edge); blue is transparent.
QImage StackEdgeRight(int w, int h);
QImage StackEdgeBottom(int w, int h);

bool GenerateTablePictures(ResourceList& main, ResourceList& addOn);
