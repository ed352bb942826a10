// Under the sea: light falling in rays from the surface, fish of many colours and stripes,
// jellyfish, rising bubbles, swaying seaweed, corals and shells on the sandy floor.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// Paints an underwater scene in layers: graded water, light rays and bright ripples, the surface,
// the sandy floor with its growth and stones, then fish, jellyfish and bubbles in front. Both
// entry points only choose three water colours; PaintSeaFloor does the rest and calls the small
// painters for single creatures and plants. The floor line is made once and shared, so whatever
// stands on the sand follows the same curve. All painters draw from one generator, so their order
// is part of the result.
const std::vector<Rgb>& FishColours() {
  static const std::vector<Rgb> colours = {Hex(0xff7043), Hex(0xffca28), Hex(0xef5350), Hex(0xab47bc), Hex(0x26c6da),
                                           Hex(0x9ccc65), Hex(0xff80ab), Hex(0xffa726), Hex(0x7e57c2)};
  return colours;
}

// Every offset along the body is multiplied by s, so one set of numbers serves both directions.
// Tail and fin come first because the body then covers their inner ends: at size 100 the tail
// starts 49.5 pixels behind the centre, inside the body's 55.
void PaintFish(Canvas& canvas, Vec at, float size, bool facingLeft, Rng& rng) {
  const float s = facingLeft ? -1.f : 1.f;
  const Rgb body = rng.Pick(FishColours()), stripe = rng.Chance(0.5f) ? Hex(0xffffff) : Darker(body, 0.35f);
  const float rx = size * 0.55f, ry = size * rng.Range(0.28f, 0.4f);
  const Vec tail = at - Vec{s * rx * 0.9f, 0};
  canvas.Polygon({tail, tail + Vec{-s * size * 0.4f, -size * 0.3f}, tail + Vec{-s * size * 0.3f, 0},
                  tail + Vec{-s * size * 0.4f, size * 0.3f}},
                 Darker(body, 0.15f));
  canvas.Polygon(
      {at - Vec{s * rx * 0.2f, ry * 0.8f}, at + Vec{s * rx * 0.3f, -ry * 1.35f}, at + Vec{s * rx * 0.45f, -ry * 0.7f}},
      Darker(body, 0.1f));
  canvas.Ellipse(at, rx, ry, 0,
                 Paint::Linear(at - Vec{0, ry}, Lighter(body, 0.3f), at + Vec{0, ry}, Darker(body, 0.1f)));
  // Stripes stay inside the body.
  for (int k = 0, n = rng.Int(0, 4); k < n; ++k) {
    // Stripes start 0.35 of the half-length ahead of the centre and move back by 0.3 each: 0.35,
    // 0.05, -0.25, -0.55.
    const float x = at.x + s * rx * (0.35f - 0.3f * static_cast<float>(k));
    // Taking the larger of the two distances keeps only points that lie both in the upright bar
    // and in the body's ellipse.
    canvas.Cover(at - Vec{rx, ry}, at + Vec{rx, ry}, stripe, 0.9f,
                 [&](Vec p) { return std::max(std::abs(p.x - x) - size * 0.05f, EllipseDistance(p, at, rx, ry, 0)); });
  }
  const Vec eye = at + Vec{s * rx * 0.55f, -ry * 0.2f};
  canvas.Circle(eye, size * 0.08f, Hex(0xffffff));
  // The pupil is moved towards the front, yet its far edge at 0.065 of the size stays within the
  // white's 0.08.
  canvas.Circle(eye + Vec{s * size * 0.02f, 0}, size * 0.045f, Hex(0x212121));
}

