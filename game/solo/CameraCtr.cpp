/*
 * Enlarges the camera's orthographic size when the screen's proportions would show too little of
 * the world's width, and never reduces it.
 */
#include "game/solo/CameraCtr.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

float CameraCtr::FittedOrthographicSize(float orthographicSize, int sw, int sh) {
  if (sw <= 0 || sh <= 0) return orthographicSize;
  const float aspect = static_cast<float>(sw) / static_cast<float>(sh);
  const float wanted = static_cast<float>(sw) / 200.0f;
  // The visible width is 2 * size * aspect. At 1080 x 1920, size 4 shows 4.5 of the wanted 5.4
  // units and becomes 4.8.
  if (2 * orthographicSize * aspect < wanted) return wanted / (2 * aspect);
  return orthographicSize;
}

void CameraCtr::Awake() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) return;
  const int sw = engine::Screen::width();
  const int sh = engine::Screen::height();
  devWidth = static_cast<float>(sw) / 200.0f;
  camera->orthographicSize = FittedOrthographicSize(camera->orthographicSize, sw, sh);
}

}  // namespace game
