// A harbour by the sea: a striped lighthouse on a rocky point or at the end of a breakwater,
// fishing boats moored along the quay, sails and buoys out on the water and gulls over it all.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/BeachThings.h"
#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen::pictures {

namespace {

// `foot` is the middle of the tower's base, and y grows downwards, so the crown lies at foot minus
// height. Widths and offsets are shares of the height, which lets one routine serve both settings.
// Later shapes cover earlier ones, so the order from stripes to roof matters.
void PaintLighthouse(Canvas& canvas, Vec foot, float height, Rgb band, bool lit) {
  const float bottom = height * 0.14f, top = height * 0.09f;
  const Vec crown = foot - Vec{0, height};
  const int stripes = 5;
  for (int k = 0; k < stripes; ++k) {
    // t0 and t1 are the stripe's ends as shares of the height, and the half-widths are
    // interpolated with them so that neighbouring stripes meet without a step. For a height of 200
    // the half-width goes from 28 to 18, and stripe 1 runs from 26 to 24. Even stripes are white,
    // so the tower starts and ends in white.
    const float t0 = static_cast<float>(k) / stripes, t1 = static_cast<float>(k + 1) / stripes;
    const float y0 = foot.y - height * t0, y1 = foot.y - height * t1;
    const float w0 = bottom + (top - bottom) * t0, w1 = bottom + (top - bottom) * t1;
    canvas.Polygon({{foot.x - w0, y0}, {foot.x + w0, y0}, {foot.x + w1, y1}, {foot.x - w1, y1}},
                   Paint::Linear({foot.x - w0, y0}, k % 2 ? Lighter(band, 0.1f) : Hex(0xffffff), {foot.x + w0, y0},
                                 k % 2 ? Darker(band, 0.25f) : Hex(0xd7dde8)));
  }
  canvas.Box(crown + Vec{0, -2}, top * 1.5f, height * 0.025f, 0, 2, Hex(0x37474f));
  // The glow comes before the lamp room, which would otherwise be washed over by it.
  if (lit) canvas.Glow(crown - Vec{0, height * 0.08f}, height * 0.5f, Hex(0xfff59d), 0.55f);
  canvas.Box(crown - Vec{0, height * 0.08f}, top * 0.9f, height * 0.06f, 0, 2, Hex(0xfff7c2));
  canvas.Polygon({crown + Vec{-top * 1.2f, -height * 0.14f}, crown + Vec{0, -height * 0.24f},
                  crown + Vec{top * 1.2f, -height * 0.14f}},
                 band);
  // A quarter of the height below the crown is share 0.75, inside stripe 3 (0.6 to 0.8), so the
  // window sits on a coloured stripe.
  canvas.Box(crown + Vec{0, height * 0.25f}, top * 0.35f, height * 0.04f, 0, 2, Hex(0x455a64));  // window
}

// A small fishing boat with a wheelhouse, seen side on, floating at `at`.
void PaintFishingBoat(Canvas& canvas, Vec at, float size, Rgb hull, Rng& rng) {
  // The hull reaches 1.1 halves to the right but only one to the left, which gives the boat a
  // longer right end.
  const float half = size * 0.6f;
  canvas.Ellipse(at + Vec{0, size * 0.16f}, half * 1.1f, size * 0.06f, 0, Hex(0x0d47a1), 0.25f);
  canvas.Polygon(
      {at + Vec{-half, -size * 0.2f}, at + Vec{half * 1.1f, -size * 0.26f}, at + Vec{half * 0.8f, size * 0.12f},
       at + Vec{-half * 0.8f, size * 0.12f}},
      Paint::Linear(at - Vec{0, size * 0.2f}, Lighter(hull, 0.15f), at + Vec{0, size * 0.12f}, Darker(hull, 0.2f)));
  canvas.Line(at + Vec{-half * 0.95f, -size * 0.16f}, at + Vec{half * 1.05f, -size * 0.22f}, size * 0.035f,
              Hex(0xffffff));
  // The cabin's offset stops at 0.1 of `half`, or 0.06 of the size. With the roof's 0.19 added it
  // reaches 0.25, just short of the mast at 0.27.
  const float cabin = rng.Range(-0.3f, 0.1f) * half;
  canvas.Box(at + Vec{cabin, -size * 0.36f}, size * 0.16f, size * 0.14f, 0, 2, Hex(0xfafafa));
  canvas.Box(at + Vec{cabin, -size * 0.38f}, size * 0.1f, size * 0.05f, 0, 1, Hex(0x4fc3f7));
  canvas.Box(at + Vec{cabin, -size * 0.52f}, size * 0.19f, size * 0.03f, 0, 1, Darker(hull, 0.3f));
  const float mast = at.x + half * 0.45f;
  canvas.Line({mast, at.y - size * 0.22f}, {mast, at.y - size * 0.9f}, size * 0.03f, Hex(0x5d4037));
  canvas.Line({mast, at.y - size * 0.85f}, {at.x - half * 0.9f, at.y - size * 0.2f}, 1.5f, Hex(0x5d4037));
  for (int k = 0; k < 4; ++k) {
    // The half step puts the flags at 0.125, 0.375, 0.625 and 0.875 of the line, clear of both
    // ends.
    const float t = (static_cast<float>(k) + 0.5f) / 4;
    const Vec flag = Vec{mast, at.y - size * 0.85f} +
                     (Vec{at.x - half * 0.9f, at.y - size * 0.2f} - Vec{mast, at.y - size * 0.85f}) * t;
    canvas.Polygon({flag, flag + Vec{-size * 0.05f, size * 0.02f}, flag + Vec{-size * 0.02f, size * 0.08f}},
                   k % 2 ? Hex(0xffeb3b) : Hex(0xef5350));
  }
}

}  // namespace

