// High mountains with a cable car: snowy ranges one behind the other, gondolas of every colour
// swinging along the cable to the station on the peak, chalets with flower balconies, pines and
// cows on the alpine meadow at the front.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/Flora.h"
#include "tools/assetgen/pictures/MountainRange.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen::pictures {

namespace {

// The time of day chooses the sky, and the four colours are picked to go with it; the other shades
// of rock, grass and trees are mixed from these.
struct Alp {
  TimeOfDay time;
  Rgb farRock, nearRock, meadow, forest;
};

// Variants wrap round the list, so 4 gives the second entry. The variant must not be negative, as
// the remainder would then be negative too and the cast would turn it into a huge index.
const Alp& AlpFor(int variant) {
  static const std::vector<Alp> alps = {
      {TimeOfDay::kDay, Hex(0x8fa6d0), Hex(0x6b7fa8), Hex(0x7ccf5a), Hex(0x2e7d4a)},
      {TimeOfDay::kMorning, Hex(0xb9a8d8), Hex(0x8d82b8), Hex(0x9ad86a), Hex(0x3a8050)},
      {TimeOfDay::kSunset, Hex(0xd596a8), Hex(0x9a7098), Hex(0x8abf5a), Hex(0x335f4a)},
  };
  return alps[static_cast<size_t>(variant % static_cast<int>(alps.size()))];
}

// Hangs from a point on the cable. The arm ends 0.5 size below it and the cabin starts at 0.49, so
// the two join.
void PaintGondola(Canvas& canvas, Vec hang, float size, Rgb colour) {
  canvas.Line(hang, hang + Vec{0, size * 0.5f}, 3, Hex(0x37474f));
  canvas.Circle(hang, 5, Hex(0x37474f));
  const Vec body = hang + Vec{0, size * 0.85f};
  canvas.Box(body, size * 0.42f, size * 0.36f, 0, size * 0.1f,
             Paint::Linear(body - Vec{size * 0.4f, 0}, Lighter(colour, 0.2f), body + Vec{size * 0.4f, 0},
                           Darker(colour, 0.15f)));
  canvas.Box(body - Vec{0, size * 0.08f}, size * 0.32f, size * 0.14f, 0, 3, Hex(0xe1f5fe));
  canvas.Line(body - Vec{0, size * 0.22f}, body + Vec{0, size * 0.06f}, 2, colour);
  canvas.Box(body - Vec{0, size * 0.38f}, size * 0.3f, size * 0.05f, 0, 2, Darker(colour, 0.3f));
}

// Built upwards from the middle of the base: stone to 0.4 size, then wood from 0.35 to 0.75,
// overlapping the stone. The roof starts at 0.72 and so covers the top of the wall.
void PaintChalet(Canvas& canvas, Vec foot, float size, Rng& rng) {
  const Rgb wood = Vary(Hex(0xa0643a), rng, 0.1f);
  const float half = size * 0.6f;
  canvas.Box(foot - Vec{0, size * 0.2f}, half, size * 0.2f, 0, 1, Hex(0xeeeeee));  // stone base
  canvas.Box(foot - Vec{0, size * 0.55f}, half, size * 0.2f, 0, 1, wood);
  for (int k = 0; k < 4; ++k)
    canvas.Line(foot + Vec{-half, -size * (0.4f + 0.08f * static_cast<float>(k))},
                foot + Vec{half, -size * (0.4f + 0.08f * static_cast<float>(k))}, 1.5f, Darker(wood, 0.3f), 0.6f);
  canvas.Polygon(
      {foot + Vec{-half * 1.3f, -size * 0.72f}, foot + Vec{0, -size * 1.1f}, foot + Vec{half * 1.3f, -size * 0.72f}},
      Darker(wood, 0.35f));
  // Smaller than the roof beneath it, so a dark border stays visible all round the snow.
  canvas.Polygon(
      {foot + Vec{-half * 1.1f, -size * 0.74f}, foot + Vec{0, -size * 1.02f}, foot + Vec{half * 1.1f, -size * 0.74f}},
      Hex(0xffffff), 0.9f);  // snow left on the roof
  for (int s = -1; s <= 1; s += 2)
    canvas.Box(foot + Vec{static_cast<float>(s) * half * 0.5f, -size * 0.58f}, size * 0.1f, size * 0.09f, 0, 1,
               Hex(0xfff3c4));
  canvas.Box(foot - Vec{0, size * 0.4f}, half * 1.05f, size * 0.03f, 0, 1, Darker(wood, 0.4f));  // balcony
  // The flowers sit just above the balcony rail, 0.12 size apart across the full width, each with
  // its own colour from rng.
  for (float x = -half; x <= half; x += size * 0.12f)
    canvas.Circle(foot + Vec{x, -size * 0.44f}, size * 0.05f,
                  rng.Pick(std::vector<Rgb>{Hex(0xff1744), Hex(0xff4081), Hex(0xffffff)}));
  canvas.Box(foot - Vec{half * 0.3f, size * 0.15f}, size * 0.09f, size * 0.15f, 0, 1, Darker(wood, 0.45f));
}

void PaintCow(Canvas& canvas, Vec foot, float size, bool left, Rng& rng) {
  // The sign mirrors the legs, patches and head. The horns are the same on both sides of the head
  // and do without it.
  const float s = left ? -1.f : 1.f;
  const Rgb patch = rng.Chance(0.5f) ? Hex(0x6d4c41) : Hex(0x263238);
  // The legs stand at -0.35, -0.13, 0.09 and 0.31 of the size and reach up to 0.3, inside the body
  // painted over them next.
  for (int k = 0; k < 4; ++k)
    canvas.Line(foot + Vec{s * size * (-0.35f + 0.22f * static_cast<float>(k)), -size * 0.3f},
                foot + Vec{s * size * (-0.35f + 0.22f * static_cast<float>(k)), 0}, size * 0.07f, Hex(0x5d4037));
  const Vec body = foot - Vec{0, size * 0.42f};
  canvas.Ellipse(body, size * 0.5f, size * 0.24f, 0, Hex(0xfafafa));
  canvas.Ellipse(body + Vec{s * size * 0.1f, -size * 0.04f}, size * 0.17f, size * 0.12f, 0.3f, patch);
  canvas.Ellipse(body + Vec{-s * size * 0.28f, size * 0.03f}, size * 0.1f, size * 0.09f, 0, patch);
  const Vec head = body + Vec{s * size * 0.55f, -size * 0.12f};
  canvas.Ellipse(head, size * 0.14f, size * 0.17f, 0, Hex(0xfafafa));
  canvas.Ellipse(head + Vec{0, size * 0.1f}, size * 0.11f, size * 0.07f, 0, Hex(0xf8bbd0));
  canvas.Line(head + Vec{-size * 0.1f, -size * 0.14f}, head + Vec{-size * 0.16f, -size * 0.22f}, 3, Hex(0xfff8e1));
  canvas.Line(head + Vec{size * 0.1f, -size * 0.14f}, head + Vec{size * 0.16f, -size * 0.22f}, 3, Hex(0xfff8e1));
  canvas.Circle(head + Vec{0, size * 0.2f}, size * 0.06f, Hex(0xffc107));  // the bell
}

}  // namespace

