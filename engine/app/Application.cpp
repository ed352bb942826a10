#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/app/PauseEvents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerThread.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebSocket.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/render/DriverSettings.h"
#include "engine/render/MakeTogether.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Traversal.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Game time may not jump by more than this in one frame of a windowed run, so that a hitch
// (a dragged window, a debugger stop) does not skip animations.
constexpr double kMaximumDeltaTime = 1.0 / 3;
// The longest a still window sleeps without an event: what an Update polls (a countdown, a
// timer) shows at most this late. Below kMaximumDeltaTime, so game time keeps pace with real time.
constexpr double kLongestIdleSleep = 0.25;
// A paused run sleeps on events, waking this often to notice a quit signal.
constexpr int kPausedWakeMilliseconds = 250;
// The pace while only slow decorations move: smooth enough for a pulse of a second or more.
constexpr double kDecorationFrameSeconds = 1.0 / 15;

EngineConfig MakeConfig(const AppOptions& options) {
  EngineConfig config;
  config.dataDir = options.dataDir ? *options.dataDir : Platform::DefaultDataFolder();
  config.assetDirs = DefaultAssetFolders();
  config.seed = options.seed;
  config.headless = options.headless;
  // A window's start-up reads its art back instead of rasterising it; headless runs stay as they were.
  if (!options.headless) config.rasterCacheDir = std::filesystem::path("cache") / "art";
#if defined(__EMSCRIPTEN__)
  // The page's data folder is saved to the browser's storage and read back whole, into memory,
  // before the game starts: no place for megabytes of pixels, which no later start would find
  // anyway (the page's asset files are dated afresh at every start). The art is kept in memory
  // for the run; what an earlier version stored in the data folder is removed.
  config.rasterCacheBase = "/tmp";
  std::error_code ignored;
  if (!config.dataDir.empty()) std::filesystem::remove_all(config.dataDir / *config.rasterCacheDir, ignored);
#endif
  return config;
}

}  // namespace

Application::Application(const AppOptions& options) : options_(options) {
  if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // QuitSignals handles them, with or without video
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // No timer subsystem: its thread would make every stdio call lock, and Xlib reads its
  // compose table a character at a time while the window opens.
  if (SDL_Init(SDL_INIT_EVENTS) != 0) Log::Error(std::string("SDL start-up failed: ") + SDL_GetError());
  Clock& clock = options_.headless ? static_cast<Clock&>(virtualClock_) : static_cast<Clock&>(realClock_);
  EngineConfig config = MakeConfig(options_);
  TakeDataFolder(config);
  // The window's own settings, apart from the game's: a file of the desktop shell.
  if (!options_.headless && !config.dataDir.empty()) windowMemory_ = WindowMemory(config.dataDir / "window.json");
  engine_ = std::make_unique<Engine>(std::move(config), clock);
  if (!options_.headless) engine_->time().SetMaximumDeltaTime(kMaximumDeltaTime);
  // A window opens the sound device after its first frame (Run): on a machine without one, the
  // failed attempt would hold up the first frame. Until then sounds go to the silent backend.
  engine_->Service<AudioSystem>().Open(AudioMode::Silent);
  lastRealTime_ = engine_->time().realtimeSinceStartup();
}

void Application::TakeDataFolder(EngineConfig& config) {
  if (config.dataDir.empty() || !options_.lockDataFolder) return;
  using Outcome = Platform::DataFolderLock::Outcome;
  dataFolderLock_ = std::make_unique<Platform::DataFolderLock>(config.dataDir);
  switch (dataFolderLock_->outcome()) {
    case Outcome::Held:
      if (!dataFolderLock_->problem().empty()) Log::Warning(dataFolderLock_->problem());
      break;
    case Outcome::InUse:
      // Nothing is read or written: the run ends before its first frame.
      Log::Error(dataFolderLock_->problem() + "; close it first, or give another folder with --data-dir");
      config.dataDir.clear();
      startStatus_ = 1;
      break;
    case Outcome::Unwritable:
      Log::Error("progress will not be saved: " + dataFolderLock_->problem());
      break;
  }
}

Application::~Application() {
  engine_.reset();  // flushes the settings and closes the audio device
  renderer_.reset();
  if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

bool Application::InitVideo() {
  if (videoReady_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("no video: ") + SDL_GetError());
    return false;
  }
  videoReady_ = true;
  // Without a display SDL falls back to drawing offscreen: a window nobody can see or close.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!options_.headless && (driver == "offscreen" || driver == "dummy")) {
    Log::Error("no display to open a window on (is DISPLAY set?); use --headless --run-for SECONDS to run without one");
    return false;
  }
  return true;
}

