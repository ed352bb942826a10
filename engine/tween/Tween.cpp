/*
 * Forwards each call on a Tween handle to the Playable it shares with its copies, after checking
 * that the call makes sense. Every method does nothing on an empty handle, and setters return the
 * handle so that calls chain. Refused settings leave the state as it was, in most cases with a
 * logged warning, so a chain carries on past them.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

// Timing of a step is fixed once it is in a sequence: the sequence has placed it by it.
bool TimingLocked(const Playable& p, const char* what) {
  if (!p.nested()) return false;
  Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence");
  return true;
}

}  // namespace

// The ease lives in Tweener, not in Playable, so the cast tells an animation from a sequence.
Tween& Tween::SetEase(Ease ease) {
  if (!state_) return *this;
  if (auto* tweener = dynamic_cast<Tweener*>(state_.get()))
    tweener->SetEase(ease);
  else
    Log::Warning("Tween: SetEase ignored on a sequence");
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!state_ || TimingLocked(*state_, "SetDelay")) return *this;
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too;
  // infinity would pass it and needs its own test.
  if (!(seconds >= 0) || std::isinf(seconds)) {
    Log::Warning("Tween: SetDelay needs a finite delay of 0 or more, got " + std::to_string(seconds));
    return *this;
  }
  if (state_->touched()) {
    Log::Warning("Tween: SetDelay ignored on a tween that has started");
    return *this;
  }
  state_->SetDelay(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (!state_ || TimingLocked(*state_, "SetLoops")) return *this;
  // Any negative count is stored as -1 and 0 as 1: SetLoops(-5) runs endlessly, SetLoops(0) plays
  // once.
  state_->SetLoops(loops < 0 ? -1 : std::max(loops, 1), type);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  if (state_) state_->SetOnComplete(std::move(call));
  return *this;
}

Tween& Tween::SetUpdate(bool realtime) {
  if (state_) state_->SetRealtime(realtime);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (!state_) return *this;
  auto* tweener = dynamic_cast<Tweener*>(state_.get());
  if (!tweener)
    Log::Warning("Tween: SetRelative ignored on a sequence");
  else if (state_->touched())
    Log::Warning("Tween: SetRelative ignored on a tween that has started");
  else
    tweener->SetRelative(relative);
  return *this;
}

Tween& Tween::Pause() {
  if (state_) state_->SetPaused(true);
  return *this;
}

Tween& Tween::Play() {
  if (state_) state_->SetPaused(false);
  return *this;
}

// The target is asked too, because a tween whose target was destroyed stays alive until the next
// TweenManager::Update kills it.
bool Tween::IsActive() const { return state_ && state_->alive() && !state_->targetLost(); }
bool Tween::IsPlaying() const { return IsActive() && !state_->paused(); }
bool Tween::IsComplete() const { return state_ && state_->complete(); }

float Tween::Duration(bool includeLoops) const {
  if (!state_) return 0;
  const double one = state_->LoopDuration();
  if (!includeLoops) return static_cast<float>(one);
  // TotalDuration counts the delay, so it is taken off again. SetDelay admits finite delays only,
  // so an endless total stays infinite here.
  return static_cast<float>(state_->TotalDuration() - state_->delay());
}

void Tween::Kill(bool complete) {
  if (!state_) return;
  if (state_->nested()) {
    Log::Warning("Tween: Kill ignored on a tween inside a sequence; kill the sequence");
    return;
  }
  if (complete)
    state_->Complete();
  else
    state_->Kill();
}

}  // namespace engine
