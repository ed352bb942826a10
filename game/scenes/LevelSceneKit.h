// The parts both level scenes are built from: the camera and services, the HUD root "UI" with
// its top bar, the markers and the board panel, the tray, the bottom bar with undo and hint, the
// share button, and the settings and gold shop panels.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class LevelBoardCtr;
class UICtr;

namespace level_scene {

struct Hud {
  engine::GameObject* ui;
  UICtr* hud;
  engine::GameObject* goldPill;  // its coin is where paid gold flies to
};

// Where the level badge stands in the top bar: the solo scene shows the level number there, the
// versus scene a "VS" badge.
enum class TopBadge { Level, Versus };

// Camera, services, background and "UI" with its HUD and top bar.
Hud BuildHud(TopBadge badge);

// The markers between which the board panel sits, the panel "mainPanel", and the light and the
// frame behind the board: on the panel itself, or, for a board rebuilt in place (which empties
// the panel), on an object of their own where the panel will stand.
struct BoardMarkers {
  float top;
  float bottom;
};
enum class BoardBackdrop { OnPanel, BesidePanel };
engine::GameObject* BuildBoardPanel(engine::GameObject* ui, UICtr* hud, BoardMarkers markers, BoardBackdrop backdrop);
// The markers, cell pictures and templates every board controller is given.
void SetBoardArt(LevelBoardCtr& board, engine::GameObject* ui);

void BuildTray(engine::GameObject* ui, UICtr* hud, engine::Vec3 at);
void BuildBottomBar(engine::GameObject* ui, UICtr* hud);
void BuildShareButton(engine::GameObject* ui, UICtr* hud);
// The gold shop (the HUD's add-gold button and a short hint open it), the settings, and keyboard play.
void BuildShopAndSettings(const Hud& hud);

}  // namespace level_scene
}  // namespace game