RendererOptions Application::WindowOptions() {
  RendererOptions ro;
  ro.width = options_.headless ? 750 : options_.windowWidth;
  ro.height = options_.headless ? 1334 : options_.windowHeight;
  ro.fullscreen = options_.fullscreen && !options_.headless;
  ro.headless = options_.headless;
  ro.vsync = !options_.headless;
  ro.software = DrawsInSoftware(options_.renderer);
  if (ro.software && options_.renderer == RendererKind::Auto && !options_.headless)
    Log::Info(
        "drawing in software, since OpenGL here would run on the processor (--renderer opengl uses it all the same)");
  if (!options_.headless) PlaceWindow(ro);
  return ro;
}

bool Application::EnsureRenderer() {
  if (renderer_) return true;
  if (!InitVideo()) return false;
  renderer_ = CreateSdlRenderer(WindowOptions());
  return StartUsingRenderer();
}

bool Application::StartUsingRenderer() {
  if (!renderer_) return false;
  windowMemory_.Follow(renderer_->window());
  renderer_->OnWindowResized();
  return true;
}

bool Application::OpenWindowAndBuild(std::string_view firstScene) {
  if (!InitVideo()) return false;
  const RendererOptions ro = WindowOptions();
  PrepareDriverForWindow(ro);  // before the helper thread starts
  // The scene is laid out, and its art and glyphs rasterised, for the size asked for; a window
  // that turns out otherwise (full screen, high DPI) is a resize, handled as any other.
  Canvas expected;
  expected.Fit(ro.width, ro.height);
  engine_->Service<ScreenState>().Set(ro.width, ro.height, expected.scale());
  bool built = false;
  const auto build = [&] {
    built = engine_->scenes().LoadSceneNow(firstScene);
    if (!built) return;
    // Art first, several pictures at once (the costliest part of a first start), then the rest.
    std::vector<std::shared_ptr<Texture>> pictures;
    ForEachDrawable(engine_->world(),
                    [&](const DrawItem& item) { pictures.push_back(item.drawable->UnmadePicture()); });
    MakePicturesTogether(std::move(pictures));
    ForEachDrawable(engine_->world(), [](const DrawItem& item) { item.drawable->Prepare(); });
  };
  std::thread builder;
#if !defined(__EMSCRIPTEN__)  // the page has no threads
  try {
    // Handed to no thread until the helper takes it: from here on, until the two meet, this
    // thread must not touch the engine (checked in debug builds).
    engine_->HandTo({});
    builder = StartWorkerThread([&] {
      engine_->HandTo(std::this_thread::get_id());
      build();
      engine_->HandTo({});
    });
  } catch (const std::system_error&) {
    // No thread to be had: the scene is built once the window is open.
  }
#endif
  const bool builtAside = builder.joinable();
  renderer_ = CreateSdlRenderer(ro);
  if (builtAside) builder.join();
  engine_->HandTo(std::this_thread::get_id());
  if (!builtAside) build();
  return StartUsingRenderer() && built;
}

void Application::PlaceWindow(RendererOptions& ro) {
  const auto recalled = windowMemory_.Recall();
  if (!recalled) return;
  // --window asks for a fresh window of that size; --fullscreen keeps the windowed place for later.
  if (!options_.windowGiven) {
    ro.width = recalled->placement.width;
    ro.height = recalled->placement.height;
    if (recalled->positionShown) {
      ro.x = recalled->placement.x;
      ro.y = recalled->placement.y;
    }
    ro.fullscreen = options_.fullscreen || recalled->placement.fullscreen;
  }
}

void Application::ToggleFullscreen() {
  SDL_Window* window = renderer_ ? renderer_->window() : nullptr;
  if (!window || options_.headless) return;
  windowMemory_.Follow(window);
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::Warning(std::string("window: cannot switch full screen: ") + SDL_GetError());
    return;
  }
  renderer_->OnWindowResized();
  windowMemory_.Save(window);
}

