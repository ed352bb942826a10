/*
 * Builds a small home screen in code and gives tests a fixture around it. The options register the
 * scene builder and an empty scene by name. The fixture creates its harness from them, applies the
 * time zone, installs the scripted video service and loads the scene, so a test begins after one
 * frame has run. A test sets the clock with SetNow and calls Reload for a fresh scene at that
 * moment.
 */
#include "tests/game/play/RewardPanelsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"
#include "game/app/AppUtil.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/scenes/AppServices.h"
#include "game/scenes/DailyPanel.h"
#include "game/scenes/GoldShopPanel.h"
#include "game/scenes/PanelKit.h"
#include "game/services/AdManager.h"

namespace game::testing {

namespace {

void BuildRewardPanels() {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  PlaceAppServices();
  layout::Picture("Background", nullptr, {}, panel::kCanvasSize, "background_home");
  engine::GameObject* home = engine::GameObject::Create(std::string(kHomeUI));
  home->SetSize(panel::kCanvasSize);
  engine::GameObject* pill = layout::Picture("GoldPill", home, {200, 600, 0}, {220, 70}, "gold_pill");
  layout::Picture("coin", pill, {-80, 2, 0}, {64, 64}, "coin");
  layout::Label("TvCoin", pill, {18, 0, 0}, {130, 60}, "120", 36);
  BuildDailyPanel(home, pill);
  BuildGoldShopPanel(home, pill);
}

}  // namespace

engine::testing::Harness::Options RewardPanelsOptions() {
  engine::testing::Harness::Options options;
  options.registerScenes = [](engine::SceneManager& scenes) {
    scenes.Register(std::string(kRewardPanelsScene), BuildRewardPanels);
    scenes.Register(std::string(kOtherScene), [] { engine::GameObject::Create("Nothing"); });
  };
  return options;
}

// zone is declared before harness, so TZ is set before the harness exists. The service goes in
// before Reload, so the scene is built with it in place.
RewardPanelsFixture::RewardPanelsFixture() : harness(RewardPanelsOptions()) {
  tzset();
  AdManager::UseService(ads);
  Reload();
}

RewardPanelsFixture::~RewardPanelsFixture() {
  // Ended by hand because members outlive this body, and tzset has to run after the override is
  // gone.
  zone.reset();
  tzset();
}

std::time_t RewardPanelsFixture::Local(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // -1 lets mktime work out whether summer time applies on that date.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

void RewardPanelsFixture::SetNow(std::time_t moment) { engine::WallClock::Get().Set(moment); }

void RewardPanelsFixture::Reload() {
  harness.LoadScene(kRewardPanelsScene);
  harness.Frame();
}

int RewardPanelsFixture::Gold() const { return AppUtil::GetSaveGold(); }

}  // namespace game::testing
