/*
 * Builds one demo screen, 750 by 1334 units, in a single pass; afterwards tweens, the draggable
 * piece and the button's listener do the work. Creation order sets what lies on top, so the
 * background comes first and the halo before the piece. The background, glow, halo and spark do
 * not take raycasts, which leaves the pointer to the things meant to be touched.
 */
#include "game/scenes/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "game/scenes/DemoArt.h"
#include "game/scenes/DemoPiece.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The width is twice the circumradius, 88, and the height is the square root of 3 times it, 76.2,
// rounded to 76.
constexpr float kCellWidth = 88, kCellHeight = 76;  // a flat-topped hexagon of circumradius 44
constexpr float kCellScale = 1.6f;
constexpr Vec3 kHoneycombCentre{0, 110, 0};
constexpr Vec3 kPieceHome{0, -260, 0};
constexpr Vec3 kButtonPosition{0, -480, 0};
constexpr Vec2 kButtonSize{360, 110};

GameObject* MakeImage(const char* name, GameObject* parent, Vec3 at, Vec2 size, Color color,
                      const std::shared_ptr<engine::Texture>& picture = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->SetLocalPosition(at);
  o->SetSize(size);
  auto* image = o->AddComponent<engine::Image>();
  image->SetColor(color);
  // A null picture leaves the image as a plain coloured rectangle.
  if (picture) image->SetSprite(engine::Sprite::Full(picture));
  return o;
}

engine::Text* MakeText(const char* name, GameObject* parent, Vec3 at, Vec2 size, const std::string& text,
                       float fontSize, bool bold) {
  GameObject* o = GameObject::Create(name, parent);
  o->SetLocalPosition(at);
  o->SetSize(size);
  auto* label = o->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetBold(bold);
  label->SetAlignment(engine::TextAlign::Center);
  label->SetVerticalAlignment(engine::TextVerticalAlign::Middle);
  label->SetShadow(Color::Hex(0x1d2540, 0.45f), {3, -3});
  return label;
}

// Seven cells of one picture (a centre and its six neighbours), each showing the part of the
// picture under it: the picture is cut into sprites over one texture.
void BuildHoneycomb(GameObject* parent) {
  GameObject* board = GameObject::Create("honeycomb", parent);
  board->SetLocalPosition(kHoneycombCentre);
  const float w = kCellWidth * kCellScale, h = kCellHeight * kCellScale;
  // Columns of flat-topped hexagons lie three quarters of a width apart, and side cells are
  // shifted by half a height. The half unit taken off draws them slightly together: 65.5 * 1.6 =
  // 104.8.
  const float dx = (0.75f * kCellWidth - 0.5f) * kCellScale;
  const Vec2 offsets[] = {{0, 0}, {0, h}, {0, -h}, {dx, h / 2}, {dx, -h / 2}, {-dx, h / 2}, {-dx, -h / 2}};
  const float boardWidth = 2 * dx + w, boardHeight = 3 * h;
  constexpr int kPictureWidth = 420, kPictureHeight = 480;
  const auto picture = DemoArt::Landscape(kPictureWidth, kPictureHeight);
  // One scale serves both axes, so the picture is not stretched. The board is 350.4 by 364.8
  // units, which gives about 1.2 pixels to the unit; its height needs some 437 of the 480 rows, so
  // the cuts stay inside the picture.
  const float pixelsPerUnit = static_cast<float>(kPictureWidth) / boardWidth;
  for (const Vec2 at : offsets) {
    GameObject* hex = GameObject::Create("cell", board);
    hex->SetLocalPosition({at.x, at.y, 0});
    // Drawn 4 units smaller than the grid step, which leaves a thin gap between cells.
    hex->SetSize({w - 4, h - 4});
    // Turns a cell's centre, with y upwards from the board's middle, into its top left corner
    // measured from the picture's, with y downwards. The centre cell gets left 104.8 and top
    // 121.6, so pixels 125 and 145; the top cell gets top 0.
    const float left = at.x - w / 2 + boardWidth / 2, top = boardHeight / 2 - (at.y + h / 2);
    hex->AddComponent<engine::PolygonImage>()->SetSprite(
        engine::Sprite::Create(picture, {static_cast<int>(left * pixelsPerUnit), static_cast<int>(top * pixelsPerUnit),
                                         static_cast<int>(w * pixelsPerUnit), static_cast<int>(h * pixelsPerUnit)}));
  }
}

