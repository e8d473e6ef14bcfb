#pragma once
// The skins of the skin library "zubk.rgf": a few skins of our own (a toolbar picture with the
// colours that go with it, platform/skin_look.h), stored as resources of kind "SKINS", and their
// catalogue "zubk.dat" (lines key=name) written beside the resource list.

// own
#include "resource_list.h"

// Qt
#include <QString>

bool GenerateSkins(ResourceList& list, const QString& catalogueFile);
