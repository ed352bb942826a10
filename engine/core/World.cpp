/*
 * Creates objects in a tree owned through unique_ptr and drives their components through Awake,
 * OnEnable, Start, Update, OnDisable and OnDestroy. A new component wakes in Register or, inside a
 * BuildScope, when the outermost scope ends; once enabled it is queued by Wake for
 * RunPendingStarts, and RunUpdates reaches only components that have started. Destruction takes
 * two steps: QueueDestroy marks at once, ProcessDestroyQueue calls the handlers and deletes. Flags
 * on the component keep these calls paired and single, and the queues hold weak Refs, so an entry
 * whose target has gone is skipped.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Parents come before their children in out; OnActiveChanged relies on that order.
void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (int i = 0; i < object->childCount(); ++i) CollectSubtree(object->child(i), out);
}

}  // namespace

World::World() = default;
World::~World() { Clear(); }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), this));
  GameObject* raw = owned.get();
  if (parent) {
    raw->parent_ = parent;
    // A child takes over its parent's state, so one made under an inactive parent does not wake,
    // and one made under a destroyed parent counts as destroyed and is deleted with it.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    raw->destroyed_ = parent->destroyed_;
    parent->children_.push_back(std::move(owned));
  } else {
    roots_.push_back(std::move(owned));
  }
  return raw;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

// A name with a slash is a path split at the first one: "Game/Panel/Close" looks in roots named
// "Game" for "Panel/Close". Roots sharing a name are tried in turn until one yields an active
// object. Returns null when nothing matches.
GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    const size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& r : roots_) {
      if (r->name_ != rootName || !r->activeInHierarchy_ || r->destroyed_) continue;
      GameObject* found = r->FindChild(nameOrPath.substr(slash + 1));
      if (found && found->activeInHierarchy_) return found;
    }
    return nullptr;
  }
  // Depth first over active objects, in drawing order.
  std::vector<GameObject*> stack;
  // Pushed in reverse, so that the first root, and below it the first child, is popped first.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy_ || o->destroyed_) continue;
    if (o->name_ == nameOrPath) return o;
    for (int i = o->childCount() - 1; i >= 0; --i) stack.push_back(o->child(i));
  }
  return nullptr;
}

bool World::IsLive(const Component* c) const {
  return c && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy_ && !c->owner_->destroyed_;
}

World::BuildScope::BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }

World::BuildScope::~BuildScope() {
  if (--world_.buildDepth_ > 0) return;
  // Taken out before waking anyone: an Awake may open a BuildScope of its own and fill
  // pendingWake_ again.
  auto pending = std::move(world_.pendingWake_);
  world_.pendingWake_.clear();
  for (auto& ref : pending)
    if (Component* c = ref.get()) world_.Wake(c);
}

void World::Register(Component* c) {
  components_.push_back(c);
  if (buildDepth_ > 0)
    pendingWake_.emplace_back(c);
  else
    Wake(c);
}

// May be called repeatedly: awoken_ lets Awake run once, and enableNotified_ lets OnEnable run
// once until the next OnDisable. Each flag is set before its call, so a handler that leads back
// here does not repeat it.
void World::Wake(Component* c) {
  if (c->destroyed_ || !c->owner_->activeInHierarchy_) return;
  if (!c->awoken_) {
    if (buildDepth_ > 0) return;  // still queued in pendingWake_
    c->awoken_ = true;
    c->Awake();
  }
  // Everything is checked again because Awake may have disabled, deactivated or destroyed the
  // component.
  if (c->enabled_ && !c->enableNotified_ && !c->destroyed_ && c->owner_->activeInHierarchy_) {
    c->enableNotified_ = true;
    c->OnEnable();
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      pendingStart_.emplace_back(c);
    }
  }
}

void World::NotifyEnabled(Component* c, bool on) {
  if (on) {
    // A component first enabled late gets its Awake here too.
    Wake(c);
  } else if (c->enableNotified_) {
    c->enableNotified_ = false;
    c->OnDisable();
  }
}

void World::OnActiveChanged(GameObject* object) {
  // Settle every flag of the subtree first, then notify, so that handlers see a consistent tree.
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<Ref<GameObject>> changed;
  for (GameObject* o : subtree) {
    // The parent's flag is already settled, as parents come first in subtree. A child that is
    // itself switched off stays inactive when its parent comes on, so it is not in changed.
    const bool now = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
    if (now != o->activeInHierarchy_) {
      o->activeInHierarchy_ = now;
      changed.emplace_back(o);
    }
  }
  for (auto& ref : changed) {
    GameObject* o = ref.get();
    if (!o) continue;
    std::vector<Ref<Component>> components;
    for (const auto& c : o->components_) components.emplace_back(c.get());
    for (auto& cref : components) {
      Component* c = cref.get();
      if (!c) continue;
      // Read afresh for each component, since an earlier handler may have switched the object
      // back.
      if (o->activeInHierarchy_)
        Wake(c);
      else if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
      }
    }
  }
}

void World::RunPendingStarts() {
  running_ = true;
  // Components that a Start creates start in the same pass, so that nothing made here is drawn
  // or handed input before its own Start.
  while (!pendingStart_.empty()) {
    // The batch is moved out because a Start may queue more; the outer loop then picks those up.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
      Component* c = ref.get();
      if (!c || c->started_ || c->destroyed_) continue;
      if (!IsLive(c)) {  // disabled again before its first frame: start when it comes back
        c->startQueued_ = false;
        continue;
      }
      c->started_ = true;
      c->Start();
    }
  }
  running_ = false;
}

void World::RunUpdates() {
  // Components added during this pass wait for their Start; the list only grows until frame end.
  running_ = true;
  // The count is fixed and the loop goes by index: an Update may add components and make the
  // vector reallocate, which would break iterators.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->withoutUpdate_ && c->started_ && IsLive(c)) c->Update();
  }
  running_ = false;
}

void World::NotifyApplicationPause(bool paused) {
  // Like the updates: what a handler creates waits for the next notification.
  running_ = true;
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Unlike RunUpdates this does not ask for started_, so a component still waiting for its Start
    // is told as well.
    if (IsLive(c)) c->OnApplicationPause(paused);
  }
  running_ = false;
}

// Marks the whole subtree at once, so that Find and the updates pass over it in the same frame,
// but queues only its top, whose deletion takes the rest along.
void World::QueueDestroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    o->destroyed_ = true;
    for (auto& c : o->components_) c->destroyed_ = true;
  }
  destroyQueue_.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
  if (!component || component->destroyed_) return;
  component->destroyed_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void World::ProcessDestroyQueue() {
  if (running_) {
    // An immediate scene load from inside Start or Update: the objects go at the end of the frame.
    Log::Warning("objects cannot be destroyed while components start or update; left for the end of the frame");
    return;
  }
  // Repeats because OnDisable and OnDestroy handlers may queue further destruction.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& ref : components)
      if (Component* c = ref.get()) DestroyComponentNow(c);
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) DestroyNow(o);
  }
  // Compacted only here, outside the update loops, which hold indexes into the list.
  std::erase(components_, nullptr);
}

// Works in passes over the whole subtree: every OnDisable, then every OnDestroy, then
// unregistering, then deletion. A handler can therefore still reach the other components of the
// tree. One that never awoke gets no OnDestroy.
void World::DestroyNow(GameObject* object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree)
    for (auto& c : o->components_)
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
      }
  for (GameObject* o : subtree)
    for (auto& c : o->components_)
      if (c->awoken_) c->OnDestroy();
  for (GameObject* o : subtree)
    for (auto& c : o->components_) Unregister(c.get());
  auto owned = Detach(object);  // deleting it deletes the subtree
}

void World::DestroyComponentNow(Component* c) {
  if (c->enableNotified_) {
    c->enableNotified_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  Unregister(c);
  auto& list = c->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void World::Unregister(Component* c) {
  if (onComponentDestroyed_) onComponentDestroyed_(c);
  auto it = std::find(components_.begin(), components_.end(), c);
  // The slot is nulled, not erased, so that the order and the indexes of the others hold.
  if (it != components_.end()) *it = nullptr;
}

// Hands ownership to the caller, who deletes the object by letting the result go; null if its
// owner list does not hold it.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
  auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [object](const auto& p) { return p.get() == object; });
  if (it == siblings.end()) return nullptr;
  auto owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

void World::DestroySceneObjects() {
  for (const auto& r : roots_)
    if (!r->survivesLoad_) QueueDestroy(r.get());
}

void World::Clear() {
  if (clearing_) return;
  clearing_ = true;
  // A handler may create new roots while the old ones go, so this runs until none are left.
  while (!roots_.empty()) {
    for (const auto& r : roots_) QueueDestroy(r.get());
    ProcessDestroyQueue();
  }
  components_.clear();
  pendingWake_.clear();
  pendingStart_.clear();
  clearing_ = false;
}

}  // namespace engine
