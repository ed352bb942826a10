// The generated sounds: each loads through the engine at about its intended length, is clean
// (starts and ends silent, no clipping, no DC, a moderate peak), and the music, shipped as Ogg
// Vorbis, is as long as the loop it was encoded from and loops without a seam.
#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/testing/Harness.h"

namespace game {
namespace {

using engine::testing::Harness;

// A WAV file's 16-bit samples, one vector per channel, as SDL reads it.
struct Pcm {
  int rate = 0;
  bool signed16 = false;
  std::vector<std::vector<int16_t>> channels;
};

Pcm ReadPcm(const std::string& file) {
  Pcm pcm;
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes)) {
    ADD_FAILURE() << file << ": " << SDL_GetError();
    return pcm;
  }
  pcm.rate = format.freq;
  pcm.signed16 = format.format == AUDIO_S16LSB;
  if (pcm.signed16 && format.channels > 0) {
    const size_t frames = bytes / 2 / format.channels;
    pcm.channels.assign(format.channels, std::vector<int16_t>(frames));
    const auto* samples = reinterpret_cast<const int16_t*>(buffer);
    for (size_t i = 0; i < frames; ++i)
      for (size_t c = 0; c < pcm.channels.size(); ++c) pcm.channels[c][i] = samples[i * format.channels + c];
  }
  SDL_FreeWAV(buffer);
  return pcm;
}

// An Ogg Vorbis file decoded to 16-bit samples, the way a player hears it.
Pcm DecodeOgg(const std::string& file) {
  Pcm pcm;
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) {
    ADD_FAILURE() << file << ": not an Ogg Vorbis file";
    return pcm;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  pcm.rate = static_cast<int>(info->rate);
  pcm.signed16 = true;
  pcm.channels.resize(static_cast<size_t>(info->channels));
  std::vector<int16_t> block(4096 * pcm.channels.size());
  int section = 0;
  for (;;) {
    const long bytes =
        ov_read(&vf, reinterpret_cast<char*>(block.data()), static_cast<int>(block.size() * 2), 0, 2, 1, &section);
    if (bytes < 0) {
      ADD_FAILURE() << file << ": a damaged stretch at sample " << pcm.channels[0].size();
      continue;
    }
    if (bytes == 0) break;
    const size_t frames = static_cast<size_t>(bytes) / 2 / pcm.channels.size();
    for (size_t i = 0; i < frames; ++i)
      for (size_t c = 0; c < pcm.channels.size(); ++c) pcm.channels[c].push_back(block[i * pcm.channels.size() + c]);
  }
  ov_clear(&vf);
  return pcm;
}

double Dbfs(double level) { return 20 * std::log10(std::max(level, 1e-9) / 32768.0); }

int Peak(const std::vector<int16_t>& x) {
  int peak = 0;
  for (int16_t s : x) peak = std::max(peak, std::abs(int{s}));
  return peak;
}

double Mean(const std::vector<int16_t>& x) {
  double sum = 0;
  for (int16_t s : x) sum += s;
  return sum / static_cast<double>(x.size());
}

bool Clips(const std::vector<int16_t>& x) {
  return std::any_of(x.begin(), x.end(), [](int16_t s) { return s == 32767 || s == -32768; });
}

// The clip through the engine, the way the game loads it, and its samples from the file it resolved to.
struct LoadedSound {
  std::shared_ptr<engine::AudioClip> clip;
  Pcm pcm;
};

LoadedSound Load(const std::string& name) {
  LoadedSound sound;
  sound.clip = engine::AudioClip::Load("sounds/" + name);
  if (sound.clip) sound.pcm = ReadPcm(sound.clip->file().string());
  return sound;
}

struct Effect {
  const char* name;
  double minSeconds;
  double maxSeconds;
};

void PrintTo(const Effect& effect, std::ostream* os) { *os << effect.name; }

constexpr Effect kEffects[] = {
    {"piece_removed", 0.1, 0.2}, {"piece_placed", 0.2, 0.3}, {"piece_flying", 0.3, 0.4}, {"click", 0.05, 0.1},
    {"gold", 0.5, 0.7},          {"star", 0.4, 0.6},         {"win", 1.5, 2.0},          {"fail", 1.2, 1.8},
};

class EffectSound : public ::testing::TestWithParam<Effect> {
 protected:
  Harness harness;
};

TEST_P(EffectSound, LoadsAsAMonoClipOfItsLength) {
  const Effect& effect = GetParam();
  const LoadedSound sound = Load(effect.name);
  ASSERT_NE(sound.clip, nullptr);
  EXPECT_GE(sound.clip->length(), effect.minSeconds);
  EXPECT_LE(sound.clip->length(), effect.maxSeconds);
  EXPECT_EQ(sound.pcm.rate, 44100);
  EXPECT_TRUE(sound.pcm.signed16);
  EXPECT_EQ(sound.pcm.channels.size(), 1u);
}

// A sound that does not begin and end at zero clicks on every play; one that clips or sits on an
// offset distorts; and all effects share one level, so none jumps out over the others.
TEST_P(EffectSound, IsCleanAndAtTheSharedLevel) {
  const LoadedSound sound = Load(GetParam().name);
  ASSERT_EQ(sound.pcm.channels.size(), 1u);
  const std::vector<int16_t>& x = sound.pcm.channels[0];
  ASSERT_GT(x.size(), 100u);
  EXPECT_LE(std::abs(int{x.front()}), 33) << "starts with a step";
  EXPECT_LE(std::abs(int{x.back()}), 33) << "ends with a step";
  EXPECT_FALSE(Clips(x));
  EXPECT_LT(std::abs(Mean(x)), 33.0) << "DC offset";
  EXPECT_GE(Dbfs(Peak(x)), -6.0);
  EXPECT_LE(Dbfs(Peak(x)), -2.0);
}

