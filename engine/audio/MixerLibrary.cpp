/*
 * Fills a table of SDL_mixer function pointers from one macro list, at run time through SDL's
 * object loader or, under Emscripten, from the symbols linked in. The work is done once and its
 * outcome, success or failure, stays in a function-local static, so a failed load is not tried
 * again and gives the same error each time. Load starts that work, while Loaded only reports on
 * it.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {
namespace {

#if !defined(__EMSCRIPTEN__)
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";
#endif

struct LoadOutcome {
  MixerLibrary library;
  bool loaded = false;
  std::string error;
};

// Every function of SDL_mixer the game calls, by its name without the "Mix_".
// clang-format off
#define QUILVANE_MIXER_FUNCTIONS(X)                                                                    \
  X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(LoadWAV_RW) X(FreeChunk) X(LoadMUS) \
  X(FreeMusic) X(MusicDuration) X(PlayChannelTimed) X(HaltChannel) X(Playing) X(Pause) X(Resume)     \
  X(Paused) X(Volume) X(PlayMusic) X(HaltMusic) X(PauseMusic) X(ResumeMusic) X(PausedMusic)          \
  X(PlayingMusic) X(VolumeMusic)
// clang-format on

#if defined(__EMSCRIPTEN__)
// A page links SDL_mixer in: there is nothing to load.
LoadOutcome LoadOnce() {
  LoadOutcome outcome;
#define QUILVANE_TAKE(name) outcome.library.name = &::Mix_##name;
  QUILVANE_MIXER_FUNCTIONS(QUILVANE_TAKE)
#undef QUILVANE_TAKE
  outcome.loaded = true;
  return outcome;
}
#else
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
  // Keeps the first missing name as the reason; later misses leave it as it is.
  if (!function && error.empty()) error = std::string("SDL_mixer has no ") + name;
  return function != nullptr;
}

LoadOutcome LoadOnce() {
  LoadOutcome outcome;
  // Never unloaded: chunks and streams may be freed until the process ends.
  void* handle = SDL_LoadObject(kLibraryName);
  if (!handle) {
    outcome.error = std::string("cannot load ") + kLibraryName + ": " + SDL_GetError();
    return outcome;
  }
  bool all = true;
// Resolve stands left of && so that it runs for each name even after one has failed.
#define QUILVANE_RESOLVE(name) all = Resolve(handle, "Mix_" #name, outcome.library.name, outcome.error) && all;
  QUILVANE_MIXER_FUNCTIONS(QUILVANE_RESOLVE)
#undef QUILVANE_RESOLVE
  outcome.loaded = all;
  return outcome;
}
#endif
#undef QUILVANE_MIXER_FUNCTIONS

const LoadOutcome& Outcome() {
  static const LoadOutcome outcome = LoadOnce();
  return outcome;
}

// Set by Load and checked by Loaded before it calls Outcome, since Outcome would itself load the
// library on its first call.
bool attempted = false;

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
  attempted = true;
  const LoadOutcome& outcome = Outcome();
  if (!outcome.loaded) error = outcome.error;
  return outcome.loaded ? &outcome.library : nullptr;
}

const MixerLibrary* MixerLibrary::Loaded() {
  if (!attempted) return nullptr;
  const LoadOutcome& outcome = Outcome();
  return outcome.loaded ? &outcome.library : nullptr;
}

}  // namespace engine
