// The board model of the level being played and the keeper of its rules: cell states, placed
// pieces, steps, the landing highlight, the board's cell views, the chosen picture pack, and the
// hex geometry and picture cutting that the level scenes and pieces share.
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
  std::vector<engine::Ref<SquareCtr>> squares;  // placed pieces in placement order
  std::vector<CellXY> chooiceBlocksXY;
  int BlockCount = 0;
  int StepCount = 0;
  Grid datas;
  // The chosen picture pack as picture paths (loaded only for the level that shows one), or empty.
  std::vector<std::string> imgs;
  // That pack's name (its tile caption and stored key); empty with the numbered level pictures.
  std::string packName;
  BlockViews blocks;

  void Reset();
  Grid InitData(int type) const;
  Grid CopyDatas() const { return datas; }
  bool iSInBlocks(int i, int j) const;
  CellXY FindTheNearestIndex(const SquareCtr& s) const;
  bool PlaySet(SquareCtr& square, bool origin) const;
  void FillOrOutDataBySquareCtr(const SquareCtr& s, bool fill);
  void StepEnd(SquareCtr& s);
  void CancelOneStep();
  void StepCancel(SquareCtr& s);
  void MatchChooice(const SquareCtr& s, bool origin);
  void NoneMatchChooice() { chooiceBlocksXY.clear(); }
  bool isAllCorrect() const;
  int stepSuccess() const;
  int StarCount() const;
  bool CanHelpSquare(SquareCtr& s) const;
  void HelpSquare(SquareCtr& s);
  // Lays s back where a stored level had it, its first cell on anchor, as placed but without
  // booking a step; false when there is no board cell view there.
  bool LayBack(SquareCtr& s, CellXY anchor);

  // Where the piece's cell k lands when its first cell lies on anchor (the hex column stagger applied).
  static CellXY MapCell(const SquareCtr& s, CellXY anchor, int k);
  // The same for the cell list `points` (entry 0 absolute, the others offsets from it).
  static CellXY MapCell(const std::vector<CellXY>& points, CellXY anchor, int k);
  // Whether the first `count` cells of `points`, the first on anchor, all land on free cells of board.
  static bool FitsAt(const Grid& board, const std::vector<CellXY>& points, int count, CellXY anchor);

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
};

}  // namespace game
