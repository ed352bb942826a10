// What a pointer handler learns about one pointer's gesture: where it is, where it was
// pressed, and which objects took the press and the drag.
#pragma once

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
  // The element under the pointer (null over empty space), updated on the press, on moves of a
  // gesture with a drag target, and on the release.
  Ref<GameObject> pointerCurrentRaycast;
  bool dragging = false;
  bool eligibleForClick = false;  // false once a drag began
  // A mouse wheel turn, in notches: y > 0 away from the user (towards the top of a list), x > 0 to the right.
  Vec2 scrollDelta;
};

inline constexpr int kMousePointerId = -1;
// The pointer that keyboard play drives: its drag begins on its first move, however short, since
// every move it makes is meant.
inline constexpr int kKeyboardPointerId = -2;

}  // namespace engine
