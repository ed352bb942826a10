// A handle to one animation (a Tweener) or a Sequence's timeline: cheap to copy, all copies
// share the same state. Settings chain (tween.SetEase(...).SetLoops(...)); an empty handle ignores them.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Playable.h"

namespace engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Playable> state) : state_(std::move(state)) {}

  // Linear unless set. Ignored on a sequence.
  Tween& SetEase(Ease ease);
  // Waits this long before starting; start values are read when the wait is over.
  Tween& SetDelay(float seconds);
  // loops: -1 endless, 0 or 1 plays once. The delay is not repeated.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs once when the tween reaches its end (not when it is killed, nor when its target is destroyed).
  Tween& OnComplete(std::function<void()> call);
  // Driven by real time instead of game time.
  Tween& SetUpdate(bool realtime);
  // The end value is an offset from the start value read when the tween begins.
  Tween& SetRelative(bool relative = true);
  Tween& Pause();
  Tween& Play();

  // Running or waiting in its delay: not killed and not yet at its end.
  bool IsActive() const;
  bool IsPlaying() const;                          // active and not paused
  bool IsComplete() const;                         // reached its end (Kill(true) included)
  float Duration(bool includeLoops = true) const;  // without the delay; infinity for endless loops

  // complete: jump to the end values first and run OnComplete (nothing for endless loops); a
  // sequence's inner callbacks skipped by the jump do not run.
  // A tween inside a sequence is killed with its sequence only.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<Playable>& state() const { return state_; }

 protected:
  std::shared_ptr<Playable> state_;
};

}  // namespace engine
