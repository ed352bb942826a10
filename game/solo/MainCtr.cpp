#include "game/solo/MainCtr.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/Resources.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/GameHelper.h"
#include "game/core/LevelPartition.h"
#include "game/core/SquareCtr.h"
#include "game/solo/TrayLayout.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

void ShowCellImage(GameObject* view, const engine::Sprite& sprite) {
  if (!view) return;
  if (auto* image = view->GetComponent<engine::PolygonImage>()) image->SetSprite(sprite);
}

}  // namespace

void MainCtr::Awake() {
  if (Handle) engine::DOFade(Handle.get(), 0, 0.01f);
}

void MainCtr::Start() {
  PreData();
  UI = GameObject::Find(kUI);
  BtnShare = UI ? UI->FindChild(kBtnShare) : nullptr;
  if (AppUtil::ShowGuide())
    StartGuidePre();
  else
    StartNormal();
}

void MainCtr::PreData() {
  int n = engine::Prefs::GetInt(AppUtil::Level, 1) % 100;
  if (n <= 0) n += 100;  // 0 reads as 100; a negative stored level still names a real picture
  const GameHelper& helper = GameHelper::Instance();
  if (!AppUtil::ShowGuide() && !helper.imgs.empty()) {
    texture2d = engine::Resources::LoadPicture(helper.imgs[static_cast<size_t>(n) % helper.imgs.size()]);
    return;
  }
  texture2d = engine::Resources::LoadPicture("level/level" + std::to_string(n));
}

Grid MainCtr::BuildBoard() {
  width = AppUtil::GetItemWidth();
  height = AppUtil::GetItemHeight();
  if (Top && Bottom) {
    const float t = Top->position().y;
    const float b = Bottom->position().y;
    Vec3 p = gameObject()->position();
    p.y = (b + 5) + ((t - 49) - (b + 5)) / 2;
    gameObject()->SetPosition(p);
  }
  boardRect_ = gameObject()->rect();
  GameHelper& helper = GameHelper::Instance();
  Grid board = helper.CopyDatas();
  helper.blocks.assign(static_cast<size_t>(board.rows()),
                       std::vector<engine::Ref<GameObject>>(static_cast<size_t>(board.cols())));
  CreateItemView(3);
  CreateItemView(2);
  CreateItemView(1);
  return board;
}

void MainCtr::CreateItemView(int type) {
  GameHelper& helper = GameHelper::Instance();
  const Grid board = helper.CopyDatas();
  for (int i = 0; i < board.rows(); ++i) {
    for (int j = 0; j < board.cols(); ++j) {
      if (board(i, j) == 1) {
        GameObject* view = Hex.Instantiate(gameObject());
        if (!view) continue;
        view->SetLocalPosition(GameHelper::BoardCellCenter(i, j, board.rows(), board.cols()));
        if (type == 3) {
          ShowCellImage(view, borderSpriteBlack);
          view->SetLocalScale(AppUtil::GetHexScale(1.2f));
        } else if (type == 2) {
          ShowCellImage(view, borderSprite);
          view->SetLocalScale(AppUtil::GetHexScale(1.14f));
        } else {
          helper.blocks[static_cast<size_t>(i)][static_cast<size_t>(j)] = view;
          view->SetLocalScale(AppUtil::GetHexScale(1));
        }
        if (!AppUtil::ShowGuide() && BtnShare) BtnShare->SetPosition(view->position());
      } else if (type == 1) {
        GameObject* view = Hex.Instantiate(nullptr);
        if (!view) continue;
        helper.blocks[static_cast<size_t>(i)][static_cast<size_t>(j)] = view;
        view->SetActive(false);
      }
    }
  }
}

SquareCtr* MainCtr::CreatePiece(GameObject* tray, const Grid& mask, int type, Vec2 size, Vec3 trayPosition) {
  GameObject* object = Square.Instantiate(tray);
  if (!object) return nullptr;
  auto* piece = object->GetComponent<SquareCtr>();
  if (!piece) return nullptr;
  piece->initSquare(mask, texture2d, boardRect_, type);
  object->SetSize(size);
  object->SetLocalPosition(trayPosition);
  piece->SetOffset();
  return piece;
}

void MainCtr::StartNormal() {
  if (Handle) Handle->gameObject()->SetActive(false);
  const Grid board = BuildBoard();
  GameHelper& helper = GameHelper::Instance();
  const int count = LevelPartition::SoloPieceCount(engine::Prefs::GetInt(AppUtil::Level, 1));
  helper.BlockCount = count;

  GameObject* tray = UI ? UI->FindChild(kItemPanel) : nullptr;
  const Vec2 traySize = tray ? tray->size() : Vec2{TrayLayout::kTrayWidth, 0};
  const std::vector<Grid> masks = LevelPartition::splitDatas(board, count);
  const auto rows = TrayLayout::Rows(static_cast<int>(masks.size()), GameHelper::GetAllWidth(masks));

  for (size_t r = 0; r < rows.size(); ++r) {
    std::vector<Grid> rowMasks;
    for (int index : rows[r]) rowMasks.push_back(masks[static_cast<size_t>(index)]);
    const float gap = TrayLayout::Gap(static_cast<int>(rowMasks.size()), GameHelper::GetAllWidth(rowMasks));
    for (int layer = 0; layer < AppUtil::MaxLayer; ++layer) {
      float x = gap;
      for (const Grid& mask : rowMasks) {
        const Vec2 size = GameHelper::GetBlockWidthHeight(mask);
        const float y = TrayLayout::RowY(static_cast<int>(r), static_cast<int>(rows.size()), traySize.y, size.y);
        CreatePiece(tray, mask, AppUtil::MaxLayer - layer, size, {x - traySize.x / 2 + size.x / 4, y, 0});
        x += gap + size.x / 2;
      }
    }
  }
}

