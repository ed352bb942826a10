// A bare engine on a virtual clock whose asset folder is a fresh temporary folder, with helpers
// to write pictures into it and to open a headless SDL renderer.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/testing/TempDir.h"

namespace engine::testing {

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() {
    std::filesystem::create_directories(assets());
    EngineConfig config;
    config.dataDir = dir.path();
    config.assetDirs = {assets()};
    config.seed = 7;
    config.headless = true;
    engine = std::make_unique<Engine>(config, clock);
  }
  ~RenderFixture() override {
    engine.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::filesystem::path assets() const { return dir.path() / "assets"; }

  // Writes a PNG of one colour under the asset folder; relative is "level/level7.png" and the like.
  void WritePng(const std::string& relative, int width, int height, Pixel colour) {
    auto texture = Texture::Solid(width, height, colour);
    ASSERT_TRUE(texture);
    const auto file = assets() / relative;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(texture->surface(), file.c_str()), 0) << IMG_GetError();
  }

  // SDL video on the offscreen driver, for the tests that really draw.
  bool StartVideo() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return videoStarted_;
  }

  TempDir dir{"quilvane-render"};
  VirtualClock clock;
  std::unique_ptr<Engine> engine;

 private:
  bool videoStarted_ = false;
};

}  // namespace engine::testing
