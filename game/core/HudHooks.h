// The calls the puzzle core and the HUD make upwards into the running level scene. The HUD and
// the level scene controller implement them, so neither needs the scene's code.
#pragma once

#include <functional>

namespace game {

class SquareCtr;

// Implemented by the HUD on the level scene's "UI" object.
class HudHooks {
 public:
  virtual ~HudHooks() = default;
  virtual void LightShowOrStop(bool show) = 0;
  virtual void StepOne() = 0;
  virtual void StartGuide(int index) = 0;
  virtual void Success() = 0;
};

// The tutorial's guidance, implemented by the solo scene controller on "mainPanel".
class GuideHooks {
 public:
  virtual ~GuideHooks() = default;
  // Hides the tutorial's hand, then runs doneBlock (which may be empty).
  virtual void GuideAnimStop(std::function<void()> doneBlock) = 0;
  // Guides the next piece once `index` pieces are placed, or finishes when every one is.
  virtual void StartGuide(int index) = 0;
  // The piece to guide once `index` pieces are placed; null when every one is placed.
  virtual SquareCtr* GetCurrentGuide(int index) const = 0;
  // A hide of the hand still fading out cancels every tween when it ends: this lets it end now,
  // running what it was to run, before something starts tweens of its own.
  virtual void EndHandFade() = 0;
};

}  // namespace game
