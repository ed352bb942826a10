/*
 * Draws small seaside objects straight onto a canvas from flat shapes, each placed by one anchor
 * point and scaled by a size, so that a caller can put them anywhere at any scale. Y grows
 * downwards, so parts above the anchor have negative offsets. Within a function the order of the
 * calls is the order of depth: later shapes cover the ends and joints of earlier ones. Where a
 * function takes an Rng, its colours, tilts or counts come from there, often by way of one shared
 * list of bright colours. Nothing is kept between calls apart from that list and what has been
 * painted.
 */
#include "tools/assetgen/pictures/BeachThings.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/Palettes.h"

namespace assetgen::pictures {

namespace {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Rgb>& BrightColours() {
  static const std::vector<Rgb> colours = {Hex(0xff5252), Hex(0xffca28), Hex(0x29b6f6), Hex(0x66bb6a),
                                           Hex(0xab47bc), Hex(0xff7043), Hex(0xffffff)};
  return colours;
}

}  // namespace

// The anchor is the middle of the hull's top edge: the hull reaches 0.22 size below it and the
// mast 1.2 size above.
void PaintSailboat(Canvas& canvas, Vec at, float size, Rng& rng) {
  const Rgb hull = rng.Pick(std::vector<Rgb>{Hex(0x8d6e63), Hex(0xffffff), Hex(0xe53935), Hex(0x1e88e5)});
  canvas.Polygon({at + Vec{-size * 0.6f, 0}, at + Vec{size * 0.6f, 0}, at + Vec{size * 0.45f, size * 0.22f},
                  at + Vec{-size * 0.45f, size * 0.22f}},
                 hull);
  canvas.Line(at, at - Vec{0, size * 1.2f}, std::max(1.5f, size * 0.04f), Hex(0x5d4037));
  const Rgb sail = rng.Pick(BrightColours());
  // Subtracting the offset flips both signs, so a negative x here lies to the right of the mast.
  // The sail starts 0.05 size away from the centre line, which leaves the mast visible between the
  // two sails.
  canvas.Polygon({at - Vec{-size * 0.05f, size * 1.15f}, at - Vec{-size * 0.55f, size * 0.12f},
                  at - Vec{-size * 0.05f, size * 0.12f}},
                 Paint::Linear(at - Vec{0, size}, Lighter(sail, 0.4f), at, sail));
  canvas.Polygon({at - Vec{size * 0.05f, size * 0.95f}, at - Vec{size * 0.05f, size * 0.12f},
                  at - Vec{size * 0.42f, size * 0.12f}},
                 Lighter(rng.Pick(BrightColours()), 0.2f));
}

// The trunk is painted first, then the leaves from its top, then three brown balls over the place
// where they meet.
void PaintPalm(Canvas& canvas, Vec foot, float height, float lean, Rng& rng) {
  // The trunk bends along a curve, ringed in two browns, thinner at the top.
  const Vec top = foot + Vec{lean * height * 0.5f, -height};
  // The middle control point of a quadratic Bezier curve. It moves only a tenth as far sideways as
  // the top, so the trunk rises almost upright and bends higher up. For height 200 and lean 0.4
  // the top is 40 to the side, while the curve at t = 0.5 is just 12 to the side and 100 up.
  const Vec bend = foot + Vec{lean * height * 0.05f, -height * 0.5f};
  Vec last = foot;
  for (int k = 1; k <= 14; ++k) {
    const float t = static_cast<float>(k) / 14;
    const Vec p = foot * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + top * (t * t);
    canvas.Line(last, p, height * (0.075f - 0.035f * t), k % 2 ? Hex(0x8d6e63) : Hex(0xa1887f));
    last = p;
  }
  const int leaves = rng.Int(7, 10);
  for (int k = 0; k < leaves; ++k) {
    // Leaves share the upper half turn, from -pi to 0, each in the middle of its slice and then
    // nudged a little so that the crown is not regular.
    const float a = -kPi + kPi * (static_cast<float>(k) + 0.5f) / static_cast<float>(leaves) + rng.Range(-0.15f, 0.15f);
    // Flattening the sine and lifting by 0.2 makes even the sideways leaves set off slightly
    // upwards.
    const Vec dir{std::cos(a), std::sin(a) * 0.6f - 0.2f};
    const float length = height * rng.Range(0.4f, 0.55f), width = height * 0.07f;
    std::vector<Vec> left, right;
    for (int s = 0; s <= 10; ++s) {
      const float t = static_cast<float>(s) / 10;
      // The droop grows with the square of t: little near the trunk, 0.55 of the length at the
      // tip.
      const Vec c = top + dir * (t * length) + Vec{0, t * t * length * 0.55f};
      // The sine makes the leaf widest halfway along; the added 1 keeps some thickness at both
      // ends, where the sine is zero.
      const Vec n = Vec{-dir.y, dir.x} * (width * std::sin(kPi * t) + 1);
      left.push_back(c + n);
      right.push_back(c - n);
    }
    // The right edge is appended from tip to base, so the points run once round the leaf. In their
    // first order the outline would cross itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    const Rgb green = Vary(Hex(0x43a047), rng, 0.15f);
    canvas.Polygon(left, Paint::Linear(top, Lighter(green, 0.2f), top + dir * length, Darker(green, 0.2f)));
  }
  for (int c = 0; c < 3; ++c)
    canvas.Circle(top + Vec{static_cast<float>(c - 1) * height * 0.045f, height * 0.03f}, height * 0.035f,
                  Hex(0x6d4c41));
}

void PaintUmbrella(Canvas& canvas, Vec foot, float size, Rng& rng) {
  const Vec apex = foot - Vec{size * 0.1f, size * 1.1f};
  canvas.Line(foot, apex, size * 0.05f, Hex(0xeeeeee));
  const Rgb a = rng.Pick(BrightColours()), b = Hex(0xffffff);
  const int wedges = 8;
  for (int k = 0; k < wedges; ++k) {
    // With y downwards, the angles from pi to 2 pi are the upper half. Each wedge ends at the
    // angle where the next begins, so neighbours share an edge.
    const float a0 = kPi + kPi * static_cast<float>(k) / wedges, a1 = kPi + kPi * static_cast<float>(k + 1) / wedges;
    std::vector<Vec> wedge = {apex};
    for (int s = 0; s <= 6; ++s) {
      const float t = a0 + (a1 - a0) * static_cast<float>(s) / 6;
      // The rim is half an ellipse centred 0.28 size below the apex; its two ends hang at that
      // depth, 0.75 size out to each side.
      wedge.push_back(apex + Vec{std::cos(t) * size * 0.75f, std::sin(t) * size * 0.35f + size * 0.28f});
    }
    canvas.Polygon(wedge, k % 2 ? a : b);
  }
  // A towel beside it.
  const Rgb towel = rng.Pick(BrightColours());
  const Vec t = foot + Vec{size * 0.5f, size * 0.1f};
  canvas.Box(t, size * 0.45f, size * 0.14f, -0.08f, 3, towel);
  for (int s = -1; s <= 1; ++s)
    canvas.Box(t + Vec{static_cast<float>(s) * size * 0.25f, 0}, size * 0.05f, size * 0.14f, -0.08f, 0, Hex(0xffffff),
               0.8f);
}

// Three coloured wedges of 60 degrees stand 120 degrees apart on a white disc, so the white left
// between them forms the other three panels.
void PaintBall(Canvas& canvas, Vec at, float r, Rng& rng) {
  const float turn = rng.Range(0, kPi);
  canvas.Circle(at, r, Hex(0xffffff));
  for (int k = 0; k < 3; ++k) {
    std::vector<Vec> wedge = {at};
    const float a0 = turn + 2 * kPi * static_cast<float>(k) / 3;
    for (int s = 0; s <= 6; ++s) wedge.push_back(Polar(at, r, a0 + kPi / 3 * static_cast<float>(s) / 6));
    canvas.Polygon(wedge, std::vector<Rgb>{Hex(0xe53935), Hex(0x1e88e5), Hex(0xfdd835)}[static_cast<size_t>(k)]);
  }
  canvas.Circle(at - Vec{r * 0.35f, r * 0.35f}, r * 0.25f, Hex(0xffffff), 0.5f);
}

// The foot is the middle of the castle's base. Wall, side towers and central keep are painted in
// that order, each over the last, and the door and flag follow.
void PaintSandcastle(Canvas& canvas, Vec foot, float size, Rgb sand) {
  const Rgb wall = Darker(sand, 0.12f);
  canvas.Box(foot - Vec{0, size * 0.25f}, size * 0.6f, size * 0.25f, 0, 2, wall);
  // The step of 2 gives just -1 and 1, the left and right towers. Their tops are at 0.9 size, and
  // the battlements span 0.88 to 0.98, so they overlap the tower and leave no gap.
  for (int tower = -1; tower <= 1; tower += 2) {
    const Vec base = foot + Vec{static_cast<float>(tower) * size * 0.5f, 0};
    canvas.Box(base - Vec{0, size * 0.45f}, size * 0.16f, size * 0.45f, 0, 2, Lighter(wall, 0.08f));
    for (int c = -1; c <= 1; ++c)
      canvas.Box(base + Vec{static_cast<float>(c) * size * 0.1f, -size * 0.93f}, size * 0.04f, size * 0.05f, 0, 1,
                 wall);
  }
  canvas.Box(foot - Vec{0, size * 0.6f}, size * 0.2f, size * 0.6f, 0, 2, Lighter(wall, 0.15f));
  canvas.Circle(foot - Vec{0, size * 0.18f}, size * 0.1f, Darker(sand, 0.45f));
  canvas.Line(foot - Vec{0, size * 1.2f}, foot - Vec{0, size * 1.6f}, 2, Hex(0x5d4037));
  // The negative x is subtracted, so the flag flies to the right of its pole.
  canvas.Polygon({foot - Vec{0, size * 1.6f}, foot - Vec{-size * 0.3f, size * 1.5f}, foot - Vec{0, size * 1.4f}},
                 Hex(0xe53935));
}

void PaintStarfish(Canvas& canvas, Vec at, float r, Rng& rng) {
  std::vector<Vec> star;
  const float turn = rng.Range(0, kPi);
  // Ten points 36 degrees apart alternate between the full radius and 0.45 of it, which gives five
  // arms with their tips at even k.
  for (int k = 0; k < 10; ++k) star.push_back(Polar(at, k % 2 ? r * 0.45f : r, turn + kPi * static_cast<float>(k) / 5));
  const Rgb colour = rng.Pick(std::vector<Rgb>{Hex(0xff7043), Hex(0xec407a), Hex(0xffa726)});
  canvas.Polygon(star, Paint::Radial(at, r, Lighter(colour, 0.3f), colour));
  // Steps of 72 degrees from the same turn put one dot on the middle line of each arm.
  for (int k = 0; k < 5; ++k)
    canvas.Circle(Polar(at, r * 0.5f, turn + 2 * kPi * static_cast<float>(k) / 5), r * 0.07f, Lighter(colour, 0.5f));
}

void PaintShell(Canvas& canvas, Vec at, float r, Rng& rng) {
  const float turn = rng.Range(-0.6f, 0.6f);
  std::vector<Vec> fan = {at + Rotate(Vec{0, r * 0.5f}, turn)};
  // The arc is built round the origin and rotated before it is moved to its place, so the whole
  // shell turns about its anchor. The first point, 0.5 r below, is the hinge.
  for (int s = 0; s <= 10; ++s) fan.push_back(at + Rotate(Polar({}, r, kPi + kPi * static_cast<float>(s) / 10), turn));
  const Rgb colour = rng.Pick(std::vector<Rgb>{Hex(0xffe0b2), Hex(0xf8bbd0), Hex(0xfff9c4)});
  canvas.Polygon(fan, colour);
  // The five ribs start at the hinge and stop at 0.9 r, short of the rim; s = 0 and s = 6 would
  // lie along the ends of the arc.
  for (int s = 1; s < 6; ++s)
    canvas.Line(fan[0], at + Rotate(Polar({}, r * 0.9f, kPi + kPi * static_cast<float>(s) / 6), turn), 1.5f,
                Darker(colour, 0.25f));
}

void PaintBucket(Canvas& canvas, Vec foot, float size, Rng& rng) {
  const Rgb colour = rng.Pick(BrightColours());
  // The handle comes before the body, so that the rim painted later covers its ends.
  canvas.Arc(foot - Vec{0, size * 0.95f}, size * 0.38f, kPi, 2 * kPi, 2.5f, Darker(colour, 0.3f));
  canvas.Polygon({foot + Vec{-size * 0.32f, 0}, foot + Vec{size * 0.32f, 0}, foot + Vec{size * 0.42f, -size * 0.9f},
                  foot + Vec{-size * 0.42f, -size * 0.9f}},
                 Paint::Linear(foot - Vec{size * 0.4f, 0}, Lighter(colour, 0.3f), foot + Vec{size * 0.4f, 0},
                               Darker(colour, 0.15f)));
  canvas.Box(foot - Vec{0, size * 0.88f}, size * 0.44f, size * 0.06f, 0, 2, Darker(colour, 0.2f));
  // The spade leans against it.
  const Rgb spade = rng.Pick(BrightColours());
  canvas.Line(foot + Vec{size * 0.5f, 0}, foot + Vec{size * 0.85f, -size * 1.1f}, size * 0.08f, Hex(0x8d6e63));
  canvas.Ellipse(foot + Vec{size * 0.48f, -size * 0.05f}, size * 0.16f, size * 0.24f, -0.3f, spade);
}

// Legs and claws are painted before the shell, which hides their inner ends; the eyes come last.
// The factor s mirrors each limb to the other side.
void PaintCrab(Canvas& canvas, Vec at, float size, Rng& rng) {
  const Rgb shell = Vary(Hex(0xf4511e), rng, 0.1f);
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    for (int leg = 0; leg < 3; ++leg)
      canvas.Line(at + Vec{s * size * 0.3f, size * 0.05f * static_cast<float>(leg)},
                  at + Vec{s * size * (0.75f + 0.05f * static_cast<float>(leg)),
                           size * (0.1f + 0.15f * static_cast<float>(leg))},
                  size * 0.06f, Darker(shell, 0.2f));
    const Vec claw = at + Vec{s * size * 0.7f, -size * 0.45f};
    canvas.Line(at + Vec{s * size * 0.3f, -size * 0.1f}, claw, size * 0.08f, shell);
    // The claw is a disc with a smaller disc cut out of its top: the larger of one distance and
    // the negated other is negative only inside the first and outside the second. For size 100,
    // the centre of the notch is 3 inside the claw disc but 10 inside the notch, so the result is
    // 10 and it stays unpainted. The box reaches 0.25 size, enough for the 0.2 radius.
    canvas.Cover(claw - Vec{size * 0.25f, size * 0.25f}, claw + Vec{size * 0.25f, size * 0.25f}, shell, 1, [&](Vec p) {
      return std::max(CircleDistance(p, claw, size * 0.2f),
                      -CircleDistance(p, claw - Vec{0, size * 0.17f}, size * 0.1f));
    });
  }
  canvas.Ellipse(at, size * 0.45f, size * 0.3f, 0,
                 Paint::Linear(at - Vec{0, size * 0.3f}, Lighter(shell, 0.25f), at + Vec{0, size * 0.3f}, shell));
  for (int side = -1; side <= 1; side += 2) {
    const Vec eye = at + Vec{static_cast<float>(side) * size * 0.14f, -size * 0.38f};
    canvas.Line(eye + Vec{0, size * 0.12f}, eye, 2, shell);
    canvas.Circle(eye, size * 0.08f, Hex(0xffffff));
    canvas.Circle(eye, size * 0.04f, Hex(0x212121));
  }
}

