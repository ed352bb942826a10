// Preloaded into a program by the window benchmarks: writes the wall-clock time of the program's
// first frame put on screen (nanoseconds since the epoch) to the file named by FIRST_PRESENT_FILE,
// so exec -> first frame is measured the same way for the game and the bare SDL2 program, and
// appends the steady-clock time of every frame put on screen to PRESENT_TIMES_FILE, one a line.
// SDL's software renderer shows a whole frame through SDL_RenderPresent, and the game shows part
// of one through SDL_UpdateWindowSurfaceRects. A frame
// reaches the screen through SDL_RenderPresent, through SDL_GL_SwapWindow where the game swaps a
// whole frame of a back buffer it keeps, or through glXCopySubBufferMESA where it shows part of one.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

void RecordPresent() {
  static const int file = [] {
    const char* path = std::getenv("PRESENT_TIMES_FILE");
    return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  if (file < 0) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int length =
      std::snprintf(line, sizeof line, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  // Unbuffered: a program stopped by a signal loses no line.
  if (length > 0 && write(file, line, static_cast<size_t>(length)) < 0) return;
}

void FramePresented() {
  RecordPresent();
  static bool reported = false;
  if (reported) return;
  reported = true;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (const char* path = std::getenv("FIRST_PRESENT_FILE"))
    if (FILE* file = std::fopen(path, "w")) {
      std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fclose(file);
    }
}

using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
CopySubBuffer realCopySubBuffer = nullptr;

void CopySubBufferAndReport(void* display, unsigned long drawable, int x, int y, int w, int h) {
  realCopySubBuffer(display, drawable, x, y, w, h);
  FramePresented();
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  FramePresented();
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
  static const Update real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
  const int result = real(window, rects, count);
  FramePresented();
  return result;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  real(window);
  FramePresented();
}

// The game finds glXCopySubBufferMESA through SDL, past any preloaded symbol.
extern "C" void* SDL_GL_GetProcAddress(const char* name) {
  using GetProcAddress = void* (*)(const char*);
  static const GetProcAddress real = reinterpret_cast<GetProcAddress>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
  void* const function = real(name);
  if (!function || std::strcmp(name, "glXCopySubBufferMESA") != 0) return function;
  realCopySubBuffer = reinterpret_cast<CopySubBuffer>(function);
  return reinterpret_cast<void*>(&CopySubBufferAndReport);
}
