/*
 * Measures how far a point lies from the outline of each shape. Turned shapes are handled by
 * rotating the point the other way about the centre, so the formulas need only the upright case.
 * Strokes measure the distance to a bare line or curve and then subtract half the width, which
 * also rounds their ends.
 */
#include "tools/assetgen/pictures/Distance.h"

#include <algorithm>
#include <cmath>

namespace assetgen::pictures {

float CircleDistance(Vec p, Vec centre, float radius) { return Length(p - centre) - radius; }

float EllipseDistance(Vec p, Vec centre, float rx, float ry, float angle) {
  const Vec q = Rotate(p - centre, -angle);
  const float k0 = Length(Vec{q.x / rx, q.y / ry});
  const float k1 = Length(Vec{q.x / (rx * rx), q.y / (ry * ry)});
  // At the centre both lengths are zero, so this avoids dividing zero by zero.
  if (k1 <= 0) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

float BoxDistance(Vec p, Vec centre, float hx, float hy, float angle, float rounding) {
  const Vec q = Rotate(p - centre, -angle);
  // The box is shrunk by the rounding, and subtracting it again at the end grows it back with
  // round corners.
  const float dx = std::abs(q.x) - (hx - rounding), dy = std::abs(q.y) - (hy - rounding);
  const float outside = Length(Vec{std::max(dx, 0.f), std::max(dy, 0.f)});
  return outside + std::min(std::max(dx, dy), 0.f) - rounding;
}

float LineDistance(Vec p, Vec a, Vec b, float halfWidth) {
  const Vec pa = p - a, ba = b - a;
  const float len2 = Dot(ba, ba);
  const float t = len2 > 0 ? Clamp01(Dot(pa, ba) / len2) : 0;
  return Length(pa - ba * t) - halfWidth;
}

float ArcDistance(Vec p, Vec centre, float radius, float from, float to, float halfWidth) {
  const Vec q = p - centre;
  // atan2 gives -pi to pi; a point straight above the centre, at -pi / 2, becomes 3 pi / 2 when
  // `from` is pi.
  float a = std::atan2(q.y, q.x);
  // Bring the angle into [from, from + 2 pi).
  while (a < from) a += 2 * kPi;
  while (a >= from + 2 * kPi) a -= 2 * kPi;
  if (a <= to) return std::abs(Length(q) - radius) - halfWidth;
  const float toStart = Length(p - Polar(centre, radius, from));
  const float toEnd = Length(p - Polar(centre, radius, to));
  return std::min(toStart, toEnd) - halfWidth;
}

float PolygonDistance(Vec p, const std::vector<Vec>& points) {
  if (points.size() < 3) return 1e9f;
  // Distances stay squared until the end, so one root is enough.
  float best = Dot(p - points[0], p - points[0]);
  bool inside = false;
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec e = points[j] - points[i], w = p - points[i];
    const float len2 = Dot(e, e);
    const Vec b = w - e * (len2 > 0 ? Clamp01(Dot(w, e) / len2) : 0);
    best = std::min(best, Dot(b, b));
    // Crossing test along a horizontal ray.
    const bool up = points[i].y <= p.y, down = points[j].y > p.y;
    // The half-open test counts a corner shared by two edges only once.
    if (up == down) {
      const float cross = e.x * w.y - e.y * w.x;
      if ((cross > 0) == down) inside = !inside;
    }
  }
  return inside ? -std::sqrt(best) : std::sqrt(best);
}

}  // namespace assetgen::pictures
