/*
 * Paints the parts of a landscape straight onto the canvas, each in layers from back to front, so
 * the order of the drawing calls decides what stays visible. Ground shapes pass through height
 * lines: RollingLine and PeakLine make one y per pixel column, Shifted moves a line, and At and
 * PaintFields read it. Y grows downward, so a smaller value is higher ground. Chance comes from
 * the caller's Rng, and one more or one fewer draw changes everything painted after it.
 */
#include "tools/assetgen/pictures/Scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"

namespace assetgen::pictures {

void PaintSky(Canvas& canvas, const Sky& sky, float horizon, Vec sun, Rng& rng) {
  canvas.Fill(Paint::Linear({0, 0}, sky.top, {canvas.size().x * 0.15f, horizon}, sky.horizon));
  canvas.Glow(sun, canvas.size().x * 0.55f, sky.sun, 0.3f);
  // The rays and haze run a few rows past the horizon, but not past the canvas.
  const int rows = std::min(canvas.height(), static_cast<int>(horizon) + 8);
  const ValueNoise noise(rng.Next());
  const NoiseField light(noise, canvas.width(), rows, 240, 34, 4, 4);
  const NoiseField dark(noise, canvas.width(), rows, 330, 60, 3, 4);
  const Rgb bright = Lighter(sky.horizon, 0.65f), deep = Mix(sky.top, Darker(sky.horizon, 0.2f), 0.5f);
  // Soft rays from the sun turn slowly across the whole sky.
  const float rays = static_cast<float>(rng.Int(9, 15)), phase = rng.Range(0, 2 * kPi);
  // The ray count must be whole: the angle from atan2 jumps by a full turn on the left of the sun,
  // and only a whole number of waves matches up there without a seam. Squaring the wave narrows
  // the rays. The bright patches are blended last, so they lie over the dark ones.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      const float ray = 0.5f + 0.5f * std::cos(rays * std::atan2(fy - sun.y, fx - sun.x) + phase);
      canvas.Blend(x, y, sky.sun, 0.12f * ray * ray);
      canvas.Blend(x, y, deep, 0.3f * Smooth(0.55f, 0.8f, dark.At(fx, fy)));
      canvas.Blend(x, y, bright, 0.45f * Smooth(0.52f, 0.8f, light.At(fx, fy)));
    }
}

// The glow goes first so that the disc covers its middle. The highlight sits up and to the left of
// the centre, 30 pixels each way for a radius of 100.
void PaintSun(Canvas& canvas, Vec at, float radius, Rgb colour) {
  canvas.Glow(at, radius * 3.2f, Lighter(colour, 0.5f), 0.5f);
  canvas.Circle(at, radius,
                Paint::Radial(at - Vec{radius * 0.3f, radius * 0.3f}, radius * 1.3f, Lighter(colour, 0.6f), colour));
}

void PaintClouds(Canvas& canvas, Rng& rng, float yFrom, float yTo, Rgb colour, Rgb shade) {
  // A cloud, or a small one under a flock of birds, in every cell of the sky, and a few small
  // clouds between them.
  for (const Vec& at : CellSpots(canvas.size(), yFrom, yTo, 45, rng)) {
    if (rng.Chance(0.85f))
      PaintCloud(canvas, at, rng.Range(0.5f, 0.9f), colour, shade, rng);
    else {
      // The cloud is lowered by 30 while the birds stay between 50 above the spot and the spot
      // itself, which keeps the flock mostly over the cloud.
      PaintCloud(canvas, at + Vec{0, 30}, rng.Range(0.3f, 0.4f), colour, shade, rng);
      PaintBirds(canvas, rng, rng.Int(3, 6), at - Vec{60, 50}, at + Vec{60, 0}, Darker(shade, 0.6f));
    }
  }
  // These come after the cells, so they can overlap the clouds and birds already there.
  for (int k = 0; k < 4; ++k)
    PaintCloud(canvas, {rng.Range(0, canvas.size().x), rng.Range(yFrom, yTo)}, rng.Range(0.25f, 0.4f), colour, shade,
               rng);
}

