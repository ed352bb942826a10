// A beach by the sea: sailing boats and islands on the water, a glitter of sun, foam on the shore,
// palm trees, umbrellas, sandcastles, shells and starfish on the sand.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/BeachThings.h"
#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// The colours of the water and the beach.
struct Shore {
  Rgb deep, shallow, sand;
};

void PaintBeach(Canvas& canvas, Rng& rng, int variant, const Shore& shore) {
  const TimeOfDay time =
      variant % 3 == 1 ? TimeOfDay::kSunset : (variant % 3 == 2 ? TimeOfDay::kMorning : TimeOfDay::kDay);
  const Sky& sky = SkyFor(time, variant + rng.Int(0, 2));
  const float w = canvas.size().x, h = canvas.size().y;
  const float horizon = h * rng.Range(0.4f, 0.46f);
  const Vec sun{rng.Range(w * 0.25f, w * 0.75f), time == TimeOfDay::kSunset ? horizon - 50 : rng.Range(80, 160)};
  PaintSky(canvas, sky, horizon, sun, rng);
  PaintSun(canvas, sun, time == TimeOfDay::kSunset ? 66 : 46, sky.sun);
  PaintClouds(canvas, rng, 60, horizon - 10, Mix(Hex(0xffffff), sky.sun, 0.2f), Mix(sky.horizon, sky.top, 0.5f));
  PaintBirds(canvas, rng, rng.Int(4, 8), {w * 0.05f, 50}, {w * 0.95f, horizon - 60}, Hex(0x37474f));

  // The sea, deep at the horizon and turquoise in the shallows.
  const std::vector<float> shoreLine = RollingLine(canvas.width(), h * rng.Range(0.66f, 0.7f), 18, 520, rng);
  const Rgb deep = Mix(shore.deep, sky.top, 0.3f), shallow = shore.shallow;
  canvas.Band(std::vector<float>(static_cast<size_t>(canvas.width()), horizon), {},
              Paint::Linear({0, horizon}, deep, {0, h * 0.7f}, shallow));
  for (int k = 0; k < rng.Int(1, 3); ++k) {
    const float x = rng.Range(w * 0.1f, w * 0.9f), half = rng.Range(60, 140);
    std::vector<float> island(static_cast<size_t>(canvas.width()), horizon + 1);
    for (int px = 0; px < canvas.width(); ++px) {
      const float t = (static_cast<float>(px) - x) / half;
      if (std::abs(t) < 1) island[static_cast<size_t>(px)] = horizon + 1 - half * 0.35f * (1 - t * t);
    }
    canvas.Band(island, std::vector<float>(static_cast<size_t>(canvas.width()), horizon + 2),
                Mix(Hex(0x2e7d32), sky.horizon, 0.45f));
  }
  // Sun glitter and wave crests, larger towards the shore.
  for (int k = 0; k < 70; ++k) {
    const float y = rng.Range(horizon + 4, h * 0.66f), t = (y - horizon) / (h * 0.3f);
    const float x = sun.x + rng.Range(-60, 60) * (0.5f + t);
    canvas.Line({x - 12 * (0.5f + t), y}, {x + 12 * (0.5f + t), y}, 2 + 2 * t, Lighter(sky.sun, 0.4f), 0.7f);
  }
  for (int k = 0; k < 260; ++k) {
    const float y = rng.Range(horizon + 6, h * 0.72f), t = (y - horizon) / (h * 0.3f);
    const float r = 6 + 22 * t * rng.Range(0.6f, 1.3f);
    canvas.Arc({rng.Range(0, w), y + r}, r, kPi * 1.2f, kPi * 1.8f, 1.5f + 2 * t, Hex(0xffffff), 0.55f);
  }
  // Something afloat in every cell of the sea: boats, buoys, rings and leaping dolphins.
  for (const Vec& at : CellSpots(canvas.size(), horizon + 10, h * 0.64f, 35, rng)) {
    const float near = Clamp01((at.y - horizon) / (h * 0.3f));
    const Vec on{at.x, std::max(at.y, horizon + 18)};
    switch (rng.Int(0, 4)) {
      case 0:
        PaintDolphin(canvas, on, 50 + 40 * near, rng);
        break;
      case 1:
        PaintBuoy(canvas, on, 16 + 12 * near, rng);
        break;
      case 2:
        PaintSwimRing(canvas, on, 18 + 14 * near, rng);
        break;
      default:
        PaintSailboat(canvas, on, 45 + 40 * near, rng);
        break;
    }
  }

  // The sand, with foam along the water's edge and ripples and speckles all over.
  const Rgb sand = Vary(shore.sand, rng, 0.08f);
  canvas.Band(Shifted(shoreLine, -6), Shifted(shoreLine, 14), Lighter(shallow, 0.55f));
  canvas.Band(Shifted(shoreLine, 4), {},
              Paint::Linear({0, h * 0.68f}, Darker(sand, 0.1f), {0, h}, Lighter(sand, 0.1f)));
  canvas.Band(Shifted(shoreLine, -2), Shifted(shoreLine, 8), Hex(0xffffff), 0.8f);
  for (int k = 0; k < 700; ++k) {
    const float x = rng.Range(0, w);
    canvas.Circle({x, rng.Range(At(shoreLine, x) + 12, h)}, rng.Range(1, 2.6f), Darker(sand, rng.Range(0.1f, 0.3f)),
                  0.6f);
  }
  for (int k = 0; k < 30; ++k) {
    const float x = rng.Range(0, w), y = rng.Range(At(shoreLine, x) + 30, h), r = rng.Range(30, 80);
    canvas.Arc({x, y + r}, r, kPi * 1.3f, kPi * 1.7f, 3, Darker(sand, 0.12f), 0.5f);
  }
  // Footprints wander over the sand; then a thing of its own in every cell of the beach.
  const float walkFrom = rng.Range(0, w * 0.3f);
  PaintFootprints(canvas, {walkFrom, h}, {walkFrom + rng.Range(300, 600), h * 0.75f}, sand);
  for (const Vec& at : CellSpots(canvas.size(), h * 0.7f, h, 30, rng)) {
    const Vec foot{at.x, std::max(at.y + 30, At(shoreLine, at.x) + 50)};
    switch (rng.Int(0, 8)) {
      case 0:
        PaintUmbrella(canvas, foot, rng.Range(100, 130), rng);
        break;
      case 1:
        PaintSandcastle(canvas, foot, rng.Range(55, 75), sand);
        break;
      case 2:
        PaintBall(canvas, foot - Vec{0, 34}, rng.Range(30, 38), rng);
        break;
      case 3:
        PaintBucket(canvas, foot, rng.Range(55, 70), rng);
        break;
      case 4:
        PaintCrab(canvas, foot - Vec{0, 24}, rng.Range(55, 70), rng);
        break;
      case 5:
        PaintSurfboard(canvas, foot, rng.Range(120, 150), rng);
        break;
      case 6:
        PaintTowel(canvas, foot - Vec{0, 20}, rng.Range(70, 90), rng);
        break;
      default:
        PaintStarfish(canvas, foot - Vec{0, 30}, rng.Range(26, 34), rng);
        for (int k = 0; k < 3; ++k)
          PaintShell(canvas, foot + Vec{rng.Range(-55, 55), rng.Range(-50, 0)}, rng.Range(12, 18), rng);
        break;
    }
  }
  for (int k = 0; k < 10; ++k) {
    const float x = rng.Range(0, w);
    if (k % 2)
      PaintShell(canvas, {x, rng.Range(At(shoreLine, x) + 25, h)}, rng.Range(9, 15), rng);
    else
      PaintStarfish(canvas, {x, rng.Range(At(shoreLine, x) + 25, h)}, rng.Range(9, 14), rng);
  }
  // The palm trees stand in front of everything.
  const bool palmLeft = rng.Chance(0.5f);
  PaintPalm(canvas, {palmLeft ? w * 0.08f : w * 0.92f, h * 0.95f}, h * 0.74f, palmLeft ? 0.35f : -0.35f, rng);
  if (rng.Chance(0.6f))
    PaintPalm(canvas, {palmLeft ? w * 0.2f : w * 0.8f, h * 0.88f}, h * 0.5f, palmLeft ? 0.45f : -0.45f, rng);
}

}  // namespace

void PaintSeaside(Canvas& canvas, Rng& rng, int variant) {
  PaintBeach(canvas, rng, variant, {Hex(0x1565c0), Hex(0x4dd0e1), Hex(0xf3d9a4)});
}

void PaintPackSeaside(Canvas& canvas, Rng& rng, int variant) {
  // Far-away beaches: an emerald lagoon on white sand, a blue bay on pink sand, a teal cove on gold.
  static const std::vector<Shore> shores = {
      {Hex(0x00796b), Hex(0x64ffda), Hex(0xfaf3e0)},
      {Hex(0x283593), Hex(0x80d8ff), Hex(0xf8d7d0)},
      {Hex(0x006064), Hex(0x4dd0e1), Hex(0xf0c66e)},
  };
  PaintBeach(canvas, rng, variant, shores[static_cast<size_t>(variant % static_cast<int>(shores.size()))]);
}

}  // namespace assetgen::pictures
