// The outside service a wrapper talks to in the running engine: a test double installed before
// the wrapper starts, or the local one the wrapper makes. It goes with the engine that holds it.
#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace game {

template <class Service>
class ServiceSlot {
 public:
  explicit ServiceSlot(engine::Engine&) {}

  static std::shared_ptr<Service>& Of(engine::Engine& engine) { return engine.Service<ServiceSlot>().service_; }

 private:
  std::shared_ptr<Service> service_;
};

}  // namespace game
