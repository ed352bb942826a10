// A fair at night: a big wheel ringed with lights turning against the stars, a carousel under its
// striped roof, tents and stalls with glowing lamps, strings of bulbs over the crowd's heads and
// balloons drifting up into the dark.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen::pictures {

namespace {

// Colours for one fair. The list of lights must not be empty: the painters index it modulo its
// size, and the carousel takes its glow from the first entry.
struct Fair {
  Rgb top, horizon, ground;
  std::vector<Rgb> lights;
};

// Wraps the variant round the three schemes, so variant 4 gives scheme 1. The variant must not be
// negative, because the remainder would keep its sign and become a huge index. The table is
// static, so the returned reference outlives the call.
const Fair& FairFor(int variant) {
  static const std::vector<Fair> fairs = {
      {Hex(0x14145a), Hex(0x5a3f9a), Hex(0x2f2a5a), {Hex(0xffd54f), Hex(0xff5c8a), Hex(0x69f0ae), Hex(0x40c4ff)}},
      {Hex(0x0a2a4a), Hex(0x2a7a9a), Hex(0x1f3f4f), {Hex(0xffab40), Hex(0xea80fc), Hex(0xffff8d), Hex(0x84ffff)}},
      {Hex(0x2a0f40), Hex(0xa04a7a), Hex(0x3a2040), {Hex(0xfff176), Hex(0xff8a80), Hex(0xb2ff59), Hex(0x80d8ff)}},
  };
  return fairs[static_cast<size_t>(variant % static_cast<int>(fairs.size()))];
}

// The halo goes down first, four times as wide as the bulb, and the pale core covers its middle.
void PaintBulb(Canvas& canvas, Vec at, float r, Rgb colour) {
  canvas.Glow(at, r * 4, colour, 0.45f);
  canvas.Circle(at, r, Lighter(colour, 0.5f));
}

// The legs end 1.15 r below the hub, so the caller has to put the hub that far above the ground
// for the wheel to stand on it.
void PaintBigWheel(Canvas& canvas, Vec hub, float r, const Fair& fair, Rng& rng) {
  const Rgb steel = Hex(0xeceff1);
  canvas.Line(hub, hub + Vec{-r * 0.55f, r * 1.15f}, 7, Hex(0xb0bec5));
  canvas.Line(hub, hub + Vec{r * 0.55f, r * 1.15f}, 7, Hex(0xb0bec5));
  const int spokes = 16;
  // One random angle turns spokes, bulbs and cabins together. Giving any of them an angle of its
  // own would tear the cabins off their spokes.
  const float turn = rng.Range(0, kPi);
  for (int k = 0; k < spokes; ++k)
    canvas.Line(hub, Polar(hub, r, turn + 2 * kPi * static_cast<float>(k) / spokes), 2.5f, steel, 0.8f);
  canvas.Ring(hub, r, 6, steel);
  canvas.Ring(hub, r * 0.55f, 3, steel, 0.8f);
  // Three bulbs to a spoke gap makes 48, and every third one sits on a spoke's end.
  for (int k = 0; k < spokes * 3; ++k)
    PaintBulb(canvas, Polar(hub, r, turn + 2 * kPi * static_cast<float>(k) / (spokes * 3)), 5,
              fair.lights[static_cast<size_t>(k % static_cast<int>(fair.lights.size()))]);
  // Cabins hang from every second spoke: k = 1 uses spoke 2 of 16, an eighth of a turn on. The
  // offsets are straight down whatever the turn, so the cabins stay upright.
  for (int k = 0; k < spokes / 2; ++k) {
    const Vec at = Polar(hub, r, turn + 2 * kPi * static_cast<float>(2 * k) / spokes);
    const Rgb cabin = fair.lights[static_cast<size_t>(k % static_cast<int>(fair.lights.size()))];
    canvas.Line(at, at + Vec{0, 18}, 2, steel);
    // The box is given by its centre and half sizes: 32 - 14 = 18, exactly where the hanger ends.
    canvas.Box(at + Vec{0, 32}, 20, 14, 0, 7, Darker(cabin, 0.15f));
    canvas.Box(at + Vec{0, 28}, 14, 6, 0, 2, Lighter(cabin, 0.6f));
  }
  canvas.Circle(hub, 12, Hex(0xffd54f));
}

// Painted from the inside out, so that the roof covers the tops of the posts. Size is the height
// from the foot to the roof line; the peak rises about a quarter of it higher.
void PaintCarousel(Canvas& canvas, Vec foot, float size, const Fair& fair) {
  const float half = size * 0.6f, roof = foot.y - size;
  canvas.Glow(foot - Vec{0, size * 0.5f}, size, fair.lights[0], 0.35f);
  canvas.Box(foot - Vec{0, size * 0.06f}, half, size * 0.06f, 0, 4, Hex(0xffe0b2));
  for (int k = -2; k <= 2; ++k) {
    const float x = foot.x + static_cast<float>(k) * half * 0.42f;
    canvas.Line({x, roof + size * 0.2f}, {x, foot.y - size * 0.1f}, 3, Hex(0xffd54f));
    // Neighbouring horses ride at different heights: k = -2, 0 and 2 at 0.35 of the size, k = -1
    // and 1 at 0.43. Taking the absolute value first matters, since -1 % 2 is -1 and would drop
    // that horse instead of raising it.
    const Vec horse{x, foot.y - size * (0.35f + 0.08f * static_cast<float>(std::abs(k) % 2))};
    canvas.Ellipse(horse, size * 0.09f, size * 0.05f, 0, Hex(0xffffff));
    canvas.Circle(horse + Vec{size * 0.08f, -size * 0.05f}, size * 0.035f, Hex(0xffffff));
  }
  // Eight panels share the peak and split the eaves evenly. The circle on each panel's lower edge
  // has the panel's colour, so its lower half hangs down as a scallop.
  for (int k = 0; k < 8; ++k) {
    const float x0 = foot.x - half + 2 * half * static_cast<float>(k) / 8, x1 = x0 + 2 * half / 8;
    canvas.Polygon({{foot.x, roof - size * 0.22f}, {x0, roof + size * 0.2f}, {x1, roof + size * 0.2f}},
                   k % 2 ? Hex(0xff5252) : Hex(0xfff8e1));
    canvas.Circle({(x0 + x1) / 2, roof + size * 0.2f}, (x1 - x0) / 2, k % 2 ? Hex(0xff5252) : Hex(0xfff8e1));
  }
  canvas.Circle({foot.x, roof - size * 0.24f}, size * 0.04f, Hex(0xffd54f));
  // Nine bulbs for eight panels, one on each seam and one at both ends.
  for (int k = 0; k <= 8; ++k)
    PaintBulb(canvas, {foot.x - half + 2 * half * static_cast<float>(k) / 8, roof + size * 0.26f}, 3,
              fair.lights[static_cast<size_t>(k % static_cast<int>(fair.lights.size()))]);
}

// The foot is the middle of the base and size the height of the peak; the flag stands 0.14 of the
// size above that.
void PaintTent(Canvas& canvas, Vec foot, float size, Rgb stripe) {
  const float half = size * 0.55f;
  canvas.Box(foot - Vec{0, size * 0.25f}, half, size * 0.25f, 0, 2, Hex(0xfff3e0));
  for (int k = 0; k < 6; ++k) {
    const float x0 = foot.x - half + 2 * half * static_cast<float>(k) / 6, x1 = x0 + 2 * half / 6;
    // Only odd strips are painted, and the cream wall shows through as the even ones.
    if (k % 2) canvas.Box({(x0 + x1) / 2, foot.y - size * 0.25f}, (x1 - x0) / 2, size * 0.25f, 0, 0, stripe);
  }
  // The roof begins at 0.48 of the size while the walls reach 0.5, and this overlap leaves no gap
  // between them. It also juts out a tenth past the walls.
  canvas.Polygon({{foot.x - half * 1.1f, foot.y - size * 0.48f},
                  {foot.x, foot.y - size},
                  {foot.x + half * 1.1f, foot.y - size * 0.48f}},
                 stripe);
  canvas.Polygon({{foot.x - half * 0.35f, foot.y - size * 0.48f},
                  {foot.x, foot.y - size},
                  {foot.x + half * 0.35f, foot.y - size * 0.48f}},
                 Hex(0xfff3e0));
  canvas.Polygon({foot + Vec{0, -size * 1.14f}, foot + Vec{size * 0.2f, -size * 1.08f}, foot + Vec{0, -size * 1.02f}},
                 Hex(0xffd54f));
  canvas.Line(foot - Vec{0, size}, foot - Vec{0, size * 1.14f}, 2, Hex(0x5d4037));
  // The light comes before the doorway, so the door stays crisp on top of it.
  canvas.Glow(foot - Vec{0, size * 0.2f}, size * 0.5f, Hex(0xffe082), 0.5f);
  canvas.Box(foot - Vec{0, size * 0.2f}, size * 0.14f, size * 0.2f, 0, 3, Hex(0xffe9a8));
}

// Here r is the height radius and the centre is the body's. The string hangs to 3 r below the
// centre, so the whole figure is four r tall. The knot is painted last to cover the join.
void PaintBalloon(Canvas& canvas, Vec at, float r, Rgb colour) {
  canvas.Line(at + Vec{0, r}, at + Vec{r * 0.3f, r * 3}, 1.5f, Hex(0xeceff1), 0.8f);
  canvas.Ellipse(at, r * 0.85f, r, 0,
                 Paint::Radial(at - Vec{r * 0.3f, r * 0.4f}, r * 1.5f, Lighter(colour, 0.5f), colour));
  canvas.Polygon({at + Vec{-r * 0.12f, r * 1.08f}, at + Vec{r * 0.12f, r * 1.08f}, at + Vec{0, r * 0.95f}}, colour);
}

}  // namespace

