// The background music follows the music switch every frame and is not restarted by a scene
// loaded again; the effects play only while the sound switch is on.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Shortcuts.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"

namespace game {
namespace {

// Lays out the scene the tests load: one object holding the looping music source and App, another
// holding an effects source and AudioUtil. The source gets its clip, loop and volume before App
// joins the object, so whatever App reads from it is already set. The 0.5 volume is the level the
// fade tests wait for, and only the click and gold clips are filled in.
void PlaceServices() {
  engine::GameObject* app = engine::GameObject::Create("App");
  auto* music = app->AddComponent<engine::AudioSource>();
  music->SetClip(engine::AudioClip::CreateSilent("music", 30));
  music->SetLoop(true);
  music->SetVolume(0.5f);
  app->AddComponent<App>();
  engine::GameObject* effects = engine::GameObject::Create("AudioUtil");
  effects->AddComponent<engine::AudioSource>();
  auto* audio = effects->AddComponent<AudioUtil>();
  audio->btnClickClip = engine::AudioClip::CreateSilent("click", 0.1f);
  audio->getGoldClip = engine::AudioClip::CreateSilent("gold", 0.5f);
}

class AppAudioTest : public ::testing::Test {
 protected:
  // Loads the scene and runs one frame, so a test body starts with the music already playing and
  // its fade barely begun.
  AppAudioTest() : harness(Options()) {
    harness.LoadScene("Services");
    harness.Frame();
  }
  // Static because it is called while harness is still being constructed. It only registers the
  // scene; PlaceServices runs again at each LoadScene.
  static engine::testing::Harness::Options Options() {
    engine::testing::Harness::Options options;
    options.registerScenes = [](engine::SceneManager& scenes) { scenes.Register("Services", PlaceServices); };
    return options;
  }
  // Looked up through App::Instance() on every call, so after a second load it still gives the
  // source of whichever App is the instance.
  engine::AudioSource& music() { return *App::Instance().GetComponent<engine::AudioSource>(); }

