// A headless application for tests: virtual clock, silent audio recorder, a fresh data folder,
// and the player's hands: pointer presses, taps and drags at canvas points or on objects, and
// typing, keys and pasting into the focused text field.
#pragma once

#include <SDL_keycode.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TempDir.h"

namespace engine {
class AudioRecorder;
}

namespace engine::testing {

class Harness {
 public:
  struct Options {
    std::optional<std::filesystem::path> dataDir;  // default: a fresh temporary folder
    uint64_t seed = 1;
    std::function<void(SceneManager&)> registerScenes;
    RendererKind renderer = RendererKind::Auto;  // offscreen, Auto is OpenGL unless LIBGL_ALWAYS_SOFTWARE says
  };
  Harness();
  explicit Harness(Options options);
  ~Harness();

  Application& app() { return *app_; }
  Engine& engine() { return app_->engine(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  AudioRecorder& audio();

  // Builds the scene at once; its components start in the next frame.
  void LoadScene(std::string_view name);
  // Frames of dt seconds of game time (while the application is paused, of the clock only:
  // Step then takes as many frames as the game time would have taken).
  void Frame(double dt = Application::kFrameSeconds);
  void StepFrames(int frames, double dt = Application::kFrameSeconds);
  void Step(double seconds, double dt = Application::kFrameSeconds);
  // Steps until done() holds (true) or the time runs out (false).
  bool StepUntil(const std::function<bool()>& done, double maxSeconds, double dt = Application::kFrameSeconds);

  // Raw pointer events at canvas points; each is handled in the next frame.
  void PointerDown(Vec2 at, int pointerId = 0);
  void PointerMove(Vec2 to, int pointerId = 0);
  void PointerUp(Vec2 at, int pointerId = 0);
  // The mouse wheel turned by notches (y > 0: towards the top of a list) with the mouse at `at`, and a frame.
  void Wheel(Vec2 at, Vec2 notches);
  // A press and release at one point, a frame apart, with a frame after.
  void Tap(Vec2 at);
  bool Tap(std::string_view path);  // at the object's world position; false when not found
  // Press at from, move to `to` in steps (one frame each), release there.
  void Drag(Vec2 from, Vec2 to, int steps = 12);
  // The same, from the object's world position; false when not found.
  bool Drag(std::string_view path, Vec2 to, int steps = 12);

  // Text typed, a key pressed (with modifiers: KMOD_CTRL...), or text pasted from the clipboard,
  // into the focused field (a key with no field focused goes to the key handler), each followed by
  // the frame that handles it.
  void Type(std::string utf8);
  void PressKey(SDL_Keycode key, uint16_t mods = KMOD_NONE);
  void Paste(std::string utf8);
  // A file dropped on the window, delivered as SDL delivers it, followed by the frame that handles it.
  void DropFile(const std::filesystem::path& file);

  // An object by name or by path from a root ("UI/mainPanel"), shown or hidden.
  GameObject* Find(std::string_view nameOrPath) const;
  static Vec2 CanvasPoint(const GameObject* object);

  bool Screenshot(const std::filesystem::path& png) { return app_->SaveScreenshot(png); }

 private:
  std::unique_ptr<TempDir> ownDir_;
  std::filesystem::path dataDir_;
  std::unique_ptr<Application> app_;
};

}  // namespace engine::testing