void PaintJellyfish(Canvas& canvas, Vec at, float size, Rng& rng) {
  const Rgb colour = rng.Pick(std::vector<Rgb>{Hex(0xf48fb1), Hex(0xce93d8), Hex(0x80deea)});
  for (int k = 0; k < 5; ++k) {
    // The five tentacles start between -0.36 and 0.36 of the size, inside the bell's half-width of
    // 0.5, and hang down 1.2 sizes.
    Vec last = at + Vec{(static_cast<float>(k) - 2) * size * 0.18f, 0};
    const float phase = rng.Range(0, 2 * kPi);
    for (int s = 1; s <= 8; ++s) {
      const Vec p = at + Vec{(static_cast<float>(k) - 2) * size * 0.18f +
                                 std::sin(phase + static_cast<float>(s) * 0.9f) * size * 0.08f,
                             static_cast<float>(s) * size * 0.15f};
      canvas.Line(last, p, size * 0.05f, Lighter(colour, 0.2f), 0.7f);
      last = p;
    }
  }
  // The second distance cuts the ellipse off below `at`, leaving the upper half as the bell. The
  // box given first is a little larger than that shape, so it does not clip the edge.
  canvas.Cover(at - Vec{size * 0.6f, size * 0.6f}, at + Vec{size * 0.6f, size * 0.1f},
               Paint::Radial(at - Vec{0, size * 0.3f}, size * 0.6f, Lighter(colour, 0.5f), colour), 0.85f,
               [&](Vec p) { return std::max(EllipseDistance(p, at, size * 0.5f, size * 0.5f, 0), p.y - at.y); });
}

void PaintSeaweed(Canvas& canvas, Vec foot, float height, Rng& rng) {
  const Rgb colour =
      Vary(rng.Pick(std::vector<Rgb>{Hex(0x43a047), Hex(0x2e7d32), Hex(0x7cb342), Hex(0x00897b)}), rng, 0.15f);
  const float phase = rng.Range(0, 2 * kPi), sway = rng.Range(10, 26);
  Vec last = foot;
  for (int s = 1; s <= 16; ++s) {
    const float t = static_cast<float>(s) / 16;
    // The sway is scaled by t, so the root stays on its foot while the tip swings furthest. Over
    // the stem t * 6 makes almost one full wave.
    const Vec p = foot + Vec{std::sin(phase + t * 6) * sway * t, -height * t};
    canvas.Line(last, p, 14 * (1 - t) + 4, colour);
    // Leaves grow at steps 3, 6, 9, 12 and 15; these are odd and even in turn, so the leaves
    // change sides.
    if (s % 3 == 0)
      canvas.Ellipse(p + Vec{(s % 2 ? 1.f : -1.f) * 10, 0}, 12, 5, (s % 2 ? 0.5f : -0.5f), Lighter(colour, 0.2f));
    last = p;
  }
}

// Each branch ends in a knob and splits in two, every level 0.72 times as long as the last. Depth
// 3 gives 1 + 2 + 4 + 8 = 15 branches, with lengths 50, 36, 26 and 19 from a size of 50. Depth
// must start at 0 or more, since only 0 stops the recursion.
void PaintCoral(Canvas& canvas, Vec foot, float size, int depth, float angle, Rgb colour) {
  const Vec tip = foot + Vec{std::cos(angle), std::sin(angle)} * size;
  canvas.Line(foot, tip, size * 0.22f + 2, colour);
  canvas.Circle(tip, size * 0.13f + 2, Lighter(colour, 0.25f));
  if (depth == 0) return;
  PaintCoral(canvas, tip, size * 0.72f, depth - 1, angle - 0.45f, colour);
  PaintCoral(canvas, tip, size * 0.72f, depth - 1, angle + 0.5f, colour);
}

void PaintBubbles(Canvas& canvas, Rng& rng, int count) {
  for (int k = 0; k < count; ++k) {
    const Vec at{rng.Range(0, canvas.size().x), rng.Range(0, canvas.size().y * 0.85f)};
    const float r = rng.Chance(0.8f) ? rng.Range(3, 9) : rng.Range(10, 20);
    canvas.Circle(at, r, Hex(0xe0f7fa), 0.18f);
    // The rim is 0.18 of the radius but at least 1.5 pixels, a floor that applies up to a radius
    // of about 8.
    canvas.Ring(at, r, std::max(1.5f, r * 0.18f), Hex(0xffffff), 0.7f);
    canvas.Circle(at - Vec{r * 0.35f, r * 0.35f}, r * 0.25f, Hex(0xffffff), 0.8f);
  }
}

