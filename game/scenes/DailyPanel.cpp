#include "game/scenes/DailyPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/home/DailyCtr.h"
#include "game/home/DailyItemCtr.h"
#include "game/scenes/PanelKit.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kBodyY = -10;
constexpr Vec3 kSubtitleAt{0, 282, 0};
constexpr Vec2 kSubtitleSize{540, 60};
// Seven days: four tiles on the first row, three on the second.
constexpr int kDays = DailyCtr::kDays;
constexpr int kTilesOnFirstRow = 4;
constexpr Vec2 kTileSize{130, 156};
constexpr float kTileGap = 14;
constexpr float kFirstRowY = 152;
constexpr float kSecondRowY = -28;
// Inside a tile: the caption on its coloured head, the coin on the light spot, the amount below.
constexpr Vec3 kTileNameAt{0, 57, 0};
constexpr Vec2 kTileNameSize{120, 34};
constexpr Vec3 kTileCoinAt{0, -2, 0};
constexpr Vec2 kTileCoinSize{62, 62};
constexpr Vec3 kTileCheckAt{32, -22, 0};
constexpr Vec2 kTileCheckSize{50, 50};
constexpr Vec3 kTileAmountAt{0, -52, 0};
constexpr Vec2 kTileAmountSize{96, 36};
constexpr float kTileFontSize = 26;
constexpr Vec3 kClaimAt{-140, -200, 0};
constexpr Vec3 kDoubleAt{140, -200, 0};
constexpr Vec2 kClaimSize{250, 96};
constexpr Vec3 kHintAt{0, -300, 0};
constexpr Vec2 kHintSize{580, 50};
constexpr float kHintFontSize = 24;
// Open days in white, claimed ones in gold; both read on the tile's head and on its pill.
constexpr Color kOpenDay = Color::White();
constexpr Color kClaimedDay = Color::Hex(0xffd34d);

Vec3 TileAt(int dayIndex) {
  const bool firstRow = dayIndex < kTilesOnFirstRow;
  const int onRow = firstRow ? kTilesOnFirstRow : kDays - kTilesOnFirstRow;
  const int column = firstRow ? dayIndex : dayIndex - kTilesOnFirstRow;
  const float step = kTileSize.x + kTileGap;
  return {(static_cast<float>(column) - static_cast<float>(onRow - 1) / 2) * step, firstRow ? kFirstRowY : kSecondRowY,
          0};
}

DailyItemCtr* BuildTile(GameObject* body, int dayIndex) {
  GameObject* tile =
      layout::Picture("Day" + std::to_string(dayIndex + 1), body, TileAt(dayIndex), kTileSize, "calendar_tile");
  auto* item = tile->AddComponent<DailyItemCtr>();
  item->dayNum = dayIndex;
  item->signedColor = kClaimedDay;
  item->unSignedColor = kOpenDay;
  item->tvName = layout::Label("TvName", tile, kTileNameAt, kTileNameSize, "Day " + std::to_string(dayIndex + 1),
                               kTileFontSize, kOpenDay);
  item->goldIcon = layout::Picture("IconGold", tile, kTileCoinAt, kTileCoinSize, "coin");
  GameObject* pill = layout::Picture("Amount", tile, kTileAmountAt, kTileAmountSize, "gold_pill");
  item->tvGold = layout::Label("TvGold", pill, {}, kTileAmountSize, std::to_string(DailyCtr::DayGold(dayIndex)),
                               kTileFontSize, kOpenDay);
  item->trueIcon = layout::Picture("IconTrue", tile, kTileCheckAt, kTileCheckSize, "check");
  item->trueIcon->SetActive(false);
  return item;
}

}  // namespace

engine::GameObject* BuildDailyPanel(engine::GameObject* parent, engine::GameObject* goldTarget) {
  GameObject* root = panel::Root(std::string(kPanelDaily), parent);
  root->SetActive(false);  // before the controller comes, so it sees its first showing as one
  auto* daily = root->AddComponent<DailyCtr>();
  daily->toGold = goldTarget;

  // The content waits off screen to the left, so the first showing slides in like every other.
  GameObject* body = panel::Body(root, {DailyCtr::kHiddenX, kBodyY, 0}, panel::kLargeBody);
  daily->panelContent = body;
  panel::Title(body, "DAILY REWARD");
  panel::CloseButton(body, [daily] { daily->OnClickClose(); });
  daily->tvSubtitle = panel::Row("TvSubtitle", body, kSubtitleAt, kSubtitleSize, "Come back every day for more gold!");
  for (int day = 0; day < kDays; ++day) daily->dailyItems.emplace_back(BuildTile(body, day));

  panel::TextButton(
      "btClaim", body, kClaimAt, "button_green", "CLAIM", [daily] { daily->OnClickClaim(); }, kClaimSize);
  engine::Button* twice = panel::VideoButton(
      "btDouble", body, kDoubleAt, "x2", [daily] { daily->OnClickDoubleClaim(); }, kClaimSize);
  twice->SetInteractable(false);  // until a video is ready
  daily->btDouble = twice;
  panel::Row("TvHint", body, kHintAt, kHintSize, "x2: watch a short video for double gold", kHintFontSize);
  return root;
}

}  // namespace game
