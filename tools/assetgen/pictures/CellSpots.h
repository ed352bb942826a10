// Places on a level picture at the middle of each cell of the board it is cut into (5 rows of 8
// staggered hexagonal cells), so that painters can give every cell a feature of its own.
#pragma once

#include <vector>

#include "tools/assetgen/pictures/Rng.h"
#include "tools/assetgen/pictures/Vec.h"

namespace assetgen::pictures {

// The cell middles whose height lies between yFrom and yTo, each moved by up to `jitter` pixels
// in both directions, for a picture of the given size.
std::vector<Vec> CellSpots(Vec pictureSize, float yFrom, float yTo, float jitter, Rng& rng);

}  // namespace assetgen::pictures
