#include "game/scenes/MatchPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/scenes/PanelKit.h"
#include "game/versus/ItemSearchHead.h"
#include "game/versus/PanelSearchPKCtr.h"
#include "game/versus/RoomCode.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kBodyAt{0, 0, 0};
constexpr Vec2 kBodySize{640, 880};  // room below the caption for the line of rules
// The player at the top, the "vs" badge, the two rivals side by side below with the magnifier
// circling between and over them.
constexpr Vec3 kPlayerAt{0, 222, 0};
constexpr Vec3 kVsAt{0, 18, 0};
constexpr Vec2 kVsSize{160, 120};
constexpr Vec3 kRival1At{-150, -165, 0};
constexpr Vec3 kRival2At{150, -165, 0};
constexpr Vec3 kMagnifierAt{0, -150, 0};
constexpr Vec2 kMagnifierSize{110, 110};
// What a versus match is, for a player who has never raced.
constexpr Vec3 kRulesAt{0, -322, 0};
constexpr float kRulesFontSize = 22;
constexpr std::string_view kRules = "Solve two pictures before your rivals!";
// Two lines under it, for a server's sentence.
constexpr Vec3 kCaptionAt{0, -370, 0};
constexpr Vec2 kCaptionSize{560, 64};
constexpr float kCaptionFontSize = 24;
// One slot: a hexagonal frame, the head inside it, the spinner while empty, the name below.
constexpr Vec2 kFrameSize{188, 163};
constexpr Vec2 kHeadSize{164, 142};
constexpr Vec2 kSpinnerSize{86, 86};
constexpr Vec3 kNameAt{0, -112, 0};
constexpr Vec2 kNameSize{260, 48};
constexpr float kNameFontSize = 32;
// The room controls under the body: two offers side by side, or the code field with its button,
// or the host's START.
constexpr float kRoomRowY = -500;
constexpr Vec2 kOfferSize{350, 96};
constexpr float kOfferX = 180;
constexpr Vec2 kCodeFieldSize{300, 88};
constexpr float kCodeFieldX = -95;
constexpr Vec2 kJoinSize{190, 96};
constexpr float kJoinX = 170;
constexpr Vec2 kStartSize{300, 100};

ItemSearchHead* Slot(std::string name, GameObject* body, Vec3 at, std::string_view frameArt) {
  GameObject* slot = GameObject::Create(std::move(name), body);
  slot->SetLocalPosition(at);
  slot->SetSize(kFrameSize);
  auto* item = slot->AddComponent<ItemSearchHead>();
  panel::Hexagon("Frame", slot, {}, kFrameSize, frameArt);
  item->imgHead = panel::Hexagon("imgHead", slot, {}, kHeadSize);
  item->imgLoad = layout::Picture("imgLoad", slot, {}, kSpinnerSize, "spinner");
  item->tvName =
      panel::Row("tvName", slot, kNameAt, kNameSize, std::string(ItemSearchHead::kSearchingName), kNameFontSize);
  // The rivals' names are 260 wide with centres 300 apart, so only 40 units separate them; a long
  // name has to shrink.
  item->tvName->SetShrinkToFit(true);
  return item;
}

void BuildRoomControls(GameObject* root, PanelSearchPKCtr& search) {
  GameObject* offers = GameObject::Create("RoomOffers", root);
  offers->SetLocalPosition({0, kRoomRowY, 0});
  for (engine::Button* offer : {panel::TextButton(
                                    "btnCreateRoom", offers, {-kOfferX, 0, 0}, "button_green", "CREATE A ROOM",
                                    [&search] { search.OnClickCreateRoom(); }, kOfferSize),
                                panel::TextButton(
                                    "btnJoinRoom", offers, {kOfferX, 0, 0}, "button_blue", "JOIN A ROOM",
                                    [&search] { search.OnClickJoinRoom(); }, kOfferSize)})
    if (auto* caption = offer->gameObject()->GetComponentInChildren<engine::Text>()) caption->SetShrinkToFit(true);
  search.roomOffers = offers;

  GameObject* join = GameObject::Create("RoomJoin", root);
  join->SetLocalPosition({0, kRoomRowY, 0});
  engine::InputField* code =
      panel::Field("inputRoomCode", join, {kCodeFieldX, 0, 0}, kCodeFieldSize, "Room code", RoomCode::kLength);
  // Enter in the field joins, as the button does.
  code->onEndEdit.AddListener([&search](const std::string&) { search.OnClickJoin(); });
  search.inputRoomCode = code;
  panel::TextButton(
      "btnJoin", join, {kJoinX, 0, 0}, "button_green", "JOIN", [&search] { search.OnClickJoin(); }, kJoinSize);
  search.roomJoin = join;

  search.btnStart = panel::TextButton(
      std::string(kSearchStartButton), root, {0, kRoomRowY, 0}, "button_orange", "START",
      [&search] { search.OnClickStart(); }, kStartSize);
}

}  // namespace

GameObject* BuildMatchPanel(GameObject* parent) {
  GameObject* root = panel::Root(std::string(kPanelSearchPK), parent);
  auto* search = root->AddComponent<PanelSearchPKCtr>();
  GameObject* body = panel::Body(root, kBodyAt, kBodySize);
  panel::Title(body, "FINDING RIVALS");
  panel::CloseButton(body, [search] { search->OnClickColse(); });

  search->my = Slot("my", body, kPlayerAt, "chooiced");
  layout::Picture("Vs", body, kVsAt, kVsSize, "vs");
  search->other = Slot("other", body, kRival1At, "notChooiced");
  search->other1 = Slot("other1", body, kRival2At, "notChooiced");
  search->magnifier = layout::Picture("magnifier", body, kMagnifierAt, kMagnifierSize, "magnifier");
  panel::Row("Rules", body, kRulesAt, {600, 30}, std::string(kRules), kRulesFontSize);
  search->tvCaption =
      panel::Row("Caption", body, kCaptionAt, kCaptionSize, "Looking for two rivals...", kCaptionFontSize);
  // A server's sentence wraps onto the second line.
  BuildRoomControls(root, *search);
  root->SetActive(false);
  return root;
}

}  // namespace game
