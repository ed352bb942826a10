#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// A square of one colour over the object's rectangle, with a texture and texture coordinates
// chosen by the test (to check clamping).
class Square final : public Component, public Drawable {
 public:
  std::shared_ptr<Texture> texture;
  Color color = Color::White();
  float uvOvershoot = 0;

  void Draw(DrawList& list, const Affine& toCanvas, float alpha) override {
    const Rect r = gameObject()->rect();
    Color c = color;
    c.a *= alpha;
    const float lo = -uvOvershoot, hi = 1 + uvOvershoot;
    const Vertex v[4] = {{toCanvas.Apply(Vec2{r.x, r.y}), c, {lo, hi}},
                         {toCanvas.Apply(Vec2{r.x + r.width, r.y}), c, {hi, hi}},
                         {toCanvas.Apply(Vec2{r.x + r.width, r.y + r.height}), c, {hi, lo}},
                         {toCanvas.Apply(Vec2{r.x, r.y + r.height}), c, {lo, lo}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    list.Add(texture, v, 4, indices, 6);
  }
  bool raycastTarget() const override { return false; }
  bool HitTest(Vec2) const override { return false; }
};

// Puts nothing on screen, but notes what it was asked to show.
// Records what it shows. Given a renderer, it shows a whole window by a swap, after which the back
// buffer is filled with magenta, standing for the undefined pixels a real swap leaves there.
class RecordingPresenter final : public BackBufferPresenter {
 public:
  explicit RecordingPresenter(std::vector<SDL_Rect>& shown, SDL_Renderer* swapsWhole = nullptr)
      : shown_(shown), swapsWhole_(swapsWhole) {}
  bool Show(const SDL_Rect& area) override {
    shown_.push_back(area);
    int w = 0, h = 0;
    if (!swapsWhole_ || SDL_GetRendererOutputSize(swapsWhole_, &w, &h) != 0 || area.w < w || area.h < h) return false;
    SDL_SetRenderDrawColor(swapsWhole_, 255, 0, 255, 255);
    SDL_RenderClear(swapsWhole_);
    return true;
  }

 private:
  std::vector<SDL_Rect>& shown_;
  SDL_Renderer* swapsWhole_;
};

// Each case draws with OpenGL where the machine has it (true: in software).
class SdlRendererTest : public testing::RenderFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(StartVideo()) << SDL_GetError(); }

  std::unique_ptr<SdlRenderer> Open(int w, int h) {
    RendererOptions options;
    options.width = w;
    options.height = h;
    options.headless = true;
    options.vsync = false;
    options.software = GetParam();
    options.background = Color::White();
    options.bars = Color::Black();
    return SdlRenderer::Create(options);
  }

  // Renders, saves a screenshot and reads it back.
  // Pixels of two frames of the fixture's 375 x 667 window that differ.
  static int DifferingPixels(const Texture& a, const Texture& b) {
    int differing = 0;
    for (int y = 0; y < 667; ++y)
      for (int x = 0; x < 375; ++x) differing += !(a.PixelAt(x, y) == b.PixelAt(x, y));
    return differing;
  }

  std::shared_ptr<Texture> Shot(Renderer& renderer, const std::string& name) {
    renderer.Render(engine->world());
    const auto file = dir.path() / name;
    if (!renderer.SaveScreenshot(file)) return nullptr;
    renderer.Present();
    return Texture::FromFile(file);
  }

  // The current frame as a renderer of its own draws it whole (the one under test keeps its state).
  std::shared_ptr<Texture> ShotDrawnWhole(int frame) {
    auto fresh = Open(375, 667);
    return fresh ? Shot(*fresh, "whole" + std::to_string(frame) + ".png") : nullptr;
  }

  Square* AddSquare(Vec3 position, Vec2 size, std::shared_ptr<Texture> texture, Color color) {
    GameObject* o = GameObject::Create("square");
    o->SetLocalPosition(position);
    o->SetSize(size);
    auto* s = o->AddComponent<Square>();
    s->texture = std::move(texture);
    s->color = color;
    return s;
  }
};

