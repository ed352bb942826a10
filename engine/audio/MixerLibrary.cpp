#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

struct LoadOutcome {
  MixerLibrary library;
  bool loaded = false;
  std::string error;
};

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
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
  MixerLibrary& m = outcome.library;
  std::string& e = outcome.error;
  const bool all = Resolve(handle, "Mix_OpenAudio", m.OpenAudio, e) & Resolve(handle, "Mix_CloseAudio", m.CloseAudio, e) &
                   Resolve(handle, "Mix_QuerySpec", m.QuerySpec, e) &
                   Resolve(handle, "Mix_AllocateChannels", m.AllocateChannels, e) &
                   Resolve(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW, e) & Resolve(handle, "Mix_FreeChunk", m.FreeChunk, e) &
                   Resolve(handle, "Mix_LoadMUS", m.LoadMUS, e) & Resolve(handle, "Mix_FreeMusic", m.FreeMusic, e) &
                   Resolve(handle, "Mix_MusicDuration", m.MusicDuration, e) &
                   Resolve(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed, e) &
                   Resolve(handle, "Mix_HaltChannel", m.HaltChannel, e) & Resolve(handle, "Mix_Playing", m.Playing, e) &
                   Resolve(handle, "Mix_Pause", m.Pause, e) & Resolve(handle, "Mix_Resume", m.Resume, e) &
                   Resolve(handle, "Mix_Paused", m.Paused, e) & Resolve(handle, "Mix_Volume", m.Volume, e) &
                   Resolve(handle, "Mix_PlayMusic", m.PlayMusic, e) & Resolve(handle, "Mix_HaltMusic", m.HaltMusic, e) &
                   Resolve(handle, "Mix_PauseMusic", m.PauseMusic, e) &
                   Resolve(handle, "Mix_ResumeMusic", m.ResumeMusic, e) &
                   Resolve(handle, "Mix_PausedMusic", m.PausedMusic, e) &
                   Resolve(handle, "Mix_PlayingMusic", m.PlayingMusic, e) &
                   Resolve(handle, "Mix_VolumeMusic", m.VolumeMusic, e);
  outcome.loaded = all;
  return outcome;
}

const LoadOutcome& Outcome() {
  static const LoadOutcome outcome = LoadOnce();
  return outcome;
}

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