// Makes a row of overlapping round puffs on a rounded bar. Positions and radii are stored first
// because each puff is drawn twice, once as shade and once as body.
void PaintCloud(Canvas& canvas, Vec centre, float scale, Rgb colour, Rgb shade, Rng& rng) {
  const int puffs = rng.Int(4, 8);
  const float halfWidth = 60 * scale + 10 * static_cast<float>(puffs) * scale;
  std::vector<Vec> at;
  std::vector<float> radius;
  for (int p = 0; p < puffs; ++p) {
    // t runs across the cloud from left to right within -1 to 1: four puffs get -0.75, -0.25, 0.25
    // and 0.75. The radius factor falls from 1.25 in the middle to about 0.94 at 0.75, so the
    // cloud tapers towards its ends.
    const float t = (static_cast<float>(p) + 0.5f) / static_cast<float>(puffs) * 2 - 1;
    const float r = scale * rng.Range(26, 46) * (1.25f - 0.55f * t * t);
    at.push_back({centre.x + t * halfWidth, centre.y - r * 0.45f + rng.Range(-6, 6) * scale});
    radius.push_back(r);
  }
  // All the shade is laid before any body, or one puff's shadow would darken its neighbour.
  for (size_t p = 0; p < at.size(); ++p) canvas.Circle(at[p] + Vec{6, 8} * scale, radius[p], shade, 0.55f);
  canvas.Box(centre + Vec{0, 4}, halfWidth + 8 * scale, 18 * scale, 0, 16 * scale, shade, 0.55f);
  // One gradient spans the whole cloud, so puffs and bar share the same tone at the same height
  // and merge into one shape.
  const Paint body = Paint::Linear(centre - Vec{0, 70 * scale}, Lighter(colour, 0.6f), centre + Vec{0, 16 * scale},
                                   Mix(colour, shade, 0.5f));
  for (size_t p = 0; p < at.size(); ++p) canvas.Circle(at[p], radius[p], body);
  canvas.Box(centre, halfWidth, 16 * scale, 0, 15 * scale, body);
}

// Each wing is an arc of radius span, centred one span to the side of the bird, so a bird is
// nearly four spans wide: about 38 pixels for a span of 10.
void PaintBirds(Canvas& canvas, Rng& rng, int count, Vec lo, Vec hi, Rgb colour) {
  for (int k = 0; k < count; ++k) {
    const Vec at{rng.Range(lo.x, hi.x), rng.Range(lo.y, hi.y)};
    const float span = rng.Range(9, 17);
    canvas.Arc(at - Vec{span, 0}, span, kPi * 1.15f, kPi * 1.85f, 2.6f, colour);
    canvas.Arc(at + Vec{span, 0}, span, kPi * 1.15f, kPi * 1.85f, 2.6f, colour);
  }
}

// The two angle ranges mirror each other, so both must change together. The line width is held at
// 2 or more, which takes effect for spans below 12.5.
void PaintGull(Canvas& canvas, Vec at, float span, Rgb colour) {
  canvas.Arc(at - Vec{span, 0}, span, kPi * 1.2f, kPi * 1.9f, std::max(2.f, span * 0.16f), colour);
  canvas.Arc(at + Vec{span, 0}, span, kPi * 1.1f, kPi * 1.8f, std::max(2.f, span * 0.16f), colour);
}

// Adds a main wave, a shorter one and a longer one, each with a random phase. The weights sum to
// 1.1, so the line can stray slightly beyond the amplitude: base 300 with amplitude 40 stays
// within 256 to 344.
std::vector<float> RollingLine(int width, float base, float amplitude, float wavelength, Rng& rng) {
  const float p1 = rng.Range(0, 2 * kPi), p2 = rng.Range(0, 2 * kPi), p3 = rng.Range(0, 2 * kPi);
  const float w1 = wavelength * rng.Range(0.8f, 1.2f), w2 = wavelength * rng.Range(0.4f, 0.6f);
  const float w3 = wavelength * rng.Range(1.8f, 2.6f);
  std::vector<float> line(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) {
    const float fx = static_cast<float>(x);
    line[static_cast<size_t>(x)] =
        base + amplitude * (0.55f * std::sin(2 * kPi * fx / w1 + p1) + 0.2f * std::sin(2 * kPi * fx / w2 + p2) +
                            0.35f * std::sin(2 * kPi * fx / w3 + p3));
  }
  return line;
}

