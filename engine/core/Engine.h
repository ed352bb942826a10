// The running engine's global access points (world, scenes, time, random, scheduler, settings,
// and each module's own state), created and torn down with the Application that owns them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/DebugCheck.h"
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
  // Where rasterised SVG art is kept between runs, a folder below rasterCacheBase (no link below
  // it is followed on the way to it); none: rasterised afresh by every run.
  std::optional<std::filesystem::path> rasterCacheDir;
  std::filesystem::path rasterCacheBase;  // dataDir when empty
};

class Engine {
 public:
  Engine(EngineConfig config, Clock& clock);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();  // the running engine; aborts with a log line when there is none
  static bool Running();

  // The one part any thread may read: it never changes.
  const EngineConfig& config() const { return config_; }
  World& world() {
    CheckThread();
    return *world_;
  }
  SceneManager& scenes() {
    CheckThread();
    return *scenes_;
  }
  TimeState& time() {
    CheckThread();
    return time_;
  }
  RandomGenerator& random() {
    CheckThread();
    return random_;
  }
  Scheduler& scheduler() {
    CheckThread();
    return *scheduler_;
  }
  PrefsStore& prefs() {
    CheckThread();
    return *prefs_;
  }

  // The engine is used by one thread at a time: the one that made it, unless it is handed to
  // another (the first scene built on a helper thread while the window opens) and back. Handing
  // it to no thread (a default id) keeps every thread off it. Debug builds check every access.
  void HandTo(std::thread::id thread) { holder_.store(thread); }
  void CheckThread() const {
    QUILVANE_DEBUG_CHECK(holder_.load() == std::this_thread::get_id(),
                         "the engine is used by a thread it was not handed to");
  }

  // A module's engine-wide state, created on first use and destroyed with the engine
  // (after the world's objects, in reverse order of creation). T needs a constructor taking Engine&.
  template <class T>
  T& Service() {
    CheckThread();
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
    CheckThread();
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
  std::atomic<std::thread::id> holder_{std::this_thread::get_id()};
};

}  // namespace engine
