/*
 * Begin fixes the path once, putting the object's current position in front when the start was
 * left out, and Apply then places the object by the eased fraction.
 */
#include "engine/tween/PathTweener.h"

#include "engine/core/GameObject.h"

namespace engine {

PathTweener::PathTweener(GameObject* object, std::vector<Vec3> points, double duration)
    : Tweener(duration), object_(object), points_(std::move(points)) {
  SetTarget(object);
}

void PathTweener::Begin() {
  std::vector<Vec3> points = points_;
  if (!BezierPath::ValidPointCount(points.size())) points.insert(points.begin(), object_->position());
  path_ = BezierPath(std::move(points));
}

void PathTweener::Apply(float eased) { object_->SetPosition(path_.PointAt(eased)); }

}  // namespace engine
