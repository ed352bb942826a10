// A garden pond seen from above: water lilies in bloom on their pads, koi turning under the
// surface, frogs and dragonflies, stepping stones across and flower borders on the banks.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/Flora.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen::pictures {

namespace {

// One colour scheme: the water is mixed between shallow and deep, pad and lily are varied a little
// for each plant, and borders colours the flowers on the banks and the butterflies. Pick draws
// from borders, so a scheme needs at least one colour there.
struct Pond {
  Rgb shallow, deep, pad, lily;
  std::vector<Rgb> borders;
};

// The schemes are built on the first call and live as long as the program, so the returned
// reference stays valid. Variants wrap round: with three schemes, variant 4 gets the second. The
// variant must not be negative, because % keeps the sign and the cast would turn it into a huge
// index.
const Pond& PondFor(int variant) {
  static const std::vector<Pond> ponds = {
      {Hex(0x6fd6c8), Hex(0x1f7f8f), Hex(0x5cb85c), Hex(0xff8fb8), {Hex(0xff5e8a), Hex(0xffd23f), Hex(0xb15cff)}},
      {Hex(0x8fd8f0), Hex(0x2f6fb0), Hex(0x7cc850), Hex(0xffffff), {Hex(0xff8c42), Hex(0xfff176), Hex(0xf06292)}},
      {Hex(0x9de3b8), Hex(0x2a8a6a), Hex(0x4caf50), Hex(0xfff59d), {Hex(0xce93d8), Hex(0x4fc3f7), Hex(0xff7043)}},
  };
  return ponds[static_cast<size_t>(variant % static_cast<int>(ponds.size()))];
}

// A round pad with a notch cut to its middle and veins from it.
void PaintPad(Canvas& canvas, Vec at, float r, Rgb colour, Rng& rng) {
  // The direction the notch opens in. The veins are counted from it too, so the two have to share
  // this angle.
  const float notch = rng.Range(0, 2 * kPi);
  // Beyond the rim, at 1.2 radii, so that the notch cuts right through the edge of the pad.
  const Vec tip = Polar(at, r * 1.2f, notch);
  canvas.Circle(at + Vec{r * 0.08f, r * 0.1f}, r, Hex(0x0b3d3a), 0.3f);
  // Only the square around the pad is visited. The shape comes from the distance function,
  // negative inside, and the gradient's centre sits up and to the left as if the light came from
  // there.
  canvas.Cover(at - Vec{r, r}, at + Vec{r, r},
               Paint::Radial(at - Vec{r * 0.3f, r * 0.3f}, r * 1.4f, Lighter(colour, 0.25f), Darker(colour, 0.15f)), 1,
               [&](Vec p) {
                 // A triangle from the pad's middle to 0.35 r on either side of the tip, which
                 // makes a notch of about 32 degrees.
                 const float wedge = PolygonDistance(
                     p, {at, Polar(tip, r * 0.35f, notch + kPi / 2), Polar(tip, r * 0.35f, notch - kPi / 2)});
                 // Circle minus wedge: the larger of the circle's distance and the negated wedge's
                 // is below zero only inside the one and outside the other.
                 return std::max(CircleDistance(p, at, r), -wedge);
               });
  // Veins at sevenths of a turn, about 51 degrees apart. k starts at 1 because the vein for 0
  // would run down the open notch.
  for (int k = 1; k < 7; ++k)
    canvas.Line(at, Polar(at, r * 0.85f, notch + static_cast<float>(k) * 2 * kPi / 7), 1.5f, Darker(colour, 0.2f),
                0.5f);
}

// A water lily open from above: two rings of pointed petals round a golden heart.
void PaintLily(Canvas& canvas, Vec at, float r, Rgb petals, Rng& rng) {
  // One random turn for the whole flower, so the rings and the dots in the heart keep their places
  // relative to each other.
  const float turn = rng.Range(0, 2 * kPi);
  for (int ring = 0; ring < 2; ++ring) {
    // The inner ring reaches 0.65 as far and is turned by pi/8, half the step between petals, so
    // its petals point into the gaps of the outer ring.
    const float reach = r * (ring == 0 ? 1.f : 0.65f), a0 = turn + (ring == 0 ? 0 : kPi / 8);
    const Rgb tone = ring == 0 ? petals : Lighter(petals, 0.35f);
    // Each petal is a triangle with its point at full reach and two base corners close to the
    // heart, 0.9 radians to either side. The bases overlap, and the heart painted afterwards hides
    // where they meet.
    for (int k = 0; k < 8; ++k) {
      const float a = a0 + static_cast<float>(k) * kPi / 4;
      canvas.Polygon({at + Rotate(Vec{reach * 0.15f, 0}, a - 0.9f), Polar(at, reach, a),
                      at + Rotate(Vec{reach * 0.15f, 0}, a + 0.9f)},
                     Paint::Linear(at, Lighter(tone, 0.4f), Polar(at, reach, a), tone));
    }
  }
  canvas.Circle(at, r * 0.2f, Hex(0xffc107));
  // The dots are one radian apart, not an eighth of a turn: eight of them span 7 radians, a little
  // over a full circle, so they look scattered.
  for (int k = 0; k < 8; ++k)
    canvas.Circle(Polar(at, r * 0.13f, turn + static_cast<float>(k)), r * 0.04f, Hex(0xff8f00));
}

// A koi from above, bending as it swims.
void PaintKoi(Canvas& canvas, Vec at, float length, float heading, Rng& rng) {
  // White is in both lists, so body and spots can come out the same and give a plain white fish.
  const Rgb body = rng.Pick(std::vector<Rgb>{Hex(0xff7a1a), Hex(0xffffff), Hex(0xffb300), Hex(0xff5252)});
  const Rgb spot = rng.Pick(std::vector<Rgb>{Hex(0xd84315), Hex(0x263238), Hex(0xffffff), Hex(0xff8a65)});
  // The bend builds up towards the tail: the back turns by half of it, the tail by all of it. At
  // most it is half a radian, about 29 degrees, either way.
  const float bend = rng.Range(-0.5f, 0.5f);
  // Negative lengths step backwards from the heading. The tail lies about 0.65 of the length
  // behind `at` and the head about a quarter in front, so the fish covers some nine tenths of
  // `length`.
  const Vec back = Polar(at, -length * 0.35f, heading + bend * 0.5f);
  const Vec tail = Polar(back, -length * 0.3f, heading + bend);
  canvas.Ellipse(at + Vec{6, 8}, length * 0.32f, length * 0.12f, heading, Hex(0x0b3d3a), 0.25f);
  // The tail fin, a triangle with its point at the back. It is painted before the body so that the
  // body covers the joint.
  canvas.Polygon({tail + Rotate(Vec{0, length * 0.16f}, heading + bend), back,
                  tail + Rotate(Vec{0, -length * 0.16f}, heading + bend)},
                 body, 0.85f);
  canvas.Ellipse((at + back) * 0.5f, length * 0.22f, length * 0.09f, heading + bend * 0.3f, body);
  canvas.Ellipse(Polar(at, length * 0.05f, heading), length * 0.2f, length * 0.1f, heading, body);
  for (int s = -1; s <= 1; s += 2)
    canvas.Ellipse(Polar(at, length * 0.08f, heading + static_cast<float>(s) * 1.6f), length * 0.08f, length * 0.03f,
                   heading + static_cast<float>(s) * 0.8f, Lighter(body, 0.3f), 0.8f);
  canvas.Ellipse(Polar(at, -length * 0.05f, heading), length * 0.07f, length * 0.05f, heading, spot);
  canvas.Circle(Polar(at, length * 0.22f, heading), length * 0.04f, spot, 0.8f);
}

// Legs and eyes go first and the body last, so the body hides the inner ends of the legs and the
// lower rim of the eyes, which then peep out over its top edge.
void PaintFrog(Canvas& canvas, Vec at, float size) {
  const Rgb green = Hex(0x7cb342);
  for (int s = -1; s <= 1; s += 2) {
    const float fs = static_cast<float>(s);
    canvas.Ellipse(at + Vec{fs * size * 0.45f, size * 0.3f}, size * 0.28f, size * 0.14f, fs * 0.6f,
                   Darker(green, 0.15f));
    canvas.Circle(at + Vec{fs * size * 0.22f, -size * 0.35f}, size * 0.16f, green);
    canvas.Circle(at + Vec{fs * size * 0.22f, -size * 0.38f}, size * 0.08f, Hex(0x212121));
  }
  canvas.Ellipse(at, size * 0.42f, size * 0.38f, 0,
                 Paint::Radial(at - Vec{0, size * 0.2f}, size * 0.6f, Lighter(green, 0.3f), green));
}

// The four wings come first so that the body line covers their roots. Angles are from the heading:
// at 1.3 and 1.9 radians the pairs lean a little forward and a little back of a right angle, which
// is about 1.57.
void PaintDragonfly(Canvas& canvas, Vec at, float size, Rgb colour, float heading) {
  for (int s = -1; s <= 1; s += 2)
    for (int pair = 0; pair < 2; ++pair) {
      const float a = heading + static_cast<float>(s) * (pair == 0 ? 1.3f : 1.9f);
      canvas.Ellipse(Polar(at, size * 0.32f, a), size * 0.34f, size * 0.09f, a, Lighter(colour, 0.65f), 0.7f);
    }
  canvas.Line(Polar(at, size * 0.15f, heading), Polar(at, -size * 0.7f, heading), size * 0.06f, colour);
  canvas.Circle(Polar(at, size * 0.18f, heading), size * 0.09f, Darker(colour, 0.2f));
}

}  // namespace

