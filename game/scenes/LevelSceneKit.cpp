/*
 * Assembles the pieces that the level scenes share and registers them with the scene's UICtr and
 * board controller. BuildHud comes first: it creates the UI root and the UICtr that the other
 * builders take as arguments, and its button callbacks call straight into that UICtr.
 * BuildBoardPanel must run before SetBoardArt, which finds the markers by name under the same
 * root. Siblings created later lie on top, so the order in which a scene calls these builders is
 * also its layering.
 */
#include "game/scenes/LevelSceneKit.h"

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/core/LevelBoardCtr.h"
#include "game/level/UICtr.h"
#include "game/scenes/AppServices.h"
#include "game/scenes/GoldShopPanel.h"
#include "game/scenes/KeyboardPlay.h"
#include "game/scenes/SettingPanel.h"
#include "game/scenes/Templates.h"

namespace game::level_scene {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCanvasSize{750, 1334};
// A height of 130 centred at 602 reaches 667, exactly the top of the 1334 high canvas.
constexpr Vec3 kTopBarAt{0, 602, 0};
constexpr Vec2 kTopBarSize{750, 130};
constexpr Vec3 kBackAt{-312, 602, 0};
constexpr Vec3 kLevelBadgeAt{-120, 600, 0};
constexpr Vec2 kLevelBadgeSize{230, 70};
constexpr Vec2 kVersusBadgeSize{120, 90};
constexpr Vec3 kGoldPillAt{145, 600, 0};
constexpr Vec2 kGoldPillSize{230, 70};
constexpr Vec3 kCoinAt{-86, 0, 0};
constexpr Vec2 kCoinSize{56, 56};
constexpr Vec3 kGoldLabelAt{-4, 0, 0};
constexpr Vec2 kGoldLabelSize{110, 60};
// The button's right edge is at 86 + 28 = 114, just inside the pill's half width of 115.
constexpr Vec3 kAddGoldAt{86, 0, 0};
constexpr Vec2 kAddGoldSize{56, 56};
constexpr Vec3 kSettingAt{312, 602, 0};
constexpr Vec2 kTopButtonSize{92, 92};
constexpr float kLabelFontSize = 34;
// 560 x 440 holds the 5 x 8 board of 88 x 76 cells.
constexpr Vec2 kBoardSize{560, 440};
// Leaves a margin of 20 around the board on every side.
constexpr Vec2 kBoardFrameSize{600, 480};
constexpr Vec2 kCellSize{AppUtil::GetItemWidth(), AppUtil::GetItemHeight()};
// Reaches past the frame by 50 at the left and right and 40 above and below, so a rim of light
// shows around it.
constexpr Vec2 kLightSize{700, 560};
// The tray: 750 wide for the tray layout, tall enough for two rows of half-size pieces.
constexpr Vec2 kTraySize{750, 400};
// The bar spans -497 to -667, so it rests on the canvas's lower edge.
constexpr Vec3 kBottomBarAt{0, -582, 0};
constexpr Vec2 kBottomBarSize{750, 170};
constexpr Vec3 kUndoAt{-110, 10, 0};
constexpr Vec3 kHintAt{110, 10, 0};
// The hint's price on a small coin badge at the button's lower right.
constexpr Vec3 kPriceBadgeAt{44, -42, 0};
constexpr Vec2 kPriceBadgeSize{92, 42};
constexpr Vec3 kPriceCoinAt{-26, 0, 0};
constexpr Vec2 kPriceCoinSize{34, 34};
constexpr Vec3 kPriceLabelAt{14, 0, 0};
constexpr Vec2 kPriceLabelSize{52, 36};
constexpr float kPriceFontSize = 26;

// Both names serve twice, to create the markers and to look them up again in SetBoardArt.
constexpr std::string_view kTopMarker = "Top";
constexpr std::string_view kBottomMarker = "Bottom";

// IconButton takes no size, so the size is set afterwards, and the object is returned for further
// wiring such as a shortcut.
GameObject* SizedButton(std::string name, GameObject* parent, Vec3 at, Vec2 size, std::string_view art,
                        std::function<void()> onClick) {
  GameObject* button = layout::IconButton(std::move(name), parent, at, art, std::move(onClick));
  button->SetSize(size);
  return button;
}

GameObject* BuildTopBar(GameObject* ui, UICtr* hud, TopBadge badge) {
  layout::Picture("TopBar", ui, kTopBarAt, kTopBarSize, "top_bar");
  layout::Shortcut(SizedButton("btn_back", ui, kBackAt, kTopButtonSize, "btn_back", [hud] { hud->OnBackClick(); }),
                   SDLK_ESCAPE);
  // Only the Level branch fills hud->TvLevel. With the versus badge the field stays as UICtr
  // initialised it.
  if (badge == TopBadge::Level) {
    GameObject* level = layout::Picture("LevelBadge", ui, kLevelBadgeAt, kLevelBadgeSize, "level_badge");
    hud->TvLevel = layout::Label("TvLevel", level, {}, kLevelBadgeSize, "Level 1", kLabelFontSize);
  } else {
    layout::Picture("VersusBadge", ui, kLevelBadgeAt, kVersusBadgeSize, "vs");
  }
  GameObject* pill = layout::Picture("GoldPill", ui, kGoldPillAt, kGoldPillSize, "gold_pill");
  layout::Picture("coin", pill, kCoinAt, kCoinSize, "coin");
  hud->TvCoin = layout::Label("TvCoin", pill, kGoldLabelAt, kGoldLabelSize, "0", kLabelFontSize);
  SizedButton("btn_add", pill, kAddGoldAt, kAddGoldSize, "btn_add", [hud] { hud->OnAddGoldClick(); });
  SizedButton("btn_setting", ui, kSettingAt, kTopButtonSize, "btn_setting", [hud] { hud->OnSettingClick(); });
  return pill;
}

// Both pictures are centred on the parent, so the parent has to stand at the board's centre. The
// light is made first and therefore lies behind the frame.
void BuildBoardBackdrop(GameObject* parent, UICtr* hud) {
  GameObject* light = layout::Picture("LightIvO", parent, {}, kLightSize, "light");
  hud->LightIvO = light->GetComponent<engine::Image>();
  layout::Picture("BoardFrame", parent, {}, kBoardFrameSize, "board_frame");
}

}  // namespace