void Application::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  TimeState& time = engine_->time();
  if (paused) {
    // A press under way would never see its release.
    engine_->Service<InputSystem>().Cancel();
    engine_->world().NotifyApplicationPause(true);
    // A phone may end a paused app without a word: what is not on disk now may be lost.
    engine_->prefs().Flush();
    if (renderer_) windowMemory_.Save(renderer_->window());
    return;
  }
  // The time spent away is neither game time nor a real-time step of a tween.
  time.SkipElapsed();
  lastRealTime_ = time.realtimeSinceStartup();
  engine_->world().NotifyApplicationPause(false);
  if (renderer_) renderer_->Invalidate();
}

void Application::Frame(double dt) {
  if (options_.headless) virtualClock_.Advance(dt);
  if (paused_) {
    PumpEvents();
    if (paused_) return;
  }
  TimeState& time = engine_->time();
  time.BeginFrame();
  const double real = time.realtimeSinceStartup();
  const double realDelta = real - lastRealTime_;
  lastRealTime_ = real;

  PumpEvents();
  // Nothing is handed input, updated or drawn before its Start: what was made outside a frame
  // starts before the input...
  engine_->world().RunPendingStarts();
  engine_->Service<InputSystem>().Dispatch();
  // ...what the input handlers made, before the updates...
  engine_->world().RunPendingStarts();
  engine_->world().RunUpdates();
  engine_->scheduler().RunDue();
  engine_->Service<TweenManager>().Update(static_cast<float>(time.deltaTime()), static_cast<float>(realDelta));
  engine_->world().ProcessDestroyQueue();
  engine_->scenes().ProcessPendingLoad();
  // ...and what was made since, a newly loaded scene too, before the drawing.
  engine_->world().RunPendingStarts();
  engine_->Service<AudioSystem>().Update();
  RenderAndCapture();
  engine_->prefs().FlushInBackground();
}

void Application::PumpEvents() {
  if (!videoReady_) return;
  SDL_Event event;
  auto& input = engine_->Service<InputSystem>();
  while (SDL_PollEvent(&event)) {
    if (const PauseChange change = PauseChangeOf(event); change != PauseChange::None)
      SetPaused(change == PauseChange::Pause);
    if (event.type == SDL_QUIT) {
      quit_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window);
    } else if (event.type == SDL_KEYDOWN && HandleWindowKey(event.key)) {
      continue;
    } else if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) {
      input.HandleSdlEvent(event, {}, {});  // needs no window geometry, and frees what SDL allocated
    } else if (renderer_) {
      int w = 0, h = 0;
      if (SDL_Window* window = renderer_->window()) SDL_GetWindowSize(window, &w, &h);
      Renderer& r = *renderer_;
      input.HandleSdlEvent(
          event, [&r](Vec2 p) { return r.WindowToCanvas(p); }, Vec2{static_cast<float>(w), static_cast<float>(h)});
    }
  }
}

void Application::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      if (renderer_) renderer_->OnWindowResized();
      if (renderer_) windowMemory_.Follow(renderer_->window());
      break;
    case SDL_WINDOWEVENT_MOVED:
      if (renderer_) windowMemory_.Follow(renderer_->window());
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      if (renderer_) renderer_->Invalidate();  // what the window showed may be gone
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A press that began before the focus left would never see its release.
      engine_->Service<InputSystem>().Cancel();
      break;
    default:
      break;
  }
}

bool Application::HandleWindowKey(const SDL_KeyboardEvent& key) {
  const bool altEnter = key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT) != 0;
  if (key.keysym.sym != SDLK_F11 && !altEnter) return false;
  if (!key.repeat) ToggleFullscreen();
  return true;
}

void Application::RenderAndCapture() {
  auto request = ScreenCapture::TakePendingRequest();
  // Headless runs draw only when a frame is wanted; a window draws a frame that differs from the
  // one it shows.
  drewLastFrame_ = false;
  if (options_.headless && !request) return;
  if (!EnsureRenderer()) return;
  if (request) {
    renderer_->Render(engine_->world());
    renderer_->SaveScreenshot(*request);
  } else if (!renderer_->RenderIfChanged(engine_->world())) {
    return;
  }
  renderer_->Present();
  drewLastFrame_ = true;
}

double Application::NextFrameDue() {
  const auto& input = engine_->Service<InputSystem>();
  // A held pointer may start a drag at any move; a focused field blinks its caret.
  if (input.pointerCount() > 0 || input.focused() != nullptr) return kFrameSeconds;
  const auto& tweens = engine_->Service<TweenManager>();
  // A slow pulse looks the same at a quarter of the frames, and on software OpenGL costs a quarter.
  if (tweens.AnyPlaying()) return tweens.OnlySlowLoopsPlaying() ? kDecorationFrameSeconds : kFrameSeconds;
  // A frame that drew may be one of an animation run by Updates: draw the next one too.
  return drewLastFrame_ ? kFrameSeconds : 0;
}

