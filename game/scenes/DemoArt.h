// Pictures drawn in code for the engine demo: a sky gradient, a small landscape, a rounded
// button face and a soft disc, so the demo needs no files.
#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace game::DemoArt {

std::shared_ptr<engine::Texture> SkyGradient(int width, int height);
std::shared_ptr<engine::Texture> Landscape(int width, int height);
std::shared_ptr<engine::Texture> RoundedRect(int width, int height, int radius);
std::shared_ptr<engine::Texture> Disc(int diameter);

}  // namespace game::DemoArt
