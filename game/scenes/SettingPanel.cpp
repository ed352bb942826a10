/*
 * Builds the settings panel and connects it to a SettingCtr on the root. The controller gets an on
 * and an off picture for each of the three switches, then the icon of each, so it can show a state
 * by swapping the sprite. Clicks go through lambdas that capture the controller, which sits on the
 * root above the buttons and so goes when they go.
 */
#include "game/scenes/SettingPanel.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/home/SettingCtr.h"
#include "game/scenes/PanelKit.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr Vec2 kBodySize = panel::kSmallBody;
constexpr Vec3 kBodyAt{0, 20, 0};
// Three switches in a row, music, sound and motion, each with its caption below.
constexpr Vec2 kSwitchSize{136, 136};
// Switches are 136 wide and 168 apart, leaving 32 between them. Below, a switch ends at 10 - 68 =
// -58 and its caption begins at -98 + 28 = -70.
constexpr float kSwitchX = 168;
constexpr float kSwitchY = 10;
constexpr float kCaptionY = -98;
constexpr Vec2 kCaptionSize{168, 56};
constexpr float kCaptionFontSize = 34;

// A round switch whose icon the controller swaps; the press goes to the icon itself.
engine::Image* Switch(std::string name, GameObject* body, float x, std::function<void()> onClick) {
  // No picture is passed here: which of the two applies depends on the setting, and the controller
  // holds both.
  engine::Image* icon = layout::Box(std::move(name), body, {x, kSwitchY, 0}, kSwitchSize, {});
  icon->SetRaycastTarget(true);
  icon->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  return icon;
}
}  // namespace

engine::GameObject* BuildSettingPanel(engine::GameObject* parent) {
  GameObject* root = panel::Root(std::string(kPanelSetting), parent);
  auto* ctr = root->AddComponent<SettingCtr>();
  ctr->AudioOpen = layout::Art("btn_music_on", kSwitchSize);
  ctr->AudioClose = layout::Art("btn_music_off", kSwitchSize);
  ctr->SourceOpen = layout::Art("btn_sound_on", kSwitchSize);
  ctr->SourceClose = layout::Art("btn_sound_off", kSwitchSize);
  ctr->MotionOpen = layout::Art("btn_motion_on", kSwitchSize);
  ctr->MotionClose = layout::Art("btn_motion_off", kSwitchSize);

  GameObject* body = panel::Body(root, kBodyAt, kBodySize);
  panel::Title(body, "SETTINGS");
  panel::CloseButton(body, [ctr] { ctr->OnCloseClick(); });
  ctr->IVAudio = Switch("btn_music", body, -kSwitchX, [ctr] { ctr->OnAudioClick(); });
  ctr->IVSource = Switch("btn_sound", body, 0, [ctr] { ctr->OnSourceClick(); });
  ctr->IVMotion = Switch("btn_motion", body, kSwitchX, [ctr] { ctr->OnMotionClick(); });
  panel::Row("TvMusic", body, {-kSwitchX, kCaptionY, 0}, kCaptionSize, "Music", kCaptionFontSize);
  panel::Row("TvSound", body, {0, kCaptionY, 0}, kCaptionSize, "Sound", kCaptionFontSize);
  panel::Row("TvMotion", body, {kSwitchX, kCaptionY, 0}, kCaptionSize, "Motion", kCaptionFontSize);

  root->SetActive(false);
  return root;
}

}  // namespace game
