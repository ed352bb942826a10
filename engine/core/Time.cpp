/*
 * Advances game time once per frame by a clamped step.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

TimeState::TimeState(Clock& clock) : clock_(clock), start_(clock.Now()), last_(start_) {}

void TimeState::BeginFrame() {
  const double now = clock_.Now();
  // A clock that steps backwards counts as no time passed.
  double delta = std::max(0.0, now - last_);
  last_ = now;
  // With a limit of 0.1, a 0.5 s stall advances time_ by 0.1; last_ has already moved on, so the
  // other 0.4 is never caught up. Zero or less means no limit.
  if (maximumDeltaTime_ > 0) delta = std::min(delta, maximumDeltaTime_);
  deltaTime_ = delta;
  time_ += delta;
  ++frameCount_;
}

namespace Time {
float time() { return static_cast<float>(Engine::Get().time().time()); }
float deltaTime() { return static_cast<float>(Engine::Get().time().deltaTime()); }
float realtimeSinceStartup() { return static_cast<float>(Engine::Get().time().realtimeSinceStartup()); }
long frameCount() { return Engine::Get().time().frameCount(); }
}  // namespace Time

}  // namespace engine
