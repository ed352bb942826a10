// The curve a reward's gold icon flies along to the gold counter: a cubic Bézier from the icon to
// the counter that bows out to the left of the straight line, shared by every reward panel.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

// The control points sit 100 units left of the midpoint, one above and one below it; their z is
// the sum of both ends' (not the mean), which keeps the icon in front of both.
engine::Tween GoldPathTween(engine::GameObject* icon, engine::Vec3 from, engine::Vec3 to, float duration);

}  // namespace game
