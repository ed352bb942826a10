/*
 * Keeps two lists, coroutines and one-shot delayed calls, and works through both in RunDue. Start
 * runs a routine at once up to its first wait; later passes resume it when its clock reaches the
 * due time. Stopping only marks entries. Sweep frees them, but not during a pass, so the raw
 * pointers in the snapshots stay valid.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Scheduler::~Scheduler() = default;

double Scheduler::Now(Routine::Clock clock) const {
  return clock == Routine::Clock::Real ? time_.realtimeSinceStartup() : time_.time();
}

void Scheduler::Start(Component* owner, std::string name, Routine routine) {
  if (!owner || !routine.Valid()) return;
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = owner;
  // A plain address used only for matching; owner reads as null once the component is gone.
  entry->ownerKey = owner;
  entry->name = std::move(name);
  entry->routine = std::move(routine);
  RoutineEntry* raw = entry.get();
  routines_.push_back(std::move(entry));  // listed before it runs, so it can stop itself
  Advance(*raw);
}

void Scheduler::Advance(RoutineEntry& entry) {
  // Keeps Sweep from destroying the coroutine while its body is still executing, as when a routine
  // stops itself during Start.
  entry.running = true;
  entry.wait = entry.routine.Resume();
  entry.running = false;
  if (entry.routine.Done()) {
    entry.cancelled = true;
    return;
  }
  // Counted from the actual resume: a 0.5 s wait begun at 10.0 is due at 10.5, but if resumed at
  // 10.52 the next one is due at 11.02. NextFrame adds 0 seconds, so only the frame number holds
  // it back.
  entry.due = Now(entry.wait.clock) + entry.wait.seconds;
  entry.frame = time_.frameCount();
}

void Scheduler::Stop(const Component* owner, std::string_view name) {
  for (auto& e : routines_)
    if (e->ownerKey == owner && (name.empty() || e->name == name)) e->cancelled = true;
  if (!inPass_) Sweep();
}

bool Scheduler::IsRunning(const Component* owner, std::string_view name) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const auto& e) {
    return e->ownerKey == owner && e->name == name && !e->cancelled && e->owner;
  });
}

void Scheduler::Invoke(Component* owner, std::string name, double delaySeconds, std::function<void()> call) {
  if (!owner || !call) return;
  invokes_.push_back(std::make_unique<InvokeEntry>(
      InvokeEntry{owner, owner, std::move(name), time_.time() + delaySeconds, time_.frameCount(), std::move(call)}));
}

void Scheduler::CancelInvoke(const Component* owner, std::string_view name) {
  for (auto& e : invokes_)
    if (e->ownerKey == owner && (name.empty() || e->name == name)) e->cancelled = true;
  if (!inPass_) Sweep();
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
    return e->ownerKey == owner && e->name == name && !e->cancelled && e->owner;
  });
}

void Scheduler::RunDue() {
  inPass_ = true;
  const long frame = time_.frameCount();
  // Snapshots: entries added while running wait for the next pass; none is freed during this one.
  std::vector<RoutineEntry*> routines;
  for (auto& e : routines_) routines.push_back(e.get());
  for (RoutineEntry* e : routines) {
    // Tested per entry because an earlier callback in this pass may have cancelled it or destroyed
    // its owner.
    if (e->cancelled || !e->owner || e->frame >= frame) continue;
    if (Now(e->wait.clock) >= e->due) Advance(*e);
  }
  // Taken after the routines ran, so it can include calls they just added; the frame test holds
  // those for a later frame.
  std::vector<InvokeEntry*> invokes;
  for (auto& e : invokes_) invokes.push_back(e.get());
  for (InvokeEntry* e : invokes) {
    if (e->cancelled || !e->owner || e->frame >= frame || time_.time() < e->due) continue;
    // Set before the call, so that the callback can schedule the same name again and a throwing
    // one is not repeated.
    e->cancelled = true;  // one shot
    try {
      e->call();
    } catch (const std::exception& ex) {
      Log::Error("delayed call '" + e->name + "' failed: " + ex.what());
    } catch (...) {
      Log::Error("delayed call '" + e->name + "' failed");
    }
  }
  inPass_ = false;
  Sweep();
}

double Scheduler::SecondsUntilNextDue() const {
  double soonest = std::numeric_limits<double>::infinity();
  for (const auto& e : routines_) {
    if (e->cancelled || !e->owner) continue;
    // Waits for the next frame and has no time to count down.
    if (e->wait.clock == Routine::Clock::None) return 0;
    soonest = std::min(soonest, e->due - Now(e->wait.clock));
  }
  for (const auto& e : invokes_)
    if (!e->cancelled && e->owner) soonest = std::min(soonest, e->due - time_.time());
  return soonest;
}

void Scheduler::Sweep() {
  std::erase_if(routines_, [](const auto& e) { return !e->running && (e->cancelled || !e->owner); });
  std::erase_if(invokes_, [](const auto& e) { return e->cancelled || !e->owner; });
}

}  // namespace engine
