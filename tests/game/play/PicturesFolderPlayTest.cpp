// The pictures folder across starts and while the game runs: a start knows an unchanged folder
// from its index (no prepared copy written again, a skipped file not said again), and pictures
// copied in or deleted while the home screen shows join or leave the pack; a prepared copy lost
// is made again when its level opens.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/home/UserPictures.h"
#include "game/scenes/MyPicturesTile.h"
#include "game/scenes/Scenes.h"
#include "game/services/ShareToast.h"
#include "game/solo/MainCtr.h"
#include "tests/game/home/PictureFixtures.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::testing::Harness;

class PicturesFolderPlayTest : public ::testing::Test {
 protected:
  PicturesFolderPlayTest() {
    fs::create_directories(Folder());
    Start();
  }
  void Start() {
    harness.reset();
    Harness::Options options;
    options.dataDir = dir.path();
    options.registerScenes = RegisterScenes;
    harness = std::make_unique<Harness>(options);
    engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Today());  // the daily panel stays shut
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
    engine::Prefs::SetInt(AppUtil::Level, 3);
  }
  void OpenHome() {
    harness->LoadScene(std::string(kHomeScene));
    harness->Frame();
    ASSERT_TRUE(WaitForPictures());
  }
  // The worker runs in real time while the clock is virtual: frames pass until it is idle and
  // stays idle over the next frame, which may post the work that the last results called for.
  // They take no game time, so that how long the worker needs on a loaded machine cannot outlast
  // what the screen shows meanwhile (a toast, a fade).
  bool WaitForPictures() {
    for (int i = 0; i < 4000; ++i) {
      harness->Frame(0);
      if (!UserPictures::Instance().busy()) {
        harness->Frame(0);
        if (!UserPictures::Instance().busy()) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  std::string Count() const {
    const auto* label = harness->Find(std::string(kHomeUI) + "/PackList/Content/" + kMyPicturesTileName + "/tvNum");
    return label ? label->GetComponent<engine::Text>()->text() : "(no count)";
  }
  std::string Toast() const {
    const auto* toast = harness->Find(std::string(ShareToast::kName));
    return toast ? toast->GetComponent<ShareToast>()->message() : "";
  }
  fs::path Folder() const { return dir.path() / "pictures"; }

  engine::testing::TempDir dir;
  std::unique_ptr<Harness> harness;
};

TEST_F(PicturesFolderPlayTest, TheNextStartKnowsTheFolderFromItsIndex) {
  fixtures::WritePng(Folder() / "good.png", 900, 700, fixtures::Busy);
  fixtures::WriteText(Folder() / "broken.jpg", "not a picture");
  OpenHome();
  EXPECT_EQ(Toast(), "Skipped broken.jpg: it is not a PNG or JPEG");
  EXPECT_EQ(Count(), "1");
  const fs::path copy = UserPicturePrep::CopyPath(Folder(), "good.png");
  const auto written = fs::last_write_time(copy);

  Start();
  OpenHome();
  EXPECT_EQ(Toast(), "") << "said once";
  EXPECT_EQ(Count(), "1");
  EXPECT_EQ(fs::last_write_time(copy), written) << "not prepared again";

  // A changed file is looked at again.
  fixtures::WriteText(Folder() / "broken.jpg", "still not a picture");
  Start();
  OpenHome();
  EXPECT_EQ(Toast(), "Skipped broken.jpg: it is not a PNG or JPEG");
}

TEST_F(PicturesFolderPlayTest, PicturesCopiedInOrDeletedWhileTheHomeScreenShowsJoinOrLeaveThePack) {
  OpenHome();
  EXPECT_EQ(Count(), "0");
  fixtures::WritePng(Folder() / "new.png", 900, 700, fixtures::Busy);
  harness->Step(2.5);
  ASSERT_TRUE(WaitForPictures());
  EXPECT_EQ(Count(), "1");

  fs::remove(Folder() / "new.png");
  harness->Step(2.5);
  ASSERT_TRUE(WaitForPictures());
  EXPECT_EQ(Count(), "0");
}

TEST_F(PicturesFolderPlayTest, ALostCopyIsPreparedAgainWhenItsLevelOpens) {
  fixtures::WritePng(Folder() / "only.png", 1120, 880, [](int, int) { return engine::Pixel{200, 30, 30, 255}; });
  OpenHome();
  fs::remove_all(Folder() / ".cache");
  ASSERT_TRUE(harness->Tap(std::string(kHomeUI) + "/PackList/Content/" + kMyPicturesTileName));
  ASSERT_TRUE(harness->StepUntil([&] { return harness->Find("UI/mainPanel") != nullptr; }, 1));
  harness->Frame();
  const auto& picture = harness->Find("UI/mainPanel")->GetComponent<MainCtr>()->levelPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->PixelAt(500, 400), (engine::Pixel{200, 30, 30, 255})) << "the player's, not a standard one";
  EXPECT_TRUE(fs::is_regular_file(UserPicturePrep::CopyPath(Folder(), "only.png")));
}

}  // namespace
}  // namespace game
