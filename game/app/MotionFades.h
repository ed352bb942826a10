// The short fades that stand in for long movements once the player has asked for reduced motion
// (AppUtil::ReduceMotion): an object and everything under it faded in place, through its CanvasGroup.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game::motion {

inline constexpr float kFadeSeconds = 0.2f;

// From transparent to opaque, or from where it is to transparent; the CanvasGroup is added when
// the object has none. An empty tween for no object.
engine::Tween FadeIn(engine::GameObject* object, float seconds = kFadeSeconds);
engine::Tween FadeOut(engine::GameObject* object, float seconds = kFadeSeconds);
// Fully opaque again, as full motion expects it after a fade (the switch may change at any time).
void Opaque(engine::GameObject* object);

}  // namespace game::motion
