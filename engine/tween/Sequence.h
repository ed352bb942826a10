// A handle to a timeline of tweens, intervals and callbacks. Append places a step at the current
// end, Join with the previous step, Insert at a time; a callback takes no time. Steps cannot be
// added once the sequence has started playing.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceState;
class Object;

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceState> state);

  // A tween added here stops being driven on its own; its delay moves its place in the sequence.
  Sequence& Append(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);
  Sequence& Insert(float atTime, const Tween& tween);
  Sequence& InsertCallback(float atTime, std::function<void()> call);
  // Starts with the previously appended, joined or inserted tween.
  Sequence& Join(const Tween& tween);
  // At the start, moving every step already there later by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& PrependInterval(float seconds);
  Sequence& PrependCallback(std::function<void()> call);

  // A sequence has no target of its own; with one, killing that object's tweens kills it, and
  // it ends silently when the object is destroyed.
  Sequence& SetTarget(Object* target);

  Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Chain(Tween::SetLoops(loops, type)); }
  Sequence& OnComplete(std::function<void()> call) { return Chain(Tween::OnComplete(std::move(call))); }
  Sequence& SetUpdate(bool realtime) { return Chain(Tween::SetUpdate(realtime)); }
  Sequence& Pause() { return Chain(Tween::Pause()); }
  Sequence& Play() { return Chain(Tween::Play()); }

 private:
  Sequence& Chain(Tween&) { return *this; }
  SequenceState* timeline(const char* what) const;  // null (logged) when steps cannot be added
  bool Accepts(const Tween& tween, const char* what) const;
  void Place(double at, const Tween& tween, bool first = false);
};

}  // namespace engine
