/*
 * Turns shapes into pixels. Most shape methods work out a bounding box and hand it to Cover with a
 * signed distance function; Cover clips the box to the picture, turns distance into coverage and
 * blends in the paint. Glow and Band do their own clipping and blending, while Fill and Texture
 * visit every pixel. Blending goes over what is already there, so the order of calls decides what
 * ends up in front.
 */
#include "tools/assetgen/pictures/Canvas.h"

namespace assetgen::pictures {

Paint Paint::Linear(Vec from, Rgb a, Vec to, Rgb b) {
  Paint paint(a);
  paint.kind_ = Kind::kLinear;
  paint.b_ = b;
  paint.p0_ = from;
  const Vec axis = to - from;
  const float len2 = Dot(axis, axis);
  // Dividing by the squared length makes the dot product in At run from 0 at `from` to 1 at `to`:
  // from (0, 0) to (10, 0) the axis is (0.1, 0), and x = 5 gives 0.5. If both points coincide the
  // axis is zero and the paint is plain `a`.
  paint.axis_ = len2 > 0 ? axis * (1 / len2) : Vec{};
  return paint;
}

Paint Paint::Radial(Vec centre, float radius, Rgb inner, Rgb outer) {
  Paint paint(inner);
  paint.kind_ = Kind::kRadial;
  paint.b_ = outer;
  paint.p0_ = centre;
  // At divides by the radius, so zero or less is replaced by 1.
  paint.radius_ = radius > 0 ? radius : 1;
  return paint;
}

void Canvas::Fill(const Paint& paint) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) Set(x, y, paint.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

void Canvas::Circle(Vec c, float r, const Paint& paint, float alpha) {
  Cover(c - Vec{r, r}, c + Vec{r, r}, paint, alpha, [&](Vec p) { return CircleDistance(p, c, r); });
}

void Canvas::Ellipse(Vec c, float rx, float ry, float angle, const Paint& paint, float alpha) {
  // A square of the larger radius holds the ellipse at any angle.
  const float r = std::max(rx, ry);
  Cover(c - Vec{r, r}, c + Vec{r, r}, paint, alpha, [&](Vec p) { return EllipseDistance(p, c, rx, ry, angle); });
}

void Canvas::Box(Vec c, float hx, float hy, float angle, float rounding, const Paint& paint, float alpha) {
  // Half the diagonal is the farthest a corner can reach however the box is turned: half sizes 3
  // and 4 give 5.
  const float r = std::sqrt(hx * hx + hy * hy);
  Cover(c - Vec{r, r}, c + Vec{r, r}, paint, alpha, [&](Vec p) { return BoxDistance(p, c, hx, hy, angle, rounding); });
}

void Canvas::Line(Vec a, Vec b, float width, const Paint& paint, float alpha) {
  const float h = width / 2;
  const Vec lo{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h}, hi{std::max(a.x, b.x) + h, std::max(a.y, b.y) + h};
  Cover(lo, hi, paint, alpha, [&](Vec p) { return LineDistance(p, a, b, h); });
}

void Canvas::Ring(Vec c, float r, float width, const Paint& paint, float alpha) {
  const float outer = r + width / 2;
  Cover(c - Vec{outer, outer}, c + Vec{outer, outer}, paint, alpha,
        [&](Vec p) { return std::abs(Length(p - c) - r) - width / 2; });
}

void Canvas::Arc(Vec c, float r, float from, float to, float width, const Paint& paint, float alpha) {
  const float outer = r + width / 2;
  Cover(c - Vec{outer, outer}, c + Vec{outer, outer}, paint, alpha,
        [&](Vec p) { return ArcDistance(p, c, r, from, to, width / 2); });
}

void Canvas::Polygon(const std::vector<Vec>& points, const Paint& paint, float alpha) {
  // Also protects the reads of points[0] below.
  if (points.size() < 3) return;
  Vec lo = points[0], hi = points[0];
  for (const Vec& q : points) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  Cover(lo, hi, paint, alpha, [&](Vec p) { return PolygonDistance(p, points); });
}

void Canvas::Glow(Vec c, float r, Rgb colour, float strength) {
  const int x0 = std::max(0, static_cast<int>(c.x - r)), x1 = std::min(width_ - 1, static_cast<int>(c.x + r));
  const int y0 = std::max(0, static_cast<int>(c.y - r)), y1 = std::min(height_ - 1, static_cast<int>(c.y + r));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float t = 1 - Length(Vec{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - c) / r;
      // Squaring softens the fall-off: halfway to the edge only a quarter of the strength is left.
      if (t > 0) Blend(x, y, colour, strength * t * t);
    }
}

void Canvas::Band(const std::vector<float>& top, const std::vector<float>& bottom, const Paint& paint, float alpha) {
  // A top curve must have a value for each column, or nothing is painted.
  if (static_cast<int>(top.size()) < width_) return;
  const bool toEdge = static_cast<int>(bottom.size()) < width_;
  // The vertical distance to an edge, corrected by the edge's slope, is close to the true distance.
  auto slopeScale = [&](const std::vector<float>& edge, int x) {
    const float s =
        (edge[static_cast<size_t>(std::min(x + 1, width_ - 1))] - edge[static_cast<size_t>(std::max(x - 1, 0))]) / 2;
    return 1 / std::sqrt(1 + s * s);
  };
  for (int x = 0; x < width_; ++x) {
    const float t = top[static_cast<size_t>(x)];
    // Two pixels below the picture, the edge leaves the last row fully covered.
    const float b = toEdge ? static_cast<float>(height_) + 2 : bottom[static_cast<size_t>(x)];
    // Columns where the curves meet or cross stay untouched.
    if (b <= t) continue;
    const float topScale = slopeScale(top, x), bottomScale = toEdge ? 1 : slopeScale(bottom, x);
    const int y0 = std::max(0, static_cast<int>(std::floor(t)) - 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(b)) + 1);
    for (int y = y0; y <= y1; ++y) {
      const float py = static_cast<float>(y) + 0.5f;
      // The smaller of the two coverages counts. With a level top at 10.25, row 10 has its centre
      // at 10.5 and gets 0.75, the share of it below the curve.
      const float coverage = std::min(Clamp01((py - t) * topScale + 0.5f), Clamp01((b - py) * bottomScale + 0.5f));
      if (coverage > 0) Blend(x, y, paint.At(static_cast<float>(x) + 0.5f, py), coverage * alpha);
    }
  }
}

void Canvas::Texture(const NoiseField& field, float amount) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const float v = field.At(static_cast<float>(x), static_cast<float>(y));
      Rgb& p = pixels_[Index(x, y)];
      // Field values of 0 and 1 map to -1 and 1, so an amount of 0.1 scales colours between 0.9
      // and 1.1. Nothing is clamped here.
      p = p * (1 + amount * (2 * v - 1));
    }
}

}  // namespace assetgen::pictures
