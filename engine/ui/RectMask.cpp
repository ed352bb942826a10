/*
 * Reports the owning object's current rectangle as the clip area.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectMask::clipRect() const { return gameObject()->rect(); }

}  // namespace engine
