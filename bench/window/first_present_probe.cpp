// Preloaded into a program by the window benchmark: writes the wall-clock time of the program's
// first SDL_RenderPresent (nanoseconds since the epoch) to the file named by FIRST_PRESENT_FILE,
// so exec -> first frame is measured the same way for the game and the bare SDL2 program.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool reported = false;
  real(renderer);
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
