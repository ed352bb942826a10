#include "engine/tween/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Enough that the speed error inside one sample interval is far below a percent, even on
// curves whose control points bunch the parameter up at one end.
constexpr int kSamplesPerSegment = 256;
}  // namespace

BezierPath::BezierPath(std::vector<Vec3> points) : points_(std::move(points)) {
  if (!ValidPointCount(points_.size())) return;
  const int segments = static_cast<int>(points_.size() / 3);
  samples_ = segments * kSamplesPerSegment;
  cumulative_.reserve(static_cast<size_t>(samples_) + 1);
  cumulative_.push_back(0);
  Vec3 previous = points_.front();
  for (int i = 1; i <= samples_; ++i) {
    const Vec3 p = AtParameter(static_cast<double>(i) / kSamplesPerSegment);
    cumulative_.push_back(cumulative_.back() + Vec3::Distance(previous, p));
    previous = p;
  }
}

Vec3 BezierPath::Cubic(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
  const float v = 1 - u;
  return p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
}

Vec3 BezierPath::AtParameter(double p) const {
  const int segments = static_cast<int>(points_.size() / 3);
  int s = std::clamp(static_cast<int>(std::floor(p)), 0, segments - 1);
  const auto u = static_cast<float>(std::clamp(p - s, 0.0, 1.0));
  const size_t i = static_cast<size_t>(s) * 3;
  return Cubic(points_[i], points_[i + 1], points_[i + 2], points_[i + 3], u);
}

Vec3 BezierPath::PointAt(float fraction) const {
  if (!valid()) return points_.empty() ? Vec3{} : points_.front();
  if (!(fraction > 0)) return points_.front();
  if (fraction >= 1) return points_.back();
  const double s = fraction * cumulative_.back();
  // First sample at or beyond the distance, then the parameter between it and the one before.
  const auto it = std::lower_bound(cumulative_.begin() + 1, cumulative_.end(), s);
  const auto i = static_cast<size_t>(std::min(it - cumulative_.begin(), static_cast<std::ptrdiff_t>(samples_)));
  const double before = cumulative_[i - 1], after = cumulative_[i];
  const double within = after > before ? (s - before) / (after - before) : 0;
  return AtParameter((static_cast<double>(i - 1) + within) / kSamplesPerSegment);
}

}  // namespace engine