std::vector<float> PeakLine(int width, float base, float amplitude, float wavelength, Rng& rng) {
  const ValueNoise noise(rng.Next());
  std::vector<float> line(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) {
    const float fx = static_cast<float>(x) / wavelength;
    // Folded noise makes ridges with sharp tops.
    float ridge = 0, weight = 1, total = 0;
    // Each octave doubles the frequency and reads its own row of the noise, so the layers do not
    // line up at x = 0. The fold peaks sharply where the noise crosses 0.5.
    for (int o = 0; o < 5; ++o) {
      ridge += weight * (1 - std::abs(2 * noise.At(fx * static_cast<float>(1 << o), static_cast<float>(o) * 7.7f) - 1));
      total += weight;
      weight *= 0.48f;
    }
    // Dividing by the total weight makes the result independent of the number of octaves. A ratio
    // of 0.75 with amplitude 100 puts the crest 50 pixels above base.
    line[static_cast<size_t>(x)] = base - amplitude * (ridge / total - 0.5f) * 2;
  }
  return line;
}

// Works on a copy and leaves the given line as it was; a positive dy moves it down.
std::vector<float> Shifted(const std::vector<float>& line, float dy) {
  std::vector<float> out = line;
  for (float& y : out) y += dy;
  return out;
}

// Columns outside the line read its nearest end, which PaintFields relies on for hedges that start
// left of the canvas.
float At(const std::vector<float>& line, float x) {
  if (line.empty()) return 0;
  const int i = std::clamp(static_cast<int>(x), 0, static_cast<int>(line.size()) - 1);
  return line[static_cast<size_t>(i)];
}

// The line needs a value for every canvas column, since the fill indexes it directly, and crops
// must not be empty.
void PaintFields(Canvas& canvas, const std::vector<float>& line, float depth, const std::vector<Rgb>& crops, Rng& rng) {
  struct Field {
    float cut;  // where its left hedge meets the crest
    Rgb colour;
    float rows;  // period of its rows, 0 for none
  };
  std::vector<Field> fields;
  const float slant = rng.Range(-0.8f, 0.8f);
  // Fields start and end about 200 pixels outside the canvas, since the slant carries hedges
  // sideways: up to 0.8 pixels per row, or 200 over a depth of 250.
  for (float x = -200; x < canvas.size().x + 200; x += rng.Range(110, 240))
    fields.push_back({x, Vary(rng.Pick(crops), rng, 0.12f), rng.Chance(0.5f) ? rng.Range(9, 16) : 0});
  for (int x = 0; x < canvas.width(); ++x) {
    const float top = line[static_cast<size_t>(x)];
    const int y0 = std::max(0, static_cast<int>(top) + 1);
    const int y1 = std::min(canvas.height() - 1, static_cast<int>(top + depth));
    for (int y = y0; y <= y1; ++y) {
      const float down = static_cast<float>(y) - top;
      // Finds the last field whose slanted left hedge lies left of this pixel, which needs the
      // cuts in rising order. With cuts -200, 0 and 150, slant 0.5 and 100 rows down, the hedges
      // stand at -150, 50 and 200, so x = 120 belongs to the second field.
      size_t k = 0;
      while (k + 1 < fields.size() && fields[k + 1].cut + slant * down < static_cast<float>(x)) ++k;
      const Field& field = fields[k];
      Rgb c = Mix(field.colour, Lighter(field.colour, 0.25f), Clamp01(1 - down / 40) * 0.6f);
      if (field.rows > 0) c = c * (0.92f + 0.08f * std::sin(2 * kPi * down / field.rows));
      // Just under the crest, down is a fraction and serves as coverage, which smooths the edge: a
      // top of 300.25 gives row 301 an opacity of 0.75.
      canvas.Blend(x, y, c, Clamp01(down));
    }
  }
  // Hedges wait until all the fields are filled, or the fill would paint over them.
  for (const Field& field : fields) {
    const Vec from{field.cut, At(line, field.cut) + 2};
    const Vec to{field.cut + slant * depth, At(line, field.cut) + depth};
    canvas.Line(from, to, 4, Darker(field.colour, 0.45f), 0.8f);
    for (float t = 0.1f; t < 1; t += 0.22f)
      canvas.Circle(from + (to - from) * t, 6 + 4 * t, Darker(field.colour, 0.35f));
  }
}

