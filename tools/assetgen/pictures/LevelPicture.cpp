#include "tools/assetgen/pictures/LevelPicture.h"

#include <array>

#include "tools/assetgen/pictures/Noise.h"
#include "tools/assetgen/pictures/Rng.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

using Painter = void (*)(Canvas&, Rng&, int);

// Consecutive numbers walk through the families, so neighbouring levels never look alike.
constexpr std::array<Painter, 11> kFamilies = {PaintHills,  PaintSeaside,   PaintMosaic,    PaintNightSky,
                                               PaintGarden, PaintGeometric, PaintBalloons,  PaintMountains,
                                               PaintWaves,  PaintSkyline,   PaintUnderwater};

}  // namespace

Canvas PaintLevelPicture(int number) {
  Canvas canvas(kLevelPictureWidth, kLevelPictureHeight);
  const int index = number - 1;
  const int families = static_cast<int>(kFamilies.size());
  Rng rng(0x51ED270B5A3C1F97ull ^ (static_cast<uint64_t>(number) * 0x9E3779B97F4A7C15ull));
  kFamilies[static_cast<size_t>(((index % families) + families) % families)](canvas, rng, index / families);
  // Broad, faint light and shade over every picture, as on painted paper.
  const ValueNoise noise(rng.Next());
  canvas.Texture(NoiseField(noise, canvas.width(), canvas.height(), 380, 380, 3, 8), 0.06f);
  return canvas;
}

}  // namespace assetgen::pictures
