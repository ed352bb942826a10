// What the main loop draws through: one frame of the active hierarchy, presented to a window
// (SdlRenderer) or to nothing at all (NullRenderer), plus the canvas mapping for pointer events.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Canvas.h"

struct SDL_Window;

namespace engine {

class World;
class DrawList;

struct RendererOptions {
  std::string title = "Quilvane";
  int width = 450;  // window size in screen units (pixels unless high-DPI scaling applies)
  int height = 800;
  std::optional<int> x, y;                      // the window's top-left corner on the desktop; none: centred
  int minimumWidth = 200, minimumHeight = 200;  // the smallest the player can make the window
  bool fullscreen = false;
  bool headless = false;  // hidden window; the application picks SDL's offscreen driver
  bool vsync = true;
  bool software = false;                    // drawn by SDL's software renderer, without OpenGL (see DriverSettings)
  Color background = Color::Hex(0x202028);  // behind everything, and where no backdrop covers the window
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws every Drawable of the active hierarchy, in drawing order, into the back buffer.
  virtual void Render(World& world) = 0;
  // Builds the frame and draws it only when it differs from the last one drawn (or the window
  // needs a redraw); true when it drew, so that the caller presents only then.
  virtual bool RenderIfChanged(World& world) {
    Render(world);
    return true;
  }
  // The window's content was lost (exposed, restored): the next RenderIfChanged draws.
  virtual void Invalidate() {}
  virtual void Present() = 0;
  // Writes the last rendered frame as a PNG; false with a log line when it cannot.
  virtual bool SaveScreenshot(const std::filesystem::path& png) = 0;
  // Mouse and touch positions arrive in window coordinates.
  virtual Vec2 WindowToCanvas(Vec2 windowPoint) const = 0;
  virtual const Canvas& canvas() const = 0;
  // Re-reads the window's size (after SDL_WINDOWEVENT_SIZE_CHANGED and display changes).
  virtual void OnWindowResized() = 0;
  virtual SDL_Window* window() const { return nullptr; }
};

// Fills list with the triangles of every Drawable of the world, in drawing order.
void BuildDrawList(World& world, DrawList& list);

}  // namespace engine
