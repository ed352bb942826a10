// Abstract mosaics: pebble tiles set in grout with colours drifting across the picture, a low-poly
// pattern of facets over soft colour clouds, and painted ceramic tiles, each with its own motif.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Palettes.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// A colour that drifts smoothly over the picture through the swatch: soft blobs of the swatch's
// colours scattered over it, blended by their distance.
class ColourField {
 public:
  // The swatch must not be empty, as its size is the divisor. Colours are dealt out in turn: a
  // swatch of four gives its first two colours three blobs and the others two.
  ColourField(const Swatch& swatch, Vec size, Rng& rng) {
    // A blob of every swatch colour, more than one of some, spread over the whole picture.
    for (int k = 0; k < 10; ++k)
      blobs_.push_back({{rng.Range(0, size.x), rng.Range(0, size.y)},
                        rng.Range(240, 360),
                        Lighter(swatch[static_cast<size_t>(k) % swatch.size()], 0.12f)});
  }
  // A weighted mean of all the blob colours, so the result stays between them however many blobs
  // lie near the point.
  Rgb At(Vec p) const {
    Rgb sum{};
    float total = 0;
    for (const Blob& b : blobs_) {
      const float d = Length(p - b.at) / b.radius;
      // The weight falls off as a bell curve: 1 at the blob's middle, about 0.37 at half its
      // radius and 0.02 at the full radius. The tiny extra keeps the total above zero far from
      // every blob, where the division below would otherwise fail.
      const float weight = std::exp(-d * d * 4) + 1e-6f;
      sum = sum + b.colour * weight;
      total += weight;
    }
    return sum * (1 / total);
  }

 private:
  struct Blob {
    Vec at;
    float radius;
    Rgb colour;
  };
  // Filled by the constructor and only read afterwards, so the same point gives the same colour
  // for the whole picture.
  std::vector<Blob> blobs_;
};

// Scatters one site in each cell of a square grid, then gives every pixel to its nearest site.
// Where the two nearest sites are almost equally far, the pixel is grout.
void PaintPebbles(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  const float spacing = 58;
  // The two extra columns and rows put sites beyond the right and lower edges, so border pixels
  // have neighbours there. For 600 pixels, 600 / 58 gives 10, plus 2 makes 12 columns, while the
  // pixels themselves reach column 10.
  const int columns = static_cast<int>(canvas.size().x / spacing) + 2,
            rows = static_cast<int>(canvas.size().y / spacing) + 2;
  std::vector<Vec> sites;
  std::vector<Rgb> colours;
  const ColourField field(swatch, canvas.size(), rng);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // The margin of 0.15 on each side keeps sites in neighbouring columns at least 0.3 of a
      // cell, about 17 pixels, apart, so no pebble shrinks to a sliver.
      const Vec at{(static_cast<float>(c) + rng.Range(0.15f, 0.85f)) * spacing,
                   (static_cast<float>(r) + rng.Range(0.15f, 0.85f)) * spacing};
      // Sites and colours grow together, row by row. The pixel loop finds both at r * columns + c,
      // so each pass has to add exactly one to each list.
      sites.push_back(at);
      // Most tiles follow the drifting colour; one in five is a bright accent from the swatch.
      colours.push_back(rng.Chance(0.2f) ? rng.Pick(swatch) : Vary(field.At(at), rng, 0.18f));
    }
  const Rgb grout = Hex(0xf5efe6);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Vec p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const int gc = static_cast<int>(p.x / spacing), gr = static_cast<int>(p.y / spacing);
      float d1 = 1e9f, d2 = 1e9f;
      int best = 0;
      // Looks at the pixel's own cell and the ones around it, at most nine sites instead of the
      // full list, cut off at the borders of the grid.
      for (int r = std::max(0, gr - 1); r <= std::min(rows - 1, gr + 1); ++r)
        for (int c = std::max(0, gc - 1); c <= std::min(columns - 1, gc + 1); ++c) {
          const int k = r * columns + c;
          const float d = Length(p - sites[static_cast<size_t>(k)]);
          if (d < d1) {
            // The former nearest site becomes the second nearest. Without this step d2 would be
            // too large and the grout line would break up.
            d2 = d1;
            d1 = d;
            best = k;
          } else if (d < d2) {
            d2 = d;
          }
        }
      const float edge = (d2 - d1) / 2;  // distance to the border with the nearest neighbour
      // Lighter in the middle of the pebble and down to the plain colour at about 41 pixels from
      // the site, which makes it look domed.
      const Rgb tile = Mix(Lighter(colours[static_cast<size_t>(best)], 0.25f), colours[static_cast<size_t>(best)],
                           Clamp01(d1 / spacing * 1.4f));
      // Up to 2.5 pixels from the border is pure grout and from 3.5 on pure tile, so the joints
      // are about 5 pixels wide with a soft edge of one pixel.
      canvas.Set(x, y, Mix(grout, tile, Clamp01(edge - 2.5f)));
    }
}