void PaintSurfboard(Canvas& canvas, Vec foot, float size, Rng& rng) {
  const Rgb colour = rng.Pick(BrightColours());
  const float tilt = rng.Range(-0.25f, 0.25f);
  // The centre is found by turning the half length about the foot, so a tilted board still stands
  // on its point. The ellipse is 0.55 size long each way, which sinks its end 0.05 size below the
  // foot.
  const Vec c = foot + Rotate(Vec{0, -size * 0.5f}, tilt);
  canvas.Ellipse(c, size * 0.14f, size * 0.55f, tilt,
                 Paint::Linear(c - Vec{size * 0.14f, 0}, Lighter(colour, 0.3f), c + Vec{size * 0.14f, 0}, colour));
  canvas.Cover(c - Vec{size, size}, c + Vec{size, size}, rng.Pick(BrightColours()), 1, [&](Vec p) {
    // Turning the point back by the tilt gives the board's own axes, where the stripe is a plain
    // limit on x. The ellipse distance then clips the stripe to the board.
    const Vec q = Rotate(p - c, -tilt);
    return std::max(std::abs(q.x) - size * 0.035f, EllipseDistance(p, c, size * 0.14f, size * 0.55f, tilt));
  });
}

void PaintFootprints(Canvas& canvas, Vec from, Vec to, Rgb sand) {
  const Vec step = to - from;
  // One print per 34 units, with the fraction dropped: a trail of 100 gives 2.94 and so two
  // prints, at 0 and 34. Equal end points give zero, so the loop never divides by count.
  const float count = Length(step) / 34;
  // A vector of length 7 across the path; the lower limit of 1 avoids dividing by zero when both
  // points coincide.
  const Vec side = Vec{-step.y, step.x} * (7 / std::max(1.f, Length(step)));
  const float angle = std::atan2(step.y, step.x);
  for (int k = 0; k < static_cast<int>(count); ++k) {
    const Vec at = from + step * (static_cast<float>(k) / count) + side * (k % 2 ? 1.f : -1.f);
    canvas.Ellipse(at, 8, 4.5f, angle, Darker(sand, 0.14f));
  }
}

