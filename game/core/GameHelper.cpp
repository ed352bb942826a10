/*
 * Keeps a BoardModel and the piece views in step while a level is played, and works out where hex
 * cells lie and which part of a picture each one shows. A view joins the model through PieceOf,
 * and its index there is the key for fitting, placing and taking back. PlaySet judges a spot,
 * StepEnd books the drop at MatchedXY and tells the HUD and progress hooks, and CancelOneStep
 * reverses the latest booking. The geometry functions are static and read no level state, only
 * their arguments and the cell size constants.
 */
#include "game/core/GameHelper.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/Texture.h"
#include "game/app/AppUtil.h"
#include "game/app/SceneNames.h"
#include "game/core/HudHooks.h"
#include "game/core/ProgressHooks.h"
#include "game/core/SquareCtr.h"
#include "game/rules/PieceMapping.h"
#include "game/services/GoogleHelper.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

bool IsOdd(int n) { return (n & 1) != 0; }

}  // namespace

void GameHelper::AwakeInstance() {
  Reset();
  // PlaySet takes width as the farthest a dropped piece may lie from its cell, so it has to be set
  // before a drop is judged.
  width = static_cast<float>(AppUtil::GetItemWidth());
  height = static_cast<float>(AppUtil::GetItemHeight());
  GoogleHelper::Instance().StartTime();
}

// Leaves UI, imgs, packName and readyPicture alone, so the chosen picture pack outlives the level.
void GameHelper::Reset() {
  chooiceBlocksXY = {};
  blocks = {};
  NewBoard(InitData(AppUtil::ShowGuide() ? 1 : 0));
}

void GameHelper::NewBoard(Grid cells) {
  board = BoardModel(std::move(cells));
  // The tutorial's two pieces fill its board: one laid anywhere but its own place leaves the
  // other no room, so there each piece fits only where it belongs.
  board.SetOwnPlaceOnly(AppUtil::ShowGuide());
  // Positions in this list are the model's piece numbers, so it must be emptied together with the
  // model that gave them.
  pieceViews_.clear();
}

Grid GameHelper::InitData(int type) const {
  const bool guide = AppUtil::ShowGuide();
  return BoardModel::Shape(guide ? AppUtil::LevelGuideRow : AppUtil::LevelMinRow,
                           guide ? AppUtil::LevelGuideCol : AppUtil::LevelMinCol, type == 1);
}

void GameHelper::AddPieces(const std::vector<SquareCtr*>& pieces) {
  for (SquareCtr* piece : pieces)
    if (piece) PieceOf(*piece);
}

// Looks the view up by a linear search and registers it when it is new. pieceViews_ and the model
// must grow together here, since one index serves both.
int GameHelper::PieceOf(SquareCtr& s) {
  const auto known = std::find(pieceViews_.begin(), pieceViews_.end(), engine::Ref<SquareCtr>(&s));
  if (known != pieceViews_.end()) return static_cast<int>(known - pieceViews_.begin());
  pieceViews_.emplace_back(&s);
  return board.AddPiece({s.points.begin(), s.points.begin() + CellCount(s)});
}

SquareCtr* GameHelper::PieceView(int piece) const {
  return piece >= 0 && static_cast<size_t>(piece) < pieceViews_.size() ? pieceViews_[static_cast<size_t>(piece)].get()
                                                                       : nullptr;
}

// Keeps one entry per placement, so a piece whose view is gone appears as a null Ref that callers
// have to check.
std::vector<engine::Ref<SquareCtr>> GameHelper::squares() const {
  std::vector<engine::Ref<SquareCtr>> placed;
  for (const BoardModel::Placement& p : board.placements()) placed.emplace_back(PieceView(p.piece));
  return placed;
}

bool GameHelper::iSInBlocks(int i, int j) const {
  return i >= 0 && static_cast<size_t>(i) < blocks.size() && j >= 0 &&
         static_cast<size_t>(j) < blocks[static_cast<size_t>(i)].size();
}

const GameObject* GameHelper::BlockView(CellXY cell) const {
  return iSInBlocks(cell.x, cell.y) ? blocks[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)].get() : nullptr;
}

