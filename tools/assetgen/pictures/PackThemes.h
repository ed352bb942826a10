// The painters that only the picture packs use: scenes of their own for the sea, night, garden,
// city, mountain and pattern packs. Like the level families, the variant picks light and style.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

void PaintHarbour(Canvas& canvas, Rng& rng, int variant);
void PaintFireworks(Canvas& canvas, Rng& rng, int variant);
void PaintLilyPond(Canvas& canvas, Rng& rng, int variant);
void PaintCanalHouses(Canvas& canvas, Rng& rng, int variant);
void PaintCableCar(Canvas& canvas, Rng& rng, int variant);
void PaintQuilt(Canvas& canvas, Rng& rng, int variant);

}  // namespace assetgen::pictures
