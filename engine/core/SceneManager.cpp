/*
 * Maps scene names to builder functions and switches between them. LoadScene only records a name,
 * so a later request replaces one still waiting; Build does the switch, telling the listeners,
 * destroying the old objects and then running the new builder.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneManager::LoadScene(std::string_view name) {
  if (!Has(name)) {
    Log::Error("no scene named '" + std::string(name) + "'");
    return false;
  }
  pending_ = std::string(name);
  return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  if (!LoadScene(name)) return false;
  // Drops the name LoadScene just queued, or the end of the frame would build the scene again.
  pending_.clear();
  Build(std::string(name));
  return true;
}

void SceneManager::ProcessPendingLoad() {
  if (pending_.empty() || (loadGate_ && !loadGate_(pending_))) return;
  // Emptied before Build, so that a load queued by the builder or a listener is not wiped
  // afterwards.
  const std::string name = std::move(pending_);
  pending_.clear();
  Build(name);
}

int SceneManager::AddUnloadListener(std::function<void()> listener) {
  unloadListeners_[nextListenerId_] = std::move(listener);
  return nextListenerId_++;
}

void SceneManager::RemoveUnloadListener(int id) { unloadListeners_.erase(id); }

void SceneManager::Build(const std::string& name) {
  // Iterates over a copy, so a listener may add or remove listeners while being called.
  const auto listeners = unloadListeners_;
  for (const auto& [id, listener] : listeners) listener();
  world_.DestroySceneObjects();
  world_.ProcessDestroyQueue();
  active_ = name;
  World::BuildScope scope(world_);
  builders_.find(name)->second();
}

namespace Scenes {
bool Load(std::string_view name) { return Engine::Get().scenes().LoadScene(name); }
const std::string& Active() { return Engine::Get().scenes().activeScene(); }
}  // namespace Scenes

}  // namespace engine
