// The shared state behind a Tween or Sequence handle: delay, loops, completion callback, the
// target it belongs to, and the move from one time to another that Tweener and SequenceState render.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Ref.h"

namespace engine {

enum class LoopType {
  Restart,  // every loop plays from the start values again
  Yoyo,     // every other loop plays backwards (ping-pong)
};

class Playable {
 public:
  static constexpr double kEndless = std::numeric_limits<double>::infinity();

  Playable() = default;
  Playable(const Playable&) = delete;
  Playable& operator=(const Playable&) = delete;
  virtual ~Playable() = default;

  double delay() const { return delay_; }
  void SetDelay(double seconds) { delay_ = seconds; }
  int loops() const { return loops_; }  // -1: endless
  LoopType loopType() const { return loopType_; }
  void SetLoops(int loops, LoopType type) {
    loops_ = loops;
    loopType_ = type;
  }
  bool realtime() const { return realtime_; }
  void SetRealtime(bool realtime) { realtime_ = realtime; }
  void SetOnComplete(std::function<void()> call) { onComplete_ = std::move(call); }

  // The object the tween belongs to, for killing by target; once it is destroyed the tween ends.
  void SetTarget(Object* target) {
    target_ = target;
    hasTarget_ = target != nullptr;
  }
  Object* target() const { return target_.get(); }
  bool targetLost() const { return hasTarget_ && !target_; }
  bool hasTarget() const { return hasTarget_; }

  bool killed() const { return killed_; }
  bool complete() const { return complete_; }
  bool alive() const { return !killed_ && !complete_; }
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  // Owned by a sequence, which drives it from then on.
  bool nested() const { return nested_; }
  void MarkNested() { nested_ = true; }
  // Has been moved at least once; a sequence only takes steps that have not.
  bool touched() const { return touched_; }

  // One loop's length, and the whole run's (delay included; kEndless for endless loops).
  virtual double LoopDuration() const = 0;
  double TotalDuration() const;
  double position() const { return position_; }

  // Moves the run to time t, forwards or backwards, rendering the values there. Silent: a
  // sequence runs none of its inner callbacks on the way (used to jump to the end).
  void GoTo(double t, bool silent);
  void Advance(double seconds) { GoTo(position_ + seconds, false); }
  // Jumps to the end and runs OnComplete (nothing for an endless run), then ends.
  void Complete();
  virtual void Kill() { killed_ = true; }

 protected:
  // When the delay has passed for the first time: read start values.
  virtual void Begin() = 0;
  // Renders the time within one loop, already turned round for a backward Yoyo leg.
  virtual void Render(double loopTime, bool silent) = 0;
  // Before a Restart loop plays again.
  virtual void Rewind() {}
  // Whether each loop has to be played through (a sequence's callbacks), or only the last.
  virtual bool PlaysEveryLoop() const { return false; }

 private:
  void Locate(double t, int64_t& loop, double& within) const;
  double EffectiveTime(int64_t loop, double within) const;

  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool realtime_ = false;
  std::function<void()> onComplete_;
  Ref<Object> target_;
  bool hasTarget_ = false;

  double position_ = 0;
  int64_t loop_ = 0;
  bool begun_ = false;
  bool touched_ = false;
  bool killed_ = false;
  bool complete_ = false;
  bool paused_ = false;
  bool nested_ = false;
};

}  // namespace engine
