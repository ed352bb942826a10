// Gardens and flowers: either a close-up of a flower bed, blooms of every kind packed from edge to
// edge with leaves, butterflies and ladybirds, or a cottage garden with a fence under the sky.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/Flora.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// The variant must not be negative, because % keeps the sign and the cast would then give a huge
// index. The sets are static, so the returned reference stays valid.
const std::vector<Rgb>& BloomColours(int variant) {
  static const std::vector<std::vector<Rgb>> sets = {
      {Hex(0xff4f7b), Hex(0xffd23f), Hex(0xff8c42), Hex(0xb15cff), Hex(0xffffff), Hex(0x4fc3f7)},
      {Hex(0xf48fb1), Hex(0xce93d8), Hex(0xfff59d), Hex(0x80deea), Hex(0xffccbc), Hex(0xffffff)},
      {Hex(0xe53935), Hex(0xfb8c00), Hex(0xfdd835), Hex(0x8e24aa), Hex(0xd81b60), Hex(0xfff8e1)},
  };
  return sets[static_cast<size_t>(variant % static_cast<int>(sets.size()))];
}

// The head goes first so that the body hides its inner part; it shows out to 1.3 r. Head, wing
// seam and spots all use the same turn, so the insect stays in one piece whichever way it faces.
void PaintLadybird(Canvas& canvas, Vec at, float r, Rng& rng) {
  const float turn = rng.Range(0, 2 * kPi);
  canvas.Circle(at + Rotate(Vec{r * 0.8f, 0}, turn), r * 0.5f, Hex(0x212121));
  canvas.Circle(at, r, Paint::Radial(at - Vec{r * 0.3f, r * 0.3f}, r * 1.3f, Hex(0xff5252), Hex(0xc62828)));
  canvas.Line(at - Rotate(Vec{r, 0}, turn), at + Rotate(Vec{r, 0}, turn), 1.5f, Hex(0x212121));
  for (int k = 0; k < 5; ++k)
    canvas.Circle(Polar(at, r * 0.55f, turn + 1.3f * static_cast<float>(k) + 0.5f), r * 0.18f, Hex(0x212121));
}

// One bloom of a kind chosen by `kind`, on a stem with a leaf when the stem shows.
void PaintBloom(Canvas& canvas, Vec at, float r, int kind, Rgb colour, bool stem, Rng& rng) {
  // The stem is painted before the bloom, which then covers its upper end. It runs 4 r down, and
  // the leaf springs from 2.2 r down, rising to the right at -0.5 or to the left at pi + 0.5.
  if (stem) {
    canvas.Line(at, at + Vec{rng.Range(-10, 10), r * 4}, std::max(2.f, r * 0.12f), Hex(0x388e3c));
    PaintLeaf(canvas, at + Vec{0, r * 2.2f}, r * 1.4f, rng.Chance(0.5f) ? -0.5f : kPi + 0.5f, Hex(0x66bb6a));
  }
  switch (kind % 5) {
    case 0:
      PaintFlower(canvas, at, r, colour, rng);
      break;
    case 1:
      PaintDaisy(canvas, at, r, colour, Hex(0xffb300), rng);
      break;
    case 2:
      PaintTulip(canvas, at, r, colour);
      break;
    case 3:
      PaintRose(canvas, at, r, colour, rng);
      break;
    // The sunflower ignores the colour passed in and is a fifth larger than the other kinds.
    default:
      PaintDaisy(canvas, at, r * 1.2f, Hex(0xffd600), Hex(0x6d4c41), rng);
      break;
  }
}

