// Which stored picture counts as the picture being opened, so that a level left unfinished comes
// back only with its own picture, including one stored under the older form of a player's picture.
#include <gtest/gtest.h>

#include <string>

#include "game/solo/LevelResume.h"

namespace game {
namespace {

struct PictureCase {
  const char* stored;
  const char* opened;
  bool same;
};

TEST(LevelResumeTest, AStoredPictureMatchesOnlyThePictureItNamed) {
  const PictureCase cases[] = {
      {"level/level7", "level/level7", true},
      {"level/level7", "level/level8", false},
      {"/data/pictures/cat.jpg", "/data/pictures/cat.jpg", true},
      // The older form: the prepared copy stood for the player's file.
      {"/data/pictures/.cache/cat.jpg.png", "/data/pictures/cat.jpg", true},
      {"/data/pictures/.cache/cat.png.png", "/data/pictures/cat.png", true},
      {"/data/pictures/.cache/cat.jpg.png", "/data/pictures/dog.jpg", false},
      {"/data/pictures/.cache/cat.jpg.png", "/other/pictures/cat.jpg", false},
      // Only a copy inside the cache folder, ending as copies did, is read that way.
      {"/data/pictures/cat.jpg.png", "/data/pictures/cat.jpg", false},
      {"/data/pictures/.cache/cat.jpg", "/data/pictures/cat", false},
      {"/data/pictures/.cache/.png", "/data/pictures/", false},
  };
  for (const PictureCase& c : cases)
    EXPECT_EQ(LevelResume::SamePicture(c.stored, c.opened), c.same) << c.stored << " against " << c.opened;
}

}  // namespace
}  // namespace game
