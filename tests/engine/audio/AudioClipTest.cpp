/*
 * Checks how AudioClip::Load turns a path without extension into a clip: which folder and which
 * file type win, where the length comes from, and what is remembered between calls. The fixture's
 * helpers write small sound files, and the tests load them and compare lengths, which also tell
 * two files of the same name apart. Failures are judged by a null clip and by the number of log
 * lines. The last test goes below AudioClip and reads damaged wave headers directly.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"

namespace audio_test {
namespace {

using engine::AudioClip;

// The expected length is given apart from the format, so it is not taken from the value the file
// was made with.
struct LengthCase {
  const char* label;
  WavFormat format;
  double seconds;
};

class ClipLength : public AudioTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ClipLength, ComesFromTheDataChunk) {
  const LengthCase& c = GetParam();
  WriteWav(assets() / "sounds" / "tone.wav", c.format);
  auto clip = AudioClip::Load("sounds/tone");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_NEAR(clip->length(), c.seconds, 1e-6);
}

// The stereo case shows what the header must supply: 22050 samples * 2 channels * 2 bytes = 88200
// bytes a second, so 105840 bytes last 1.2 s. Leaving out the channels would give 2.4. The label
// becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Wav, ClipLength,
                         ::testing::Values(LengthCase{"mono16", {8000, 1, 16, 0.5}, 0.5},
                                           LengthCase{"stereo16", {22050, 2, 16, 1.2}, 1.2},
                                           LengthCase{"mono8", {11025, 1, 8, 2.0}, 2.0},
                                           LengthCase{"extraChunk", {8000, 2, 16, 0.75, true}, 0.75},
                                           LengthCase{"streamedSize", {8000, 1, 16, 0.25, false, true}, 0.25}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(AudioTest, ClipIsCachedByPath) {
  WriteWav(assets() / "sounds" / "click.wav");
  auto first = AudioClip::Load("sounds/click");
  // Replaces the file by one of 3 s. The second load still reports 1 s, so it came from the cache
  // and not from the disk.
  WriteWav(assets() / "sounds" / "click.wav", {8000, 1, 16, 3.0});
  auto second = AudioClip::Load("sounds/click");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_NEAR(second->length(), 1.0, 1e-6);
}

TEST_F(AudioTest, AssetFoldersAreTriedInOrderAndWavBeforeOgg) {
  // The differing lengths tell which file was picked: 1 s for "a" means the first folder won over
  // the second, and 3 s for "only2" means the search went on to the second folder.
  WriteWav(assets() / "a.wav", {8000, 1, 16, 1.0});
  WriteWav(assets2() / "a.wav", {8000, 1, 16, 2.0});
  WriteWav(assets2() / "only2.wav", {8000, 1, 16, 3.0});
  WriteWav(assets() / "both.wav", {8000, 1, 16, 0.5});
  WriteOgg(assets() / "both.ogg", 2.0);
  WriteOgg(assets() / "music.ogg", 1.5);

  auto a = AudioClip::Load("a");
  auto only2 = AudioClip::Load("only2");
  auto both = AudioClip::Load("both");
  auto music = AudioClip::Load("music");
  ASSERT_TRUE(a && only2 && both && music);
  EXPECT_NEAR(a->length(), 1.0, 1e-6);
  EXPECT_NEAR(only2->length(), 3.0, 1e-6);
  EXPECT_EQ(both->file().extension(), ".wav");
  EXPECT_EQ(music->file().extension(), ".ogg");
  EXPECT_NEAR(music->length(), 1.5, 1e-4) << "read from the Ogg's last page";
}

// Each bad path is reported once, however often it is asked for.
TEST_F(AudioTest, MissingOrUndecodableClipIsNullWithOneLogLine) {
  WriteFile(assets() / "sounds" / "broken.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
  WriteFile(assets() / "sounds" / "fake.ogg", {'R', 'I', 'F', 'F'});
  for (const char* path : {"sounds/none", "sounds/broken", "sounds/fake"}) {
    // A new capture for each path, kept over both loads: the single line shows that the second
    // failure was remembered and not reported again.
    engine::Log::Capture log;
    EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
    EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
    ASSERT_EQ(log.lines().size(), 1u) << path;
    EXPECT_NE(log.lines()[0].find(path), std::string::npos) << log.lines()[0];
  }
}

TEST_F(AudioTest, PathsLeavingTheAssetFoldersAreRefused) {
  // Real, decodable files outside the asset folder: only the refusal keeps them out.
  WriteWav(root() / "secret.wav");
  WriteWav(assets() / "sounds" / "ok.wav");
  const std::string absolute = (root() / "secret").string();
  // The fourth path leads back to a file that does exist inside the folder and is still refused,
  // so the ".." itself is enough. An empty path is refused in the same way.
  for (const std::string& path : {std::string("../secret"), std::string("sounds/../../secret"), absolute,
                                  std::string("sounds/../sounds/ok"), std::string("")}) {
    engine::Log::Capture log;
    EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
    EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
    EXPECT_EQ(log.lines().size(), 1u) << path;
    EXPECT_TRUE(log.Contains("refused")) << path;
  }
  // The plain path still loads, although a roundabout path to the same file was refused just
  // before.
  EXPECT_NE(AudioClip::Load("sounds/ok"), nullptr);
}

TEST_F(AudioTest, SilentClipNeedsNoFile) {
  auto clip = AudioClip::CreateSilent("jingle", 2.5f);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "jingle");
  EXPECT_FLOAT_EQ(clip->length(), 2.5f);
  EXPECT_TRUE(clip->file().empty());

  engine::Log::Capture log;
  // A negative length becomes 0 with one log line; the caller still gets a clip and not null.
  EXPECT_FLOAT_EQ(AudioClip::CreateSilent("bad", -1.0f)->length(), 0.0f);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AudioTest, WavHeaderRejectsWhatIsNoWave) {
  struct Case {
    const char* label;
    std::vector<char> bytes;
  };
  std::vector<char> noData = WavBytes({});
  // 12 bytes of RIFF header and 24 of format chunk make 36, so the file ends just where the data
  // chunk would begin.
  noData.resize(36);  // RIFF header and format chunk only
  std::vector<char> zeroRate = WavBytes({});
  // Bytes 24 to 27 hold the sample rate and 28 to 31 the bytes per second. With both at zero, no
  // length can be worked out from the data's size.
  for (int i = 24; i < 32; ++i) zeroRate[static_cast<size_t>(i)] = 0;  // sample rate and byte rate
  const Case cases[] = {
      {"empty", {}},
      {"notRiff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"noData", noData},
      {"zeroRate", zeroRate},
  };
  for (const Case& c : cases) {
    const auto file = root() / (std::string(c.label) + ".wav");
    WriteFile(file, c.bytes);
    std::string error;
    EXPECT_FALSE(engine::WavHeader::ReadLength(file, error).has_value()) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
  }
}

}  // namespace
}  // namespace audio_test
