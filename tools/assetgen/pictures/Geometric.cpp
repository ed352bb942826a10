// Geometric art: a stained-glass window with a rose in the middle, squares of concentric rings,
// bent stripes with round windows of stripes
// turned the other way, and tangram squares of seven pieces each.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/Noise.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Palettes.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// Brings any integer, negative ones included, into 0 to n - 1. Since % keeps the sign, Wrap(-1, 5)
// first gives -1, then 4 after adding n. n must not be 0, so callers need a swatch with at least
// one colour.
size_t Wrap(int i, size_t n) {
  return static_cast<size_t>(((i % static_cast<int>(n)) + static_cast<int>(n)) % static_cast<int>(n));
}

// Each pixel gets a glass colour and its distance to the nearest pane edge, and that distance
// alone decides between lead and glass. Outside the rose, the panes are the areas closest to
// scattered sites, one site per grid cell.
void PaintStainedGlass(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  const float spacing = 96, lead = 3.5f;
  // The extra column and row cover the cut-off cells at the far edges: a width of 1000 gives 10 +
  // 1 columns, and the pixel at 999.5 falls in column 10.
  const int columns = static_cast<int>(canvas.size().x / spacing) + 1,
            rows = static_cast<int>(canvas.size().y / spacing) + 1;
  std::vector<Vec> sites;
  std::vector<Rgb> colours;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // A site stays within the middle 0.8 of its own cell, which is what lets the search below
      // look only at nearby cells. Sites and colours are filled row by row, so both are indexed by
      // r * columns + c.
      sites.push_back({(static_cast<float>(c) + rng.Range(0.1f, 0.9f)) * spacing,
                       (static_cast<float>(r) + rng.Range(0.1f, 0.9f)) * spacing});
      colours.push_back(Vary(rng.Pick(swatch), rng, 0.12f));
    }
  const Vec rose{rng.Range(canvas.size().x * 0.35f, canvas.size().x * 0.65f),
                 rng.Range(canvas.size().y * 0.35f, canvas.size().y * 0.65f)};
  const float roseRadius = rng.Range(230, 300), ringWidth = roseRadius / 4;
  const ValueNoise noise(rng.Next());
  const NoiseField ripple(noise, canvas.width(), canvas.height(), 40, 120, 3, 4);
  const Rgb leadColour = Hex(0x2b2833);
  // The count is 8, 10 or 12. It has to be even, so that the two alternating colours of a ring
  // still alternate where the circle closes.
  const int petals = 2 * rng.Int(4, 7);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float d = Length(p - rose);
      Rgb glass;
      float edge;
      if (d < roseRadius) {
        // Inside the rose: rings of petals, symmetric, twice as many petals in each ring outwards.
        const int ring = static_cast<int>(d / ringWidth);
        // With 8 petals the four rings have 1, 8, 16 and 16 sectors, the innermost being an
        // undivided disc.
        const int count = ring == 0 ? 1 : petals * (ring >= 2 ? 2 : 1);
        // The angle is measured in turns, from 0 to 1. Odd rings are shifted by half a petal, so
        // their spokes do not line up with a plain division of the circle.
        const float a = std::atan2(p.y - rose.y, p.x - rose.x) / (2 * kPi) + 0.5f +
                        (ring % 2 ? 0.5f / static_cast<float>(count) : 0);
        const float sector = a * static_cast<float>(count);
        const float inSector = sector - std::floor(sector);
        const float radial =
            std::min(d - static_cast<float>(ring) * ringWidth, static_cast<float>(ring + 1) * ringWidth - d);
        // The fraction of a petal to its nearer side is turned into an arc length in pixels, so
        // spokes keep the same width at every radius. The inner disc has no spokes, and the huge
        // value leaves only the ring distance to count.
        const float angular =
            ring == 0 ? 1e9f : d * std::min(inSector, 1 - inSector) * 2 * kPi / static_cast<float>(count);
        edge = std::min(radial, angular);
        glass = swatch[Wrap(ring * 2 + static_cast<int>(std::floor(sector)) % 2, swatch.size())];
        glass = Mix(Lighter(glass, 0.3f), glass, Clamp01(edge / (ringWidth * 0.5f)));
      } else {
        const int gc = static_cast<int>(p.x / spacing), gr = static_cast<int>(p.y / spacing);
        float d1 = 1e9f, d2 = 1e9f;
        int best = 0;
        // Only the pixel's cell and its direct neighbours are searched, which keeps the cost per
        // pixel small. Clipping to the grid keeps k a valid index at the borders.
        for (int r = std::max(0, gr - 1); r <= std::min(rows - 1, gr + 1); ++r)
          for (int c = std::max(0, gc - 1); c <= std::min(columns - 1, gc + 1); ++c) {
            const int k = r * columns + c;
            const float dd = Length(p - sites[static_cast<size_t>(k)]);
            if (dd < d1) {
              // The former nearest site becomes the second nearest; without this step d2 would be
              // wrong whenever a closer site turns up late.
              d2 = d1;
              d1 = dd;
              best = k;
            } else if (dd < d2) {
              d2 = dd;
            }
          }
        // Half the difference is 0 where two sites are equally far and grows into the pane, so it
        // serves as a distance to the border. The second term draws the lead around the rose.
        edge = std::min((d2 - d1) / 2, d - roseRadius);
        glass = Mix(Lighter(colours[static_cast<size_t>(best)], 0.35f),
                    Darker(colours[static_cast<size_t>(best)], 0.1f), Clamp01(d1 / spacing * 1.3f));
      }
      glass = glass * (0.9f + 0.2f * ripple.At(p.x, p.y));
      // Up to 3.5 pixels from an edge is pure lead and beyond 4.5 pure glass; the pixel between
      // blends the two for a smooth outline.
      canvas.Set(x, y, Mix(leadColour, glass, Clamp01(edge - lead)));
    }
  // Light falling through from the upper left.
  canvas.Glow({0, 0}, canvas.size().x * 0.9f, Hex(0xffffff), 0.25f);
}

