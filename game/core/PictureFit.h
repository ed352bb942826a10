// Responsible for bringing any picture to the shape the board shows: the largest rectangle of the
// wanted aspect around the picture's centre, scaled to the wanted size.
#pragma once

#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace game {

class PictureFit {
 public:
  // The size of every level picture: twice the board panel's 560 x 440 layout units.
  static constexpr int kWidth = 1120;
  static constexpr int kHeight = 880;

  // The largest rectangle of aspect width : height centred in a picture of pictureWidth x
  // pictureHeight pixels (empty for an empty picture or aspect).
  static engine::PixelRect CentreCrop(int pictureWidth, int pictureHeight, int width, int height);

  // The centre crop of picture scaled to width x height as a new opaque RGBA32 surface (the
  // caller frees it); null when the picture or the size is empty or memory runs out. Shrinking
  // averages the pixels each output pixel covers; transparent parts show white. Touches no engine
  // state, so it may run on any thread.
  static SDL_Surface* Fit(SDL_Surface* picture, int width, int height);
};

}  // namespace game
