// Ranges of jagged peaks, shared by the mountain pictures: each peak lit on the side that faces
// the sun and in shadow on the other, with a snow cap of jagged edges on the tall ones.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

// One peak from its apex down to `base`, spreading halfWidth to each side.
void PaintPeak(Canvas& canvas, Vec apex, float halfWidth, float base, Rgb lit, Rgb shade, bool snowy, bool sunLeft,
               Rng& rng);
// A row of peaks of up to `height` standing on `base` across the whole picture, filled below.
void PaintRange(Canvas& canvas, float base, float height, Rgb rock, bool sunLeft, Rng& rng);

}  // namespace assetgen::pictures
