// The families of level pictures. Each paints the whole canvas from its own generator; the variant
// number picks the family's time of day, season or style, so that one family's pictures differ.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

void PaintHills(Canvas& canvas, Rng& rng, int variant);
void PaintMountains(Canvas& canvas, Rng& rng, int variant);
void PaintSeaside(Canvas& canvas, Rng& rng, int variant);
void PaintNightSky(Canvas& canvas, Rng& rng, int variant);
void PaintSkyline(Canvas& canvas, Rng& rng, int variant);
void PaintGarden(Canvas& canvas, Rng& rng, int variant);
void PaintMosaic(Canvas& canvas, Rng& rng, int variant);
void PaintWaves(Canvas& canvas, Rng& rng, int variant);
void PaintGeometric(Canvas& canvas, Rng& rng, int variant);
void PaintUnderwater(Canvas& canvas, Rng& rng, int variant);
void PaintBalloons(Canvas& canvas, Rng& rng, int variant);

}  // namespace assetgen::pictures