// Measures from the piece's first block to each active cell view and keeps the closest. The result
// is (-1, -1) when the first block is missing or no view is active; on a tie the earlier cell in
// row order wins.
CellXY GameHelper::FindTheNearestIndex(const SquareCtr& s) const {
  CellXY nearest{-1, -1};
  const GameObject* first = s.FirstBlock.get();
  if (!first) return nearest;
  const Vec3 from = first->position();
  float best = 1000000;
  // Asked on every move of a drag: the cells share a parent, whose transform is composed once
  // instead of once per cell (the sums are position()'s).
  const GameObject* parent = nullptr;
  engine::Affine parentToWorld;
  const auto positionOf = [&parent, &parentToWorld](const GameObject& cell) {
    if (!cell.parent()) return cell.localPosition();
    // Remembers only the last parent, so cells under different parents still come out right, just
    // with more transforms composed.
    if (cell.parent() != parent) {
      parent = cell.parent();
      parentToWorld = parent->localToWorld();
    }
    return parentToWorld.Apply(cell.localPosition());
  };
  for (size_t i = 0; i < blocks.size(); ++i) {
    for (size_t j = 0; j < blocks[i].size(); ++j) {
      const GameObject* view = blocks[i][j].get();
      if (!view || !view->activeSelf()) continue;
      const float distance = Vec3::Distance(from, positionOf(*view));
      if (distance < best) {
        best = distance;
        nearest = {static_cast<int>(i), static_cast<int>(j)};
      }
    }
  }
  return nearest;
}

CellXY GameHelper::MapCell(const SquareCtr& s, CellXY anchor, int k) {
  return PieceMapping::MapCell(s.points, anchor, k);
}

int GameHelper::CellCount(const SquareCtr& s) {
  // positionCount may disagree with the list, and the clamp keeps loops and iterator ranges inside
  // points.
  return std::clamp(s.positionCount, 0, static_cast<int>(s.points.size()));
}

// With origin the stored MatchedXY is tested and the distance check is skipped; otherwise the
// nearest cell is used and must lie within one cell width of the first block. MatchedXY is read
// but not written here.
bool GameHelper::PlaySet(SquareCtr& square, bool origin) {
  const CellXY anchor = origin ? square.MatchedXY : FindTheNearestIndex(square);
  // Also turns away the (-1, -1) that FindTheNearestIndex gives when it finds nothing.
  if (!board.cells().Contains(anchor.x, anchor.y)) return false;
  if (!origin) {
    const GameObject* first = square.FirstBlock.get();
    const GameObject* view = BlockView(anchor);
    if (!first || !view || Vec3::Distance(first->position(), view->position()) > width) return false;
  }
  return board.Fits(PieceOf(square), anchor);
}

// A matched piece is marked at its stored anchor, since its view may be elsewhere than over those
// cells; an unmatched one is marked where it hovers.
void GameHelper::FillOrOutDataBySquareCtr(SquareCtr& s, bool fill) {
  board.Mark(PieceOf(s), s.Matched ? s.MatchedXY : FindTheNearestIndex(s), fill);
}

// Expects MatchedXY to hold the drop's anchor already. The model is changed first, so the hooks
// called afterwards see the new placement.
void GameHelper::StepEnd(SquareCtr& s) {
  if (HudHooks* h = hud()) h->LightShowOrStop(true);
  if (!board.Place(PieceOf(s), s.MatchedXY)) {
    engine::Log::Warning("GameHelper: a piece was dropped where it does not fit; not booked");
    return;
  }
  BoardChanged();
  if (s.iSCorrect())
    if (HudHooks* h = hud()) h->StepOne();
  // The tutorial returns before the solved check, so finishing it neither raises the stored level
  // nor calls Success.
  if (AppUtil::ShowGuide()) {
    if (HudHooks* h = hud()) h->StartGuide(static_cast<int>(board.placements().size()));
    return;
  }
  if (board.IsSolved()) {
    if (HudHooks* h = hud()) h->LightShowOrStop(false);
    // Saturates: a stored level at the int limit stays there instead of overflowing.
    const int solved = engine::Prefs::GetInt(AppUtil::Level, 1);
    // Stored before Success is called, so the HUD already finds the new number there. With nothing
    // stored the level counts as 1, and the first solve writes 2.
    engine::Prefs::SetInt(AppUtil::Level, solved == INT_MAX ? solved : solved + 1);
    if (HudHooks* h = hud()) h->Success();
  }
}

