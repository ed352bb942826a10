// What a drawn frame costs, measured truthfully: on software OpenGL the rasteriser works on
// threads of its own after the draw calls return, so a frame is timed to its finished pixels and
// charged with the whole process's CPU, not the main thread's.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string_view>

#include "engine/render/SdlRenderer.h"
#include "engine/testing/Harness.h"
#include "game/scenes/Scenes.h"

namespace bench {

// A headless harness with the game's scenes, drawn with OpenGL, or in software when the
// environment has RENDERER=software.
inline engine::testing::Harness::Options GameOptions() {
  engine::testing::Harness::Options options;
  options.registerScenes = game::RegisterScenes;
  const char* renderer = std::getenv("RENDERER");
  if (renderer && std::string_view(renderer) == "software") options.renderer = engine::RendererKind::Software;
  return options;
}

// Whether the harness can draw; if not, the benchmark is skipped with the reason.
inline bool HasRenderer(engine::testing::Harness& harness, benchmark::State& state) {
  if (harness.app().EnsureRenderer()) return true;
  state.SkipWithError("no offscreen renderer");
  return false;
}

// CPU seconds of every thread of the process so far.
inline double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One frame of the game drawn, waited for (reading a pixel back waits for the rasteriser to
// finish), then presented.
inline void DrawFinishedFrame(engine::testing::Harness& harness) {
  harness.Frame();
  engine::Renderer& renderer = *harness.app().renderer();
  renderer.Render(harness.engine().world());
  if (auto* sdl = dynamic_cast<engine::SdlRenderer*>(&renderer)) {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  }
  renderer.Present();
}

// Reports the process CPU per iteration (counter "process_cpu_ms") beside the wall time.
class ProcessCpuMeter {
 public:
  explicit ProcessCpuMeter(benchmark::State& state) : state_(state), start_(ProcessCpuSeconds()) {}
  ~ProcessCpuMeter() {
    state_.counters["process_cpu_ms"] =
        benchmark::Counter((ProcessCpuSeconds() - start_) * 1000, benchmark::Counter::kAvgIterations);
  }
  ProcessCpuMeter(const ProcessCpuMeter&) = delete;
  ProcessCpuMeter& operator=(const ProcessCpuMeter&) = delete;

 private:
  benchmark::State& state_;
  double start_;
};

}  // namespace bench
