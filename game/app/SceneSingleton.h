// Once-per-process access to a long-lived scene component: the first T to come into existence
// (placed by a scene or made by Instance) is kept across scene loads, and later copies are thrown away.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/app/TypeName.h"

namespace game {

template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* recorded = _instance.get()) return *recorded;
    if (T* found = engine::Engine::Get().world().template FindObjectOfType<T>()) {
      _instance = found;
      return *found;
    }
    // Awake runs inside AddComponent and records the new component, even in the middle of a
    // scene build, so the service is ready when Instance returns.
    engine::World::ImmediateWakeScope now(engine::Engine::Get().world());
    engine::GameObject* holder = engine::GameObject::Create(TypeName<T>());
    holder->DontDestroyOnLoad();
    T* created = holder->AddComponent<T>();
    _instance = created;
    return *created;
  }
  // The recorded instance without creating one; null when there is none (or its holder is gone).
  static T* Existing() { return _instance.get(); }

 protected:
  SceneSingleton() = default;

  // The service's own set-up at creation, run only for the copy that is kept.
  virtual void AwakeInstance() {}

 private:
  // The creation step: survive scene loads; a later copy destroys its holder and stops.
  void Awake() final {
    gameObject()->DontDestroyOnLoad();
    if (T* recorded = _instance.get(); recorded && recorded != this) {
      engine::GameObject::Destroy(gameObject());
      return;
    }
    _instance = static_cast<T*>(this);
    AwakeInstance();
  }

  // A weak handle, so a destroyed holder (or a finished engine) counts as none.
  static inline engine::Ref<T> _instance;
};

}  // namespace game