void GameHelper::CancelOneStep() {
  // Pieces of an unloaded scene are gone; they have nothing left to take back.
  while (!board.placements().empty() && !PieceView(board.placements().back().piece)) board.Undo();
  if (board.placements().empty()) return;
  // The loop above stops only at a placement with a live view or at an empty list, and the empty
  // case has returned, so the pointer is not null.
  SquareCtr& s = *PieceView(board.placements().back().piece);
  StepCancel(s);
  s.Reset();
  BoardChanged();
  if (HudHooks* h = hud()) h->StepOne();
  if (AppUtil::ShowGuide() && board.placements().empty()) {
    if (GuideHooks* g = guide())
      g->GuideAnimStop([] {
        // Looked up when the hand has faded: the HUD may be gone by then.
        if (HudHooks* h = GameHelper::Instance().hud()) h->StartGuide(0);
      });
  }
}

// Changes the model only; the view is moved separately, as CancelOneStep does with the piece's
// Reset.
void GameHelper::StepCancel(SquareCtr& s) { board.TakeBack(PieceOf(s)); }

// Lists the cells the piece would cover from its anchor, without checking them against the board.
void GameHelper::MatchChooice(const SquareCtr& s, bool origin) {
  chooiceBlocksXY.clear();
  const CellXY anchor = origin ? s.MatchedXY : FindTheNearestIndex(s);
  for (int k = 0; k < CellCount(s); ++k) chooiceBlocksXY.push_back(MapCell(s, anchor, k));
}

bool GameHelper::isAllCorrect() const { return board.AllInOwnPlace(); }

int GameHelper::stepSuccess() const { return board.InOwnPlaceCount(); }

int GameHelper::StarCount() const { return board.Stars(); }

// Leaves MatchedXY on the piece's own place even when the answer is false.
bool GameHelper::CanHelpSquare(SquareCtr& s) {
  s.MatchedXY = s.firstXY;
  return PlaySet(s, true);
}

// Checks every view before touching the piece, so an empty result leaves it as it was. With the
// target at (120, 40) and the first block at (100, 10) the shift is (20, 30).
std::optional<engine::Vec2> GameHelper::PrepareLanding(SquareCtr& s, CellXY anchor) {
  GameObject* piece = s.gameObject();
  const GameObject* target = BlockView(anchor);
  if (!piece || !target || !s.FirstBlock.get()) return std::nullopt;
  // Scaled before measuring, because the first block's position depends on the piece's scale.
  piece->SetLocalScale(Vec3{1, 1, 1});
  s.MatchedXY = anchor;
  const Vec3 offset = target->position() - s.FirstBlock.get()->position();
  piece->SetAsLastSibling();
  return engine::Vec2{offset.x, offset.y};
}

// Does not test whether the piece fits; CanHelpSquare answers that beforehand.
void GameHelper::HelpSquare(SquareCtr& s) {
  const std::optional<engine::Vec2> shift = PrepareLanding(s, s.firstXY);
  if (!shift) {
    engine::Log::Warning("GameHelper: no board cell or piece view for the hint");
    return;
  }
  s.MatchEnd(*shift);
}

// Books in the model first, then moves the view. Unlike StepEnd it calls no HUD or progress hook.
bool GameHelper::LayBack(SquareCtr& s, CellXY anchor) {
  const int piece = PieceOf(s);
  if (!board.LayBack(piece, anchor)) return false;
  const std::optional<engine::Vec2> shift = PrepareLanding(s, anchor);
  if (!shift) {
    // Undoes the booking, so that a false result leaves no placement without a view on the board.
    board.TakeBack(piece);
    return false;
  }
  s.Snap(*shift);
  return true;
}

