/*
 * Builds the profile panel and wires it to one PanelEnterName on the root, which is given the
 * match panel, the large head and the name field. The field, close and continue events call that
 * controller, while a press on a head in the grid goes to that head's own ItemSelectHead. The body
 * is centred on the root, so body and canvas coordinates agree. The root is hidden as the last
 * step, once everything is attached.
 */
#include "game/scenes/ProfilePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/app/LayoutKit.h"
#include "game/app/SceneNames.h"
#include "game/scenes/PanelKit.h"
#include "game/versus/HeadPicture.h"
#include "game/versus/ItemSelectHead.h"
#include "game/versus/PanelEnterName.h"
#include "game/versus/ProfileRules.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kBodyAt{0, 0, 0};
constexpr Vec2 kBodySize{640, 940};
// The chosen head, large, in a gold frame.
constexpr Vec3 kChosenAt{0, 282, 0};
// Shows 10 units of frame at either side of the head and 9 above and below it.
constexpr Vec2 kChosenFrameSize{196, 170};
constexpr Vec2 kChosenSize{176, 152};
// The name field.
constexpr Vec3 kNameCaptionAt{0, 168, 0};
constexpr Vec3 kFieldAt{0, 110, 0};
constexpr Vec2 kFieldSize{440, 88};
// The grid of heads: four to a row.
constexpr Vec3 kGridCaptionAt{0, 30, 0};
constexpr int kGridColumns = 4;
// Rows lie at -50, -154 and -258. The third row's cells end at -312, just above the continue
// button's top edge at -318, so twelve heads fit and a fourth row would run into the button.
constexpr float kGridTop = -50;
constexpr Vec2 kGridStep{136, 104};
constexpr Vec2 kChoiceSize{124, 108};
constexpr Vec2 kChoiceFrameSize{112, 97};
constexpr Vec2 kChoiceHeadSize{100, 86};
constexpr Vec3 kContinueAt{0, -368, 0};
constexpr Vec2 kContinueSize{320, 100};
constexpr float kCaptionFontSize = 26;

// Index counts from 0. A full row has its columns at -204, -68, 68 and 204; a last row of two gets
// -68 and 68.
Vec3 GridSpot(int index) {
  const int row = index / kGridColumns;
  const int column = index % kGridColumns;
  // A shorter last row stays centred.
  const int inRow = std::min(kGridColumns, ProfileRules::kHeadCount - row * kGridColumns);
  const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kGridStep.x;
  return {x, kGridTop - static_cast<float>(row) * kGridStep.y, 0};
}

// Number counts from 1 while the grid counts from 0, hence the number - 1 below. The head's name
// serves both as the object's name and as the value the choice carries.
void HeadChoice(GameObject* body, int number) {
  const std::string name = ProfileRules::HeadName(number);
  GameObject* item = GameObject::Create(name, body);
  item->SetLocalPosition(GridSpot(number - 1));
  item->SetSize(kChoiceSize);
  auto* choice = item->AddComponent<ItemSelectHead>();
  choice->headImgName = name;
  panel::Hexagon("Frame", item, {}, kChoiceFrameSize, "notChooiced");
  engine::PolygonImage* head = panel::Hexagon("imgHead", item, {}, kChoiceHeadSize);
  // The button sits on the item, which is given no image here, so the hexagon has to be what the
  // pointer hits; panel::Hexagon leaves that off.
  head->SetRaycastTarget(true);
  choice->imgHead = head;
  choice->imgTrue = layout::Picture("imgTrue", item, {}, kChoiceSize, "head_mark");
  item->AddComponent<engine::Button>()->onClick.AddListener([choice] { choice->OnClickHead(); });
}

}  // namespace

GameObject* BuildProfilePanel(GameObject* parent, GameObject* matchPanel) {
  GameObject* root = panel::Root(std::string(kPanelSelectHead), parent);
  auto* profile = root->AddComponent<PanelEnterName>();
  profile->panelSearchPK = matchPanel;

  GameObject* body = panel::Body(root, kBodyAt, kBodySize);
  panel::Title(body, "YOUR PROFILE");
  panel::CloseButton(body, [profile] { profile->OnClickClose(); });

  panel::Hexagon("ChosenFrame", body, kChosenAt, kChosenFrameSize, "chooiced");
  // No art is passed, so the hexagon starts without a sprite, and the controller holds the pointer
  // through which one can be set.
  profile->imgHead = panel::Hexagon("imgHead", body, kChosenAt, kChosenSize);

  panel::Row("NameCaption", body, kNameCaptionAt, {440, 36}, "YOUR NAME", kCaptionFontSize);
  engine::InputField* field =
      panel::Field("inputName", body, kFieldAt, kFieldSize, "Tap to type your name", ProfileRules::kNameLimit);
  profile->inputName = field;
  // The edited text passed in is ignored, as the controller already has the field itself through
  // inputName.
  field->onEndEdit.AddListener([profile](const std::string&) { profile->OnEndInputName(); });

  panel::Row("HeadsCaption", body, kGridCaptionAt, {440, 36}, "CHOOSE YOUR PICTURE", kCaptionFontSize);
  for (int number = 1; number <= ProfileRules::kHeadCount; ++number) HeadChoice(body, number);

  panel::TextButton(
      std::string(kProfileContinueButton), body, kContinueAt, "button_green", "CONTINUE",
      [profile] { profile->OnClickContinue(); }, kContinueSize);
  root->SetActive(false);
  return root;
}

}  // namespace game
