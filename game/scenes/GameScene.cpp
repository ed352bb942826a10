#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/app/LayoutKit.h"
#include "game/level/UICtr.h"
#include "game/scenes/CompletePanel.h"
#include "game/scenes/LevelSceneKit.h"
#include "game/scenes/RatePanel.h"
#include "game/solo/MainCtr.h"

namespace game {
namespace {

using engine::GameObject;

// The board panel sits between the markers.
constexpr level_scene::BoardMarkers kMarkers{560, 40};
constexpr engine::Vec3 kTrayAt{0, -255, 0};
constexpr engine::Vec2 kHandSize{130, 150};

}  // namespace

void BuildGameScene() {
  const level_scene::Hud hud = level_scene::BuildHud(level_scene::TopBadge::Level);
  GameObject* panel = level_scene::BuildBoardPanel(hud.ui, hud.hud, kMarkers, level_scene::BoardBackdrop::OnPanel);
  auto* main = panel->AddComponent<MainCtr>();
  level_scene::SetBoardArt(*main, hud.ui);
  level_scene::BuildTray(hud.ui, hud.hud, kTrayAt);
  level_scene::BuildBottomBar(hud.ui, hud.hud);
  level_scene::BuildShareButton(hud.ui, hud.hud);
  GameObject* hand = layout::Picture("Handle", hud.ui, {}, kHandSize, "hand");
  main->Handle = hand->GetComponent<engine::Image>();

  // The panels, above everything else: level complete, the rate prompt it may open, the gold
  // shop and the settings.
  GameObject* rate = BuildRatePanel(hud.ui);
  BuildCompletePanel(hud.ui, hud.goldPill->FindChild("coin"), rate);
  rate->SetAsLastSibling();
  level_scene::BuildShopAndSettings(hud);
}

}  // namespace game