// Shifts the corners of a square grid at random and splits each cell into two triangles.
// Neighbouring cells use the same stored corners, so the facets fit together.
void PaintFacets(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  const float spacing = 84;
  const int columns = static_cast<int>(canvas.size().x / spacing) + 2,
            rows = static_cast<int>(canvas.size().y / spacing) + 2;
  std::vector<Vec> points;
  // One more corner than cells each way. Moved back by half a cell, the outermost corners lie at
  // least 12 pixels outside the canvas even at full jitter, so no edge is left bare.
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c)
      points.push_back({(static_cast<float>(c) + rng.Range(-0.35f, 0.35f)) * spacing - spacing / 2,
                        (static_cast<float>(r) + rng.Range(-0.35f, 0.35f)) * spacing - spacing / 2});
  const ColourField field(swatch, canvas.size(), rng);
  auto point = [&](int r, int c) { return points[static_cast<size_t>(r * (columns + 1) + c)]; };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      // Picks which diagonal splits the cell, a to e or b to d, so that the pattern has no common
      // direction.
      const bool flip = rng.Chance(0.5f);
      const Vec a = point(r, c), b = point(r, c + 1), d = point(r + 1, c), e = point(r + 1, c + 1);
      const std::vector<std::vector<Vec>> halves = flip ? std::vector<std::vector<Vec>>{{a, b, e}, {a, e, d}}
                                                        : std::vector<std::vector<Vec>>{{a, b, d}, {b, e, d}};
      for (const auto& tri : halves) {
        const Vec centre = (tri[0] + tri[1] + tri[2]) * (1.f / 3);
        // The field gives the drift across the picture, and the strong variation on top sets
        // neighbouring facets apart.
        const Rgb colour = Vary(field.At(centre), rng, 0.3f);
        // Slightly fattened so that neighbouring facets meet without a seam.
        canvas.Cover({std::min({tri[0].x, tri[1].x, tri[2].x}), std::min({tri[0].y, tri[1].y, tri[2].y})},
                     {std::max({tri[0].x, tri[1].x, tri[2].x}), std::max({tri[0].y, tri[1].y, tri[2].y})},
                     Paint::Linear(tri[0], Lighter(colour, 0.12f), tri[2], Darker(colour, 0.08f)), 1,
                     [&](Vec p) { return PolygonDistance(p, tri) - 0.7f; });
      }
    }
  // A few bold circles float over the facets.
  for (int k = 0; k < 5; ++k) {
    const Vec at{rng.Range(0, canvas.size().x), rng.Range(0, canvas.size().y)};
    canvas.Ring(at, rng.Range(50, 140), rng.Range(8, 18), Hex(0xffffff), 0.55f);
  }
}

