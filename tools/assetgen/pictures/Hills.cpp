// Rolling hills under an open sky: far ridges fading into the haze, trees, cottages and crop rows
// on the slopes, flowers in the grass at the front. Seasons and times of day change the colours.
#include <algorithm>
#include <array>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/Flora.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// One palette with its time of day. The length of `hills` also sets how many slopes are painted.
struct Season {
  TimeOfDay time;
  std::array<Rgb, 5> hills;  // far to near
  std::vector<Rgb> trees;
  std::vector<Rgb> crops;
  std::vector<Rgb> flowers;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Variants wrap around the four entries, variant 5 giving entry 1, and must not be
// negative.
const Season& SeasonFor(int variant) {
  static const std::vector<Season> seasons = {
      {TimeOfDay::kDay,
       {Hex(0xa9d8a0), Hex(0x7fc168), Hex(0x5aa845), Hex(0x3f9136), Hex(0x2f7a2a)},
       {Hex(0x2f7d32), Hex(0x3e9142), Hex(0x5aa83a)},
       {Hex(0x9ccc65), Hex(0xc5e17a), Hex(0x7cb342), Hex(0xe6d36a), Hex(0x558b2f)},
       {Hex(0xffffff), Hex(0xffe14d), Hex(0xff6b8b), Hex(0xb388ff)}},
      {TimeOfDay::kSunset,
       {Hex(0xd9a0c0), Hex(0xbf8ab4), Hex(0xa184b4), Hex(0x8290b0), Hex(0x6a9a8a)},
       {Hex(0x4f7a5f), Hex(0x5a7a9c), Hex(0x8a6a9c)},
       {Hex(0xb07aa1), Hex(0xd69a7e), Hex(0x7f7fa8), Hex(0xe0b36a), Hex(0x6d8a8a)},
       {Hex(0xffd166), Hex(0xff8fa3), Hex(0xfff3b0)}},
      {TimeOfDay::kMorning,
       {Hex(0xcfe8b8), Hex(0xa8d685), Hex(0x86c462), Hex(0x68b04a), Hex(0x4e9a3a)},
       {Hex(0xf7a8c8), Hex(0xf48fb1), Hex(0x7fbf5a)},
       {Hex(0xb5e08a), Hex(0xfff08a), Hex(0xd7b8f0), Hex(0x8fd16f), Hex(0xf6c1d7)},
       {Hex(0xff80ab), Hex(0xffffff), Hex(0xfff176), Hex(0x81d4fa)}},
      {TimeOfDay::kDay,
       {Hex(0xe6cf8f), Hex(0xd9b260), Hex(0xc99243), Hex(0xb47333), Hex(0x8f5a2a)},
       {Hex(0xe0662c), Hex(0xf2a02d), Hex(0xc2412d), Hex(0x9c6b2f)},
       {Hex(0xe8c15a), Hex(0xc98a3a), Hex(0xa8b04a), Hex(0xf0d890), Hex(0x9a6a3a)},
       {Hex(0xffcf40), Hex(0xff7043), Hex(0xfff8e1)}},
  };
  return seasons[static_cast<size_t>(variant % static_cast<int>(seasons.size()))];
}

void PaintWindmill(Canvas& canvas, Vec foot, float size, Rng& rng) {
  const Rgb wall = rng.Pick(std::vector<Rgb>{Hex(0xfff8e1), Hex(0xffe0b2), Hex(0xd7ccc8)});
  canvas.Polygon({foot + Vec{-size * 0.22f, 0}, foot + Vec{size * 0.22f, 0}, foot + Vec{size * 0.13f, -size * 0.8f},
                  foot + Vec{-size * 0.13f, -size * 0.8f}},
                 Paint::Linear(foot - Vec{size * 0.2f, 0}, wall, foot + Vec{size * 0.2f, 0}, Darker(wall, 0.2f)));
  canvas.Ellipse(foot - Vec{0, size * 0.8f}, size * 0.16f, size * 0.12f, 0, Hex(0xc62828));
  canvas.Box(foot - Vec{0, size * 0.12f}, size * 0.06f, size * 0.12f, 0, 2, Hex(0x6d4c41));
  const Vec hub = foot - Vec{0, size * 0.78f};
  // Four equal blades look the same after a quarter turn, so this range covers every position.
  const float turn = rng.Range(0, kPi / 2);
  for (int k = 0; k < 4; ++k) {
    const float a = turn + kPi / 2 * static_cast<float>(k);
    // Centred at 0.32 with a half-length of 0.3, the arm runs from 0.02 to 0.62 of the size,
    // starting under the hub that is painted last.
    canvas.Box(Polar(hub, size * 0.32f, a), size * 0.3f, size * 0.06f, a, 1, Hex(0x8d6e63));
    // The sideways shift is rotated with the blade, so the cloth hangs on the same side of each
    // arm as it goes round.
    canvas.Box(Polar(hub, size * 0.36f, a) + Rotate(Vec{0, size * 0.05f}, a), size * 0.24f, size * 0.045f, a, 1,
               Hex(0xfafafa));
  }
  canvas.Circle(hub, size * 0.05f, Hex(0x5d4037));
}

void PaintSheep(Canvas& canvas, Vec foot, float size, Rng& rng) {
  // The sign decides which way the sheep faces: it moves the head to that side and flips its tilt.
  const float s = rng.Chance(0.5f) ? 1.f : -1.f;
  // Subtracting 1.5 centres the four legs, at -0.27, -0.09, 0.09 and 0.27 of the size. They come
  // before the fleece, which hides their tops.
  for (int leg = 0; leg < 4; ++leg)
    canvas.Line(foot + Vec{(static_cast<float>(leg) - 1.5f) * size * 0.18f, -size * 0.3f},
                foot + Vec{(static_cast<float>(leg) - 1.5f) * size * 0.18f, 0}, size * 0.07f, Hex(0x424242));
  const Vec body = foot - Vec{0, size * 0.42f};
  // Sine and cosine of the plain index scatter the tufts unevenly but alike for every sheep,
  // without drawing from `rng`.
  for (int k = 0; k < 7; ++k)
    canvas.Circle(body + Vec{std::cos(static_cast<float>(k)) * size * 0.3f,
                             std::sin(static_cast<float>(k) * 1.7f) * size * 0.12f},
                  size * 0.2f, Hex(0xfafafa));
  canvas.Ellipse(body + Vec{s * size * 0.42f, -size * 0.06f}, size * 0.14f, size * 0.1f, s * 0.3f, Hex(0x424242));
}

}  // namespace

