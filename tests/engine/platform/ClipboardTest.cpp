/*
 * Checks that the clipboard keeps text in memory while the engine is headless, and passes it
 * through SDL otherwise, which a direct read with SDL's own call confirms.
 */
#include <SDL.h>

#include "engine/platform/Clipboard.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine {
namespace {

using ClipboardTest = testing::PlatformFixture;

TEST_F(ClipboardTest, HeadlessTextRoundTripsInMemoryAndDiesWithTheEngine) {
  EXPECT_EQ(Clipboard::GetText(), "");
  Clipboard::SetText("first");
  Clipboard::SetText("Zoë's code: QX-42 \xF0\x9F\xA7\xB5");
  EXPECT_EQ(Clipboard::GetText(), "Zoë's code: QX-42 \xF0\x9F\xA7\xB5");
  Clipboard::SetText("");
  EXPECT_EQ(Clipboard::GetText(), "");
  Clipboard::SetText("kept");

  // The old engine must be gone before the new one is built. The text set just above must not
  // survive that, so the fresh headless engine starts with an empty clipboard.
  engine.reset();
  EngineConfig config;
  config.headless = true;
  Engine fresh(config, clock);
  EXPECT_EQ(Clipboard::GetText(), "");
}

TEST(ClipboardWithVideoTest, GoesThroughSdlWhenNotHeadless) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  testing::TempDir dir;
  VirtualClock clock;
  EngineConfig config;
  config.dataDir = dir.path();
  {
    Engine engine(config, clock);
    Clipboard::SetText("through SDL");
    EXPECT_EQ(Clipboard::GetText(), "through SDL");
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "through SDL");
    SDL_free(text);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
