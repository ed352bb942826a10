/*
 * Fits a canvas to the given size without drawing, and answers a screenshot request with a warning
 * and false.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace engine {

NullRenderer::NullRenderer(int width, int height) {
  canvas_.Fit(width, height);
  // Publishes the canvas's sizes rather than the arguments, because Fit raises anything below 1 to
  // 1.
  if (Engine::Running())
    Engine::Get().Service<ScreenState>().Set(canvas_.pixelWidth(), canvas_.pixelHeight(), canvas_.scale());
}

bool NullRenderer::SaveScreenshot(const std::filesystem::path& png) {
  Log::Warning("Renderer: no screenshot of " + png.string() + ": this run draws nothing");
  return false;
}

}  // namespace engine
