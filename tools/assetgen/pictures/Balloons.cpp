// Hot-air balloons drifting over the countryside: striped envelopes of every colour, near and
// far, above hills of fields, trees and villages.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// The envelope's half width at height y, for a balloon of radius r centred on c (0 outside).
float HalfWidth(Vec c, float r, float y) {
  const float dy = y - c.y;
  if (dy < -r) return 0;
  if (dy < 0) return std::sqrt(r * r - dy * dy);
  // The lower part narrows over 1.25 r, from the full r at the centre line to 0.28 r at the mouth.
  // Both halves give r at dy = 0, so the outline has no step there. For r = 40 the mouth lies 50
  // below the centre and reaches 11.2 to either side.
  const float t = dy / (r * 1.25f);
  if (t > 1) return 0;
  return r * (1 - 0.72f * std::pow(t, 1.4f));
}

void PaintBalloon(Canvas& canvas, Vec c, float r, const std::vector<Rgb>& colours, Rng& rng) {
  // Doubling keeps the count even, so the outermost gores on the left and right differ in colour.
  const int gores = 2 * rng.Int(3, 6);
  const Rgb a = rng.Pick(colours);
  Rgb b = rng.Pick(colours);
  // A colour other than white that comes up twice would hide the stripes, so white takes its place
  // in b.
  if (b.r == a.r && b.g == a.g && b.b == a.b) b = Hex(0xffffff);
  const bool band = rng.Chance(0.5f);
  const Rgb bandColour = rng.Pick(colours);
  // HalfWidth uses the same 1.25 for the reach of the lower part; the two must change together.
  const float bottom = c.y + r * 1.25f;
  // The box is one pixel wider than the envelope for its soft edge and is clipped to the canvas; a
  // balloon well outside leaves an empty range and the loops do nothing.
  const int x0 = std::max(0, static_cast<int>(c.x - r) - 1),
            x1 = std::min(canvas.width() - 1, static_cast<int>(c.x + r) + 1);
  const int y0 = std::max(0, static_cast<int>(c.y - r) - 1),
            y1 = std::min(canvas.height() - 1, static_cast<int>(bottom) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float half = HalfWidth(c, r, p.y);
      const float dy = p.y - c.y;
      // Distance to the outline: across at the sides, up at the crown.
      const float d = std::max(std::abs(p.x - c.x) - half, dy < 0 ? Length(p - c) - r : -1e9f);
      const float coverage = Clamp01(0.5f - d);
      // Rows with no width must be skipped here, as the next line divides by half.
      if (coverage <= 0 || half <= 0) continue;
      const float u = std::clamp((p.x - c.x) / half, -1.f, 1.f);
      // The arcsine turns the place across the row into an angle round the envelope, so gores look
      // narrower towards the sides. With 8 gores, u = 0.5 gives 0.667 and so gore 5, which is odd
      // and takes colour a.
      const float around = std::asin(u) / kPi + 0.5f;  // 0..1 across the visible side
      const int gore = static_cast<int>(around * static_cast<float>(gores));
      Rgb colour = gore % 2 ? a : b;
      // The band replaces the stripe before the shading below, so it darkens from left to right
      // like the rest.
      if (band && std::abs(dy - r * 0.35f) < r * 0.12f) colour = bandColour;
      colour = Mix(Lighter(colour, 0.3f), Darker(colour, 0.25f), Clamp01(u * 0.5f + 0.5f));
      canvas.Blend(x, y, colour, coverage);
    }
  // Ropes and the basket.
  const float mouth = HalfWidth(c, r, bottom - 1);
  const Vec basket{c.x, bottom + r * 0.35f};
  canvas.Line({c.x - mouth, bottom}, basket + Vec{-r * 0.14f, -r * 0.08f}, 1.5f, Hex(0x5d4037));
  canvas.Line({c.x + mouth, bottom}, basket + Vec{r * 0.14f, -r * 0.08f}, 1.5f, Hex(0x5d4037));
  canvas.Box(basket, r * 0.16f, r * 0.1f, 0, 2,
             Paint::Linear(basket - Vec{0, r * 0.1f}, Hex(0xbc8a5f), basket + Vec{0, r * 0.1f}, Hex(0x8d6e63)));
}

}  // namespace

