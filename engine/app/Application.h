// The running program: owns the engine, the window or headless renderer, and the main loop.
// One frame, in order: input, pending starts, updates, routines, tweens, destruction and scene
// load, audio, render, settings flush (see Frame()).
#pragma once

#include <SDL_events.h>

#include <chrono>
#include <memory>
#include <string_view>

#include "engine/app/AssetFolders.h"
#include "engine/app/CommandLine.h"
#include "engine/app/FramePacer.h"
#include "engine/app/QuitSignals.h"
#include "engine/app/WindowMemory.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

class Renderer;
struct RendererOptions;
namespace Platform {
class DataFolderLock;
}

class Application {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  // How long the art a frame did not show is made ahead between two frames: a band of a large
  // picture, so that input and animations never wait long for it.
  static constexpr double kArtAheadSeconds = 0.005;

  // A windowed run on the real clock, or, with options.headless, a run on a virtual clock with
  // no display (an offscreen renderer is made only when a frame must be saved) and no sound.
  explicit Application(const AppOptions& options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Engine& engine() { return *engine_; }
  SceneManager& scenes() { return engine_->scenes(); }

  // Loads firstScene and runs until the window closes (or, headless, until --run-for game
  // seconds have passed, then writes --screenshot), or until SIGINT or SIGTERM. Returns the
  // process exit code: 0; 1 when the data folder is in use, the first scene or the screenshot
  // fails, or changed settings could not be saved; 128 + the signal's number after a signal.
  int Run(std::string_view firstScene);

  // One frame. Headless, the virtual clock first moves by dt seconds.
  void Frame(double dt = kFrameSeconds);
  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Sent to the background (the window minimised or hidden, a phone's app left) and back: while
  // paused, components have been told (OnApplicationPause), the settings are flushed, game time
  // stands still and no frame is drawn; a frame only listens for the event that resumes the run.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  // F11 and Alt+Enter: between full screen and the window as it was.
  void ToggleFullscreen();

  // Renders the current state and writes it as PNG (making an offscreen renderer if needed).
  bool SaveScreenshot(const std::filesystem::path& png);
  // A window, or headless an offscreen target, to draw into; false when none can be made.
  bool EnsureRenderer();
  Renderer* renderer() { return renderer_.get(); }

 private:
  bool InitVideo();
  // The window's size, place and full-screen state (see PlaceWindow).
  RendererOptions WindowOptions();
  // Opens the window and builds firstScene, the scene on a helper thread meanwhile: the driver's
  // start-up is the longest part of a window's. Until the two meet, that thread alone touches
  // the engine (it is handed to that thread, and a debug build checks). False when either fails.
  bool OpenWindowAndBuild(std::string_view firstScene);
  // Follows the new renderer's window and tells the engine its size; false when there is none.
  bool StartUsingRenderer();
  void PumpEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  // The window's own keys (full screen); true when the key was one of them.
  bool HandleWindowKey(const SDL_KeyboardEvent& key);
  // The window's size, place and full-screen state: the last run's, unless the command line says.
  void PlaceWindow(RendererOptions& options);
  void RenderAndCapture();
  void TakeDataFolder(EngineConfig& config);
  bool Stopping() const { return quit_ || signals_.received() != 0; }
  int FinalStatus();
#if defined(__EMSCRIPTEN__)
  // The page builds firstScene and runs the frames from here on (BrowserMainLoop.cpp); never
  // returns.
  void RunInBrowser(std::string_view firstScene);
#endif
  // How soon the next frame should be drawn without an event: a frame's time while something
  // moves, longer while only slow decorations do, 0 when nothing moves (sleep until woken).
  double NextFrameDue();
  // The seconds from one frame's start to the next one's, unless an event comes first: a frame's
  // time while something moves, a 15th of a second while only slow decorations do, otherwise
  // until the next routine or delayed call falls due (a quarter second at most).
  double SecondsToNextFrame();
  // Paces a windowed run: moving frames on a steady clock (FramePacer), otherwise asleep for
  // SecondsToNextFrame or until an event; while paused, until an event.
  void WaitForNextFrame();
  // A window opens the sound device once its first frame is drawn, so that a machine without one
  // (whose failed open takes a while) shows that frame as soon as it can.
  void OpenSoundOnceDrawn();
  // A headless run talking to a server cannot run ahead of it: while a connection is open, game
  // time is held to the real time since started.
  void KeepToWallClockWhileOnline(std::chrono::steady_clock::time_point started);

  AppOptions options_;
  QuitSignals signals_;
  std::unique_ptr<Platform::DataFolderLock> dataFolderLock_;  // held before the settings are read
  int startStatus_ = 0;
  RealClock realClock_;
  VirtualClock virtualClock_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Renderer> renderer_;
  WindowMemory windowMemory_{std::filesystem::path{}};
  bool videoReady_ = false;
  bool quit_ = false;
  bool paused_ = false;
  bool drewLastFrame_ = false;
  bool drawnOnce_ = false;  // the window has shown its first frame
  double lastRealTime_ = 0;
  FramePacer pacer_;
};

}  // namespace engine
