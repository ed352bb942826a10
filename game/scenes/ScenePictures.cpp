/*
 * Tells whether a scene's assets are ready by asking the platform for each one and combining the
 * answers, with no state kept between calls.
 */
#include "game/scenes/ScenePictures.h"

#include "engine/platform/Platform.h"
#include "game/app/AppUtil.h"
#include "game/app/AudioUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/LevelBoardCtr.h"
#include "game/versus/HeadPicture.h"
#include "game/versus/ProfileRules.h"

namespace game {
namespace {
constexpr int kLevelPictures = 100;
}

bool ScenePicturesHere(std::string_view scene) {
  if (scene == kGameScene) {
    const int n = AppUtil::LevelPictureNumber();
    // The answer is dropped, so the next level's picture does not hold this one back. The
    // remainder wraps the number: 37 gives 38, 100 gives 1.
    engine::Platform::AssetReady(LevelBoardCtr::PicturePath(n % kLevelPictures + 1));
    return engine::Platform::AssetReady(LevelBoardCtr::PicturePath(n));
  }
  if (scene == kRobotScene) {
    // AssetReady stays left of && below; on the right, one false would short-circuit the remaining
    // requests.
    bool all = true;
    // Every one is asked for at once rather than one after another.
    for (int n = 1; n <= kLevelPictures; ++n) all = engine::Platform::AssetReady(LevelBoardCtr::PicturePath(n)) && all;
    for (int n = 1; n <= ProfileRules::kHeadCount; ++n)
      all = engine::Platform::AssetReady(HeadPath(ProfileRules::HeadName(n))) && all;
    for (const std::string_view sound : {AudioUtil::kRobotWinSound, AudioUtil::kRobotFailSound})
      all = engine::Platform::AssetReady(sound) && all;
    return all;
  }
  return true;
}

}  // namespace game