// Squares of concentric circles, each square with colours of its own.
void PaintRings(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  const float size = rng.Range(128, 150);
  canvas.Fill(Hex(0xfaf6ee));
  for (float y = 0; y < canvas.size().y; y += size)
    for (float x = 0; x < canvas.size().x; x += size) {
      const Vec c{x + size / 2 + rng.Range(-6, 6), y + size / 2 + rng.Range(-6, 6)};
      canvas.Box({x + size / 2, y + size / 2}, size / 2 - 2, size / 2 - 2, 0, 3, Vary(rng.Pick(swatch), rng, 0.1f));
      const int rings = rng.Int(3, 6);
      int last = -1;
      for (int k = 0; k < rings; ++k) {
        int pick = rng.Int(0, static_cast<int>(swatch.size()));
        // A repeated colour moves on to the next one, wrapping from the last to the first, so
        // adjoining rings differ in swatch entry. The starting value of -1 matches no pick.
        if (pick == last) pick = static_cast<int>(Wrap(pick + 1, swatch.size()));
        last = pick;
        // Circles are painted from the outside in. With four rings the radii are 1, 0.75, 0.5 and
        // 0.25 of 0.45 size, and the random factor is narrow enough that each stays smaller than
        // the one before it.
        const float r = size * 0.45f * (1 - static_cast<float>(k) / static_cast<float>(rings)) * rng.Range(0.9f, 1.05f);
        canvas.Circle(c + Vec{rng.Range(-3, 3), rng.Range(-3, 3)}, r,
                      Vary(swatch[static_cast<size_t>(pick)], rng, 0.08f));
      }
    }
}

// The picture is one function of position: a point's place along the stripe direction, bent by two
// waves, gives its band. Windows change only the direction and colour offset, so no separate
// shapes are painted.
void PaintStripes(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  const float angle = rng.Range(0.3f, 1.2f), width = rng.Range(38, 52), bend = rng.Range(40, 90),
              wavelength = rng.Range(260, 420);
  struct Window {
    Vec at;
    float radius;
  };
  std::vector<Window> windows;
  for (int k = 0, n = rng.Int(5, 8); k < n; ++k)
    windows.push_back({{rng.Range(0, canvas.size().x), rng.Range(0, canvas.size().y)}, rng.Range(80, 170)});
  const Vec dir{std::cos(angle), std::sin(angle)};
  canvas.Sample([&](Vec p) {
    Vec d = dir;
    int offset = 0;
    // The first window in the list that holds the point wins, so where windows overlap the earlier
    // one looks to lie on top, with its white rim of 10 pixels unbroken.
    for (const Window& window : windows) {
      const float r = Length(p - window.at);
      if (r < window.radius) {
        if (r > window.radius - 10) return Hex(0xffffff);
        // The direction is turned by a quarter, so stripes cross those outside, and the offset of
        // 3 shifts them along the swatch.
        d = Vec{-dir.y, dir.x};
        offset = 3;
        break;
      }
    }
    const float across = p.x * d.y - p.y * d.x;
    // Two bends of unrelated lengths, so the pattern never repeats within the picture.
    const float u = Dot(p, d) + bend * std::sin(across / wavelength * 2 * kPi) +
                    bend * 0.6f * std::sin(across / (wavelength * 1.618f) * 2 * kPi + 1.3f) + across * 0.15f;
    // Rounding down keeps bands equally wide on both sides of 0, where a plain cast would make the
    // one around 0 double. For u = -10 and a width of 40 the band is -1 and inBand 0.75; Wrap then
    // handles the negative index.
    const int band = static_cast<int>(std::floor(u / width)) + offset;
    const float inBand = u / width - std::floor(u / width);
    const Rgb c = swatch[Wrap(band, swatch.size())];
    return Mix(Lighter(c, 0.18f), c, inBand);
  });
}