TEST_P(SdlRendererTest, RedPictureAtTheCentreShowsInTheScreenshot) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  AddSquare({0, 0, 0}, {100, 100}, Texture::Solid(8, 8, {255, 0, 0, 255}), Color::White());
  auto shot = Shot(*renderer, "centre.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 375);
  EXPECT_EQ(shot->height(), 667);
  const Pixel centre = shot->PixelAt(187, 333);
  EXPECT_GT(centre.r, 240);
  EXPECT_LT(centre.g, 15);
  EXPECT_LT(centre.b, 15);
  // Outside the square: the background.
  EXPECT_EQ(shot->PixelAt(20, 20), (Pixel{255, 255, 255, 255}));
  // The square is 100 canvas units at scale 0.5: 50 pixels wide.
  EXPECT_GT(shot->PixelAt(187 + 22, 333).r, 240);
  EXPECT_EQ(shot->PixelAt(187 + 28, 333), (Pixel{255, 255, 255, 255}));
}

TEST_P(SdlRendererTest, LetterboxBarsOnAWideWindowAndSiblingOrder) {
  auto renderer = Open(600, 400);
  ASSERT_TRUE(renderer);
  // Later siblings draw on top: blue over green.
  AddSquare({0, 0, 0}, {400, 400}, nullptr, Color::Hex(0x00ff00));
  AddSquare({0, 0, 0}, {200, 200}, nullptr, Color::Hex(0x0000ff));
  // Reaches past the canvas's left edge: hidden by the bar.
  AddSquare({-375, 0, 0}, {200, 200}, nullptr, Color::Hex(0xff0000));
  auto shot = Shot(*renderer, "wide.png");
  ASSERT_TRUE(shot);
  const float scale = 400.f / 1334;
  EXPECT_NEAR(renderer->canvas().scale(), scale, 1e-5);
  const int barWidth = static_cast<int>((600 - 750 * scale) / 2);  // about 187 pixels
  EXPECT_EQ(shot->PixelAt(barWidth - 5, 200), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(shot->PixelAt(600 - barWidth + 5, 200), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(shot->PixelAt(barWidth + 10, 20), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(shot->PixelAt(barWidth + 10, 200), (Pixel{255, 0, 0, 255}));  // the inner half of the red square
  EXPECT_EQ(shot->PixelAt(300, 200), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(shot->PixelAt(300 + 45, 200), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(Screen::width(), 600);
  EXPECT_EQ(Screen::height(), 400);
}

TEST_P(SdlRendererTest, GroupAlphaAndColourBlendOverTheBackground) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  AddSquare({0, 0, 0}, {200, 200}, nullptr, Color{0, 0, 0, 0.5f});
  auto shot = Shot(*renderer, "blend.png");
  ASSERT_TRUE(shot);
  const Pixel p = shot->PixelAt(187, 333);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_NEAR(p.g, 128, 2);
}

TEST_P(SdlRendererTest, TextureCoordinatesJustOutsideTheRangeStillDraw) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  Square* s = AddSquare({0, 0, 0}, {100, 100}, Texture::Solid(4, 4, {0, 0, 255, 255}), Color::White());
  s->uvOvershoot = 1e-4f;  // as rounding produces; SDL would drop the whole batch unclamped
  auto shot = Shot(*renderer, "uv.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->PixelAt(187, 333), (Pixel{0, 0, 255, 255}));
}

TEST_P(SdlRendererTest, TextureOutlivesItsRendererAndDrawsInTheNextOne) {
  auto blue = Texture::Solid(4, 4, {0, 0, 255, 255});
  AddSquare({0, 0, 0}, {200, 200}, blue, Color::White());
  {
    auto first = Open(375, 667);
    ASSERT_TRUE(first);
    ASSERT_TRUE(Shot(*first, "first.png"));
  }
  auto second = Open(375, 667);
  ASSERT_TRUE(second);
  auto shot = Shot(*second, "second.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->PixelAt(187, 333), (Pixel{0, 0, 255, 255}));
}

// Clips its subtree to its object's rectangle.
class Clip final : public Component, public ClipArea {
 public:
  Rect clipRect() const override { return gameObject()->rect(); }
};

TEST_P(SdlRendererTest, ClippedBatchesStopAtTheirAreaAndLaterOnesDrawEverywhere) {
  auto renderer = Open(375, 667);  // half a pixel per canvas unit
  ASSERT_TRUE(renderer);
  // The area covers canvas x -100..100, y 0..200; the red square inside it reaches y -200..200.
  GameObject* area = GameObject::Create("area");
  area->SetLocalPosition({0, 100, 0});
  area->SetSize({200, 200});
  area->AddComponent<Clip>();
  Square* red = AddSquare({0, -100, 0}, {400, 400}, nullptr, Color::Hex(0xff0000));
  red->gameObject()->SetParent(area, false);
  AddSquare({0, -250, 0}, {100, 100}, nullptr, Color::Hex(0x0000ff));  // after it, unclipped
  auto shot = Shot(*renderer, "clip.png");
  ASSERT_TRUE(shot);
  const Pixel white{255, 255, 255, 255};
  // Canvas (x, y) is pixel (187.5 + x / 2, 333.5 - y / 2).
  EXPECT_EQ(shot->PixelAt(187, 333 - 50), (Pixel{255, 0, 0, 255})) << "inside the area";
  EXPECT_EQ(shot->PixelAt(187, 333 + 50), white) << "below the area";
  EXPECT_EQ(shot->PixelAt(187 + 70, 333 - 50), white) << "beside the area";
  EXPECT_EQ(shot->PixelAt(187, 333 + 125), (Pixel{0, 0, 255, 255}));
}

TEST_P(SdlRendererTest, HighDpiAwareEventMappingAndResize) {
  auto renderer = Open(750, 1334);
  ASSERT_TRUE(renderer);
  const Vec2 centre = renderer->WindowToCanvas({375, 667});
  EXPECT_NEAR(centre.x, 0, 1e-3);
  EXPECT_NEAR(centre.y, 0, 1e-3);
  SDL_SetWindowSize(renderer->window(), 500, 500);
  renderer->OnWindowResized();
  EXPECT_NEAR(renderer->canvas().scale(), 500.f / 1334, 1e-5);
  EXPECT_EQ(Screen::width(), 500);
  const Vec2 top = renderer->WindowToCanvas({250, 0});
  EXPECT_NEAR(top.y, 667, 0.1);
}

TEST_P(SdlRendererTest, RedrawsOnlyWhenTheFrameDiffersFromTheOneDrawn) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  Square* square = AddSquare({0, 0, 0}, {100, 100}, Texture::Solid(4, 4, {255, 0, 0, 255}), Color::White());
  EXPECT_TRUE(renderer->RenderIfChanged(engine->world())) << "a new window has nothing drawn yet";
  EXPECT_FALSE(renderer->RenderIfChanged(engine->world()));
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Change> changes = {
      {"moved", [&] { square->gameObject()->SetLocalPosition({1, 0, 0}); }},
      {"recoloured", [&] { square->color = Color{1, 1, 1, 0.5f}; }},
      {"another picture", [&] { square->texture = Texture::Solid(4, 4, {255, 0, 0, 255}); }},
      {"hidden", [&] { square->gameObject()->SetActive(false); }},
      {"shown again", [&] { square->gameObject()->SetActive(true); }},
      {"window content lost", [&] { renderer->Invalidate(); }},
      {"window resized", [&] { SDL_SetWindowSize(renderer->window(), 300, 500); }},
  };
  for (const Change& change : changes) {
    change.make();
    EXPECT_TRUE(renderer->RenderIfChanged(engine->world())) << change.what;
    EXPECT_FALSE(renderer->RenderIfChanged(engine->world())) << change.what << ", then nothing";
  }
}

TEST_P(SdlRendererTest, ScreenshotAfterASkippedFrameShowsTheCurrentFrame) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  AddSquare({0, 0, 0}, {100, 100}, Texture::Solid(4, 4, {0, 0, 255, 255}), Color::White());
  renderer->RenderIfChanged(engine->world());
  renderer->Present();
  ASSERT_FALSE(renderer->RenderIfChanged(engine->world()));
  const auto file = dir.path() / "skipped.png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  auto shot = Texture::FromFile(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->PixelAt(187, 333), (Pixel{0, 0, 255, 255}));
}

TEST_P(SdlRendererTest, AStillLayerUnderAMovingSquareDrawsAsIfDrawnAfresh) {
  auto renderer = Open(375, 667);  // canvas (x, y) is pixel (187.5 + x / 2, 333.5 - y / 2)
  ASSERT_TRUE(renderer);
  AddSquare({0, 0, 0}, {600, 600}, nullptr, Color{0, 0, 0, 0.5f});  // still, and blended
  Square* clipped = AddSquare({0, 0, 0}, {200, 200}, nullptr, Color::Hex(0x00ff00));
  GameObject* area = GameObject::Create("area");
  area->SetSize({100, 100});
  area->SetLocalPosition({0, 200, 0});
  area->AddComponent<Clip>();
  clipped->gameObject()->SetParent(area, false);  // still, and clipped
  Square* moving = AddSquare({-200, -200, 0}, {40, 40}, Texture::Solid(4, 4, {0, 0, 255, 255}), Color::White());
  // Enough frames for the still part to be cached, then drawn from the cache.
  for (int frame = 0; frame < 5; ++frame) {
    const float x = -200 + 100.f * static_cast<float>(frame);
    moving->gameObject()->SetLocalPosition({x, -200, 0});
    auto shot = Shot(*renderer, "layer" + std::to_string(frame) + ".png");
    ASSERT_TRUE(shot);
    const int px = static_cast<int>(187.5f + x / 2);
    EXPECT_EQ(shot->PixelAt(px, 433), (Pixel{0, 0, 255, 255})) << "the moving square, frame " << frame;
    EXPECT_EQ(shot->PixelAt(px - 100 < 40 ? px + 100 : px - 100, 433).g, shot->PixelAt(187, 333).g)
        << "where it was: the blended layer again, frame " << frame;
    EXPECT_NEAR(shot->PixelAt(187, 333).r, 128, 2) << frame;
    EXPECT_EQ(shot->PixelAt(187, 233), (Pixel{0, 255, 0, 255})) << "inside the clip, frame " << frame;
    EXPECT_NEAR(shot->PixelAt(187 + 40, 233).r, 128, 2) << "outside the clip, frame " << frame;
  }
}

// Each frame draws only where it changed and copies the rest from the frame before: a square that
// moves over a blended layer, one that changes colour under others, a clipped one that moves
// out of its clip. Every frame must equal the same frame drawn whole.
TEST_P(SdlRendererTest, AFrameDrawnWhereItChangedEqualsTheFrameDrawnWhole) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  AddSquare({0, 0, 0}, {700, 700}, nullptr, Color{0.2f, 0.4f, 0.6f, 0.5f});
  Square* recoloured = AddSquare({100, 100, 0}, {300, 300}, nullptr, Color::Hex(0xff0000));
  GameObject* area = GameObject::Create("area");
  area->SetSize({200, 200});
  area->SetLocalPosition({-150, 300, 0});
  area->AddComponent<Clip>();
  Square* clipped = AddSquare({0, 0, 0}, {120, 120}, Texture::Solid(4, 4, {0, 200, 0, 255}), Color::White());
  clipped->gameObject()->SetParent(area, false);
  Square* moving = AddSquare({-300, -300, 0}, {90, 90}, Texture::Solid(4, 4, {0, 0, 255, 255}), Color{1, 1, 1, 0.7f});
  AddSquare({150, 150, 0}, {100, 100}, nullptr, Color::Hex(0xffff00));  // above the recoloured one
  for (int frame = 0; frame < 6; ++frame) {
    const float step = static_cast<float>(frame);
    moving->gameObject()->SetLocalPosition({-300 + 110 * step, -300 + 90 * step, 0});
    clipped->gameObject()->SetLocalPosition({40 * step, -30 * step, 0});
    recoloured->color = frame % 2 ? Color::Hex(0xff0000) : Color{0, 1, 1, 0.5f};
    auto inParts = Shot(*renderer, "parts" + std::to_string(frame) + ".png");
    renderer->Invalidate();
    auto whole = Shot(*renderer, "whole" + std::to_string(frame) + ".png");
    ASSERT_TRUE(inParts && whole);
    EXPECT_EQ(DifferingPixels(*inParts, *whole), 0) << "frame " << frame;
  }
}

// The still first batches are cached in a layer; a change among them (a highlight under a dragged
// piece) brings the layer up to date where it changed. Every frame must equal the frame drawn whole.
TEST_P(SdlRendererTest, AChangeUnderTheCachedLayerDrawsAsIfDrawnAfresh) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  AddSquare({0, 0, 0}, {700, 1200}, Texture::Solid(2, 2, {200, 180, 160, 255}), Color::White());
  Square* highlight = AddSquare({-100, 100, 0}, {120, 120}, Texture::Solid(2, 2, {255, 255, 255, 255}), Color::White());
  AddSquare({0, 0, 0}, {500, 500}, Texture::Solid(2, 2, {0, 0, 0, 255}), Color{1, 1, 1, 0.3f});
  Square* moving = AddSquare({-300, -300, 0}, {90, 90}, Texture::Solid(2, 2, {0, 0, 255, 255}), Color::White());
  for (int frame = 0; frame < 8; ++frame) {
    moving->gameObject()->SetLocalPosition({-300 + 60 * static_cast<float>(frame), -300, 0});
    if (frame >= 4) {
      highlight->color = frame % 2 ? Color::Hex(0x00ff00) : Color::Hex(0xff00ff);
      highlight->gameObject()->SetLocalPosition({-100 + 30 * static_cast<float>(frame), 100, 0});
    }
    auto inParts = Shot(*renderer, "parts" + std::to_string(frame) + ".png");
    // Drawn whole by a renderer of its own, so that the first one's layer is left as it was.
    auto whole = ShotDrawnWhole(frame);
    ASSERT_TRUE(inParts && whole);
    EXPECT_EQ(DifferingPixels(*inParts, *whole), 0) << "frame " << frame;
  }
}

// A picture whose alpha pulses under still ones (a light behind the board) is drawn from a pair of
// layers without it and with it at full alpha, blended at its alpha; a square moves on top. Every
// frame, the faded-out one too, must match the frame drawn whole but for the last bit of rounding.
TEST_P(SdlRendererTest, APictureFadingUnderStillOnesDrawsAsIfDrawnAfresh) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  AddSquare({0, 0, 0}, {700, 1200}, Texture::Solid(2, 2, {40, 90, 160, 255}), Color::White());
  Square* light = AddSquare({0, 0, 0}, {600, 500}, Texture::Solid(2, 2, {255, 240, 170, 200}), Color::White());
  AddSquare({0, 0, 0}, {500, 400}, Texture::Solid(2, 2, {255, 255, 255, 255}), Color{1, 1, 1, 0.4f});
  AddSquare({-100, 0, 0}, {150, 150}, Texture::Solid(2, 2, {200, 20, 20, 255}), Color::White());
  Square* moving = AddSquare({-300, -300, 0}, {90, 90}, Texture::Solid(2, 2, {0, 0, 255, 255}), Color::White());
  const float alphas[] = {1, 0.8f, 0.5f, 0.2f, 0, 0.3f, 0.9f, 1, 0.6f};
  for (size_t frame = 0; frame < std::size(alphas); ++frame) {
    light->color.a = alphas[frame];
    if (frame % 3 == 2) moving->gameObject()->SetLocalPosition({-300 + 50 * static_cast<float>(frame), -250, 0});
    auto inParts = Shot(*renderer, "parts" + std::to_string(frame) + ".png");
    auto whole = ShotDrawnWhole(static_cast<int>(frame));
    ASSERT_TRUE(inParts && whole);
    int worst = 0;
    for (int y = 0; y < 667; ++y)
      for (int x = 0; x < 375; ++x) {
        const Pixel a = inParts->PixelAt(x, y), b = whole->PixelAt(x, y);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    EXPECT_LE(worst, 2) << "frame " << frame << ", alpha " << alphas[frame];
  }
}

// With a back buffer that keeps its pixels, each frame is drawn into it only where it changed and
// only that area is shown: every frame must equal the frame drawn whole, and every pixel that
// changed must lie in the area shown, or the screen would keep it as it was.
TEST_P(SdlRendererTest, AKeptBackBufferDrawnWhereItChangedEqualsTheFrameDrawnWhole) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  std::vector<SDL_Rect> shown;
  renderer->KeepBackBuffer(std::make_unique<RecordingPresenter>(shown));
  AddSquare({0, 0, 0}, {700, 1200}, Texture::Solid(2, 2, {200, 180, 160, 255}), Color::White());
  Square* highlight = AddSquare({-100, 100, 0}, {120, 120}, nullptr, Color::White());
  AddSquare({0, 0, 0}, {500, 500}, nullptr, Color{0.2f, 0.4f, 0.6f, 0.5f});
  GameObject* area = GameObject::Create("area");
  area->SetSize({200, 200});
  area->SetLocalPosition({-150, 300, 0});
  area->AddComponent<Clip>();
  Square* clipped = AddSquare({0, 0, 0}, {120, 120}, Texture::Solid(4, 4, {0, 200, 0, 255}), Color::White());
  clipped->gameObject()->SetParent(area, false);
  Square* moving = AddSquare({-300, -300, 0}, {90, 90}, Texture::Solid(2, 2, {0, 0, 255, 255}), Color{1, 1, 1, 0.7f});
  std::shared_ptr<Texture> before;
  for (int frame = 0; frame < 9; ++frame) {
    const float step = static_cast<float>(frame);
    moving->gameObject()->SetLocalPosition({-300 + 70 * step, -300 + 60 * step, 0});
    clipped->gameObject()->SetLocalPosition({40 * step, -30 * step, 0});
    if (frame >= 5) {
      highlight->color = frame % 2 ? Color::Hex(0x00ff00) : Color::Hex(0xff00ff);
      highlight->gameObject()->SetLocalPosition({-100 + 30 * step, 100, 0});
    }
    shown.clear();
    auto inParts = Shot(*renderer, "parts" + std::to_string(frame) + ".png");
    auto whole = ShotDrawnWhole(frame);  // today's path, drawn whole
    ASSERT_TRUE(inParts && whole);
    ASSERT_EQ(shown.size(), 1u) << "frame " << frame;
    if (frame == 0) {
      EXPECT_TRUE(shown[0].x == 0 && shown[0].y == 0 && shown[0].w == 375 && shown[0].h == 667) << "the first frame";
    }
    int differing = 0, changedOutsideShown = 0;
    for (int y = 0; y < 667; ++y)
      for (int x = 0; x < 375; ++x) {
        differing += !(inParts->PixelAt(x, y) == whole->PixelAt(x, y));
        const SDL_Point p{x, y};
        changedOutsideShown +=
            before && !(inParts->PixelAt(x, y) == before->PixelAt(x, y)) && !SDL_PointInRect(&p, &shown[0]);
      }
    EXPECT_EQ(differing, 0) << "frame " << frame;
    EXPECT_EQ(changedOutsideShown, 0) << "frame " << frame;
    before = inParts;
  }
  renderer->Present();
  EXPECT_EQ(shown.size(), 1u) << "a frame not drawn again shows nothing again";
}