// --- geometry ---------------------------------------------------------------------------------

namespace {

constexpr float W = AppUtil::GetItemWidth();
constexpr float H = AppUtil::GetItemHeight();
constexpr float T = AppUtil::Item2Top;

// The point of mask cell (i, j) that piece sizes and cell positions are measured from.
float PieceX(int j) { return 0.75f * W * static_cast<float>(j) - 0.5f * static_cast<float>(j); }
// Heights grow upwards, so lower rows are more negative, and odd columns hang half a cell lower:
// cell (1, 1) is at -1.5H - T.
float PieceY(int i, int j) { return -H * static_cast<float>(i) - T - (IsOdd(j) ? H / 2 : 0); }

}  // namespace

engine::Sprite GameHelper::GetOneBlockSprite(engine::Rect rect, int i, int j,
                                             const std::shared_ptr<engine::Texture>& texture2d, int row, int col) {
  if (!texture2d) return {};
  // Both sides are divisors below.
  if (rect.width <= 0 || rect.height <= 0) {
    engine::Log::Warning("GameHelper: no board rectangle to cut the picture over");
    return {};
  }
  const float rw = rect.width;
  const float rh = rect.height;
  // Neighbouring columns overlap by a quarter cell, so col columns span 0.75W * col + 0.25W,
  // centred in the rectangle. With W = 100, three columns and a width of 400, the span is 250, the
  // margin 75, and column 2 starts at 225.
  const float left = (rw - (0.75f * W * static_cast<float>(col) + 0.25f * W)) / 2 + 0.75f * W * static_cast<float>(j);
  // Distance from the rectangle's top down to the cell's lower edge. The extra H / 2 in the
  // board's height is the room that the lowered odd columns need.
  const float drop =
      T + H * static_cast<float>(i + 1) + (rh - H * static_cast<float>(row) - H / 2) / 2 + (IsOdd(j) ? H / 2 : 0);
  const float texW = static_cast<float>(texture2d->width());
  const float texH = static_cast<float>(texture2d->height());
  const float x = left / rw * texW;
  const float y = (rh - drop) / rh * texH;  // from the picture's lower edge
  // Scaled like x: a 100-wide cell in a 400-wide rectangle takes 200 pixels of an 800-pixel
  // picture.
  const float w = W / rw * texW;
  const float h = H / rh * texH;
  // Pixel rows count from the top of the picture.
  const engine::PixelRect pixels{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(texH - y - h)),
                                 static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
  return engine::Sprite::Create(texture2d, pixels, {0.5f, 0.5f});
}

namespace {

// The extent of a mask's measuring points; all zero for an empty mask.
struct PointBounds {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  // Tells the first cell found from the later ones. Without it the zero start values would count
  // as a point: with W = 100, a lone cell in column 2 would seem to reach from 0 to 149.
  bool any = false;
};

PointBounds BoundsOf(const Grid& mask) {
  PointBounds b;
  for (int i = 0; i < mask.rows(); ++i) {
    for (int j = 0; j < mask.cols(); ++j) {
      if (mask(i, j) != 1) continue;
      const float px = PieceX(j);
      const float py = PieceY(i, j);
      b.minX = b.any ? std::min(b.minX, px) : px;
      b.maxX = b.any ? std::max(b.maxX, px) : px;
      b.minY = b.any ? std::min(b.minY, py) : py;
      b.maxY = b.any ? std::max(b.maxY, py) : py;
      b.any = true;
    }
  }
  return b;
}

}  // namespace

engine::Vec2 GameHelper::GetBlockWidthHeight(const Grid& maps) {
  const PointBounds b = BoundsOf(maps);
  if (!b.any) return {0, 0};
  // The bounds run between equal points of the outermost cells, so one whole cell is added. With W
  // = H = 100, cells (0, 0) and (0, 1) measure 174.5 by 150.
  return {b.maxX - b.minX + W, b.maxY - b.minY + H};
}

