// Things by and on the sea for the seaside pictures: boats, buoys, swim rings and dolphins on the
// water; palms, umbrellas, towels, sandcastles, buckets, balls, crabs, shells and starfish on the sand.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

// Each stands on (or floats at) its point; size is about its height.
void PaintSailboat(Canvas& canvas, Vec at, float size, Rng& rng);
void PaintDolphin(Canvas& canvas, Vec at, float size, Rng& rng);
void PaintBuoy(Canvas& canvas, Vec at, float size, Rng& rng);
void PaintSwimRing(Canvas& canvas, Vec at, float size, Rng& rng);
// A palm leaning by `lean` (its top moves lean x height / 2 sideways).
void PaintPalm(Canvas& canvas, Vec foot, float height, float lean, Rng& rng);
void PaintUmbrella(Canvas& canvas, Vec foot, float size, Rng& rng);
void PaintTowel(Canvas& canvas, Vec at, float size, Rng& rng);
void PaintSandcastle(Canvas& canvas, Vec foot, float size, Rgb sand);
void PaintBucket(Canvas& canvas, Vec foot, float size, Rng& rng);
void PaintSurfboard(Canvas& canvas, Vec foot, float size, Rng& rng);
void PaintBall(Canvas& canvas, Vec at, float r, Rng& rng);
void PaintCrab(Canvas& canvas, Vec at, float size, Rng& rng);
void PaintStarfish(Canvas& canvas, Vec at, float r, Rng& rng);
void PaintShell(Canvas& canvas, Vec at, float r, Rng& rng);
// A trail of footprints from one point to another, pressed into the sand.
void PaintFootprints(Canvas& canvas, Vec from, Vec to, Rgb sand);

}  // namespace assetgen::pictures
