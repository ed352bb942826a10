/*
 * Builds the end-of-match panel and hands its parts to one ResultCtr on the root, with an ItemCtr
 * for each of the three ranked rows. Only starting states are set here: the rows wait off to the
 * right, and empty target objects mark where they belong. Picture, captions, rows and buttons hang
 * on the root and not on the body, so their coordinates count from the canvas centre and moving
 * the body does not move them. The match panel is built last, beside the root.
 */
#include "game/scenes/ResultPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/scenes/MatchPanel.h"
#include "game/scenes/PanelKit.h"
#include "game/versus/ItemCtr.h"
#include "game/versus/ResultCtr.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kBodyAt{0, -95, 0};
constexpr Vec2 kBodySize{640, 630};
// The status picture stands over the body's top edge; the caption lies on its ribbon.
constexpr Vec3 kStatusAt{0, 330, 0};
constexpr Vec2 kStatusSize{560, 340};
constexpr Vec3 kResultTextAt{0, -90, 0};
constexpr Vec2 kResultTextSize{400, 72};
constexpr float kResultFontSize = 56;
// Column captions over the rows, then the rows, which slide in from beyond the right edge.
constexpr float kCaptionsY = 128;
constexpr float kCaptionFontSize = 20;
// These are the rows' centres. They are 116 apart for rows 104 high, leaving 12 between; the last
// row ends at -244, above the buttons' top edge at -270.
constexpr float kRowTops[3] = {40, -76, -192};
// With a width of 560 the row's left edge is then at 520, which is 145 past the canvas edge at
// 375.
constexpr float kRowStartX = 800;
constexpr Vec2 kRowSize{560, 104};
// Inside a row.
constexpr Vec3 kMedalAt{-236, 0, 0};
constexpr Vec2 kMedalSize{56, 56};
constexpr float kMedalFontSize = 30;
constexpr Vec3 kHeadAt{-164, 0, 0};
constexpr Vec2 kHeadSize{84, 73};
constexpr Vec3 kRobotBadgeAt{-140, -24, 0};
constexpr Vec2 kRobotBadgeSize{40, 40};
constexpr float kNameY = 14;
constexpr float kWinsY = -22;
constexpr float kNameLeft = -116;
// The name box ends at -116 + 215 = 99, 6 short of the pieces box, which starts at 140 - 35 = 105.
constexpr float kNameWidth = 215;
constexpr float kNameFontSize = 30;
constexpr float kWinsFontSize = 22;
constexpr Vec2 kTrophySize{28, 28};
constexpr float kWinsWidth = 80;
constexpr float kPiecesX = 140;
constexpr float kGoldX = 234;
constexpr Vec2 kNumberSize{70, 50};
constexpr float kNumberFontSize = 34;
constexpr Vec2 kCoinSize{40, 40};
constexpr float kCoinOffsetX = -28;
constexpr float kGoldNumberOffsetX = 14;
// The buttons.
constexpr Vec3 kHomeAt{-142, -318, 0};
constexpr Vec3 kNextAt{142, -318, 0};
// Centred at -142 and 142, two buttons of this width leave 20 between them; the panel kit's
// default width of 300 would make them overlap by 16.
constexpr Vec2 kButtonSize{264, 96};
constexpr float kButtonFontSize = 29;

constexpr Color kMedalTints[3] = {Color::Hex(0xffc63a), Color::Hex(0xcfdbe9), Color::Hex(0xeb9f62)};

// Adds the group through which an object and its children can be faded as one, and returns the
// same object so that the call can wrap its creation. No alpha is set here.
GameObject* Faded(GameObject* object) {
  object->AddComponent<engine::CanvasGroup>();
  return object;
}

// Rank must be 1 to 3, since it indexes both the row positions and the medal tints. The texts
// start empty or at "0" and the head without a picture; the returned ItemCtr points at the parts
// that differ from match to match.
ItemCtr* ResultRow(GameObject* root, int rank) {
  const float y = kRowTops[rank - 1];
  engine::Image* background = layout::Box("item" + std::to_string(rank), root, {kRowStartX, y, 0}, kRowSize,
                                          Color::White(), layout::Art("result_row", kRowSize));
  GameObject* row = background->gameObject();
  auto* item = row->AddComponent<ItemCtr>();
  item->background = background;
  // Requested at the same size as the plain row art, so that either fits the background image.
  item->p_chooiced = layout::Art("result_row_me", kRowSize);

  GameObject* medal = layout::Picture("Medal", row, kMedalAt, kMedalSize, "medal", kMedalTints[rank - 1]);
  layout::Label("Rank", medal, {0, 2, 0}, kMedalSize, std::to_string(rank), kMedalFontSize);
  panel::Hexagon("HeadFrame", row, kHeadAt, kHeadSize + Vec2{10, 9}, "notChooiced");
  item->ivHeader = panel::Hexagon("ivHeader", row, kHeadAt, kHeadSize);
  GameObject* badge = layout::Picture("ivRobot", row, kRobotBadgeAt, kRobotBadgeSize, "robot_mark");
  // Starts hidden; the item keeps the badge's image, through whose object it can be shown.
  badge->SetActive(false);
  item->ivRobot = badge->GetComponent<engine::Image>();

  const float nameX = kNameLeft + kNameWidth / 2;
  item->tvName = panel::Row("tvName", row, {nameX, kNameY, 0}, {kNameWidth, 40}, "", kNameFontSize, false);
  item->tvName->SetShrinkToFit(true);  // a long name must not run into the pieces column
  // Matches won, behind a small trophy.
  layout::Picture("Trophy", row, {kNameLeft + kTrophySize.x / 2, kWinsY, 0}, kTrophySize, "trophy");
  // The number starts 6 after the trophy, at -116 + 28 + 6 = -82; Row wants a centre, so half the
  // width is added below.
  const float winsLeft = kNameLeft + kTrophySize.x + 6;
  item->tvFirst =
      panel::Row("tvFirst", row, {winsLeft + kWinsWidth / 2, kWinsY, 0}, {kWinsWidth, 30}, "0", kWinsFontSize, false);

  item->tvFragment = panel::Row("tvFragment", row, {kPiecesX, 0, 0}, kNumberSize, "0", kNumberFontSize);
  layout::Picture("Coin", row, {kGoldX + kCoinOffsetX, 0, 0}, kCoinSize, "coin");
  // Narrower than kNumberSize: centred at 248, a box 50 wide ends at 273, inside the row's edge at
  // 280, where one 70 wide would reach 283.
  item->tvBonus = panel::Row("tvBonus", row, {kGoldX + kGoldNumberOffsetX, 0, 0}, {50, 50}, "0", kNumberFontSize);
  return item;
}

