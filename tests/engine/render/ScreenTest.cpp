/*
 * Checks that a camera's aspect follows the latest renderer's size, and is the canvas's 750 / 1334
 * before there is one.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using ScreenTest = testing::RenderFixture;

TEST_F(ScreenTest, CameraAspectFollowsTheScreenTheRendererReports) {
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  EXPECT_NEAR(camera->aspect(), 750.f / 1334, 1e-6);  // before any renderer: the canvas
  NullRenderer renderer(1080, 1920);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_NEAR(camera->aspect(), 1080.f / 1920, 1e-6);
  // The first renderer is still alive, yet the newer size wins: 1200 / 1600 is 0.75.
  NullRenderer wider(1200, 1600);
  EXPECT_NEAR(camera->aspect(), 0.75, 1e-6);
}

}  // namespace
}  // namespace engine