void PaintDolphin(Canvas& canvas, Vec at, float size, Rng& rng) {
  // The sign chooses which way the dolphin faces. The body arc is symmetric, so only nose, fin,
  // eye and splash need it.
  const float s = rng.Chance(0.5f) ? 1.f : -1.f;
  const Rgb skin = Hex(0x78909c);
  // The body arcs out of the water; a splash where it left it.
  canvas.Arc(at + Vec{0, size * 0.35f}, size * 0.5f, kPi * 1.15f, kPi * 1.85f, size * 0.2f, skin);
  const Vec nose = at + Vec{s * size * 0.52f, -size * 0.02f};
  canvas.Line(nose, nose + Vec{s * size * 0.15f, size * 0.08f}, size * 0.07f, skin);
  canvas.Polygon({at + Vec{-s * size * 0.05f, -size * 0.12f}, at + Vec{-s * size * 0.22f, -size * 0.38f},
                  at + Vec{-s * size * 0.25f, -size * 0.1f}},
                 Darker(skin, 0.2f));
  canvas.Circle(at + Vec{s * size * 0.33f, -size * 0.08f}, size * 0.03f, Hex(0x212121));
  // The drops move outwards and upwards behind the tail, from 0.5 size out and 0.28 down to 0.74
  // out and 0.1 down.
  for (int k = 0; k < 4; ++k)
    canvas.Circle(at + Vec{-s * size * (0.5f + 0.08f * static_cast<float>(k)),
                           size * 0.28f - size * 0.06f * static_cast<float>(k)},
                  size * 0.05f, Hex(0xffffff), 0.9f);
}

