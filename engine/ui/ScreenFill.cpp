/*
 * Keeps its object as large as the screen's visible area, setting the size only when it differs.
 */
#include "engine/ui/ScreenFill.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

void ScreenFill::Update() {
  const Rect area = Screen::visibleArea();
  const Vec2 size{area.width, area.height};
  if (!(gameObject()->size() == size)) gameObject()->SetSize(size);
}

}  // namespace engine