// Everything is layered from back to front: blurred light, leaves, three sizes of bloom, then the
// insects on top.
void PaintFlowerBed(Canvas& canvas, Rng& rng, const std::vector<Rgb>& colours) {
  const float w = canvas.size().x, h = canvas.size().y;
  canvas.Fill(Paint::Linear({0, 0}, Hex(0xb9f6ca), {0, h}, Hex(0x2e7d32)));
  // Out-of-focus light behind the bed.
  for (int k = 0; k < 40; ++k)
    canvas.Circle({rng.Range(0, w), rng.Range(0, h * 0.6f)}, rng.Range(20, 60), Lighter(rng.Pick(colours), 0.5f),
                  0.25f);
  // Leaves everywhere, then flowers in three depths, the nearest the largest.
  for (int k = 0; k < 220; ++k)
    PaintLeaf(canvas, {rng.Range(-20, w + 20), rng.Range(h * 0.1f, h + 20)}, rng.Range(40, 110), rng.Range(-kPi, 0),
              Vary(Hex(0x43a047), rng, 0.3f));
  for (int depth = 0; depth < 3; ++depth) {
    // The radii are 18, 32 and 46, and the grid widens with them: at 18 the blooms stand 46.8
    // apart in rows 37.4 apart. Odd rows are shifted by half a step, so blooms fall between those
    // of the row above.
    const float r = 18 + 14 * static_cast<float>(depth);
    const float step = r * 2.6f;
    int row = 0;
    for (float y = 20 + r * static_cast<float>(depth); y < h + r; y += step * 0.8f, ++row)
      for (float x = (row % 2) * step / 2; x < w + r; x += step) {
        // Leaving out about three places in ten, and shifting the rest by up to r sideways and 0.6
        // r up or down, hides the regular grid.
        if (!rng.Chance(0.7f)) continue;
        const Vec at{x + rng.Range(-r, r), y + rng.Range(-r, r) * 0.6f};
        PaintBloom(canvas, at, r * rng.Range(0.8f, 1.2f), rng.Int(0, 5), Vary(rng.Pick(colours), rng, 0.1f), true, rng);
      }
  }
  for (int k = 0; k < 6; ++k)
    PaintButterfly(canvas, {rng.Range(40, w - 40), rng.Range(40, h - 40)}, rng.Range(24, 40), rng.Pick(colours), rng);
  for (int k = 0; k < 6; ++k)
    PaintLadybird(canvas, {rng.Range(20, w - 20), rng.Range(20, h - 20)}, rng.Range(8, 13), rng);
}

// The scene hangs from the horizon at 0.42 of the height: hedge, trees and fence are placed
// relative to it, and the lawn fills the ground from the fence's foot. Each layer partly covers
// the one before, so the order of the steps matters.
void PaintCottageGarden(Canvas& canvas, Rng& rng, int variant, const std::vector<Rgb>& colours) {
  const float w = canvas.size().x, h = canvas.size().y;
  // The added draw is 0, 1 or 2, so one variant can appear under different skies.
  const Sky& sky = SkyFor(TimeOfDay::kDay, variant + rng.Int(0, 3));
  const float horizon = h * 0.42f;
  const Vec sun{rng.Range(w * 0.15f, w * 0.85f), rng.Range(70, 140)};
  PaintSky(canvas, sky, horizon, sun, rng);
  PaintSun(canvas, sun, 46, sky.sun);
  PaintClouds(canvas, rng, 60, horizon - 30, Hex(0xffffff), Mix(sky.horizon, sky.top, 0.5f));
  // Bushes and trees behind the fence.
  const std::vector<float> hedge = RollingLine(canvas.width(), horizon - 10, 25, 300, rng);
  canvas.Band(hedge, {}, Paint::Linear({0, horizon - 40}, Hex(0x7cb342), {0, horizon + 120}, Hex(0x33691e)));
  // The bushes follow the hedge line, each centred 10 pixels below its height at that x, so they
  // break up its smooth outline.
  for (float x = rng.Range(-20, 20); x < w + 40; x += rng.Range(70, 140))
    canvas.Circle({x, At(hedge, x) + 10}, rng.Range(35, 60), Vary(Hex(0x558b2f), rng, 0.2f));
  for (int k = 0; k < 3; ++k) {
    const float x = rng.Range(0, w);
    PaintRoundTree(canvas, {x, horizon + 40}, rng.Range(150, 220), Vary(Hex(0x43a047), rng, 0.2f), Hex(0x6d4c41));
  }
  // The picket fence.
  const float fenceTop = horizon + 30, fenceBottom = horizon + 130;
  const Rgb paint = rng.Pick(std::vector<Rgb>{Hex(0xffffff), Hex(0xfff3e0), Hex(0xe1f5fe)});
  // Both rails are painted before the pickets, so they show only in the gaps. Their half-width is
  // the full picture width, which carries them past both edges.
  canvas.Box({w / 2, fenceTop + 25}, w, 7, 0, 0, Darker(paint, 0.1f));
  canvas.Box({w / 2, fenceBottom - 25}, w, 7, 0, 0, Darker(paint, 0.1f));
  // Pickets are 28 wide and 44 apart, leaving gaps of 16. Only the tops vary, by up to 4 pixels;
  // the feet share one line, which the lawn then covers by starting 6 pixels higher.
  for (float x = 10; x < w; x += 44) {
    const float top = fenceTop + rng.Range(-4, 4);
    canvas.Polygon({{x - 14, fenceBottom}, {x - 14, top + 12}, {x, top}, {x + 14, top + 12}, {x + 14, fenceBottom}},
                   Paint::Linear({x - 14, 0}, paint, {x + 14, 0}, Darker(paint, 0.12f)));
  }
  // Lawn and a winding path.
  canvas.Band(std::vector<float>(static_cast<size_t>(canvas.width()), fenceBottom - 6), {},
              Paint::Linear({0, fenceBottom}, Hex(0x9ccc65), {0, h}, Hex(0x558b2f)));
  const float pathX = rng.Range(w * 0.3f, w * 0.7f), phase = rng.Range(0, kPi);
  for (int y = static_cast<int>(fenceBottom); y < canvas.height(); y += 18) {
    // t goes from 0 at the fence to 1 at the bottom edge and stands in for nearness. Because the
    // sideways swing is multiplied by t, the path always leaves the fence at pathX. At t = 0.5 it
    // swings by up to 60, with stones 40 apart and 44 wide, so the three in a row just overlap.
    const float t = (static_cast<float>(y) - fenceBottom) / (h - fenceBottom);
    const float cx = pathX + 120 * std::sin(phase + t * 3.5f) * t;
    for (float dx = -1; dx <= 1; dx += 1)
      canvas.Ellipse({cx + dx * (20 + 40 * t), static_cast<float>(y) + 8}, 14 + 16 * t, 7 + 6 * t, 0, Hex(0xd7ccc8));
  }
  // Flower beds along the fence and scattered over the lawn.
  for (float x = 0; x < w; x += rng.Range(28, 46))
    PaintBloom(canvas, {x, fenceBottom - rng.Range(10, 50)}, rng.Range(14, 22), rng.Int(0, 5), rng.Pick(colours), true,
               rng);
  for (int k = 0; k < 110; ++k) {
    const Vec at{rng.Range(0, w), rng.Range(fenceBottom + 20, h + 10)};
    // The radius grows with nearness like the path stones, from about 10 by the fence to 32 at the
    // bottom edge, before the random factor.
    const float r = 10 + 22 * (at.y - fenceBottom) / (h - fenceBottom);
    PaintBloom(canvas, at, r * rng.Range(0.8f, 1.2f), rng.Int(0, 5), rng.Pick(colours), true, rng);
  }
  for (int k = 0; k < 5; ++k)
    PaintButterfly(canvas, {rng.Range(40, w - 40), rng.Range(60, h - 60)}, rng.Range(22, 34), rng.Pick(colours), rng);
}

