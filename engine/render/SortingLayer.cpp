/*
 * Finds a root's drawing layer; a disabled component counts like a missing one.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/GameObject.h"

namespace engine {

int SortingLayer::Of(const GameObject& root) {
  const auto* sorting = root.GetComponent<SortingLayer>();
  return sorting && sorting->enabled() ? sorting->layer : 0;
}

}  // namespace engine