// Paints from the water upwards, each layer over the one before, so the order of the blocks
// decides what covers what. They all draw from the same rng: adding or removing a draw changes
// everything random that follows.
void PaintLilyPond(Canvas& canvas, Rng& rng, int variant) {
  const Pond& pond = PondFor(variant);
  const float w = canvas.size().x, h = canvas.size().y;
  const ValueNoise noise(rng.Next());
  const NoiseField depth(noise, canvas.width(), canvas.height(), 260, 200, 3, 4);
  // Stretches the noise so that the water reaches both pure colours: values below about 0.08 are
  // fully shallow, those above about 0.85 fully deep.
  canvas.Sample([&](Vec p) { return Mix(pond.shallow, pond.deep, Clamp01(depth.At(p.x, p.y) * 1.3f - 0.1f)); });
  // Sky light on the water in soft bands and rings where drops have fallen.
  for (int k = 0; k < 40; ++k) {
    // The three rings are 10, 20 and 30 pixels wide plus up to 6, so they cannot cross, and they
    // fade outwards from 0.35 to about 0.12.
    const Vec at{rng.Range(0, w), rng.Range(0, h)};
    for (int ring = 1; ring <= 3; ++ring)
      canvas.Ring(at, 10.f * static_cast<float>(ring) + rng.Range(0, 6), 1.5f, Hex(0xffffff),
                  0.35f / static_cast<float>(ring));
  }
  // One thing to each cell: a koi turning under the surface, open water with a ring spreading or
  // a pad with a lily or a frog on it. The koi go first, under the stepping stones and the pads.
  const std::vector<Vec> spots = CellSpots(canvas.size(), 0, h, 40, rng);
  // One number for each spot, drawn beforehand, because two separate passes read it: the koi below
  // and the pads after the stones. Below 0.3 is a koi, to 0.4 open water, to 0.85 a pad with a
  // lily, above that a pad with a frog.
  std::vector<float> picks;
  for (size_t k = 0; k < spots.size(); ++k) picks.push_back(rng.Uniform());
  for (size_t k = 0; k < spots.size(); ++k)
    if (picks[k] < 0.3f) PaintKoi(canvas, spots[k], rng.Range(120, 170), rng.Range(0, 2 * kPi), rng);
  // Even variants lay the stones from the left bank side to the right, odd ones the other way.
  // Variants 2 and 3 in every four have the bridge instead, and the stone loop then runs zero
  // times.
  const bool acrossLeft = variant % 2 == 0, bridge = (variant / 2) % 2 == 1;
  for (int k = 0; k < (bridge ? 0 : 7); ++k) {
    const float t = (static_cast<float>(k) + 0.5f) / 7;
    // Over the seven stones t goes from about 0.07 to 0.93, which takes them from 0.2 to 0.8 of
    // the height before the random shift.
    const Vec at{acrossLeft ? w * t : w * (1 - t), h * (0.15f + 0.7f * t) + rng.Range(-20, 20)};
    const float r = rng.Range(40, 56);
    canvas.Ellipse(at + Vec{8, 10}, r * 1.2f, r * 0.9f, 0, Hex(0x0b3d3a), 0.35f);
    canvas.Ellipse(at, r * 1.2f, r * 0.9f, rng.Range(-0.3f, 0.3f),
                   Paint::Radial(at - Vec{r * 0.4f, r * 0.4f}, r * 1.6f, Hex(0xf3ebe0), Hex(0xb5a48f)));
  }
  for (size_t k = 0; k < spots.size(); ++k) {
    const Vec at = spots[k];
    // The radius is drawn for koi spots too, before they are skipped. Moving it below the test
    // would change the draws for all later spots.
    const float r = rng.Range(48, 72), pick = picks[k];
    if (pick < 0.3f) continue;
    if (pick < 0.4f) {
      for (int ring = 1; ring <= 3; ++ring)
        canvas.Ring(at, 18.f * static_cast<float>(ring), 2, Hex(0xffffff), 0.5f / static_cast<float>(ring));
      continue;
    }
    PaintPad(canvas, at, r, Vary(pond.pad, rng, 0.15f), rng);
    if (pick < 0.85f)
      PaintLily(canvas, at + Vec{rng.Range(-12, 12), rng.Range(-12, 12)}, r * rng.Range(0.7f, 0.9f),
                Vary(pond.lily, rng, 0.1f), rng);
    else
      PaintFrog(canvas, at, r * 0.75f);
    // A small second pad with its middle 1.4 r away. At half the size it overlaps the big one by
    // 0.1 r, at 0.35 it stands just clear.
    if (rng.Chance(0.35f))
      PaintPad(canvas, at + Polar({}, r * 1.4f, rng.Range(0, 2 * kPi)), r * rng.Range(0.35f, 0.5f),
               Vary(pond.pad, rng, 0.2f), rng);
  }
  // The banks at the top and the bottom, grassy and full of flowers.
  const std::vector<float> top = RollingLine(canvas.width(), rng.Range(50, 80), 26, 420, rng);
  const std::vector<float> bottom = RollingLine(canvas.width(), h - rng.Range(60, 90), 26, 420, rng);
  // The upper edge is at -2, just off the canvas. This darker strip goes first and reaches 10
  // pixels further than the grass, so a soft rim stays visible along the water.
  canvas.Band(std::vector<float>(static_cast<size_t>(canvas.width()), -2), Shifted(top, 10), Hex(0x6d8f5a), 0.5f);
  canvas.Band(std::vector<float>(static_cast<size_t>(canvas.width()), -2), top,
              Paint::Linear({0, 0}, Hex(0x8bc34a), {0, 80}, Hex(0x689f38)));
  canvas.Band(Shifted(bottom, -10), bottom, Hex(0x6d8f5a), 0.5f);
  canvas.Band(bottom, {}, Paint::Linear({0, h - 90}, Hex(0x7cb342), {0, h}, Hex(0x9ccc65)));
  for (float x = rng.Range(0, 30); x < w; x += rng.Range(36, 60)) {
    // Flowers at the top sit above that bank's edge and those at the bottom below theirs, since y
    // grows downwards, so both rows are rooted in the grass and not in the water.
    const Vec up{x, At(top, x) - rng.Range(8, 36)};
    const Vec down{x + rng.Range(-10, 10), At(bottom, x) + rng.Range(14, 50)};
    PaintFlower(canvas, up, rng.Range(12, 18), rng.Pick(pond.borders), rng);
    if (rng.Chance(0.5f))
      PaintDaisy(canvas, down, rng.Range(12, 20), rng.Pick(pond.borders), Hex(0xffb300), rng);
    else
      PaintFlower(canvas, down, rng.Range(12, 18), rng.Pick(pond.borders), rng);
  }
  // Or a wooden footbridge from bank to bank, seen from above: planks between two rails.
  if (bridge) {
    // Both ends lie 20 pixels outside the canvas, so the cut ends of the bridge stay out of sight.
    // This also keeps the length above zero for the division below.
    const Vec from{w * rng.Range(0.3f, 0.45f), -20}, to{w * rng.Range(0.55f, 0.7f), h + 20};
    const Vec along = (to - from) * (1 / Length(to - from)), side{-along.y, along.x};
    const float half = 70, angle = std::atan2(along.y, along.x);
    canvas.Polygon({from + side * (half + 6) + Vec{10, 12}, to + side * (half + 6) + Vec{10, 12},
                    to - side * (half + 6) + Vec{10, 12}, from - side * (half + 6) + Vec{10, 12}},
                   Hex(0x0b3d3a), 0.3f);
    // A plank every 26 pixels, each 22 wide (11 to either side), leaves gaps of 4 through which
    // the shadow shows.
    for (float d = 0; d < Length(to - from); d += 26)
      canvas.Box(from + along * d, 11, half, angle, 2, Vary(Hex(0xc08a5a), rng, 0.08f));
    // The rails run along the plank ends, 70 pixels from the middle line, so they must come after
    // the planks. Posts follow every 130 pixels.
    for (const float s : {-1.f, 1.f}) {
      canvas.Line(from + side * (s * half), to + side * (s * half), 9, Hex(0x8d5a32));
      for (float d = 40; d < Length(to - from); d += 130)
        canvas.Circle(from + along * d + side * (s * half), 11, Hex(0x6d4424));
    }
  }
  // Reeds in the corners and dragonflies over the water.
  for (int corner = 0; corner < 2; ++corner) {
    const float cx = corner == 0 ? rng.Range(20, 80) : w - rng.Range(20, 80);
    for (int k = 0; k < 9; ++k) {
      const Vec foot{cx + rng.Range(-40, 40), h - rng.Range(10, 40)};
      const Vec tip = foot + Vec{rng.Range(-30, 30), -rng.Range(140, 240)};
      canvas.Line(foot, tip, 4, Hex(0x558b2f));
      // Every third reed, three of the nine, carries a seed head. It covers 10 to 50 pixels below
      // the tip, which leaves a bit of stalk above it.
      if (k % 3 == 0) canvas.Ellipse(tip + Vec{0, 30}, 6, 20, 0, Hex(0x795548));
    }
  }
  const std::vector<Rgb> flies = {Hex(0x1e88e5), Hex(0x8e24aa), Hex(0xe53935), Hex(0x00897b)};
  // The count is drawn once in the loop's first part. In the condition it would be drawn anew on
  // each pass.
  for (int k = 0, n = rng.Int(3, 6); k < n; ++k)
    PaintDragonfly(canvas, {rng.Range(80, w - 80), rng.Range(120, h - 140)}, rng.Range(40, 60), rng.Pick(flies),
                   rng.Range(0, 2 * kPi));
  for (int k = 0, n = rng.Int(2, 4); k < n; ++k)
    PaintButterfly(canvas, {rng.Range(60, w - 60), rng.Chance(0.5f) ? rng.Range(20, 60) : h - rng.Range(30, 70)},
                   rng.Range(30, 44), rng.Pick(pond.borders), rng);
}

}  // namespace assetgen::pictures
