// The window's drawable size in pixels and the canvas scale, as the renderer last saw them;
// read by the game's camera controller through Screen:: and by Text to render sharp glyphs.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Engine;

class ScreenState {
 public:
  explicit ScreenState(Engine&) {}
  int width() const { return width_; }
  int height() const { return height_; }
  float canvasScale() const { return canvasScale_; }  // pixels per canvas unit
  // What the whole window shows in canvas units (x, y its lower-left corner): the canvas and
  // the room left over on two of its sides.
  Rect visibleArea() const;
  void Set(int width, int height, float canvasScale);

 private:
  // Until a renderer reports, the canvas at scale 1.
  int width_ = 750;
  int height_ = 1334;
  float canvasScale_ = 1;
};

namespace Screen {
int width();
int height();
Rect visibleArea();
}  // namespace Screen

}  // namespace engine
