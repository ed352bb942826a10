/*
 * Makes sound clips and frees the mixer data attached to them. Both attach methods and the
 * destructor go through ReleaseChunk, so a clip owns at most one chunk or stream at a time.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  return Engine::Get().Service<AudioSystem>().Load(path);
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float seconds) {
  // The isfinite test catches NaN, which the comparison with 0 would let through.
  if (!std::isfinite(seconds) || seconds < 0) {
    Log::Warning("audio: silent clip '" + name + "' given a bad length; using 0");
    seconds = 0;
  }
  return std::make_shared<AudioClip>(std::move(name), std::filesystem::path(), seconds);
}

AudioClip::AudioClip(std::string name, std::filesystem::path file, float seconds)
    : name_(std::move(name)), file_(std::move(file)), length_(seconds) {}

AudioClip::~AudioClip() { ReleaseChunk(); }

void AudioClip::AttachChunk(Mix_Chunk* chunk) {
  // Frees the old data first, so chunk must not be the one already attached.
  ReleaseChunk();
  chunk_ = chunk;
}

void AudioClip::AttachStream(Mix_Music* stream) {
  ReleaseChunk();
  stream_ = stream;
}

void AudioClip::ReleaseChunk() {
  // Only a loaded mixer made them.
  if (const MixerLibrary* mix = MixerLibrary::Loaded()) {
    if (chunk_) mix->FreeChunk(chunk_);
    if (stream_) mix->FreeMusic(stream_);  // halts it first if it is playing
  }
  // Cleared even without a mixer, so a repeated call frees nothing twice.
  chunk_ = nullptr;
  stream_ = nullptr;
}

}  // namespace engine
