// The pictures of the picture packs: each pack's painters, their variants and seeds, and the
// small cover that shows the pack's theme on its tile.
#pragma once

#include "game/scenes/PackCatalog.h"
#include "tools/assetgen/pictures/Canvas.h"

namespace assetgen::pictures {

// The cover is 4:3, shown in a rounded frame on the pack's tile.
constexpr int kPackCoverWidth = 240;
constexpr int kPackCoverHeight = 180;

// Picture k (1 to pack.pictures) of the pack, the same size as a level picture.
Canvas PaintPackPicture(const game::PackInfo& pack, int k);
Canvas PaintPackCover(const game::PackInfo& pack);

}  // namespace assetgen::pictures
