// The settings panel played through pointer input: the music switch pauses and resumes the
// music, the sound switch silences the clicks, the icons follow the stored switches from the
// first visible frame, and both switches survive a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Image.h"
#include "game/app/App.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/home/SettingCtr.h"
#include "tests/game/home/PanelsTestKit.h"

namespace game {
namespace {

using engine::testing::Harness;

constexpr const char* kMusicSwitch = "UI/PanelSetting/Body/btn_music";
constexpr const char* kSoundSwitch = "UI/PanelSetting/Body/btn_sound";
constexpr const char* kMotionSwitch = "UI/PanelSetting/Body/btn_motion";
constexpr const char* kClose = "UI/PanelSetting/Body/btn_close";

// One run of the game on a data folder that outlives it.
struct GameRun {
  // Tests begin with the scene loaded and one frame run, but the panel still hidden. Destroying
  // the run ends that game; the folder keeps what was stored.
  explicit GameRun(const std::filesystem::path& dataDir) : harness(testing::PanelsOptions(dataDir)) {
    harness.LoadScene(testing::kPanelsScene);
    harness.Frame();
  }
  engine::GameObject* panel() { return harness.Find("UI/PanelSetting"); }
  SettingCtr& ctr() { return *panel()->GetComponent<SettingCtr>(); }
  void Show() {
    panel()->SetActive(true);
    harness.Frame();
  }
  // The music source sits on the App object itself, not on the panel, so it plays whether or not
  // the panel is shown.
  bool MusicPlaying() { return App::Instance().GetComponent<engine::AudioSource>()->isPlaying(); }
  int Clicks() { return harness.audio().Count(AudioUtil::Instance().btnClickClip->name()); }
  // Compares textures, so the two icons of a switch need different ones to be told apart.
  bool Shows(const char* path, const engine::Sprite& icon) {
    return harness.Find(path)->GetComponent<engine::Image>()->sprite().texture() == icon.texture();
  }
  // The controller's Audio icons belong to the music switch and its Source icons to the sound
  // switch; the preference keys are named the same way. On and off are asked separately, so that a
  // third picture would fail both.
  bool MusicIconOn() { return Shows(kMusicSwitch, ctr().AudioOpen); }
  bool MusicIconOff() { return Shows(kMusicSwitch, ctr().AudioClose); }
  bool SoundIconOn() { return Shows(kSoundSwitch, ctr().SourceOpen); }
  bool SoundIconOff() { return Shows(kSoundSwitch, ctr().SourceClose); }
  bool MotionIconOn() { return Shows(kMotionSwitch, ctr().MotionOpen); }
  bool MotionIconOff() { return Shows(kMotionSwitch, ctr().MotionClose); }

  Harness harness;
};

// The folder is new for each test and shared by the runs within it, which is how a restart is
// played.
class SettingPanelPlayTest : public ::testing::Test {
 protected:
  engine::testing::TempDir dataDir;
};

TEST_F(SettingPanelPlayTest, TheMotionSwitchReducesMotionUntilPressedAgainAndSurvivesARestart) {
  {
    // The inner block destroys the first run before the next one opens the same folder.
    GameRun run(dataDir.path());
    run.Show();
    EXPECT_FALSE(AppUtil::ReduceMotion()) << "full motion by default";
    EXPECT_TRUE(run.MotionIconOn());
    ASSERT_TRUE(run.harness.Tap(kMotionSwitch));
    // The default of -1 sets a missing key apart from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt(AppUtil::ReducedMotion, -1), 1);
    EXPECT_TRUE(AppUtil::ReduceMotion());
    EXPECT_TRUE(run.MotionIconOff()) << "crossed out, as the music and sound switches when off";
    EXPECT_EQ(run.Clicks(), 1);
    // The picture is saved only when the environment variable names a folder; the checks do not
    // depend on it.
    if (const char* dir = std::getenv("QUILVANE_SHOT_DIR"))
      run.harness.Screenshot(std::filesystem::path(dir) / "settings-motion-off.png");
  }
  GameRun next(dataDir.path());
  next.Show();
  EXPECT_TRUE(next.MotionIconOff()) << "the next run remembers";
  ASSERT_TRUE(next.harness.Tap(kMotionSwitch));
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::ReducedMotion, -1), 0);
  EXPECT_TRUE(next.MotionIconOn());
}

TEST_F(SettingPanelPlayTest, TheMusicSwitchPausesTheMusicAndStartsItAgain) {
  GameRun run(dataDir.path());
  // Nothing is stored yet, so this also shows that music is on by default.
  ASSERT_TRUE(run.MusicPlaying());
  run.Show();
  ASSERT_TRUE(run.MusicIconOn());

  ASSERT_TRUE(run.harness.Tap(kMusicSwitch));
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Audio, -1), 0);
  EXPECT_FALSE(run.MusicPlaying());
  EXPECT_TRUE(run.MusicIconOff());
  EXPECT_EQ(run.Clicks(), 1);

  ASSERT_TRUE(run.harness.Tap(kMusicSwitch));
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Audio, -1), 1);
  EXPECT_TRUE(run.MusicPlaying());
  EXPECT_TRUE(run.MusicIconOn());
  EXPECT_EQ(run.Clicks(), 2);
  // The recorder counts starts of the clip: the one at launch stays the only one through pause and
  // resume, where playing from the beginning would make it 2.
  EXPECT_EQ(run.harness.audio().Count(App::Instance().GetComponent<engine::AudioSource>()->clip()->name()), 1)
      << "resumed, not started over";
}

