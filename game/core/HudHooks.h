// The calls the puzzle core makes upwards into the running level scene. The HUD and the level
// scene controller implement them, so the core needs no scene code.
#pragma once

#include <functional>

namespace game {

// Implemented by the HUD on the level scene's "UI" object.
class HudHooks {
 public:
  virtual ~HudHooks() = default;
  virtual void LightShowOrStop(bool show) = 0;
  virtual void StepOne() = 0;
  virtual void StartGuide(int index) = 0;
  virtual void Success() = 0;
};

// Implemented by the solo scene controller on "mainPanel": hides the tutorial's hand, then runs
// doneBlock (which may be empty).
class GuideHooks {
 public:
  virtual ~GuideHooks() = default;
  virtual void GuideAnimStop(std::function<void()> doneBlock) = 0;
};

}  // namespace game