// A whole frame (the first, or one after a resize) may be shown by a swap, which leaves the back
// buffer undefined: the next frame must put the whole frame back before showing its changed part.
TEST_P(SdlRendererTest, AfterASwapTheBackBufferGetsTheWholeFrameAgain) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  std::vector<SDL_Rect> shown;
  renderer->KeepBackBuffer(std::make_unique<RecordingPresenter>(shown, renderer->sdlRenderer()));
  AddSquare({0, 0, 0}, {700, 1200}, Texture::Solid(2, 2, {200, 180, 160, 255}), Color::White());
  Square* moving = AddSquare({-300, -300, 0}, {90, 90}, Texture::Solid(2, 2, {0, 0, 255, 255}), Color::White());
  for (int frame = 0; frame < 3; ++frame) {
    moving->gameObject()->SetLocalPosition({-300 + 70 * static_cast<float>(frame), -300, 0});
    auto inParts = Shot(*renderer, "parts" + std::to_string(frame) + ".png");
    auto whole = ShotDrawnWhole(frame);
    ASSERT_TRUE(inParts && whole);
    EXPECT_EQ(DifferingPixels(*inParts, *whole), 0) << "frame " << frame;
  }
  ASSERT_GE(shown.size(), 2u);
  EXPECT_LT(shown[1].w, 375) << "the frames after the swap still show only their changed part";
}

