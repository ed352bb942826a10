// The painters of the picture packs: scenes of their own for the sea, night, garden, city,
// mountain and pattern packs, and level families in colours of the packs' own. Like the level
// families, the variant picks light and style.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

void PaintHarbour(Canvas& canvas, Rng& rng, int variant);
void PaintFireworks(Canvas& canvas, Rng& rng, int variant);
void PaintNightFair(Canvas& canvas, Rng& rng, int variant);
void PaintLilyPond(Canvas& canvas, Rng& rng, int variant);
void PaintCanalHouses(Canvas& canvas, Rng& rng, int variant);
void PaintCableCar(Canvas& canvas, Rng& rng, int variant);
void PaintQuilt(Canvas& canvas, Rng& rng, int variant);

// Level families in the packs' own colours, so that a pack's picture never passes for a level's.
void PaintPackSeaside(Canvas& canvas, Rng& rng, int variant);
void PaintPackUnderwater(Canvas& canvas, Rng& rng, int variant);
void PaintPackNightSky(Canvas& canvas, Rng& rng, int variant);
void PaintPackSkyline(Canvas& canvas, Rng& rng, int variant);
void PaintPackGarden(Canvas& canvas, Rng& rng, int variant);
void PaintPackMountains(Canvas& canvas, Rng& rng, int variant);
void PaintPackGeometric(Canvas& canvas, Rng& rng, int variant);
void PaintPackMosaic(Canvas& canvas, Rng& rng, int variant);

}  // namespace assetgen::pictures
