// Mountain ranges with snowy peaks over a still lake or a green valley, pine forests on the near
// shore and rocks and flowers at the front. The light changes from day to sunset to morning.
#include <algorithm>
#include <array>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/Flora.h"
#include "tools/assetgen/pictures/MountainRange.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// What sets one mountain picture's mood: the time picks the sky, and the rest colours the land in
// front of it. The scene paints exactly four ranges, one for each entry of the array, so the two
// counts must stay the same.
struct Light {
  TimeOfDay time;
  std::array<Rgb, 4> ranges;  // far to near
  Rgb forest, meadow;
};

// Three lights in turn. As lake and valley alternate with every variant, light and landscape
// together repeat after six. The variant must not be negative, since it becomes an index.
const Light& LightFor(int variant) {
  static const std::vector<Light> lights = {
      {TimeOfDay::kDay, {Hex(0xa3b8d9), Hex(0x7f97c2), Hex(0x6278a8), Hex(0x4d6a7a)}, Hex(0x2e6b4a), Hex(0x6fbf5a)},
      {TimeOfDay::kSunset, {Hex(0xd59ab8), Hex(0xa97ba8), Hex(0x7d6296), Hex(0x574d7d)}, Hex(0x2f4f57), Hex(0x5f8f6a)},
      {TimeOfDay::kMorning, {Hex(0xc4cde8), Hex(0x9fb0d8), Hex(0x8091c4), Hex(0x6a7fa0)}, Hex(0x3a7a50), Hex(0x8fcf6a)},
  };
  return lights[static_cast<size_t>(variant % static_cast<int>(lights.size()))];
}

// A point on the way from a to b, pushed sideways a little so that edges look broken.
Vec Jagged(Vec a, Vec b, float t, float jitter, Rng& rng) {
  const Vec d = b - a;
  // A unit vector across the line. Taking at least 1 as the length avoids dividing by zero when
  // both points coincide.
  const Vec side = Vec{-d.y, d.x} * (1 / std::max(1.f, Length(d)));
  return a + d * t + side * rng.Range(-jitter, jitter);
}

}  // namespace

// Builds the two faces as polygons that share one ragged ridge from the apex down to `foot`, fills
// them with the lit and the shaded colour according to the sun, and lays the snow over both.
void PaintPeak(Canvas& canvas, Vec apex, float halfWidth, float base, Rgb lit, Rgb shade, bool snowy, bool sunLeft,
               Rng& rng) {
  const float peak = base - apex.y;
  // The feet go 2 pixels below the base, so that the peak overlaps the rock filled in under it and
  // no line shows between them.
  const Vec left{apex.x - halfWidth, base + 2}, right{apex.x + halfWidth, base + 2};
  // The ridge meets the ground up to a fifth of the half width off the middle, so the two faces
  // differ in breadth from peak to peak.
  const Vec foot{apex.x + rng.Range(-0.2f, 0.2f) * halfWidth, base + 2};
  std::vector<Vec> leftFace = {left}, rightFace = {apex};
  // Runs up the outer edge in quarters, adding three broken points. With the left foot before
  // them, the apex lands at index 4, which the copying loop below relies on.
  for (float t = 0.25f; t < 1; t += 0.25f) leftFace.push_back(Jagged(left, apex, t, 8, rng));
  leftFace.push_back(apex);
  for (float t = 0.2f; t < 1; t += 0.2f) leftFace.push_back(Jagged(apex, foot, t, 14, rng));
  leftFace.push_back(foot);
  for (float t = 0.25f; t < 1; t += 0.25f) rightFace.push_back(Jagged(apex, right, t, 8, rng));
  rightFace.push_back(right);
  rightFace.push_back(foot);
  // Takes the ridge points of the left face in reverse, from the one before the foot down to index
  // 5, just after the apex. Both faces then have the same broken edge. Drawing new points here
  // would open gaps or overlaps along the ridge.
  for (size_t k = leftFace.size() - 2; k > 4; --k) rightFace.push_back(leftFace[k]);
  canvas.Polygon(leftFace, sunLeft ? lit : shade);
  canvas.Polygon(rightFace, sunLeft ? shade : lit);
  // Bare peaks leave before the cap size is drawn, so they use one random number fewer than snowy
  // ones.
  if (!snowy) return;
  const float cap = rng.Range(0.25f, 0.4f);
  // The ends of the snow line, on the straight lines from the apex to the feet, a quarter to two
  // fifths of the way down.
  const Vec l = apex + (left - apex) * cap, r = apex + (right - apex) * cap;
  std::vector<Vec> snow = {apex, r};
  for (int k = 1; k < 6; ++k) {
    const float t = static_cast<float>(k) / 6;
    // Odd points hang down and even ones are pulled up by 6 percent of the height, 12 pixels on a
    // peak of 200, which gives the cap its jagged hem.
    snow.push_back(r + (l - r) * t + Vec{0, (k % 2 == 0 ? -1.f : 1.f) * peak * 0.06f});
  }
  snow.push_back(l);
  // White at the apex and bluish towards the side away from the sun, in line with the faces
  // beneath.
  canvas.Polygon(snow, Paint::Linear(apex, Hex(0xffffff), apex + Vec{sunLeft ? halfWidth : -halfWidth, peak * cap},
                                     Hex(0xc5d3ea)));
}

