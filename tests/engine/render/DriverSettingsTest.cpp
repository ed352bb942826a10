#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/DriverSettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

TEST(SoftwareRasterThreadsTest, GrowWithTheWindowFromTwoUpToOneAProcessor) {
  struct Case {
    long long pixels;
    int processors;
    int threads;
  };
  const Case cases[] = {
      {450 * 800, 16, 2},     // the phone-shaped window: two, however many processors
      {0, 16, 2},             // a window not sized yet
      {1920 * 1080, 16, 6},   // full screen on a desktop
      {3840 * 2160, 16, 16},  // a 4K screen wants more than there are
      {3840 * 2160, 0, 1},    // a count SDL could not tell
      {450 * 800, 1, 1},      // a single processor
  };
  for (const Case& c : cases)
    EXPECT_EQ(SoftwareRasterThreads(c.pixels, c.processors), c.threads) << c.pixels << " pixels, " << c.processors;
}

TEST(OpenGlRunsInSoftwareTest, OnlyWhereNoGraphicsCardCanDrawOrThePlayerAskedMesaForSoftware) {
  struct Case {
    const char* driver;
    const char* alwaysSoftware;
    bool directRendering;
    bool software;
  };
  const Case cases[] = {
      {"x11", "", false, true},       // Xvfb, a remote display: only llvmpipe
      {"x11", "", true, false},       // a desktop with DRI3 or DRI2, or NVIDIA's GLX
      {"x11", "1", true, true},       // the player asked Mesa for software
      {"x11", "true", true, true},    // the same in words
      {"x11", "yes", true, true},     // the same in words
      {"x11", "0", true, false},      // ... or asked for the card
      {"x11", "false", false, true},  // an X server without direct rendering still has none
      {"x11", "TRUE", true, false},   // Mesa reads only these spellings
      {"wayland", "", false, false},  // no cheap way to tell: OpenGL
      {"wayland", "1", false, true},  // but the player's word holds there too
      {"", "", false, false},         // no video driver named
  };
  for (const Case& c : cases) {
    const DisplayFacts facts{c.driver, c.alwaysSoftware, c.directRendering};
    EXPECT_EQ(OpenGlRunsInSoftware(facts), c.software)
        << c.driver << ", LIBGL_ALWAYS_SOFTWARE=" << c.alwaysSoftware << ", direct " << c.directRendering;
  }
}

class DriverSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* value = std::getenv("LP_NUM_THREADS")) saved_ = value;
    unsetenv("LP_NUM_THREADS");
  }
  void TearDown() override {
    if (saved_)
      setenv("LP_NUM_THREADS", saved_->c_str(), 1);
    else
      unsetenv("LP_NUM_THREADS");
  }
  static std::string Threads() {
    const char* value = std::getenv("LP_NUM_THREADS");
    return value ? value : "(unset)";
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(DriverSettingsTest, AWindowSetsTheRasterThreadsUnlessThePlayerHasAndAHeadlessRunLeavesThemAlone) {
  RendererOptions options;
  options.width = 450;
  options.height = 800;
  options.headless = true;
  PrepareDriverForWindow(options);
  EXPECT_EQ(Threads(), "(unset)");

  options.headless = false;
  PrepareDriverForWindow(options);
  EXPECT_EQ(Threads(), std::to_string(SoftwareRasterThreads(450 * 800, SDL_GetCPUCount())));

  setenv("LP_NUM_THREADS", "7", 1);
  PrepareDriverForWindow(options);
  EXPECT_EQ(Threads(), "7");
}

TEST_F(DriverSettingsTest, AWindowDrawnInSoftwareLeavesTheRasterThreadsAlone) {
  RendererOptions options;
  options.software = true;
  PrepareDriverForWindow(options);
  EXPECT_EQ(Threads(), "(unset)");
}

}  // namespace
}  // namespace engine
