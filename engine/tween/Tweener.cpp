#include "engine/tween/Tweener.h"

#include <algorithm>

namespace engine {

void Tweener::Render(double loopTime, bool /*silent*/) {
  // A zero-length tween is at its end as soon as it begins.
  const double progress = duration_ > 0 ? std::clamp(loopTime / duration_, 0.0, 1.0) : 1.0;
  Apply(Evaluate(ease_, static_cast<float>(progress)));
}

}  // namespace engine
