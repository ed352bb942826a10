/*
 * Passes a component's enable changes to the world and its routines and delayed calls to the
 * engine's scheduler, handing over the component itself along with the name. No timer state is
 * kept here. An empty name tells the scheduler to take all of the component's entries, so the
 * overloads that take a name reject an empty one.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  // Setting the same value again must not notify the world a second time.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine::Get().world().NotifyEnabled(this, enabled);
}

// The owner is tested before it is used, since owner_ starts out null.
bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy(); }

void Component::StartCoroutine(std::string name, Routine routine) {
  Engine::Get().scheduler().Start(this, std::move(name), std::move(routine));
}
void Component::StopCoroutine(std::string_view name) {
  if (name.empty()) return;  // an empty name would mean "all": say so with StopAllCoroutines
  Engine::Get().scheduler().Stop(this, name);
}
void Component::StopAllCoroutines() { Engine::Get().scheduler().Stop(this, {}); }
bool Component::IsRoutineRunning(std::string_view name) const {
  return Engine::Get().scheduler().IsRunning(this, name);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  Engine::Get().scheduler().Invoke(this, std::move(name), delaySeconds, std::move(call));
}
void Component::CancelInvoke(std::string_view name) {
  if (name.empty()) return;
  Engine::Get().scheduler().CancelInvoke(this, name);
}
void Component::CancelInvoke() { Engine::Get().scheduler().CancelInvoke(this, {}); }
bool Component::IsInvoking(std::string_view name) const { return Engine::Get().scheduler().IsInvoking(this, name); }

}  // namespace engine
