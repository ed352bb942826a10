// A city: pale towers far away, bright buildings with rows of windows in front, shops with
// striped awnings, trees and street lamps along the street, a river mirroring it all.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Palettes.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// Paints a city from back to front: sky, hazy far towers, the main row, shops, trees and lamps,
// and then a river that reads back the pixels above it. Both entry points turn the variant into
// one Street, which holds the time of day and the wall and glass colours, and hand it to PaintCity
// to compose the scene. One generator is drawn from throughout, so adding or removing a draw
// changes what is painted after it. Whatever should be reflected must be on the canvas before the
// river is.
struct Street {
  TimeOfDay time;
  std::vector<Rgb> walls;
  Rgb windowDark, windowLit;
};

// Variants wrap round the table, so 4 gives the same street as 1. A negative variant is not
// allowed, because its remainder can be negative and would become a huge index. PaintShop asks for
// entry 1 by number, so the order of the rows matters.
const Street& StreetFor(int variant) {
  static const std::vector<Street> streets = {
      {TimeOfDay::kSunset,
       {Hex(0xff8a65), Hex(0xffb74d), Hex(0x9575cd), Hex(0x4fc3f7), Hex(0xf06292), Hex(0x4db6ac)},
       Hex(0x3a2f5b),
       Hex(0xffe082)},
      {TimeOfDay::kDay,
       {Hex(0xef5350), Hex(0xffca28), Hex(0x42a5f5), Hex(0x66bb6a), Hex(0xab47bc), Hex(0xffa726)},
       Hex(0x90caf9),
       Hex(0xe3f2fd)},
      {TimeOfDay::kDusk,
       {Hex(0x5c6bc0), Hex(0x7e57c2), Hex(0x26a69a), Hex(0xec407a), Hex(0x8d6e63), Hex(0x42a5f5)},
       Hex(0x28224a),
       Hex(0xffd54f)},
  };
  return streets[static_cast<size_t>(variant % static_cast<int>(streets.size()))];
}

// One building standing on `ground`: a roof of its own kind, windows in rows, some lit.
void PaintBuilding(Canvas& canvas, float x, float width, float height, float ground, Rgb wall, const Street& street,
                   float litShare, Rng& rng) {
  const float top = ground - height;
  // The added 4s keep the top edge at `top` and sink the body 8 pixels below the ground: with
  // ground 500 and height 100 it runs from 400 to 508.
  const Vec centre{x + width / 2, top + height / 2 + 4};
  canvas.Box(centre, width / 2, height / 2 + 4, 0, 2,
             Paint::Linear({x, top}, Lighter(wall, 0.15f), {x + width, top}, Darker(wall, 0.12f)));
  switch (rng.Int(0, 5)) {
    case 0:  // pointed roof
      canvas.Polygon({{x - 4, top + 2}, {x + width / 2, top - width * 0.45f}, {x + width + 4, top + 2}},
                     Darker(wall, 0.35f));
      break;
    case 1:  // dome
      canvas.Ellipse({x + width / 2, top}, width * 0.32f, width * 0.3f, 0, Lighter(wall, 0.35f));
      canvas.Line({x + width / 2, top - width * 0.3f}, {x + width / 2, top - width * 0.5f}, 2.5f, Darker(wall, 0.4f));
      break;
    case 2:  // antenna
      canvas.Line({x + width * 0.6f, top}, {x + width * 0.6f, top - height * 0.25f}, 3, Darker(wall, 0.45f));
      canvas.Circle({x + width * 0.6f, top - height * 0.25f}, 4, Hex(0xff5252));
      break;
    case 3:  // stepped top
      canvas.Box({x + width / 2, top - 10}, width * 0.35f, 12, 0, 1, Darker(wall, 0.1f));
      // The lower step spans top - 22 to top + 2 and this one top - 34 to top - 18, so they
      // overlap and no sky shows between them.
      canvas.Box({x + width / 2, top - 26}, width * 0.2f, 8, 0, 1, Darker(wall, 0.2f));
      break;
    default:  // flat with a ledge
      canvas.Box({x + width / 2, top + 3}, width / 2 + 4, 5, 0, 1, Darker(wall, 0.3f));
      break;
  }
  const float cell = rng.Range(20, 30);
  // Ten pixels are held back for the margins, and `gap` then centres the columns: width 100 and
  // cell 25 give 3 columns with 12.5 pixels left on each side. At least one column is kept however
  // narrow the building is.
  const int columns = std::max(1, static_cast<int>((width - 10) / cell));
  const float gap = (width - static_cast<float>(columns) * cell) / 2;
  const bool tall = rng.Chance(0.5f);
  // Here y is the top edge of a row. Tall windows are 0.9 cells high at a pitch of 1.5, low ones
  // 0.6 at 1.1, so wall stays visible between rows.
  for (float y = top + 14; y < ground - 26; y += cell * (tall ? 1.5f : 1.1f))
    for (int c = 0; c < columns; ++c) {
      const Vec at{x + gap + (static_cast<float>(c) + 0.5f) * cell, y + cell * (tall ? 0.45f : 0.3f)};
      const bool lit = rng.Chance(litShare);
      const Rgb glass = lit ? street.windowLit : Mix(street.windowDark, wall, 0.25f);
      canvas.Box(at, cell * 0.3f, cell * (tall ? 0.45f : 0.3f), 0, 2, glass);
    }
  // The door reaches 24 pixels up and is painted after the windows, because the lowest row may
  // hang down into its place.
  canvas.Box({x + width / 2, ground - 12}, std::min(12.f, width * 0.15f), 12, 0, 2, Darker(wall, 0.45f));  // door
}

