/*
 * Paints six small cover scenes, each from back to front with later shapes hiding earlier ones.
 * Positions are written in tile units and multiplied by the scale from Unit, so a scene keeps its
 * layout at any canvas size of the same proportions. Wave supplies the edges of seas and hills,
 * and Star the outlines of stars. Covers that need chance make their own generator with a fixed
 * seed, so they take no variant and share no state.
 */
#include "tools/assetgen/pictures/PackCovers.h"

#include <cmath>

#include "tools/assetgen/pictures/BeachThings.h"
#include "tools/assetgen/pictures/Flora.h"
#include "tools/assetgen/pictures/Palettes.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen::pictures {

namespace {

// The covers are laid out in the tile's own pixels, 240 x 180; `u` scales them to the canvas.
float Unit(const Canvas& canvas) { return canvas.size().x / 240; }

// Gives one height per pixel column, in the form the bands take as their upper edge. The arguments
// are already in canvas pixels, and the wavelength must not be zero.
std::vector<float> Wave(const Canvas& canvas, float base, float amplitude, float wavelength, float phase) {
  std::vector<float> line(static_cast<size_t>(canvas.width()));
  for (int x = 0; x < canvas.width(); ++x)
    line[static_cast<size_t>(x)] = base + amplitude * std::sin(2 * kPi * static_cast<float>(x) / wavelength + phase);
  return line;
}

// Corners alternate between the full radius and the inner fraction of it, starting straight up.
// Five points make ten corners 36 degrees apart.
std::vector<Vec> Star(Vec at, float r, int points, float inner) {
  std::vector<Vec> corners;
  for (int k = 0; k < 2 * points; ++k)
    corners.push_back(
        Polar(at, k % 2 ? r * inner : r, -kPi / 2 + static_cast<float>(k) * kPi / static_cast<float>(points)));
  return corners;
}

}  // namespace

void PaintSeaCover(Canvas& canvas) {
  const float u = Unit(canvas);
  Rng rng(11);
  canvas.Fill(Paint::Linear({0, 0}, Hex(0x4aa3f0), {0, 90 * u}, Hex(0xbfeafc)));
  PaintSun(canvas, {178 * u, 38 * u}, 18 * u, Hex(0xffe36b));
  PaintCloud(canvas, {112 * u, 26 * u}, 0.22f * u, Hex(0xffffff), Hex(0xb3d9f2), rng);
  // Rows of waves, darker towards the horizon.
  const Rgb seas[] = {Hex(0x1e88e5), Hex(0x29a8e8), Hex(0x33c3e0), Hex(0x4dd8d8)};
  // Each sea fills everything below its crest, so the rows must go from the far one at 92 down to
  // the near one at 158. The phase step keeps the crests from lining up.
  for (int k = 0; k < 4; ++k) {
    const float base = (92 + 22 * static_cast<float>(k)) * u;
    const std::vector<float> crest = Wave(canvas, base, 4 * u, 46 * u, static_cast<float>(k) * 1.7f);
    canvas.Band(crest, {}, seas[k]);
    canvas.Band(crest, Shifted(crest, 2.2f * u), Hex(0xffffff), 0.85f);
  }
  // The lighthouse on its rock and a sailing boat in the middle.
  canvas.Ellipse({40 * u, 104 * u}, 34 * u, 16 * u, 0, Hex(0x8d7b6e));
  canvas.Ellipse({34 * u, 98 * u}, 20 * u, 8 * u, 0, Hex(0x8bc34a));
  // Five sections of 11 units rise from 96 to 41. Each one's top width equals the next one's
  // bottom width, 8.1 after the first, so the sides run straight.
  for (int k = 0; k < 5; ++k) {
    const float y0 = (96 - 11 * static_cast<float>(k)) * u, y1 = y0 - 11 * u;
    const float w0 = (9 - 0.9f * static_cast<float>(k)) * u, w1 = w0 - 0.9f * u;
    canvas.Polygon({{34 * u - w0, y0}, {34 * u + w0, y0}, {34 * u + w1, y1}, {34 * u - w1, y1}},
                   k % 2 ? Hex(0xe53935) : Hex(0xffffff));
  }
  canvas.Glow({34 * u, 36 * u}, 22 * u, Hex(0xfff59d), 0.6f);
  // The lamp room spans 33 to 41, filling the space between the tower's top and the roof.
  canvas.Box({34 * u, 37 * u}, 5 * u, 4 * u, 0, 1 * u, Hex(0xfff7c2));
  canvas.Polygon({{27 * u, 33 * u}, {34 * u, 24 * u}, {41 * u, 33 * u}}, Hex(0xe53935));
  PaintSailboat(canvas, {136 * u, 118 * u}, 62 * u, rng);
  PaintGull(canvas, {82 * u, 50 * u}, 6 * u, Hex(0x37474f));
  PaintGull(canvas, {146 * u, 56 * u}, 4.5f * u, Hex(0x37474f));
}

