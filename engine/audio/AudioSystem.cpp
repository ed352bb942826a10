/*
 * Owns the current backend, the clip cache and the voice counter, and stands between sources and
 * whichever backend is open. Load looks in the cache, then among known failures, and only then
 * searches the asset folders and has the backend decode. Play numbers each request before passing
 * it on. Cached clips outlive a change of backend, so Close strips them of backend data and Open
 * decodes them again.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Asset paths are relative and stay inside the asset folders.
bool SafeAssetPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  const std::filesystem::path p(path);
  if (p.has_root_path()) return false;
  // Compares whole path components: "sounds/../x" is refused, while "a..b/x" passes.
  return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}

AudioSystem::~AudioSystem() { Close(); }

void AudioSystem::Open(AudioMode mode) {
  // mode_ holds what was asked for, so asking for Device again after falling back to silence also
  // returns here.
  if (backend_ && mode == mode_) return;
  Close();
  mode_ = mode;
  device_ = false;
  if (mode == AudioMode::Device) {
    std::string error;
    if (auto mixer = MixerBackend::Open(error)) {
      backend_ = std::move(mixer);
      device_ = true;
    } else {
      Log::Warning("audio: no audio device (" + error + "); continuing without sound");
    }
  }
  // Reached without a backend both when Silent was asked for and when the device failed to open.
  if (!backend_) backend_ = std::make_unique<SilentBackend>(engine_.time());
  for (auto& [path, clip] : clips_) {
    std::string error;
    if (!backend_->Decode(clip->file(), *clip, error))
      Log::Warning("audio: cannot decode '" + clip->file().string() + "' again: " + error);
  }
}

void AudioSystem::Close() {
  if (!backend_) return;
  backend_->StopAll();
  // Clips must let go of their chunks and streams while the backend still exists, since destroying
  // a mixer backend closes the audio device.
  for (auto& [path, clip] : clips_) backend_->Release(*clip);
  backend_.reset();
  device_ = false;
}

AudioBackend& AudioSystem::backend() {
  // First use before any Open settles on Silent; a later Open can still switch to the device.
  if (!backend_) Open(AudioMode::Silent);
  return *backend_;
}

bool AudioSystem::usingDevice() const { return device_; }

AudioRecorder* AudioSystem::recorder() { return backend().recorder(); }

void AudioSystem::Update() {
  if (backend_) backend_->Update();
}

std::shared_ptr<AudioClip> AudioSystem::Load(std::string_view pathView) {
  std::string path(pathView);
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  // A path that failed once is not tried again, even if its file appears later.
  if (misses_.count(path)) return nullptr;
  if (!SafeAssetPath(path)) {
    misses_.insert(path);
    Log::Warning("audio: refused sound path '" + path + "' (must be relative, without '..')");
    return nullptr;
  }
  auto clip = Decode(path);
  if (!clip) {
    misses_.insert(path);
    return nullptr;
  }
  clips_.emplace(path, clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioSystem::Decode(const std::string& path) {
  AudioBackend& b = backend();
  const std::optional<std::filesystem::path> file = SoundFile::Find(engine_.config().assetDirs, path);
  if (!file) {
    Log::Warning("audio: no sound '" + path + "' (.wav or .ogg) in the asset folders");
    return nullptr;
  }
  // The name is the last part of the requested path, "click" for "sounds/click"; the length stays
  // 0 until the backend sets it.
  auto clip = std::make_shared<AudioClip>(std::filesystem::path(path).filename().string(), *file, 0.0f);
  std::string error;
  if (!b.Decode(*file, *clip, error)) {
    Log::Warning("audio: cannot decode '" + file->string() + "': " + error);
    return nullptr;
  }
  return clip;
}

VoiceId AudioSystem::Play(const AudioClip& clip, const PlayRequest& request) {
  // Counting starts at 1, which leaves 0 free to mean no voice. The id is used up even when the
  // backend drops the sound.
  const VoiceId voice = nextVoice_++;
  PlayRequest checked = request;
  // The finite test comes first because std::clamp would let NaN through.
  checked.volume = std::isfinite(request.volume) ? std::clamp(request.volume, 0.0f, 1.0f) : 0.0f;
  backend().Play(voice, clip, checked);
  return voice;
}

void AudioSystem::Stop(VoiceId voice) {
  // Controls do not go through backend(), so stopping a voice does not open a backend just to do
  // nothing.
  if (backend_) backend_->Stop(voice);
}
void AudioSystem::Pause(VoiceId voice) {
  if (backend_) backend_->Pause(voice);
}
void AudioSystem::Resume(VoiceId voice) {
  if (backend_) backend_->Resume(voice);
}
void AudioSystem::SetVolume(VoiceId voice, float volume) {
  if (backend_) backend_->SetVolume(voice, std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f);
}
VoiceState AudioSystem::State(VoiceId voice) const { return backend_ ? backend_->State(voice) : VoiceState::Stopped; }
int AudioSystem::PlayingCount() const { return backend_ ? backend_->PlayingCount() : 0; }

}  // namespace engine
