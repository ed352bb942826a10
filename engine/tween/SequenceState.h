// The timeline behind a Sequence handle: tweens and callbacks at times within one loop. Moving
// from one time to another walks every step time in between in order, so a step that ends
// mid-frame hands the rest of the frame to the next and callbacks see exactly the values of their time.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Playable.h"

namespace engine {

class SequenceState final : public Playable {
 public:
  // Times are within the sequence; a child's own delay is already folded into at. Steps of one
  // time run in the order they were added; first: before every step added so far (Prepend).
  void AddChild(double at, std::shared_ptr<Playable> child, bool first = false);
  void AddCallback(double at, std::function<void()> call, bool first = false);
  void AddInterval(double seconds) { duration_ += seconds; }
  // Moves every step later (for Prepend).
  void Shift(double seconds);

  double duration() const { return duration_; }
  double lastInsertTime() const { return lastInsert_; }
  double LoopDuration() const override { return duration_; }
  void Kill() override;

 protected:
  void Begin() override;
  void Render(double loopTime, bool silent) override;
  void Rewind() override;
  bool PlaysEveryLoop() const override { return true; }

 private:
  struct Step {
    double at;
    double span;  // a child's whole run; 0 for a callback
    std::shared_ptr<Playable> child;
    std::function<void()> call;
    long order;
    double childTime = -1;  // the last time given to the child; -1: not reached yet
  };
  void Visit(Step& step, double previous, double mark, bool forward, bool silent);

  std::vector<Step> steps_;
  double duration_ = 0;
  double lastInsert_ = 0;
  long firstOrder_ = 0, lastOrder_ = 0;
  double local_ = -kEndless;  // time within the loop; before every step until the loop starts
};

}  // namespace engine