void MainCtr::Update() {
  const GameHelper& helper = GameHelper::Instance();
  const Grid& board = helper.datas;
  if (board.empty()) return;
  for (int i = 0; i < board.rows(); ++i)
    for (int j = 0; j < board.cols(); ++j)
      if (board(i, j) == 1 && helper.iSInBlocks(i, j))
        ShowCellImage(helper.blocks[static_cast<size_t>(i)][static_cast<size_t>(j)].get(), notChooiced);
  for (CellXY cell : helper.chooiceBlocksXY)
    if (helper.iSInBlocks(cell.x, cell.y))
      ShowCellImage(helper.blocks[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].get(), chooiced);
}

// The tutorial: two pieces, only the guided one movable, its place highlighted and a hand sliding
// between the piece and the middle of its place.

void MainCtr::StartGuidePre() {
  const Grid board = BuildBoard();
  GameHelper& helper = GameHelper::Instance();
  helper.BlockCount = 2;
  GameObject* tray = UI ? UI->FindChild(kItemPanel) : nullptr;
  const Vec2 traySize = tray ? tray->size() : Vec2{TrayLayout::kTrayWidth, 0};
  const std::vector<Grid> masks = LevelPartition::splitDatas(board, 2);

  const int narrow = AppUtil::GetItemWidth() / 4;    // 22
  const int wide = 3 * AppUtil::GetItemWidth() / 4;  // 66
  std::vector<float> widths;
  float total = 0;
  for (const Grid& mask : masks) {
    const auto cols = GameHelper::GetMinCol(mask);
    widths.push_back(static_cast<float>(narrow + wide * (cols[1] - cols[0] + 1)));
    total += widths.back();
  }
  const float gap = (TrayLayout::kTrayWidth - total / 2) / 3;
  const float stepGap = total / 2 < TrayLayout::kTrayWidth ? gap : 0;

  needGuides.clear();
  for (int layer = 0; layer < AppUtil::MaxLayer; ++layer) {
    const int type = AppUtil::MaxLayer - layer;
    float x = gap;
    for (size_t k = 0; k < masks.size(); ++k) {
      const float w = widths[k];
      SquareCtr* piece = CreatePiece(tray, masks[k], type, {w, 2 * traySize.y}, {x - traySize.x / 2 + w / 4, 0, 0});
      if (piece && layer == AppUtil::MaxLayer - 1) {
        piece->selfCanMove(false);
        needGuides.emplace_back(piece);
      }
      x += stepGap + w / 2;
    }
  }
  StartGuide(0);
}

void MainCtr::StartGuide(int index) {
  GameHelper& helper = GameHelper::Instance();
  SquareCtr* piece = GetCurrentGuide(index);
  if (!piece) {
    if (index < static_cast<int>(needGuides.size())) return;
    if (HudHooks* hud = helper.hud()) {
      hud->LightShowOrStop(false);
      hud->Success();
    }
    return;
  }
  piece->selfCanMove(true);
  piece->MatchedXY = piece->firstXY;
  helper.MatchChooice(*piece, true);
  if (!Handle || helper.chooiceBlocksXY.empty()) return;

  const size_t m = helper.chooiceBlocksXY.size();
  const CellXY target = helper.chooiceBlocksXY[(m + 1) / 2 - 1];
  if (!helper.iSInBlocks(target.x, target.y)) return;
  GameObject* targetView = helper.blocks[static_cast<size_t>(target.x)][static_cast<size_t>(target.y)].get();
  if (!targetView) return;

  // A hide still fading out (the piece was pressed and dropped within one frame) would cancel this
  // guidance when it ends; let it end now, running what it was to run.
  engine::DOTween::Kill(Handle.get(), true);
  GameObject* hand = Handle->gameObject();
  const Vec3 from = piece->gameObject()->position();
  const Vec3 to = targetView->position();
  hand->SetPosition({from.x + 65, from.y - 75, 0});
  engine::Image* image = Handle.get();
  engine::DOTween::Sequence()
      .Append(engine::DOFade(image, 1, 0.25f))
      .AppendCallback([hand, to] {
        engine::DOMove(hand, {to.x + 65, to.y - 75, 0}, 1).SetLoops(-1, engine::LoopType::Yoyo);
      })
      .SetTarget(hand);
}

SquareCtr* MainCtr::GetCurrentGuide(int index) const {
  if (index < 0 || index >= static_cast<int>(needGuides.size())) return nullptr;
  // After an undo or a drop out of order the pieces still in the tray need not be the last ones.
  for (const engine::Ref<SquareCtr>& piece : needGuides)
    if (piece && !piece->Matched) return piece.get();
  return nullptr;
}

void MainCtr::GuideAnimStop(std::function<void()> doneBlock) {
  if (!AppUtil::ShowGuide()) return;
  if (!Handle) {
    engine::DOTween::KillAll();
    if (doneBlock) doneBlock();
    return;
  }
  engine::DOFade(Handle.get(), 0, 0.01f).OnComplete([doneBlock = std::move(doneBlock)] {
    engine::DOTween::KillAll();
    if (doneBlock) doneBlock();
  });
}

}  // namespace game
