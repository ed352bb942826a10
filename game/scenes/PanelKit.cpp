/*
 * Assembles panels from the layout kit's pictures and labels and the engine's UI components. A
 * caller makes a root, hangs a body on it and passes that body to the title and close button,
 * which read its size to find its edges, so the body must have its final size by then. The text
 * field and the video button are built on the plainer row and text button and then adjusted.
 * Nothing is kept between calls: what is made lives in the object tree under the parent given.
 */
#include "game/scenes/PanelKit.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"

namespace game::panel {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr engine::Color kDim = engine::Color::Hex(0x0d1b33, 0.6f);
constexpr engine::Color kLightDim = engine::Color::Hex(0x0d1b33, 0.3f);
constexpr Vec2 kRibbonSize{560, 130};
constexpr float kRibbonOverlap = 20;  // how far the ribbon reaches above the body's top edge
constexpr Vec2 kCloseSize{110, 110};
constexpr float kCloseInset = 22;
// The video icon of a video button, as a share of the button's height, and its inset from the left.
constexpr float kVideoIconShare = 0.8f;
constexpr float kVideoIconInset = 14;
// A text field's text keeps off its frame; the hint is a little smaller than what is typed.
constexpr float kFieldPadding = 26;
constexpr float kFieldFontSize = 38;
constexpr engine::Color kPlaceholderText = engine::Color::Hex(0x9a8670);

GameObject* RootDimmedBy(std::string name, GameObject* parent, engine::Color dimming) {
  GameObject* root = GameObject::Create(std::move(name), parent);
  root->SetSize(kCanvasSize);
  // The backdrop is created before the root is handed back, so whatever the caller adds comes
  // after it among the children.
  engine::Image* dim = layout::Box("Dim", root, {}, kCanvasSize, dimming, layout::Art("dim", {16, 16}));
  dim->SetRaycastTarget(true);
  dim->gameObject()->AddComponent<engine::ScreenFill>();
  return root;
}
}  // namespace

GameObject* Root(std::string name, GameObject* parent) { return RootDimmedBy(std::move(name), parent, kDim); }

GameObject* RootOverBoard(std::string name, GameObject* parent) {
  return RootDimmedBy(std::move(name), parent, kLightDim);
}

GameObject* Body(GameObject* root, Vec3 at, Vec2 size) {
  // Area decides, not width or height: the limit is 560 x 420 = 235200, so a flat 640 x 360 body
  // (230400) still gets the small art, while 640 x 630 (403200) gets the large one.
  const bool small = size.x * size.y <= kSmallBody.x * kSmallBody.y;
  return layout::Picture("Body", root, at, size, small ? "panel_small" : "panel");
}

engine::Text* Title(GameObject* body, std::string text) {
  // Relative to the body's centre, the terms put the ribbon's centre 15 below the top edge: for a
  // body 820 high, 410 + 20 - 65 + 30 = 395, so the ribbon spans 330 to 460.
  const Vec3 at{0, body->size().y / 2 + kRibbonOverlap - kRibbonSize.y / 2 + 30, 0};
  GameObject* ribbon = layout::Picture("Title", body, at, kRibbonSize, "ribbon");
  return layout::Label("TvTitle", ribbon, {0, 12, 0}, {kRibbonSize.x - 120, 70}, std::move(text), kTitleFontSize);
}

GameObject* CloseButton(GameObject* body, std::function<void()> onClick) {
  // The centre lies 22 in from both edges, so a button 110 wide hangs 33 out over the corner.
  const Vec3 at{body->size().x / 2 - kCloseInset, body->size().y / 2 - kCloseInset, 0};
  GameObject* close = layout::IconButton(std::string(kPanelCloseButton), body, at, "btn_close", std::move(onClick));
  close->SetSize(kCloseSize);
  return layout::Shortcut(close, SDLK_ESCAPE);
}

