// The "My pictures" pack played through the window: the empty tile saying how to add pictures, a
// picture dropped on the window prepared off the main thread and played as a solo level to the
// end and in a versus match, bad drops and an unreadable folder told on the screen, and a picture
// deleted while its level is open.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/PictureFit.h"
#include "game/home/MyPicturesItem.h"
#include "game/home/UserPictures.h"
#include "game/scenes/MyPicturesTile.h"
#include "game/services/ShareToast.h"
#include "game/solo/MainCtr.h"
#include "game/versus/RobotMainCtr.h"
#include "tests/game/home/PictureFixtures.h"
#include "tests/game/play/VersusMatch.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Prefs::GetInt;

// A picture of the player's: a busy middle between two red sides that the crop cuts away.
engine::Pixel RedSides(int x, int y) {
  // In a 2200 wide picture the busy part is x 400 to 1799. The crop keeps x 540 to 1659, well
  // inside it, so red in the level's picture would mean that the sides were not cut away.
  return x < 400 || x >= 1800 ? engine::Pixel{255, 0, 0, 255} : fixtures::Busy(x, y);
}

// Adds the home screen's picture pack to the versus fixture. The usual order is to put files in
// Folder() or drop them, open the home screen, wait for the worker with WaitForPictures(), then
// tap the tile and wait for the level.
class MyPicturesPlayTest : public VersusMatch {
 protected:
  MyPicturesPlayTest() {
    engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Today());  // the daily panel stays shut
    engine::Prefs::SetInt(AppUtil::GUIDE, 1);
    // The tests that solve a level count on this start: solving level 3 stores 4.
    engine::Prefs::SetInt(AppUtil::Level, 3);
    // The fixtures write their source files here before dropping them, so the directory has to
    // exist first. It lies outside Folder(), which makes a copy into the pack visible.
    fs::create_directories(elsewhere);
  }

  void OpenHome() {
    harness.LoadScene(std::string(kHomeScene));
    harness.Frame();
    ASSERT_TRUE(WaitForPictures());
  }
  // The worker runs in real time while the test's clock is virtual: frames pass until it is idle
  // and its results are taken.
  bool WaitForPictures() {
    // At most 4000 rounds with a 2 ms sleep each, so a stuck worker gives false after 8 seconds or
    // a little more of real time instead of hanging the test.
    for (int i = 0; i < 4000; ++i) {
      harness.Frame();
      if (!UserPictures::Instance().busy()) {
        harness.Frame();
        // What it finished may have posted more (the index saved, the cover made).
        if (!UserPictures::Instance().busy()) return true;
      }
      // Virtual frames take hardly any real time; the sleep gives the worker thread a chance to
      // get on.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  std::string TilePath() const { return std::string(kHomeUI) + "/PackList/Content/" + kMyPicturesTileName; }
  // A missing label gives a text such as "(no tvNum)", so the comparison fails with a readable
  // message instead of a null access.
  std::string TileText(const std::string& child) const {
    const engine::GameObject* label = harness.Find(TilePath() + "/" + child);
    return label ? label->GetComponent<engine::Text>()->text() : "(no " + child + ")";
  }
  bool Shown(const std::string& path) const {
    const engine::GameObject* o = harness.Find(path);
    return o && o->activeInHierarchy();
  }
  // Empty when there is no toast object, which is how a test checks that nothing was said.
  std::string Toast() const {
    const auto* toast = harness.Find(std::string(ShareToast::kName));
    return toast ? toast->GetComponent<ShareToast>()->message() : "";
  }
  bool InLevel() const {
    // Both conditions are needed for a finished scene change: the level's panel is there and the
    // home screen is gone.
    return harness.Find("UI/mainPanel") != nullptr && harness.Find(std::string(kHomeUI)) == nullptr;
  }
  bool WaitForLevel() {
    if (!harness.StepUntil([&] { return InLevel(); }, 1)) return false;
    harness.Frame();
    return true;
  }
  // Only valid once InLevel() holds, as the panel is not checked for null.
  const MainCtr* level() const { return harness.Find("UI/mainPanel")->GetComponent<MainCtr>(); }
  fs::path Folder() const { return harness.dataDir() / "pictures"; }
  // Without the variable the pictures go to the harness's data directory, so the screenshots are
  // taken, and asserted, on every run.
  fs::path ShotDir() const {
    const char* keep = std::getenv("QUILVANE_SHOT_DIR");
    return keep ? fs::path(keep) : harness.dataDir();
  }

  // Built from the base class's harness, which exists before this class's members are initialised.
  const fs::path elsewhere = harness.dataDir() / "Downloads";
};

TEST_F(MyPicturesPlayTest, AnEmptyFolderSaysHowToAddPictures) {
  OpenHome();
  // The test has not made this directory itself, so opening the home screen must have done it.
  EXPECT_TRUE(fs::is_directory(Folder())) << "made for the player to find";
  EXPECT_TRUE(Shown(TilePath() + "/EmptyHint"));
  EXPECT_EQ(TileText("EmptyHint/tvEmptyHint"), "Drop PNG or JPEG pictures on the window");
  EXPECT_EQ(TileText("tvNum"), "0");
  EXPECT_EQ(TileText("tvName"), "My pictures");
  EXPECT_FALSE(Shown(TilePath() + "/Note"));
  ASSERT_TRUE(harness.Screenshot(ShotDir() / "my_pictures_empty.png"));

  ASSERT_TRUE(harness.Tap(TilePath()));
  harness.Step(0.2);
  EXPECT_FALSE(InLevel());
  EXPECT_EQ(Toast(), "Drop pictures on the window to add them");
}

TEST_F(MyPicturesPlayTest, ADroppedPictureIsPreparedAndPlayedToTheEnd) {
  OpenHome();
  const fs::path photo = fixtures::WritePng(elsewhere / "holiday.png", 2200, 880, RedSides);
  harness.DropFile(photo);
  ASSERT_TRUE(WaitForPictures());
  EXPECT_TRUE(fs::exists(Folder() / "holiday.png")) << "copied into the folder";
  EXPECT_EQ(Toast(), "Added holiday.png to My pictures");
  EXPECT_EQ(TileText("tvNum"), "1");
  EXPECT_EQ(TileText("TvPictures"), "picture");
  EXPECT_FALSE(Shown(TilePath() + "/EmptyHint"));
  const auto* cover = harness.Find(TilePath() + "/imgFont")->GetComponent<engine::Image>();
  ASSERT_NE(cover->sprite().texture(), nullptr);
  ASSERT_TRUE(harness.Screenshot(ShotDir() / "my_pictures_one.png"));

  ASSERT_TRUE(harness.Tap(TilePath()));
  ASSERT_TRUE(WaitForLevel());
  const auto& picture = level()->levelPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), PictureFit::kWidth);
  EXPECT_EQ(picture->height(), PictureFit::kHeight);
  // Of 2200 columns, 540 go on each side and 1120 stay, so column 3 of the level's picture is
  // column 543 of the photo. The row is the same on both sides because the height is not scaled.
  EXPECT_EQ(picture->PixelAt(3, 440), RedSides(543, 440)) << "the crop's left edge is the picture's x = 540";
  ASSERT_TRUE(harness.Screenshot(ShotDir() / "my_pictures_level.png"));

  bot.SolveLevel();
  EXPECT_TRUE(GameHelper::Instance().isAllCorrect());
  // The level number goes up when the level is solved, before the next one is opened.
  EXPECT_EQ(GetInt(AppUtil::Level), 4);
  ASSERT_TRUE(bot.NextLevel());
  EXPECT_EQ(level()->levelPicture()->PixelAt(3, 440), RedSides(543, 440)) << "the pack's only picture again";
}

