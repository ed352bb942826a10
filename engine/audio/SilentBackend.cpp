/*
 * Simulates voices against game time: Decode takes only a clip's length from the file's header,
 * Play stamps a start time, and Finished compares the time elapsed with the length. Nothing fires
 * when a voice ends; State and PlayingCount work it out when asked, so their answers don't depend
 * on Update, which just drops finished entries.
 */
#include "engine/audio/SilentBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggHeader.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Time.h"

namespace engine {

bool SilentBackend::Decode(const std::filesystem::path& file, AudioClip& clip, std::string& error) {
  const auto seconds =
      SoundFile::Streams(file) ? OggHeader::ReadLength(file, error) : WavHeader::ReadLength(file, error);
  if (!seconds) return false;
  clip.SetLength(static_cast<float>(*seconds));
  return true;
}

double SilentBackend::Now() const { return time_.time(); }

bool SilentBackend::Finished(const Voice& v) const {
  // A looping voice stays in the map until Stop or StopAll erases it or Play reuses its id.
  if (v.loop) return false;
  const double at = v.paused ? v.pausedAt : Now();
  return at - v.start >= v.length;
}

void SilentBackend::Play(VoiceId voice, const AudioClip& clip, const PlayRequest& request) {
  Voice v;
  v.length = clip.length();
  v.loop = request.loop;
  v.start = Now();
  voices_[voice] = v;
  recorder_.Record({clip.name(), request.oneShot, request.loop, request.volume, request.muted, v.start});
}

void SilentBackend::Pause(VoiceId voice) {
  auto it = voices_.find(voice);
  // Pausing a paused voice again would move pausedAt forward and count the time spent paused as
  // played.
  if (it == voices_.end() || it->second.paused || Finished(it->second)) return;
  it->second.paused = true;
  it->second.pausedAt = Now();
}

void SilentBackend::Resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  // With length 5, start 10, a pause at 12 and a resume at 20, start becomes 18: two seconds
  // remain played and the voice ends at 23.
  it->second.start += Now() - it->second.pausedAt;
  it->second.paused = false;
}

VoiceState SilentBackend::State(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || Finished(it->second)) return VoiceState::Stopped;
  return it->second.paused ? VoiceState::Paused : VoiceState::Playing;
}

int SilentBackend::PlayingCount() const {
  int n = 0;
  for (const auto& entry : voices_) n += State(entry.first) == VoiceState::Playing;
  return n;
}

void SilentBackend::Update() {
  std::erase_if(voices_, [this](const auto& entry) { return Finished(entry.second); });
}

}  // namespace engine
