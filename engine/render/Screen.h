// The window's drawable size in pixels and the canvas scale, as the renderer last saw them;
// read by the game's camera controller through Screen:: and by Text to render sharp glyphs.
#pragma once

namespace engine {

class Engine;

class ScreenState {
 public:
  explicit ScreenState(Engine&) {}
  int width() const { return width_; }
  int height() const { return height_; }
  float canvasScale() const { return canvasScale_; }  // pixels per canvas unit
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
}  // namespace Screen

}  // namespace engine