TEST_F(MyPicturesPlayTest, ALargePhotoIsPreparedOffTheMainThreadWhileFramesGoOn) {
  OpenHome();
  const fs::path photo = fixtures::WriteJpeg(elsewhere / "camera.jpg", 6000, 4000, fixtures::Busy);
  harness.DropFile(photo);
  // The frame that took the drop is over long before a 24-megapixel photo is decoded and scaled.
  EXPECT_TRUE(UserPictures::Instance().busy());
  // The photo does not count as a picture until it is prepared, so the tile still shows its empty
  // hint, with another text.
  EXPECT_TRUE(Shown(TilePath() + "/EmptyHint"));
  EXPECT_EQ(TileText("EmptyHint/tvEmptyHint"), "Preparing your pictures…");
  ASSERT_TRUE(WaitForPictures());
  EXPECT_EQ(TileText("tvNum"), "1");
  EXPECT_TRUE(fs::exists(UserPicturePrep::CopyPath(Folder(), "camera.jpg")));
}

TEST_F(MyPicturesPlayTest, AVersusMatchTakesItsPictureFromThePack) {
  // The files are put straight into the folder before the home screen opens, so they are found by
  // reading the folder and not through a drop.
  fs::create_directories(Folder());
  // One flat colour makes every cell of this picture look the same, so it is the one the note
  // counts. It stays playable all the same: the tile says 2.
  fixtures::WriteJpeg(Folder() / "a.jpg", 1120, 880, [](int, int) { return engine::Pixel{250, 250, 250, 255}; });
  fixtures::WritePng(Folder() / "b.png", 1120, 880, fixtures::Busy);
  OpenHome();
  EXPECT_EQ(TileText("tvNum"), "2");
  EXPECT_EQ(TileText("TvPictures"), "pictures");
  EXPECT_TRUE(Shown(TilePath() + "/Note"));
  EXPECT_EQ(TileText("Note/tvNote"), "1 picture has look-alike cells");
  ASSERT_TRUE(harness.Screenshot(ShotDir() / "my_pictures_two.png"));
  // Entering a level through the tile chooses the pack; the match started below then takes its
  // picture from there.
  ASSERT_TRUE(harness.Tap(TilePath()));
  ASSERT_TRUE(WaitForLevel());

  StartMatch();
  const auto& picture = race()->levelPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), PictureFit::kWidth);
  // Either picture may be chosen, so both are accepted. They already have the level's size, so
  // pixel (600, 400) can be compared with the source directly, and the flat colour comes through
  // the JPEG unchanged.
  const engine::Pixel p = picture->PixelAt(600, 400);
  EXPECT_TRUE(p == (engine::Pixel{250, 250, 250, 255}) || p == fixtures::Busy(600, 400)) << "one of the pack's two";
}

