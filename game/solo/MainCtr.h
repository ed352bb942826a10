// The solo level scene's controller on "mainPanel": picks the level picture, draws the board in
// three layers of hex cell views, cuts the board into pieces and lays them out in the tray, paints
// the landing highlight every frame, and runs the guided two-piece tutorial the first time.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "game/core/Grid.h"
#include "game/core/HudHooks.h"

namespace engine {
class GameObject;
class Image;
class Texture;
}  // namespace engine

namespace game {

class SquareCtr;

class MainCtr final : public engine::Component, public GuideHooks {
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
  engine::Ref<engine::Image> Handle;

  void PreData();
  void StartNormal();
  void CreateItemView(int type);

  // The tutorial.
  void StartGuidePre();
  // Guides the next piece once `index` pieces are placed, or finishes when every one is.
  void StartGuide(int index);
  // The piece to guide once `index` pieces are placed: the first guided piece still in the tray;
  // null when every one is placed.
  SquareCtr* GetCurrentGuide(int index) const;
  void GuideAnimStop(std::function<void()> doneBlock) override;

  const std::shared_ptr<engine::Texture>& levelPicture() const { return texture2d; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Steps shared by the solo level and the tutorial: cell size, panel position, the board
  // rectangle, the cell view grid and the three board layers. Returns the board copy.
  Grid BuildBoard();
  SquareCtr* CreatePiece(engine::GameObject* tray, const Grid& mask, int type, engine::Vec2 size,
                         engine::Vec3 trayPosition);

  float width = 0;
  float height = 0;
  engine::Ref<engine::GameObject> UI;
  engine::Ref<engine::GameObject> BtnShare;
  std::shared_ptr<engine::Texture> texture2d;
  std::vector<engine::Ref<SquareCtr>> needGuides;
  engine::Rect boardRect_;
};

}  // namespace game
