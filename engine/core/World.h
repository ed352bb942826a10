// Owns every live GameObject and runs their lifecycle: deferred Awake/OnEnable while a tree
// is being built, pending Starts, Updates, and the destruction queue carried out at frame end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameObject* CreateObject(std::string name, GameObject* parent);
  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* root(int index) const { return roots_.at(static_cast<size_t>(index)).get(); }
  std::vector<GameObject*> roots() const;
  GameObject* Find(std::string_view nameOrPath) const;

  // First active, enabled, not destroyed component of type T, in creation order.
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c); t && IsLive(c)) return t;
    return nullptr;
  }

  // While a BuildScope lives, Awake and OnEnable of new components wait until the outermost
  // scope ends, so that builder code can set a component's fields before it wakes up.
  class BuildScope {
   public:
    explicit BuildScope(World& world);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // Inside a BuildScope: components created while this lives wake at once, as outside any scope.
  // For services made on first use in the middle of a scene build, which must be ready on return.
  class ImmediateWakeScope {
   public:
    explicit ImmediateWakeScope(World& world) : world_(world), savedDepth_(world.buildDepth_) { world.buildDepth_ = 0; }
    ~ImmediateWakeScope() { world_.buildDepth_ = savedDepth_; }
    ImmediateWakeScope(const ImmediateWakeScope&) = delete;
    ImmediateWakeScope& operator=(const ImmediateWakeScope&) = delete;

   private:
    World& world_;
    int savedDepth_;
  };

  // Frame phases, called by the application in this order.
  void RunPendingStarts();
  void RunUpdates();
  void ProcessDestroyQueue();
  // Tells every live component that the application was paused or resumed, in creation order.
  void NotifyApplicationPause(bool paused);
  // Queues every root not marked to survive scene loads (the next ProcessDestroyQueue runs it).
  void DestroySceneObjects();

  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  // Destroys everything now; used when the engine shuts down.
  void Clear();
  // Told about every component just before it is deleted (the scheduler drops its routines).
  void SetComponentDestroyedHook(std::function<void(Component*)> hook) { onComponentDestroyed_ = std::move(hook); }

 private:
  friend class GameObject;
  friend class Component;
  bool IsLive(const Component* c) const;
  void Register(Component* c);
  void Wake(Component* c);  // Awake if due, then OnEnable if due
  void OnActiveChanged(GameObject* object);
  void NotifyEnabled(Component* c, bool on);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* c);
  void Unregister(Component* c);
  std::unique_ptr<GameObject> Detach(GameObject* object);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // creation order; null slots compacted at frame end
  std::vector<Ref<Component>> pendingWake_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::function<void(Component*)> onComponentDestroyed_;
  int buildDepth_ = 0;
  bool clearing_ = false;
  bool running_ = false;  // inside RunPendingStarts or RunUpdates: nothing may be deleted now
};

}  // namespace engine
