#include "engine/render/Renderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Traversal.h"

namespace engine {

void BuildDrawList(World& world, DrawList& list) {
  list.Clear();
  // World coordinates are canvas units, so an object's world transform maps it onto the canvas.
  ForEachDrawable(world, [&list](const DrawItem& item) {
    if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0)) return;  // clipped away entirely
    list.SetClip(item.clip);
    item.drawable->Draw(list, item.objectToWorld, item.alpha);
  });
}

}  // namespace engine
