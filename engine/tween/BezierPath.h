// A chain of cubic Bézier segments measured by arc length, so that a point is found by the
// fraction of the distance travelled: equal steps of the fraction cover equal distances.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BezierPath {
 public:
  BezierPath() = default;
  // points: start, then three per segment (control 1, control 2, end); 1 + 3k points, k >= 1.
  explicit BezierPath(std::vector<Vec3> points);

  static bool ValidPointCount(size_t count) { return count >= 4 && count % 3 == 1; }
  static Vec3 Cubic(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u);

  bool valid() const { return !cumulative_.empty(); }
  float length() const { return valid() ? static_cast<float>(cumulative_.back()) : 0.f; }
  // The point at this fraction of the length; 0 and 1 (and beyond) give the exact ends.
  Vec3 PointAt(float fraction) const;

 private:
  Vec3 AtParameter(double p) const;  // p in [0, segments]

  std::vector<Vec3> points_;
  std::vector<double> cumulative_;  // length from the start to each sample, samples even in p
  int samples_ = 0;
};

}  // namespace engine