// An empty marker at a row's place on the panel. It shares the row's parent, so their local
// positions can be compared directly. With x at 0, offsets inside a row that has arrived equal
// root offsets, which the captions and the loose coin rely on.
GameObject* Target(std::string name, GameObject* root, int rank) {
  GameObject* target = GameObject::Create(std::move(name), root);
  target->SetLocalPosition({0, kRowTops[rank - 1], 0});
  return target;
}

}  // namespace

GameObject* BuildResultPanel(GameObject* ui, GameObject* goldTarget) {
  GameObject* root = panel::Root(std::string(kPanelResult), ui);
  auto* result = root->AddComponent<ResultCtr>();
  result->goldTarget = goldTarget;
  result->sSuccess = layout::Art("result_victory", kStatusSize);
  result->sFail = layout::Art("result_defeat", kStatusSize);

  panel::Body(root, kBodyAt, kBodySize);
  // Victory is only the starting state. Both status pictures are requested at this one size, so
  // defeat fits the same image, and the caption, as its child, lies at 330 - 90 = 240 on the root.
  engine::Image* status = layout::Box("ivStatus", root, kStatusAt, kStatusSize, Color::White(), result->sSuccess);
  Faded(status->gameObject());
  result->ivStatus = status;
  result->tvResult =
      layout::Label("tvResult", status->gameObject(), kResultTextAt, kResultTextSize, "VICTORY", kResultFontSize);

  // One parent for the three captions lets them fade together. It stands at x = 0, so kPiecesX and
  // kGoldX put the last two over their columns.
  GameObject* captions = Faded(GameObject::Create("tvTop", root));
  captions->SetLocalPosition({0, kCaptionsY, 0});
  panel::Row("Players", captions, {-120, 0, 0}, {220, 34}, "PLAYERS", kCaptionFontSize);
  panel::Row("Pieces", captions, {kPiecesX, 0, 0}, {110, 34}, "PIECES", kCaptionFontSize);
  panel::Row("Gold", captions, {kGoldX, 0, 0}, {100, 34}, "GOLD", kCaptionFontSize);
  result->tvTop = captions;

  result->itemFirst = ResultRow(root, 1);
  result->itemSecond = ResultRow(root, 2);
  result->itemThird = ResultRow(root, 3);
  result->firstTarget = Target("firstTarget", root, 1);
  result->secondTarget = Target("secondTarget", root, 2);
  result->thirdTarget = Target("thirdTarget", root, 3);

  result->btnBack = panel::TextButton(
      "btnBack", root, kHomeAt, "button_blue", "HOME", [result] { result->OnBackClick(); }, kButtonSize);
  Faded(layout::Shortcut(result->btnBack->gameObject(), SDLK_ESCAPE));
  result->btnNext = panel::TextButton(
      std::string(kResultNextButton), root, kNextAt, "button_green", "NEXT MATCH", [result] { result->OnNextClick(); },
      kButtonSize);
  Faded(result->btnNext->gameObject());
  // TextButton gives captions size 36; these buttons leave only 264 - 24 = 240 for the longer
  // "NEXT MATCH", so both get the smaller size.
  for (engine::Button* button : {result->btnBack.get(), result->btnNext.get()})
    button->gameObject()->GetComponentInChildren<engine::Text>()->SetFontSize(kButtonFontSize);

  // The coin rests on the winner's gold and flies from there, over everything on the panel.
  const Vec3 coinAt{kGoldX + kCoinOffsetX, kRowTops[0], 0};
  // The starting point, (206, 40), is an object apart from the coin, so it stays known after the
  // coin has moved.
  GameObject* origin = GameObject::Create("gold_origin", root);
  origin->SetLocalPosition(coinAt);
  result->gold_origin = origin;
  // Created after the rows and buttons, so it comes later among the root's children; creating it
  // earlier would change that order.
  result->gold = Faded(layout::Picture("gold", root, coinAt, kCoinSize, "coin"));

  // Hides this root alone. The match panel goes under ui and not under the root, because a child
  // of an inactive object cannot show.
  root->SetActive(false);
  // The next match is found from here, over the finished board.
  result->panelSearchPK = BuildMatchPanel(ui);
  return root;
}

}  // namespace game
