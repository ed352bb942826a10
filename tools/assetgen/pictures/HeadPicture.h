// The head pictures players choose for their profile: friendly faces and animals, each on its
// own coloured background.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"

namespace assetgen::pictures {

constexpr int kHeadPictureCount = 11;
constexpr int kHeadPictureSize = 256;

// Head `number` (1 to kHeadPictureCount).
Canvas PaintHeadPicture(int number);

}  // namespace assetgen::pictures
