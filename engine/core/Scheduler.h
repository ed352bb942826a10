// Runs the timed routines and delayed calls of components, keyed by (component, name).
// Each pass works on a snapshot, so a callback may start or cancel others; a cancelled entry
// never runs again, and entries of a destroyed component are dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class TimeState;

class Scheduler {
 public:
  explicit Scheduler(TimeState& time) : time_(time) {}
  ~Scheduler();

  void Start(Component* owner, std::string name, Routine routine);
  void Stop(const Component* owner, std::string_view name);  // empty name: all of owner's routines
  bool IsRunning(const Component* owner, std::string_view name) const;

  void Invoke(Component* owner, std::string name, double delaySeconds, std::function<void()> call);
  void CancelInvoke(const Component* owner, std::string_view name);  // empty name: all of owner's
  bool IsInvoking(const Component* owner, std::string_view name) const;

  // Resumes every routine and runs every delayed call that is due.
  void RunDue();
  size_t pendingCount() const { return routines_.size() + invokes_.size(); }
  // Seconds until the next routine or delayed call falls due (0 or less: due now, or waiting for
  // the next frame); infinity when nothing is scheduled.
  double SecondsUntilNextDue() const;

 private:
  struct RoutineEntry {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    Routine routine;
    Routine::Wait wait;
    double due = 0;
    long frame = 0;  // scheduled in this frame: resumed in a later one
    bool cancelled = false;
    bool running = false;
  };
  struct InvokeEntry {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    double due;
    long frame;
    std::function<void()> call;
    bool cancelled = false;
  };
  void Advance(RoutineEntry& entry);  // resumes to the next wait and schedules it
  double Now(Routine::Clock clock) const;
  void Sweep();

  TimeState& time_;
  bool inPass_ = false;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;
};

}  // namespace engine
