/*
 * Builds the rating panel as a tree of objects under the parent and wires it to a RateCtr on the
 * root. The controller is added first, because the button callbacks capture its pointer and only
 * forward clicks to it; it also receives the body as panelContent, the part that moves. Nothing is
 * decided here, and the five stars are plain pictures without callbacks.
 */
#include "game/scenes/RatePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/home/RateCtr.h"
#include "game/scenes/PanelKit.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr Vec2 kBodySize{580, 520};
constexpr int kStars = 5;
constexpr Vec2 kStarSize{78, 78};
constexpr float kStarSpacing = 90;
constexpr float kStarsY = 100;
constexpr Vec3 kAskAt{0, -5, 0};
constexpr Vec2 kAskSize{480, 96};
constexpr float kAskFontSize = 30;
constexpr Vec2 kButtonSize{220, 88};
constexpr float kButtonX = 122;
constexpr float kButtonY = -150;
}  // namespace

engine::GameObject* BuildRatePanel(engine::GameObject* parent) {
  GameObject* root = panel::Root(std::string(kPanelRate), parent);
  auto* ctr = root->AddComponent<RateCtr>();

  GameObject* body = panel::Body(root, {}, kBodySize);  // slid in from the left at each showing
  ctr->panelContent = body;
  panel::Title(body, "RATE US");
  panel::CloseButton(body, [ctr] { ctr->OnCloseClick(); });
  for (int i = 0; i < kStars; ++i) {
    // Centres the row on x = 0: with five stars, i = 0 gives (0 - 2) * 90 = -180 and i = 4 gives
    // 180.
    const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * kStarSpacing;
    layout::Picture("Star" + std::to_string(i + 1), body, {x, kStarsY, 0}, kStarSize, "star_on");
  }
  panel::Row("TvAsk", body, kAskAt, kAskSize, "Enjoying the puzzles?\nGive us five stars!", kAskFontSize);
  panel::TextButton(
      "btnLater", body, {-kButtonX, kButtonY, 0}, "button_orange", "LATER", [ctr] { ctr->OnLaterClick(); },
      kButtonSize);
  panel::TextButton(
      "btnRate", body, {kButtonX, kButtonY, 0}, "button_green", "RATE", [ctr] { ctr->OnRateClick(); }, kButtonSize);

  root->SetActive(false);
  return root;
}

}  // namespace game
