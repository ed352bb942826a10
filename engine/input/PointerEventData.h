// What a pointer handler learns about one pointer's gesture: where it is, where it was
// pressed, and which objects took the press and the drag.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;  // kMousePointerId for the mouse, kKeyboardPointerId for keyboard play, 0, 1, ... for fingers
  Vec2 position;      // canvas units
  Vec2 delta;         // since this pointer's previous event
  Vec2 pressPosition;
  // The element the press hit (the topmost one taking input), and the object that took the
  // press: the nearest one up from it with a down handler, or else with a click handler.
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerPress;
  // The object that receives the drag events; a begin-drag handler may reset it to refuse the drag.
  Ref<GameObject> pointerDrag;
  // The element under the pointer (null over empty space), found on the press, the release and a
  // wheel turn. On a drag's move it is found when first asked for, so ask while handling the move:
  // most drag handlers never ask, and a ray-cast walks the whole scene.
  GameObject* pointerCurrentRaycast() const {
    if (findCurrentRaycast_) currentRaycast_ = std::exchange(findCurrentRaycast_, nullptr)();
    return currentRaycast_.get();
  }
  void SetPointerCurrentRaycast(GameObject* hit) {
    findCurrentRaycast_ = nullptr;
    currentRaycast_ = hit;
  }
  void FindPointerCurrentRaycastWhenAsked(std::function<GameObject*()> find) {
    currentRaycast_.reset();
    findCurrentRaycast_ = std::move(find);
  }
  bool dragging = false;
  bool eligibleForClick = false;  // false once a drag began
  // A mouse wheel turn, in notches: y > 0 away from the user (towards the top of a list), x > 0 to the right.
  Vec2 scrollDelta;

 private:
  mutable Ref<GameObject> currentRaycast_;
  mutable std::function<GameObject*()> findCurrentRaycast_;  // set until the move's element is asked for
};

inline constexpr int kMousePointerId = -1;
// The pointer that keyboard play drives: its drag begins on its first move, however short, since
// every move it makes is meant.
inline constexpr int kKeyboardPointerId = -2;

}  // namespace engine