// Paints from back to front: sky, sea, lighthouse, distant boats, quay, gulls. `variant` fixes the
// time of day, the side and setting of the lighthouse and its colour, while `rng` varies the rest.
// It must not be negative, because its remainder becomes an index.
void PaintHarbour(Canvas& canvas, Rng& rng, int variant) {
  const TimeOfDay time =
      variant % 3 == 1 ? TimeOfDay::kMorning : (variant % 3 == 2 ? TimeOfDay::kSunset : TimeOfDay::kDay);
  const Sky& sky = SkyFor(time, variant / 3 + rng.Int(0, 2));
  const float w = canvas.size().x, h = canvas.size().y;
  const float horizon = h * rng.Range(0.36f, 0.42f);
  const bool pointLeft = variant % 2 == 0;
  // The sun keeps to the half away from the lighthouse, and at sunset it hangs a fixed 60 pixels
  // above the horizon.
  const Vec sun{pointLeft ? rng.Range(w * 0.55f, w * 0.85f) : rng.Range(w * 0.15f, w * 0.45f),
                time == TimeOfDay::kSunset ? horizon - 60 : rng.Range(70, 150)};
  PaintSky(canvas, sky, horizon, sun, rng);
  PaintSun(canvas, sun, time == TimeOfDay::kSunset ? 60 : 42, sky.sun);
  PaintClouds(canvas, rng, 50, horizon - 40, Mix(Hex(0xffffff), sky.sun, 0.2f), Mix(sky.horizon, sky.top, 0.5f));

  // The open sea, with a glitter of sun and rows of crests that grow towards the quay.
  const Rgb deep = Mix(Hex(0x0277bd), sky.top, 0.25f), near = Hex(0x26c6da);
  canvas.Band(std::vector<float>(static_cast<size_t>(canvas.width()), horizon), {},
              Paint::Linear({0, horizon}, deep, {0, h * 0.8f}, near));
  for (int k = 0; k < 60; ++k) {
    // t grows with the distance below the horizon and widens both the path and its strokes. With
    // the horizon at 0.4 of the height, the spread goes from about 35 pixels to either side to
    // about 82.
    const float y = rng.Range(horizon + 4, h * 0.6f), t = (y - horizon) / (h * 0.3f);
    const float x = sun.x + rng.Range(-70, 70) * (0.5f + t);
    canvas.Line({x - 14 * (0.5f + t), y}, {x + 14 * (0.5f + t), y}, 2 + 2 * t, Lighter(sky.sun, 0.4f), 0.7f);
  }
  for (int k = 0; k < 300; ++k) {
    const float y = rng.Range(horizon + 6, h), t = (y - horizon) / (h * 0.5f);
    const float r = 6 + 20 * t * rng.Range(0.6f, 1.3f);
    // The arc's centre lies one radius below y, so the top of the crest is at y. Angles from 1.2
    // to 1.8 pi are the upper part of the circle, as y grows downwards.
    canvas.Arc({rng.Range(0, w), y + r}, r, kPi * 1.2f, kPi * 1.8f, 1.5f + 2 * t, Hex(0xffffff), 0.5f);
  }

  // The lighthouse: on a rocky point with a keeper's cottage, or at the end of a stone breakwater
  // that reaches out from the side of the harbour.
  const bool breakwater = (variant / 2) % 2 == 1;
  const std::vector<Rgb> bands = {Hex(0xe53935), Hex(0x1e88e5), Hex(0x43a047), Hex(0xd81b60)};
  // Side and setting also follow from the variant modulo 4, so each pairing has its own colour: 0
  // is rock on the left in red, 3 is a breakwater on the right in pink. Times of day repeat every
  // three, so the full combination returns after twelve variants.
  const Rgb band = bands[static_cast<size_t>(variant % 4)];
  // Both branches must set these, since the loop that places the distant boats measures from
  // pointX.
  float pointX, pointTop;
  if (breakwater) {
    pointX = pointLeft ? w * rng.Range(0.3f, 0.4f) : w * rng.Range(0.6f, 0.7f);
    pointTop = horizon + rng.Range(50, 80);
    // The near end starts 20 pixels outside the canvas, so its cut edge does not show. `toward` is
    // the direction from that side out to the lighthouse.
    const float edge = pointLeft ? -20.f : w + 20, toward = pointLeft ? 1.f : -1.f;
    const Vec farTop{pointX + toward * 40, pointTop + 4}, farFoot{pointX + toward * 40, pointTop + 40};
    // The wall is 0.12 of the canvas height here but only 36 pixels at the far end, which makes it
    // recede.
    const Vec nearTop{edge, h * 0.66f}, nearFoot{edge, h * 0.78f};
    canvas.Polygon({nearTop, farTop, farFoot, nearFoot}, Paint::Linear(farTop, Hex(0x9e9690), nearFoot, Hex(0x6d645e)));
    canvas.Polygon({nearTop, farTop, farTop + Vec{0, 12}, nearTop + Vec{0, 30}}, Hex(0xd7ccc8));
    for (int k = 1; k < 12; ++k) {
      const float t = static_cast<float>(k) / 12;
      const Vec top = nearTop + (farTop - nearTop) * t, foot = nearFoot + (farFoot - nearFoot) * t;
      // 12 + 18 * (1 - t) is the depth of the pale top at t, 30 near and 12 far, so the joints
      // change shade exactly at its lower edge.
      canvas.Line(top + Vec{0, 12 + 18 * (1 - t)}, foot, 2, Hex(0x5d544e), 0.6f);
      canvas.Line(top, top + Vec{0, 12 + 18 * (1 - t)}, 2, Hex(0xa1948a), 0.7f);
    }
    // The darker ellipse is larger and 10 pixels lower, so its rim shows as the side of the round
    // head.
    canvas.Ellipse({pointX, pointTop + 20}, 70, 26, 0, Hex(0x7a6f68));
    canvas.Ellipse({pointX, pointTop + 10}, 66, 20, 0, Hex(0xd7ccc8));
    for (int k = 0; k < 8; ++k)  // foam where the sea meets the stones
      canvas.Arc({pointX + rng.Range(-80, 80), pointTop + rng.Range(34, 46)}, rng.Range(10, 22), kPi * 1.1f, kPi * 1.9f,
                 3, Hex(0xffffff), 0.8f);
    PaintLighthouse(canvas, {pointX, pointTop + 8}, h * rng.Range(0.3f, 0.36f), band, time != TimeOfDay::kDay);
  } else {
    pointX = pointLeft ? w * rng.Range(0.12f, 0.2f) : w * rng.Range(0.8f, 0.88f);
    pointTop = horizon + rng.Range(10, 50);
    std::vector<Vec> rock;
    for (int k = 0; k <= 12; ++k) {
      const float t = static_cast<float>(k) / 12;
      const float x = pointX + (t - 0.5f) * w * 0.44f;
      // The sine is 0 at both ends and 1 in the middle, so the ridge climbs from about pointTop +
      // 120 to about pointTop - 10, give or take the random 10.
      const float bump = std::sin(t * kPi);
      rock.push_back({x, pointTop + 120 - bump * 130 + rng.Range(-10, 10)});
    }
    // The ridge runs from left to right, so the right corner must come first or the outline would
    // cross itself. The 0.22 matches half of the ridge's 0.44 width.
    rock.push_back({pointX + w * 0.22f, h * 0.62f});
    rock.push_back({pointX - w * 0.22f, h * 0.62f});
    canvas.Polygon(rock, Paint::Linear({pointX, pointTop}, Hex(0x9e8b7e), {pointX, h * 0.62f}, Hex(0x5d4f48)));
    for (int k = 0; k < 14; ++k) {
      const Vec at{pointX + rng.Range(-w * 0.18f, w * 0.18f), rng.Range(pointTop + 40, h * 0.6f)};
      canvas.Ellipse(at, rng.Range(20, 44), rng.Range(12, 24), rng.Range(-0.4f, 0.4f), Hex(0x7a6a60), 0.8f);
      canvas.Ellipse(at - Vec{6, 5}, rng.Range(10, 20), rng.Range(5, 10), 0, Hex(0xb8a89a), 0.6f);
    }
    canvas.Ellipse({pointX, pointTop - 4}, w * 0.11f, 22, 0, Hex(0x8bc34a));
    PaintLighthouse(canvas, {pointX, pointTop}, h * rng.Range(0.34f, 0.42f), band, time != TimeOfDay::kDay);
    PaintHouse(canvas, {pointX + (pointLeft ? 90.f : -90.f), pointTop + 4}, 60, Hex(0xfff8e1), Hex(0xc62828), rng);
  }

  // Boats out at sea, one to each cell of open water away from the lighthouse, some by a buoy.
  for (const Vec& at : CellSpots(canvas.size(), horizon + 20, h * 0.6f, 30, rng)) {
    // The rock reaches 0.22 of the width to each side of pointX, hence the wider gap of 0.24
    // there.
    if (std::abs(at.x - pointX) < (breakwater ? w * 0.1f : w * 0.24f)) continue;
    const float t = Clamp01((at.y - horizon) / (h * 0.3f));
    if (rng.Chance(0.5f))
      PaintFishingBoat(canvas, at, 60 + 40 * t, Vary(rng.Pick(bands), rng, 0.1f), rng);
    else
      PaintSailboat(canvas, at, 50 + 40 * t, rng);
    if (rng.Chance(0.5f)) PaintBuoy(canvas, at + Vec{rng.Chance(0.5f) ? -70.f : 70.f, 10}, 18 + 12 * t, rng);
  }

  // The quay across the front: stone wall, cobbles, bollards with ropes to the moored boats.
  const float quay = h * rng.Range(0.78f, 0.82f);
  const std::vector<Rgb> hulls = {Hex(0xff7043), Hex(0x29b6f6), Hex(0xffca28), Hex(0x66bb6a), Hex(0xab47bc)};
  // Remembers where the boats lie, because their ropes and bollards can be drawn only after the
  // quay.
  std::vector<float> moored;
  // The largest hull, size 150, reaches 90 pixels left and 99 right, so even the shortest step of
  // 230 keeps neighbours apart.
  for (float x = rng.Range(60, 140); x < w - 60; x += rng.Range(230, 320)) {
    moored.push_back(x);
    PaintFishingBoat(canvas, {x, quay - 30}, rng.Range(120, 150), rng.Pick(hulls), rng);
  }
  // The half-height is chosen so that the top edge falls on `quay` and the bottom 8 pixels below
  // the canvas.
  canvas.Box({w / 2, (quay + h) / 2 + 4}, w, (h - quay) / 2 + 4, 0, 0,
             Paint::Linear({0, quay}, Hex(0xd7ccc8), {0, h}, Hex(0xa1887f)));
  for (float y = quay + 14; y < h; y += 26)
    for (float x = rng.Range(-30, 0) + (static_cast<int>(y) / 26 % 2 ? 20.f : 0.f); x < w; x += 44)
      canvas.Box({x, y}, 19, 10, 0, 5, Vary(Hex(0xbcaaa4), rng, 0.1f), 0.9f);
  canvas.Box({w / 2, quay + 2}, w, 6, 0, 0, Hex(0x8d6e63));
  for (const float x : moored) {
    const Vec bollard{x + 80, quay + 16};
    // The rope goes first so that the bollard covers its end.
    canvas.Line({x + 40, quay - 40}, bollard, 2.5f, Hex(0xfff3e0));
    canvas.Box(bollard, 10, 14, 0, 4, Hex(0x37474f));
    canvas.Ellipse(bollard - Vec{0, 14}, 13, 5, 0, Hex(0x546e7a));
  }
  // Crates, nets and lobster pots on the quay, and a gull or two on the bollards.
  for (const Vec& at : CellSpots(canvas.size(), quay + 10, h, 20, rng)) {
    // At least 50 pixels below the edge, so that even a crate, 44 high, stays on the quay.
    const Vec foot{at.x, std::max(at.y, quay + 50)};
    switch (rng.Int(0, 3)) {
      case 0:
        canvas.Box(foot - Vec{0, 22}, 30, 22, 0, 3, Hex(0xa1662f));
        for (int k = -1; k <= 1; ++k)
          canvas.Line(foot + Vec{-28, -22 + 12.f * static_cast<float>(k)},
                      foot + Vec{28, -22 + 12.f * static_cast<float>(k)}, 3, Hex(0x6d3f1a));
        break;
      case 1:
        for (int k = 0; k < 4; ++k)
          canvas.Ring(foot - Vec{0, 14}, 10.f + 6.f * static_cast<float>(k), 3, Hex(0xf9a825));
        break;
      default:
        canvas.Ellipse(foot - Vec{0, 18}, 32, 20, 0, Hex(0x26a69a));
        for (int k = -2; k <= 2; ++k)
          canvas.Line(foot + Vec{8.f * static_cast<float>(k), -36}, foot + Vec{10.f * static_cast<float>(k), 0}, 2,
                      Hex(0x00695c));
        break;
    }
  }
  // `n` is drawn once, in the loop's initialiser, so the count stays fixed while the loop runs.
  for (int k = 0, n = rng.Int(5, 9); k < n; ++k)
    PaintGull(canvas, {rng.Range(40, w - 40), rng.Range(60, horizon + 80)}, rng.Range(10, 22), Hex(0xffffff));
  // The second flock is darker and smaller, and its positions stop at the horizon, so it looks
  // further away.
  for (int k = 0, n = rng.Int(4, 7); k < n; ++k)
    PaintGull(canvas, {rng.Range(40, w - 40), rng.Range(60, horizon)}, rng.Range(8, 14), Hex(0x455a64));
}

}  // namespace assetgen::pictures