double Application::SecondsToNextFrame() {
  const double due = NextFrameDue();
  const double wait = due > 0 ? due : kLongestIdleSleep;
  // Routines and delayed calls run on time whatever the pace.
  if (wait > kFrameSeconds) return std::clamp(engine_->scheduler().SecondsUntilNextDue(), kFrameSeconds, wait);
  return wait;
}

void Application::WaitForNextFrame() {
  if (paused_) {
    SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
    pacer_.Restart();
    return;
  }
  const double due = NextFrameDue();
  const auto period = [](double seconds) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(std::chrono::duration<double>(seconds));
  };
  if (due > 0 && due <= kFrameSeconds) {
    // Something moves: at most 60 frames a second where vsync does not hold the loop back.
    pacer_.WaitForNext(period(due));
    return;
  }
  const double wait = SecondsToNextFrame();
  if (due > 0) {
    // Only slow decorations move: their next frame on the same steady clock, or sooner for input
    // or a routine.
    const auto wake = pacer_.ScheduleNext(period(due)) - FramePacer::Clock::now();
    const double seconds = std::min(std::chrono::duration<double>(wake).count(), wait);
    if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
    return;
  }
  // A still window sleeps until an event or the next timed wake-up; while art is left to make
  // ahead, only a frame's time between pictures.
  const bool artLeft = drawnOnce_ && engine_->Service<ResourceCache>().deferredArtLeft();
  SDL_WaitEventTimeout(nullptr, static_cast<int>((artLeft ? kFrameSeconds : wait) * 1000));
  pacer_.Restart();
}

bool Application::SaveScreenshot(const std::filesystem::path& png) {
  if (!EnsureRenderer()) return false;
  renderer_->Render(engine_->world());
  return renderer_->SaveScreenshot(png);
}

int Application::Run(std::string_view firstScene) {
  if (startStatus_ != 0) return startStatus_;
  if (options_.headless) {
    if (!engine_->scenes().LoadSceneNow(firstScene)) return 1;
    const double until = options_.runFor.value_or(0);
    const auto started = std::chrono::steady_clock::now();
    do {
      Frame(kFrameSeconds);
      KeepToWallClockWhileOnline(started);
    } while (engine_->time().time() < until - 1e-9 && !Stopping());
    if (!signals_.received() && options_.screenshot && !SaveScreenshot(*options_.screenshot)) return 1;
    return FinalStatus();
  }
#if defined(__EMSCRIPTEN__)
  // The canvas, then the scene in steps, in the page's main loop.
  RunInBrowser(firstScene);
#endif
  if (!OpenWindowAndBuild(firstScene)) return 1;
  lastRealTime_ = engine_->time().realtimeSinceStartup();  // the start-up is no frame's time
  while (!Stopping()) {
    Frame();
    OpenSoundOnceDrawn();
    if (drawnOnce_) engine_->Service<ResourceCache>().PrepareDeferredArt(kArtAheadSeconds);
    WaitForNextFrame();
  }
  return FinalStatus();
}

void Application::KeepToWallClockWhileOnline(std::chrono::steady_clock::time_point started) {
  const net::Sockets* sockets = net::Sockets::Running();
  if (!sockets || sockets->live() == 0) return;
  const auto gameTime = std::chrono::duration<double>(engine_->time().time());
  const auto ahead = gameTime - (std::chrono::steady_clock::now() - started);
  if (ahead.count() > 0) std::this_thread::sleep_for(ahead);
}

void Application::OpenSoundOnceDrawn() {
  // The clips loaded so far are decoded again for the device; the music starts anew on it.
  if (drewLastFrame_) engine_->Service<AudioSystem>().Open(AudioMode::Device);
  drawnOnce_ = drawnOnce_ || drewLastFrame_;
}

int Application::FinalStatus() {
  if (renderer_) windowMemory_.Save(renderer_->window());
  if (!engine_->prefs().Flush()) {
    Log::Error("settings changed in this run could not be saved to " + engine_->prefs().path().string());
    return 1;
  }
  if (const int signal = signals_.received()) return 128 + signal;
  return 0;
}

}  // namespace engine
