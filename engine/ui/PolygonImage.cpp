/*
 * Shows a sprite inside a polygon fitted to the object's rectangle. Drawing and hit-testing share
 * one cached list of corners, so the pointer hits the same shape that is seen. The cache is
 * checked against the current rectangle and side count at each use, so nothing has to invalidate
 * it.
 */
#include "engine/ui/PolygonImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr double kPi = 3.14159265358979323846;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

int PolygonImage::sideCount() const { return std::clamp(sides, kMinSides, kMaxSides); }

const std::vector<Vec2>& PolygonImage::CachedCorners() const {
  const Rect r = ownerRect();
  const int n = sideCount();
  // The stored count starts at 0 and sideCount() gives at least 3, so the first call always works
  // the corners out.
  if (n == cornersSides_ && r == cornersRect_) return corners_;
  cornersSides_ = n;
  cornersRect_ = r;
  std::vector<Vec2>& out = corners_;
  out.clear();
  const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  // The corners' largest |sin| is below 1 when no corner points straight up (6 sides: sin 60 deg);
  // dividing by it makes the top and bottom corners touch the rectangle.
  double maxSin = 0;
  for (int i = 0; i < n; ++i) maxSin = std::max(maxSin, std::abs(std::sin(2 * kPi * i / n)));
  // With 6 sides in 88 x 76, maxSin is about 0.866 and ry about 43.9, so the corner at 60 degrees
  // lands 38 above the centre, on the top edge.
  const double rx = r.width / 2.0, ry = maxSin > 0 ? r.height / 2.0 / maxSin : r.height / 2.0;
  for (int i = 0; i < n; ++i) {
    const double angle = 2 * kPi * i / n;
    out.push_back({cx + static_cast<float>(rx * std::cos(angle)), cy + static_cast<float>(ry * std::sin(angle))});
  }
  return out;
}

std::vector<Vec2> PolygonImage::Corners() const { return CachedCorners(); }

Vec2 PolygonImage::UvAt(Vec2 localPoint) const {
  const Rect r = ownerRect();
  // A rectangle without width or height would divide by zero below, so the sprite's middle is
  // used.
  if (r.width == 0 || r.height == 0) return sprite_.UvAt({0.5f, 0.5f});
  return sprite_.UvAt({(localPoint.x - r.x) / r.width, (localPoint.y - r.y) / r.height});
}

bool PolygonImage::HitTest(Vec2 localPoint) const {
  const Rect r = ownerRect();
  if (r.width <= 0 || r.height <= 0) return false;
  const std::vector<Vec2>& corners = CachedCorners();
  // Counter-clockwise convex polygon: inside means left of (or on) every edge.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    // A negative cross product puts the point right of this edge, hence outside; zero is on the
    // edge and counts as a hit.
    if (Cross(b - a, localPoint - a) < 0) return false;
  }
  return true;
}

void PolygonImage::Draw(DrawList& list, const Affine& objectToCanvas, float alpha) {
  Prepare();  // a picture made at its first draw may take another size than guessed
  Color c = VertexColor(alpha);
  if (c.a <= 0) return;
  const Rect r = ownerRect();
  if (r.width == 0 || r.height == 0) return;
  const std::vector<Vec2>& corners = CachedCorners();
  const int n = static_cast<int>(corners.size());
  vertices_.clear();
  indices_.clear();
  const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  vertices_.push_back({objectToCanvas.Apply(centre), c, UvAt(centre)});
  for (const Vec2& corner : corners) vertices_.push_back({objectToCanvas.Apply(corner), c, UvAt(corner)});
  // A fan around the centre, vertex 0; the modulo closes it, so with 6 sides the last triangle is
  // 0, 6, 1.
  for (int i = 0; i < n; ++i) {
    indices_.push_back(0);
    indices_.push_back(1 + i);
    indices_.push_back(1 + (i + 1) % n);
  }
  list.Add(sprite_.texture(), vertices_.data(), n + 1, indices_.data(), 3 * n);
}

void PolygonImage::Prepare() {
  if (sprite_.texture() && !sprite_.texture()->made()) sprite_.texture()->surface();
}

std::shared_ptr<Texture> PolygonImage::UnmadePicture() const {
  return sprite_.texture() && !sprite_.texture()->made() ? sprite_.texture() : nullptr;
}

}  // namespace engine