void PaintRange(Canvas& canvas, float base, float height, Rgb rock, bool sunLeft, Rng& rng) {
  const float w = canvas.size().x;
  // Solid rock from the base to 400 pixels below it, wider than the canvas. It goes first, so the
  // peaks stand in front of it and no sky shows between their feet.
  canvas.Box({w / 2, base + 200}, w, 200, 0, 0, Darker(rock, 0.1f));
  const Rgb lit = Lighter(rock, 0.2f), shade = Darker(rock, 0.22f);
  // Starts left of the canvas and ends past its right edge, so slopes of peaks outside still reach
  // into the picture.
  for (float x = rng.Range(-120, 0); x < w + 120; x += rng.Range(130, 260)) {
    // With a height of 200, peaks are 110 to 200 tall, and those over 140 get snow.
    const float peak = height * rng.Range(0.55f, 1.0f), halfWidth = peak * rng.Range(0.9f, 1.5f);
    PaintPeak(canvas, {x, base - peak}, halfWidth, base, lit, shade, peak > height * 0.7f, sunLeft, rng);
  }
}

namespace {

// Everything above the shore, mirrored in the water below it, tinted and wobbling, with ripples.
void PaintLake(Canvas& canvas, float shore, const Sky& sky, Rng& rng) {
  const int w = canvas.width(), h = canvas.height();
  const ValueNoise noise(rng.Next());
  const Rgb water = Mix(sky.top, Hex(0x1e5f8a), 0.4f);
  // Reads rows above the shore and writes only below it, so no pixel mirrors one already changed.
  // Whatever is to be reflected has to be painted before this runs.
  for (int y = static_cast<int>(shore) + 1; y < h; ++y) {
    const float down = static_cast<float>(y) - shore;
    for (int x = 0; x < w; ++x) {
      // The noise changes twenty times faster downwards than across, which shifts whole streaks
      // sideways together. The shift grows with the distance from the shore and is four times as
      // strong 240 pixels down.
      const float wobble =
          6 * (noise.At(static_cast<float>(x) / 60, static_cast<float>(y) / 3) - 0.5f) * (1 + down / 80);
      const int mx = std::clamp(x + static_cast<int>(wobble), 0, w - 1);
      // The same distance above the shore as the pixel lies below it: with the shore at 400, row
      // 430 shows row 370.
      const int my = std::clamp(static_cast<int>(shore - down), 0, h - 1);
      // The water's own colour takes 35 percent at the shore and 65 percent from 300 pixels down,
      // so the reflection fades towards the front.
      canvas.Set(x, y, Mix(canvas.Get(mx, my), water, 0.35f + 0.3f * Clamp01(down / 300)));
    }
  }
  for (int k = 0; k < 110; ++k) {
    const float y = rng.Range(shore + 6, static_cast<float>(h));
    // Ripples grow longer towards the front: half length at the shore, full length 200 pixels
    // below it.
    const float x = rng.Range(0, static_cast<float>(w)), len = rng.Range(20, 90) * (0.5f + (y - shore) / 400);
    canvas.Line({x, y}, {x + len, y}, rng.Range(1.5f, 3.5f), Lighter(sky.horizon, 0.5f), 0.5f);
  }
}

// A river winding from the far end of the valley, widening towards the front.
void PaintRiver(Canvas& canvas, float from, Rgb meadow, const Sky& sky, Rng& rng) {
  const float w = canvas.size().x, h = canvas.size().y;
  const float phase = rng.Range(0, 2 * kPi), sway = rng.Range(120, 220), start = rng.Range(w * 0.3f, w * 0.7f);
  for (int y = static_cast<int>(from); y < canvas.height(); ++y) {
    const float t = (static_cast<float>(y) - from) / (h - from);
    // Multiplying by t holds the river at `start` at its far end and lets it swing wider the
    // nearer it comes.
    const float centre = start + sway * std::sin(phase + t * 5) * t;
    // The half width grows with the square of t, from 6 pixels at the far end through about 33
    // halfway to 116 at the front, which gives the sense of depth.
    const float half = 6 + 110 * t * t;
    const Rgb water = Mix(Lighter(sky.horizon, 0.2f), sky.top, t);
    // Eight pixels more on either side than the water needs, to leave room for the bank, and cut
    // off at the canvas.
    for (int x = std::max(0, static_cast<int>(centre - half - 8));
         x < std::min(canvas.width(), static_cast<int>(centre + half + 8)); ++x) {
      // The distance from the pixel's centre to the water's edge, negative inside the river. The
      // bank is gone at 4.5 pixels outside and the water at 0.5, so about 4 pixels of bank remain
      // visible.
      const float d = std::abs(static_cast<float>(x) + 0.5f - centre) - half;
      canvas.Blend(x, y, Darker(meadow, 0.3f), Clamp01(4.5f - d) * 0.8f);  // the bank
      canvas.Blend(x, y, water, Clamp01(0.5f - d));
    }
  }
}

// Paints from far to near, and each step relies on what is already there: the lake mirrors
// everything above the shore, and the front bank covers the lower end of lake or valley.
void PaintMountainScene(Canvas& canvas, Rng& rng, int variant, const Light& light) {
  const Sky& sky = SkyFor(light.time, variant + rng.Int(0, 2));
  const float w = canvas.size().x, h = canvas.size().y;
  // Decides both the half of the sky the sun stands in and the lit side of every peak, so the two
  // agree.
  const bool sunLeft = rng.Chance(0.5f);
  const Vec sun{sunLeft ? rng.Range(w * 0.1f, w * 0.35f) : rng.Range(w * 0.65f, w * 0.9f), rng.Range(80, 170)};
  const float horizon = h * 0.55f;
  PaintSky(canvas, sky, horizon, sun, rng);
  PaintSun(canvas, sun, 44, sky.sun);
  PaintClouds(canvas, rng, 50, 210, Mix(Hex(0xffffff), sky.sun, 0.2f), Mix(sky.horizon, sky.top, 0.5f));
  PaintBirds(canvas, rng, rng.Int(4, 8), {w * 0.1f, 60}, {w * 0.9f, 260}, Darker(sky.top, 0.6f));

  const bool lake = variant % 2 == 0;
  const float shore = h * rng.Range(0.58f, 0.63f);
  for (int k = 0; k < 4; ++k) {
    // From far to near the base sinks from 0.42 to 0.56 of the height, still above the shore,
    // while the tallest possible peak drops from 0.32 to 0.24. The far ranges therefore rise
    // behind the near ones.
    const float depth = static_cast<float>(k) / 3;
    const float base = h * (0.42f + 0.14f * depth);
    const Rgb rock = light.ranges[static_cast<size_t>(k)];
    PaintRange(canvas, base, h * (0.32f - 0.08f * depth), rock, sunLeft, rng);
    // Haze gathers at the feet of each range.
    canvas.Band(std::vector<float>(static_cast<size_t>(canvas.width()), base - 90), {},
                Paint::Linear({0, base - 90}, rock, {0, base + 10}, sky.horizon), 0.3f);
  }
  // Forests along the shore, the near trees bigger and lower.
  for (int row = 0; row < 3; ++row) {
    // The rows stand 26 and 12 pixels above the shore and 2 below it, with trees 1, 1.3 and 1.6
    // times as big.
    const float y = shore + 2 - 14 * static_cast<float>(2 - row);
    for (float x = rng.Range(-20, 10); x < w + 20; x += rng.Range(16, 40)) {
      const float size = rng.Range(36, 62) * (1 + 0.3f * static_cast<float>(row));
      PaintPine(canvas, {x, y + rng.Range(-4, 4)}, size, Vary(light.forest, rng, 0.2f), Hex(0x5d4037));
    }
  }
  // Comes after the forest, so that the trees appear in the water, which also covers the feet of
  // the nearest row.
  if (lake) {
    PaintLake(canvas, shore, sky, rng);
  } else {
    const std::vector<float> valley = RollingLine(canvas.width(), shore + 4, 6, 600, rng);
    canvas.Band(valley, {}, Paint::Linear({0, shore}, Lighter(light.meadow, 0.2f), {0, h}, Darker(light.meadow, 0.2f)));
    PaintFields(canvas, valley, h - shore,
                {light.meadow, Lighter(light.meadow, 0.2f), Mix(light.meadow, Hex(0xe6d36a), 0.5f),
                 Darker(light.meadow, 0.15f)},
                rng);
    PaintRiver(canvas, shore + 4, light.meadow, sky, rng);
    // Farms in the valley: in every cell of it a copse, a farmhouse or haystacks.
    for (const Vec& at : CellSpots(canvas.size(), shore + 20, h * 0.88f, 40, rng)) {
      // 0 at the shore and rising to 1 at the lower edge of the canvas. It enlarges trees, houses
      // and haystacks towards the front.
      const float near = (at.y - shore) / (h - shore);
      switch (rng.Int(0, 3)) {
        case 0:
          for (int t = 0; t < 3; ++t)
            PaintRoundTree(canvas, at + Vec{rng.Range(-40, 40), rng.Range(-10, 20)}, 40 + 50 * near,
                           Vary(light.meadow, rng, 0.3f) * 0.7f, Hex(0x6d4c41));
          break;
        case 1:
          PaintHouse(canvas, at, 40 + 30 * near, Hex(0xfff3e0), Hex(0xc62828), rng);
          break;
        default:
          for (int t = 0; t < 3; ++t) {
            const Vec stack = at + Vec{rng.Range(-45, 45), rng.Range(-15, 15)};
            canvas.Ellipse(stack, 16 + 10 * near, 12 + 8 * near, 0,
                           Paint::Linear(stack - Vec{0, 14}, Hex(0xffe082), stack + Vec{0, 14}, Hex(0xd4a24c)));
          }
          break;
      }
    }
  }
  // The front: a grassy bank with rocks and flowers across the whole width.
  const std::vector<float> bank = RollingLine(canvas.width(), h * 0.86f, 22, 500, rng);
  canvas.Band(bank, {},
              Paint::Linear({0, h * 0.83f}, Lighter(light.meadow, 0.1f), {0, h}, Darker(light.meadow, 0.25f)));
  for (int k = 0; k < 7; ++k) {
    const float x = rng.Range(0, w), r = rng.Range(22, 46);
    // Set 10 to 50 pixels below the edge of the bank, so the rocks lie in the grass.
    const Vec at{x, At(bank, x) + rng.Range(10, 50)};
    canvas.Ellipse(at, r * 1.3f, r, rng.Range(-0.3f, 0.3f),
                   Paint::Linear(at - Vec{r, r}, Hex(0xb0a8a0), at + Vec{r, r}, Hex(0x6d6560)));
  }
  // Painted last, so that flowers can stand in front of the rocks.
  PaintMeadowFlowers(canvas, rng, bank, 140, {Hex(0xffffff), Hex(0xffd54f), Hex(0xba68c8), Hex(0xff8a80)});
}

}  // namespace

