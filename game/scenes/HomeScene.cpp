/*
 * Builds the home screen as a tree of objects and connects its buttons to one HomeUICtr.
 * BuildHomeScene puts that controller on the home root and passes its pointer to the helpers,
 * which fill its fields with labels and buttons and capture it in the click callbacks. Later steps
 * use the results of earlier ones: the gold pill goes to the gold shop and daily panels, the gold
 * shop to the pack list, and the versus button waits until both versus panels are assigned.
 * Creation order also decides what lies on top, so moving a call can change the picture.
 */
#include "game/scenes/HomeScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/home/HomeUICtr.h"
#include "game/scenes/AppServices.h"
#include "game/scenes/DailyPanel.h"
#include "game/scenes/GoldShopPanel.h"
#include "game/scenes/KeyboardPlay.h"
#include "game/scenes/MatchPanel.h"
#include "game/scenes/PackList.h"
#include "game/scenes/PanelKit.h"
#include "game/scenes/ProfilePanel.h"
#include "game/scenes/SettingPanel.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Top bar: the gold counter on the left, the daily and settings buttons on the right.
constexpr Vec3 kTopBarAt{0, 602, 0};
constexpr Vec2 kTopBarSize{750, 130};
constexpr Vec3 kGoldPillAt{-170, 600, 0};
constexpr Vec2 kGoldPillSize{240, 70};
constexpr Vec3 kCoinAt{-88, 0, 0};
constexpr Vec2 kCoinSize{56, 56};
constexpr Vec3 kGoldLabelAt{-4, 0, 0};
constexpr Vec2 kGoldLabelSize{120, 60};
// Measured from the pill's centre, the button spans 65 to 131 while the pill ends at 120, so it
// overhangs the right end by 11.
constexpr Vec3 kAddGoldAt{98, 0, 0};
constexpr Vec2 kAddGoldSize{66, 66};
constexpr float kGoldFontSize = 34;
constexpr Vec3 kDailyAt{170, 604, 0};
constexpr Vec2 kDailySize{84, 100};
constexpr Vec3 kDailyCoinAt{0, -6, 0};
constexpr Vec2 kDailyCoinSize{46, 46};
constexpr Vec3 kSettingAt{296, 600, 0};
constexpr Vec2 kSettingSize{100, 100};

// The title: the game's name on a ribbon over a small honeycomb.
constexpr Vec3 kLogoAt{0, 415, 0};
// Neighbouring centres in kLogoCells lie 66 across and 38 up or down, three quarters of this width
// and half of this height, the spacing at which flat-topped hexagons share an edge. Changing the
// size means changing those centres too.
constexpr Vec2 kLogoCellSize{88, 76};
constexpr float kLogoCellScale = 1.15f;
constexpr Vec2 kRibbonSize{560, 130};
constexpr Vec3 kRibbonAt{0, -40, 0};
constexpr Vec3 kGameNameAt{0, 12, 0};
constexpr float kGameNameFontSize = 62;
constexpr Vec3 kTaglineAt{0, -128, 0};
constexpr float kTaglineFontSize = 28;

// The play buttons.
constexpr Vec3 kPlayAt{0, 180, 0};
constexpr Vec2 kPlaySize{420, 140};
constexpr float kPlayFontSize = 64;
constexpr float kSecondRowY = 50;
constexpr Vec2 kSecondRowSize{300, 100};
// With 300 wide buttons, centres at -165 and 165 put the inner edges at -15 and 15, a gap of 30.
constexpr float kSecondRowX = 165;        // the solo and versus buttons side by side
constexpr float kSecondRowFontSize = 28;  // "UNLOCK AT Lv.5" fits on one line

// The pack list fills the rest of the screen.
constexpr Vec3 kPacksTitleAt{0, -40, 0};
constexpr float kPacksTitleFontSize = 36;
// The list spans y -80 to -640, so its top edge is 15 below the title's box, which ends at -65.
constexpr Vec3 kPackListAt{0, -360, 0};
constexpr Vec2 kPackListSize{700, 560};

// Flat-topped hex cells of the logo, in the cell's own units: a loose honeycomb of seven.
constexpr std::array<Vec2, 7> kLogoCells{{{-198, 19}, {-132, 57}, {-66, 19}, {0, 57}, {66, 19}, {132, 57}, {198, 19}}};
// Matched to kLogoCells by index, so both arrays must keep the same length and order.
constexpr std::array<Color, 7> kLogoTints{{Color::Hex(0xffd54a), Color::Hex(0xff8fb8), Color::Hex(0x8ee06a),
                                           Color::Hex(0xff9a6a), Color::Hex(0xb98cff), Color::Hex(0x5fc0ff),
                                           Color::Hex(0xffd54a)}};

// The button must already hold a Text among its children, because the result is used at once.
// Returning it lets a caller keep the caption, as the solo button does for tvPlaySolo.
engine::Text* ResizeCaption(engine::Button* button, float fontSize) {
  auto* caption = button->gameObject()->GetComponentInChildren<engine::Text>();
  caption->SetFontSize(fontSize);
  return caption;
}