INSTANTIATE_TEST_SUITE_P(Generated, EffectSound, ::testing::ValuesIn(kEffects),
                         [](const auto& test) { return std::string(test.param.name); });

// The music as the game finds it, decoded, beside the WAV the build encoded it from.
class MusicSound : public ::testing::Test {
 protected:
  Harness harness;
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load("sounds/music");
  LoadedSound music{clip, clip ? DecodeOgg(clip->file().string()) : Pcm{}};
  Pcm source = ReadPcm(std::string(QUILVANE_GENERATED_WORK_DIR) + "/music.wav");
};

// Streamed from a compressed file instead of a 13 MB WAV decoded whole, and not a sample longer or
// shorter than the loop: a padded or cut end would be heard at every repeat.
TEST_F(MusicSound, ShipsAsOggOfExactlyTheLoopsLength) {
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->file().extension(), ".ogg");
  ASSERT_EQ(music.pcm.channels.size(), source.channels.size());
  ASSERT_FALSE(source.channels.empty());
  EXPECT_EQ(music.pcm.rate, source.rate);
  EXPECT_EQ(music.pcm.channels[0].size(), source.channels[0].size());
  EXPECT_NEAR(clip->length(), static_cast<double>(source.channels[0].size()) / source.rate, 1e-3);
  std::error_code ec;
  EXPECT_LT(std::filesystem::file_size(clip->file(), ec),
            std::filesystem::file_size(std::string(QUILVANE_GENERATED_WORK_DIR) + "/music.wav", ec) / 5);
}

// The codec must not smear the loop's ends (the encoder sees silence beyond them): around the
// join the decoded sound stays as close to the loop as it is in the middle.
TEST_F(MusicSound, KeepsTheLoopsEndsAsFaithfullyAsItsMiddle) {
  ASSERT_EQ(music.pcm.channels.size(), source.channels.size());
  constexpr size_t kAround = 2000;
  for (size_t c = 0; c < source.channels.size(); ++c) {
    const std::vector<int16_t>& heard = music.pcm.channels[c];
    const std::vector<int16_t>& loop = source.channels[c];
    ASSERT_EQ(heard.size(), loop.size());
    ASSERT_GT(loop.size(), 4 * kAround);
    const auto largestError = [&](size_t from, size_t to) {
      int error = 0;
      for (size_t i = from; i < to; ++i) error = std::max(error, std::abs(int{heard[i]} - int{loop[i]}));
      return error;
    };
    const size_t middle = loop.size() / 2;
    const int inTheMiddle = largestError(middle - kAround, middle + kAround);
    EXPECT_LE(largestError(0, kAround), 2 * inTheMiddle + 64) << "the start";
    EXPECT_LE(largestError(loop.size() - kAround, loop.size()), 2 * inTheMiddle + 64) << "the end";
  }
}

TEST_F(MusicSound, IsALoopOfAtLeastThirtySecondsAtAModerateLevel) {
  ASSERT_NE(music.clip, nullptr);
  EXPECT_GE(music.clip->length(), 30.0);
  EXPECT_EQ(music.pcm.rate, 44100);
  EXPECT_TRUE(music.pcm.signed16);
  ASSERT_GE(music.pcm.channels.size(), 1u);
  ASSERT_LE(music.pcm.channels.size(), 2u);
  int peak = 0;
  for (const auto& x : music.pcm.channels) {
    peak = std::max(peak, Peak(x));
    EXPECT_FALSE(Clips(x));
    EXPECT_LT(std::abs(Mean(x)), 33.0) << "DC offset";
  }
  // Quieter than the effects, so they stay heard over it.
  EXPECT_GE(Dbfs(peak), -9.0);
  EXPECT_LE(Dbfs(peak), -5.0);
}

// Played over and over, the last sample is followed by the first. A cut tail or a restarted
// waveform shows there as a jump (or a sudden bend) far larger than any nearby sample step.
TEST_F(MusicSound, JoinsItsEndToItsStartWithoutAClick) {
  ASSERT_FALSE(music.pcm.channels.empty());
  constexpr size_t kAround = 2000;
  for (const auto& x : music.pcm.channels) {
    ASSERT_GT(x.size(), 4 * kAround);
    const size_t n = x.size();
    // Sample i of the loop as heard when it repeats: -1 is the last sample.
    const auto at = [&](long i) {
      return int{x[static_cast<size_t>((i + static_cast<long>(n)) % static_cast<long>(n))]};
    };
    // Steps from i to i + 1 and bends around i, leaving out those that span the join.
    int largestStep = 0, largestBend = 0;
    for (long i = -static_cast<long>(kAround); i < static_cast<long>(kAround); ++i) {
      if (i != -1) largestStep = std::max(largestStep, std::abs(at(i + 1) - at(i)));
      if (i != -1 && i != 0) largestBend = std::max(largestBend, std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
    EXPECT_LE(std::abs(at(0) - at(-1)), largestStep);
    EXPECT_LE(std::abs(at(0) - 2 * at(-1) + at(-2)), largestBend);
    EXPECT_LE(std::abs(at(1) - 2 * at(0) + at(-1)), largestBend);
    // A loop that only fades to silence at its end would have no seam either, but a gap.
    EXPECT_GT(Peak(std::vector<int16_t>(x.end() - kAround, x.end())), 100);
  }
}

}  // namespace
}  // namespace game