  engine::testing::Harness harness;
};

TEST_F(AppAudioTest, MusicPausesWithinAFrameOfTheSwitchAndResumesWhenItIsOn) {
  EXPECT_TRUE(music().isPlaying());
  engine::Prefs::SetInt(AppUtil::Audio, 0);
  harness.Frame();
  EXPECT_FALSE(music().isPlaying());
  // Paused and not merely silent: a paused source can carry on, which the play count of 1 below
  // relies on.
  EXPECT_TRUE(music().isPaused());
  engine::Prefs::SetInt(AppUtil::Audio, 1);
  harness.Frame();
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(harness.audio().Count("music"), 1) << "resumed, not started again";
}

TEST_F(AppAudioTest, MusicFadesInToTheVolumeItWasPlacedWith) {
  // One frame into the fade the volume must still be under half of the placed 0.5; a source
  // started at full level would fail here.
  EXPECT_LT(music().volume(), 0.25f);
  harness.Step(1);
  EXPECT_FLOAT_EQ(music().volume(), 0.5f);
  engine::Prefs::SetInt(AppUtil::Audio, 0);
  harness.Frame();
  engine::Prefs::SetInt(AppUtil::Audio, 1);
  harness.Frame();
  EXPECT_LT(music().volume(), 0.25f) << "a resume fades in too";
  harness.Step(1);
  EXPECT_FLOAT_EQ(music().volume(), 0.5f);
}

// The tutorial's hand cancels every running tween when it hides, the music's fade among them.
TEST_F(AppAudioTest, AFadeInCutShortStillEndsAtTheMusicsVolume) {
  harness.Step(0.2);
  // The two asserts prove that the fade is really under way, above 0 and below 0.5. Otherwise
  // KillAll would cut nothing short and the checks after it would show nothing.
  const float cut = music().volume();
  ASSERT_GT(cut, 0);
  ASSERT_LT(cut, 0.5f);
  // With the tween gone nothing is left to raise the volume, so the next frames have to notice the
  // unfinished fade and carry it on from the level it had reached.
  engine::tween::KillAll();
  harness.Frame();
  EXPECT_GE(music().volume(), cut) << "no jump back to silence";
  EXPECT_LT(music().volume(), 0.5f) << "no jump to full level either";
  harness.Step(1);
  EXPECT_FLOAT_EQ(music().volume(), 0.5f);
}

TEST_F(AppAudioTest, MusicSwitchedOffBeforeTheFirstFrameNeverStarts) {
  engine::Prefs::SetInt(AppUtil::Audio, 0);
  harness.LoadScene("Services");  // a fresh copy is thrown away; the first App pauses
  harness.StepFrames(3);
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(AppAudioTest, ASecondSceneWithItsOwnAppKeepsTheFirstMusicPlaying) {
  App* first = &App::Instance();
  // A mark on the first App: a replacement could happen to get the same address, but it would not
  // hold this 4.
  first->AllPlayCount = 4;
  harness.LoadScene("Services");
  harness.StepFrames(2);
  EXPECT_EQ(&App::Instance(), first);
  EXPECT_EQ(App::Instance().AllPlayCount, 4);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(harness.audio().Count("music"), 1);
}

TEST_F(AppAudioTest, EffectsSoundOnlyWhileTheSoundSwitchIsOn) {
  AudioUtil& audio = AudioUtil::Instance();
  audio.PlayBtnClickAudio();
  audio.GetGold();
  audio.PlayRobotWin();  // no clip set: skipped
  EXPECT_EQ(harness.audio().Count("click"), 1);
  EXPECT_EQ(harness.audio().Count("gold"), 1);
  // Source is the key of the effects' switch, Audio that of the music. No frame is run before the
  // next calls, so the switch has to be read at the moment of each play, and both counts stay at
  // 1.
  engine::Prefs::SetInt(AppUtil::Source, 0);
  audio.PlayBtnClickAudio();
  audio.GetGold();
  EXPECT_EQ(harness.audio().Count("click"), 1);
  EXPECT_EQ(harness.audio().Count("gold"), 1);
  for (const auto& record : harness.audio().played())
    if (record.clip == "click") {
      EXPECT_TRUE(record.oneShot);
    }
}

// A build or a lazy loader without the music file: one log line, then the game goes on
// silently (the switch included), and the effects still sound.
TEST(AppWithoutMusicTest, PlaysOnSilentlyWithTheEffects) {
  // Builds its own harness instead of using the fixture, because the scene needs another clip and
  // the log must be captured before the scene is loaded.
  engine::testing::Harness::Options options;
  options.registerScenes = [](engine::SceneManager& scenes) {
    scenes.Register("Services", [] {
      PlaceServices();
      // Replaces the silent clip after PlaceServices has added App but before the first frame is
      // run.
      App::Instance().GetComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Load("sounds/no-such-music"));
    });
  };
  engine::testing::Harness harness(options);
  // Must stand before LoadScene, or a line logged while the scene is being placed would be missed
  // and the count of 1 would fail.
  engine::Log::Capture log;
  harness.LoadScene("Services");
  harness.StepFrames(3);
  EXPECT_EQ(log.lines().size(), 1u);
  // Switching off and on again asks for the music a second time, which must add no second log
  // line.
  engine::Prefs::SetInt(AppUtil::Audio, 0);
  harness.Frame();
  engine::Prefs::SetInt(AppUtil::Audio, 1);
  harness.StepFrames(3);
  EXPECT_EQ(log.lines().size(), 1u) << "reported once, not at every try to play";
  EXPECT_FALSE(App::Instance().GetComponent<engine::AudioSource>()->isPlaying());
  // Checked before the click below, which is the first sound the recorder may hold.
  EXPECT_EQ(harness.audio().played().size(), 0u);
  AudioUtil::Instance().PlayBtnClickAudio();
  EXPECT_EQ(harness.audio().Count("click"), 1);
}

}  // namespace
}  // namespace game
