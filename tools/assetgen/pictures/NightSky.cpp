// A starry night: a glowing band of the galaxy or curtains of aurora, a moon over dark hills,
// a lit cabin among pines, a lake that mirrors the sky and fireflies in the grass.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"
#include "tools/assetgen/pictures/Themes.h"

namespace assetgen::pictures {

namespace {

// Besides lighting the galaxy, glow tints the moon's halo, the ripples and the crest of the near
// bank. The aurora runs from its own colour at the hem to auroraTop.
struct Night {
  Rgb top, horizon, glow, aurora, auroraTop;
};

// Wraps the variant round the table, so 5 gives entry 1; a negative one is not allowed. The
// entries are static, so the reference stays valid while the night is painted.
const Night& NightFor(int variant) {
  static const std::vector<Night> nights = {
      {Hex(0x0b1a4a), Hex(0x3b5ba8), Hex(0xb39ddb), Hex(0x4dff9a), Hex(0xd36bff)},
      {Hex(0x1a0f45), Hex(0x6a3d9a), Hex(0xff9ecf), Hex(0x5cf2d6), Hex(0x6f8bff)},
      {Hex(0x06233f), Hex(0x1f6f8b), Hex(0x9be7ff), Hex(0x7dff6b), Hex(0xff6bb5)},
      {Hex(0x140c36), Hex(0x4b2c7a), Hex(0xffc48a), Hex(0x6bffc8), Hex(0xffe066)},
  };
  return nights[static_cast<size_t>(variant % static_cast<int>(nights.size()))];
}

// The galaxy: a wide diagonal glow with dusty lanes and a thick sprinkle of faint stars.
void PaintMilkyWay(Canvas& canvas, const Night& night, float horizon, Rng& rng) {
  const ValueNoise noise(rng.Next());
  // Both fields read the same noise at different scales, broad for the dust and finer for the
  // lanes, so their shapes do not coincide. They cover just the rows above the horizon, the ones
  // the loop below visits.
  const NoiseField dust(noise, canvas.width(), static_cast<int>(horizon), 160, 90, 5, 4);
  const NoiseField lanes(noise, canvas.width(), static_cast<int>(horizon), 70, 40, 3, 4);
  // The angle is negative and y grows downwards, so the band climbs to the right.
  const float angle = rng.Range(-0.6f, -0.2f), offset = rng.Range(-80, 80);
  const Vec dir{std::cos(angle), std::sin(angle)};
  const Vec centre = canvas.size() * 0.5f + Vec{0, offset - 120};
  for (int y = 0; y < static_cast<int>(horizon); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Vec p{static_cast<float>(x), static_cast<float>(y)};
      const Vec d = p - centre;
      // The cross product with a unit direction is the distance from the band's middle line.
      const float across = std::abs(d.x * dir.y - d.y * dir.x);
      // A bell curve with a spread of 120 pixels: full on the middle line, about 0.61 at 120
      // pixels and 0.14 at 240.
      const float band = std::exp(-across * across / (2 * 120.f * 120.f));
      const float v = dust.At(p.x, p.y), lane = Smooth(0.55f, 0.75f, lanes.At(p.x, p.y));
      // Dust both whitens and thickens the glow, and a lane takes away at most 40 percent, so the
      // lanes look dim and never cut to bare sky.
      canvas.Blend(x, y, Mix(night.glow, Hex(0xffffff), v * 0.5f), band * (0.25f + 0.5f * v) * (1 - 0.4f * lane));
    }
}

// Curtains of light hanging from a wavy line, bright at their lower hem, streaked and fading up.
void PaintAurora(Canvas& canvas, const Night& night, float horizon, Rng& rng) {
  const ValueNoise noise(rng.Next());
  for (int curtain = 0; curtain < 2; ++curtain) {
    const std::vector<float> hem = RollingLine(canvas.width(), horizon * rng.Range(0.5f, 0.75f), 70, 700, rng);
    const float tall = rng.Range(180, 260);
    // Moves the second curtain to another stretch of the noise; otherwise both would show the same
    // streaks.
    const float seed = static_cast<float>(curtain) * 31.7f;
    for (int x = 0; x < canvas.width(); ++x) {
      const float fx = static_cast<float>(x);
      // One value serves the whole column, which is what makes upright rays. Reach changes far
      // more slowly, over about 160 pixels, and dims whole stretches of the curtain.
      const float streak = Smooth(0.3f, 0.9f, noise.Fbm(fx / 14 + seed, seed, 3));
      const float reach = 0.4f + 0.6f * noise.At(fx / 160 + seed, 3.3f);
      const float bottom = hem[static_cast<size_t>(x)];
      for (int y = std::max(0, static_cast<int>(bottom - tall));
           y < std::min(static_cast<int>(horizon), static_cast<int>(bottom) + 12); ++y) {
        // The cap at 1 is needed because the first row is rounded down. With the hem at 300.7 and
        // a height of 200 the loop starts at row 100, where the quotient is 1.0035, and raising a
        // negative 1 - up to the power 1.6 would give NaN.
        const float up = std::min(1.f, (bottom - static_cast<float>(y)) / tall);  // 0 at the hem, 1 at the top
        const float hem01 = Clamp01(1 - (static_cast<float>(y) - bottom) / 12);
        // Below the hem the light dies within 12 rows, down to a quarter after 6. Above it the
        // fade is long, with about a third left halfway up.
        const float fade = up < 0 ? hem01 * hem01 : std::pow(1 - up, 1.6f);
        const Rgb colour = Mix(night.aurora, night.auroraTop, Clamp01(up * 1.2f));
        canvas.Blend(x, y, colour, 0.75f * fade * (0.35f + 0.65f * streak) * reach);
      }
    }
  }
}

void PaintStars(Canvas& canvas, float horizon, Rng& rng) {
  const std::vector<Rgb> tints = {Hex(0xffffff), Hex(0xfff4c2), Hex(0xc8e0ff), Hex(0xffd6f0)};
  for (int k = 0; k < 900; ++k) {
    const Vec at{rng.Range(0, canvas.size().x), rng.Range(0, horizon)};
    // Nine stars in ten are small; the rest give the sky some depth.
    const float r = rng.Chance(0.9f) ? rng.Range(0.7f, 1.8f) : rng.Range(2, 3.2f);
    canvas.Circle(at, r, rng.Pick(tints), rng.Range(0.5f, 1));
  }
  // A few bright ones twinkle with four rays.
  for (int k = 0; k < 40; ++k) {
    // Rays are at most 14 pixels long, so a margin of 20 keeps them above the horizon.
    const Vec at{rng.Range(0, canvas.size().x), rng.Range(0, horizon - 20)};
    const float r = rng.Range(6, 14);
    const Rgb c = rng.Pick(tints);
    canvas.Glow(at, r * 2.2f, c, 0.5f);
    canvas.Polygon({at + Vec{0, -r}, at + Vec{r * 0.18f, -r * 0.18f}, at + Vec{r, 0}, at + Vec{r * 0.18f, r * 0.18f},
                    at + Vec{0, r}, at + Vec{-r * 0.18f, r * 0.18f}, at + Vec{-r, 0}, at + Vec{-r * 0.18f, -r * 0.18f}},
                   c);
  }
}

// The crescent takes no random numbers but the full moon does for its craters, so the two forms
// leave the generator in different states for whatever is painted next.
void PaintMoon(Canvas& canvas, Vec at, float r, bool crescent, const Night& night, Rng& rng) {
  canvas.Glow(at, r * 4, Lighter(night.glow, 0.4f), 0.45f);
  if (crescent) {
    const Vec cut = at + Vec{r * 0.45f, -r * 0.2f};
    // Distances are negative inside a shape, so the larger of one and the other negated is the
    // moon's disc minus the cut disc. The moon's centre lies about 0.49 r from the cut's centre,
    // inside its 0.85 r, and is therefore left dark.
    canvas.Cover(at - Vec{r, r}, at + Vec{r, r}, Paint::Radial(at, r, Hex(0xfffbe6), Hex(0xffe9a8)), 1,
                 [&](Vec p) { return std::max(CircleDistance(p, at, r), -CircleDistance(p, cut, r * 0.85f)); });
    return;
  }
  canvas.Circle(at, r, Paint::Radial(at - Vec{r * 0.3f, r * 0.3f}, r * 1.4f, Hex(0xfffdf0), Hex(0xf2e2b0)));
  // Craters lie within 0.7 r and are at most 0.2 r wide in radius, so none crosses the moon's
  // edge.
  for (int k = 0; k < 7; ++k)
    canvas.Circle(Polar(at, rng.Range(0, r * 0.7f), rng.Range(0, 2 * kPi)), r * rng.Range(0.08f, 0.2f), Hex(0xe0cf98),
                  0.7f);
}

// The foot is the middle of the base. The eaves sit at 0.68 of the size and the walls reach 0.7,
// so no sky shows between them.
void PaintCabin(Canvas& canvas, Vec foot, float size) {
  canvas.Box(foot - Vec{0, size * 0.35f}, size * 0.55f, size * 0.35f, 0, 2, Hex(0x3e2a3a));
  canvas.Polygon(
      {foot + Vec{-size * 0.7f, -size * 0.68f}, foot + Vec{0, -size * 1.15f}, foot + Vec{size * 0.7f, -size * 0.68f}},
      Hex(0x2a1c2e));
  // The chimney's base sinks into the slope, and since it has the roof's colour the overlap cannot
  // be seen.
  canvas.Box(foot + Vec{size * 0.3f, -size * 1.05f}, size * 0.07f, size * 0.15f, 0, 0, Hex(0x2a1c2e));
  // The step of 2 skips the middle and leaves one window on each side.
  for (int k = -1; k <= 1; k += 2) {
    const Vec window = foot + Vec{static_cast<float>(k) * size * 0.25f, -size * 0.4f};
    canvas.Glow(window, size * 0.6f, Hex(0xffc86b), 0.35f);
    canvas.Box(window, size * 0.11f, size * 0.1f, 0, 1, Hex(0xffd98a));
  }
}

// A paper lantern, glowing warm; on the water it has a small boat of light under it.
void PaintLantern(Canvas& canvas, Vec at, float size, Rgb colour, bool floating) {
  canvas.Glow(at, size * 3, colour, 0.45f);
  // Painted before the body so that the lantern appears to sit in its own light.
  if (floating) canvas.Ellipse(at + Vec{0, size * 0.75f}, size * 1.4f, size * 0.3f, 0, Lighter(colour, 0.3f), 0.4f);
  canvas.Polygon({at + Vec{-size * 0.45f, -size * 0.6f}, at + Vec{size * 0.45f, -size * 0.6f},
                  at + Vec{size * 0.6f, size * 0.6f}, at + Vec{-size * 0.6f, size * 0.6f}},
                 Paint::Radial(at, size, Lighter(colour, 0.6f), colour));
  canvas.Box(at + Vec{0, size * 0.6f}, size * 0.62f, size * 0.08f, 0, 1, Darker(colour, 0.35f));
}

// Something for every cell of the night sky: a star cluster joined into a constellation, a small
// ringed planet, a bright star with a halo, or a sky lantern.
void PaintSkyWonder(Canvas& canvas, Vec at, Rng& rng) {
  // The default takes whatever the first three cases leave, so a sky lantern is also the fallback.
  switch (rng.Int(0, 4)) {
    case 0: {
      std::vector<Vec> stars;
      for (int k = 0, n = rng.Int(4, 7); k < n; ++k) stars.push_back(at + Vec{rng.Range(-60, 60), rng.Range(-45, 45)});
      // Joins each star to the one before it in an open chain. The lines come first so that the
      // stars cover their ends.
      for (size_t k = 1; k < stars.size(); ++k) canvas.Line(stars[k - 1], stars[k], 1.5f, Hex(0xc5cae9), 0.55f);
      for (const Vec& star : stars) {
        canvas.Glow(star, 12, Hex(0xffffff), 0.6f);
        canvas.Circle(star, 3, Hex(0xffffff));
      }
      break;
    }
    case 1: {
      const float r = rng.Range(14, 24);
      const Rgb colour = rng.Pick(std::vector<Rgb>{Hex(0xffb74d), Hex(0x4fc3f7), Hex(0xf06292), Hex(0xaed581)});
      const float tilt = rng.Range(-0.5f, 0.5f);
      // The planet takes three layers: the whole ring as a filled ellipse, the disc over its
      // middle, and then the near half of the ring again across the disc.
      canvas.Ellipse(at, r * 2.1f, r * 0.55f, tilt, Lighter(colour, 0.5f), 0.8f);
      canvas.Circle(at, r,
                    Paint::Radial(at - Vec{r * 0.4f, r * 0.4f}, r * 1.6f, Lighter(colour, 0.4f), Darker(colour, 0.2f)));
      canvas.Cover(at - Vec{r * 2.2f, r * 2.2f}, at + Vec{r * 2.2f, r * 2.2f}, Lighter(colour, 0.5f), 0.9f, [&](Vec p) {
        // The absolute value less 2.5 turns the ellipse's outline into a band 5 pixels wide.
        // Turning the point back by the tilt lets a plain sign test on y pick the lower half.
        const float ring = std::abs(EllipseDistance(p, at, r * 1.9f, r * 0.45f, tilt)) - 2.5f;
        return std::max(ring, -(Rotate(p - at, -tilt).y));  // only the half in front of the planet
      });
      break;
    }
    case 2: {
      const float r = rng.Range(14, 22);
      canvas.Glow(at, r * 3, Hex(0xe1f5fe), 0.6f);
      canvas.Polygon({at + Vec{0, -r}, at + Vec{r * 0.2f, -r * 0.2f}, at + Vec{r, 0}, at + Vec{r * 0.2f, r * 0.2f},
                      at + Vec{0, r}, at + Vec{-r * 0.2f, r * 0.2f}, at + Vec{-r, 0}, at + Vec{-r * 0.2f, -r * 0.2f}},
                     Hex(0xffffff));
      break;
    }
    default:
      PaintLantern(canvas, at, rng.Range(9, 14),
                   rng.Pick(std::vector<Rgb>{Hex(0xffb74d), Hex(0xff8a65), Hex(0xffd54f)}), false);
      break;
  }
}

// Builds the scene from back to front. The lake copies pixels already on the canvas, so whatever
// should be reflected must be painted before it, and reeds and lanterns after it. The palette is
// passed in apart from the variant, which here only chooses between galaxy and aurora.
void PaintNight(Canvas& canvas, Rng& rng, int variant, const Night& night) {
  const float w = canvas.size().x, h = canvas.size().y;
  const float horizon = h * rng.Range(0.62f, 0.68f);
  canvas.Fill(Paint::Linear({0, 0}, night.top, {w * 0.2f, horizon}, night.horizon));
  const bool aurora = variant % 2 == 1;
  if (aurora)
    PaintAurora(canvas, night, horizon, rng);
  else
    PaintMilkyWay(canvas, night, horizon, rng);
  // Stars follow the galaxy or aurora, or its glow would veil them.
  PaintStars(canvas, horizon, rng);
  for (const Vec& at : CellSpots(canvas.size(), 0, horizon - 90, 40, rng)) PaintSkyWonder(canvas, at, rng);
  const Vec moon{rng.Range(w * 0.12f, w * 0.88f), rng.Range(90, 200)};
  PaintMoon(canvas, moon, rng.Range(44, 62), rng.Chance(0.5f), night, rng);
  // A shooting star.
  const Vec from{rng.Range(w * 0.1f, w * 0.6f), rng.Range(40, 200)};
  // Ten short pieces thicken and brighten towards the head, from width 1 and opacity 0.15 to 3.25
  // and 0.87.
  for (int k = 0; k < 10; ++k) {
    const float t = static_cast<float>(k) / 10;
    canvas.Line(from + Vec{160 * t, 60 * t}, from + Vec{160 * (t + 0.1f), 60 * (t + 0.1f)}, 1 + 2.5f * t, Hex(0xffffff),
                0.15f + 0.8f * t);
  }

  // Hills in the dark, a lake that mirrors the sky, pines and a cabin with lit windows.
  const Rgb far = Mix(night.top, night.horizon, 0.45f), near = Mix(night.horizon, Hex(0x1b4a4b), 0.6f);
  const std::vector<float> back = RollingLine(canvas.width(), horizon - 30, 40, 600, rng);
  canvas.Band(back, {}, Paint::Linear({0, horizon - 70}, Mix(far, night.glow, 0.15f), {0, horizon + 60}, far));
  const float shore = horizon + rng.Range(8, 20);
  // Villages on the far hills, one in every cell along them: dark roofs, lit windows, trees.
  for (const Vec& at : CellSpots(canvas.size(), horizon - 110, horizon + 40, 30, rng)) {
    const Vec foot{at.x, std::clamp(at.y, At(back, at.x) + 18, shore - 4)};
    for (int k = 0, n = rng.Int(1, 4); k < n; ++k) {
      const Vec house = foot + Vec{rng.Range(-50, 50), rng.Range(-6, 10)};
      const float size = rng.Range(22, 34);
      canvas.Box(house - Vec{0, size * 0.35f}, size * 0.5f, size * 0.35f, 0, 1, Mix(far, night.top, 0.5f));
      canvas.Polygon({house + Vec{-size * 0.62f, -size * 0.66f}, house + Vec{0, -size * 1.05f},
                      house + Vec{size * 0.62f, -size * 0.66f}},
                     Darker(far, 0.45f));
      // One glow centred on the house serves both windows, which are then painted over it.
      canvas.Glow(house - Vec{0, size * 0.35f}, size * 0.9f, Hex(0xffc86b), 0.4f);
      canvas.Box(house - Vec{size * 0.2f, size * 0.38f}, size * 0.1f, size * 0.1f, 0, 1, Hex(0xffe08a));
      canvas.Box(house + Vec{size * 0.2f, -size * 0.38f}, size * 0.1f, size * 0.1f, 0, 1, Hex(0xffe08a));
    }
    PaintPine(canvas, foot + Vec{rng.Chance(0.5f) ? -62.f : 62.f, 8}, rng.Range(40, 70), Mix(far, night.top, 0.3f),
              far);
  }
  for (int y = static_cast<int>(shore); y < canvas.height(); ++y) {
    const float down = static_cast<float>(y) - shore;
    // Each row copies the one as far above the shore as it lies below: with the shore at 650, row
    // 700 reads row 600. The limit at 0 repeats the top row if the lake is ever deeper than the
    // sky is tall.
    const int my = std::max(0, static_cast<int>(shore - down));
    for (int x = 0; x < canvas.width(); ++x) canvas.Set(x, y, Mix(canvas.Get(x, my), night.top, 0.35f));
  }
  for (int k = 0; k < 80; ++k) {
    const float y = rng.Range(shore + 4, h), x = rng.Range(0, w);
    canvas.Line({x, y}, {x + rng.Range(20, 70), y}, 2, Lighter(night.glow, 0.3f), 0.35f);
  }
  // Reeds and rushes along the water's edge.
  for (float x = rng.Range(0, 20); x < w; x += rng.Range(14, 50)) {
    const float tall = rng.Range(16, 46);
    canvas.Line({x, shore + 3}, {x + rng.Range(-6, 6), shore + 3 - tall}, 3, Mix(far, night.top, 0.6f));
    if (rng.Chance(0.4f)) canvas.Ellipse({x, shore + 3 - tall}, 3, 8, 0, Mix(far, Hex(0x5d4037), 0.5f));
  }
  // The moon's path of light across the water.
  for (int k = 0; k < 40; ++k) {
    // Here t is 0 at the shore and grows towards the viewer, making the path wider and its strokes
    // longer and thicker. At t = 0.5 the strokes scatter up to 60 pixels from the moon's column
    // instead of 30.
    const float y = rng.Range(shore + 4, h * 0.9f), t = (y - shore) / (h - shore);
    const float x = moon.x + rng.Range(-30, 30) * (1 + 2 * t), len = rng.Range(14, 40) * (1 + t);
    canvas.Line({x - len / 2, y}, {x + len / 2, y}, 2.5f + 2 * t, Hex(0xfff3c4), 0.7f);
  }
  // Lanterns drifting on the lake, one in every cell of it.
  const std::vector<Rgb> lanterns = {Hex(0xffb74d), Hex(0xff8a65), Hex(0xffd54f), Hex(0xf48fb1)};
  for (const Vec& at : CellSpots(canvas.size(), shore + 20, h * 0.86f, 40, rng))
    for (int k = 0, n = rng.Int(1, 4); k < n; ++k)
      PaintLantern(canvas, {at.x + rng.Range(-45, 45), std::max(at.y + rng.Range(-25, 25), shore + 25)},
                   rng.Range(13, 24), rng.Pick(lanterns), true);
  const std::vector<float> bank = RollingLine(canvas.width(), h * 0.88f, 26, 520, rng);
  // The near bank comes after the lake and hides its lower part, along with any lantern reaching
  // that far.
  canvas.Band(bank, {}, Paint::Linear({0, h * 0.8f}, Mix(near, night.horizon, 0.25f), {0, h}, near));
  canvas.Band(bank, Shifted(bank, 5), Mix(near, night.glow, 0.45f), 0.8f);  // moonlight on the crest
  for (float x = rng.Range(-20, 20); x < w + 30; x += rng.Range(30, 110)) {
    const float size = rng.Range(50, 130);
    PaintPine(canvas, {x, At(bank, x) + rng.Range(8, 30)}, size, Mix(near, night.horizon, rng.Range(0.2f, 0.5f)), near);
  }
  for (int k = 0, cabins = rng.Int(2, 4); k < cabins; ++k) {
    // The width is split into equal slots with one cabin in the middle part of each, so
    // neighbours' centres stay at least 0.4 of a slot apart.
    const float x = w * (static_cast<float>(k) + rng.Range(0.2f, 0.8f)) / static_cast<float>(cabins);
    PaintCabin(canvas, {x, At(bank, x) + rng.Range(30, 70)}, rng.Range(70, 100));
  }
  // Fireflies come last so that nothing dims them.
  for (int k = 0; k < 45; ++k) {
    const Vec at{rng.Range(0, w), rng.Range(h * 0.72f, h)};
    canvas.Glow(at, rng.Range(8, 16), Hex(0xf4ff81), 0.8f);
    canvas.Circle(at, 2, Hex(0xffffe0));
  }
}

}  // namespace

// The random shift changes only the palette. The variant itself is passed on untouched, so odd
// variants still get the aurora.
void PaintNightSky(Canvas& canvas, Rng& rng, int variant) {
  const Night& night = NightFor(variant + rng.Int(0, 2));
  PaintNight(canvas, rng, variant, night);
}

// Takes its palette straight from the variant without a random draw. Three palettes against two
// kinds of sky give six different pairings before they repeat.
void PaintPackNightSky(Canvas& canvas, Rng& rng, int variant) {
  // Warmer nights than the levels': plum, rose and deep teal skies with golden glows.
  static const std::vector<Night> nights = {
      {Hex(0x2a0f4a), Hex(0x9a3f8a), Hex(0xffd180), Hex(0xff8ad8), Hex(0xffe57f)},
      {Hex(0x042f3a), Hex(0x12808a), Hex(0xffe0a0), Hex(0xb388ff), Hex(0x69f0ae)},
      {Hex(0x3a0f2f), Hex(0xc0506a), Hex(0xfff0b0), Hex(0xffab40), Hex(0x80d8ff)},
  };
  PaintNight(canvas, rng, variant, nights[static_cast<size_t>(variant % static_cast<int>(nights.size()))]);
}

}  // namespace assetgen::pictures
