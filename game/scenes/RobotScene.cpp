#include "game/scenes/RobotScene.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/level/UICtr.h"
#include "game/scenes/LevelSceneKit.h"
#include "game/scenes/ResultPanel.h"
#include "game/versus/PlayerCtr.h"
#include "game/versus/ReadyGOCtr.h"
#include "game/versus/RobotMainCtr.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCanvasSize{750, 1334};
// The board sits a little higher than in the solo scene, to leave a strip for the status rows
// between the board and the tray.
constexpr level_scene::BoardMarkers kMarkers{590, 40};
constexpr Vec3 kTrayAt{0, -285, 0};

// The status rows, side by side: the rank slots from the leader's on the left.
constexpr float kRowsY = -16;
constexpr std::array<float, 3> kRowSlotsX{-248, 0, 248};
constexpr Vec2 kRowSize{236, 128};
constexpr Vec3 kHeadAt{-74, 20, 0};
constexpr Vec2 kHeadFrameSize{80, 80};
constexpr Vec2 kHeadSize{64, 64};
constexpr Vec3 kCrownAt{-74, 68, 0};
constexpr Vec2 kCrownSize{56, 42};
// On the head's lower right, where it hides least of the face.
constexpr Vec3 kRobotBadgeAt{-44, -10, 0};
constexpr Vec2 kRobotBadgeSize{44, 44};
constexpr Vec3 kNameAt{36, 30, 0};
constexpr Vec2 kNameSize{140, 34};
constexpr float kNameFontSize = 22;
constexpr std::array<float, 2> kRoundMarksX{12, 60};
constexpr float kRoundMarksY = -2;
constexpr Vec2 kRoundMarkSize{36, 36};
constexpr float kPieceMarksY = -37;
constexpr float kPieceMarkFirstX = -94.5f;
constexpr float kPieceMarkStep = 27;
constexpr Vec2 kPieceMarkSize{26, 23};
const Color kNameColour{0.12f, 0.18f, 0.34f, 1};
// The short message of a lost connection, over the top of the board.
constexpr float kNoticeY = 540;
constexpr Vec2 kNoticeSize{600, 44};
constexpr float kNoticeFontSize = 30;

// The intro: the round banner slides in from the right over the board and leaves to the left;
// the two halves of "GO" come in from the sides under it and go back.
constexpr float kBannerY = 330;
constexpr Vec2 kBannerSize{520, 160};
// Less half the banner's width, 820 - 260 = 560, which is clear of the canvas edge at 375.
constexpr float kBannerOffX = 820;
constexpr float kGoY = 150;
constexpr Vec2 kGoPieceSize{150, 150};
// Centres at -72 and 72 lie 144 apart while each half is 150 wide, so the pictures overlap by 6
// where they meet.
constexpr float kGoMetX = 72;
constexpr float kGoOffX = 560;

GameObject* Marker(std::string name, GameObject* parent, Vec3 at) {
  GameObject* marker = GameObject::Create(std::move(name), parent);
  marker->SetLocalPosition(at);
  return marker;
}

GameObject* BuildStatusRow(std::string name, GameObject* parent, float slotX, std::string_view card) {
  GameObject* row = layout::Picture(std::move(name), parent, {slotX, 0, 0}, kRowSize, card);
  auto* status = row->AddComponent<PlayerCtr>();
  status->cpNormal = layout::Art("round_mark_off", kRoundMarkSize);
  status->cpChecked = layout::Art("round_mark_on", kRoundMarkSize);
  status->stepNormal = layout::Art("piece_mark_off", kPieceMarkSize);
  status->stepGreen = layout::Art("piece_mark_green", kPieceMarkSize);
  status->stepYellow = layout::Art("piece_mark_yellow", kPieceMarkSize);

  layout::Picture("HeadFrame", row, kHeadAt, kHeadFrameSize, "head_frame");
  GameObject* head = GameObject::Create("ivHeader", row);
  head->SetLocalPosition(kHeadAt);
  head->SetSize(kHeadSize);
  auto* picture = head->AddComponent<engine::PolygonImage>();
  picture->sides = 48;
  status->ivHeader = picture;
  status->ivKing = layout::Picture("ivKing", row, kCrownAt, kCrownSize, "crown")->GetComponent<engine::Image>();
  GameObject* badge = layout::Picture("ivRobot", row, kRobotBadgeAt, kRobotBadgeSize, "robot_mark");
  badge->SetActive(false);
  status->ivRobot = badge->GetComponent<engine::Image>();
  engine::Text* label = layout::Label("tvName", row, kNameAt, kNameSize, "", kNameFontSize, kNameColour);
  label->SetShadow({1, 1, 1, 0.6f}, {0, -1});
  label->SetShrinkToFit(true);  // robot names run up to 13 letters
  status->tvName = label;

  const std::array<std::string, 2> roundNames{"ivCPOne", "ivCPTwo"};
  std::array<engine::Image*, 2> rounds{};
  for (size_t k = 0; k < rounds.size(); ++k)
    rounds[k] =
        layout::Box(roundNames[k], row, {kRoundMarksX[k], kRoundMarksY, 0}, kRoundMarkSize, {}, status->cpNormal);
  status->ivCPOne = rounds[0];
  status->ivCPTwo = rounds[1];
  for (size_t k = 0; k < status->ivStep.size(); ++k) {
    const Vec3 at{kPieceMarkFirstX + kPieceMarkStep * static_cast<float>(k), kPieceMarksY, 0};
    status->ivStep[k] = layout::Box("ivStep" + std::to_string(k + 1), row, at, kPieceMarkSize, {}, status->stepNormal);
  }
  return row;
}

