// A row of tall, narrow canal houses: each of its own colour with a stepped, bell or pointed
// gable, white window frames and flower boxes; bicycles and trees on the quay, boats on the canal
// and the whole row mirrored in it.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/Flora.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen::pictures {

namespace {

// The palettes are built once and live as long as the program, so the returned reference stays
// valid. `variant` must not be negative: a C++ remainder keeps the sign, and the result is used
// directly as an index. With three palettes, a variant of 4 picks the second.
const std::vector<Rgb>& FrontsFor(int variant) {
  static const std::vector<std::vector<Rgb>> sets = {
      {Hex(0xe57373), Hex(0xffb74d), Hex(0x4fc3f7), Hex(0x81c784), Hex(0xba68c8), Hex(0xfff176), Hex(0x4db6ac)},
      {Hex(0xd84315), Hex(0x6d4c41), Hex(0xf9a825), Hex(0x1565c0), Hex(0x2e7d32), Hex(0xad1457), Hex(0xeeeeee)},
      {Hex(0xf8bbd0), Hex(0xb3e5fc), Hex(0xfff9c4), Hex(0xc8e6c9), Hex(0xd1c4e9), Hex(0xffccbc), Hex(0xb2dfdb)},
  };
  return sets[static_cast<size_t>(variant % static_cast<int>(sets.size()))];
}

// The gable on top of a front from x to x + width at height `top`, in one of four kinds.
void PaintGable(Canvas& canvas, float x, float width, float top, Rgb wall, int kind) {
  const float mid = x + width / 2;
  switch (kind % 4) {
    case 0: {  // stepped
      const int steps = 3;
      for (int s = 0; s < steps; ++s) {
        // Each step rises 0.18 of the width and is inset by 0.16 more on both sides than the one
        // below. For a width of 100 the steps are 100, 68 and 36 wide and end 18, 36 and 54 above
        // `top`. The extra pixel of half height makes them overlap, so no seam shows.
        const float inset = width * 0.16f * static_cast<float>(s), rise = width * 0.18f * static_cast<float>(s + 1);
        canvas.Box({mid, top - rise + width * 0.09f}, width / 2 - inset, width * 0.09f + 1, 0, 0, wall);
      }
      break;
    }
    case 1:  // bell
      // The larger of two signed distances gives the overlap of two shapes: an ellipse centred on
      // the wall's top edge, and everything above top + 2. Only the upper half of the ellipse is
      // left.
      canvas.Cover({x, top - width * 0.8f}, {x + width, top + 2}, wall, 1, [&](Vec p) {
        return std::max(EllipseDistance(p, {mid, top}, width * 0.5f, width * 0.8f, 0), p.y - top - 2);
      });
      canvas.Polygon({{mid - width * 0.12f, top - width * 0.78f},
                      {mid, top - width * 0.95f},
                      {mid + width * 0.12f, top - width * 0.78f}},
                     Darker(wall, 0.2f));
      break;
    case 2:  // neck
      canvas.Box({mid, top - width * 0.4f}, width * 0.26f, width * 0.4f + 1, 0, 0, wall);
      // Triangles fill the corners beside the neck, sloping from the wall's outer edges up to 0.3
      // of the width.
      canvas.Polygon({{x, top + 1}, {mid - width * 0.26f, top - width * 0.3f}, {mid - width * 0.26f, top + 1}}, wall);
      canvas.Polygon({{x + width, top + 1}, {mid + width * 0.26f, top - width * 0.3f}, {mid + width * 0.26f, top + 1}},
                     wall);
      canvas.Polygon({{mid - width * 0.3f, top - width * 0.78f},
                      {mid, top - width * 0.98f},
                      {mid + width * 0.3f, top - width * 0.78f}},
                     Hex(0xffffff));
      break;
    default:  // pointed
      canvas.Polygon({{x, top + 1}, {mid, top - width * 0.7f}, {x + width, top + 1}}, wall);
      // The trim is a thin four-cornered strip along each slope, starting just outside the wall
      // and meeting its twin at the ridge.
      canvas.Polygon({{x - 4, top + 4}, {mid, top - width * 0.74f}, {mid, top - width * 0.64f}, {x + 6, top + 4}},
                     Hex(0xffffff), 0.8f);
      canvas.Polygon(
          {{x + width + 4, top + 4}, {mid, top - width * 0.74f}, {mid, top - width * 0.64f}, {x + width - 6, top + 4}},
          Hex(0xffffff), 0.8f);
      break;
  }
  // A hoisting beam and a little round window in the gable.
  canvas.Line({mid, top - width * 0.28f}, {mid, top - width * 0.4f}, 4, Darker(wall, 0.5f));
  // The smaller dark circle goes on second and leaves a white rim, 3 pixels wide on a front of
  // 150.
  canvas.Circle({mid, top - width * 0.12f}, width * 0.07f, Hex(0xffffff));
  canvas.Circle({mid, top - width * 0.12f}, width * 0.05f, Hex(0x37474f));
}

// Painted from back to front, since later shapes cover earlier ones. `x` is the left edge and
// `ground` the foot of the wall; y grows downward, so the top is ground minus height. How many
// values are drawn from `rng` depends on the size and on the chances taken, so a change here also
// alters everything painted afterwards.
void PaintFront(Canvas& canvas, float x, float width, float height, float ground, Rgb wall,
                const std::vector<Rgb>& blooms, Rng& rng) {
  const float top = ground - height;
  canvas.Box({x + width / 2, top + height / 2}, width / 2, height / 2, 0, 0,
             Paint::Linear({x, top}, Lighter(wall, 0.1f), {x + width, top}, Darker(wall, 0.1f)));
  // The gable starts a pixel inside the wall, and the cornice painted next hides the join.
  PaintGable(canvas, x, width, top + 1, wall, rng.Int(0, 4));
  canvas.Box({x + width / 2, top + 4}, width / 2, 4, 0, 0, Hex(0xffffff));  // cornice
  const int columns = width > 130 ? 3 : 2;
  // Half the width of a pane. A front of 120 has two columns of 60, so this is 15.6 and the white
  // frame measures 39.2 across, which keeps neighbouring windows apart.
  const float paneW = width / static_cast<float>(columns) * 0.26f;
  const Rgb glass = rng.Chance(0.5f) ? Hex(0x3d5a80) : Hex(0x455a64);
  // The step is drawn anew for each row. On a front 300 high the first row sits 254 above the
  // ground and steps of 70 to 78 give three rows; a fourth would fall below the 80 kept for the
  // ground floor.
  for (float y = top + 46; y < ground - 80; y += rng.Range(70, 78))
    for (int c = 0; c < columns; ++c) {
      const Vec at{x + width * (static_cast<float>(c) + 0.5f) / static_cast<float>(columns), y};
      canvas.Box(at, paneW + 4, 26, 0, 2, Hex(0xffffff));
      canvas.Box(at, paneW, 22, 0, 1, Paint::Linear(at - Vec{0, 22}, Lighter(glass, 0.3f), at + Vec{0, 22}, glass));
      canvas.Line(at - Vec{0, 22}, at + Vec{0, 22}, 2, Hex(0xffffff));
      canvas.Line(at - Vec{paneW, 0}, at + Vec{paneW, 0}, 2, Hex(0xffffff));
      if (rng.Chance(0.35f)) {  // a flower box
        canvas.Box(at + Vec{0, 30}, paneW + 6, 5, 0, 1, Hex(0x8d6e63));
        // Dividing by 3 spreads four blooms from one edge of the pane to the other; they go on
        // after the box so that they overlap its rim.
        for (int f = 0; f < 4; ++f)
          canvas.Circle(at + Vec{-paneW + 2 * paneW * static_cast<float>(f) / 3, 24}, 5, rng.Pick(blooms));
      }
    }
  // The door up a few steps, under a fanlight.
  const float door = x + width * rng.Range(0.3f, 0.7f);
  const Rgb paint = rng.Pick(std::vector<Rgb>{Hex(0x2e7d32), Hex(0x1a237e), Hex(0xb71c1c), Hex(0x212121)});
  canvas.Box({door, ground - 34}, 16, 30, 0, 2, paint);
  // With y downward, the angles from pi to 2 pi run over the top of the circle. Its centre lies on
  // the door's upper edge.
  canvas.Arc({door, ground - 64}, 14, kPi, 2 * kPi, 3, Hex(0xffffff));
  canvas.Box({door, ground - 4}, 24, 4, 0, 1, Hex(0xbdbdbd));
  canvas.Box({x + width * 0.2f, ground - 40}, paneW, 18, 0, 2, Hex(0xfff3c4));  // a shop window
}

// `foot` is the point on the ground midway between the wheels, and everything scales with `size`
// except the strokes, saddle, handlebar grip and basket. At size 80 the wheels have a radius of 24
// and their hubs are 72 apart.
void PaintBicycle(Canvas& canvas, Vec foot, float size, Rgb frame) {
  const float r = size * 0.3f;
  const Vec back = foot + Vec{-size * 0.45f, -r}, front = foot + Vec{size * 0.45f, -r};
  canvas.Ring(back, r, 3, Hex(0x263238));
  canvas.Ring(front, r, 3, Hex(0x263238));
  const Vec seat = foot + Vec{-size * 0.1f, -size * 0.75f}, bar = foot + Vec{size * 0.3f, -size * 0.8f};
  const Vec pedal = foot + Vec{0, -r};
  canvas.Line(back, pedal, 4, frame);
  canvas.Line(pedal, seat, 4, frame);
  canvas.Line(seat, back, 4, frame);
  // This tube and the one from the pedals end at the same point just below the handlebar, so both
  // offsets must change together.
  canvas.Line(seat + Vec{size * 0.05f, size * 0.05f}, bar + Vec{-size * 0.02f, size * 0.12f}, 4, frame);
  canvas.Line(bar, front, 4, frame);
  canvas.Line(pedal, bar + Vec{-size * 0.02f, size * 0.12f}, 4, frame);
  canvas.Box(seat - Vec{0, 4}, 10, 3, 0, 2, Hex(0x3e2723));
  canvas.Line(bar, bar + Vec{-10, -4}, 3, Hex(0x263238));
  canvas.Box(front + Vec{0, -r - 6}, 12, 8, 0, 2, Hex(0x8d6e63));  // a basket
}

}  // namespace

