// Interfaces through which the renderer and the pointer routing see UI components, so that
// these lower layers know nothing of the concrete Image, Text or CanvasGroup classes.
#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Texture;

// A component that draws itself (Image, PolygonImage, Text...).
class Drawable {
 public:
  virtual ~Drawable() = default;
  // objectToCanvas maps the object's own coordinates to canvas units; alpha is the product of
  // the enclosing groups' alphas, to multiply into the component's own colour.
  virtual void Draw(DrawList& list, const Affine& objectToCanvas, float alpha) = 0;
  // The costly CPU work of the next Draw, done ahead (glyphs rasterised, say) by the thread that
  // builds the first scene while the window opens: nothing drawn, no GPU. Most drawables have none.
  virtual void Prepare() {}
  // The picture that Prepare would make (art not rasterised yet), so that the thread building the
  // first scene can make several at once; null when there is none.
  virtual std::shared_ptr<Texture> UnmadePicture() const { return nullptr; }
  // Whether the pointer can hit it, and where: a point in the object's own coordinates.
  virtual bool raycastTarget() const = 0;
  virtual bool HitTest(Vec2 localPoint) const = 0;
};

// A component that fades and gates a whole subtree (CanvasGroup).
class AlphaGroup {
 public:
  virtual ~AlphaGroup() = default;
  virtual float groupAlpha() const = 0;
  virtual bool blocksRaycasts() const = 0;  // false: the subtree cannot be hit
};

// A component that confines its object's subtree (itself included) to a rectangle: nothing of it
// is drawn or hit outside (RectMask). Nested areas intersect.
class ClipArea {
 public:
  virtual ~ClipArea() = default;
  virtual Rect clipRect() const = 0;  // in the object's own coordinates
};

// A component whose object's subtree may draw over the whole window, past the canvas's edges,
// where everything else is cut off (a backdrop, a dimming layer). Areas below it clip it again.
class ScreenBleed {
 public:
  virtual ~ScreenBleed() = default;
};

}  // namespace engine