// The first frame is drawn straight into the window, before any kept texture exists; the next
// frame that changes must still show the whole picture, not only its changed part over nothing.
// (An edge on a pixel centre may round the other way straight into the window, so the squares'
// edges here keep off pixel centres.)
TEST_P(SdlRendererTest, AFirstFrameDrawnStraightIntoTheWindowIsFollowedByWholeFrames) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  std::vector<SDL_Rect> shown;
  renderer->KeepBackBuffer(std::make_unique<RecordingPresenter>(shown, renderer->sdlRenderer()));
  AddSquare({0, 0, 0}, {702, 1202}, Texture::Solid(2, 2, {200, 180, 160, 255}), Color::White());
  AddSquare({0, 0, 0}, {501, 501}, nullptr, Color{0.2f, 0.4f, 0.6f, 0.5f});
  Square* moving = AddSquare({-300, -300, 0}, {90, 90}, Texture::Solid(2, 2, {0, 0, 255, 255}), Color::White());

  renderer->Render(engine->world());
  SDL_Surface* straight = SDL_CreateRGBSurfaceWithFormat(0, 375, 667, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(straight);
  ASSERT_EQ(
      SDL_RenderReadPixels(renderer->sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, straight->pixels, straight->pitch),
      0);
  const auto first = Texture::AdoptSurface(straight);
  renderer->Present();
  const auto firstWhole = ShotDrawnWhole(0);
  ASSERT_TRUE(first && firstWhole);
  EXPECT_EQ(DifferingPixels(*first, *firstWhole), 0) << "the first frame, drawn straight";

  for (int frame = 1; frame < 3; ++frame) {
    moving->gameObject()->SetLocalPosition({-300 + 70 * static_cast<float>(frame), -300, 0});
    renderer->Render(engine->world());
    renderer->Present();
    auto inParts = Shot(*renderer, "parts" + std::to_string(frame) + ".png");
    auto whole = ShotDrawnWhole(frame);
    ASSERT_TRUE(inParts && whole);
    EXPECT_EQ(DifferingPixels(*inParts, *whole), 0) << "frame " << frame;
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0].w, 375) << "the first frame";
  EXPECT_EQ(shown[1].w, 375) << "the first frame drawn into the kept texture is drawn whole";
}

