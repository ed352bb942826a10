/*
 * Fits the layout canvas into a drawable and converts points between canvas, pixels and window
 * units. Fit derives the scale, viewport and pixel ratios that the conversions read, so it has to
 * run again when either size changes. Window conversions go through pixels.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

void Canvas::Fit(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  // A minimised window reports 0 x 0; keep the maths finite.
  pixelWidth_ = std::max(pixelWidth, 1);
  pixelHeight_ = std::max(pixelHeight, 1);
  const int ww = windowWidth > 0 ? windowWidth : pixelWidth_;
  const int wh = windowHeight > 0 ? windowHeight : pixelHeight_;
  pixelsPerWindowX_ = static_cast<float>(pixelWidth_) / static_cast<float>(ww);
  pixelsPerWindowY_ = static_cast<float>(pixelHeight_) / static_cast<float>(wh);
  const float pw = static_cast<float>(pixelWidth_), ph = static_cast<float>(pixelHeight_);
  // The smaller ratio lets both sides fit: 1500 x 1334 pixels give min(2, 1) = 1, so the viewport
  // is 750 wide with a bar of 375 on the left and right.
  scale_ = std::min(pw / kWidth, ph / kHeight);
  const float vw = kWidth * scale_, vh = kHeight * scale_;
  viewport_ = {(pw - vw) / 2, (ph - vh) / 2, vw, vh};
}

Vec2 Canvas::CanvasToPixel(Vec2 p) const {
  return {viewport_.x + (p.x + kWidth / 2) * scale_, viewport_.y + (kHeight / 2 - p.y) * scale_};
}

Vec2 Canvas::PixelToCanvas(Vec2 pixel) const {
  return {(pixel.x - viewport_.x) / scale_ - kWidth / 2, kHeight / 2 - (pixel.y - viewport_.y) / scale_};
}

Vec2 Canvas::WindowToCanvas(Vec2 windowPoint) const {
  return PixelToCanvas({windowPoint.x * pixelsPerWindowX_, windowPoint.y * pixelsPerWindowY_});
}

Vec2 Canvas::CanvasToWindow(Vec2 canvasPoint) const {
  const Vec2 pixel = CanvasToPixel(canvasPoint);
  return {pixel.x / pixelsPerWindowX_, pixel.y / pixelsPerWindowY_};
}

}  // namespace engine
