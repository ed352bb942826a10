// Points in picture pixels (x to the right, y downwards), with the little vector maths the shapes need.
#pragma once

#include <cmath>

namespace assetgen::pictures {

constexpr float kPi = 3.14159265358979f;

struct Vec {
  float x = 0, y = 0;
  friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
};

inline float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec a) { return std::sqrt(Dot(a, a)); }
// The point at distance r from c in the direction of angle a (radians, clockwise on screen).
inline Vec Polar(Vec c, float r, float a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }
inline Vec Rotate(Vec v, float a) {
  const float cs = std::cos(a), sn = std::sin(a);
  return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Smooth(float e0, float e1, float v) {
  const float t = Clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

}  // namespace assetgen::pictures