void PaintBuoy(Canvas& canvas, Vec at, float size, Rng& rng) {
  const Rgb colour = rng.Pick(std::vector<Rgb>{Hex(0xff5252), Hex(0xffca28), Hex(0xff7043)});
  canvas.Ellipse(at + Vec{0, size * 0.2f}, size * 1.2f, size * 0.25f, 0, Hex(0xffffff), 0.6f);
  canvas.Polygon({at + Vec{-size * 0.5f, size * 0.2f}, at + Vec{size * 0.5f, size * 0.2f},
                  at + Vec{size * 0.2f, -size * 1.2f}, at + Vec{-size * 0.2f, -size * 1.2f}},
                 Paint::Linear(at - Vec{size * 0.5f, 0}, Lighter(colour, 0.3f), at + Vec{size * 0.5f, 0}, colour));
  // The belt is slightly wider than the sloping body, which is about 0.4 size to each side at the
  // belt's lower edge, so it covers the body from side to side.
  canvas.Box(at - Vec{0, size * 0.4f}, size * 0.42f, size * 0.12f, 0, 0, Hex(0xffffff));
  canvas.Circle(at - Vec{0, size * 1.35f}, size * 0.18f, Hex(0xfff59d));
}

void PaintSwimRing(Canvas& canvas, Vec at, float size, Rng& rng) {
  const Rgb colour = rng.Pick(BrightColours());
  canvas.Ellipse(at, size * 1.2f, size * 0.5f, 0, Hex(0xffffff), 0.5f);
  // Eight pieces of 45 degrees close the circle; the count must stay even, or two of the same
  // colour would meet where it closes.
  for (int k = 0; k < 8; ++k) {
    const float a0 = kPi * static_cast<float>(k) / 4;
    canvas.Arc(at, size * 0.75f, a0, a0 + kPi / 4, size * 0.45f, k % 2 ? colour : Hex(0xffffff));
  }
}

