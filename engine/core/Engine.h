// The running engine's global access points (world, scenes, time, random, scheduler, settings,
// and each module's own state), created and torn down with the Application that owns them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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
  // Where rasterised SVG art is kept between runs, a folder below dataDir (no link below dataDir
  // is followed on the way to it); none: rasterised afresh by every run.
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
    if (T* found = FindService<T>()) return *found;
    auto holder = std::make_unique<Holder<T>>(*this);
    T* raw = &holder->value;
    const size_t slot = ServiceSlot<T>();
    if (services_.size() <= slot) services_.resize(slot + 1, nullptr);
    services_[slot] = raw;
    serviceOrder_.push_back(std::move(holder));
    return *raw;
  }
  template <class T>
  T* FindService() {
    const size_t slot = ServiceSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }

 private:
  // A number of its own for each kind of service: services are looked up several times a frame,
  // and hashing a type's name each time costs more than the rest of the lookup.
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = nextServiceSlot_++;
    return slot;
  }
  static inline std::atomic<size_t> nextServiceSlot_{0};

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
  std::vector<void*> services_;  // by ServiceSlot, null where none was made
  std::vector<std::unique_ptr<HolderBase>> serviceOrder_;
  Engine* previous_ = nullptr;
};

}  // namespace engine