Hud BuildHud(TopBadge badge) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<engine::Camera>();
  PlaceAppServices();

  layout::Picture("Background", nullptr, {}, kCanvasSize, "background_game")->AddComponent<engine::Backdrop>();
  GameObject* ui = GameObject::Create(std::string(kUI));
  ui->SetSize(kCanvasSize);
  auto* hud = ui->AddComponent<UICtr>();
  GameObject* goldPill = BuildTopBar(ui, hud, badge);
  return {ui, hud, goldPill};
}

// With the solo scene's markers at 560 and 40 the panel is centred at y 300 and, being 440 high,
// spans 80 to 520, which leaves 40 free at each marker.
GameObject* BuildBoardPanel(GameObject* ui, UICtr* hud, BoardMarkers markers, BoardBackdrop backdrop) {
  GameObject* top = GameObject::Create(std::string(kTopMarker), ui);
  top->SetLocalPosition({0, markers.top, 0});
  GameObject* bottom = GameObject::Create(std::string(kBottomMarker), ui);
  bottom->SetLocalPosition({0, markers.bottom, 0});

  // This object is created before the panel so that the light and frame lie behind the cells. As a
  // sibling of the panel, it is untouched when the panel's children are cleared.
  if (backdrop == BoardBackdrop::BesidePanel) {
    GameObject* back = GameObject::Create("BoardBack", ui);
    back->SetLocalPosition({0, LevelBoardCtr::BoardCentreY(markers.top, markers.bottom), 0});
    BuildBoardBackdrop(back, hud);
  }
  GameObject* panel = GameObject::Create(std::string(kMainPanel), ui);
  panel->SetLocalPosition({0, (markers.top + markers.bottom) / 2, 0});
  panel->SetSize(kBoardSize);
  if (backdrop == BoardBackdrop::OnPanel) BuildBoardBackdrop(panel, hud);
  return panel;
}

// Call it after BuildBoardPanel with the same ui, because the markers must already be children of
// it.
void SetBoardArt(LevelBoardCtr& board, GameObject* ui) {
  board.Top = ui->FindChild(kTopMarker);
  board.Bottom = ui->FindChild(kBottomMarker);
  board.chooiced = layout::Art("chooiced", kCellSize);
  board.notChooiced = layout::Art("notChooiced", kCellSize);
  board.borderSpriteBlack = layout::Art("borderSpriteBlack", kCellSize);
  board.borderSprite = layout::Art("borderSprite", kCellSize);
  board.Hex = HexTemplate();
  board.Square = SquareTemplate();
}

// The picture and the item panel are separate siblings at the same place, so the panel starts with
// no children of its own. The picture comes first to lie behind the pieces. At the solo scene's y
// of -255 the tray ends at -455, 42 above the bottom bar.
void BuildTray(GameObject* ui, UICtr* hud, Vec3 at) {
  hud->line = layout::Picture("line", ui, at, kTraySize, "tray");
  GameObject* tray = GameObject::Create(std::string(kItemPanel), ui);
  tray->SetLocalPosition(at);
  tray->SetSize(kTraySize);
}

void BuildBottomBar(GameObject* ui, UICtr* hud) {
  GameObject* bar = layout::Picture("BottomBtn", ui, kBottomBarAt, kBottomBarSize, "bottom_bar");
  hud->BottomBtn = bar;
  layout::Shortcut(layout::IconButton("btn_undo", bar, kUndoAt, "btn_undo", [hud] { hud->OnRefreshClick(); }), SDLK_z,
                   true);
  // The button is kept because the price badge becomes its child and so moves with it.
  GameObject* hint =
      layout::Shortcut(layout::IconButton("btn_hint", bar, kHintAt, "btn_hint", [hud] { hud->OnHelpClick(); }), SDLK_h);
  GameObject* price = layout::Picture("Price", hint, kPriceBadgeAt, kPriceBadgeSize, "gold_pill");
  layout::Picture("coin", price, kPriceCoinAt, kPriceCoinSize, "coin");
  // The label is written from the constant AppUtil::HelpCoin, so a changed price shows here
  // without an edit.
  layout::Label("TvPrice", price, kPriceLabelAt, kPriceLabelSize, std::to_string(AppUtil::HelpCoin), kPriceFontSize);
}

void BuildShareButton(GameObject* ui, UICtr* hud) {
  // The empty position puts the button at the centre of ui; nothing in this function moves or
  // hides it.
  hud->BtnShare = layout::IconButton(std::string(kBtnShare), ui, {}, "btn_share", [hud] { hud->OnShareClick(); });
}

// Call it after the scene's other parts so that these panels cover them. The settings panel is not
// stored in the HUD here but goes directly to the keyboard play.
void BuildShopAndSettings(const Hud& hud) {
  hud.hud->GoldPannel = BuildGoldShopPanel(hud.ui, hud.goldPill);
  PlaceKeyboardPlay(BuildSettingPanel(hud.ui));
}

}  // namespace game::level_scene
