// Stand-ins for the level scene around the puzzle core: a HUD and tutorial that record the calls
// they get, a cell view template, a board of cell views, and pieces built from masks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Template.h"
#include "engine/ui/PolygonImage.h"
#include "game/app/AppUtil.h"
#include "game/core/GameHelper.h"
#include "game/core/HudHooks.h"
#include "game/core/SquareCtr.h"
#include "tests/game/rules/RulesTestKit.h"

namespace game::testing {

class FakeHud : public engine::Component, public HudHooks {
 public:
  std::vector<std::string> calls;
  int levelAtSuccess = 0;  // the stored level when Success came

  void LightShowOrStop(bool show) override { calls.push_back(show ? "LightShow" : "LightStop"); }
  void StepOne() override { calls.push_back("StepOne"); }
  void StartGuide(int index) override { calls.push_back("StartGuide " + std::to_string(index)); }
  void Success() override {
    calls.push_back("Success");
    levelAtSuccess = engine::Prefs::GetInt(AppUtil::Level, 0);
  }
};

class FakeGuide : public engine::Component, public GuideHooks {
 public:
  int stops = 0;
  std::function<void()> doneBlock;  // of the last call

  void GuideAnimStop(std::function<void()> done) override {
    ++stops;
    doneBlock = std::move(done);
  }
  void StartGuide(int) override {}
  SquareCtr* GetCurrentGuide(int) const override { return nullptr; }
  void EndHandFade() override {}
};

// The cell view as the layout builds it: 22 x 19 at scale 1, a six-sided picture control.
inline engine::Template HexView() {
  return engine::Template("Hex", [](engine::GameObject& root) {
    root.SetSize({AppUtil::ItemOneWidth, AppUtil::ItemOneHeight});
    root.AddComponent<engine::PolygonImage>()->sides = 6;
  });
}

// The board panel's size in layout units.
inline constexpr engine::Rect kBoardRect{-280, -220, 560, 440};

struct TestLevel {
  engine::GameObject* ui = nullptr;
  engine::GameObject* mainPanel = nullptr;
  engine::GameObject* itemPanel = nullptr;
  FakeHud* hud = nullptr;
  FakeGuide* guide = nullptr;
};

// "UI" with the HUD, its board panel "mainPanel" (centred on the origin) holding one cell view per
// board cell at the cell centres (hidden where out of play), and the tray "itemPanel". The board
// model gets the HUD and the cell views.
inline TestLevel BuildLevel() {
  GameHelper& helper = GameHelper::Instance();
  TestLevel level;
  level.ui = engine::GameObject::Create("UI");
  level.hud = level.ui->AddComponent<FakeHud>();
  level.mainPanel = engine::GameObject::Create("mainPanel", level.ui);
  level.mainPanel->SetSize({kBoardRect.width, kBoardRect.height});
  level.guide = level.mainPanel->AddComponent<FakeGuide>();
  level.itemPanel = engine::GameObject::Create("itemPanel", level.ui);
  helper.UI = level.ui;
  const Grid& board = helper.board.cells();
  helper.blocks.assign(static_cast<size_t>(board.rows()),
                       std::vector<engine::Ref<engine::GameObject>>(static_cast<size_t>(board.cols())));
  for (int i = 0; i < board.rows(); ++i) {
    for (int j = 0; j < board.cols(); ++j) {
      auto* view = engine::GameObject::Create("cell", level.mainPanel);
      view->SetLocalPosition(GameHelper::BoardCellCenter(i, j, board.rows(), board.cols()));
      if (board(i, j) == 0) view->SetActive(false);
      helper.blocks[static_cast<size_t>(i)][static_cast<size_t>(j)] = view;
    }
  }
  return level;
}

// A piece object under parent at position, with its sound player and three sounds named after
// their fields, and its cell views built from mask.
inline SquareCtr* MakePiece(engine::GameObject* parent, const Grid& mask, engine::Vec3 position, int type = 1) {
  auto* object = engine::GameObject::Create("Square", parent);
  object->SetPosition(position);
  object->AddComponent<engine::AudioSource>();
  auto* piece = object->AddComponent<SquareCtr>();
  piece->PieceRemoved = engine::AudioClip::CreateSilent("PieceRemoved", 0.1f);
  piece->PiecePlaced = engine::AudioClip::CreateSilent("PiecePlaced", 0.1f);
  piece->PieceFlying = engine::AudioClip::CreateSilent("PieceFlying", 0.1f);
  piece->Hex = HexView();
  piece->initSquare(mask, nullptr, kBoardRect, type);
  piece->SetOffset();
  return piece;
}

// Moves the piece so that its first cell's centre lies on point.
inline void MoveFirstCellTo(SquareCtr& piece, engine::Vec3 point) {
  engine::GameObject* object = piece.gameObject();
  const engine::Vec3 shift = point - piece.FirstBlock->position();
  object->SetPosition(object->position() + engine::Vec3{shift.x, shift.y, 0});
}

inline engine::Vec3 CellCentre(CellXY cell) {
  return GameHelper::Instance().blocks[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)]->position();
}

}  // namespace game::testing