engine::InputField* Field(std::string name, GameObject* parent, Vec3 at, Vec2 size, std::string hint,
                          int characterLimit) {
  GameObject* box = layout::Picture(std::move(name), parent, at, size, "input_box");
  box->GetComponent<engine::Image>()->SetRaycastTarget(true);
  auto* field = box->AddComponent<engine::InputField>();
  // A 440 x 88 field leaves 388 x 72 for text. The typed text and the hint share this rectangle
  // and offset, so the hint stands where typing will appear.
  const Vec2 textSize{size.x - 2 * kFieldPadding, size.y - 16};
  engine::Text* text = Row("Text", box, {0, 2, 0}, textSize, "", kFieldFontSize, false);
  // Row turns wrapping on, which would break a long entry into lines inside a one-line box.
  text->SetWrap(false);
  engine::Text* placeholder = Row("Placeholder", box, {0, 2, 0}, textSize, std::move(hint), kFieldFontSize - 6, false);
  placeholder->SetWrap(false);
  placeholder->SetBold(false);
  placeholder->SetColor(kPlaceholderText);
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(characterLimit);
  return field;
}

engine::Button* TextButton(std::string name, GameObject* parent, Vec3 at, std::string_view art, std::string caption,
                           std::function<void()> onClick, Vec2 size) {
  GameObject* object = layout::Picture(std::move(name), parent, at, size, art);
  object->GetComponent<engine::Image>()->SetRaycastTarget(true);
  // The default 300 x 100 button gives its caption 276 x 80. The object name matters too:
  // VideoButton finds the label by it.
  layout::Label("Caption", object, {0, 4, 0}, {size.x - 24, size.y - 20}, std::move(caption), kButtonFontSize);
  auto* button = object->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onClick));
  return button;
}

engine::Button* VideoButton(std::string name, GameObject* parent, Vec3 at, std::string caption,
                            std::function<void()> onClick, Vec2 size) {
  engine::Button* button =
      TextButton(std::move(name), parent, at, "button_orange", std::move(caption), std::move(onClick), size);
  // At 300 x 100 the icon is 80 wide and centred at -150 + 14 + 40 = -96, so it ends at -56.
  const float icon = size.y * kVideoIconShare;
  const float iconX = -size.x / 2 + kVideoIconInset + icon / 2;
  layout::Picture("IconVideo", button->gameObject(), {iconX, 4, 0}, {icon, icon}, "btn_video");
  // The caption takes the room right of the icon.
  GameObject* label = button->gameObject()->FindChild("Caption");
  // In the same example the caption runs from -56 to 136, so it is centred at 40 and 192 wide. The
  // button must be wider than 0.8 of its height plus 28, or no width is left for the caption.
  const float left = iconX + icon / 2;
  const float right = size.x / 2 - kVideoIconInset;
  label->SetLocalPosition({(left + right) / 2, 4, 0});
  label->SetSize({right - left, size.y - 20});
  return button;
}

engine::Text* Row(std::string name, GameObject* parent, Vec3 at, Vec2 size, std::string text, float fontSize,
                  bool centred) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  object->SetLocalPosition(at);
  object->SetSize(size);
  auto* row = object->AddComponent<engine::Text>();
  row->SetText(std::move(text));
  row->SetFontSize(fontSize);
  row->SetBold(true);
  row->SetColor(kBodyText);
  row->SetWrap(true);
  row->SetAlignment(centred ? engine::TextAlign::Center : engine::TextAlign::Left);
  row->SetVerticalAlignment(engine::TextVerticalAlign::Middle);
  row->SetShadow(engine::Color::Clear(), {});
  // A row may lie on something that takes presses, as in Field, so it must not catch them itself.
  row->SetRaycastTarget(false);
  return row;
}

engine::PolygonImage* Hexagon(std::string name, GameObject* parent, Vec3 at, Vec2 size, std::string_view art,
                              engine::Color tint) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  object->SetLocalPosition(at);
  object->SetSize(size);
  auto* hex = object->AddComponent<engine::PolygonImage>();
  if (!art.empty()) hex->SetSprite(layout::Art(art, size));
  hex->SetColor(tint);
  // Frames and plain pictures should not take presses; a caller that needs the hexagon pressed
  // turns this on again, as the profile panel does for its heads.
  hex->SetRaycastTarget(false);
  return hex;
}

}  // namespace game::panel
