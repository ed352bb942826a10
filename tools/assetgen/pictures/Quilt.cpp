// A patchwork quilt: squares of printed cloth, each with its own motif (stripes, dots, checks,
// hearts, stars, flowers, triangles, nested frames), sewn together with stitches along the seams;
// some quilts are turned on their corner.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/Flora.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Palettes.h"

namespace assetgen::pictures {

namespace {

Vec Heart(float t) {  // the classic heart curve, about 1 unit across, upright on screen
  const float s = std::sin(t);
  return {s * s * s, -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) / 16};
}

std::vector<Vec> Star(Vec at, float r, float turn) {
  std::vector<Vec> points;
  for (int k = 0; k < 10; ++k)
    points.push_back(Polar(at, k % 2 ? r * 0.45f : r, turn + static_cast<float>(k) * kPi / 5));
  return points;
}

// One patch of cloth in the square of half size `half` around `at`, turned by `turn`.
void PaintPatch(Canvas& canvas, Vec at, float half, float turn, const Swatch& swatch, Rng& rng) {
  const Rgb ground = Vary(rng.Pick(swatch), rng, 0.08f);
  Rgb print = Vary(rng.Pick(swatch), rng, 0.08f);
  if (std::abs(print.r - ground.r) + std::abs(print.g - ground.g) + std::abs(print.b - ground.b) < 0.4f)
    print = Lighter(Darker(ground, 0.5f), 0.1f);
  const auto local = [&](Vec p) { return at + Rotate(p, turn); };
  const auto clip = [&](Vec p) { return BoxDistance(p, at, half, half, turn, 0); };
  canvas.Box(at, half, half, turn, 0, ground);
  switch (rng.Int(0, 8)) {
    case 0: {  // stripes
      const float gap = half / static_cast<float>(rng.Int(3, 6)), slant = rng.Chance(0.5f) ? 0.f : kPi / 4;
      canvas.Cover(at - Vec{half * 1.5f, half * 1.5f}, at + Vec{half * 1.5f, half * 1.5f}, print, 1, [&](Vec p) {
        const Vec q = Rotate(p - at, -turn - slant);
        const float band = std::abs(std::fmod(q.x + 1000 * gap, gap * 2) - gap) - gap * 0.45f;
        return std::max(band, clip(p));
      });
      break;
    }
    case 1: {  // polka dots
      const float gap = half / static_cast<float>(rng.Int(2, 4));
      for (float y = -half + gap / 2; y < half; y += gap)
        for (float x = -half + gap / 2; x < half; x += gap) canvas.Circle(local({x, y}), gap * 0.28f, print);
      break;
    }
    case 2: {  // checks
      const int n = rng.Int(3, 6);
      const float cell = 2 * half / static_cast<float>(n);
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
          if ((r + c) % 2)
            canvas.Box(
                local({-half + cell * (static_cast<float>(c) + 0.5f), -half + cell * (static_cast<float>(r) + 0.5f)}),
                cell / 2, cell / 2, turn, 0, print);
      break;
    }
    case 3: {  // a heart
      std::vector<Vec> heart;
      for (int k = 0; k < 48; ++k) heart.push_back(local(Heart(2 * kPi * static_cast<float>(k) / 48) * (half * 0.75f)));
      canvas.Polygon(heart, print);
      break;
    }
    case 4:  // a star, and small ones in the corners
      canvas.Polygon(Star(at, half * 0.78f, turn - kPi / 2), print);
      for (int k = 0; k < 4; ++k)
        canvas.Polygon(Star(local(Rotate({half * 0.72f, half * 0.72f}, static_cast<float>(k) * kPi / 2)), half * 0.16f,
                            turn - kPi / 2),
                       Lighter(print, 0.4f));
      break;
    case 5:  // a flower
      PaintFlower(canvas, at, half * 0.55f, print, rng);
      break;
    case 6: {  // two triangles meeting on the diagonal, with a small square in one
      const Vec a = local({-half, -half}), b = local({half, -half}), c = local({half, half});
      canvas.Polygon({a, b, c}, print);
      canvas.Box(local({-half * 0.4f, half * 0.4f}), half * 0.25f, half * 0.25f, turn + kPi / 4, 0,
                 Lighter(print, 0.35f));
      break;
    }
    default:  // nested frames
      for (int k = 0; k < 3; ++k)
        canvas.Box(at, half * (0.85f - 0.27f * static_cast<float>(k)), half * (0.85f - 0.27f * static_cast<float>(k)),
                   turn, 0, k % 2 ? ground : (k == 0 ? print : Lighter(print, 0.4f)));
      break;
  }
  // The cloth's weave and the stitches along its edge.
  canvas.Cover(at - Vec{half * 1.5f, half * 1.5f}, at + Vec{half * 1.5f, half * 1.5f}, Hex(0x000000), 0.2f,
               [&](Vec p) { return std::abs(clip(p)) - 1.5f; });
  for (int side = 0; side < 4; ++side)
    for (float t = -half + 8; t < half - 8; t += 16) {
      const Vec from = local(Rotate({t, half - 7}, static_cast<float>(side) * kPi / 2));
      const Vec to = local(Rotate({t + 8, half - 7}, static_cast<float>(side) * kPi / 2));
      canvas.Line(from, to, 1.5f, Hex(0xffffff), 0.8f);
    }
}

}  // namespace

void PaintQuilt(Canvas& canvas, Rng& rng, int variant) {
  const Swatch& swatch =
      PackSwatches()[static_cast<size_t>((variant * 3 + rng.Int(0, 2)) % static_cast<int>(PackSwatches().size()))];
  const bool onCorner = variant % 2 == 1;
  const float half = rng.Range(62, 80);
  const float turn = onCorner ? kPi / 4 : 0;
  canvas.Fill(Darker(swatch.front(), 0.3f));
  const Vec centre = canvas.size() * 0.5f + Vec{rng.Range(-half, half), rng.Range(-half, half)};
  const float step = 2 * half;
  const int reach = static_cast<int>(canvas.size().x / step) + 2;
  for (int r = -reach; r <= reach; ++r)
    for (int c = -reach; c <= reach; ++c) {
      const Vec at = centre + Rotate({static_cast<float>(c) * step, static_cast<float>(r) * step}, turn);
      if (at.x < -step || at.y < -step || at.x > canvas.size().x + step || at.y > canvas.size().y + step) continue;
      PaintPatch(canvas, at, half, turn, swatch, rng);
    }
  // A few buttons sewn on where the seams cross.
  for (int k = 0, n = rng.Int(4, 8); k < n; ++k) {
    const Vec at = centre + Rotate({(static_cast<float>(rng.Int(-4, 4)) + 0.5f) * step,
                                    (static_cast<float>(rng.Int(-3, 3)) + 0.5f) * step},
                                   turn);
    canvas.Circle(at + Vec{2, 3}, 14, Hex(0x000000), 0.25f);
    canvas.Circle(at, 13, rng.Pick(swatch));
    for (int h = 0; h < 4; ++h)
      canvas.Circle(Polar(at, 5, static_cast<float>(h) * kPi / 2 + kPi / 4), 2, Hex(0x37474f));
  }
}

}  // namespace assetgen::pictures
