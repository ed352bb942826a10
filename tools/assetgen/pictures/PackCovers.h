// The covers of the picture packs: one small, bold scene per theme, painted on a 4:3 canvas of
// any size, with a few large shapes that still read when the tile shows it small.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"

namespace assetgen::pictures {

void PaintSeaCover(Canvas& canvas);
void PaintNightCover(Canvas& canvas);
void PaintGardensCover(Canvas& canvas);
void PaintCitiesCover(Canvas& canvas);
void PaintMountainsCover(Canvas& canvas);
void PaintPatternsCover(Canvas& canvas);

}  // namespace assetgen::pictures
