// The numbered level pictures: which theme family and variant each number gets, and the light
// canvas texture laid over every one.
#pragma once

#include "game/core/PictureFit.h"
#include "tools/assetgen/pictures/Canvas.h"

namespace assetgen::pictures {

constexpr int kLevelPictureCount = 100;
// The size the game fits every picture to, its players' own too.
constexpr int kLevelPictureWidth = game::PictureFit::kWidth;
constexpr int kLevelPictureHeight = game::PictureFit::kHeight;

// Picture `number` (1 to kLevelPictureCount); the same number always gives the same picture.
Canvas PaintLevelPicture(int number);

}  // namespace assetgen::pictures