// Paints the scene from the sky forward, then builds the water out of the pixels already on the
// canvas, so whatever should be mirrored must be painted before that loop. All chance comes from
// the one `rng`: adding or moving a draw changes all that follows.
void PaintCanalHouses(Canvas& canvas, Rng& rng, int variant) {
  // The light repeats every three variants and the palette changes every two, so the pair repeats
  // after six: variant 2 is a sunset with the second palette.
  const TimeOfDay time =
      variant % 3 == 0 ? TimeOfDay::kDay : (variant % 3 == 1 ? TimeOfDay::kMorning : TimeOfDay::kSunset);
  const Sky& sky = SkyFor(time, variant + rng.Int(0, 2));
  const std::vector<Rgb>& fronts = FrontsFor(variant / 2);
  const std::vector<Rgb> blooms = {Hex(0xff5252), Hex(0xffeb3b), Hex(0xff80ab), Hex(0xffffff), Hex(0xff9100)};
  const float w = canvas.size().x, h = canvas.size().y;
  const float quay = h * rng.Range(0.66f, 0.7f);
  const Vec sun{rng.Range(w * 0.2f, w * 0.8f), rng.Range(60, 120)};
  PaintSky(canvas, sky, quay, sun, rng);
  PaintSun(canvas, sun, 40, sky.sun);
  PaintClouds(canvas, rng, 40, 150, Mix(Hex(0xffffff), sky.sun, 0.2f), Mix(sky.horizon, sky.top, 0.5f));
  PaintBirds(canvas, rng, rng.Int(3, 6), {w * 0.05f, 30}, {w * 0.95f, 150}, Darker(sky.top, 0.6f));

  // The row, shoulder to shoulder, leaning very slightly as old houses do.
  for (float x = rng.Range(-60, -10); x < w;) {
    // The first front starts left of the picture and the last may run past the right edge; the
    // canvas clips both.
    const float width = rng.Range(110, 170);
    const float height = rng.Range(h * 0.36f, h * 0.5f);
    PaintFront(canvas, x, width, height, quay, Vary(rng.Pick(fronts), rng, 0.08f), blooms, rng);
    canvas.Line({x, quay - height}, {x, quay}, 2, Hex(0x000000), 0.2f);
    x += width;
  }
  // The quay: trees, lamps and bicycles against the railing.
  canvas.Box({w / 2, quay + 8}, w, 10, 0, 0, Hex(0xbcaaa4));
  for (float x = rng.Range(40, 120); x < w; x += rng.Range(220, 320))
    PaintRoundTree(canvas, {x, quay + 4}, rng.Range(170, 230), Vary(Hex(0x43a047), rng, 0.15f), Hex(0x5d4037));
  const std::vector<Rgb> frames = {Hex(0xe53935), Hex(0x1e88e5), Hex(0xfdd835), Hex(0x43a047), Hex(0x212121)};
  for (float x = rng.Range(60, 110); x < w; x += rng.Range(150, 260)) {
    if (rng.Chance(0.5f)) {
      PaintBicycle(canvas, {x, quay + 10}, rng.Range(70, 84), rng.Pick(frames));
    } else {
      canvas.Line({x, quay + 10}, {x, quay - 90}, 4, Hex(0x263238));
      canvas.Box({x, quay - 96}, 9, 12, 0, 3, Hex(0x263238));
      canvas.Box({x, quay - 96}, 6, 8, 0, 2, Hex(0xfff3c4));
    }
  }
  // The railing comes after the trees, lamps and bicycles so that it stands in front of them.
  for (float x = 0; x < w; x += 24) canvas.Line({x, quay + 14}, {x, quay + 30}, 3, Hex(0x37474f));
  canvas.Box({w / 2, quay + 14}, w, 3, 0, 0, Hex(0x37474f));
  // This edge ends at quay + 42, exactly where the water begins; move both together.
  canvas.Box({w / 2, quay + 36}, w, 6, 0, 0, Hex(0x8d6e63));

  // The canal mirrors the row, rippled, with boats along it.
  const float water = quay + 42;
  const ValueNoise noise(rng.Next());
  const Rgb tint = Mix(sky.top, Hex(0x00695c), 0.4f);
  // The source rows lie more than 40 above the water line, so the loop never reads a pixel it has
  // already written. Glints and boats must come later, or it would paint over them.
  for (int y = static_cast<int>(water); y < canvas.height(); ++y) {
    const float down = static_cast<float>(y) - water;
    for (int x = 0; x < canvas.width(); ++x) {
      // The noise is stretched along x and squeezed along y, so the shift changes slowly within a
      // row and quickly between rows, which looks like ripples. The clamp is needed because Get
      // does no bounds check.
      const int mx = std::clamp(
          x + static_cast<int>(12 * (noise.At(static_cast<float>(x) / 45, static_cast<float>(y) / 3) - 0.5f)), 0,
          canvas.width() - 1);
      // Starting 44 above the water skips the quay and its railing. Each row down reads 1.5 rows
      // higher, so a house 300 high is mirrored in 200 rows.
      const int my = std::clamp(static_cast<int>(water - 44 - down * 1.5f), 0, canvas.height() - 1);
      canvas.Set(x, y, Mix(canvas.Get(mx, my), tint, 0.4f));
    }
  }
  for (int k = 0; k < 70; ++k) {
    const float y = rng.Range(water + 6, h), x = rng.Range(0, w);
    canvas.Line({x, y}, {x + rng.Range(20, 60), y}, 2, Lighter(sky.horizon, 0.4f), 0.45f);
  }
  for (const Vec& at : CellSpots(canvas.size(), water + 10, h, 30, rng)) {
    if (rng.Chance(0.4f)) continue;
    // The jitter can lift a spot above the water. At water + 40 the cabin roof, 42 above the spot,
    // just reaches the canal's far edge.
    const Vec on{at.x, std::max(at.y, water + 40)};
    const Rgb hull = rng.Pick(fronts);
    canvas.Polygon({on + Vec{-70, -12}, on + Vec{70, -16}, on + Vec{56, 12}, on + Vec{-60, 12}}, Darker(hull, 0.1f));
    canvas.Line(on + Vec{-68, -12}, on + Vec{68, -16}, 4, Hex(0xffffff));
    if (rng.Chance(0.5f)) {
      canvas.Box(on + Vec{-10, -28}, 34, 14, 0, 4, Hex(0xfafafa));
      canvas.Box(on + Vec{-10, -30}, 26, 6, 0, 2, Hex(0x81d4fa));
    } else {
      for (int f = 0; f < 3; ++f) canvas.Circle(on + Vec{-40 + 40.f * static_cast<float>(f), -22}, 9, rng.Pick(blooms));
    }
  }
}

}  // namespace assetgen::pictures
