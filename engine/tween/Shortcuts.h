// The tween shortcuts the game calls: moves, scales, fades and paths of objects, sequences,
// tweens of any property, values without a target, delayed calls, and killing by target.
// Everything created here starts playing at the next TweenManager::Update, which moves it by
// that frame's delta; start values are read when a tween's delay is over.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Graphic;
class CanvasGroup;
class Object;

namespace tween {

// Positions (world or local), scales and z rotations of an object; target: the object.
Tween MoveTo(GameObject* object, Vec3 worldTarget, float duration);
Tween MoveXTo(GameObject* object, float worldX, float duration);
Tween MoveYTo(GameObject* object, float worldY, float duration);
Tween LocalMoveTo(GameObject* object, Vec3 localTarget, float duration);
Tween LocalMoveXTo(GameObject* object, float localX, float duration);
Tween LocalMoveYTo(GameObject* object, float localY, float duration);
Tween ScaleTo(GameObject* object, Vec3 scale, float duration);
Tween ScaleTo(GameObject* object, float scale, float duration);  // all three axes
Tween LocalRotateTo(GameObject* object, float zDegrees, float duration);
Tween RotateTo(GameObject* object, float worldZDegrees, float duration);

// Along cubic Bézier segments in world space at even speed (the ease shapes the distance covered).
// points: {start, c1, c2, end, [c1, c2, end]...}: 1 + 3k points, the start included; or
// {c1, c2, end, ...}: 3k points, starting from the object's world position when the tween begins.
Tween AlongPath(GameObject* object, const std::vector<Vec3>& points, float duration);
// One segment from p0 through controls p1, p2 to p3.
Tween AlongCubicPath(GameObject* object, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float duration);

// Fades and colours of UI components; target: the component. A CanvasGroup's alpha multiplies
// into everything under it when drawn, so its fade reaches all children.
Tween FadeTo(Graphic* graphic, float alpha, float duration);
Tween FadeTo(CanvasGroup* group, float alpha, float duration);
Tween ColorTo(Graphic* graphic, Color color, float duration);

// An empty sequence, playing from the next update; steps are added to it.
::engine::Sequence Sequence();

// Any property through a getter and a setter; the tween ends when target (if any) is destroyed.
Tween PropertyTo(Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration);
Tween PropertyTo(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                 float duration);
Tween PropertyTo(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                 float duration);
// See TweenManager::Kill: a GameObject also covers the tweens of its components.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
int ActiveCount();

// Calls onValue with the value going from `from` to `to`; no target.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
// Calls call once after delay; in real time unless ignoreTimeScale is false, so a paused game
// time does not hold it.
Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = true);

}  // namespace tween

}  // namespace engine
