// Base of every behaviour attached to a GameObject: the lifecycle hooks the engine calls,
// and the component's own timed routines and delayed calls (keyed by name, dying with it).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Drawable;
class AlphaGroup;
class ClipArea;
class ScreenBleed;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyed_; }  // destruction queued or done

  template <class T>
  T* GetComponent() const;

  // Named timed routines. Several may share a name; StopCoroutine ends them all, and a stopped
  // routine never resumes. Starting runs the body at once up to its first wait.
  void StartCoroutine(std::string name, Routine routine);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Delayed calls, in game time: call runs once after delaySeconds unless cancelled first.
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // What the drawing and the pointer routing see in this component, worked out by them on first
  // sight: a dynamic_cast per component on every frame and pointer move costs more than the rest.
  struct DrawRoles {
    Drawable* drawable = nullptr;
    AlphaGroup* alphaGroup = nullptr;
    ClipArea* clipArea = nullptr;
    ScreenBleed* screenBleed = nullptr;
    bool resolved = false;
  };
  DrawRoles& drawRoles() const { return drawRoles_; }

 protected:
  // Awake: the first time the object is active in the hierarchy (right after creation when it is).
  virtual void Awake() {}
  // OnEnable / OnDisable: each time the component becomes active-and-enabled or stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Start: once, before the component's first Update.
  virtual void Start() {}
  // Most components have none: the base one marks them, so the frame loop stops calling it (and
  // stops reaching into the object of each of them, which costs more than the call). An override
  // must therefore never call Component::Update.
  virtual void Update() { withoutUpdate_ = true; }
  // OnDestroy: when the queued destruction is carried out at the end of the frame.
  virtual void OnDestroy() {}
  // OnApplicationPause: true when the application goes to the background (minimised, hidden),
  // false when it comes back; every live component is told, started or not.
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable was called and OnDisable not since
  bool startQueued_ = false;
  bool destroyed_ = false;      // destruction queued
  bool withoutUpdate_ = false;  // its Update is the base's
  mutable DrawRoles drawRoles_;
};

}  // namespace engine
