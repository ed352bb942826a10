// The interface a component mixes in so that keyboard play can lift its object (press it with
// the keyboard's pointer), move it place by place with the arrow keys, and drop it or put it back.
// The moves are pointer moves of an ordinary drag, so the object's own drag handlers decide
// everything; the target only says where the pointer must go.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class IKeyDragTarget {
 public:
  virtual ~IKeyDragTarget() = default;
  // Whether a press would pick it up now.
  virtual bool CanLiftByKeys() const = 0;
  // Where the keyboard's pointer presses it.
  virtual Vec2 LiftPoint() const = 0;
  // Whether it is held after the press (the press may have been refused).
  virtual bool IsLiftedByKeys() const = 0;
  // Where the pointer, now at `pointer`, must go for the held object to move one place in the
  // direction (dx, dy) (x right, y up); (0, 0) settles it on the nearest place. None: no place there.
  virtual std::optional<Vec2> StepPointer(Vec2 pointer, int dx, int dy) const = 0;
  // Where a release of the pointer puts it back where it was lifted from.
  virtual Vec2 PutBackPointer(Vec2 pointer) const = 0;
};

}  // namespace engine
