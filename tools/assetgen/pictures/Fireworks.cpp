// Fireworks over a town by the water at night: bursts of every colour and shape in the sky,
// roofs and towers with lit windows along the quay, and the whole show mirrored in the harbour.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/pictures/CellSpots.h"
#include "tools/assetgen/pictures/PackThemes.h"
#include "tools/assetgen/pictures/Scenery.h"

namespace assetgen::pictures {

namespace {

struct Show {
  Rgb top, horizon;
  std::vector<Rgb> sparks;
};

const Show& ShowFor(int variant) {
  static const std::vector<Show> shows = {
      {Hex(0x101a4f), Hex(0x4a3b8f), {Hex(0xff5c8a), Hex(0xffd54f), Hex(0x69f0ae), Hex(0x40c4ff), Hex(0xffffff)}},
      {Hex(0x1b0f3f), Hex(0x7a3b86), {Hex(0xffab40), Hex(0xea80fc), Hex(0x84ffff), Hex(0xffff8d), Hex(0xff6e40)}},
      {Hex(0x06244a), Hex(0x2b6a9a), {Hex(0xff4081), Hex(0xb2ff59), Hex(0xffe57f), Hex(0x80d8ff), Hex(0xff9e80)}},
  };
  return shows[static_cast<size_t>(variant % static_cast<int>(shows.size()))];
}

// One burst: rays of sparks from its middle, the rays' tips drooping a little as they fall.
void PaintBurst(Canvas& canvas, Vec at, float r, Rgb colour, Rgb tip, int kind, Rng& rng) {
  canvas.Glow(at, r * 1.5f, colour, 0.35f);
  const int rays = rng.Int(14, 24);
  const float turn = rng.Range(0, 2 * kPi);
  for (int k = 0; k < rays; ++k) {
    const float a = turn + 2 * kPi * static_cast<float>(k) / static_cast<float>(rays);
    const float reach = r * rng.Range(0.8f, 1.05f);
    switch (kind % 3) {
      case 0: {  // streaks
        const Vec from = Polar(at, reach * 0.25f, a), to = Polar(at, reach, a) + Vec{0, reach * 0.08f};
        canvas.Line(from, to, std::max(1.5f, r * 0.025f), colour, 0.85f);
        canvas.Circle(to, std::max(2.5f, r * 0.045f), tip);
        break;
      }
      case 1:  // rings of dots
        for (int d = 1; d <= 4; ++d) {
          const float t = static_cast<float>(d) / 4;
          canvas.Circle(Polar(at, reach * t, a) + Vec{0, reach * 0.1f * t * t},
                        std::max(1.5f, r * 0.03f * (1.2f - t * 0.5f)), d == 4 ? tip : colour);
        }
        break;
      default: {  // a willow: long curved trails falling at the ends
        Vec prev = at;
        for (int d = 1; d <= 6; ++d) {
          const float t = static_cast<float>(d) / 6;
          const Vec p = Polar(at, reach * t, a) + Vec{0, reach * 0.45f * t * t};
          canvas.Line(prev, p, std::max(1.2f, r * 0.02f * (1.3f - t)), Mix(colour, tip, t), 0.8f);
          prev = p;
        }
        break;
      }
    }
  }
  canvas.Circle(at, std::max(3.f, r * 0.08f), Hex(0xffffff));
}

// A rocket still climbing: a wavy trail of sparks ending in a bright head.
void PaintRocket(Canvas& canvas, Vec from, float height, Rgb colour) {
  Vec prev = from;
  for (int k = 1; k <= 12; ++k) {
    const float t = static_cast<float>(k) / 12;
    const Vec p = from + Vec{6 * std::sin(t * 9), -height * t};
    canvas.Line(prev, p, 1 + 2 * t, colour, 0.3f + 0.6f * t);
    prev = p;
  }
  canvas.Glow(prev, 14, colour, 0.7f);
  canvas.Circle(prev, 3.5f, Hex(0xffffff));
}

// A waterfront house or tower with its roof dark against the lit sky and warm windows.
void PaintTownHouse(Canvas& canvas, float x, float width, float height, float ground, Rgb wall, Rng& rng) {
  const float top = ground - height;
  canvas.Box({x + width / 2, top + height / 2}, width / 2, height / 2, 0, 1, wall);
  const Rgb roof = Darker(wall, 0.35f);
  if (rng.Chance(0.3f)) {  // a spire
    canvas.Polygon({{x + width * 0.2f, top + 1}, {x + width / 2, top - width * 1.3f}, {x + width * 0.8f, top + 1}},
                   roof);
  } else if (rng.Chance(0.5f)) {
    canvas.Polygon({{x - 4, top + 1}, {x + width / 2, top - width * 0.5f}, {x + width + 4, top + 1}}, roof);
  } else {
    canvas.Box({x + width / 2, top}, width / 2 + 3, 5, 0, 1, roof);
  }
  for (float y = top + 16; y < ground - 18; y += 26)
    for (float wx = x + 12; wx < x + width - 10; wx += 22)
      if (rng.Chance(0.6f)) {
        canvas.Glow({wx, y}, 16, Hex(0xffc857), 0.25f);
        canvas.Box({wx, y}, 5, 7, 0, 1, rng.Chance(0.8f) ? Hex(0xffe08a) : Hex(0xffb0c8));
      }
}

}  // namespace

void PaintFireworks(Canvas& canvas, Rng& rng, int variant) {
  const Show& show = ShowFor(variant);
  const float w = canvas.size().x, h = canvas.size().y;
  const float quay = h * rng.Range(0.6f, 0.64f);
  canvas.Fill(Paint::Linear({0, 0}, show.top, {0, quay}, show.horizon));
  for (int k = 0; k < 500; ++k)
    canvas.Circle({rng.Range(0, w), rng.Range(0, quay)}, rng.Range(0.7f, 1.8f), Hex(0xfff8e1), rng.Range(0.3f, 0.9f));
  // Smoke drifting where the bursts have been.
  for (int k = 0; k < 8; ++k)
    PaintCloud(canvas, {rng.Range(0, w), rng.Range(quay * 0.2f, quay * 0.8f)}, rng.Range(0.5f, 0.9f),
               Mix(show.horizon, Hex(0xffffff), 0.25f), show.top, rng);
  canvas.Glow({w / 2, quay}, w * 0.6f, Mix(show.horizon, Hex(0xff80ab), 0.4f), 0.3f);
  // A burst in every cell of the sky, big and small, and a few rockets on their way up.
  int kind = variant;
  for (const Vec& at : CellSpots(canvas.size(), 0, quay - 100, 45, rng)) {
    const Rgb colour = rng.Pick(show.sparks), tip = rng.Pick(show.sparks);
    PaintBurst(canvas, at, rng.Range(50, 95), colour, tip, kind++, rng);
    if (rng.Chance(0.3f))
      PaintBurst(canvas, at + Vec{rng.Range(-60, 60), rng.Range(-40, 40)}, rng.Range(18, 30), tip, colour, kind, rng);
  }
  for (int k = 0, n = rng.Int(3, 6); k < n; ++k)
    PaintRocket(canvas, {rng.Range(w * 0.05f, w * 0.95f), quay - 60}, rng.Range(120, 260), rng.Pick(show.sparks));

  // The town along the quay: a far row, then the near houses of every colour.
  for (float x = rng.Range(-30, 0); x < w; x += rng.Range(40, 80))
    PaintTownHouse(canvas, x, rng.Range(50, 90), rng.Range(80, 170), quay - 14, Mix(show.top, show.horizon, 0.45f),
                   rng);
  const std::vector<Rgb> walls = {Hex(0x5c4d9a), Hex(0x3f6fa0), Hex(0x8a4f8f), Hex(0x2f7f86), Hex(0x9a5a6a)};
  for (float x = rng.Range(-20, 0); x < w;) {
    const float width = rng.Range(70, 120);
    PaintTownHouse(canvas, x, width, rng.Range(70, 140), quay, Vary(rng.Pick(walls), rng, 0.1f), rng);
    x += width + rng.Range(-4, 8);
  }
  canvas.Box({w / 2, quay + 6}, w, 8, 0, 0, Hex(0x2a2350));
  // Lamps and strings of bunting along the quay.
  for (float x = rng.Range(30, 90); x < w; x += rng.Range(150, 220)) {
    canvas.Line({x, quay + 2}, {x, quay - 60}, 3, Hex(0x1c1838));
    canvas.Glow({x, quay - 64}, 34, Hex(0xffe082), 0.6f);
    canvas.Circle({x, quay - 64}, 7, Hex(0xfff3c4));
  }
  // The harbour mirrors everything, rippled, with boats and their lanterns on it.
  const ValueNoise noise(rng.Next());
  for (int y = static_cast<int>(quay) + 10; y < canvas.height(); ++y) {
    const float down = static_cast<float>(y) - quay - 10;
    for (int x = 0; x < canvas.width(); ++x) {
      const int mx = std::clamp(
          x + static_cast<int>(14 * (noise.At(static_cast<float>(x) / 40, static_cast<float>(y) / 4) - 0.5f)), 0,
          canvas.width() - 1);
      const int my = std::clamp(static_cast<int>(quay - down * 1.3f), 0, canvas.height() - 1);
      canvas.Set(x, y, Mix(canvas.Get(mx, my), show.top, 0.4f + 0.2f * Clamp01(down / 300)));
    }
  }
  for (int k = 0; k < 90; ++k) {
    const float y = rng.Range(quay + 16, h), x = rng.Range(0, w);
    canvas.Line({x, y}, {x + rng.Range(20, 60), y}, 2, rng.Pick(show.sparks), 0.35f);
  }
  for (const Vec& at : CellSpots(canvas.size(), quay + 40, h, 30, rng)) {
    if (rng.Chance(0.35f)) continue;
    const Vec on{at.x, std::max(at.y, quay + 60)};
    const Rgb hull = rng.Pick(walls);
    canvas.Polygon({on + Vec{-46, -10}, on + Vec{46, -10}, on + Vec{34, 10}, on + Vec{-34, 10}}, Lighter(hull, 0.2f));
    canvas.Line(on + Vec{0, -10}, on + Vec{0, -60}, 2.5f, Hex(0x1c1838));
    canvas.Glow(on + Vec{0, -60}, 26, Hex(0xffd180), 0.6f);
    canvas.Circle(on + Vec{0, -60}, 6, Hex(0xfff3c4));
  }
}

}  // namespace assetgen::pictures
