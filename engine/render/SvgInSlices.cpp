#include "engine/render/SvgInSlices.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Stopwatch.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Where a root tag's attribute name="..." (or '...') is, from the space before it to the closing
// quote, and its value; none when the tag lacks it.
struct Found {
  std::size_t from, to;
  std::string_view value;
};
std::optional<Found> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const std::size_t after = at + name.size();
    // A whole name: stroke-width is no width.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])) || after + 1 >= tag.size() ||
        tag[after] != '=' || (tag[after + 1] != '"' && tag[after + 1] != '\''))
      continue;
    const std::size_t end = tag.find(tag[after + 1], after + 2);
    if (end == std::string_view::npos) return std::nullopt;
    return Found{at - 1, end + 1, tag.substr(after + 2, end - after - 2)};
  }
  return std::nullopt;
}

// Plain numbers (an optional "px" after each), separated by spaces or commas.
bool Numbers(std::string_view text, float* out, int count) {
  std::string copy(text);
  const char* p = copy.c_str();
  for (int i = 0; i < count; ++i) {
    while (*p == ' ' || *p == ',') ++p;
    char* end = nullptr;
    out[i] = std::strtof(p, &end);
    if (end == p || !std::isfinite(out[i])) return false;
    p = end;
    if (std::strncmp(p, "px", 2) == 0) p += 2;
  }
  while (*p == ' ') ++p;
  return *p == '\0';
}

}  // namespace

SvgInSlices::SvgInSlices(std::filesystem::path svg, int width, int height, int pixelsPerBand)
    : svg_(std::move(svg)), width_(width), height_(height), pixelsPerBand_(std::max(1, pixelsPerBand)) {}

SvgInSlices::~SvgInSlices() { SDL_FreeSurface(picture_); }

void SvgInSlices::MakeWhole() {
  whole_ = Texture::FromSvgFile(svg_, width_, height_);
  done_ = true;
}

bool SvgInSlices::Begin() {
  begun_ = true;
  std::ifstream in(svg_, std::ios::binary);
  text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) return false;
  // Sizes in percent would follow the cut-down view box: such a file is made whole.
  if (text_.find('%') != std::string::npos) return false;
  rootAt_ = text_.find("<svg");
  const std::size_t rootEnd = rootAt_ == std::string::npos ? rootAt_ : text_.find('>', rootAt_);
  if (rootEnd == std::string::npos) return false;
  std::string root = text_.substr(rootAt_, rootEnd - rootAt_);
  const auto box = Attribute(root, "viewBox");
  const auto width = Attribute(root, "width"), height = Attribute(root, "height");
  float view[4], size[2];
  if (!box || !width || !height || Attribute(root, "preserveAspectRatio") || !Numbers(box->value, view, 4) ||
      !Numbers(width->value, &size[0], 1) || !Numbers(height->value, &size[1], 1))
    return false;
  // Drawn as its view box at its own size, which the bands keep to.
  if (view[2] <= 0 || view[3] <= 0 || std::fabs(view[2] - size[0]) > 1e-3f || std::fabs(view[3] - size[1]) > 1e-3f)
    return false;
  // The size and scale SDL_image gives the whole picture.
  scale_ = std::min(static_cast<float>(width_) / size[0], static_cast<float>(height_) / size[1]);
  const int w = static_cast<int>(std::ceil(size[0] * scale_)), h = static_cast<int>(std::ceil(size[1] * scale_));
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h <= 2LL * pixelsPerBand_) return false;
  picture_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!picture_) return false;
  viewX_ = view[0];
  viewY_ = view[1];
  viewWidth_ = view[2];
  rowsPerBand_ = std::max(1, pixelsPerBand_ / w);
  // Each band gives the root tag a size and view box of its own; its other attributes stay.
  std::vector<Found> sized{*box, *width, *height};
  std::sort(sized.begin(), sized.end(), [](const Found& a, const Found& b) { return a.from > b.from; });
  for (const Found& found : sized) root.erase(found.from, found.to - found.from);
  text_.replace(rootAt_, rootEnd - rootAt_, root);
  rootAt_ += 4;  // past "<svg"
  return true;
}

bool SvgInSlices::DrawBand() {
  // A row more above and below than kept, so that the edge pixels are drawn with their neighbours
  // (nanosvg gives a transparent pixel the colour around it) exactly as in the whole picture.
  const int first = std::max(0, nextRow_ - 1);
  const int last = std::min(picture_->h, nextRow_ + rowsPerBand_ + 1);
  const int rows = last - first;
  char root[256];
  std::snprintf(root, sizeof root, " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"",
                static_cast<double>(viewWidth_), rows / static_cast<double>(scale_), static_cast<double>(viewX_),
                viewY_ + first / static_cast<double>(scale_), static_cast<double>(viewWidth_),
                rows / static_cast<double>(scale_));
  std::string band = text_;
  band.insert(rootAt_, root);
  SDL_RWops* rw = SDL_RWFromConstMem(band.data(), static_cast<int>(band.size()));
  SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, picture_->w + 1, rows) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!drawn) return false;
  SDL_Surface* rgba = drawn->format->format == SDL_PIXELFORMAT_RGBA32
                          ? drawn
                          : SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba != drawn) SDL_FreeSurface(drawn);
  if (!rgba) return false;
  // Rounding may give the band a column or row less than asked: that edge stays clear.
  const int keepFrom = nextRow_ - first;
  const int keepTo = std::min(std::min(last, nextRow_ + rowsPerBand_) - first, rgba->h);
  const std::size_t bytes = static_cast<std::size_t>(std::min(rgba->w, picture_->w)) * 4;
  for (int y = keepFrom; y < keepTo; ++y)
    std::memcpy(static_cast<uint8_t*>(picture_->pixels) + static_cast<std::ptrdiff_t>(first + y) * picture_->pitch,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, bytes);
  SDL_FreeSurface(rgba);
  nextRow_ = std::min(picture_->h, nextRow_ + rowsPerBand_);
  return true;
}

bool SvgInSlices::Step(double budgetSeconds) {
  if (done_) return true;
  const Stopwatch spent;
  if (!begun_ && !Begin()) {
    MakeWhole();
    return true;
  }
  do {
    if (!DrawBand()) {
      // What nanosvg could not draw through a view box of its own, it may still draw whole.
      SDL_FreeSurface(picture_);
      picture_ = nullptr;
      MakeWhole();
      return true;
    }
  } while (nextRow_ < picture_->h && spent.seconds() < budgetSeconds);
  if (nextRow_ < picture_->h) return false;
  whole_ = Texture::AdoptSurface(picture_);
  picture_ = nullptr;
  done_ = true;
  return true;
}

std::shared_ptr<Texture> SvgInSlices::Take() { return std::move(whole_); }

}  // namespace engine