// Paints from back to front, with later shapes hiding earlier ones. All choices draw from the one
// generator in turn, so adding, dropping or moving a draw changes everything painted after it for
// the same seed.
void PaintNightFair(Canvas& canvas, Rng& rng, int variant) {
  const Fair& fair = FairFor(variant);
  const float w = canvas.size().x, h = canvas.size().y;
  const float ground = h * rng.Range(0.72f, 0.76f);
  canvas.Fill(Paint::Linear({0, 0}, fair.top, {0, ground}, fair.horizon));
  for (int k = 0; k < 500; ++k)
    canvas.Circle({rng.Range(0, w), rng.Range(0, ground)}, rng.Range(0.7f, 1.8f), Hex(0xfff8e1), rng.Range(0.3f, 0.9f));
  const Vec moon{rng.Range(w * 0.1f, w * 0.9f), rng.Range(70, 130)};
  canvas.Glow(moon, 160, Hex(0xd1c4e9), 0.4f);
  canvas.Circle(moon, 40, Paint::Radial(moon - Vec{12, 12}, 56, Hex(0xfffdf0), Hex(0xf2e2b0)));
  // Balloons let go drift through every cell of the sky; the wheel turns over them.
  const std::vector<Rgb> balloons = {Hex(0xff5252), Hex(0xffca28), Hex(0x40c4ff),
                                     Hex(0x69f0ae), Hex(0xe040fb), Hex(0xff6e40)};
  for (const Vec& at : CellSpots(canvas.size(), 0, ground - 200, 40, rng)) {
    if (rng.Chance(0.5f)) {
      PaintBalloon(canvas, at, rng.Range(16, 26), rng.Pick(balloons));
    } else {
      canvas.Glow(at, 24, Hex(0xffffff), 0.5f);
      // Eight corners alternate between long points 12 pixels out and short ones near the centre,
      // which makes a star with four rays.
      canvas.Polygon({at + Vec{0, -12}, at + Vec{3, -3}, at + Vec{12, 0}, at + Vec{3, 3}, at + Vec{0, 12},
                      at + Vec{-3, 3}, at + Vec{-12, 0}, at + Vec{-3, -3}},
                     Hex(0xffffff));
    }
  }
  // The side follows variant % 2 and the colours variant % 3, so the pairing repeats after six
  // variants.
  const bool wheelLeft = variant % 2 == 0;
  const float wheelR = h * rng.Range(0.3f, 0.34f);
  PaintBigWheel(canvas, {wheelLeft ? w * rng.Range(0.22f, 0.3f) : w * rng.Range(0.7f, 0.78f), ground - wheelR * 1.15f},
                wheelR, fair, rng);
  // The ground, the stalls and tents along the back, the carousel on the other side from the wheel.
  canvas.Band(std::vector<float>(static_cast<size_t>(canvas.width()), ground), {},
              Paint::Linear({0, ground}, Lighter(fair.ground, 0.15f), {0, h}, fair.ground));
  const std::vector<Rgb> stripes = {Hex(0xe53935), Hex(0x1e88e5), Hex(0x43a047), Hex(0x8e24aa), Hex(0xfb8c00)};
  // Steps of 150 to 210 against roofs about 133 to 182 wide let some tents overlap and others
  // stand apart.
  for (float x = rng.Range(30, 80); x < w; x += rng.Range(150, 210))
    PaintTent(canvas, {x, ground + 6}, rng.Range(110, 150), rng.Pick(stripes));
  // The foot is 34 pixels lower than the tents' feet, which places the carousel in front of them.
  PaintCarousel(canvas, {wheelLeft ? w * rng.Range(0.68f, 0.78f) : w * rng.Range(0.22f, 0.32f), ground + 40},
                rng.Range(230, 270), fair);
  // Pools of coloured light on the ground and people strolling, some with a balloon.
  for (int k = 0; k < 14; ++k)
    canvas.Glow({rng.Range(0, w), rng.Range(ground + 20, h)}, rng.Range(80, 160), rng.Pick(fair.lights), 0.25f);
  for (int k = 0, n = rng.Int(10, 16); k < n; ++k) {
    const Vec foot{rng.Range(20, w - 20), rng.Range(ground + 50, h - 10)};
    // People grow towards the viewer. With the ground at 740 and a height of 1000, feet at 870
    // give 50 + 50 * 130 / 260 = 75.
    const float size = 50 + 50 * (foot.y - ground) / (h - ground);
    const Rgb coat = Mix(rng.Pick(stripes), fair.ground, 0.45f);
    canvas.Box(foot - Vec{0, size * 0.35f}, size * 0.16f, size * 0.35f, 0, size * 0.1f, coat);
    canvas.Circle(foot - Vec{0, size * 0.82f}, size * 0.13f, Mix(Hex(0xffccbc), fair.ground, 0.35f));
    if (rng.Chance(0.4f)) PaintBalloon(canvas, foot + Vec{size * 0.3f, -size * 1.5f}, size * 0.16f, rng.Pick(balloons));
  }
  // Strings of bulbs across the front, sagging between their poles.
  for (int row = 0; row < 2; ++row) {
    const float top = ground + 60 + 110 * static_cast<float>(row);
    // Spans start left of the picture and run past its right side, so the strings never end in
    // view.
    for (float x = -40; x < w + 40; x += 280) {
      for (int k = 0; k <= 14; ++k) {
        // Half a sine wave makes the sag: nothing at the poles and 50 pixels at k = 7. Adding the
        // row to the colour index keeps the two strings from matching bulb for bulb.
        const float t = static_cast<float>(k) / 14;
        PaintBulb(canvas, {x + 280 * t, top + 50 * std::sin(t * kPi)}, 4,
                  fair.lights[static_cast<size_t>((k + row) % static_cast<int>(fair.lights.size()))]);
      }
      canvas.Line({x, top - 10}, {x, h}, 4, Hex(0x263238));
    }
  }
  // Stalls of sweets and prizes in every cell along the front.
  for (const Vec& at : CellSpots(canvas.size(), ground + 60, h, 20, rng)) {
    // A stall is 80 pixels tall, so this lower limit keeps its top at least 40 pixels below the
    // ground line.
    const Vec foot{at.x, std::max(at.y + 40, ground + 120)};
    const Rgb awning = rng.Pick(stripes);
    canvas.Box(foot - Vec{0, 30}, 52, 30, 0, 3, Hex(0xfff3e0));
    for (int k = 0; k < 5; ++k)
      canvas.Circle(foot + Vec{-40 + 20.f * static_cast<float>(k), -66}, 11, k % 2 ? awning : Hex(0xffffff));
    // The awning covers 64 to 80 pixels above the foot and comes after the circles, so that only
    // their lower edges show as a fringe.
    canvas.Box(foot - Vec{0, 72}, 56, 8, 0, 2, awning);
    for (int k = 0; k < 3; ++k)
      PaintBalloon(canvas, foot + Vec{-28 + 28.f * static_cast<float>(k), -30}, 10, rng.Pick(balloons));
    canvas.Glow(foot - Vec{0, 30}, 60, Hex(0xffe082), 0.3f);
  }
}

}  // namespace assetgen::pictures
