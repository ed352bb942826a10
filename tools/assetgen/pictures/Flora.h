// Flowers, leaves, grass and butterflies, drawn at a point and a size, for the meadows, gardens
// and foregrounds of the outdoor pictures.
#pragma once

#include <vector>

#include "tools/assetgen/pictures/Canvas.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

// Five round petals around a golden middle; r is the flower's radius.
void PaintFlower(Canvas& canvas, Vec at, float r, Rgb petals, Rng& rng);
// Many narrow petals, like a daisy or, with yellow petals and a large brown middle, a sunflower.
void PaintDaisy(Canvas& canvas, Vec at, float r, Rgb petals, Rgb middle, Rng& rng);
void PaintTulip(Canvas& canvas, Vec at, float r, Rgb petals);
// Petals wound round and round.
void PaintRose(Canvas& canvas, Vec at, float r, Rgb petals, Rng& rng);
void PaintLeaf(Canvas& canvas, Vec base, float length, float angle, Rgb colour);
void PaintButterfly(Canvas& canvas, Vec at, float size, Rgb wings, Rng& rng);
// Grass tufts and small flowers scattered over the ground below `ground` (y per column).
void PaintMeadowFlowers(Canvas& canvas, Rng& rng, const std::vector<float>& ground, int count,
                        const std::vector<Rgb>& colours);

}  // namespace assetgen::pictures
