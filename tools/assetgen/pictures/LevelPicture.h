// The numbered level pictures: which theme family and variant each number gets, and the light
// canvas texture laid over every one.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"

namespace assetgen::pictures {

constexpr int kLevelPictureCount = 100;
// Twice the board panel's 560 x 440 layout units.
constexpr int kLevelPictureWidth = 1120;
constexpr int kLevelPictureHeight = 880;

// Picture `number` (1 to kLevelPictureCount); the same number always gives the same picture.
Canvas PaintLevelPicture(int number);

}  // namespace assetgen::pictures
