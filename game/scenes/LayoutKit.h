// Small builders shared by the scene layouts: art-backed images, labels and icon buttons, so each
// layout file reads as a list of named, placed objects.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game::layout {

// A hand-drawn picture from assets/ui, rasterised at twice its layout size so it stays sharp on
// high-density screens. A missing file gives an empty sprite (drawn as plain colour) and a log line.
engine::Sprite Art(std::string_view name, engine::Vec2 size);

engine::GameObject* Picture(std::string name, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size,
                            std::string_view art, engine::Color tint = {});
engine::Text* Label(std::string name, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size, std::string text,
                    float fontSize, engine::Color color = {});
engine::GameObject* IconButton(std::string name, engine::GameObject* parent, engine::Vec3 at, std::string_view art,
                               std::function<void()> onClick);

}  // namespace game::layout