void PaintNightCover(Canvas& canvas) {
  const float u = Unit(canvas);
  Rng rng(23);
  canvas.Fill(Paint::Linear({0, 0}, Hex(0x141a5a), {0, 150 * u}, Hex(0x6a4aa8)));
  for (int k = 0; k < 90; ++k)
    canvas.Circle({rng.Range(0, 240 * u), rng.Range(0, 130 * u)}, rng.Range(0.3f, 0.8f) * u, Hex(0xfff8e1),
                  rng.Range(0.5f, 1));
  // These spots are in tile units and are scaled where they are used, unlike the moon and the
  // burst below, which are scaled at once.
  for (const Vec at : {Vec{30, 30}, Vec{112, 20}, Vec{150, 62}, Vec{86, 58}}) {
    canvas.Glow(at * u, 9 * u, Hex(0xffffff), 0.5f);
    canvas.Polygon(Star(at * u, 5 * u, 4, 0.25f), Hex(0xffffff));
  }
  // A crescent moon.
  const Vec moon{190 * u, 44 * u};
  canvas.Glow(moon, 60 * u, Hex(0xd1c4e9), 0.45f);
  canvas.Cover(
      moon - Vec{28 * u, 28 * u}, moon + Vec{28 * u, 28 * u}, Paint::Radial(moon, 26 * u, Hex(0xfffbe6), Hex(0xffe08a)),
      1, [&](Vec p) {
        // Cuts a smaller disc out of the moon, as distances are negative inside. The moon's centre
        // is about 13.9 units from the cut's centre and within its 22, so it falls in the dark
        // part.
        return std::max(CircleDistance(p, moon, 26 * u), -CircleDistance(p, moon + Vec{12 * u, -7 * u}, 22 * u));
      });
  // A firework over the hills.
  const Vec burst{64 * u, 70 * u};
  canvas.Glow(burst, 34 * u, Hex(0xff80ab), 0.4f);
  // Sixteen rays at 22.5 degrees in alternating colours. They start 6 units out to leave the
  // middle open, with a spark just past each tip.
  for (int k = 0; k < 16; ++k) {
    const float a = static_cast<float>(k) * kPi / 8;
    canvas.Line(Polar(burst, 6 * u, a), Polar(burst, 24 * u, a), 1.4f * u, k % 2 ? Hex(0xffd54f) : Hex(0xff5c8a));
    canvas.Circle(Polar(burst, 26 * u, a), 1.8f * u, Hex(0xffffff));
  }
  // Dark hills, pines and a cabin with lit windows.
  canvas.Band(Wave(canvas, 128 * u, 8 * u, 200 * u, 0.5f), {}, Hex(0x2e2a6a));
  canvas.Band(Wave(canvas, 148 * u, 6 * u, 150 * u, 2.5f), {}, Hex(0x1b2448));
  // The pines stand near both edges and leave the middle to the cabin.
  for (const float x : {16.f, 34.f, 214.f, 230.f})
    PaintPine(canvas, {x * u, 152 * u}, 34 * u, Hex(0x163a3a), Hex(0x102020));
  const Vec cabin{132 * u, 150 * u};
  canvas.Box(cabin - Vec{0, 9 * u}, 16 * u, 9 * u, 0, 1 * u, Hex(0x3e2a3a));
  // The eaves are 17 units up and the walls reach 18, so the two overlap.
  canvas.Polygon({cabin + Vec{-21 * u, -17 * u}, cabin + Vec{0, -31 * u}, cabin + Vec{21 * u, -17 * u}}, Hex(0x2a1c2e));
  for (const float dx : {-7.f, 7.f}) {
    canvas.Glow(cabin + Vec{dx * u, -10 * u}, 14 * u, Hex(0xffc86b), 0.5f);
    canvas.Box(cabin + Vec{dx * u, -10 * u}, 3.2f * u, 3 * u, 0, 0.5f * u, Hex(0xffd98a));
  }
}

