// Waves as decoration: layered ribbons of sea rolling across the picture with foam on their crests,
// or rows of fish-scale arcs whose colours drift from one corner to the other, under a big sun.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/Palettes.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// Ribbons from the top of the picture to the bottom, each one a rolling wave of its own colour
// with a foam crest and dots of spray.
void PaintRibbons(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  const float w = canvas.size().x, h = canvas.size().y;
  canvas.Fill(Paint::Linear({0, 0}, swatch[3], {0, h * 0.3f}, Lighter(swatch[1], 0.3f)));
  const Vec sun{rng.Range(w * 0.2f, w * 0.8f), rng.Range(90, 150)};
  canvas.Circle(sun, rng.Range(70, 110), Paint::Radial(sun, 110, Hex(0xfff9c4), Hex(0xffb74d)));
  for (int k = 0; k < 5; ++k) canvas.Ring(sun, 130 + 28 * static_cast<float>(k), 6, Hex(0xffffff), 0.35f);
  for (const Vec& at : CellSpots(canvas.size(), 0, h * 0.2f, 35, rng))
    PaintCloud(canvas, at, rng.Range(0.4f, 0.65f), Hex(0xffffff), Lighter(swatch[2], 0.3f), rng);
  PaintBirds(canvas, rng, 7, {w * 0.05f, 30}, {w * 0.95f, 180}, Darker(swatch[5], 0.4f));
  const int bands = 9;
  for (int k = 0; k < bands; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(bands - 1);
    const float base = h * (0.2f + 0.76f * t);
    const std::vector<float> line = RollingLine(canvas.width(), base, 22 + 18 * t, rng.Range(260, 420), rng);
    const Rgb colour = Vary(swatch[static_cast<size_t>(k) % swatch.size()], rng, 0.08f);
    const float crest = *std::min_element(line.begin(), line.end());
    canvas.Band(line, {}, Paint::Linear({0, crest}, Lighter(colour, 0.2f), {0, crest + 140}, Darker(colour, 0.15f)));
    canvas.Band(Shifted(line, -2), Shifted(line, 5 + 3 * t), Hex(0xffffff), 0.9f);
    // Curls of foam rolling over at the highest points of the crest.
    for (int x = 2; x + 2 < canvas.width(); ++x) {
      const float y = line[static_cast<size_t>(x)];
      if (y < line[static_cast<size_t>(x - 2)] && y <= line[static_cast<size_t>(x + 2)] && rng.Chance(0.5f)) {
        const float r = 14 + 14 * t;
        const Vec c{static_cast<float>(x), y + r * 0.55f}, hollow = c + Vec{r * 0.35f, r * 0.3f};
        canvas.Cover(c - Vec{r, r}, c + Vec{r, r}, Hex(0xffffff), 1,
                     [&](Vec p) { return std::max(CircleDistance(p, c, r), -CircleDistance(p, hollow, r * 0.78f)); });
      }
    }
    for (int d = 0; d < 26; ++d) {
      const float x = rng.Range(0, w);
      canvas.Circle({x, At(line, x) + rng.Range(16, 60)}, rng.Range(2, 5), Lighter(colour, 0.45f), 0.8f);
    }
  }
}

// Rows of overlapping fish-scale arcs, each scale ringed in the drifting colours.
void PaintScales(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  const float w = canvas.size().x, h = canvas.size().y;
  const float r = rng.Range(52, 64);
  const Vec from{rng.Range(0, w * 0.3f), 0}, to{rng.Range(w * 0.7f, w), h};
  const int rings = 4;
  int row = 0;
  for (float y = -r * 0.5f; y < h + r; y += r * 0.5f, ++row) {
    for (float x = (row % 2) * r - r; x < w + r; x += 2 * r) {
      const Vec c{x + rng.Range(-2, 2), y};
      // Which swatch colours this scale takes follows the diagonal, so that the picture drifts.
      const float t = Clamp01(Dot(c - from, to - from) / Dot(to - from, to - from));
      const float pos = t * static_cast<float>(swatch.size() - 1);
      const size_t i = std::min(swatch.size() - 2, static_cast<size_t>(pos));
      const Rgb a = Mix(swatch[i], swatch[i + 1], pos - static_cast<float>(i));
      const Rgb b = Lighter(a, 0.7f);
      for (int k = 0; k < rings; ++k) {
        const float rr = r * (1 - static_cast<float>(k) / rings);
        canvas.Cover(c - Vec{rr, rr}, c + Vec{rr, 0}, Vary(k % 2 ? b : a, rng, 0.06f), 1, [&](Vec p) {
          return std::max(CircleDistance(p, c, rr), p.y - c.y);  // the upper half only
        });
      }
    }
  }
  // A big sun and birds float over the pattern.
  const Vec sun{rng.Range(w * 0.2f, w * 0.8f), rng.Range(h * 0.25f, h * 0.6f)};
  canvas.Circle(sun, 120, Hex(0xffffff), 0.9f);
  canvas.Circle(sun, 104, Paint::Radial(sun, 110, Hex(0xfff176), Hex(0xff7043)));
  PaintBirds(canvas, rng, 9, {w * 0.05f, 40}, {w * 0.95f, h * 0.9f}, Hex(0x263238));
}

}  // namespace

void PaintWaves(Canvas& canvas, Rng& rng, int variant) {
  static const std::vector<Swatch> seas = {
      {Hex(0x81d4fa), Hex(0x4fc3f7), Hex(0x29b6f6), Hex(0x039be5), Hex(0x0288d1), Hex(0x0277bd), Hex(0x01579b)},
      {Hex(0xffcc80), Hex(0xff8a65), Hex(0xf06292), Hex(0xba68c8), Hex(0x7986cb), Hex(0x4fc3f7), Hex(0x4db6ac)},
      {Hex(0xa7ffeb), Hex(0x64ffda), Hex(0x1de9b6), Hex(0x00bfa5), Hex(0x00897b), Hex(0x00695c), Hex(0x004d40)},
      {Hex(0xfff59d), Hex(0xffcc80), Hex(0xff8a80), Hex(0xf48fb1), Hex(0xce93d8), Hex(0x9fa8da), Hex(0x80deea)},
  };
  const Swatch& swatch = seas[static_cast<size_t>((variant + rng.Int(0, 2)) % static_cast<int>(seas.size()))];
  if (variant % 2 == 0)
    PaintRibbons(canvas, swatch, rng);
  else
    PaintScales(canvas, swatch, rng);
}

}  // namespace assetgen::pictures