void PaintTowel(Canvas& canvas, Vec at, float size, Rng& rng) {
  const Rgb a = rng.Pick(BrightColours()), b = rng.Pick(BrightColours());
  const float tilt = rng.Range(-0.2f, 0.2f);
  canvas.Box(at, size, size * 0.42f, tilt, 4, a);
  // The offsets turn with the towel, so the stripes stay on it. The outer ones end at 0.8 size,
  // inside its edge.
  for (int k = -2; k <= 2; ++k)
    canvas.Box(at + Rotate(Vec{static_cast<float>(k) * size * 0.36f, 0}, tilt), size * 0.08f, size * 0.42f, tilt, 0, b,
               0.9f);
  // A sun hat on it.
  const Vec hat = at + Rotate(Vec{size * 0.45f, -size * 0.05f}, tilt);
  canvas.Ellipse(hat, size * 0.36f, size * 0.22f, tilt, Hex(0xffe082));
  canvas.Circle(hat - Vec{0, size * 0.06f}, size * 0.18f, Hex(0xffd54f));
  // From 0 to pi is the lower half of the circle, so the ribbon shows only on the front of the
  // hat.
  canvas.Arc(hat - Vec{0, size * 0.06f}, size * 0.17f, 0, kPi, size * 0.06f, Hex(0xe53935));
}

}  // namespace assetgen::pictures
