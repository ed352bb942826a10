// Device mode: with SDL_AUDIODRIVER=dummy SDL_mixer may open a real (silent) device, or the
// system falls back to the recorder; either way sources must behave the same.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/ScopedEnv.h"
#include "tests/engine/audio/AudioFixture.h"

namespace audio_test {
namespace {

using engine::AudioClip;
using engine::AudioMode;
using engine::AudioSource;
using engine::GameObject;
using engine::testing::ScopedEnv;

TEST_F(AudioTest, DeviceModeSourcesWork) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);  // never make noise when run by hand
  WriteWav(assets() / "sounds" / "music.wav", {8000, 1, 16, 1.0});
  WriteWav(assets() / "sounds" / "click.wav", {8000, 1, 16, 0.25});
  engine::Log::Capture log;
  audio().Open(AudioMode::Device);
  ASSERT_TRUE(audio().isOpen());
  // A device and a recorder never go together; without a device the fallback was logged.
  EXPECT_NE(audio().usingDevice(), audio().recorder() != nullptr);
  EXPECT_EQ(log.lines().size(), audio().usingDevice() ? 0u : 1u);

  auto music = AudioClip::Load("sounds/music");
  auto click = AudioClip::Load("sounds/click");
  ASSERT_TRUE(music && click);
  EXPECT_NEAR(music->length(), 1.0, 0.01);  // resampled to the device's rate when decoded
  EXPECT_NEAR(click->length(), 0.25, 0.01);
  EXPECT_EQ(music->chunk() != nullptr, audio().usingDevice());

  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->SetClip(music);
  source->SetLoop(true);  // looping, so nothing here depends on how fast the device plays
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot(click);
  source->SetVolume(0.5f);
  source->SetMute(true);
  EXPECT_TRUE(source->isPlaying());
  Step(0.0625);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  GameObject::Destroy(source->gameObject());
  Step(0.0625);
  EXPECT_EQ(audio().PlayingCount(), 0);
}

// A voice whose sound ended must not read as playing when its channel carries another voice.
TEST_F(AudioTest, DeviceVoiceEndedStaysEndedWhenItsChannelIsReused) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);
  WriteWav(assets() / "blip.wav", {8000, 1, 16, 0.01});
  audio().Open(AudioMode::Device);
  if (!audio().usingDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
  auto blip = AudioClip::Load("blip");
  ASSERT_NE(blip, nullptr);
  auto* first = GameObject::Create("first")->AddComponent<AudioSource>();
  auto* second = GameObject::Create("second")->AddComponent<AudioSource>();
  first->SetClip(blip);
  first->Play();
  // Waits for the device to play 10 ms of sound; bounded, and no time is asserted.
  for (int i = 0; i < 500 && first->isPlaying(); ++i) SDL_Delay(10);
  ASSERT_FALSE(first->isPlaying()) << "the device never played the clip to its end";
  second->SetClip(blip);
  second->SetLoop(true);
  second->Play();  // takes the freed channel, same chunk
  EXPECT_TRUE(second->isPlaying());
  EXPECT_FALSE(first->isPlaying());
  EXPECT_EQ(audio().PlayingCount(), 1);
}

// Long sounds stored as Ogg stream from their file instead of being decoded whole; SDL_mixer plays
// one stream at a time, so a second one takes over and the first voice reads as stopped.
TEST_F(AudioTest, DeviceStreamsOggMusicAsOneVoiceBesideTheEffects) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);
  WriteOgg(assets() / "sounds" / "music.ogg", 1.0);
  WriteOgg(assets() / "sounds" / "other.ogg", 0.5);
  WriteWav(assets() / "sounds" / "click.wav", {8000, 1, 16, 0.25});
  audio().Open(AudioMode::Device);
  if (!audio().usingDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
  auto music = AudioClip::Load("sounds/music");
  auto other = AudioClip::Load("sounds/other");
  ASSERT_TRUE(music && other);
  EXPECT_NE(music->stream(), nullptr);
  EXPECT_EQ(music->chunk(), nullptr);
  EXPECT_NEAR(music->length(), 1.0, 0.01);

  auto* speaker = GameObject::Create("speaker")->AddComponent<AudioSource>();
  speaker->SetClip(music);
  speaker->SetLoop(true);
  speaker->Play();
  speaker->PlayOneShot(AudioClip::Load("sounds/click"));
  EXPECT_TRUE(speaker->isPlaying());
  EXPECT_EQ(audio().PlayingCount(), 2);
  speaker->Pause();
  EXPECT_TRUE(speaker->isPaused());
  EXPECT_FALSE(speaker->isPlaying());
  speaker->UnPause();
  EXPECT_TRUE(speaker->isPlaying());

  auto* second = GameObject::Create("second")->AddComponent<AudioSource>();
  second->SetClip(other);
  second->SetLoop(true);
  second->Play();
  Step(0.0625);
  EXPECT_TRUE(second->isPlaying());
  EXPECT_FALSE(speaker->isPlaying()) << "the first stream was taken over";
  speaker->Stop();  // a voice that lost the stream stops nothing of the one that has it
  EXPECT_TRUE(second->isPlaying());
  second->Stop();
  EXPECT_FALSE(second->isPlaying());
}

TEST_F(AudioTest, NoDeviceFallsBackToTheRecorderWithOneLogLine) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver", true);
  engine::Log::Capture log;
  audio().Open(AudioMode::Device);
  EXPECT_FALSE(audio().usingDevice());
  ASSERT_NE(audio().recorder(), nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->SetClip(AudioClip::CreateSilent("music", 2.0f));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audio().recorder()->Count("music"), 1);
  audio().Open(AudioMode::Device);  // asking again does not retry and log again
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AudioTest, ReopeningDecodesCachedClipsForTheNewBackend) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);
  WriteWav(assets() / "tone.wav", {8000, 1, 16, 0.5});
  audio().Open(AudioMode::Silent);
  auto tone = AudioClip::Load("tone");
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->chunk(), nullptr);
  audio().Open(AudioMode::Device);
  EXPECT_EQ(tone->chunk() != nullptr, audio().usingDevice());
  EXPECT_NEAR(tone->length(), 0.5, 0.01);
  audio().Open(AudioMode::Silent);
  EXPECT_EQ(tone->chunk(), nullptr);
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);  // the device was closed
}

TEST(AudioDeviceLifetime, EngineTeardownClosesTheDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);
  engine::VirtualClock clock;
  {
    engine::Engine eng(engine::EngineConfig{}, clock);
    auto& audio = eng.Service<engine::AudioSystem>();
    audio.Open(AudioMode::Device);
    if (!audio.usingDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::CreateSilent("x", 1.0f));
    source->Play();  // no decoded sound: logged, nothing plays, nothing breaks
    EXPECT_FALSE(source->isPlaying());
  }
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace audio_test
