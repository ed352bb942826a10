// A sound that sources can play: its name, its length in seconds and, when a device is open,
// the decoded samples or, for a long sound, the stream it plays from. Loaded by path without
// extension from the asset folders (SoundFile), cached by path.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip {
 public:
  // "sounds/click" -> the first of <assetDir>/sounds/click.wav, .ogg over the asset folders.
  // Null (with one log line per path) when missing, undecodable or outside the asset folders.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // A clip with no file behind it, for tests and placeholders; plays nothing on a device.
  static std::shared_ptr<AudioClip> CreateSilent(std::string name, float seconds);

  AudioClip(std::string name, std::filesystem::path file, float seconds);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }            // the file name without extension
  float length() const { return length_; }                     // seconds
  const std::filesystem::path& file() const { return file_; }  // empty for silent clips
  Mix_Chunk* chunk() const { return chunk_; }                  // null unless decoded for a device
  _Mix_Music* stream() const { return stream_; }               // null unless streamed on a device

 private:
  friend class MixerBackend;
  friend class SilentBackend;
  void SetLength(float seconds) { length_ = seconds; }
  void AttachChunk(Mix_Chunk* chunk);     // takes ownership
  void AttachStream(_Mix_Music* stream);  // takes ownership
  void ReleaseChunk();                    // both must run before the device closes

  std::string name_;
  std::filesystem::path file_;
  float length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
  _Mix_Music* stream_ = nullptr;
};

}  // namespace engine