void PaintTangrams(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  // The seven pieces of a square of side 1: two large triangles, a medium one, two small ones,
  // a square and a parallelogram.
  static const std::vector<std::vector<Vec>> pieces = {
      {{0, 0}, {0.5f, 0.5f}, {0, 1}},
      {{0, 1}, {0.5f, 0.5f}, {1, 1}},
      {{1, 0}, {1, 0.5f}, {0.5f, 0}},
      {{1, 1}, {1, 0.5f}, {0.75f, 0.75f}},
      {{0.5f, 0.5f}, {0.75f, 0.75f}, {1, 0.5f}, {0.75f, 0.25f}},
      {{0.5f, 0.5f}, {0.75f, 0.25f}, {0.25f, 0.25f}},
      {{0, 0}, {0.5f, 0}, {0.75f, 0.25f}, {0.25f, 0.25f}},
  };
  const float size = 224, gap = 4;
  canvas.Fill(Paint::Linear({0, 0}, Hex(0xfffaf0), canvas.size(), Hex(0xf1e6d6)));
  for (float y = 0; y < canvas.size().y; y += size)
    for (float x = 0; x < canvas.size().x; x += size) {
      // Four quarter turns with or without mirroring give eight layouts, and the pieces take
      // successive swatch colours starting at a random one.
      const int turn = rng.Int(0, 4);
      const bool mirror = rng.Chance(0.5f);
      const int first = rng.Int(0, static_cast<int>(swatch.size()));
      for (size_t k = 0; k < pieces.size(); ++k) {
        std::vector<Vec> shape;
        Vec centre{};
        for (Vec q : pieces[k]) {
          if (mirror) q.x = 1 - q.x;
          // Each pass is a quarter turn about the middle of the unit square, so the pieces stay
          // inside it: (1, 0) goes to (1, 1), then (0, 1), then (0, 0).
          for (int t = 0; t < turn; ++t) q = {1 - q.y, q.x};
          shape.push_back(Vec{x, y} + q * size);
          centre = centre + shape.back();
        }
        // The mean of the corners lies inside the piece, since all seven are convex, and anchors
        // both the gradient and the area to cover.
        centre = centre * (1 / static_cast<float>(shape.size()));
        const Rgb c = Vary(swatch[Wrap(first + static_cast<int>(k), swatch.size())], rng, 0.1f);
        // A box of one size each way always holds the whole piece, because piece and centre lie in
        // the same square. Adding the gap to the distance draws each edge in by 4 pixels, leaving
        // 8 between neighbours.
        canvas.Cover(centre - Vec{size, size}, centre + Vec{size, size},
                     Paint::Linear(centre - Vec{size * 0.3f, size * 0.3f}, Lighter(c, 0.2f),
                                   centre + Vec{size * 0.3f, size * 0.3f}, Darker(c, 0.12f)),
                     1, [&](Vec p) { return PolygonDistance(p, shape) + gap; });
      }
    }
}

void PaintGeometricIn(Canvas& canvas, Rng& rng, int variant, const Swatch& swatch) {
  switch (variant % 4) {
    case 0:
      PaintStainedGlass(canvas, swatch, rng);
      break;
    case 1:
      PaintRings(canvas, swatch, rng);
      break;
    case 2:
      PaintStripes(canvas, swatch, rng);
      break;
    default:
      PaintTangrams(canvas, swatch, rng);
      break;
  }
}

}  // namespace

void PaintGeometric(Canvas& canvas, Rng& rng, int variant) {
  // The draw adds 0 or 1, so a variant alternates between two neighbouring swatches: variant 2
  // gives 17 or 18 before the modulo. It comes before any painting, so it also shifts the numbers
  // the picture itself uses.
  const Swatch& swatch =
      Swatches()[static_cast<size_t>((variant * 7 + 3 + rng.Int(0, 2)) % static_cast<int>(Swatches().size()))];
  PaintGeometricIn(canvas, rng, variant, swatch);
}

// The swatch depends on the variant alone, with no draw: variants 0, 1 and 2 give 1, 4 and 7
// before the modulo.
void PaintPackGeometric(Canvas& canvas, Rng& rng, int variant) {
  PaintGeometricIn(canvas, rng, variant,
                   PackSwatches()[static_cast<size_t>((variant * 3 + 1) % static_cast<int>(PackSwatches().size()))]);
}

}  // namespace assetgen::pictures