void PaintGardensCover(Canvas& canvas) {
  const float u = Unit(canvas);
  Rng rng(37);
  canvas.Fill(Paint::Radial({120 * u, 70 * u}, 170 * u, Hex(0xe8fbd8), Hex(0x8fd48a)));
  // Leaf positions run to 190, below the bottom edge at 180, so some leaves enter from outside the
  // picture.
  for (int k = 0; k < 14; ++k)
    PaintLeaf(canvas, {rng.Range(0, 240 * u), rng.Range(100 * u, 190 * u)}, rng.Range(30, 48) * u,
              rng.Range(-kPi * 0.9f, -kPi * 0.1f), Vary(Hex(0x43a047), rng, 0.15f));
  // Three big blooms on their stems, a bud and a butterfly.
  canvas.Line({62 * u, 96 * u}, {70 * u, 180 * u}, 4 * u, Hex(0x388e3c));
  // The stems reach the bottom edge and are painted before the blooms, which cover their upper
  // ends.
  canvas.Line({124 * u, 78 * u}, {120 * u, 180 * u}, 4 * u, Hex(0x388e3c));
  canvas.Line({186 * u, 104 * u}, {178 * u, 180 * u}, 4 * u, Hex(0x388e3c));
  PaintLeaf(canvas, {121 * u, 140 * u}, 36 * u, -0.5f, Hex(0x66bb6a));
  PaintLeaf(canvas, {68 * u, 150 * u}, 30 * u, kPi + 0.5f, Hex(0x66bb6a));
  PaintFlower(canvas, {62 * u, 92 * u}, 34 * u, Hex(0xff4f7b), rng);
  PaintDaisy(canvas, {124 * u, 70 * u}, 40 * u, Hex(0xffffff), Hex(0xffb300), rng);
  PaintTulip(canvas, {186 * u, 100 * u}, 30 * u, Hex(0xffa726));
  PaintButterfly(canvas, {196 * u, 40 * u}, 18 * u, Hex(0x7e57c2), rng);
  for (const Vec at : {Vec{22, 60}, Vec{96, 130}, Vec{216, 148}})
    PaintFlower(canvas, at * u, 10 * u, Hex(0xffd54f), rng);
}

