#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/scenes/AppServices.h"
#include "game/scenes/Templates.h"
#include "game/solo/MainCtr.h"
#include "game/solo/UICtr.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCanvasSize{750, 1334};
constexpr Vec3 kTopBarAt{0, 602, 0};
constexpr Vec2 kTopBarSize{750, 130};
constexpr Vec3 kLevelBadgeAt{-150, 600, 0};
constexpr Vec2 kLevelBadgeSize{240, 70};
constexpr Vec3 kGoldPillAt{200, 600, 0};
constexpr Vec2 kGoldPillSize{220, 70};
constexpr Vec3 kCoinAt{-78, 0, 0};
constexpr Vec2 kCoinSize{56, 56};
constexpr Vec3 kGoldLabelAt{18, 0, 0};
constexpr Vec2 kGoldLabelSize{130, 60};
constexpr float kLabelFontSize = 34;
// The board panel sits between the markers; 560 x 440 holds the 5 x 8 board of 88 x 76 cells.
constexpr Vec3 kTopMarkerAt{0, 560, 0};
constexpr Vec3 kBottomMarkerAt{0, 40, 0};
constexpr Vec2 kBoardSize{560, 440};
constexpr Vec2 kBoardFrameSize{600, 480};
constexpr Vec2 kCellSize{AppUtil::GetItemWidth(), AppUtil::GetItemHeight()};
constexpr Vec2 kLightSize{700, 560};
// The tray: 750 wide for the tray layout, tall enough for two rows of half-size pieces.
constexpr Vec3 kTrayAt{0, -255, 0};
constexpr Vec2 kTraySize{750, 400};
constexpr Vec3 kBottomBarAt{0, -582, 0};
constexpr Vec2 kBottomBarSize{750, 170};
constexpr Vec3 kUndoAt{0, 10, 0};
constexpr Vec2 kHandSize{130, 150};

void BuildTopBar(GameObject* ui, UICtr* hud) {
  layout::Picture("TopBar", ui, kTopBarAt, kTopBarSize, "top_bar");
  GameObject* badge = layout::Picture("LevelBadge", ui, kLevelBadgeAt, kLevelBadgeSize, "level_badge");
  hud->TvLevel = layout::Label("TvLevel", badge, {}, kLevelBadgeSize, "Level 1", kLabelFontSize);
  GameObject* pill = layout::Picture("GoldPill", ui, kGoldPillAt, kGoldPillSize, "gold_pill");
  layout::Picture("coin", pill, kCoinAt, kCoinSize, "coin");
  hud->TvCoin = layout::Label("TvCoin", pill, kGoldLabelAt, kGoldLabelSize, "0", kLabelFontSize);
}

MainCtr* BuildBoardPanel(GameObject* ui, UICtr* hud) {
  GameObject* top = GameObject::Create("Top", ui);
  top->SetLocalPosition(kTopMarkerAt);
  GameObject* bottom = GameObject::Create("Bottom", ui);
  bottom->SetLocalPosition(kBottomMarkerAt);

  GameObject* panel = GameObject::Create(std::string(kMainPanel), ui);
  panel->SetLocalPosition({0, (kTopMarkerAt.y + kBottomMarkerAt.y) / 2, 0});
  panel->SetSize(kBoardSize);
  GameObject* light = layout::Picture("LightIvO", panel, {}, kLightSize, "light");
  hud->LightIvO = light->GetComponent<engine::Image>();
  layout::Picture("BoardFrame", panel, {}, kBoardFrameSize, "board_frame");

  auto* main = panel->AddComponent<MainCtr>();
  main->Top = top;
  main->Bottom = bottom;
  main->chooiced = layout::Art("chooiced", kCellSize);
  main->notChooiced = layout::Art("notChooiced", kCellSize);
  main->borderSpriteBlack = layout::Art("borderSpriteBlack", kCellSize);
  main->borderSprite = layout::Art("borderSprite", kCellSize);
  main->Hex = HexTemplate();
  main->Square = SquareTemplate();
  return main;
}

void BuildTray(GameObject* ui, UICtr* hud) {
  hud->line = layout::Picture("line", ui, kTrayAt, kTraySize, "tray");
  GameObject* tray = GameObject::Create(std::string(kItemPanel), ui);
  tray->SetLocalPosition(kTrayAt);
  tray->SetSize(kTraySize);
}

void BuildBottomBar(GameObject* ui, UICtr* hud) {
  GameObject* bar = layout::Picture("BottomBtn", ui, kBottomBarAt, kBottomBarSize, "bottom_bar");
  hud->BottomBtn = bar;
  layout::IconButton("btn_undo", bar, kUndoAt, "btn_undo", [hud] { hud->OnRefreshClick(); });
}

}  // namespace

void BuildGameScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<engine::Camera>();
  PlaceAppServices();

  layout::Picture("Background", nullptr, {}, kCanvasSize, "background_game");
  GameObject* ui = GameObject::Create(std::string(kUI));
  ui->SetSize(kCanvasSize);
  auto* hud = ui->AddComponent<UICtr>();

  BuildTopBar(ui, hud);
  MainCtr* main = BuildBoardPanel(ui, hud);
  BuildTray(ui, hud);
  BuildBottomBar(ui, hud);
  hud->BtnShare = layout::IconButton(std::string(kBtnShare), ui, {}, "btn_share", [] {});
  GameObject* hand = layout::Picture("Handle", ui, {}, kHandSize, "hand");
  main->Handle = hand->GetComponent<engine::Image>();
}

}  // namespace game
