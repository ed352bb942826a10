// How a piece shows off the board: its cells composed into one outlined picture (PieceArt),
// shown in the tray and while lifted, and the cells themselves once it lies on the board, where
// it joins the picture seamlessly. The cells stay in place, unseen, to take the pointer.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/PieceArt.h"

namespace engine {
class GameObject;
class PolygonImage;
}  // namespace engine

namespace game {

class PieceLook final : public engine::Image {
 public:
  // A look over the hexagon children of piece, shown instead of them from now on.
  static PieceLook* Add(engine::GameObject* piece);
  // true: the composed picture (in the tray, lifted); false: the cells (laid on the board).
  void ShowComposed(bool composed);

  // Composed at the first draw, while the cut picture still has its pixels (the first upload lets
  // go of them), and again when the screen's density changes; never when nothing is drawn.
  void Draw(engine::DrawList& list, const engine::Affine& objectToCanvas, float alpha) override;

 private:
  std::vector<engine::Ref<engine::PolygonImage>> cellImages_;
  std::vector<PieceCell> cells_;
  engine::Rect bounds_;
  float composedDensity_ = 0;  // 0: not composed yet
};

}  // namespace game