TEST_F(MyPicturesPlayTest, BadFilesAreSkippedWithAMessageAndNeverStallTheGame) {
  OpenHome();
  harness.DropFile(fixtures::WriteText(elsewhere / "notes.txt", "not a picture"));
  ASSERT_TRUE(WaitForPictures());
  EXPECT_EQ(Toast(), "Skipped notes.txt: it is not a PNG or JPEG");
  EXPECT_FALSE(fs::exists(Folder() / "notes.txt"));

  // Written into the folder directly, so the check made on a drop is passed by and the files are
  // first judged when the folder is read.
  fixtures::WritePng(Folder() / "good.png", 900, 700, fixtures::Busy);
  fixtures::WriteJpeg(Folder() / "cut.jpg", 900, 700, fixtures::Busy);
  fixtures::CutShort(Folder() / "cut.jpg", 0.5);
  // Only a header that claims 20000 x 20000, which is 400 million pixels. Decoded at 4 bytes each
  // it would take 1.6 GB.
  fixtures::WritePngHeader(Folder() / "huge.png", 20000, 20000);
  // Opening the home screen again makes it read the folder with the new files in it.
  harness.LoadScene(std::string(kHomeScene));
  ASSERT_TRUE(WaitForPictures());
  // Two bad files share one message: the first is named with its reason and huge.png is the "+1
  // more". The good picture is still counted.
  EXPECT_EQ(Toast(), "Skipped cut.jpg: it is damaged or cut short (+1 more)");
  EXPECT_EQ(TileText("tvNum"), "1");

  // Back on the home screen, the same bad files are not told again.
  harness.Step(3);
  // The three seconds before this let the earlier toast go, so an empty text afterwards means that
  // nothing new was said.
  harness.LoadScene(std::string(kHomeScene));
  ASSERT_TRUE(WaitForPictures());
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(TileText("tvNum"), "1");
}

TEST_F(MyPicturesPlayTest, AFolderThatCannotBeReadIsSaid) {
  // The data directory must exist before a file can be written into it. That file takes the
  // folder's name, so no directory can be made or read there.
  fs::create_directories(harness.dataDir());
  fixtures::WriteText(Folder(), "a file where the folder should be");
  OpenHome();
  EXPECT_EQ(Toast(), "The pictures folder cannot be read");
  EXPECT_EQ(TileText("EmptyHint/tvEmptyHint"), "The pictures folder cannot be read");
  EXPECT_EQ(TileText("tvNum"), "0");
}

TEST_F(MyPicturesPlayTest, APictureDeletedWhileItsLevelIsOpenLetsTheLevelEndAndAStandardOneStandsIn) {
  fs::create_directories(Folder());
  fixtures::WritePng(Folder() / "only.png", 1120, 880, fixtures::Busy);
  OpenHome();
  ASSERT_TRUE(harness.Tap(TilePath()));
  ASSERT_TRUE(WaitForLevel());
  ASSERT_NE(level()->levelPicture(), nullptr);
  // The open level already holds its picture in memory, so it can still be solved; the loss only
  // shows when the next level looks for one.
  fs::remove_all(Folder());

  bot.SolveLevel();
  EXPECT_EQ(GetInt(AppUtil::Level), 4);
  ASSERT_TRUE(bot.NextLevel());
  ASSERT_TRUE(InLevel());
  EXPECT_NE(level()->levelPicture(), nullptr);
  // Compares the picture objects, not their pixels, so it relies on LoadPicture() giving the same
  // object again for the same path. The 4 is the level just reached.
  EXPECT_EQ(level()->levelPicture(), engine::Resources::LoadPicture(LevelBoardCtr::StandardPicturePath(4)))
      << "picture 4 of the numbered ones";
  EXPECT_EQ(Toast(), "That picture is gone: here is one of ours");

  // On the home screen again the pack is empty.
  harness.LoadScene(std::string(kHomeScene));
  ASSERT_TRUE(WaitForPictures());
  EXPECT_EQ(TileText("tvNum"), "0");
}

}  // namespace
}  // namespace game
