#pragma once
// The pictures of the open-a-game dialog's layout preview: card miniatures of 25 x 32 pixels in a
// sheet per suit ("CL003" + suit letter, 5 cells by 3 rows, ace to king row by row), the joker,
// a back and an empty place, on fuchsia, the colour the preview takes as transparent.

class ResourceList;

void AddPreviewPictures(ResourceList& main);