TEST_P(SdlRendererTest, ASoftwareWindowIsDrawnBySdlsSoftwareRenderer) {
  auto renderer = Open(375, 667);
  ASSERT_TRUE(renderer);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(renderer->sdlRenderer(), &info), 0);
  if (GetParam()) {
    EXPECT_STREQ(info.name, "software");
  }
  EXPECT_EQ(renderer->software(), std::string(info.name) == "software");
}

TEST_P(SdlRendererTest, NoSubBufferPresenterWithoutGlxSoTheBufferIsSwappedAsBefore) {
  auto renderer = Open(375, 667);  // the offscreen driver draws through EGL, or in software
  ASSERT_TRUE(renderer);
  EXPECT_EQ(CreateSubBufferPresenter(renderer->sdlRenderer(), renderer->window()), nullptr);
}

TEST_P(SdlRendererTest, ScreenshotIntoAMissingFolderFailsWithALogLine) {
  auto renderer = Open(100, 100);
  ASSERT_TRUE(renderer);
  renderer->Render(engine->world());
  Log::Capture log;
  EXPECT_FALSE(renderer->SaveScreenshot(dir.path() / "no" / "such" / "shot.png"));
  EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Drawing, SdlRendererTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& drawing) {
                           return drawing.param ? "Software" : "OpenGl";
                         });

TEST(NullRendererTest, MapsPointsAndDrawsNothing) {
  NullRenderer renderer(375, 667);
  const Vec2 p = renderer.WindowToCanvas({0, 0});
  EXPECT_NEAR(p.x, -375, 1e-3);
  EXPECT_NEAR(p.y, 667, 1e-3);
  Log::Capture log;
  EXPECT_FALSE(renderer.SaveScreenshot("/tmp/never.png"));
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
