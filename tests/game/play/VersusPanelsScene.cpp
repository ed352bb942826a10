/*
 * Runs the game's own scenes with two additions: a bare object for the versus scene when the game
 * registers none, and a small scene holding just the result panel. Preferences a test wants the
 * home screen to start with must be set before OpenHome, which loads the scene and steps one
 * frame.
 */
#include "tests/game/play/VersusPanelsScene.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/app/AppUtil.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/scenes/AppServices.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/ResultPanel.h"
#include "game/scenes/Scenes.h"

namespace game::testing {
namespace {

using engine::GameObject;

// The gold pill is built before the result panel because the panel's builder is handed it.
void BuildVersusResultScene() {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  PlaceAppServices();
  layout::Picture("Background", nullptr, {}, panel::kCanvasSize, "background_game");
  GameObject* ui = GameObject::Create(std::string(kUI));
  ui->SetSize(panel::kCanvasSize);
  GameObject* pill = layout::Picture("GoldCounter", ui, {-170, 600, 0}, {240, 70}, "gold_pill");
  layout::Picture("coin", pill, {-88, 0, 0}, {56, 56}, "coin");
  BuildResultPanel(ui, pill);
}

}  // namespace

engine::testing::Harness::Options VersusPanelsOptions(uint64_t seed) {
  engine::testing::Harness::Options options;
  options.seed = seed;
  // The game's scenes are registered first, so the check below can see whether the versus scene is
  // among them and leave it in place.
  options.registerScenes = [](engine::SceneManager& scenes) {
    RegisterScenes(scenes);
    if (!scenes.Has(kRobotScene))
      scenes.Register(std::string(kRobotScene), [] { GameObject::Create(std::string(kRobotStandIn)); });
    scenes.Register(std::string(kVersusResultScene), BuildVersusResultScene);
  };
  return options;
}

VersusPanelsFixture::VersusPanelsFixture(uint64_t seed) : harness(VersusPanelsOptions(seed)) {
  // The daily reward stays shut: it would open over the versus entry.
  engine::Prefs::SetString(AppUtil::DailyDate, AppUtil::Today());
}

void VersusPanelsFixture::OpenHome() {
  harness.LoadScene(std::string(kHomeScene));
  harness.Frame();
}

// A path that finds nothing counts as not shown, just like an object that is inactive itself or
// under an inactive parent.
bool VersusPanelsFixture::Shown(std::string_view path) const {
  const GameObject* object = harness.Find(path);
  return object && object->activeInHierarchy();
}

// Returns null when the screenshot fails, so tests can assert on the result; otherwise the picture
// is read back from the written file.
std::shared_ptr<engine::Texture> VersusPanelsFixture::Shot(const std::string& name) {
  const char* keep = std::getenv("QUILVANE_SHOT_DIR");
  const std::filesystem::path file = (keep ? std::filesystem::path(keep) : harness.dataDir()) / name;
  if (!harness.Screenshot(file)) return nullptr;
  return engine::Texture::FromFile(file);
}

}  // namespace game::testing
