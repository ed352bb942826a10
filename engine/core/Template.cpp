/*
 * Runs the stored builder on a fresh root and attaches the result.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* Template::Instantiate(GameObject* parent, bool worldPositionStays) const {
  if (!build_) {
    Log::Error("Instantiate: the template '" + name_ + "' is empty");
    return nullptr;
  }
  // Lives until the return, past SetParent, so components wake with their parent already set.
  World::BuildScope scope(Engine::Get().world());
  GameObject* root = GameObject::Create(name_);
  build_(*root);
  if (parent) root->SetParent(parent, worldPositionStays);
  return root;
}

}  // namespace engine
