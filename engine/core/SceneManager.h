// Scenes registered by name as builder functions; a load is queued and carried out at the end
// of the frame: the previous scene's objects are destroyed (except survivors), then the builder runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;

class SceneManager {
 public:
  using Builder = std::function<void()>;
  // Whether a scene may be built now; false keeps its load queued (the current scene runs on).
  using LoadGate = std::function<bool(std::string_view scene)>;
  explicit SceneManager(World& world) : world_(world) {}

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  // Queues a load; false (with a log line) for an unknown scene.
  bool LoadScene(std::string_view name);
  // Loads at once, past the gate; for start-up and tests.
  bool LoadSceneNow(std::string_view name);
  // Carries out a queued load once the gate lets it through; called at the end of the frame.
  void ProcessPendingLoad();
  // A page that fetches its files as they are needed holds a load until they have arrived.
  void SetLoadGate(LoadGate gate) { loadGate_ = std::move(gate); }
  const std::string& activeScene() const { return active_; }

  // Told just before a load destroys the previous scene's objects; for modules that hold state
  // belonging to the scene (the tweens). Returns an id for RemoveUnloadListener.
  int AddUnloadListener(std::function<void()> listener);
  void RemoveUnloadListener(int id);
  bool loadPending() const { return !pending_.empty(); }

 private:
  void Build(const std::string& name);
  World& world_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::string active_;
  std::string pending_;
  LoadGate loadGate_;
  std::map<int, std::function<void()>> unloadListeners_;
  int nextListenerId_ = 1;
};

namespace Scenes {
bool Load(std::string_view name);
const std::string& Active();
}  // namespace Scenes

}  // namespace engine
