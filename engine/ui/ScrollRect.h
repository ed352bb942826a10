// Scrolls a content object inside its own rectangle (the viewport): dragged by the pointer, coasting
// a little after release, springing back from past either end, and turned by the mouse wheel.
// A press on a button in the content still clicks; a drag that starts on it scrolls instead,
// since the button takes no drag and the drag goes on up to the viewport.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  // A child of the viewport whose rectangle holds the rows; it is moved, never resized.
  Ref<GameObject> content;
  bool horizontal = false;
  bool vertical = true;
  float wheelStep = 90;             // canvas units per wheel notch
  float decelerationRate = 0.135f;  // share of the coasting speed left after one second
  float elasticity = 0.1f;          // about how long, in seconds, an overshoot takes to spring back

  // The content's local position range on each axis: at range().max.y the content's bottom edge meets
  // the viewport's, at range().min.y its top edge does (a list shorter than the viewport stays at the top;
  // one narrower stays at the left).
  struct Range {
    Vec2 min, max;
  };
  Range range() const;
  Vec2 velocity() const { return velocity_; }  // canvas units per second, while coasting or dragged
  bool isDragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;

 protected:
  void Update() override;

 private:
  Vec2 LocalPoint(Vec2 canvasPoint) const;
  Vec2 contentPosition() const;
  void SetContentPosition(Vec2 p);
  // How far p lies past the range on each enabled axis (0 inside).
  Vec2 Overshoot(Vec2 p) const;

  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_;
  Vec2 lastPosition_;  // content position at the previous frame, for the drag's speed
  Vec2 velocity_;
};

}  // namespace engine
