// A renderer that draws nothing, for tests and runs that never look at the screen; it still
// maps pointer positions through a canvas of the size it was given.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(int width = static_cast<int>(Canvas::kWidth), int height = static_cast<int>(Canvas::kHeight));
  void Render(World&) override {}
  void Present() override {}
  bool SaveScreenshot(const std::filesystem::path& png) override;
  Vec2 WindowToCanvas(Vec2 windowPoint) const override { return canvas_.WindowToCanvas(windowPoint); }
  const Canvas& canvas() const override { return canvas_; }
  void OnWindowResized() override {}

 private:
  Canvas canvas_;
};

}  // namespace engine
