#include "tools/assetgen/pictures/PackPicture.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "tools/assetgen/pictures/LevelPicture.h"
#include "tools/assetgen/pictures/Noise.h"
#include "tools/assetgen/pictures/PackCovers.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Rng.h"

namespace assetgen::pictures {

namespace {

using Painter = void (*)(Canvas&, Rng&, int);

// One painter of a pack and the variants it is given: first, then first + step, and so on each
// time the pack's turn comes back to it, so that it keeps to the light or style the pack wants.
struct Turn {
  Painter paint = nullptr;
  int first = 0, step = 1;
};

struct PackArt {
  std::string_view id;
  std::array<Turn, 4> turns;  // the pictures take them in order, round and round
  void (*cover)(Canvas&);
};

// The new scenes lead each pack; the level families it borrows come in the pack's own colours
// and are held to its theme (the city at dusk for the night, by day and at sunset for the cities).
constexpr std::array<PackArt, 6> kArt{{
    {"sea", {{{PaintHarbour, 0, 2}, {PaintPackUnderwater}, {PaintHarbour, 1, 2}, {PaintPackSeaside}}}, PaintSeaCover},
    {"night", {{{PaintFireworks}, {PaintNightFair}, {PaintPackNightSky}, {PaintPackSkyline, 2, 3}}}, PaintNightCover},
    {"gardens",
     {{{PaintLilyPond, 0, 2}, {PaintPackGarden, 1, 2}, {PaintLilyPond, 1, 2}, {PaintPackGarden, 0, 2}}},
     PaintGardensCover},
    {"cities",
     {{{PaintCanalHouses, 0, 2}, {PaintPackSkyline, 0, 3}, {PaintCanalHouses, 1, 2}, {PaintPackSkyline, 1, 3}}},
     PaintCitiesCover},
    {"mountains",
     {{{PaintCableCar, 0, 2}, {PaintPackMountains}, {PaintCableCar, 1, 2}, {PaintPackMountains, 4}}},
     PaintMountainsCover},
    {"patterns",
     {{{PaintQuilt, 0, 2}, {PaintPackGeometric}, {PaintQuilt, 1, 2}, {PaintPackMosaic}}},
     PaintPatternsCover},
}};

constexpr const PackArt* ArtFor(std::string_view id) {
  for (const PackArt& art : kArt)
    if (art.id == id) return &art;
  return nullptr;
}

constexpr bool EveryPackHasArt() {
  for (const game::PackInfo& pack : game::kPacks)
    if (ArtFor(pack.id) == nullptr) return false;
  return true;
}
static_assert(EveryPackHasArt(), "every pack of the catalogue needs its painters here");

uint64_t Seed(std::string_view id, int k) {
  uint64_t h = 0xC0FFEE5EED5A17ull;
  for (const char c : id) h = (h ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;
  return h ^ (static_cast<uint64_t>(k) * 0x9E3779B97F4A7C15ull);
}

// Averages each factor x factor block into one pixel.
Canvas Shrink(const Canvas& large, int factor) {
  Canvas small(large.width() / factor, large.height() / factor);
  const float share = 1.f / static_cast<float>(factor * factor);
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      Rgb sum;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) sum = sum + large.Get(x * factor + dx, y * factor + dy);
      small.Set(x, y, sum * share);
    }
  return small;
}

}  // namespace

Canvas PaintPackPicture(const game::PackInfo& pack, int k) {
  Canvas canvas(kLevelPictureWidth, kLevelPictureHeight);
  const PackArt& art = *ArtFor(pack.id);
  const int index = k - 1, turns = static_cast<int>(art.turns.size());
  const Turn& turn = art.turns[static_cast<size_t>(index % turns)];
  Rng rng(Seed(pack.id, k));
  turn.paint(canvas, rng, turn.first + turn.step * (index / turns));
  const ValueNoise noise(rng.Next());
  canvas.Texture(NoiseField(noise, canvas.width(), canvas.height(), 380, 380, 3, 8), 0.06f);
  return canvas;
}

Canvas PaintPackCover(const game::PackInfo& pack) {
  // Painted four times larger and shrunk, so that the small picture's edges come out smooth.
  constexpr int kOversample = 4;
  Canvas large(kPackCoverWidth * kOversample, kPackCoverHeight * kOversample);
  ArtFor(pack.id)->cover(large);
  return Shrink(large, kOversample);
}

}  // namespace assetgen::pictures
