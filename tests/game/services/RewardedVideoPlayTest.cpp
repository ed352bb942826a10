/*
 * Plays rewarded videos as a player would: they are requested through AdManager, closed by taps on
 * the screen and looked at in screenshots. A fixture test waits for a load, shows the video, steps
 * to a chosen moment and taps; counters fed by the callbacks tell which outcome arrived. A scene
 * button beneath the close button counts presses that leak through the video. The last test uses a
 * harness of its own, because its settings file must be there before the ad manager is first used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/AdManager.h"
#include "game/services/RewardedVideoLayer.h"

namespace game {
namespace {

using engine::Vec2;
using engine::testing::Harness;

constexpr float kLoadDelay = 2;  // the default

// A level-like scene with a light backdrop and a button where the video's close button sits.
void BuildLevel() {
  engine::GameObject* ui = engine::GameObject::Create("UI");
  ui->SetSize({750, 1334});
  ui->AddComponent<engine::Image>()->SetColor(engine::Color::Hex(0xf4efe6));
  engine::GameObject* button = engine::GameObject::Create("under", ui);
  // Spans x 240 to 360 and y 530 to 650, so a tap on the close button reaches it if the video lets
  // presses through.
  button->SetLocalPosition({300, 590, 0});
  button->SetSize({120, 120});
  button->AddComponent<engine::Image>()->SetColor(engine::Color::Hex(0x3f7cac));
  button->AddComponent<engine::Button>();
}

// The player watches house videos from a level: the ad manager over the local service, driven by taps.
class RewardedVideoPlayTest : public ::testing::Test {
 protected:
  RewardedVideoPlayTest() : harness(Options()) {
    harness.LoadScene("Level");
    harness.Find("UI/under")->GetComponent<engine::Button>()->onClick.AddListener([this] { ++sceneClicks; });
    AdManager::Instance().AddRAD("addGold", [this] { ++loads; });
    harness.Frame();
  }
  static Harness::Options Options() {
    Harness::Options options;
    options.registerScenes = [](engine::SceneManager& scenes) { scenes.Register("Level", BuildLevel); };
    return options;
  }
  void WaitForVideo() {
    // Compares with the count at entry, so a load announced before this call does not satisfy the
    // wait.
    const int before = loads;
    ASSERT_TRUE(harness.StepUntil([&] { return loads > before; }, kLoadDelay + 1));
  }
  void Show() {
    // The callbacks stand, in order, for the reward, for no video and for a load; mixing them up
    // would still compile, as they share one type of signature.
    AdManager::Instance().ShowRAD(
        "addGold", [this] { ++rewards; }, [this] { ++noVideos; }, [this] { ++loads; });
    harness.Frame();
  }
  engine::GameObject* video() const { return harness.Find("RewardedVideoLayer/Video"); }
  Vec2 closeButton() const { return Harness::CanvasPoint(harness.Find("RewardedVideoLayer/Video/Close")); }
  void Shot(const std::string& name) {
    const char* keep = std::getenv("QUILVANE_SHOT_DIR");
    // The image goes to the data folder of the harness unless the variable names a place to keep
    // it. It is read back from disk into shot, which is null before the first Shot(), so At()
    // needs one to have succeeded.
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : harness.dataDir()) / name;
    ASSERT_TRUE(harness.Screenshot(file));
    shot = engine::Texture::FromFile(file);
    ASSERT_TRUE(shot);
  }
  // Canvas (x, y) is pixel (375 + x, 667 - y) in a headless screenshot.
  engine::Pixel At(float x, float y) const {
    return shot->PixelAt(static_cast<int>(375 + x), static_cast<int>(667 - y));
  }

  Harness harness;
  int loads = 0, rewards = 0, noVideos = 0, sceneClicks = 0;
  std::shared_ptr<engine::Texture> shot;
};

TEST_F(RewardedVideoPlayTest, TapsOnTheCloseButtonBeforeTwoSecondsDoNothingAndAfterThemCloseWithoutReward) {
  WaitForVideo();
  Show();
  ASSERT_TRUE(video()->activeSelf());
  harness.Step(0.8);
  harness.Tap(closeButton());
  EXPECT_TRUE(video()->activeSelf()) << "no close button yet";
  EXPECT_EQ(sceneClicks, 0) << "the video covers the scene's button";

  // Brings the steps to 2 s in all. The frame run by Show() comes on top, so the close button
  // works by now.
  harness.Step(RewardedVideoLayer::kClosableAfterSeconds - 0.8);
  harness.Tap(closeButton());
  EXPECT_FALSE(video()->activeSelf());
  // Longer than the short delay of a reward, so one paid by mistake would show up in the counts.
  harness.Step(1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(noVideos, 0);
  EXPECT_EQ(sceneClicks, 0);
}

TEST_F(RewardedVideoPlayTest, AVideoWatchedToItsEndAndClosedPaysTheRewardAShortWhileLater) {
  WaitForVideo();
  Show();
  harness.Step(3.2);
  Shot("rewarded-video-playing.png");
  // The layer lies over the scene: its dark backdrop where the scene is light.
  EXPECT_LT(At(-340, 0).r, 40);
  // This is pixel (35, 1307), near the lower left corner. The scene's backdrop 0xf4efe6 has a
  // green of 239, so a value below 40 means that the layer reaches down here too.
  EXPECT_LT(At(-340, -640).g, 40);
  harness.Step(RewardedVideoLayer::kVideoSeconds - 3.2 + 0.2);
  Shot("rewarded-video-ended.png");
  harness.Tap(closeButton());
  EXPECT_FALSE(video()->activeSelf());
  EXPECT_EQ(rewards, 0) << "the reward waits its short delay";
  harness.Step(0.35);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(sceneClicks, 0);
  harness.Tap(Harness::CanvasPoint(harness.Find("UI/under")));
  EXPECT_EQ(sceneClicks, 1) << "the scene takes presses again once the video is gone";
}

TEST_F(RewardedVideoPlayTest, AReleaseInTheFrameThatCarriesTheVideoPastItsEndStillPays) {
  WaitForVideo();
  Show();
  harness.Step(3);
  harness.PointerDown(closeButton());
  harness.Frame();
  harness.PointerUp(closeButton());
  // This frame adds the whole length to the 3 s already played, so the end falls inside it. The
  // release is handled before the updates have noted that end, and the reward must still be paid.
  harness.Frame(RewardedVideoLayer::kVideoSeconds);  // a long hitch; input comes before the updates
  EXPECT_FALSE(video()->activeSelf());
  harness.Step(0.35);
  EXPECT_EQ(rewards, 1);
}

TEST(RewardedVideoSettingsPlayTest, TheLoadDelayAndTheCapsOfTheSettingsFileGovernTheHouseVideos) {
  Harness harness;
  std::ofstream(harness.dataDir() / "ads.json") << R"({"loadDelaySeconds": 0.4, "caps": {"addGold": 1}})";
  int loads = 0, rewards = 0, noVideos = 0;
  AdManager& ads = AdManager::Instance();
  ads.AddRAD("addGold", [&] { ++loads; });
  // One second lies between the file's delay of 0.4 s and the default of 2 s.
  harness.Step(1);
  EXPECT_EQ(loads, 1) << "loaded after the file's delay, well before the default one";

  ads.ShowRAD(
      "addGold", [&] { ++rewards; }, [&] { ++noVideos; }, [&] { ++loads; });
  harness.Step(RewardedVideoLayer::kVideoSeconds + 0.1);
  harness.Tap(Harness::CanvasPoint(harness.Find("RewardedVideoLayer/Video/Close")));
  // Covers the reward's delay and the 0.4 s load of the next video. The count taken below is then
  // settled, and the show after it has a video at hand that just the cap can refuse.
  harness.Step(1);
  EXPECT_EQ(rewards, 1);
  const int loadsAfterTheVideo = loads;

  // The next video is ready, but this placement has had its one video for the run.
  ads.ShowRAD(
      "addGold", [&] { ++rewards; }, [&] { ++noVideos; }, [&] { ++loads; });
  harness.Step(0.5);
  EXPECT_EQ(noVideos, 1);
  EXPECT_FALSE(harness.Find("RewardedVideoLayer/Video")->activeSelf());
  EXPECT_EQ(loads, loadsAfterTheVideo) << "a capped placement has no video to load";
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace game
