// The running engine's global access points (world, scenes, time, random, scheduler, settings,
// and each module's own state), created and torn down with the Application that owns them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

struct EngineConfig {
  std::filesystem::path dataDir;                 // settings and other per-user files
  std::vector<std::filesystem::path> assetDirs;  // searched in order for pictures, sounds, fonts
  std::optional<uint64_t> seed;                  // unseeded when empty
  bool headless = false;                         // "inside the editor": no display, no sound
  // Where rasterised SVG art is kept between runs; none: rasterised afresh by every run.
  std::optional<std::filesystem::path> rasterCacheDir;
};

class Engine {
 public:
  Engine(EngineConfig config, Clock& clock);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();  // the running engine; aborts with a log line when there is none
  static bool Running();

  const EngineConfig& config() const { return config_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  TimeState& time() { return time_; }
  RandomGenerator& random() { return random_; }
  Scheduler& scheduler() { return *scheduler_; }
  PrefsStore& prefs() { return *prefs_; }

  // A module's engine-wide state, created on first use and destroyed with the engine
  // (after the world's objects, in reverse order of creation). T needs a constructor taking Engine&.
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return *static_cast<T*>(it->second);
    auto holder = std::make_unique<Holder<T>>(*this);
    T* raw = &holder->value;
    services_.emplace(typeid(T), raw);
    serviceOrder_.push_back(std::move(holder));
    return *raw;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder final : HolderBase {
    explicit Holder(Engine& e) : value(e) {}
    T value;
  };

  EngineConfig config_;
  TimeState time_;
  RandomGenerator random_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneManager> scenes_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<std::unique_ptr<HolderBase>> serviceOrder_;
  Engine* previous_ = nullptr;
};

}  // namespace engine
