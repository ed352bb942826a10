/*
 * Drives AudioSource through play, pause, stop, one-shots, mute and destruction without a sound
 * device, checking both what is playing now and which requests the recorder kept. Time passes
 * through Step, which moves the virtual clock, runs the frame phases and then updates the audio
 * system, so a clip comes to its end in a Step and not between calls. Step and clip lengths are
 * chosen so that a wrong start position or a missed stop changes an answer. The last two tests
 * build on AudioTest directly, to begin with audio not yet open.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"

namespace audio_test {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

// Sources on the silent recorder; frame times are powers of two so game time adds up exactly.
class SilentSource : public AudioTest {
 protected:
  // The base constructor has already built the engine, so audio can be opened and objects created
  // here.
  SilentSource() {
    audio().Open(engine::AudioMode::Silent);
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  }
  // Dereferences without a check, which holds because the constructor opened Silent mode.
  engine::AudioRecorder& recorder() { return *audio().recorder(); }

  AudioSource* source = nullptr;
  std::shared_ptr<AudioClip> second = AudioClip::CreateSilent("second", 1.0f);
};

TEST_F(SilentSource, PausedIsNotPlayingAndResumeContinues) {
  source->SetClip(AudioClip::CreateSilent("tune", 1.0f));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Step(0.25);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  Step(5.0);  // time spent paused does not count
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Step(0.5);  // 0.75 s heard
  EXPECT_TRUE(source->isPlaying());
  Step(0.375);  // 1.125 s heard: over, where a restart on resume would still be playing
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(source->isPaused());
  EXPECT_EQ(recorder().Count("tune"), 1);  // resuming is no new play
}

TEST_F(SilentSource, NonLoopingClipEndsAfterItsLengthAndLoopingOneDoesNot) {
  source->SetClip(AudioClip::CreateSilent("tune", 1.0f));
  source->Play();
  Step(0.5);
  // 0.9375 s in all, just short of the 1 s length.
  Step(0.4375);
  EXPECT_TRUE(source->isPlaying());
  // Reaching the length counts as over; the clip need not run past it.
  Step(0.0625);  // exactly 1 s
  EXPECT_FALSE(source->isPlaying());

  source->SetLoop(true);
  source->Play();
  Step(10.0);
  EXPECT_TRUE(source->isPlaying());
  ASSERT_EQ(recorder().played().size(), 2u);
  // Records hold the loop flag as it was at each Play, so the later SetLoop leaves the first one
  // unchanged.
  EXPECT_FALSE(recorder().played()[0].loop);
  EXPECT_TRUE(recorder().played()[1].loop);
}

TEST_F(SilentSource, PlayStartsAgainFromTheBeginning) {
  source->SetClip(AudioClip::CreateSilent("tune", 1.0f));
  source->Play();
  Step(0.75);
  source->Play();
  // 0.5 s into the second play. Had Play continued from 0.75 s, the position would be 1.25 s and
  // the clip over.
  Step(0.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(audio().PlayingCount(), 1);  // the first play was stopped, not left running
  Step(0.5);
  EXPECT_FALSE(source->isPlaying());
  // Two requests, unlike UnPause, which adds none.
  EXPECT_EQ(recorder().Count("tune"), 2);
}

TEST_F(SilentSource, OneShotsOverlapTheClipAndEachOther) {
  source->SetClip(AudioClip::CreateSilent("music", 30.0f));
  source->SetLoop(true);
  source->Play();
  auto click = AudioClip::CreateSilent("click", 0.5f);
  source->PlayOneShot(click);
  Step(0.25);
  // Starts at 0.25 s and so ends at 0.75 s, while the first click ends at 0.5 s.
  source->PlayOneShot(click, 0.5f);
  EXPECT_TRUE(source->isPlaying());
  // The looping music and two clicks: a one-shot replaces neither the clip nor an earlier one-shot
  // of the same sound.
  EXPECT_EQ(audio().PlayingCount(), 3);
  Step(0.375);  // the first click is over, the second still sounds
  EXPECT_EQ(audio().PlayingCount(), 2);
  // 1.125 s in all, past the end of the second click, so the loop alone remains.
  Step(0.5);
  EXPECT_EQ(audio().PlayingCount(), 1);
  EXPECT_TRUE(source->isPlaying());

  EXPECT_EQ(recorder().Count("click"), 2);
  EXPECT_EQ(recorder().Count("music"), 1);
  const auto& played = recorder().played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_FALSE(played[0].oneShot);
  EXPECT_TRUE(played[1].oneShot);
  EXPECT_TRUE(played[2].oneShot);
  EXPECT_FLOAT_EQ(played[2].volume, 0.5f);
}

TEST_F(SilentSource, StopEndsTheClipAndTheOneShotsForGood) {
  source->SetClip(AudioClip::CreateSilent("music", 30.0f));
  source->Play();
  source->PlayOneShot(AudioClip::CreateSilent("click", 5.0f));
  source->Pause();
  // Pause silences the one-shot as well as the clip, and paused sounds are not counted as playing.
  EXPECT_EQ(audio().PlayingCount(), 0);
  source->Stop();
  source->UnPause();  // nothing left to resume
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio().PlayingCount(), 0);
  // A frame later still nothing plays, so Stop left no sound behind for the update to bring back.
  Step(0.25);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentSource, DestroyingTheSourceStopsWhatItPlays) {
  source->SetClip(AudioClip::CreateSilent("music", 30.0f));
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(AudioClip::CreateSilent("click", 5.0f));
  auto* other = GameObject::Create("other")->AddComponent<AudioSource>();
  other->SetClip(second);
  other->Play();
  EXPECT_EQ(audio().PlayingCount(), 3);

  // Takes effect in the next Step, when the destroy queue is processed before audio updates.
  GameObject::Destroy(source->gameObject());
  Step(0.25);
  // The survivor is a 1 s clip only 0.25 s in, so it has not ended by itself.
  EXPECT_EQ(audio().PlayingCount(), 1);
  EXPECT_TRUE(other->isPlaying());

  GameObject::Destroy(other);  // the component alone
  // Only 0.5 s of the 1 s clip has passed, so the count drops to 0 because of the destruction and
  // not the clip's end.
  Step(0.25);
  EXPECT_EQ(audio().PlayingCount(), 0);
}

TEST_F(SilentSource, VolumeAndMuteReachTheRecorder) {
  source->SetClip(second);
  source->SetVolume(0.5f);
  source->Play();
  // The one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25.
  source->PlayOneShot(second, 0.5f);
  source->SetMute(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());  // muted still plays
  source->PlayOneShot(second);
  // Volume is clamped to 0..1, so 7 becomes 1 and -1 becomes 0.
  source->SetVolume(7.0f);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  source->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);

  const auto& played = recorder().played();
  ASSERT_EQ(played.size(), 4u);
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(played[1].volume, 0.25f);
  EXPECT_FALSE(played[1].muted);
  // The two requests made while muted carry volume 0, although the source's own volume was still
  // 0.5 then.
  for (size_t i : {2u, 3u}) {
    EXPECT_TRUE(played[i].muted);
    EXPECT_FLOAT_EQ(played[i].volume, 0.0f);
  }
}

TEST_F(SilentSource, NewClipStopsTheOldOne) {
  source->SetClip(AudioClip::CreateSilent("music", 30.0f));
  source->Play();
  source->SetClip(second);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio().PlayingCount(), 0);
  // SetClip stops the old clip but does not start the new one; that takes another Play.
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(recorder().played().back().clip, "second");
}

TEST_F(SilentSource, PlayingNothingIsLoggedAndNotRecorded) {
  engine::Log::Capture log;
  // No clip has been set yet, so this request and the null one-shot below are each refused with
  // one log line.
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_EQ(log.lines().size(), 2u);
  // The message names the game object, so the faulty source can be found from the log.
  EXPECT_TRUE(log.Contains("speaker"));
  EXPECT_TRUE(recorder().played().empty());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentSource, RecorderKeepsTheTimeOfEachRequest) {
  Step(1.5);
  source->PlayOneShot(second);
  Step(0.25);
  source->SetClip(second);
  source->Play();
  const auto& played = recorder().played();
  ASSERT_EQ(played.size(), 2u);
  // The record carries game time at the request, not a position in the clip: 1.5 s, then 1.5 +
  // 0.25 = 1.75 s.
  EXPECT_DOUBLE_EQ(played[0].time, 1.5);
  EXPECT_DOUBLE_EQ(played[1].time, 1.75);
  EXPECT_EQ(recorder().Count("second"), 2);
  EXPECT_EQ(recorder().Count("other"), 0);
  recorder().Clear();
  EXPECT_TRUE(recorder().played().empty());
  EXPECT_EQ(recorder().Count("second"), 0);
}

// Uses AudioTest because SilentSource would already have opened audio in its constructor.
TEST_F(AudioTest, FirstUseOpensTheSilentRecorder) {
  EXPECT_FALSE(audio().isOpen());
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  source->PlayOneShot(AudioClip::CreateSilent("click", 0.5f));
  EXPECT_TRUE(audio().isOpen());
  EXPECT_FALSE(audio().usingDevice());
  ASSERT_NE(audio().recorder(), nullptr);
  EXPECT_EQ(audio().recorder()->Count("click"), 1);
}

TEST_F(AudioTest, SilentClipLengthFromFileDecidesWhenItEnds) {
  // 8000 Hz, mono, 16 bits and 0.5 s make 4000 frames, or 8000 bytes of samples.
  WriteWav(assets() / "sounds" / "tick.wav", {8000, 1, 16, 0.5});
  audio().Open(engine::AudioMode::Silent);
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  // The name is relative to the asset folder and has no extension.
  source->SetClip(AudioClip::Load("sounds/tick"));
  source->Play();
  Step(0.25);
  EXPECT_TRUE(source->isPlaying());
  // Reaches exactly 0.5 s, so the end comes from the length read from the file even though nothing
  // is heard.
  Step(0.25);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace audio_test
