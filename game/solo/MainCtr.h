// The solo level scene's controller on "mainPanel": picks the level picture, draws the board in
// three layers of hex cell views, cuts the board into pieces and lays them out in the tray, paints
// the landing highlight every frame, and runs the guided two-piece tutorial the first time. A level
// left unfinished comes back as it was.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/HudHooks.h"
#include "game/core/LevelBoardCtr.h"
#include "game/core/ProgressHooks.h"
#include "game/solo/LevelResume.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class SquareCtr;

class MainCtr final : public LevelBoardCtr, public GuideHooks, public ProgressHooks {
 public:
  // Layout.
  engine::Ref<engine::Image> Handle;

  void PreData();
  void StartNormal();

  // The tutorial.
  void StartGuidePre();
  void StartGuide(int index) override;
  // The first guided piece still in the tray.
  SquareCtr* GetCurrentGuide(int index) const override;
  void GuideAnimStop(std::function<void()> doneBlock) override;
  void EndHandFade() override;
  void BoardChanged() override;
  void LevelSolved() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Ref<SquareCtr>> needGuides;
  LevelResume resume_;
};

}  // namespace game
