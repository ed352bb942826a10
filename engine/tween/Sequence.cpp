/*
 * Builds a sequence's timeline through its handle. The methods that add steps first ask timeline()
 * whether the state can still take them, then check the time or tween given, and only then change
 * the SequenceState. A refused step leaves the timeline as it was and returns the same handle, so
 * a chain of calls carries on. SequenceState does not check again, so a new way to add steps has
 * to pass the same tests.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceState.h"

namespace engine {
namespace {

bool ValidTime(float seconds, const char* what) {
  if (seconds >= 0 && !std::isinf(seconds)) return true;
  Log::Warning(std::string("Sequence: ") + what + " needs a finite time of 0 or more, got " + std::to_string(seconds));
  return false;
}

}  // namespace

Sequence::Sequence(std::shared_ptr<SequenceState> state) : Tween(std::move(state)) {}

// touched() turns true with the first move, even while the sequence's own delay is still running,
// and steps are refused from then on. An empty handle gives null without a log line.
SequenceState* Sequence::timeline(const char* what) const {
  if (!state_) return nullptr;
  if (state_->touched() || state_->nested() || !state_->alive()) {
    Log::Warning(std::string("Sequence: ") + what + " ignored: the sequence has started, ended or is nested");
    return nullptr;
  }
  return static_cast<SequenceState*>(state_.get());
}

bool Sequence::Accepts(const Tween& tween, const char* what) const {
  const auto& t = tween.state();
  const char* problem = nullptr;
  if (!t)
    problem = "an empty tween";
  else if (t == state_)
    problem = "the sequence itself";
  else if (t->nested())
    problem = "a tween already in a sequence";
  else if (t->touched())
    problem = "a tween that has started playing";
  else if (!t->alive())
    problem = "a killed tween";
  if (!problem) return true;
  Log::Warning(std::string("Sequence: ") + what + " ignored: " + problem);
  return false;
}

// Moves the child's delay into its place. In a sequence 3 long, appending a tween of length 2 with
// delay 0.5 puts it at 3.5 and makes the sequence 5.5 long. The delay must be zeroed before
// AddChild measures the span, or it would count twice.
void Sequence::Place(double at, const Tween& tween, bool first) {
  auto* s = static_cast<SequenceState*>(state_.get());
  if (std::isinf(s->duration()) && !first && at >= s->duration())
    Log::Warning("Sequence: a step after an endless one never plays");
  const auto& child = tween.state();
  child->MarkNested();
  const double delay = child->delay();
  child->SetDelay(0);
  s->AddChild(at + delay, child, first);
}

Sequence& Sequence::Append(const Tween& tween) {
  if (SequenceState* s = timeline("Append"); s && Accepts(tween, "Append")) Place(s->duration(), tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // Uses the start of the last placed tween, its delay included; intervals and callbacks appended
  // since do not change it.
  if (SequenceState* s = timeline("Join"); s && Accepts(tween, "Join")) Place(s->lastInsertTime(), tween);
  return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
  if (SequenceState* s = timeline("Insert"); s && ValidTime(atTime, "Insert") && Accepts(tween, "Insert"))
    Place(atTime, tween);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (SequenceState* s = timeline("Prepend"); s && Accepts(tween, "Prepend")) {
    if (std::isinf(tween.state()->TotalDuration())) {
      Log::Warning("Sequence: Prepend ignored: an endless tween would push every other step away");
      return *this;
    }
    // The shift includes the tween's delay, so it has to come before Place sets that delay to 0.
    s->Shift(tween.state()->TotalDuration());
    Place(0, tween, true);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceState* s = timeline("AppendInterval"); s && ValidTime(seconds, "AppendInterval")) s->AddInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceState* s = timeline("PrependInterval"); s && ValidTime(seconds, "PrependInterval")) s->Shift(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  if (SequenceState* s = timeline("AppendCallback")) s->AddCallback(s->duration(), std::move(call));
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> call) {
  if (SequenceState* s = timeline("InsertCallback"); s && ValidTime(atTime, "InsertCallback"))
    s->AddCallback(atTime, std::move(call));
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> call) {
  // Placed at time 0 ahead of the steps already there; unlike Prepend, it moves nothing later.
  if (SequenceState* s = timeline("PrependCallback")) s->AddCallback(0, std::move(call), true);
  return *this;
}

Sequence& Sequence::SetTarget(Object* target) {
  if (state_) state_->SetTarget(target);
  return *this;
}

}  // namespace engine
