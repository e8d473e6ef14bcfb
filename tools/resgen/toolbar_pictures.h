#pragma once
// The pictures of the main window's toolbars and menus (TB_* and MN_*), also used by other windows'
// small buttons, in two looks: the XP look (no prefix; soft edges laid over the toolbar's face)
// and the older look ("2000_" prefix; hard edges and a reduced palette). All are opaque with the
// colour of their top-left pixel standing for transparent. Each command's disabled look
// ("_DIS") is made from its picture: faded grey in the XP look, the embossed grey of older
// toolbars in the other. The icons are the public-domain Tango icons (Debian package
// tango-icon-theme).

// own
#include "resource_list.h"

// iconFolder: the Tango theme's folder (holding 16x16/ and 32x32/).
bool GenerateToolbarPictures(const QString& iconFolder, ResourceList& main);