// The sea from its surface down to the floor, in three colours: surface, middle and depth.
void PaintSeaFloor(Canvas& canvas, Rng& rng, const std::vector<Rgb>& water) {
  const float w = canvas.size().x, h = canvas.size().y;
  // Both halves give water[1] at mid-height, so no seam shows; three colours are needed. At t =
  // 0.75 the result is half middle, half depth.
  canvas.Sample([&](Vec p) {
    const float t = p.y / h;
    return t < 0.5f ? Mix(water[0], water[1], t * 2) : Mix(water[1], water[2], (t - 0.5f) * 2);
  });
  // Rays of light from the surface, slanting and fading with depth.
  const float slant = rng.Range(-0.35f, 0.35f), phase = rng.Range(0, 10);
  const ValueNoise noise(rng.Next());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      // Points with the same u get the same noise, which makes straight slanting rays: at a slant
      // of 0.35 a ray shifts 140 pixels over 400 rows.
      const float fy = static_cast<float>(y), u = static_cast<float>(x) + fy * slant;
      const float ray = Smooth(0.55f, 0.85f, noise.At(u / 70 + phase, 0.5f));
      canvas.Blend(x, y, Hex(0xffffff), 0.3f * ray * Clamp01(1 - fy / (h * 0.9f)));
    }
  // Light dancing in a net of bright lines just under the surface.
  const NoiseField caustics(noise, canvas.width(), static_cast<int>(h * 0.6f), 46, 30, 2, 2);
  for (int y = 0; y < static_cast<int>(h * 0.6f); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      // Lines appear where the noise crosses 0.5. The edges passed to Smooth run downwards, so the
      // white is strongest at v = 0 and gone by 0.06.
      const float v = std::abs(caustics.At(static_cast<float>(x), static_cast<float>(y)) - 0.5f);
      canvas.Blend(x, y, Hex(0xffffff),
                   0.45f * Smooth(0.06f, 0.0f, v) * Clamp01(1 - static_cast<float>(y) / (h * 0.6f)));
    }
  // The rippled surface at the very top.
  const std::vector<float> surface = RollingLine(canvas.width(), 26, 10, 140, rng);
  // The band starts above the canvas, so only its wavy lower edge is seen.
  canvas.Band(std::vector<float>(static_cast<size_t>(canvas.width()), -2), surface, Lighter(water[0], 0.5f), 0.8f);
  // The floor: sand with rocks, corals, seaweed and shells.
  const std::vector<float> floor = RollingLine(canvas.width(), h * 0.84f, 26, 480, rng);
  canvas.Band(floor, {}, Paint::Linear({0, h * 0.8f}, Hex(0xf5deb3), {0, h}, Hex(0xc8a27a)));
  for (int k = 0; k < 300; ++k) {
    const float x = rng.Range(0, w);
    // Starting 6 pixels below the line keeps even the largest grain, of radius 2.5, out of the
    // water.
    canvas.Circle({x, rng.Range(At(floor, x) + 6, h)}, rng.Range(1, 2.5f), Hex(0xa1887f), 0.6f);
  }
  for (float x = rng.Range(0, 40); x < w; x += rng.Range(60, 120))
    PaintSeaweed(canvas, {x, At(floor, x) + 14}, rng.Range(140, 320), rng);
  const std::vector<Rgb> corals = {Hex(0xff7aa2), Hex(0xff9e5e), Hex(0xffd54f), Hex(0xba68c8), Hex(0xef5350)};
  for (float x = rng.Range(20, 80); x < w; x += rng.Range(110, 190)) {
    const Vec foot{x, At(floor, x) + 22};
    if (rng.Chance(0.5f)) {
      // y grows downwards, so -kPi / 2 points up; the random part tilts the stem a little.
      PaintCoral(canvas, foot, rng.Range(40, 60), 3, -kPi / 2 + rng.Range(-0.2f, 0.2f), rng.Pick(corals));
    } else {
      const float r = rng.Range(30, 48);
      const Rgb c = rng.Pick(corals);
      canvas.Ellipse(foot, r * 1.2f, r, 0,
                     Paint::Radial(foot - Vec{r * 0.3f, r * 0.4f}, r * 1.5f, Lighter(c, 0.3f), c));
      for (int k = 0; k < 4; ++k)
        canvas.Arc(foot, r * (0.3f + 0.17f * static_cast<float>(k)), kPi * 1.05f, kPi * 1.95f, 3, Darker(c, 0.25f));
    }
  }
  for (int k = 0; k < 6; ++k) {
    const float x = rng.Range(0, w), r = rng.Range(22, 40);
    // The top of a stone lies 20 - r / 2 below the floor line at its centre: 9 pixels for r = 22
    // and 0 for r = 40.
    canvas.Ellipse({x, At(floor, x) + r * 0.5f + 20}, r * 1.4f, r, 0,
                   Paint::Linear({x, At(floor, x)}, Hex(0x9e9e9e), {x, At(floor, x) + r * 2}, Hex(0x616161)));
  }
  // Fish in every part of the water, in all sizes, a few of them in small schools.
  for (const Vec& at : CellSpots(canvas.size(), 0, h * 0.8f, 40, rng)) {
    if (rng.Chance(0.2f)) {
      // One direction is drawn for the whole school so that its five fish swim together; each
      // still picks its own colour in PaintFish.
      const bool left = rng.Chance(0.5f);
      for (int f = 0; f < 5; ++f)
        PaintFish(canvas, at + Vec{rng.Range(-50, 50), rng.Range(-35, 35)}, rng.Range(22, 30), left, rng);
    } else {
      PaintFish(canvas, at, rng.Range(50, 110), rng.Chance(0.5f), rng);
    }
  }
  // The margin of 60 exceeds the widest bell's half-width of 40, so jellyfish are not cut off at
  // the sides.
  for (int k = 0, n = rng.Int(2, 4); k < n; ++k)
    PaintJellyfish(canvas, {rng.Range(60, w - 60), rng.Range(90, h * 0.6f)}, rng.Range(50, 80), rng);
  // Bubbles come last because they are translucent and should let the finished scene show through.
  PaintBubbles(canvas, rng, 90);
}

}  // namespace

