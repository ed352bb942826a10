#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// A picture whose colour tells where a pixel came from: red grows to the right, green downwards.
std::shared_ptr<Texture> Gradient(int w, int h) {
  auto t = Texture::Solid(w, h, {0, 0, 128, 255});
  SDL_Surface* s = t->surface();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(255 * x / (w - 1));
      p[1] = static_cast<Uint8>(255 * y / (h - 1));
    }
  return t;
}

class SceneScreenshotTest : public testing::RenderFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(StartVideo()) << SDL_GetError(); }
  // A headless renderer of a window of w x h pixels.
  static std::unique_ptr<SdlRenderer> Open(int w, int h, Color background, bool software = false) {
    RendererOptions options;
    options.width = w;
    options.height = h;
    options.headless = true;
    options.vsync = false;
    options.software = software;
    options.background = background;
    return SdlRenderer::Create(options);
  }
};

// Images, a hexagon showing part of a picture, a faded group and text, drawn headless at the
// canvas's own size. Set QUILVANE_SHOT_DIR to keep the picture for a look.
TEST_F(SceneScreenshotTest, DrawsImagesHexagonAndText) {
  auto renderer = Open(750, 1334, Color::Hex(0xf0f0f0));
  ASSERT_TRUE(renderer);

  auto picture = Gradient(400, 400);
  GameObject* backdrop = GameObject::Create("backdrop");
  backdrop->SetSize({400, 400});
  backdrop->SetLocalPosition({0, 300, 0});
  backdrop->AddComponent<Image>()->SetSprite(Sprite::Full(picture));

  // The hexagon shows the part of the picture lying under it: pixels 156..244 x 162..238.
  GameObject* hexObject = GameObject::Create("hex");
  hexObject->SetSize({88, 76});
  hexObject->SetLocalPosition({0, -100, 0});
  hexObject->SetLocalScale(2);
  auto* hex = hexObject->AddComponent<PolygonImage>();
  hex->SetSprite(Sprite::Create(picture, {156, 162, 88, 76}));

  GameObject* faded = GameObject::Create("faded");
  faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* square = GameObject::Create("square", faded);
  square->SetSize({150, 150});
  square->SetLocalPosition({-250, -400, 0});
  square->SetLocalRotation(30);
  square->AddComponent<Image>()->SetColor(Color::Hex(0x0000ff));

  GameObject* label = GameObject::Create("label");
  label->SetSize({600, 120});
  label->SetLocalPosition({0, -560, 0});
  auto* text = label->AddComponent<Text>();
  text->SetText("Quilvane: héxagons & text wrap at the rectangle width");
  text->SetFontSize(44);
  text->SetColor(Color::Hex(0x202020));
  text->SetAlignment(TextAlign::Center);
  text->SetVerticalAlignment(TextVerticalAlign::Middle);

  renderer->Render(engine->world());
  const char* keep = std::getenv("QUILVANE_SHOT_DIR");
  const auto file = (keep ? std::filesystem::path(keep) : dir.path()) / "scene.png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  auto shot = Texture::FromFile(file);
  ASSERT_TRUE(shot);

  // Canvas (x, y) is pixel (375 + x, 667 - y) at this size.
  auto at = [&](float x, float y) { return shot->PixelAt(static_cast<int>(375 + x), static_cast<int>(667 - y)); };
  // The hexagon's centre shows the picture's centre; its rectangle's corner is background.
  const Pixel hexCentre = at(0, -100);
  EXPECT_NEAR(hexCentre.r, 128, 6);
  EXPECT_NEAR(hexCentre.g, 128, 6);
  EXPECT_EQ(at(-84, -100 + 72), (Pixel{0xf0, 0xf0, 0xf0, 255}));
  // Its right corner (88 units out at scale 2) shows the right edge of the cut: x = 244 of 400.
  EXPECT_NEAR(at(84, -100).r, 255 * 244 / 399, 8);
  // The backdrop's top-left pixel is the picture's top-left: black-ish blue.
  const Pixel topLeft = at(-198, 498);
  EXPECT_LT(topLeft.r, 8);
  EXPECT_LT(topLeft.g, 8);
  // The faded blue square: half blue over the light background.
  const Pixel blue = at(-250, -400);
  EXPECT_NEAR(blue.b, (255 + 0xf0) / 2, 3);
  EXPECT_NEAR(blue.r, 0xf0 / 2, 3);
  // Some dark ink where the text is.
  int dark = 0;
  for (int x = 100; x < 650; ++x)
    for (int y = 667 + 500; y < 667 + 620; ++y)
      if (shot->PixelAt(x, y).r < 80) ++dark;
  EXPECT_GT(dark, 500);
}

// Drawn smaller than the canvas by the software renderer, which samples the nearest texel, a
// label whose ink lies on its last row (an underscore) still shows wherever it falls between pixels.
TEST_F(SceneScreenshotTest, AnUnderscoreShowsInSoftwareAtAnyPlaceBetweenPixels) {
  auto renderer = Open(450, 800, Color::White(), true);
  ASSERT_TRUE(renderer);
  renderer->Render(engine->world());  // the scale the glyphs are rendered at
  GameObject* label = GameObject::Create("label");
  label->SetSize({140, 34});
  auto* text = label->AddComponent<Text>();
  text->SetText("_");
  text->SetFontSize(22);
  text->SetColor(Color::Black());
  for (int step = 0; step < 8; ++step) {
    const float y = static_cast<float>(step) * 0.2f;  // a few tenths of a pixel apart
    label->SetLocalPosition({0.3f * static_cast<float>(step), y, 0});
    renderer->Render(engine->world());
    const auto file = dir.path() / ("underscore" + std::to_string(step) + ".png");
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    auto shot = Texture::FromFile(file);
    ASSERT_TRUE(shot);
    int ink = 0;
    for (int py = 0; py < shot->height(); ++py)
      for (int px = 0; px < shot->width(); ++px) ink += shot->PixelAt(px, py).r < 128;
    EXPECT_GT(ink, 3) << "at y " << y;
  }
}

}  // namespace
}  // namespace engine