// The clicks go 1, 1, 1, 2: the press that turns sound off is heard, the music press and the press
// that turns sound on are not, and the close press is heard again.
TEST_F(SettingPanelPlayTest, TheSoundSwitchClicksWhenItGoesOffAndNotWhenItComesBackOn) {
  GameRun run(dataDir.path());
  run.Show();
  ASSERT_TRUE(run.harness.Tap(kSoundSwitch));
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Source, -1), 0);
  EXPECT_EQ(run.Clicks(), 1) << "the click comes before the switch";
  EXPECT_TRUE(run.SoundIconOff());

  ASSERT_TRUE(run.harness.Tap(kMusicSwitch));
  EXPECT_EQ(run.Clicks(), 1) << "no clicks while sound is off";
  ASSERT_TRUE(run.harness.Tap(kSoundSwitch));
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Source, -1), 1);
  // The click is asked for before the switch changes, when sound is still off, so turning it on
  // stays silent.
  EXPECT_EQ(run.Clicks(), 1);
  EXPECT_TRUE(run.SoundIconOn());
  EXPECT_TRUE(run.MusicIconOff()) << "the music switch went off meanwhile";

  ASSERT_TRUE(run.harness.Tap(kClose));
  EXPECT_EQ(run.Clicks(), 2);
  // No time is stepped after the tap: this panel hides at once, unlike the rate panel, which
  // slides out first.
  EXPECT_FALSE(run.panel()->activeSelf());
}

// The first run turns both switches off and ends; the second reads them from the same folder.
TEST_F(SettingPanelPlayTest, BothSwitchesSurviveARestart) {
  {
    GameRun first(dataDir.path());
    first.Show();
    ASSERT_TRUE(first.harness.Tap(kMusicSwitch));
    ASSERT_TRUE(first.harness.Tap(kSoundSwitch));
  }
  GameRun second(dataDir.path());
  // Checked before the panel is shown, so the stored switch must have reached the music without
  // the panel's help.
  EXPECT_FALSE(second.MusicPlaying()) << "the music stays off from the start";
  second.Show();
  EXPECT_TRUE(second.MusicIconOff());
  EXPECT_TRUE(second.SoundIconOff());
  ASSERT_TRUE(second.harness.Tap(kMusicSwitch));
  EXPECT_TRUE(second.MusicPlaying());
  // The count belongs to the second run's own harness, so the clicks of the first run are not in
  // it.
  EXPECT_EQ(second.Clicks(), 0) << "sound is still off";
}

// Raw stored numbers, and whether each switch must then look on.
struct StoredSwitches {
  int audio;
  int source;
  bool musicOn;
  bool soundOn;
};

// Opened from another component's update, the panel's own first update comes a frame later.
TEST_F(SettingPanelPlayTest, TheIconsAreRightOnTheFirstVisibleFrameAndAnOddStoredValueCountsAsOff) {
  // Only 1 counts as on. The last row would fail if any value other than 0 were taken as on.
  const StoredSwitches cases[] = {{1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {7, -3, false, false}};
  for (const StoredSwitches& c : cases) {
    // A fresh folder for each row keeps one row's values out of the next.
    engine::testing::TempDir folder;
    GameRun run(folder.path());
    // Written after the scene has loaded, so the icons must follow the values found when the panel
    // opens, not those from the start of the run.
    engine::Prefs::SetInt(AppUtil::Audio, c.audio);
    engine::Prefs::SetInt(AppUtil::Source, c.source);
    // Used instead of Show because it opens the panel in the middle of a frame and runs no further
    // one, so the checks see the very first visible frame.
    testing::OpenDuringNextFrame(run.harness, run.panel());
    ASSERT_TRUE(run.panel()->activeInHierarchy());
    EXPECT_EQ(run.MusicIconOn(), c.musicOn) << c.audio;
    EXPECT_EQ(run.MusicIconOff(), !c.musicOn) << c.audio;
    EXPECT_EQ(run.SoundIconOn(), c.soundOn) << c.source;
    EXPECT_EQ(run.SoundIconOff(), !c.soundOn) << c.source;
  }
}

// A stored 7 counts as off, so the press has to store 1. Treating it as on would store 0 and leave
// the player pressing twice.
TEST_F(SettingPanelPlayTest, ASwitchStoredWithAnOddValueIsTurnedOnByItsFirstPress) {
  GameRun run(dataDir.path());
  engine::Prefs::SetInt(AppUtil::Audio, 7);
  // One frame is enough for the music to follow the stored value, with no press and the panel
  // still hidden.
  run.harness.Frame();
  EXPECT_FALSE(run.MusicPlaying());
  run.Show();
  ASSERT_TRUE(run.harness.Tap(kMusicSwitch));
  EXPECT_EQ(engine::Prefs::GetInt(AppUtil::Audio, -1), 1);
  EXPECT_TRUE(run.MusicPlaying());
}

}  // namespace
}  // namespace game
