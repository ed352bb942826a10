// The tween shortcuts the game calls, named as in DOTween: DO... moves, scales, fades and paths
// on objects, the DOTween helpers (sequences, generic tweens, killing) and DOVirtual.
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

// Positions (world or local), scales and z rotations of an object; target: the object.
Tween DOMove(GameObject* object, Vec3 worldTarget, float duration);
Tween DOMoveX(GameObject* object, float worldX, float duration);
Tween DOMoveY(GameObject* object, float worldY, float duration);
Tween DOLocalMove(GameObject* object, Vec3 localTarget, float duration);
Tween DOLocalMoveX(GameObject* object, float localX, float duration);
Tween DOLocalMoveY(GameObject* object, float localY, float duration);
Tween DOScale(GameObject* object, Vec3 scale, float duration);
Tween DOScale(GameObject* object, float scale, float duration);  // all three axes
Tween DOLocalRotate(GameObject* object, float zDegrees, float duration);
Tween DORotate(GameObject* object, float worldZDegrees, float duration);

// Along cubic Bézier segments in world space at even speed (the ease shapes the distance covered).
// points: {start, c1, c2, end, [c1, c2, end]...}: 1 + 3k points, the start included; or
// {c1, c2, end, ...}: 3k points, starting from the object's world position when the tween begins.
Tween DOPath(GameObject* object, const std::vector<Vec3>& points, float duration);
// One segment from p0 through controls p1, p2 to p3.
Tween DOCubicPath(GameObject* object, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float duration);

// Fades and colours of UI components; target: the component. A CanvasGroup's alpha multiplies
// into everything under it when drawn, so its fade reaches all children.
Tween DOFade(Graphic* graphic, float alpha, float duration);
Tween DOFade(CanvasGroup* group, float alpha, float duration);
Tween DOColor(Graphic* graphic, Color color, float duration);

Sequence CreateSequence();

namespace DOTween {
::engine::Sequence Sequence();
// Any property through a getter and a setter; the tween ends when target (if any) is destroyed.
Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration);
Tween To(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float duration);
Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration);
// See TweenManager::Kill: a GameObject also covers the tweens of its components.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
int TotalActiveTweens();
}  // namespace DOTween

namespace DOVirtual {
// Calls onValue with the value going from `from` to `to`; no target.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
// Calls call once after delay; real time by default, as in DOTween.
Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = true);
}  // namespace DOVirtual

}  // namespace engine
