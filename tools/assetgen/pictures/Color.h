// Colours as floats in [0, 1] (sRGB, as written to the files) and the few ways the painters mix
// and shift them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen::pictures {

struct Rgb {
  float r = 0, g = 0, b = 0;
  friend Rgb operator+(Rgb a, Rgb c) { return {a.r + c.r, a.g + c.g, a.b + c.b}; }
  friend Rgb operator-(Rgb a, Rgb c) { return {a.r - c.r, a.g - c.g, a.b - c.b}; }
  friend Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
};

constexpr Rgb Hex(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
          static_cast<float>(rgb & 0xff) / 255.f};
}

inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline Rgb Lighter(Rgb c, float t) { return Mix(c, Rgb{1, 1, 1}, t); }
inline Rgb Darker(Rgb c, float t) { return c * (1 - t); }

// Hue in turns (wraps), saturation and value in [0, 1].
inline Rgb Hsv(float h, float s, float v) {
  h = (h - std::floor(h)) * 6;
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

// The same colour with its hue turned by a fraction of a turn.
inline Rgb TurnHue(Rgb c, float turns) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  if (mx <= mn) return c;
  const float d = mx - mn;
  float h;
  if (mx == c.r)
    h = (c.g - c.b) / d;
  else if (mx == c.g)
    h = 2 + (c.b - c.r) / d;
  else
    h = 4 + (c.r - c.g) / d;
  return Hsv(h / 6 + turns, d / mx, mx);
}

}  // namespace assetgen::pictures