void PaintBalloons(Canvas& canvas, Rng& rng, int variant) {
  const TimeOfDay time =
      variant % 3 == 0 ? TimeOfDay::kMorning : (variant % 3 == 1 ? TimeOfDay::kDay : TimeOfDay::kSunset);
  const Sky& sky = SkyFor(time, variant + rng.Int(0, 3));
  const float w = canvas.size().x, h = canvas.size().y;
  const float horizon = h * 0.66f;
  const Vec sun{rng.Range(w * 0.15f, w * 0.85f), rng.Range(100, 200)};
  PaintSky(canvas, sky, horizon, sun, rng);
  PaintSun(canvas, sun, 50, sky.sun);
  PaintClouds(canvas, rng, 60, horizon - 60, Mix(Hex(0xffffff), sky.sun, 0.2f), Mix(sky.horizon, sky.top, 0.5f));
  // Countryside below.
  const std::vector<Rgb> crops = {Hex(0x9ccc65), Hex(0xc5e17a), Hex(0x7cb342), Hex(0xe6d36a), Hex(0x66bb6a)};
  // Hills go from back to front, each covering the foot of the one before. With h = 1000 the
  // horizon is at 660 and the three lines are asked for at 677, 770.5 and 864.
  for (int k = 0; k < 3; ++k) {
    const float depth = static_cast<float>(k) / 2;
    const std::vector<float> line =
        RollingLine(canvas.width(), horizon + (h - horizon) * (0.05f + 0.55f * depth), 16 + 20 * depth, 500, rng);
    const Rgb green = Mix(Hex(0x8bc34a), sky.horizon, 0.4f * (1 - depth));
    canvas.Band(line, {}, Paint::Linear({0, horizon}, Lighter(green, 0.15f), {0, h}, Darker(green, 0.2f)));
    PaintFields(canvas, line, 120, crops, rng);
    for (int t = 0; t < 8; ++t) {
      const float x = rng.Range(0, w);
      PaintRoundTree(canvas, {x, At(line, x) + rng.Range(10, 30)}, 24 + 40 * depth, Vary(Hex(0x388e3c), rng, 0.2f),
                     Hex(0x6d4c41));
    }
    if (k == 1)
      for (int v = 0; v < 4; ++v) {
        const float x = rng.Range(0, w);
        PaintHouse(canvas, {x, At(line, x) + 26}, 34, Hex(0xfff8e1), Hex(0xd84315), rng);
      }
  }
  // Balloons on a staggered grid of places, so that they fill the sky; the far ones smaller.
  const std::vector<Rgb> colours = {Hex(0xff5252), Hex(0xffd740), Hex(0x40c4ff), Hex(0x69f0ae),
                                    Hex(0xe040fb), Hex(0xff6e40), Hex(0xffffff), Hex(0x536dfe)};
  int row = 0;
  // Odd rows start at 180 instead of 60, half of the 240 step, which staggers the grid.
  for (float y = 110; y < h * 0.85f; y += 170, ++row)
    for (float x = (row % 2) * 120.f + 60; x < w; x += 240) {
      if (!rng.Chance(0.8f)) continue;
      // The factor grows with y, so lower balloons look nearer: at h = 1000 the first row, y =
      // 110, scales by 0.766.
      const float r = rng.Range(30, 58) * (0.7f + 0.6f * y / h);
      PaintBalloon(canvas, {x + rng.Range(-60, 60), y + rng.Range(-40, 40)}, r, colours, rng);
    }
  PaintBirds(canvas, rng, rng.Int(3, 6), {w * 0.05f, 40}, {w * 0.95f, horizon - 60}, Darker(sky.top, 0.6f));
}

}  // namespace assetgen::pictures
