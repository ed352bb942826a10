/*
 * Derives both control points of the icon's curve from the midpoint of its ends.
 */
#include "game/app/GoldPath.h"

#include "engine/tween/Shortcuts.h"

namespace game {

namespace {
constexpr float kPathBend = 100;
}

engine::Tween GoldPathTween(engine::GameObject* icon, engine::Vec3 from, engine::Vec3 to, float duration) {
  // From (0, 0) to (200, 100), the control points are (0, 150) and (0, -50).
  const float mx = (from.x + to.x) / 2;
  const float my = (from.y + to.y) / 2;
  const float z = from.z + to.z;
  return engine::tween::AlongCubicPath(icon, from, {mx - kPathBend, my + kPathBend, z},
                                       {mx - kPathBend, my - kPathBend, z}, to, duration);
}

}  // namespace game