void PaintCitiesCover(Canvas& canvas) {
  const float u = Unit(canvas);
  Rng rng(41);
  canvas.Fill(Paint::Linear({0, 0}, Hex(0x3a8ee6), {0, 130 * u}, Hex(0xc2ebfc)));
  PaintSun(canvas, {200 * u, 30 * u}, 14 * u, Hex(0xfff08a));
  PaintCloud(canvas, {52 * u, 30 * u}, 0.2f * u, Hex(0xffffff), Hex(0xb3d9f2), rng);
  // Pale towers behind, then a row of tall gabled houses in bright colours.
  for (const Vec tower : {Vec{30, 58}, Vec{78, 40}, Vec{168, 50}, Vec{214, 66}})
    canvas.Box({tower.x * u, (tower.y + 140) / 2 * u}, 14 * u, (140 - tower.y) / 2 * u, 0, 1 * u, Hex(0xa9c8e8));
  // Walls and heights are matched by index, and six houses of 40 units fill the width of 240.
  // Adding a house means changing both lists, the width and the loops.
  const Rgb walls[] = {Hex(0xef5350), Hex(0xffca28), Hex(0x42a5f5), Hex(0x66bb6a), Hex(0xab47bc), Hex(0xff7043)};
  const float heights[] = {66, 84, 74, 92, 70, 80};
  for (int k = 0; k < 6; ++k) {
    const float x0 = (static_cast<float>(k) * 40) * u, x1 = x0 + 40 * u, mid = (x0 + x1) / 2;
    // Heights are measured up from the quay at 146, so a height of 66 puts the eaves at 80.
    const float top = (146 - heights[k]) * u;
    canvas.Box({mid, (top + 146 * u) / 2}, 20 * u, (146 * u - top) / 2, 0, 0, walls[k]);
    // Odd houses get a pointed gable, even ones three steps with half widths 20, 14 and 8. The
    // steps are 6 apart but 6.4 tall, and the pointed gable dips a pixel into the wall, so no seam
    // shows.
    if (k % 2)
      canvas.Polygon({{x0, top + 1}, {mid, top - 20 * u}, {x1, top + 1}}, walls[k]);
    else
      for (int s = 0; s < 3; ++s)
        canvas.Box({mid, top - (static_cast<float>(s) + 0.5f) * 6 * u}, (20 - 6 * static_cast<float>(s)) * u, 3.2f * u,
                   0, 0, walls[k]);
    canvas.Line({x0, top}, {x0, 146 * u}, 0.6f * u, Hex(0x000000), 0.2f);
    // The number of window rows follows the height: eaves at 80 give rows at 90, 107 and 124,
    // while eaves at 54 give four. Stopping before 128 keeps the rows off the ground.
    for (float y = top + 10 * u; y < 128 * u; y += 17 * u)
      for (const float dx : {-9.f, 9.f}) {
        canvas.Box({mid + dx * u, y}, 5 * u, 6 * u, 0, 0.8f * u, Hex(0xffffff));
        canvas.Box({mid + dx * u, y}, 3.8f * u, 4.8f * u, 0, 0.5f * u, Hex(0x3d5a80));
      }
    canvas.Box({mid, 139 * u}, 5 * u, 7 * u, 0, 1 * u, Darker(walls[k], 0.45f));
  }
  // The quay and the canal with the houses' colours in it.
  canvas.Box({120 * u, 149 * u}, 120 * u, 3 * u, 0, 0, Hex(0x8d6e63));
  canvas.Box({120 * u, 166 * u}, 120 * u, 14 * u, 0, 0, Hex(0x2a7fa8));
  // Three dashes in each house's own colour lie below it. The middle one is shifted 8 units for a
  // ripple and still ends at 38, within the house's 40.
  for (int k = 0; k < 6; ++k)
    for (int r = 0; r < 3; ++r)
      canvas.Line(
          {(static_cast<float>(k) * 40 + 6 + 8 * static_cast<float>(r % 2)) * u, (158 + 7 * static_cast<float>(r)) * u},
          {(static_cast<float>(k) * 40 + 30 + 8 * static_cast<float>(r % 2)) * u,
           (158 + 7 * static_cast<float>(r)) * u},
          1.6f * u, Lighter(walls[k], 0.2f), 0.8f);
}