void PaintTileMotif(Canvas& canvas, Vec c, float half, const Swatch& swatch, Rng& rng) {
  const Rgb ground = rng.Pick(swatch);
  Rgb ink = rng.Pick(swatch), accent = rng.Pick(swatch);
  // Without this, picking the same swatch colour twice (distance 0) would make the motif vanish
  // into its tile. The ink then becomes three quarters white.
  if (Length(Vec{ink.r - ground.r, ink.g - ground.g}) < 0.2f) ink = Mix(ground, Hex(0xffffff), 0.75f);
  canvas.Box(c, half, half, 0, 6,
             Paint::Radial(c - Vec{half * 0.4f, half * 0.4f}, half * 2, Lighter(ground, 0.2f), Darker(ground, 0.1f)));
  // Drawn for every tile, though the nested squares and the corner arcs do not use it.
  const float turn = rng.Range(0, kPi / 2);
  switch (rng.Int(0, 5)) {
    case 0:  // rosette
      for (int k = 0; k < 8; ++k)
        canvas.Ellipse(Polar(c, half * 0.45f, turn + kPi * static_cast<float>(k) / 4), half * 0.32f, half * 0.13f,
                       turn + kPi * static_cast<float>(k) / 4, ink);
      canvas.Circle(c, half * 0.2f, accent);
      break;
    case 1:  // star
    {
      std::vector<Vec> star;
      // Sixteen points, alternately far out and close in, give a star with eight tips.
      for (int k = 0; k < 16; ++k)
        star.push_back(Polar(c, k % 2 ? half * 0.4f : half * 0.85f, turn + kPi * static_cast<float>(k) / 8));
      canvas.Polygon(star, ink);
      canvas.Circle(c, half * 0.25f, accent);
      break;
    }
    case 2:  // nested squares
      // The half sizes are 0.75, 0.53 and 0.31 of the tile's. The middle square stands on its
      // corner, and these reach 0.53 * 1.41, about 0.75, so they just touch the sides of the outer
      // one.
      for (int k = 0; k < 3; ++k)
        canvas.Box(c, half * (0.75f - 0.22f * static_cast<float>(k)), half * (0.75f - 0.22f * static_cast<float>(k)),
                   kPi / 4 * static_cast<float>(k % 2), 2, k % 2 ? accent : ink);
      break;
    case 3:  // four circles
      // The circles leave 0.5 - 0.3 = 0.2 free around the middle, just enough for the white dot of
      // 0.18.
      for (int k = 0; k < 4; ++k)
        canvas.Circle(Polar(c, half * 0.5f, turn + kPi / 2 * static_cast<float>(k)), half * 0.3f, k % 2 ? ink : accent);
      canvas.Circle(c, half * 0.18f, Hex(0xffffff));
      break;
    default:  // corner arcs
      for (int k = 0; k < 4; ++k) {
        // Turning the diagonal by quarter turns visits the four corners. The arc's angles turn
        // along with it, so each quarter circle faces the middle of the tile.
        const Vec corner = c + Rotate(Vec{half, half}, kPi / 2 * static_cast<float>(k));
        canvas.Arc(corner, half * 0.7f, kPi + kPi / 2 * static_cast<float>(k),
                   kPi * 1.5f + kPi / 2 * static_cast<float>(k), half * 0.16f, ink);
      }
      canvas.Circle(c, half * 0.3f, accent);
      break;
  }
}

// The fill shows through as grout: each tile is 104 pixels wide in a step of 112, which leaves 8
// between neighbours. The last row and column may run over the canvas edge.
void PaintCeramicTiles(Canvas& canvas, const Swatch& swatch, Rng& rng) {
  const float size = 112;
  canvas.Fill(Hex(0xf4ede1));
  for (float y = 0; y < canvas.size().y; y += size)
    for (float x = 0; x < canvas.size().x; x += size)
      PaintTileMotif(canvas, {x + size / 2, y + size / 2}, size / 2 - 4, swatch, rng);
}

// Shared by the level and the pack pictures, which differ only in how they choose the swatch. The
// variant picks the technique and comes round again after three.
void PaintMosaicIn(Canvas& canvas, Rng& rng, int variant, const Swatch& swatch) {
  switch (variant % 3) {
    case 0:
      PaintPebbles(canvas, swatch, rng);
      break;
    case 1:
      PaintFacets(canvas, swatch, rng);
      break;
    default:
      PaintCeramicTiles(canvas, swatch, rng);
      break;
  }
}

}  // namespace

// Takes its swatch partly at random, so this draw comes before all those of the painting itself.
// Steps of five keep consecutive variants from simply taking neighbouring swatches.
void PaintMosaic(Canvas& canvas, Rng& rng, int variant) {
  const Swatch& swatch =
      Swatches()[static_cast<size_t>((variant * 5 + rng.Int(0, 2)) % static_cast<int>(Swatches().size()))];
  PaintMosaicIn(canvas, rng, variant, swatch);
}

// Here the swatch follows from the variant alone: variant 0 takes entry 2 and variant 1 entry 7,
// wrapped to the number of swatches.
void PaintPackMosaic(Canvas& canvas, Rng& rng, int variant) {
  PaintMosaicIn(canvas, rng, variant,
                PackSwatches()[static_cast<size_t>((variant * 5 + 2) % static_cast<int>(PackSwatches().size()))]);
}

}  // namespace assetgen::pictures