// Paints from back to front: sky, ranges, peak, meadow edge with its forest, cable and stations,
// then the things on the meadow, the fence and the flowers. Later steps rely on earlier results:
// the cable needs the apex, while pylons, trees and chalets need the meadow line.
void PaintCableCar(Canvas& canvas, Rng& rng, int variant) {
  const Alp& alp = AlpFor(variant);
  // The remainder by 3 already chose the palette, so the quotient moves on to another sky each
  // time the palettes repeat.
  const Sky& sky = SkyFor(alp.time, variant / 3 + rng.Int(0, 2));
  const float w = canvas.size().x, h = canvas.size().y;
  // Sides alternate with a period of 2 and palettes with a period of 3, so variants 0 to 5 show
  // every palette with the peak on either side.
  const bool upRight = variant % 2 == 0;
  // The sun keeps to the side away from the peak, which would otherwise cover it or crowd it.
  const Vec sun{upRight ? rng.Range(w * 0.1f, w * 0.35f) : rng.Range(w * 0.65f, w * 0.9f), rng.Range(70, 140)};
  PaintSky(canvas, sky, h * 0.5f, sun, rng);
  PaintSun(canvas, sun, 44, sky.sun);
  PaintClouds(canvas, rng, 40, 200, Mix(Hex(0xffffff), sky.sun, 0.2f), Mix(sky.horizon, sky.top, 0.5f));

  // Two ranges, the far one pale in the haze, then the great peak the cable climbs.
  const bool sunLeft = !upRight;
  PaintRange(canvas, h * 0.46f, h * 0.26f, Mix(alp.farRock, sky.horizon, 0.35f), sunLeft, rng);
  PaintRange(canvas, h * 0.58f, h * 0.2f, alp.nearRock, sunLeft, rng);
  const float peakX = upRight ? w * rng.Range(0.7f, 0.8f) : w * rng.Range(0.2f, 0.3f);
  const Vec apex{peakX, h * rng.Range(0.14f, 0.2f)};
  PaintPeak(canvas, apex, w * 0.32f, h * 0.66f, Lighter(Mix(alp.farRock, alp.nearRock, 0.5f), 0.15f),
            Darker(alp.nearRock, 0.15f), true, sunLeft, rng);
  // Ledges, screes and snow patches all over its faces, so that no piece of it is bare.
  const float peakHeight = h * 0.66f - apex.y;
  for (int k = 0; k < 70; ++k) {
    // Scaling the sideways offset by the depth keeps the marks inside the triangle of the peak,
    // narrow near the top and wide at the foot. With w = 1000, halfway down they reach at most 136
    // from the middle.
    const float down = rng.Range(0.3f, 1), across = rng.Range(-0.85f, 0.85f) * down * w * 0.32f;
    const Vec at = apex + Vec{across, down * peakHeight};
    if (rng.Chance(0.35f)) {
      canvas.Ellipse(at, rng.Range(14, 30), rng.Range(5, 9), across < 0 ? 0.5f : -0.5f, Hex(0xf5f8ff), 0.85f);
      continue;
    }
    const float length = rng.Range(24, 56), tilt = rng.Range(-0.15f, 0.15f) + (across < 0 ? 0.35f : -0.35f);
    const Vec end = at + Rotate(Vec{length, 0}, tilt);
    canvas.Line(at + Vec{0, 3}, end + Vec{0, 3}, 3, Lighter(alp.nearRock, 0.35f), 0.5f);
    canvas.Line(at, end, 2.5f, Darker(alp.nearRock, 0.3f), 0.55f);
  }
  // The meadow is asked for at the height where the peak ends, and its band, painted later, covers
  // the foot of the mountain.
  const std::vector<float> meadow = RollingLine(canvas.width(), h * 0.66f, 30, 520, rng);
  canvas.Band(meadow, {}, Paint::Linear({0, h * 0.62f}, Lighter(alp.meadow, 0.15f), {0, h}, Darker(alp.meadow, 0.1f)));
  // Forests on the lower slopes.
  for (float x = rng.Range(-20, 0); x < w; x += rng.Range(18, 34)) {
    const float y = At(meadow, x) + rng.Range(-6, 30);
    PaintPine(canvas, {x, y}, rng.Range(50, 90), Vary(alp.forest, rng, 0.12f), Hex(0x4e342e));
  }

  // The cable from the valley station to the peak, sagging, with gondolas all along it.
  const Vec bottom{upRight ? w * 0.06f : w * 0.94f, h * 0.74f};
  const Vec top = apex + Vec{0, 30};
  // A straight line plus a sine that is zero at both ends, so the cable meets both stations
  // exactly and hangs 90 lower at the middle. Pylons and gondolas use the same function, which
  // keeps them on the drawn cable.
  auto cable = [&](float t) { return bottom + (top - bottom) * t + Vec{0, 90 * std::sin(t * kPi)}; };
  for (int k = 0; k < 60; ++k)
    canvas.Line(cable(static_cast<float>(k) / 60), cable(static_cast<float>(k + 1) / 60), 2.5f, Hex(0x263238));
  for (const float t : {0.33f, 0.66f}) {
    const Vec head = cable(t) - Vec{0, 4};
    // The pylon reaches at least 20 below the meadow line and is at least 120 tall, even where the
    // cable runs close to the ground.
    const float foot = std::max(At(meadow, head.x) + 20, head.y + 120);
    canvas.Polygon({head + Vec{-6, 0}, head + Vec{6, 0}, {head.x + 18, foot}, {head.x - 18, foot}}, Hex(0x78909c));
    canvas.Box(head, 26, 4, 0, 1, Hex(0x546e7a));
  }
  const std::vector<Rgb> cars = {Hex(0xe53935), Hex(0xffca28), Hex(0x1e88e5),
                                 Hex(0x43a047), Hex(0xff7043), Hex(0x8e24aa)};
  const int gondolas = rng.Int(4, 7);
  for (int k = 0; k < gondolas; ++k) {
    // Each gondola has its own equal slice of the cable and stays within 0.3 to 0.7 of it, so
    // neighbours are at least 0.6 of a slice apart. With 5 gondolas the third lies between 0.46
    // and 0.54.
    const float t = (static_cast<float>(k) + rng.Range(0.3f, 0.7f)) / static_cast<float>(gondolas);
    // The 6 must match the number of colours in cars. Adding the variant starts the sequence at
    // another colour.
    PaintGondola(canvas, cable(t), rng.Range(60, 80), cars[static_cast<size_t>((k + variant) % 6)]);
  }
  // Both stations are painted after the cable and gondolas, so they hide the cable's ends.
  canvas.Box(top - Vec{0, 24}, 46, 26, 0, 3, Hex(0xeceff1));
  canvas.Polygon({top + Vec{-56, -48}, top + Vec{0, -80}, top + Vec{56, -48}}, Hex(0xc62828));
  canvas.Box(top - Vec{0, 24}, 30, 10, 0, 2, Hex(0x90caf9));
  canvas.Box(bottom - Vec{0, 30}, 60, 34, 0, 3, Hex(0xeceff1));
  canvas.Polygon({bottom + Vec{-70, -60}, bottom + Vec{0, -96}, bottom + Vec{70, -60}}, Hex(0xc62828));
  canvas.Box(bottom - Vec{0, 30}, 40, 12, 0, 2, Hex(0x90caf9));

  // The alpine meadow: chalets, cows, flowers and a fence, one thing in every cell.
  for (const Vec& at : CellSpots(canvas.size(), h * 0.68f, h, 26, rng)) {
    // Things stand at least 60 below the meadow line at their own x, so none of them floats above
    // a dip in the ground.
    const Vec foot{at.x, std::max(at.y + 40, At(meadow, at.x) + 60)};
    // Spots near the valley station stay empty, so that nothing is painted over it.
    if (std::abs(foot.x - bottom.x) < 90 && foot.y < bottom.y + 80) continue;
    switch (rng.Int(0, 4)) {
      case 0:
        PaintChalet(canvas, foot, rng.Range(80, 110), rng);
        break;
      case 1:
        PaintCow(canvas, foot, rng.Range(90, 120), rng.Chance(0.5f), rng);
        break;
      case 2:
        PaintRoundTree(canvas, foot, rng.Range(90, 130), Vary(alp.forest, rng, 0.2f), Hex(0x5d4037));
        break;
      default:
        // Every value from 3 up ends here and gives a small group of daisies rather than one large
        // thing.
        for (int k = 0; k < 5; ++k)
          PaintDaisy(canvas, foot + Vec{rng.Range(-50, 50), rng.Range(-40, 0)}, rng.Range(10, 16),
                     rng.Pick(std::vector<Rgb>{Hex(0xffffff), Hex(0x7e57c2), Hex(0xffeb3b)}), Hex(0xffb300), rng);
        break;
    }
  }
  const float fence = h * 0.95f;
  // The posts reach from 56 above the fence line to 4 below it, so both rails, at 40 and 18, cross
  // them.
  for (float x = rng.Range(0, 30); x < w; x += 70) canvas.Box({x, fence - 26}, 5, 30, 0, 2, Hex(0x8d6e63));
  canvas.Line({0, fence - 40}, {w, fence - 40}, 5, Hex(0xa1887f));
  canvas.Line({0, fence - 18}, {w, fence - 18}, 5, Hex(0xa1887f));
  const std::vector<float> grass = Shifted(meadow, 30);
  // The flowers come last and may therefore stand in front of the fence and the animals.
  PaintMeadowFlowers(canvas, rng, grass, 90, {Hex(0xffffff), Hex(0xffeb3b), Hex(0xe040fb), Hex(0x40c4ff)});
}

}  // namespace assetgen::pictures
