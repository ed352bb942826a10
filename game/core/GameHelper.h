// The level being played between its rules and its views: it holds the board model (cell states,
// pieces, placements, steps) and drives the piece views and the HUD from it, keeps the landing
// highlight, the board's cell views and the chosen picture pack, and the hex geometry and picture
// cutting that the level scenes and pieces share.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/app/SceneSingleton.h"
#include "game/rules/BoardModel.h"
#include "game/rules/Grid.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace game {

class SquareCtr;
class HudHooks;
class GuideHooks;
class ProgressHooks;

class GameHelper final : public SceneSingleton<GameHelper> {
 public:
  // One cell view per board cell, [row][column]; empty until the level scene builds the board.
  using BlockViews = std::vector<std::vector<engine::Ref<engine::GameObject>>>;

  engine::Ref<engine::GameObject> UI;
  std::vector<CellXY> chooiceBlocksXY;
  // The rules' model of the level: its piece count, cells, placements and steps. Model piece k is
  // the k-th piece view registered (by AddPieces, or the first time the rules meet a piece).
  BoardModel board;
  // The chosen picture pack as picture paths (loaded only for the level that shows one), or empty.
  std::vector<std::string> imgs;
  // That pack's name (its tile caption and stored key); empty with the numbered level pictures.
  std::string packName;
  // For a pack of the player's own files (absolute paths): the copy prepared for the level, made
  // when the level is about to show it, or "" when the file is refused.
  std::function<std::string(const std::string&)> readyPicture;
  BlockViews blocks;

  void Reset();
  // A fresh model on the cells given (1 in play, 0 out), with no pieces, placements or counts.
  void NewBoard(Grid cells);
  Grid InitData(int type) const;
  Grid CopyDatas() const { return board.cells(); }
  // The level's playable pieces in the order of the masks they were cut as: model pieces 0, 1, ...
  void AddPieces(const std::vector<SquareCtr*>& pieces);
  // The model's index of the piece view, which joins the model when the rules first meet it.
  int PieceOf(SquareCtr& s);
  // The view of model piece k, or null when it has none (or it is gone).
  SquareCtr* PieceView(int piece) const;
  // The placed pieces in placement order.
  std::vector<engine::Ref<SquareCtr>> squares() const;
  bool iSInBlocks(int i, int j) const;
  CellXY FindTheNearestIndex(const SquareCtr& s) const;
  bool PlaySet(SquareCtr& square, bool origin);
  void FillOrOutDataBySquareCtr(SquareCtr& s, bool fill);
  void StepEnd(SquareCtr& s);
  void CancelOneStep();
  void StepCancel(SquareCtr& s);
  void MatchChooice(const SquareCtr& s, bool origin);
  void NoneMatchChooice() { chooiceBlocksXY.clear(); }
  bool isAllCorrect() const;
  int stepSuccess() const;
  int StarCount() const;
  bool CanHelpSquare(SquareCtr& s);
  void HelpSquare(SquareCtr& s);
  // Lays s back where a stored level had it, its first cell on anchor, as placed but without
  // counting a step; false when there is no board cell view there or it does not fit.
  bool LayBack(SquareCtr& s, CellXY anchor);

  // Where the piece's cell k lands when its first cell lies on anchor (the hex column stagger applied).
  static CellXY MapCell(const SquareCtr& s, CellXY anchor, int k);

  // Geometry.
  static engine::Sprite GetOneBlockSprite(engine::Rect rect, int i, int j,
                                          const std::shared_ptr<engine::Texture>& texture2d, int row, int col);
  static engine::Vec2 GetBlockWidthHeight(const Grid& maps);
  static float GetAllWidth(const std::vector<Grid>& masks);
  static std::array<int, 2> GetMinRow(const Grid& mask);  // [smallest, largest] row holding 1
  static std::array<int, 2> GetMinCol(const Grid& mask);  // [smallest, largest] column holding 1
  // (topmost row, column of its first cell, bottom row, column of its first cell), row-major scan.
  static std::array<int, 4> GetMinMaxRow(const Grid& mask);
  // Centre of board cell (i, j) relative to the board panel's centre.
  static engine::Vec3 BoardCellCenter(int i, int j, int rows, int cols);
  // Position of mask cell (i, j) relative to the piece's origin.
  static engine::Vec3 PieceCellPosition(const Grid& mask, int i, int j);

  // The running scene's hooks, or null when no level scene is up.
  HudHooks* hud() const;
  GuideHooks* guide() const;
  ProgressHooks* progress() const;

 protected:
  void AwakeInstance() override;

 private:
  // The board cell view at cell, or null outside the grid of views (or when it is gone).
  const engine::GameObject* BlockView(CellXY cell) const;
  // The cells of s that its cell list really holds.
  static int CellCount(const SquareCtr& s);
  // Full size, MatchedXY on anchor, in front of its siblings; the shift that puts its first cell
  // on anchor's view, or nothing when a view is missing.
  std::optional<engine::Vec2> PrepareLanding(SquareCtr& s, CellXY anchor);
  void BoardChanged() const;

  float width = 0;
  float height = 0;
  std::vector<engine::Ref<SquareCtr>> pieceViews_;  // [model piece]
};

}  // namespace game