void PaintMountainsCover(Canvas& canvas) {
  const float u = Unit(canvas);
  Rng rng(53);
  canvas.Fill(Paint::Linear({0, 0}, Hex(0x4aa3f0), {0, 110 * u}, Hex(0xd5f0ff)));
  PaintSun(canvas, {42 * u, 32 * u}, 13 * u, Hex(0xfff08a));
  PaintCloud(canvas, {190 * u, 28 * u}, 0.2f * u, Hex(0xffffff), Hex(0xb3d9f2), rng);
  // A big peak with its snow cap between two smaller ones, each lit on the left.
  struct Peak {
    float x, top, half;
    Rgb lit, shade;
  };
  // The big peak is last in the list because the loop paints in order and it has to overlap the
  // other two.
  const Peak peaks[] = {{50, 70, 70, Hex(0x9fb0d8), Hex(0x7486b8)},
                        {196, 62, 72, Hex(0x9fb0d8), Hex(0x7486b8)},
                        {124, 26, 90, Hex(0x8094c8), Hex(0x5b6ea8)}};
  for (const Peak& p : peaks) {
    const Vec apex{p.x * u, p.top * u};
    const float base = 140 * u, half = p.half * u;
    canvas.Polygon({apex, {apex.x - half, base}, {apex.x, base}}, p.lit);
    canvas.Polygon({apex, {apex.x + half, base}, {apex.x, base}}, p.shade);
    // Scaling drop and half width by the same factor puts the cap's outer corners exactly on the
    // slopes. For the big peak that is about 36.5 down and 28.8 across; the points between make
    // the ragged snow line.
    const float cap = 0.32f, dy = (base - apex.y) * cap, dx = half * cap;
    canvas.Polygon({apex,
                    {apex.x + dx, apex.y + dy},
                    {apex.x + dx * 0.4f, apex.y + dy * 0.8f},
                    {apex.x, apex.y + dy},
                    {apex.x - dx * 0.45f, apex.y + dy * 0.78f},
                    {apex.x - dx, apex.y + dy}},
                   Hex(0xffffff));
  }
  // This hill's crest stays above 140, where the peaks end, and so hides their flat feet.
  canvas.Band(Wave(canvas, 132 * u, 5 * u, 180 * u, 1), {}, Hex(0x7ccf5a));
  canvas.Band(Wave(canvas, 152 * u, 4 * u, 140 * u, 3), {}, Hex(0x5fb84a));
  // The remainder by 3 sets the pines 0, 4 or 8 units lower, so they do not stand in a straight
  // row: 204 stays at 150 and 14 goes to 158.
  for (const float x : {14.f, 28.f, 40.f, 204.f, 218.f, 232.f})
    PaintPine(canvas, {x * u, (150 + static_cast<float>(static_cast<int>(x) % 3) * 4) * u}, 34 * u, Hex(0x2e7d4a),
              Hex(0x4e342e));
  // A gondola on its cable up the big peak.
  canvas.Line({-4 * u, 86 * u}, {124 * u, 36 * u}, 1 * u, Hex(0x263238));
  // The point lies on the cable: 80 of its 128 units across, it has climbed about 31 from 86.
  // Moving the cable means working this out again.
  const Vec hang{76 * u, 55 * u};
  canvas.Line(hang, hang + Vec{0, 8 * u}, 1 * u, Hex(0x37474f));
  canvas.Box(hang + Vec{0, 15 * u}, 9 * u, 7.5f * u, 0, 2 * u, Hex(0xe53935));
  canvas.Box(hang + Vec{0, 13.5f * u}, 6.5f * u, 3 * u, 0, 1 * u, Hex(0xe1f5fe));
}

// Uses no random numbers; motif and colours follow from the square's number alone. The swatch must
// hold at least five colours.
void PaintPatternsCover(Canvas& canvas) {
  const float u = Unit(canvas);
  const Swatch& swatch = Swatches()[0];
  canvas.Fill(Hex(0x3d3a4f));
  // A patchwork of three rows of four bold motifs.
  const float half = 27 * u;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      // Squares 54 wide at a spacing of 58 leave gaps of 4 units, and the outer ones end 6 units
      // from the sides.
      const Vec at{(33 + 58 * static_cast<float>(c)) * u, (32 + 58 * static_cast<float>(r)) * u};
      const int k = r * 4 + c;
      // The print is two places after the ground among five colours, so the two never share an
      // entry: square 4 uses 4 and 1.
      const Rgb ground = swatch[static_cast<size_t>(k % 5)], print = swatch[static_cast<size_t>((k + 2) % 5)];
      canvas.Box(at, half, half, 0, 3 * u, ground);
      // Twelve squares show the six motifs twice, with different colours the second time: square 0
      // uses entries 0 and 2, square 6 uses 1 and 3.
      switch (k % 6) {
        case 0:
          canvas.Polygon(Star(at, 20 * u, 5, 0.45f), print);
          break;
        case 1:
          for (int s = -1; s <= 1; ++s)
            canvas.Box(at + Vec{static_cast<float>(s) * 16 * u, 0}, 4.5f * u, half, 0, 0, print);
          break;
        case 2:
          canvas.Circle(at, 18 * u, print);
          canvas.Circle(at, 10 * u, ground);
          canvas.Circle(at, 4 * u, print);
          break;
        case 3:
          canvas.Polygon({at + Vec{-half, -half}, at + Vec{half, -half}, at + Vec{half, half}}, print);
          break;
        case 4:
          for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
              canvas.Circle(at + Vec{static_cast<float>(x), static_cast<float>(y)} * (16 * u), 5 * u, print);
          break;
        default:
          // Turned by an eighth, the square's corners reach about 22.6 units, still inside the
          // patch's 27.
          canvas.Box(at, 16 * u, 16 * u, kPi / 4, 0, print);
          canvas.Box(at, 7 * u, 7 * u, kPi / 4, 0, ground);
          break;
      }
    }
}

}  // namespace assetgen::pictures