// Lays the intro out at its start positions and gives ReadyGOCtr the markers for its moves. The
// banner goes from x = 820 to 0 and on to -820; the halves go from -560 and 560 to -72 and 72 and
// back. Markers and moving pictures share one parent, so their local positions can be compared
// directly.
GameObject* BuildIntro(GameObject* ui) {
  GameObject* panel = GameObject::Create("PanelReady", ui);
  panel->SetSize(kCanvasSize);
  auto* intro = panel->AddComponent<ReadyGOCtr>();
  intro->RoundOne = layout::Art("banner_round1", kBannerSize);
  intro->RoundTwo = layout::Art("banner_round2", kBannerSize);
  intro->goTarget1 = Marker("goTarget1", panel, {0, kBannerY, 0});
  intro->goTarget2 = Marker("goTarget2", panel, {-kBannerOffX, kBannerY, 0});
  intro->left1Target = Marker("left1Target", panel, {-kGoMetX, kGoY, 0});
  intro->right1Target = Marker("right1Target", panel, {kGoMetX, kGoY, 0});
  intro->left2Target = Marker("left2Target", panel, {-kGoOffX, kGoY, 0});
  intro->right2Target = Marker("right2Target", panel, {kGoOffX, kGoY, 0});
  intro->leftBorn = layout::Picture("leftBorn", panel, {-kGoOffX, kGoY, 0}, kGoPieceSize, "go_left");
  intro->rightBorn = layout::Picture("rightBorn", panel, {kGoOffX, kGoY, 0}, kGoPieceSize, "go_right");
  intro->go = layout::Box("go", panel, {kBannerOffX, kBannerY, 0}, kBannerSize, {}, intro->RoundOne);
  panel->SetActive(false);
  return panel;
}

void BuildRaceViews(GameObject* ui, RobotMainCtr& race) {
  GameObject* rows = GameObject::Create("StatusRows", ui);
  rows->SetLocalPosition({0, kRowsY, 0});
  // Drawn in reverse rank order, so the leader's row lies on top when rows pass each other.
  race.robot2 = BuildStatusRow("robot2", rows, kRowSlotsX[2], "status_row");
  race.robot1 = BuildStatusRow("robot1", rows, kRowSlotsX[1], "status_row");
  race.player = BuildStatusRow("player", rows, kRowSlotsX[0], "status_row_me");

  engine::Image* flash = layout::Box("playerFlash", ui, {}, kCanvasSize, {}, layout::Art("warning_flash", kCanvasSize));
  flash->SetAlpha(0);
  flash->gameObject()->AddComponent<engine::ScreenFill>();  // the window's edges redden, however wide
  race.playerFlash = flash;
  race.PanelReady = BuildIntro(ui);
  engine::Text* notice = layout::Label("tvNotice", ui, {0, kNoticeY, 0}, kNoticeSize, "", kNoticeFontSize, kNameColour);
  notice->SetShadow({1, 1, 1, 0.8f}, {0, -1});
  notice->SetShrinkToFit(true);
  notice->gameObject()->SetActive(false);
  race.tvNotice = notice;
}

}  // namespace

void BuildRobotScene() {
  const level_scene::Hud hud = level_scene::BuildHud(level_scene::TopBadge::Versus);
  GameObject* panel = level_scene::BuildBoardPanel(hud.ui, hud.hud, kMarkers, level_scene::BoardBackdrop::BesidePanel);
  auto* race = panel->AddComponent<RobotMainCtr>();
  level_scene::SetBoardArt(*race, hud.ui);
  level_scene::BuildTray(hud.ui, hud.hud, kTrayAt);
  level_scene::BuildBottomBar(hud.ui, hud.hud);
  level_scene::BuildShareButton(hud.ui, hud.hud);
  BuildRaceViews(hud.ui, *race);

  // The solo level's complete panel has no place in a match; the HUD still finds one by name.
  GameObject::Create(std::string(kPanelComplete), hud.ui)->SetActive(false);
  // The gold flies to the coin inside the HUD's gold pill, which therefore has to keep a child of
  // this name.
  BuildResultPanel(hud.ui, hud.goldPill->FindChild("coin"));
  level_scene::BuildShopAndSettings(hud);
}

}  // namespace game