// The parity of the variant chooses the picture, and half the variant goes on to the cottage
// garden, so its sky choice moves on by one with each odd variant.
void PaintGardenOf(Canvas& canvas, Rng& rng, int variant, const std::vector<Rgb>& colours) {
  if (variant % 2 == 0)
    PaintFlowerBed(canvas, rng, colours);
  else
    PaintCottageGarden(canvas, rng, variant / 2, colours);
}

}  // namespace

// Halving the variant gives both pictures every colour set: 0 and 1 share the first, 2 and 3 the
// second, 4 and 5 the third, and 6 starts again.
void PaintGarden(Canvas& canvas, Rng& rng, int variant) {
  PaintGardenOf(canvas, rng, variant, BloomColours(variant / 2));
}

void PaintPackGarden(Canvas& canvas, Rng& rng, int variant) {
  // The pack's own beds: lavender and blue, sunflowers and marigolds, roses of white and red.
  static const std::vector<std::vector<Rgb>> sets = {
      {Hex(0x9575cd), Hex(0x7986cb), Hex(0x64b5f6), Hex(0xe1bee7), Hex(0xffffff), Hex(0xb39ddb)},
      {Hex(0xffd600), Hex(0xff9100), Hex(0xffab00), Hex(0xff6d00), Hex(0xfff59d), Hex(0xd84315)},
      {Hex(0xffffff), Hex(0xff1744), Hex(0xff80ab), Hex(0xfce4ec), Hex(0xc51162), Hex(0xffcdd2)},
  };
  // Uses the same pairing as PaintGarden: variant 5 is odd, so it paints a cottage garden, and 5 /
  // 2 = 2 picks the third set.
  PaintGardenOf(canvas, rng, variant, sets[static_cast<size_t>((variant / 2) % static_cast<int>(sets.size()))]);
}

}  // namespace assetgen::pictures