// The random offset means the variant alone does not settle the colours.
void PaintUnderwater(Canvas& canvas, Rng& rng, int variant) {
  static const std::vector<std::vector<Rgb>> waters = {
      {Hex(0x7fe7ff), Hex(0x1e88e5), Hex(0x0d2f6b)},
      {Hex(0xa5f3e6), Hex(0x00acc1), Hex(0x01416b)},
      {Hex(0xb3e5fc), Hex(0x3f7fe0), Hex(0x2a1f6b)},
  };
  PaintSeaFloor(canvas, rng, waters[static_cast<size_t>((variant + rng.Int(0, 2)) % static_cast<int>(waters.size()))]);
}

// Here the variant alone picks the water, wrapping after three; it must not be negative.
void PaintPackUnderwater(Canvas& canvas, Rng& rng, int variant) {
  // Lagoons: green and sunny, violet at dusk, and a warm reef of golden light.
  static const std::vector<std::vector<Rgb>> waters = {
      {Hex(0xc8ffb0), Hex(0x1dbf9a), Hex(0x0a5a5a)},
      {Hex(0xe1c8ff), Hex(0x7e6fe0), Hex(0x2a1a60)},
      {Hex(0xfff1b0), Hex(0x26c6da), Hex(0x0b4a7a)},
  };
  PaintSeaFloor(canvas, rng, waters[static_cast<size_t>(variant % static_cast<int>(waters.size()))]);
}

}  // namespace assetgen::pictures
