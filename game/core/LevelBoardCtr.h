// The board side that both level scenes share, on "mainPanel": the level picture by the pack rule,
// the panel placed between its markers, the three layers of cell views, the pieces cut from the
// board and laid out in two layers in the tray, and the landing highlight repainted every frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/rules/Grid.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace game {

class SquareCtr;

class LevelBoardCtr : public engine::Component {
 public:
  // Layout.
  engine::Ref<engine::GameObject> Top;
  engine::Ref<engine::GameObject> Bottom;
  engine::Sprite chooiced;
  engine::Sprite notChooiced;
  engine::Sprite borderSpriteBlack;
  engine::Sprite borderSprite;
  engine::Template Hex;
  engine::Template Square;

  // One layer of board cell views: 3 the outer outline, 2 the inner outline, 1 the cells the
  // board model paints (the cells out of play get a hidden view there).
  void CreateItemView(int type);

  const std::shared_ptr<engine::Texture>& levelPicture() const { return texture2d; }

  // The path of picture number n (1 to 100): the chosen pack's entry n modulo its size once the
  // tutorial is over, else the numbered level picture. A resource path, or for the player's own
  // pictures an absolute file path.
  static std::string PicturePath(int n);
  // The name of the pack that PicturePath takes its pictures from; empty for the numbered ones.
  static std::string PicturePack();
  const std::string& picturePath() const { return picturePath_; }
  static std::string StandardPicturePath(int n);
  // Where the board panel's centre goes between the markers: midway between 5 units above the
  // bottom one and 49 below the top one.
  static float BoardCentreY(float top, float bottom) { return (bottom + 5) + ((top - 49) - (bottom + 5)) / 2; }

 protected:
  // The HUD root "UI" and its share button, which the board layers move onto the last cell.
  void FindHud();
  // Picture number n is the one the next board shows (picturePath() names it at once).
  void ChoosePicture(int n);
  // Cell size, panel position, the board rectangle, the chosen picture loaded for it, a fresh grid
  // of cell views and the three layers. Returns the board copy to cut.
  Grid BuildBoard();
  // Lays out the pieces cut as masks in the tray, static copies first, and makes the playable ones
  // the board model's pieces in the order of masks. Returns them in that order.
  std::vector<SquareCtr*> BuildPieces(const std::vector<Grid>& masks);
  SquareCtr* CreatePiece(engine::GameObject* tray, const Grid& mask, int type, engine::Vec2 size,
                         engine::Vec3 trayPosition);
  // Free cells show notChooiced, the cells the dragged piece would land on chooiced.
  void PaintLandingHighlight() const;
  engine::GameObject* Tray() const;

  float width = 0;
  float height = 0;
  engine::Ref<engine::GameObject> UI;
  engine::Ref<engine::GameObject> BtnShare;
  std::shared_ptr<engine::Texture> texture2d;

 private:
  // Loaded once the board's size is known, so that it is decoded no larger than it is shown.
  void LoadPicture(engine::Vec2 shownSize);

  engine::Rect boardRect_;
  std::string picturePath_;
  int pictureNumber_ = 1;
};

}  // namespace game
