// iconrender: rasterises the game's SVG icon into the PNG sizes of a desktop icon theme, with the
// same SVG rasteriser the game uses for its art. Each PNG is written under a temporary name and
// renamed when complete, so an interrupted build never leaves a half-written icon in place.
// usage: iconrender --svg FILE --out DIR --name NAME SIZE...   (writes DIR/SIZExSIZE/apps/NAME.png)
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = "usage: iconrender --svg FILE --out DIR --name NAME SIZE...\n";
// Desktop icon themes stop at 512; a size past that is a typing error, not an icon.
constexpr int kLargestSize = 1024;

bool RenderSize(const fs::path& svg, const fs::path& outDir, const std::string& name, int size) {
  const auto texture = engine::Texture::FromSvgFile(svg, size, size);
  if (!texture || texture->width() != size || texture->height() != size) {
    std::fprintf(stderr, "iconrender: cannot rasterise %s at %dx%d\n", svg.c_str(), size, size);
    return false;
  }
  const fs::path folder = outDir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path target = folder / (name + ".png");
  const fs::path temporary = folder / (".tmp-" + name + ".png");
  if (IMG_SavePNG(texture->surface(), temporary.c_str()) != 0) {
    std::fprintf(stderr, "iconrender: cannot write %s: %s\n", temporary.c_str(), IMG_GetError());
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    std::fprintf(stderr, "iconrender: cannot move %s into place: %s\n", target.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path svg, outDir;
  std::string name;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--svg" && i + 1 < argc) {
      svg = argv[++i];
    } else if (arg == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (arg == "--name" && i + 1 < argc) {
      name = argv[++i];
    } else {
      int size = 0;
      const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
      if (error != std::errc{} || end != arg.data() + arg.size() || size <= 0 || size > kLargestSize) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      sizes.push_back(size);
    }
  }
  if (svg.empty() || outDir.empty() || name.empty() || sizes.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  int failures = 0;
  for (const int size : sizes)
    if (!RenderSize(svg, outDir, name, size)) ++failures;
  return failures == 0 ? 0 : 1;
}
