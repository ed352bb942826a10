/*
 * Moves objects about the scene tree and works out their transforms. The owning pointer of an
 * object sits in its parent's children_ or in the world's roots_, and parent_ only points back, so
 * both must change together. World values are not stored: they are computed from the local ones up
 * the chain of parents, so moving a parent needs no update below it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(std::string name, World* world) : name_(std::move(name)), world_(world) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Engine::Get().world().CreateObject(std::move(name), parent);
}
void GameObject::Destroy(GameObject* object) {
  if (object) object->world_->QueueDestroy(object);
}
void GameObject::Destroy(Component* component) {
  if (component && component->gameObject()) component->gameObject()->world_->QueueDestroy(component);
}
GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::Get().world().Find(nameOrPath); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->OnActiveChanged(this);
}

void GameObject::DontDestroyOnLoad() {
  // Moved out first, as only a root is kept by itself; SetParent clears the flag again under a new
  // parent.
  if (parent_) SetParent(nullptr, true);
  survivesLoad_ = true;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

// Takes one segment a round: "a/b" looks for "a" here, then for "b" in it. The first match is
// final, so a second "a" is not tried when the first has no "b". An empty path gives this object.
GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& c : current->children_)
      if (c->name_ == segment && !c->destroyed_) {
        next = c.get();
        break;
      }
    current = next;
  }
  return const_cast<GameObject*>(current);  // NOLINT: the tree is mutable; constness is of the search
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
  return parent_ ? parent_->children_ : world_->roots_;
}

int GameObject::GetSiblingIndex() const {
  auto& siblings = const_cast<GameObject*>(this)->Siblings();  // NOLINT: read only
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(siblings.size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (from < 0 || from == to) return;
  auto owned = std::move(siblings[static_cast<size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  // The index is the final place, so it needs no correction for the erase: in A B C D, moving B to
  // 2 leaves A C D, then A C B D.
  siblings.insert(siblings.begin() + to, std::move(owned));
}
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would leave the subtree owning itself, and the walks up parent_ would not end.
  if (newParent == this || (newParent && newParent->IsChildOf(this))) {
    Log::Warning("SetParent refused: '" + name_ + "' cannot become a child of its own subtree");
    return;
  }
  // Taken before parent_ changes, since it depends on the old parents.
  const Affine world = localToWorld();
  auto owned = world_->Detach(this);
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(owned));
    survivesLoad_ = false;
  } else {
    world_->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    const Affine local = newParent ? newParent->localToWorld().Inverse() * world : world;
    // The x axis (a, b) gives the x scale and the angle; the determinant is sx * sy, so a
    // mirroring lands in sy. Scale (-2, 3) comes back as (2, -3) with a half turn, which is the
    // same map.
    const float sx = std::sqrt(local.a * local.a + local.b * local.b);
    const float det = local.a * local.d - local.b * local.c;
    const float sy = sx == 0 ? 0 : det / sx;
    localPosition_ = {local.tx, local.ty, local.tz};
    localRotation_ = std::atan2(local.b, local.a) * 180.f / 3.14159265358979f;
    localScale_ = {sx, sy, localScale_.z};
  }
  // The new parents may differ in being active, even though activeSelf_ is unchanged.
  world_->OnActiveChanged(this);
}

Affine GameObject::localToWorld() const {
  const Affine local = Affine::Compose(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

// The same sums as localToWorld().Apply(Vec3{}), without composing the object's own transform.
Vec3 GameObject::position() const { return parent_ ? parent_->localToWorld().Apply(localPosition_) : localPosition_; }

void GameObject::SetPosition(Vec3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1), a child turned by 90
// degrees still reports 2 for x.
Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    s.x *= o->localScale_.x;
    s.y *= o->localScale_.y;
    s.z *= o->localScale_.z;
  }
  return s;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  // A component added to an object already queued for destruction counts as destroyed from the
  // start, so GetComponent skips it.
  raw->destroyed_ = destroyed_;
  components_.push_back(std::move(component));
  world_->Register(raw);
}

}  // namespace engine