// Adds no gap between pieces, and an empty mask counts as 0.
float GameHelper::GetAllWidth(const std::vector<Grid>& masks) {
  float sum = 0;
  for (const Grid& mask : masks) sum += GetBlockWidthHeight(mask).x;
  return sum;
}

std::array<int, 2> GameHelper::GetMinRow(const Grid& mask) {
  // Starts beyond the last row so that the first cell found lowers it; a mask without a 1 returns
  // {rows, 0}.
  std::array<int, 2> range{mask.rows(), 0};
  for (int i = 0; i < mask.rows(); ++i) {
    for (int j = 0; j < mask.cols(); ++j) {
      if (mask(i, j) != 1) continue;
      range[0] = std::min(range[0], i);
      range[1] = std::max(range[1], i);
    }
  }
  return range;
}

std::array<int, 2> GameHelper::GetMinCol(const Grid& mask) {
  std::array<int, 2> range{mask.cols(), 0};
  for (int i = 0; i < mask.rows(); ++i) {
    for (int j = 0; j < mask.cols(); ++j) {
      if (mask(i, j) != 1) continue;
      range[0] = std::min(range[0], j);
      range[1] = std::max(range[1], j);
    }
  }
  return range;
}

std::array<int, 4> GameHelper::GetMinMaxRow(const Grid& mask) {
  std::array<int, 4> found{mask.rows(), 0, 0, 0};
  for (int i = 0; i < mask.rows(); ++i) {
    for (int j = 0; j < mask.cols(); ++j) {
      if (mask(i, j) != 1) continue;
      // The strict comparison keeps the first column met in the topmost row, as later cells of
      // that row no longer pass.
      if (i < found[0]) found = {i, j, found[2], found[3]};
      if (i > found[2]) found = {found[0], found[1], i, j};
    }
  }
  return found;
}

// The quarter cell centres the staggered board vertically: with 4 rows, the highest cells lie at
// 1.75H - T and the lowest, in odd columns, at -1.75H - T.
Vec3 GameHelper::BoardCellCenter(int i, int j, int rows, int cols) {
  const float x = (0.75f * W - 0.5f) * static_cast<float>(j) - 0.375f * W * static_cast<float>(cols - 1);
  const float y = H * (static_cast<float>(rows) / 2 - static_cast<float>(i) - 0.25f) - (IsOdd(j) ? H / 2 : 0) - T;
  return {x, y, 0};
}

// Puts the middle of the mask's bounds near the piece's origin, lowered by T. Two cells stacked in
// column 0 make a height of 2H and land at H / 2 - T and -H / 2 - T.
Vec3 GameHelper::PieceCellPosition(const Grid& mask, int i, int j) {
  const engine::Vec2 size = GetBlockWidthHeight(mask);
  const int c0 = GetMinCol(mask)[0];
  const float x = 0.75f * W * static_cast<float>(j - c0) - size.x / 2 + W / 2 - 0.5f * static_cast<float>(j);
  // Measured from the piece's highest cell rather than from its top row: when that row holds only
  // odd (lower) columns, the piece would otherwise hang half a cell below its origin.
  const float y = PieceY(i, j) - BoundsOf(mask).maxY - T + size.y / 2 - H / 2;
  return {x, y, 0};
}

HudHooks* GameHelper::hud() const { return UI ? UI->GetComponent<HudHooks>() : nullptr; }

// Guide and progress hooks sit on the main panel below UI, while HudHooks sits on UI itself. Each
// is looked up on every call, so no pointer outlives its scene.
GuideHooks* GameHelper::guide() const {
  const GameObject* mainPanel = UI ? UI->FindChild(kMainPanel) : nullptr;
  return mainPanel ? mainPanel->GetComponent<GuideHooks>() : nullptr;
}

ProgressHooks* GameHelper::progress() const {
  const GameObject* mainPanel = UI ? UI->FindChild(kMainPanel) : nullptr;
  return mainPanel ? mainPanel->GetComponent<ProgressHooks>() : nullptr;
}

void GameHelper::BoardChanged() const {
  if (ProgressHooks* p = progress()) p->BoardChanged();
}

}  // namespace game
