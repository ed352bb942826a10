/*
 * Builds the complete panel as a tree of objects and hands the parts to the CompleteCtr on its
 * root, which gets the button clicks for double and next. What is to appear later starts hidden in
 * one of two ways: title, slots and stars are inactive, while the two faded buttons and the flying
 * coin are active but fully transparent. Creation order counts, because later siblings are drawn
 * over earlier ones.
 */
#include "game/scenes/CompletePanel.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/app/AppUtil.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/level/UICtr.h"
#include "game/scenes/PanelKit.h"
#include "game/solo/CompleteCtr.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The body sits over the cleared tray and bar, so the solved picture stays in view above it.
constexpr Vec3 kBodyAt{0, -335, 0};
constexpr Vec2 kBodySize{640, 580};
// Star slots in an arc; the stars rise into them from the reward row.
constexpr Vec3 kSlotAt[3] = {{-165, 95, 0}, {0, 125, 0}, {165, 95, 0}};
constexpr Vec2 kSlotSize{140, 140};
constexpr Vec2 kMiddleSlotSize{160, 160};
constexpr Vec3 kStarStart{0, -20, 0};
constexpr Vec3 kRewardCoinAt{-42, -35, 0};
constexpr Vec2 kRewardCoinSize{70, 70};
constexpr Vec3 kRewardLabelAt{38, -35, 0};
constexpr Vec2 kRewardLabelSize{110, 70};
constexpr float kRewardFontSize = 50;
// Back (round), double and next in one row.
constexpr Vec3 kBackAt{-232, -180, 0};
constexpr Vec2 kBackSize{104, 104};
constexpr Vec3 kDoubleAt{-38, -180, 0};
constexpr Vec3 kNextAt{180, -180, 0};
// Double and next are 218 apart, so a width of 210 leaves a gap of 8; beyond 218 they would
// overlap.
constexpr Vec2 kButtonSize{210, 100};

// Index 1 is the middle slot, the larger and higher one. Slots and stars both take their size from
// here, so a star covers its slot exactly once it has arrived.
constexpr Vec2 SlotSize(int k) { return k == 1 ? kMiddleSlotSize : kSlotSize; }

GameObject* Star(std::string name, GameObject* body, Vec3 at, Vec2 size, std::string_view art) {
  GameObject* star = layout::Picture(std::move(name), body, at, size, art);
  star->SetActive(false);
  return star;
}

// A button that starts invisible; the panel fades it in with its caption.
engine::Button* Faded(engine::Button* button) {
  button->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  // Transparency only hides the button; this keeps it from being pressed while nobody can see it.
  button->SetInteractable(false);
  return button;
}

}  // namespace

GameObject* BuildCompletePanel(GameObject* ui, GameObject* goldTarget, GameObject* ratePanel) {
  GameObject* root = panel::RootOverBoard(std::string(kPanelComplete), ui);
  root->AddComponent<engine::AudioSource>();
  auto* complete = root->AddComponent<CompleteCtr>();
  complete->addGold = engine::AudioClip::Load("sounds/gold");
  complete->ComStar = engine::AudioClip::Load("sounds/star");
  complete->goldTarget = goldTarget;
  complete->PanelRate = ratePanel;

  GameObject* body = panel::Body(root, kBodyAt, kBodySize);
  // Title hands back an inner component, so the parent of its object is kept: switching that off
  // hides the caption together with what holds it.
  complete->ivTop = panel::Title(body, "WELL DONE!")->gameObject()->parent();
  complete->ivTop->SetActive(false);

  // Looked up once and captured by value. If ui has no UICtr, the back button is still built but
  // does nothing.
  UICtr* hud = ui->GetComponent<UICtr>();
  GameObject* back = layout::IconButton("btnBack", body, kBackAt, "btn_back", [hud] {
    if (hud) hud->OnBackClick();
  });
  back->SetSize(kBackSize);
  layout::Shortcut(back, SDLK_ESCAPE);
  complete->btnBack = back->GetComponent<engine::Button>();

  // This coin stays in the reward row; the separate "gold" built last starts at the same place and
  // size, so it seems to lift off from here.
  complete->gold_origin = layout::Picture("gold_origin", body, kRewardCoinAt, kRewardCoinSize, "coin");
  complete->tvReward = panel::Row("TvReward", body, kRewardLabelAt, kRewardLabelSize,
                                  CompleteCtr::RewardCaption(AppUtil::CompleteSuccess), kRewardFontSize);
  // The stars rise from the reward row, over it.
  GameObject* slots[3];
  // All three stars start at one point in the middle, not at their slots, and are built in a
  // second loop so that they come after every slot in the drawing order.
  GameObject* stars[3];
  for (int k = 0; k < 3; ++k)
    slots[k] = Star("iv" + std::to_string(k + 1) + "bg", body, kSlotAt[k], SlotSize(k), "star_off");
  for (int k = 0; k < 3; ++k) stars[k] = Star("iv" + std::to_string(k + 1), body, kStarStart, SlotSize(k), "star_on");
  complete->iv1bg = slots[0];
  complete->iv2bg = slots[1];
  complete->iv3bg = slots[2];
  complete->iv1 = stars[0];
  complete->iv2 = stars[1];
  complete->iv3 = stars[2];

  complete->btnDouble = Faded(panel::VideoButton(
      "btnDouble", body, kDoubleAt, "x2", [complete] { complete->OnDoubleClick(); }, kButtonSize));
  complete->btnNext = Faded(panel::TextButton(
      std::string(kCompleteNextButton), body, kNextAt, "button_green", "NEXT", [complete] { complete->OnNextClick(); },
      kButtonSize));
  // The flying coin is drawn over everything else on the panel.
  GameObject* gold = layout::Picture("gold", body, kRewardCoinAt, kRewardCoinSize, "coin");
  // Hidden by alpha rather than by SetActive, so the coin can be faded in through its group.
  gold->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  complete->gold = gold;

  // Switched off last, when the controller holds all its parts.
  root->SetActive(false);
  return root;
}

}  // namespace game
