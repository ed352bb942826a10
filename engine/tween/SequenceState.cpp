/*
 * Plays a timeline by moving local_ from mark to mark: the step times between the old and the new
 * time, then the destination. At each mark Visit fires the callbacks just crossed and moves
 * children to their own local time. Begin sorts the steps once, and the playing code relies on
 * that order. Rewind prepares another Restart loop by taking the children back and putting local_
 * before every step.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SequenceState::AddChild(double at, std::shared_ptr<Playable> child, bool first) {
  const double span = child->TotalDuration();
  duration_ = std::max(duration_, at + span);
  lastInsert_ = at;
  // Orders count up from 1 for added steps and down from -1 for prepended ones, so among steps at
  // one time the latest prepended comes first.
  steps_.push_back({at, span, std::move(child), {}, first ? --firstOrder_ : ++lastOrder_});
}

void SequenceState::AddCallback(double at, std::function<void()> call, bool first) {
  duration_ = std::max(duration_, at);
  steps_.push_back({at, 0, nullptr, std::move(call), first ? --firstOrder_ : ++lastOrder_});
}

void SequenceState::Shift(double seconds) {
  for (Step& s : steps_) s.at += seconds;
  duration_ += seconds;
  lastInsert_ += seconds;
}

void SequenceState::Kill() {
  Playable::Kill();
  for (Step& s : steps_)
    if (s.child) s.child->Kill();
}

void SequenceState::Begin() {
  std::sort(steps_.begin(), steps_.end(),
            [](const Step& a, const Step& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
}

void SequenceState::Visit(Step& step, double previous, double mark, bool forward, bool silent) {
  if (!step.child) {
    // The range is open where the move starts and closed where it ends: going from 1.5 to 2 fires
    // a callback at 2, and going on from 2 does not fire it again.
    const bool crossed = forward ? previous < step.at && step.at <= mark : mark <= step.at && step.at < previous;
    if (crossed && !silent && step.call) {
      auto call = step.call;
      call();
    }
    return;
  }
  if (step.child->killed()) return;  // its target is gone: the rest of the sequence goes on
  // A child is left alone until its time comes, so it reads its start values only after earlier
  // steps have written theirs.
  if (mark < step.at && step.childTime < 0) return;
  const double local = std::clamp(mark - step.at, 0.0, step.span);
  if (local == step.childTime) return;  // settled: writing again would undo later steps on the same value
  step.childTime = local;
  step.child->GoTo(local, silent);
}

// With steps at 0 to 1 and 1 to 2, a move from 0.9 to 1.2 stops at 1, which finishes the first and
// begins the second, then goes on to 1.2.
void SequenceState::Render(double loopTime, bool silent) {
  if (loopTime == local_) return;
  const bool forward = loopTime > local_;
  // Every step boundary strictly between here and there, then the destination.
  std::vector<double> marks;
  auto consider = [&](double m) {
    if (std::isinf(m)) return;
    if (forward ? (m > local_ && m < loopTime) : (m < local_ && m > loopTime)) marks.push_back(m);
  };
  for (const Step& s : steps_) {
    consider(s.at);
    if (s.child) consider(s.at + s.span);
  }
  if (forward)
    std::sort(marks.begin(), marks.end());
  else
    std::sort(marks.begin(), marks.end(), std::greater<>());
  marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
  marks.push_back(loopTime);

  for (double mark : marks) {
    const double previous = local_;
    if (forward) {
      // A callback may kill the sequence, hence the test before each step.
      for (size_t i = 0; i < steps_.size() && !killed(); ++i) Visit(steps_[i], previous, mark, true, silent);
    } else {
      for (size_t i = steps_.size(); i-- > 0 && !killed();) Visit(steps_[i], previous, mark, false, silent);
    }
    if (killed()) return;
    local_ = mark;
  }
}

void SequenceState::Rewind() {
  // Back to the start values, latest steps first so the earliest start value wins.
  for (size_t i = steps_.size(); i-- > 0 && !killed();) {
    Step& s = steps_[i];
    if (!s.child || s.childTime < 0 || s.child->killed()) continue;
    s.childTime = 0;
    s.child->GoTo(0, true);
  }
  // From minus infinity, a callback at time 0 counts as crossed again in the next loop.
  local_ = -kEndless;
}

}  // namespace engine
