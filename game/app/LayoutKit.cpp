/*
 * Builds screen objects in steps that rest on one another: Box creates the object and its Image,
 * Picture gives a Box its art, and IconButton makes a Picture clickable. Label follows the same
 * pattern with a Text instead of an Image. Position and size are set on the object before its
 * component is added, and the position is local to the parent.
 */
#include "game/app/LayoutKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Text.h"

namespace game::layout {

using engine::GameObject;

engine::Sprite Art(std::string_view name, engine::Vec2 size) {
  const auto texture = engine::Resources::LoadArt("ui/" + std::string(name), size);
  return texture ? engine::Sprite::Full(texture) : engine::Sprite();
}

engine::Image* Box(std::string name, GameObject* parent, engine::Vec3 at, engine::Vec2 size, engine::Color colour,
                   engine::Sprite sprite) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  object->SetLocalPosition(at);
  object->SetSize(size);
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(colour);
  // Decoration must not catch the pointer, or it would take taps meant for a button it overlaps.
  image->SetRaycastTarget(false);
  return image;
}

GameObject* Picture(std::string name, GameObject* parent, engine::Vec3 at, engine::Vec2 size, std::string_view art,
                    engine::Color tint) {
  // The same size goes to the art and to the object, so the picture is rasterised for the area it
  // fills. An empty art name skips the load and leaves a box of plain tint.
  return Box(std::move(name), parent, at, size, tint, art.empty() ? engine::Sprite() : Art(art, size))->gameObject();
}

engine::Text* Label(std::string name, GameObject* parent, engine::Vec3 at, engine::Vec2 size, std::string text,
                    float fontSize, engine::Color color, bool bold) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  object->SetLocalPosition(at);
  object->SetSize(size);
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetBold(bold);
  label->SetColor(color);
  label->SetAlignment(engine::TextAlign::Center);
  label->SetVerticalAlignment(engine::TextVerticalAlign::Middle);
  label->SetShadow(engine::Color::Hex(0x1d2540, 0.45f), {2, -2});
  label->SetRaycastTarget(false);
  return label;
}

GameObject* IconButton(std::string name, GameObject* parent, engine::Vec3 at, std::string_view art,
                       std::function<void()> onClick) {
  constexpr engine::Vec2 kIconSize{110, 110};
  GameObject* object = Picture(std::move(name), parent, at, kIconSize, art);
  // Box switched pointer input off; without this the button's picture would never be hit and
  // onClick would not fire.
  object->GetComponent<engine::Image>()->SetRaycastTarget(true);
  object->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
  return object;
}

// Returning the button lets a layout wrap the call that creates it.
GameObject* Shortcut(GameObject* button, SDL_Keycode key, bool command) {
  auto* shortcut = button->AddComponent<engine::KeyShortcut>();
  shortcut->key = key;
  shortcut->command = command;
  return button;
}

}  // namespace game::layout