// Size is the full height: for 100 the crown has radius 36 and its centre 64 above the foot. The
// trunk runs up to that centre and the crown then hides its upper part.
void PaintRoundTree(Canvas& canvas, Vec foot, float size, Rgb leaves, Rgb trunk) {
  const float r = size * 0.36f;
  const Vec crown = foot - Vec{0, size - r};
  canvas.Line(foot, crown, size * 0.1f, trunk);
  canvas.Circle(crown + Vec{r * 0.12f, r * 0.12f}, r, Darker(leaves, 0.25f));
  canvas.Circle(crown, r * 0.96f,
                Paint::Radial(crown - Vec{r * 0.4f, r * 0.45f}, r * 1.5f, Lighter(leaves, 0.3f), leaves));
  canvas.Circle(crown - Vec{r * 0.35f, r * 0.35f}, r * 0.22f, Lighter(leaves, 0.45f), 0.6f);
}

void PaintPine(Canvas& canvas, Vec foot, float size, Rgb leaves, Rgb trunk) {
  canvas.Line(foot, foot - Vec{0, size * 0.25f}, size * 0.08f, trunk);
  // Tiers go from the bottom up, each narrower and lighter and overlapping the one below. The tip
  // ends slightly above size, at 105 for a size of 100.
  for (int tier = 0; tier < 3; ++tier) {
    const float bottom = foot.y - size * (0.15f + 0.24f * static_cast<float>(tier));
    const float half = size * (0.32f - 0.07f * static_cast<float>(tier));
    const float top = bottom - size * 0.42f;
    const Rgb tone = Lighter(leaves, 0.08f * static_cast<float>(tier));
    canvas.Polygon(
        {{foot.x - half, bottom}, {foot.x, top}, {foot.x + half, bottom}},
        Paint::Linear({foot.x - half, top}, Lighter(tone, 0.2f), {foot.x + half, bottom}, Darker(tone, 0.2f)));
  }
}

// Size sets the scale, not the total height: with 100 the wall is 70 high and the roof peak stands
// 125 above the foot.
void PaintHouse(Canvas& canvas, Vec foot, float size, Rgb wall, Rgb roof, Rng& rng) {
  const float w = size * rng.Range(0.9f, 1.3f), h = size * 0.7f;
  canvas.Box(foot - Vec{0, h / 2}, w / 2, h / 2, 0, 1.5f,
             Paint::Linear(foot - Vec{w / 2, 0}, wall, foot + Vec{w / 2, 0}, Darker(wall, 0.15f)));
  canvas.Polygon(
      {{foot.x - w * 0.62f, foot.y - h}, {foot.x, foot.y - h - size * 0.55f}, {foot.x + w * 0.62f, foot.y - h}}, roof);
  canvas.Box(foot - Vec{w * 0.18f, h * 0.25f}, size * 0.1f, h * 0.25f, 0, 1, Darker(roof, 0.3f));
  // The negative x inside the subtraction puts this box right of the middle, opposite the dark
  // one.
  canvas.Box(foot - Vec{-w * 0.2f, h * 0.55f}, size * 0.12f, size * 0.11f, 0, 1, Hex(0xfff2a8));
}

}  // namespace assetgen::pictures
