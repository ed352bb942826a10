// The pieces every panel is made of: a full-screen root that dims and blocks what lies below, the
// framed body, the ribbon title, the close button, captioned buttons and text rows. Each panel's
// own builder places these; positions are in the panel root's layout units (canvas centre = 0, 0).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class PolygonImage;
class Text;
}  // namespace engine

namespace game::panel {

inline constexpr engine::Vec2 kCanvasSize{750, 1334};
inline constexpr engine::Vec2 kLargeBody{640, 820};
inline constexpr engine::Vec2 kSmallBody{560, 420};
inline constexpr engine::Vec2 kButtonSize{300, 100};
inline constexpr float kTitleFontSize = 44;
inline constexpr float kButtonFontSize = 36;
inline constexpr float kRowFontSize = 32;
// Text on the panel's cream body.
inline constexpr engine::Color kBodyText{0.36f, 0.23f, 0.13f, 1};

// The panel's root under parent: canvas-sized, with a translucent dim backdrop that takes every
// press so nothing below reacts while the panel is up. The root is created active; the caller
// hides it (SetActive(false)) once its controller is attached.
engine::GameObject* Root(std::string name, engine::GameObject* parent);
// The same with a lighter backdrop, for a panel over a finished board that stays worth seeing.
engine::GameObject* RootOverBoard(std::string name, engine::GameObject* parent);
// The framed body ("panel" or "panel_small" art by size) centred at `at`; content goes under it.
engine::GameObject* Body(engine::GameObject* root, engine::Vec3 at, engine::Vec2 size);
// A ribbon with the title across the top edge of body.
engine::Text* Title(engine::GameObject* body, std::string text);
// The round close button at body's top right corner.
engine::GameObject* CloseButton(engine::GameObject* body, std::function<void()> onClick);
// A coloured button ("button_green", "button_orange" or "button_blue") with a caption.
engine::Button* TextButton(std::string name, engine::GameObject* parent, engine::Vec3 at, std::string_view art,
                           std::string caption, std::function<void()> onClick, engine::Vec2 size = kButtonSize);
// An orange button offering a rewarded video: the video icon at its left, the caption beside it.
engine::Button* VideoButton(std::string name, engine::GameObject* parent, engine::Vec3 at, std::string caption,
                            std::function<void()> onClick, engine::Vec2 size = kButtonSize);
// A line of body text, left-aligned or centred.
engine::Text* Row(std::string name, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size, std::string text,
                  float fontSize = kRowFontSize, bool centred = true);

// A text field on the "input_box" art: the typed text left-aligned, the hint in its place while empty.
engine::InputField* Field(std::string name, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size,
                          std::string hint, int characterLimit);

// A flat-topped hexagon showing a picture of assets/ui (none: the caller sets one, as for a head
// picture), taking no pointer input.
engine::PolygonImage* Hexagon(std::string name, engine::GameObject* parent, engine::Vec3 at, engine::Vec2 size,
                              std::string_view art = {}, engine::Color tint = {});

}  // namespace game::panel
