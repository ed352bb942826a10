// Which picture a level board shows for a picture number: the chosen pack's entry by the number
// modulo the pack's size once the tutorial is over, else the numbered level picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/LevelBoardCtr.h"

namespace game {
namespace {

std::vector<std::string> Pack(int size) {
  std::vector<std::string> pack;
  for (int k = 0; k < size; ++k) pack.push_back("packs/p" + std::to_string(k));
  return pack;
}

struct PictureCase {
  int packSize;  // 0: no pack chosen
  bool tutorialDone;
  int number;
  std::string path;
};

TEST(LevelPictureTest, ThePackRuleAndTheNumberedPictures) {
  const PictureCase cases[] = {
      {0, true, 1, "level/level1"},   {0, true, 100, "level/level100"}, {12, true, 100, "packs/p4"},
      {12, true, 30, "packs/p6"},     {100, true, 100, "packs/p0"},     {100, true, 99, "packs/p99"},
      {12, false, 5, "level/level5"},  // the tutorial keeps the standard pictures
  };
  engine::testing::Harness harness;
  for (const PictureCase& c : cases) {
    engine::Prefs::SetInt(AppUtil::GUIDE, c.tutorialDone ? 1 : 0);
    GameHelper::Instance().imgs = Pack(c.packSize);
    EXPECT_EQ(LevelBoardCtr::PicturePath(c.number), c.path) << c.packSize << " " << c.number;
  }
}

}  // namespace
}  // namespace game