// Works from the sky to the front slope, each layer covering the foot of the one behind. The
// season picks the colours and the time of day, and variant / 4 goes into the choice of sky, so a
// returning season need not bring the same one.
void PaintHills(Canvas& canvas, Rng& rng, int variant) {
  const Season& season = SeasonFor(variant);
  const Sky& sky = SkyFor(season.time, variant / 4 + rng.Int(0, 3));
  const float w = canvas.size().x, h = canvas.size().y;
  const float horizon = h * rng.Range(0.36f, 0.42f);
  const Vec sun{rng.Range(w * 0.15f, w * 0.85f), season.time == TimeOfDay::kSunset ? horizon - 60 : rng.Range(90, 200)};
  PaintSky(canvas, sky, horizon, sun, rng);
  PaintSun(canvas, sun, season.time == TimeOfDay::kSunset ? 70 : 48, sky.sun);
  PaintClouds(canvas, rng, 60, horizon + 40, Mix(Hex(0xffffff), sky.sun, 0.25f), Mix(sky.horizon, sky.top, 0.5f));
  PaintBirds(canvas, rng, rng.Int(3, 7), {w * 0.1f, 40}, {w * 0.9f, horizon - 80}, Darker(sky.top, 0.6f));

  // A far range, faded into the haze, behind the hills.
  const Rgb haze = Mix(season.hills[0], sky.horizon, 0.55f);
  // This has to come before the hills, whose slopes then hide its lower part.
  const std::vector<float> range = PeakLine(canvas.width(), horizon - 20, 70, 260, rng);
  canvas.Band(range, {}, Paint::Linear({0, horizon - 90}, Lighter(haze, 0.15f), {0, horizon + 40}, haze));

  const int layers = static_cast<int>(season.hills.size());
  for (int k = 0; k < layers; ++k) {
    // Dividing by layers - 1 makes the last slope exactly 1, and needs at least two slopes.
    const float depth = static_cast<float>(k) / static_cast<float>(layers - 1);  // 0 far, 1 near
    // With a height of 1000 and the horizon at 400, the base lines of the first, middle and last
    // slopes are 436, 652 and 868.
    const float base = horizon + (h - horizon) * (0.06f + 0.72f * depth);
    const std::vector<float> line = RollingLine(canvas.width(), base, 30 + 50 * depth, 700 - 200 * depth, rng);
    const Rgb colour = season.hills[static_cast<size_t>(k)];
    // The smallest y is the highest point of the slope, so the gradient starts there and no part
    // of the hill lies above it.
    const float crest = *std::min_element(line.begin(), line.end());
    canvas.Band(line, {}, Paint::Linear({0, crest}, Lighter(colour, 0.18f), {0, crest + 260}, Darker(colour, 0.12f)));
    // The nearest slope gets no fields, as the meadow flowers are spread over the front.
    if (k < layers - 1) PaintFields(canvas, line, 170, season.crops, rng);
    // Trees along the crest.
    const float treeSize = 34 + 80 * depth;
    // The front slope has fewer trees, since they are 114 in size against 34 on the furthest.
    for (int t = 0, trees = k == layers - 1 ? rng.Int(2, 4) : rng.Int(4, 9); t < trees; ++t) {
      const float x = rng.Range(0, w);
      // The foot goes 4 to 28 pixels below the crest line, so that the tree stands in the slope
      // and not on its very edge.
      const Vec foot{x, At(line, x) + rng.Range(4, 18) + 10 * depth};
      const Rgb leaves = Vary(rng.Pick(season.trees), rng, 0.15f);
      if (rng.Chance(0.35f))
        PaintPine(canvas, foot, treeSize * 1.3f, Darker(leaves, 0.15f), Hex(0x6d4c41));
      else
        PaintRoundTree(canvas, foot, treeSize, leaves, Hex(0x795548));
    }
  }
  // Something of its own in every cell of the countryside: copses, cottages, windmills, sheep.
  const std::vector<Rgb> roofs = {Hex(0xd84315), Hex(0x8d6e63), Hex(0x5c6bc0), Hex(0x2e7d32)};
  for (const Vec& at : CellSpots(canvas.size(), horizon + 20, h * 0.8f, 35, rng)) {
    // Size follows the spot's height on the canvas. Halfway between the horizon and the bottom,
    // near is 0.5 and the size 76.
    const float near = Clamp01((at.y - horizon) / (h - horizon));
    const float size = 36 + 80 * near;
    switch (rng.Int(0, 5)) {
      case 0:
        for (int t = 0; t < 3; ++t)
          PaintRoundTree(canvas, at + Vec{rng.Range(-size * 0.6f, size * 0.6f), rng.Range(-8, 8)},
                         size * rng.Range(0.8f, 1.1f), Vary(rng.Pick(season.trees), rng, 0.15f), Hex(0x795548));
        break;
      case 1:
        PaintHouse(canvas, at, size * 0.7f, Hex(0xfff3e0), rng.Pick(roofs), rng);
        break;
      case 2:
        PaintWindmill(canvas, at, size * 1.4f, rng);
        break;
      case 3:
        for (int t = 0; t < 3; ++t)
          PaintSheep(canvas, at + Vec{rng.Range(-size * 0.7f, size * 0.7f), rng.Range(-10, 10)}, size * 0.45f, rng);
        break;
      // The remaining values share this pair, a cottage moved left and a tree moved right and
      // painted after it, so the tree covers the wall where they meet.
      default:
        PaintHouse(canvas, at - Vec{size * 0.3f, 0}, size * 0.6f, Hex(0xfff8e1), rng.Pick(roofs), rng);
        PaintRoundTree(canvas, at + Vec{size * 0.4f, 4}, size, Vary(rng.Pick(season.trees), rng, 0.15f), Hex(0x795548));
        break;
    }
  }
  // The front slope: grass tufts and flowers all over it.
  PaintMeadowFlowers(canvas, rng, std::vector<float>(static_cast<size_t>(canvas.width()), h * 0.8f), 170,
                     season.flowers);
}

}  // namespace assetgen::pictures
