/*
 * Plays clips through SDL_mixer: decoded chunks on numbered channels, long sounds on its single
 * music stream. channels_ maps a voice to its channel and owner_ maps a channel to the last voice
 * started on it; a voice is live only while both agree and the channel is still busy. The stream
 * has just streamVoice_, 0 for none. Controls try both routes, and a finished or replaced voice
 * matches neither, so they do nothing for it.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kInitialChannels = 32;
constexpr int kMaximumChannels = 256;  // beyond this a new voice is dropped rather than the mixer grown

// Scales to SDL_mixer's range, where MIX_MAX_VOLUME is 128: 0.5 becomes 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
  const MixerLibrary* mix = MixerLibrary::Load(error);
  if (!mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (mix->OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    error = SDL_GetError();
    // Quitting the audio subsystem now would block for about 100 ms on a machine without a sound
    // device; SDL_Quit at exit takes it down instead.
    return nullptr;
  }
  std::unique_ptr<MixerBackend> backend(new MixerBackend(*mix));
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  mix->QuerySpec(&frequency, &format, &channels);
  // Uses the format the mixer reports, which may differ from the one requested. At 44100 Hz, two
  // channels and 16 bits this is 176400, so a chunk of 88200 bytes lasts half a second.
  backend->bytesPerSecond_ = frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  // Sized by the count the mixer really allocated, so that owner_ has one entry per channel.
  backend->owner_.assign(static_cast<size_t>(mix->AllocateChannels(kInitialChannels)), 0);
  return backend;
}

// Clips have to be released before this runs, as AudioSystem::Close does. Playback halts first,
// then the device closes, then the subsystem goes.
MixerBackend::~MixerBackend() {
  mix_.HaltMusic();
  mix_.HaltChannel(-1);
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::Decode(const std::filesystem::path& file, AudioClip& clip, std::string& error) {
  if (SoundFile::Streams(file)) {
    Mix_Music* stream = mix_.LoadMUS(file.c_str());
    if (!stream) {
      error = SDL_GetError();
      return false;
    }
    clip.AttachStream(stream);
    // SDL_mixer reports an unknown duration as a negative number, stored here as 0.
    clip.SetLength(static_cast<float>(std::max(mix_.MusicDuration(stream), 0.0)));
    return true;
  }
  // The final 1 makes the mixer close the file handle itself.
  Mix_Chunk* chunk = mix_.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  if (!chunk) {
    error = SDL_GetError();
    return false;
  }
  clip.AttachChunk(chunk);
  clip.SetLength(bytesPerSecond_ > 0 ? static_cast<float>(static_cast<double>(chunk->alen) / bytesPerSecond_) : 0.0f);
  return true;
}

// Mix_FreeChunk halts the channels still playing the chunk before freeing it.
void MixerBackend::Release(AudioClip& clip) { clip.ReleaseChunk(); }

int MixerBackend::ChannelOf(VoiceId voice) const {
  auto it = channels_.find(voice);
  if (it == channels_.end()) return -1;
  const int ch = it->second;
  // Channels are reused: if voice 5 ended on channel 3 and voice 9 took it, channels_ may still
  // map 5 to 3, but owner_[3] is 9. Without this check, stopping 5 would cut off 9.
  if (owner_[static_cast<size_t>(ch)] != voice || !mix_.Playing(ch)) return -1;
  return ch;
}

int MixerBackend::FreeChannel() {
  // Mix_Playing also counts a paused channel as playing, so a paused voice keeps its place.
  for (size_t ch = 0; ch < owner_.size(); ++ch)
    if (!mix_.Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  if (owner_.size() >= static_cast<size_t>(kMaximumChannels)) return -1;
  const size_t first = owner_.size();
  // Doubles from 32 up to 256 and returns the first new channel, 32 after the first growth. If the
  // mixer grants no more than before, the result is -1.
  owner_.resize(static_cast<size_t>(mix_.AllocateChannels(static_cast<int>(owner_.size() * 2))), 0);
  return owner_.size() > first ? static_cast<int>(first) : -1;
}

void MixerBackend::Play(VoiceId voice, const AudioClip& clip, const PlayRequest& request) {
  if (clip.stream()) {
    PlayStream(voice, clip, request);
    return;
  }
  if (!clip.chunk()) {
    if (!warnedNoChunk_) Log::Warning("audio: clip '" + clip.name() + "' has no decoded sound; nothing plays");
    warnedNoChunk_ = true;
    return;
  }
  const int ch = FreeChannel();
  if (ch < 0) {
    if (!warnedNoChannel_) Log::Warning("audio: every mixer channel is busy; a sound was dropped");
    warnedNoChannel_ = true;
    return;
  }
  // A channel keeps the volume of its previous sound, so it is set before the new one starts.
  mix_.Volume(ch, MixVolume(request.volume));
  // Loop count -1 repeats for ever and 0 plays once; the last -1 sets no time limit.
  if (mix_.PlayChannelTimed(ch, clip.chunk(), request.loop ? -1 : 0, -1) != ch) {
    Log::Warning(std::string("audio: cannot play '") + clip.name() + "': " + SDL_GetError());
    return;
  }
  // Recorded only after a successful start, so a voice that failed to play reads as stopped.
  owner_[static_cast<size_t>(ch)] = voice;
  channels_[voice] = ch;
}

void MixerBackend::PlayStream(VoiceId voice, const AudioClip& clip, const PlayRequest& request) {
  mix_.VolumeMusic(MixVolume(request.volume));
  // One stream plays at a time: a new one ends the one before, whose voice then reads as stopped.
  if (mix_.PlayMusic(clip.stream(), request.loop ? -1 : 0) != 0) {
    Log::Warning(std::string("audio: cannot play '") + clip.name() + "': " + SDL_GetError());
    return;
  }
  streamVoice_ = voice;
}

bool MixerBackend::IsStreamVoice(VoiceId voice) const {
  // Without the test for 0, the "no stream" value would match itself whenever music was playing.
  return voice != 0 && voice == streamVoice_ && mix_.PlayingMusic();
}

void MixerBackend::Stop(VoiceId voice) {
  if (IsStreamVoice(voice)) mix_.HaltMusic();
  // Must follow the halt above, because IsStreamVoice compares against streamVoice_.
  if (voice == streamVoice_) streamVoice_ = 0;
  if (const int ch = ChannelOf(voice); ch >= 0) mix_.HaltChannel(ch);
  channels_.erase(voice);
}

void MixerBackend::Pause(VoiceId voice) {
  if (IsStreamVoice(voice)) mix_.PauseMusic();
  if (const int ch = ChannelOf(voice); ch >= 0) mix_.Pause(ch);
}

void MixerBackend::Resume(VoiceId voice) {
  if (IsStreamVoice(voice)) mix_.ResumeMusic();
  if (const int ch = ChannelOf(voice); ch >= 0) mix_.Resume(ch);
}

void MixerBackend::SetVolume(VoiceId voice, float volume) {
  if (IsStreamVoice(voice)) mix_.VolumeMusic(MixVolume(volume));
  if (const int ch = ChannelOf(voice); ch >= 0) mix_.Volume(ch, MixVolume(volume));
}

VoiceState MixerBackend::State(VoiceId voice) const {
  // Mix_PlayingMusic stays 1 while the music is paused.
  if (IsStreamVoice(voice)) return mix_.PausedMusic() ? VoiceState::Paused : VoiceState::Playing;
  const int ch = ChannelOf(voice);
  if (ch < 0) return VoiceState::Stopped;
  return mix_.Paused(ch) ? VoiceState::Paused : VoiceState::Playing;
}

int MixerBackend::PlayingCount() const {
  int n = 0;
  for (const auto& entry : channels_) n += State(entry.first) == VoiceState::Playing;
  // With no stream, streamVoice_ is 0, which no channel maps either, so it counts as stopped.
  return n + (State(streamVoice_) == VoiceState::Playing);
}

void MixerBackend::StopAll() {
  mix_.HaltMusic();
  streamVoice_ = 0;
  mix_.HaltChannel(-1);
  channels_.clear();
}

void MixerBackend::Update() {
  if (!IsStreamVoice(streamVoice_)) streamVoice_ = 0;
  // Drops voices whose channel fell silent or was taken over. owner_ can keep the old id, since
  // ChannelOf looks in channels_ first.
  std::erase_if(channels_, [this](const auto& entry) { return ChannelOf(entry.first) < 0; });
}

}  // namespace engine