// The level pictures' entry. It differs from the pack's only in the set of lights, and both hand
// the variant on to the same scene.
void PaintMountains(Canvas& canvas, Rng& rng, int variant) {
  PaintMountainScene(canvas, rng, variant, LightFor(variant));
}

void PaintPackMountains(Canvas& canvas, Rng& rng, int variant) {
  // The pack's own light: warm rock at sunset, blue-green ranges in the morning, golden autumn by day.
  static const std::vector<Light> lights = {
      {TimeOfDay::kSunset, {Hex(0xf0a890), Hex(0xd08478), Hex(0xa8646e), Hex(0x7a4a62)}, Hex(0x2f5a4a), Hex(0x8fbf5a)},
      {TimeOfDay::kMorning, {Hex(0x9fd8d0), Hex(0x6fb8b8), Hex(0x4f98a0), Hex(0x3a7080)}, Hex(0x2a6a48), Hex(0xa8d86a)},
      {TimeOfDay::kDay, {Hex(0xc8b89a), Hex(0xa8946e), Hex(0x8a7450), Hex(0x6a5a3e)}, Hex(0xc0602a), Hex(0xe0b04a)},
  };
  PaintMountainScene(canvas, rng, variant, lights[static_cast<size_t>(variant % static_cast<int>(lights.size()))]);
}

}  // namespace assetgen::pictures
