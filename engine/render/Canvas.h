// The 750 x 1334 layout canvas fitted into a window: one uniform scale, centred, with room left
// over on two sides that only backdrops fill. Maps canvas units (x right, y up, origin at the
// centre) to pixels and back.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Canvas {
 public:
  static constexpr float kWidth = 750;
  static constexpr float kHeight = 1334;

  Canvas() { Fit(static_cast<int>(kWidth), static_cast<int>(kHeight)); }
  // pixel*: the drawable size (what the renderer draws into); window*: the size in the units of
  // mouse events. They differ on high-DPI displays. Window size 0 means the same as the pixels.
  void Fit(int pixelWidth, int pixelHeight, int windowWidth = 0, int windowHeight = 0);

  float scale() const { return scale_; }  // pixels per canvas unit
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // The canvas's area in pixels, top-left origin, y down: only backdrops draw outside it.
  Rect viewport() const { return viewport_; }

  Vec2 CanvasToPixel(Vec2 canvasPoint) const;
  Vec2 PixelToCanvas(Vec2 pixel) const;
  Vec2 WindowToCanvas(Vec2 windowPoint) const;
  Vec2 CanvasToWindow(Vec2 canvasPoint) const;

 private:
  int pixelWidth_ = 0, pixelHeight_ = 0;
  float pixelsPerWindowX_ = 1, pixelsPerWindowY_ = 1;
  float scale_ = 1;
  Rect viewport_;
};

}  // namespace engine