void PaintShop(Canvas& canvas, float x, float width, float ground, Rgb wall, Rng& rng) {
  const float height = rng.Range(90, 130);
  // The glass colours come from the daytime street whatever the time in the picture, and a lit
  // share of 0 asks for dark windows.
  PaintBuilding(canvas, x, width, height, ground, wall, StreetFor(1), 0, rng);
  const Rgb awning = rng.Pick(std::vector<Rgb>{Hex(0xe53935), Hex(0x43a047), Hex(0x1e88e5), Hex(0xfdd835)});
  const float y = ground - 48;
  for (int k = 0; k < 6; ++k) {
    const float x0 = x + width * static_cast<float>(k) / 6, x1 = x + width * static_cast<float>(k + 1) / 6;
    canvas.Polygon({{x0, y - 14}, {x1, y - 14}, {x1 + 3, y + 6}, {x0 + 3, y + 6}}, k % 2 ? awning : Hex(0xffffff));
    // The circle is as wide as its strip and shares its 3 pixel slant, so its lower half rounds
    // off the awning's edge. A shop 120 wide has strips of 20 and circles of radius 10.
    canvas.Circle({(x0 + x1) / 2 + 3, y + 6}, (x1 - x0) / 2, k % 2 ? awning : Hex(0xffffff));
  }
  canvas.Box({x + width / 2, ground - 20}, width * 0.36f, 14, 0, 2, Hex(0xfff3c4));
}