// Needs the controller already attached to home. The returned pill is what BuildHomeScene passes
// on as the place where won gold flies to.
GameObject* BuildTopBar(GameObject* home, HomeUICtr* ctr) {
  layout::Picture("TopBar", home, kTopBarAt, kTopBarSize, "top_bar");
  GameObject* pill = layout::Picture("GoldPill", home, kGoldPillAt, kGoldPillSize, "gold_pill");
  layout::Picture("coin", pill, kCoinAt, kCoinSize, "coin");
  ctr->tvGold = layout::Label("tvGold", pill, kGoldLabelAt, kGoldLabelSize, "0", kGoldFontSize);
  layout::IconButton("btn_addGold", pill, kAddGoldAt, "btn_add", [ctr] {
    ctr->OnClickAddGold();
  })->SetSize(kAddGoldSize);

  GameObject* daily = layout::IconButton("btn_daily", home, kDailyAt, "calendar_tile", [ctr] { ctr->OnClickDaily(); });
  daily->SetSize(kDailySize);
  layout::Picture("coin", daily, kDailyCoinAt, kDailyCoinSize, "coin");
  layout::IconButton("btn_setting", home, kSettingAt, "btn_setting", [ctr] {
    ctr->OnClickSetting();
  })->SetSize(kSettingSize);
  return pill;
}

void BuildLogo(GameObject* home) {
  GameObject* logo = GameObject::Create("Logo", home);
  logo->SetLocalPosition(kLogoAt);
  for (size_t i = 0; i < kLogoCells.size(); ++i) {
    // Position and size take the same scale, so the honeycomb keeps its proportions: the last
    // centre, 198 by 19, lands at about 227.7 by 21.9.
    const Vec2 p = kLogoCells[i] * kLogoCellScale;
    GameObject* cell = GameObject::Create("LogoCell", logo);
    cell->SetLocalPosition({p.x, p.y, 0});
    cell->SetSize(kLogoCellSize * kLogoCellScale);
    auto* hex = cell->AddComponent<engine::PolygonImage>();
    hex->SetSprite(layout::Art("cell", kLogoCellSize * kLogoCellScale));
    hex->SetColor(kLogoTints[i]);
    // The cells are decoration and must not take pointer hits.
    hex->SetRaycastTarget(false);
  }
  // Created after the cells so that it is drawn over them.
  GameObject* ribbon = layout::Picture("Ribbon", logo, kRibbonAt, kRibbonSize, "ribbon");
  layout::Label("GameName", ribbon, kGameNameAt, {kRibbonSize.x - 120, 90}, "Quilvane", kGameNameFontSize);
  layout::Label("Tagline", logo, kTaglineAt, {600, 40}, "Hex picture puzzles", kTaglineFontSize);
}

// Returns the versus button, placed once the panels are known.
GameObject* BuildPlayButtons(GameObject* home, HomeUICtr* ctr) {
  engine::Button* play = panel::TextButton(
      std::string(kHomePlayButton), home, kPlayAt, "button_green", "PLAY", [ctr] { ctr->OnClickDailyPlayNow(); },
      kPlaySize);
  ResizeCaption(play, kPlayFontSize);

  // Starts centred, the right place when there is no versus entry; ArrangeSecondRow shifts it
  // otherwise. Its handler is the same one that PLAY uses.
  engine::Button* solo = panel::TextButton(
      "btPlaySolo", home, {0, kSecondRowY, 0}, "button_orange", "UNLOCK AT Lv.5", [ctr] { ctr->OnClickDailyPlayNow(); },
      kSecondRowSize);
  ctr->btPlaySolo = solo;
  ctr->tvPlaySolo = ResizeCaption(solo, kSecondRowFontSize);

  engine::Button* versus = panel::TextButton(
      std::string(kHomeVersusButton), home, {kSecondRowX, kSecondRowY, 0}, "button_blue", "VERSUS",
      [ctr] { ctr->OnClickPK(); }, kSecondRowSize);
  ResizeCaption(versus, kSecondRowFontSize);
  return versus->gameObject();
}

// The versus entry shows only once both of its panels are placed; the solo button then moves aside.
void ArrangeSecondRow(HomeUICtr* ctr, GameObject* versus) {
  // Both fields must have been assigned before this runs, since a panel set later would not bring
  // the button back.
  const bool versusReady = ctr->panelSelectHead && ctr->panelSearchPK;
  versus->SetActive(versusReady);
  // Setting a position replaces all three coordinates, so the row's y is given again although only
  // x changes.
  if (versusReady) ctr->btPlaySolo->gameObject()->SetLocalPosition({-kSecondRowX, kSecondRowY, 0});
}

}  // namespace

void BuildHomeScene() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->AddComponent<engine::Camera>();
  PlaceAppServices();
  layout::Picture("Background", nullptr, {}, panel::kCanvasSize, "background_home")->AddComponent<engine::Backdrop>();
  GameObject* home = GameObject::Create(std::string(kHomeUI));
  home->SetSize(panel::kCanvasSize);
  auto* ctr = home->AddComponent<HomeUICtr>();

  GameObject* goldCounter = BuildTopBar(home, ctr);
  BuildLogo(home);
  GameObject* versus = BuildPlayButtons(home, ctr);
  layout::Label("PacksTitle", home, kPacksTitleAt, {600, 50}, "PICTURE PACKS", kPacksTitleFontSize);
  // The tiles open the gold shop, so it is built first and moved above the rest afterwards.
  GameObject* gold = BuildGoldShopPanel(home, goldCounter);
  BuildPackList(home, kPackListAt, kPackListSize, gold);

  // Panels last, so they lie above everything else.
  ctr->panelDaily = BuildDailyPanel(home, goldCounter);
  ctr->panelSetting = BuildSettingPanel(home);
  ctr->panelGold = gold;
  // Raises the shop above the pack list and the daily and settings panels. The match and profile
  // panels are created after this and so lie above it in turn.
  gold->SetAsLastSibling();
  GameObject* match = BuildMatchPanel(home);
  ctr->panelSearchPK = match;
  // The profile panel is given the match panel, which is why that one is built first.
  ctr->panelSelectHead = BuildProfilePanel(home, match);
  ArrangeSecondRow(ctr, versus);
  PlaceKeyboardPlay(ctr->panelSetting.get());
}

}  // namespace game
