// A fresh engine on a virtual clock with an empty asset folder in a temporary directory,
// and writers of small PCM WAV and Ogg Vorbis files for the audio tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "tools/oggencode/VorbisWriter.h"

namespace audio_test {

inline void Put32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
inline void Put16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

struct WavFormat {
  int rate = 8000;
  int channels = 1;
  int bits = 16;
  double seconds = 1.0;
  bool extraChunkBeforeData = false;  // a LIST chunk between fmt and data, as editors write
  bool streamedSize = false;          // data size left at 0xFFFFFFFF, as streaming writers do
};

// PCM bytes of a quiet square wave, so the file is real sound and not all zeros.
inline std::vector<char> WavBytes(const WavFormat& format) {
  const uint32_t bytesPerFrame = static_cast<uint32_t>(format.channels * format.bits / 8);
  const uint32_t frames = static_cast<uint32_t>(format.seconds * format.rate + 0.5);
  const uint32_t dataSize = frames * bytesPerFrame;
  std::vector<char> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  Put32(out, 0);  // patched below
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(format.channels));
  Put32(out, static_cast<uint32_t>(format.rate));
  Put32(out, static_cast<uint32_t>(format.rate) * bytesPerFrame);
  Put16(out, static_cast<uint16_t>(bytesPerFrame));
  Put16(out, static_cast<uint16_t>(format.bits));
  if (format.extraChunkBeforeData) {
    out.insert(out.end(), {'L', 'I', 'S', 'T'});
    Put32(out, 5);  // odd size: a pad byte follows
    out.insert(out.end(), {'I', 'N', 'F', 'O', 'x', '\0'});
  }
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, format.streamedSize ? 0xffffffffu : dataSize);
  for (uint32_t f = 0; f < frames; ++f)
    for (int c = 0; c < format.channels; ++c) {
      const int level = (f / 20) % 2 ? 2000 : -2000;
      if (format.bits == 8)
        out.push_back(static_cast<char>(128 + level / 256));
      else
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(level)));
    }
  const uint32_t riffSize = static_cast<uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + static_cast<size_t>(i)] = static_cast<char>((riffSize >> (8 * i)) & 0xff);
  return out;
}

inline void WriteFile(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A quiet stereo tone of the given length, encoded the way the build encodes the music.
inline void WriteOgg(const std::filesystem::path& file, double seconds) {
  std::filesystem::create_directories(file.parent_path());
  oggencode::Pcm pcm;
  pcm.rate = 44100;
  pcm.channels = 2;
  pcm.samples.resize(static_cast<size_t>(seconds * pcm.rate + 0.5) * 2);
  for (size_t i = 0; i < pcm.samples.size(); ++i)
    pcm.samples[i] = static_cast<int16_t>((i / 2 / 50) % 2 ? 2000 : -2000);
  std::string error;
  ASSERT_TRUE(oggencode::WriteVorbis(file, pcm, 0.4f, error)) << error;
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    root_ = std::filesystem::temp_directory_path() / ("quilvane-audio-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "data");
    std::filesystem::create_directories(assets());
    engine::EngineConfig cfg;
    cfg.dataDir = root_ / "data";
    cfg.assetDirs = {assets(), root_ / "assets2"};
    engine_ = std::make_unique<engine::Engine>(cfg, clock_);
  }
  ~AudioTest() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path assets() const { return root_ / "assets"; }
  std::filesystem::path assets2() const { return root_ / "assets2"; }
  std::filesystem::path root() const { return root_; }
  engine::AudioSystem& audio() { return engine_->Service<engine::AudioSystem>(); }
  engine::Engine& eng() { return *engine_; }

  void WriteWav(const std::filesystem::path& file, WavFormat format = {}) { WriteFile(file, WavBytes(format)); }

  // One frame of the application's loop, with the phases sound depends on.
  void Step(double seconds) {
    clock_.Advance(seconds);
    engine_->time().BeginFrame();
    engine_->world().RunPendingStarts();
    engine_->world().RunUpdates();
    engine_->scheduler().RunDue();
    engine_->world().ProcessDestroyQueue();
    audio().Update();
  }

 private:
  engine::VirtualClock clock_;
  std::filesystem::path root_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace audio_test