void PaintCity(Canvas& canvas, Rng& rng, int variant, const Street& street) {
  const Sky& sky = SkyFor(street.time, variant + rng.Int(0, 2));
  const float w = canvas.size().x, h = canvas.size().y;
  const Vec sun{rng.Range(w * 0.2f, w * 0.8f), rng.Range(110, 220)};
  PaintSky(canvas, sky, h * 0.6f, sun, rng);
  PaintSun(canvas, sun, street.time == TimeOfDay::kDusk ? 40 : 60,
           street.time == TimeOfDay::kDusk ? Hex(0xfff8e1) : sky.sun);
  PaintClouds(canvas, rng, 50, 200, Mix(Hex(0xffffff), sky.sun, 0.25f), Mix(sky.horizon, sky.top, 0.5f));
  PaintBirds(canvas, rng, rng.Int(4, 8), {w * 0.05f, 40}, {w * 0.95f, 230}, Darker(sky.top, 0.6f));

  const float street0 = h * 0.7f;
  // More windows are lit outside daytime; the far towers get half this share.
  const float litShare = street.time == TimeOfDay::kDay ? 0.15f : 0.55f;
  // Far towers, pale in the haze.
  for (float x = rng.Range(-40, 0); x < w; x += rng.Range(50, 110)) {
    const float width = rng.Range(45, 95);
    PaintBuilding(canvas, x, width, rng.Range(h * 0.25f, h * 0.55f), street0 - 30,
                  Mix(rng.Pick(street.walls), sky.horizon, 0.6f), street, litShare * 0.5f, rng);
  }
  // The main row, close together and of every height.
  for (float x = rng.Range(-30, 0); x < w;) {
    const float width = rng.Range(70, 150);
    PaintBuilding(canvas, x, width, rng.Range(h * 0.18f, h * 0.42f), street0, Vary(rng.Pick(street.walls), rng, 0.12f),
                  street, litShare, rng);
    // The step depends on the width just drawn, so neighbours overlap by up to 8 pixels or leave a
    // gap of up to 14.
    x += width + rng.Range(-8, 14);
  }
  // The street with shops, trees and lamps.
  canvas.Box({w / 2, street0 + 10}, w, 12, 0, 0, Hex(0x9e9e9e));
  for (float x = rng.Range(-20, 0); x < w;) {
    const float width = rng.Range(100, 150);
    if (rng.Chance(0.5f)) PaintShop(canvas, x, width, street0 + 4, Vary(rng.Pick(street.walls), rng, 0.15f), rng);
    // The position moves on even when no shop was painted, which leaves open stretches of street.
    x += width + rng.Range(10, 40);
  }
  for (float x = rng.Range(10, 60); x < w; x += rng.Range(90, 170)) {
    if (rng.Chance(0.5f)) {
      PaintRoundTree(canvas, {x, street0 + 16}, rng.Range(70, 100), Vary(Hex(0x43a047), rng, 0.2f), Hex(0x6d4c41));
    } else {
      canvas.Line({x, street0 + 16}, {x, street0 - 70}, 4, Hex(0x37474f));
      canvas.Glow({x, street0 - 76}, 30, street.windowLit, 0.6f);
      canvas.Circle({x, street0 - 76}, 8, street.windowLit);
    }
  }
  // The river below the embankment mirrors the city, rippled.
  const float bank = street0 + 22;
  canvas.Box({w / 2, bank}, w, 8, 0, 0, Hex(0x795548));
  const ValueNoise noise(rng.Next());
  const Rgb water = Mix(sky.top, Hex(0x0d47a1), 0.3f);
  for (int y = static_cast<int>(bank) + 8; y < canvas.height(); ++y) {
    const float down = static_cast<float>(y) - bank - 8;
    for (int x = 0; x < canvas.width(); ++x) {
      // Dividing x by 50 but y by 3 makes the noise change slowly along a row and quickly between
      // rows, so whole stretches slide sideways like ripples. A noise value of 0.5 means no shift.
      const int mx = std::clamp(
          x + static_cast<int>(10 * (noise.At(static_cast<float>(x) / 50, static_cast<float>(y) / 3) - 0.5f)), 0,
          canvas.width() - 1);
      // Each row down reads 1.6 rows further up, which squashes the reflection: with bank at 500,
      // row 508 reads 492 and row 608 reads 332. The source lies above the embankment, in rows
      // this loop does not write, so no copy of the canvas is needed.
      const int my = std::clamp(static_cast<int>(bank - 8 - down * 1.6f), 0, canvas.height() - 1);
      canvas.Set(x, y, Mix(canvas.Get(mx, my), water, 0.45f));
    }
  }
  for (int k = 0; k < 60; ++k) {
    const float y = rng.Range(bank + 12, h), x = rng.Range(0, w);
    canvas.Line({x, y}, {x + rng.Range(20, 60), y}, 2, Lighter(sky.horizon, 0.4f), 0.45f);
  }
  // The count is drawn once, before the loop. Boats come after the mirroring and so cast no
  // reflection. Their height range needs a canvas more than 340 pixels high.
  for (int k = 0, boats = rng.Int(1, 3); k < boats; ++k) {
    const Vec at{rng.Range(w * 0.1f, w * 0.9f), rng.Range(bank + 50, h - 30)};
    canvas.Polygon({at + Vec{-50, 0}, at + Vec{50, 0}, at + Vec{38, 18}, at + Vec{-38, 18}}, Hex(0xffffff));
    canvas.Box(at + Vec{0, -10}, 28, 10, 0, 3, rng.Pick(street.walls));
    // Halfway down the 18 pixel hull its half-width has shrunk from 50 to 44, which is the
    // stripe's half-width.
    canvas.Box(at + Vec{0, 9}, 44, 3, 0, 1, Hex(0xe53935));
  }
}

}  // namespace

void PaintSkyline(Canvas& canvas, Rng& rng, int variant) { PaintCity(canvas, rng, variant, StreetFor(variant)); }

// Works like PaintSkyline but with its own table, again for variants from 0 up; the shops still
// take their glass from StreetFor.
void PaintPackSkyline(Canvas& canvas, Rng& rng, int variant) {
  // The pack's own streets: sunny pastels, a coral and teal sunset and a violet dusk of neon windows.
  static const std::vector<Street> streets = {
      {TimeOfDay::kDay,
       {Hex(0xf8bbd0), Hex(0xb2ebf2), Hex(0xfff59d), Hex(0xc5e1a5), Hex(0xd1c4e9), Hex(0xffccbc)},
       Hex(0x5c7fa8),
       Hex(0xe3f2fd)},
      {TimeOfDay::kSunset,
       {Hex(0xff7043), Hex(0x26a69a), Hex(0xffca28), Hex(0xec407a), Hex(0x5c6bc0), Hex(0xd4e157)},
       Hex(0x3a2f5b),
       Hex(0xfff59d)},
      {TimeOfDay::kDusk,
       {Hex(0x7b1fa2), Hex(0x00838f), Hex(0xc2185b), Hex(0x3949ab), Hex(0x00897b), Hex(0x6a1b9a)},
       Hex(0x1a1238),
       Hex(0x84ffff)},
  };
  PaintCity(canvas, rng, variant, streets[static_cast<size_t>(variant % static_cast<int>(streets.size()))]);
}

}  // namespace assetgen::pictures
