#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kSettled = 0.01f;  // canvas units

// How far past an end a drag of `overshoot` shows: it gives less the further it goes, never more
// than a viewport's length.
float Rubber(float overshoot, float viewLength) {
  if (viewLength <= 0) return 0;
  return (1 - 1 / (std::fabs(overshoot) * 0.55f / viewLength + 1)) * viewLength * (overshoot < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target, reaching it without passing it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  if ((target - current > 0) == (next > target)) {
    next = target;
    speed = 0;
  }
  return next;
}

}  // namespace

ScrollRect::Range ScrollRect::range() const {
  const GameObject* c = content.get();
  if (!c) return {};
  const Vec2 view = gameObject()->size() * 0.5f, half = c->size() * 0.5f;
  // Vertically the top edges meet at the start; horizontally the left edges.
  const float top = view.y - half.y, left = half.x - view.x;
  return {{std::min(left, view.x - half.x), top}, {left, std::max(top, half.y - view.y)}};
}

Vec2 ScrollRect::Overshoot(Vec2 p) const {
  const Range r = range();
  const auto past = [](float v, float lo, float hi) { return v < lo ? v - lo : v > hi ? v - hi : 0.f; };
  return {horizontal ? past(p.x, r.min.x, r.max.x) : 0.f, vertical ? past(p.y, r.min.y, r.max.y) : 0.f};
}

Vec2 ScrollRect::LocalPoint(Vec2 canvasPoint) const {
  const Vec3 p = gameObject()->InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
  return {p.x, p.y};
}

Vec2 ScrollRect::contentPosition() const {
  const Vec3 p = content->localPosition();
  return {p.x, p.y};
}

void ScrollRect::SetContentPosition(Vec2 p) {
  const Vec3 old = content->localPosition();
  content->SetLocalPosition({horizontal ? p.x : old.x, vertical ? p.y : old.y, old.z});
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {};
  // From the press, not from where the drag was recognised, so the content keeps up with the finger.
  pointerStart_ = LocalPoint(event.pressPosition);
  contentStart_ = lastPosition_ = contentPosition();
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!dragging_ || !content) return;
  Vec2 target = contentStart_ + (LocalPoint(event.position) - pointerStart_);
  const Vec2 over = Overshoot(target);
  const Vec2 view = gameObject()->size();
  target.x -= over.x - Rubber(over.x, view.x);
  target.y -= over.y - Rubber(over.y, view.y);
  SetContentPosition(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& event) {
  if (!content) return;
  StopMovement();
  const Range r = range();
  Vec2 p = contentPosition();
  // The wheel turned towards the top of the list brings earlier rows down into view.
  p.x = std::clamp(p.x - event.scrollDelta.x * wheelStep, r.min.x, r.max.x);
  p.y = std::clamp(p.y - event.scrollDelta.y * wheelStep, r.min.y, r.max.y);
  SetContentPosition(p);
}

void ScrollRect::Update() {
  if (!content) return;
  const float dt = Time::deltaTime();
  if (dt <= 0) return;
  Vec2 p = contentPosition();
  if (dragging_) {
    // Smoothed, so one jerky frame at the release does not fling the list.
    const Vec2 frameSpeed = (p - lastPosition_) * (1 / dt);
    velocity_ = velocity_ + (frameSpeed - velocity_) * std::min(1.f, dt * 10);
    lastPosition_ = p;
    return;
  }
  const Vec2 over = Overshoot(p);
  const float keep = std::pow(decelerationRate, dt);
  const auto settle = [&](float& position, float& speed, float overshoot, bool enabled) {
    if (!enabled) {
      speed = 0;
    } else if (overshoot != 0) {
      const float end = position - overshoot;
      position = SmoothDamp(position, end, speed, elasticity, dt);
      if (std::fabs(position - end) < kSettled) {  // the spring only approaches its end
        position = end;
        speed = 0;
      }
    } else {
      speed *= keep;
      if (std::fabs(speed) < 1) speed = 0;
      position += speed * dt;
    }
  };
  settle(p.x, velocity_.x, over.x, horizontal);
  settle(p.y, velocity_.y, over.y, vertical);
  SetContentPosition(p);
}

}  // namespace engine
