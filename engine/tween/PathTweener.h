// Moves an object's world position along a cubic Bézier path at even speed: the ease shapes
// the fraction of the path's length covered, not the curve parameter.
#pragma once

#include <vector>

#include "engine/tween/BezierPath.h"
#include "engine/tween/Tweener.h"

namespace engine {

class GameObject;

class PathTweener final : public Tweener {
 public:
  // points: 1 + 3k points starting at the start; or 3k points, the start then being the
  // object's world position when the tween begins.
  PathTweener(GameObject* object, std::vector<Vec3> points, double duration);

 protected:
  void Begin() override;
  void Apply(float eased) override;

 private:
  GameObject* object_;  // alive while the target is: Playable checks before every call
  std::vector<Vec3> points_;
  BezierPath path_;
};

}  // namespace engine
