// Small builders shared by everything that lays out screen objects (scenes, panels, overlays):
// images, art-backed pictures, labels and icon buttons, so a layout reads as a list of placed objects.
#pragma once

#include <SDL_keycode.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::layout {

// A hand-drawn picture from assets/ui, rasterised for the screen's density (half a pixel to two
// per layout unit, drawn again when the window's size changes) so it is sharp without paying for
// pixels nobody sees. A missing file gives an empty sprite (drawn as plain colour) and a log line.
engine::Sprite Art(std::string_view name, engine::Vec2 size);

// An image that takes no pointer input: a plain colour, or a sprite tinted by it.
engine::Image* Box(std::string name, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size,
                   engine::Color colour, engine::Sprite sprite = {});
// A Box showing a picture of assets/ui by name.
engine::GameObject* Picture(std::string name, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size,
                            std::string_view art, engine::Color tint = {});
// Centred text with a soft shadow, taking no pointer input.
engine::Text* Label(std::string name, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size, std::string text,
                    float fontSize, engine::Color color = {}, bool bold = true);
engine::GameObject* IconButton(std::string name, engine::GameObject* parent, engine::Vec3 at, std::string_view art,
                               std::function<void()> onClick);
// Gives a button a key (with Ctrl when `command`) that presses it while nothing covers it; returns the button.
engine::GameObject* Shortcut(engine::GameObject* button, SDL_Keycode key, bool command = false);

}  // namespace game::layout
