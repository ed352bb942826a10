/*
 * Builds the engine's parts, publishes the engine through g_running and tears it down in a fixed
 * order. Each engine remembers the one running before it and restores that on destruction, so
 * nested engines must be destroyed in reverse order of creation.
 */
#include "engine/core/Engine.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* g_running = nullptr;
}

Engine::Engine(EngineConfig config, Clock& clock)
    : config_(std::move(config)),
      time_(clock),
      random_(config_.seed),
      prefs_(std::make_unique<PrefsStore>(config_.dataDir)),
      world_(std::make_unique<World>()),
      scheduler_(std::make_unique<Scheduler>(time_)),
      scenes_(std::make_unique<SceneManager>(*world_)),
      previous_(g_running) {
  g_running = this;
  world_->SetComponentDestroyedHook([this](Component* c) {
    scheduler_->Stop(c, {});
    scheduler_->CancelInvoke(c, {});
  });
}

Engine::~Engine() {
  // Objects first: their OnDestroy may still use the modules' services and the settings.
  world_->Clear();
  // Must outlive Clear above, as the component-destroyed hook uses scheduler_.
  scheduler_.reset();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  // These raw pointers led into the holders just destroyed.
  services_.clear();
  prefs_->Flush();
  prefs_.reset();
  g_running = previous_;
}

Engine& Engine::Get() {
  if (!g_running) {
    Log::Error("the engine is not running");
    std::abort();
  }
  g_running->CheckThread();
  return *g_running;
}

bool Engine::Running() { return g_running != nullptr; }

}  // namespace engine
