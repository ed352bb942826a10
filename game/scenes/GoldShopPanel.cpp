/*
 * Builds the shop as a hidden root carrying GoldCtr, then fills its body with the offer and wires
 * the buttons to that controller. The controller gets three objects from here: the target passed
 * in by the scene, a fixed origin marker and the coin stack. Sibling order matters, because later
 * children are drawn over earlier ones.
 */
#include "game/scenes/GoldShopPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/home/GoldCtr.h"
#include "game/scenes/PanelKit.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kBodySize{560, 540};
constexpr Vec3 kSubtitleAt{0, 128, 0};
constexpr Vec2 kSubtitleSize{480, 60};
// The offer: a glowing coin stack with its "+10" beside it, the video button below.
constexpr Vec3 kGlowAt{-70, -10, 0};
constexpr Vec2 kGlowSize{260, 210};
constexpr Vec3 kCoinsAt{-70, -10, 0};
constexpr Vec2 kCoinsSize{150, 130};
constexpr Vec2 kCoinSize{72, 72};
// Centres of the 72-wide coins within the stack. They cover x -70 to 70 and y -62 to 64, which
// just fits kCoinsSize; the last coin lies on top.
constexpr Vec3 kStackedCoins[] = {{-34, -26, 0}, {34, -26, 0}, {0, -8, 0}, {0, 28, 0}};
constexpr Vec3 kAmountAt{90, -10, 0};
constexpr Vec2 kAmountSize{180, 90};
constexpr float kAmountFontSize = 64;
constexpr engine::Color kAmountColour = engine::Color::Hex(0xffb224);
constexpr Vec3 kWatchAt{0, -168, 0};

// The coins that fly: one object, faded as a whole through its group.
GameObject* BuildCoinStack(GameObject* body) {
  GameObject* stack = GameObject::Create("Gold_10", body);
  stack->SetLocalPosition(kCoinsAt);
  stack->SetSize(kCoinsSize);
  // The stack lies above the whole body, so it would otherwise take pointer presses meant for the
  // buttons beneath it.
  stack->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  int coin = 0;
  // The counter is raised before use, so the names run from coin1 to coin4.
  for (const Vec3& at : kStackedCoins) layout::Picture("coin" + std::to_string(++coin), stack, at, kCoinSize, "coin");
  return stack;
}

}  // namespace

engine::GameObject* BuildGoldShopPanel(engine::GameObject* parent, engine::GameObject* goldTarget) {
  GameObject* root = panel::Root(std::string(kPanelGold), parent);
  root->SetActive(false);
  auto* shop = root->AddComponent<GoldCtr>();
  shop->GoldTarget = goldTarget;

  GameObject* body = panel::Body(root, {}, kBodySize);
  panel::Title(body, "GOLD SHOP");
  panel::CloseButton(body, [shop] { shop->OnCloseClick(); });
  panel::Row("TvSubtitle", body, kSubtitleAt, kSubtitleSize, "Watch a short video for free gold!");

  layout::Picture("Glow", body, kGlowAt, kGlowSize, "light");
  GameObject* origin = GameObject::Create("Origin_Gold_10", body);
  // Same parent and same local position as the stack, so the marker still holds the starting place
  // once the stack has moved.
  origin->SetLocalPosition(kCoinsAt);
  shop->Origin_Gold_10 = origin;
  layout::Label("TvAmount", body, kAmountAt, kAmountSize, "+10", kAmountFontSize, kAmountColour);
  panel::VideoButton("btWatch", body, kWatchAt, "WATCH", [shop] { shop->OnVideoAddClick(); });
  // Last, so the coins fly over everything else on the panel.
  shop->Gold_10 = BuildCoinStack(body);
  return root;
}

}  // namespace game