// The draggable piece is a template, built fresh where it is placed.
const engine::Template kPieceTemplate("piece", [](GameObject& piece) {
  piece.SetSize({kCellWidth * kCellScale, kCellHeight * kCellScale});
  piece.AddComponent<engine::PolygonImage>()->SetColor(Color::Hex(0xffb347));
  piece.AddComponent<DemoPiece>();
  MakeText("label", &piece, {}, {140, 60}, "drag", 30, true)->SetColor(Color::White());
});

// The position has to be set before the piece's Start runs, because DemoPiece takes its home from
// it.
void BuildPiece(GameObject* parent) { kPieceTemplate.Instantiate(parent)->SetLocalPosition(kPieceHome); }

void BuildButton(GameObject* parent) {
  // The face is painted at 360 by 110, one pixel to the unit of kButtonSize; change the two
  // together, or the corners are stretched.
  GameObject* button = MakeImage("button", parent, kButtonPosition, kButtonSize, Color::Hex(0x4f7cff),
                                 DemoArt::RoundedRect(360, 110, 40));
  engine::Text* caption = MakeText("caption", button, {}, kButtonSize, "Tap me", 44, true);
  // The caption covers the whole button and would otherwise catch the presses meant for it.
  caption->SetRaycastTarget(false);
  engine::Text* counter = MakeText("counter", parent, {0, -590, 0}, {600, 60}, "Taps: 0", 32, false);

  GameObject* spark = MakeImage("spark", parent, kButtonPosition, {46, 46}, Color::Hex(0xfff2a8), DemoArt::Disc(64));
  spark->GetComponent<engine::Image>()->SetRaycastTarget(false);
  spark->SetActive(false);

  // The count must outlive this function, and being shared it stays a single count even if the
  // listener is copied.
  auto taps = std::make_shared<int>(0);
  button->AddComponent<engine::Button>()->onClick.AddListener([counter, spark, taps] {
    counter->SetText("Taps: " + std::to_string(++*taps));
    // A spark flies from the button over a curve to the title and fades out.
    spark->SetActive(true);
    spark->SetPosition(kButtonPosition);
    auto* image = spark->GetComponent<engine::Image>();
    image->SetAlpha(1);
    engine::DOTween::Kill(spark);
    // The two control points lie on opposite sides, so the spark swings left and then right on its
    // way up to the title.
    engine::DOCubicPath(spark, kButtonPosition, {-330, -200, 0}, {330, 200, 0}, {0, 520, 0}, 1.2f)
        .SetEase(engine::Ease::InOutSine);
    // The fade starts 0.9 s into the 1.2 s flight and lasts 0.4 s, so it ends 0.1 s after the
    // spark has arrived.
    engine::DOFade(image, 0.f, 0.4f).SetDelay(0.9f).OnComplete([spark] { spark->SetActive(false); });
  });
}

}  // namespace

void BuildDemoScene() {
  GameObject* root = GameObject::Create("UI");
  root->SetSize({750, 1334});
  MakeImage("background", root, {}, {750, 1334}, Color::White(), DemoArt::SkyGradient(64, 256))
      ->GetComponent<engine::Image>()
      ->SetRaycastTarget(false);

  GameObject* glow = MakeImage("glow", root, {0, 520, 0}, {520, 200}, Color::Hex(0xffffff, 0.35f), DemoArt::Disc(128));
  glow->GetComponent<engine::Image>()->SetRaycastTarget(false);
  // Minus one loops without end, and Yoyo plays every other round backwards, so a full swell and
  // return takes 2.8 s without a jump.
  engine::DOScale(glow, 1.25f, 1.4f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);

  MakeText("title", root, {0, 530, 0}, {700, 120}, "Quilvane", 96, true);
  MakeText("subtitle", root, {0, 440, 0}, {700, 60}, "drag the piece, tap the button", 30, false);
  BuildHoneycomb(root);

  // Stays at the piece's home while the piece is dragged, marking where it will return to.
  GameObject* halo = MakeImage("halo", root, kPieceHome, {200, 200}, Color::Hex(0xffe3a3, 0.6f), DemoArt::Disc(128));
  halo->GetComponent<engine::Image>()->SetRaycastTarget(false);
  auto* haloGroup = halo->AddComponent<engine::CanvasGroup>();
  // Fading the group leaves the image's own 0.6 alpha untouched.
  engine::DOFade(haloGroup, 0.2f, 0.9f).SetLoops(-1, engine::LoopType::Yoyo);
  BuildPiece(root);
  BuildButton(root);
}

}  // namespace game
