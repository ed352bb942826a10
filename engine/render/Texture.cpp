/*
 * Holds a picture as an RGBA32 surface and makes a GPU copy of it for one renderer on demand. The
 * factories hand a decoded or converted surface to a new Texture, which owns it, or store just the
 * function that will make one. PixelAt and SdlTexture get their pixels through surface(), which
 * runs that function when the surface is gone. A reloadable picture drops its surface again after
 * an upload, so surface_ may be null between calls. The first making of a deferred picture can
 * change its size, so sizes are read after surface(), not before.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An RGBA32 copy at width x height, each pixel the average of the source pixels it covers,
// weighted by their alpha so that transparent pixels lend no colour to the edges.
SDL_Surface* Shrunk(SDL_Surface* rgba, int width, int height) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  // The half-open range of source pixels behind output pixel i. Neighbouring ranges meet without
  // gap or overlap when shrinking: 10 pixels to 4 gives 0-2, 2-5, 5-7 and 7-10. The product is
  // taken in 64 bits so that it cannot overflow, and a range holds at least one pixel, which keeps
  // count above zero.
  const auto span = [](int i, int from, int to) {
    const int first = static_cast<int>(static_cast<int64_t>(i) * from / to);
    return std::pair{first, std::max(first + 1, static_cast<int>(static_cast<int64_t>(i + 1) * from / to))};
  };
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  auto* dst = static_cast<uint8_t*>(out->pixels);
  for (int y = 0; y < height; ++y) {
    const auto [y0, y1] = span(y, rgba->h, height);
    for (int x = 0; x < width; ++x) {
      const auto [x0, x1] = span(x, rgba->w, width);
      uint64_t r = 0, g = 0, b = 0, a = 0;
      for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* p = src + static_cast<ptrdiff_t>(sy) * rgba->pitch + static_cast<ptrdiff_t>(x0) * 4;
        for (int sx = x0; sx < x1; ++sx, p += 4) {
          r += uint64_t{p[0]} * p[3];
          g += uint64_t{p[1]} * p[3];
          b += uint64_t{p[2]} * p[3];
          a += p[3];
        }
      }
      const uint64_t count = static_cast<uint64_t>(x1 - x0) * static_cast<uint64_t>(y1 - y0);
      uint8_t* q = dst + static_cast<ptrdiff_t>(y) * out->pitch + static_cast<ptrdiff_t>(x) * 4;
      // Adding half the divisor rounds to nearest. An opaque red pixel averaged with a clear one
      // stays full red (255) at alpha 128. Where all the covered pixels are clear, the colour
      // keeps the zeros SDL fills a new surface with, and nothing is divided by zero.
      if (a > 0) {
        q[0] = static_cast<uint8_t>((r + a / 2) / a);
        q[1] = static_cast<uint8_t>((g + a / 2) / a);
        q[2] = static_cast<uint8_t>((b + a / 2) / a);
      }
      q[3] = static_cast<uint8_t>((a + count / 2) / count);
    }
  }
  return out;
}

}  // namespace

// Takes ownership of the surface, which must not be null and must already be RGBA32: the pixel
// readers assume four bytes in that order.
Texture::Texture(SDL_Surface* rgba) : surface_(rgba), width_(rgba->w), height_(rgba->h) {}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::shared_ptr<Texture>()> make) {
  if (width <= 0 || height <= 0 || !make) return nullptr;
  std::shared_ptr<Texture> texture(new Texture(width, height));
  // make is not run here. With made_ false, surface() accepts whatever size the first picture has;
  // later ones must match it.
  texture->reload_ = std::move(make);
  texture->made_ = false;
  return texture;
}

Texture::~Texture() {
  ReleaseSdlTexture();
  FreePixels();
}

// Const because surface() and the upload treat the CPU copy as a cache. The null left behind is
// what tells surface() to load again.
void Texture::FreePixels() const {
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    Log::Warning(std::string("Texture: cannot convert a surface to RGBA32: ") + SDL_GetError());
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(rgba));
}

std::shared_ptr<Texture> Texture::AdoptSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  // Already in the right format, so the surface itself is kept and not copied. Otherwise
  // FromSurface makes a converted copy and the original is freed here, whether or not that worked.
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->w > 0 && surface->h > 0)
    return std::shared_ptr<Texture>(new Texture(surface));
  auto texture = FromSurface(surface);
  SDL_FreeSurface(surface);
  return texture;
}

std::shared_ptr<Texture> Texture::AdoptSurfaceAtMost(SDL_Surface* surface, int width, int height) {
  auto texture = AdoptSurface(surface);
  if (!texture) return nullptr;
  const int w = width > 0 ? std::min(width, texture->width_) : texture->width_;
  const int h = height > 0 ? std::min(height, texture->height_) : texture->height_;
  if (w == texture->width_ && h == texture->height_) return texture;
  // The full-size surface still belongs to texture and is freed with it on return, also when
  // shrinking fails and the result is null.
  SDL_Surface* shrunk = Shrunk(texture->surface_, w, h);
  return shrunk ? std::shared_ptr<Texture>(new Texture(shrunk)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
  return AdoptSurface(IMG_Load(file.c_str()));
}

std::shared_ptr<Texture> Texture::FromSvgFile(const std::filesystem::path& file, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  // The loader leaks what it parsed from a file that is no SVG document: such a file is refused first.
  if (!IMG_isSVG(rw)) {
    SDL_RWclose(rw);
    return nullptr;
  }
  // This call leaves the stream open, so it is closed here on success and failure alike. A null
  // surface passes through AdoptSurface as null.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return AdoptSurface(surface);
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Pixel colour) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
  return std::shared_ptr<Texture>(new Texture(surface));
}

SDL_Surface* Texture::surface() const {
  if (surface_ || !reload_) return surface_;
  // The same picture from its file; another size would not match what was drawn, unless this is
  // the first time it is made.
  std::shared_ptr<Texture> again = reload_();
  if (again && (!made_ || (again->width_ == width_ && again->height_ == height_))) {
    // The temporary texture gets the null pointer in exchange, so its destructor does not free the
    // pixels kept here. A reload of the wrong size is dropped with it, and the caller gets null.
    std::swap(surface_, again->surface_);
    width_ = again->width_;
    height_ = again->height_;
    made_ = true;
  }
  return surface_;
}

void Texture::TakeFirstPixels(Texture& made) {
  // Calling made.surface() may itself load the pixels, and settles made's size before it is copied
  // below. reload_ is left alone, so later reloads still use this texture's own function.
  if (made_ || !made.surface()) return;
  std::swap(surface_, made.surface_);
  width_ = made.width_;
  height_ = made.height_;
  made_ = true;
}

Pixel Texture::PixelAt(int x, int y) const {
  // surface() has to come first: it may make a deferred picture and so change the width and height
  // that x and y are checked against.
  if (!surface() || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // RGBA32 is byte order R, G, B, A whatever the machine's endianness.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

SDL_Texture* Texture::SdlTexture(SDL_Renderer* renderer, bool* created) {
  if (created) *created = false;
  if (!renderer) return nullptr;
  const bool ours = sdlTexture_ && sdlRenderer_ == renderer;
  if (ours && !uploadResized_) return sdlTexture_;
  SDL_Surface* pixels = surface();
  // Cleared even if the pixels could not be had, so a failed reload is not tried again at each
  // draw while an old copy can be shown.
  uploadResized_ = false;
  if (ours && !pixels) return sdlTexture_;  // cannot be made at the new size: the old copy beats none
  ReleaseSdlTexture();
  // Read after surface(), which may just have replaced a deferred picture's guessed size.
  const int w = uploadWidth(), h = uploadHeight();
  // If shrinking fails, shrunk is null and the picture is uploaded at its full size instead.
  SDL_Surface* shrunk = pixels && (w != width_ || h != height_) ? Shrunk(pixels, w, h) : nullptr;
  sdlTexture_ = pixels ? SDL_CreateTextureFromSurface(renderer, shrunk ? shrunk : pixels) : nullptr;
  SDL_FreeSurface(shrunk);
  if (!sdlTexture_) {
    if (!gpuFailureReported_)
      Log::Warning("Texture: cannot create a GPU texture of " + std::to_string(width_) + "x" + std::to_string(height_) +
                   ": " + SDL_GetError());
    gpuFailureReported_ = true;
    return nullptr;
  }
  sdlRenderer_ = renderer;
  SDL_SetTextureBlendMode(sdlTexture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sdlTexture_, SDL_ScaleModeLinear);
  if (reload_) FreePixels();  // the GPU holds the picture now
  if (created) *created = true;
  return sdlTexture_;
}

void Texture::UploadAtMost(int width, int height) {
  const int before = uploadWidth(), beforeHeight = uploadHeight();
  uploadLimitWidth_ = std::max(width, 0);
  uploadLimitHeight_ = std::max(height, 0);
  // Compares the resulting sizes, not the limits: for a 300 x 200 picture, going from no limit to
  // 500 x 500 changes nothing and costs no new upload.
  if (uploadWidth() != before || uploadHeight() != beforeHeight) uploadResized_ = true;
}

int Texture::uploadWidth() const { return uploadLimitWidth_ > 0 ? std::min(width_, uploadLimitWidth_) : width_; }

int Texture::uploadHeight() const { return uploadLimitHeight_ > 0 ? std::min(height_, uploadLimitHeight_) : height_; }

void Texture::LetGoOfCopies() {
  // Without a reload function the pixels could not be had again, so both copies stay. made_ stays
  // as it was, so a picture already made must come back at the same size.
  if (!reload_) return;
  ReleaseSdlTexture();
  FreePixels();
}

void Texture::SwapPixels(Texture& other) {
  std::swap(surface_, other.surface_);
  // The reload function and made_ travel with the pixels; left behind, they would bring back the
  // old picture at the next reload. Upload limits stay with each texture, as they belong to where
  // it is shown.
  std::swap(reload_, other.reload_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(made_, other.made_);
  ReleaseSdlTexture();
  other.ReleaseSdlTexture();
}

// Can be called repeatedly. SDL frees a renderer's textures along with the renderer, so this must
// run before that, or the pointer would dangle.
void Texture::ReleaseSdlTexture() {
  if (sdlTexture_) SDL_DestroyTexture(sdlTexture_);
  sdlTexture_ = nullptr;
  sdlRenderer_ = nullptr;
}

}  // namespace engine
