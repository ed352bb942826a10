// A picture kept on the CPU side as an RGBA32 surface (readable, loadable without a renderer),
// plus the GPU copy for one SDL_Renderer, created on first draw. A picture that can be loaded
// again lets go of its CPU copy once the GPU holds one, and reloads it only when asked for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Pixel, Pixel) = default;
};

class Texture {
 public:
  // Copies the surface, converted to RGBA32; the caller keeps ownership of its surface. Null on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // Takes ownership of the surface (frees it on failure too).
  static std::shared_ptr<Texture> AdoptSurface(SDL_Surface* surface);
  // Takes ownership of the surface, averaged down to at most width x height pixels (each side on
  // its own, as for uploads); a side of 0 keeps its size.
  static std::shared_ptr<Texture> AdoptSurfaceAtMost(SDL_Surface* surface, int width, int height);
  // Decodes a PNG, JPEG or SVG file at its own size; null when missing or undecodable (no log line:
  // the caller knows the context).
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
  // An SVG file rendered at the given size in pixels.
  static std::shared_ptr<Texture> FromSvgFile(const std::filesystem::path& file, int width, int height);
  // A picture of one colour, for plain shapes and tests.
  static std::shared_ptr<Texture> Solid(int width, int height, Pixel colour);
  // A picture whose pixels make() gives when they are first needed (drawn or read), and again
  // whenever they were let go of. Until then its size is width x height; the first picture made
  // sets it (art fitted to a box keeps its own aspect), as SwapPixels would.
  static std::shared_ptr<Texture> Deferred(int width, int height, std::function<std::shared_ptr<Texture>()> make);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Null only when the pixels were let go of and cannot be loaded again.
  SDL_Surface* surface() const;
  // False until a deferred picture is first made: its size is a guess till then.
  bool made() const { return made_; }
  // A deferred picture not made yet takes made's pixels (made by its owner in steps of its own)
  // as its first making; it keeps its own way to make them again.
  void TakeFirstPixels(Texture& made);
  // Lets go of the CPU copy once a GPU copy is made: reload gives the same picture again (from its
  // file) when the pixels are read or another renderer needs them.
  void LetGoOfPixelsOnUpload(std::function<std::shared_ptr<Texture>()> reload) { reload_ = std::move(reload); }
  // A picture shown smaller than it is gets a GPU copy of at most width x height pixels (scaled down
  // by averaging, each side on its own, as a picture may be stretched to what it covers), so the GPU
  // keeps no pixels it never shows. Sprites and readers keep to the picture's own pixels. A new
  // size takes effect at the next draw (the old copy stays when the pixels cannot be had);
  // 0 x 0 (the default) uploads the picture as it is.
  void UploadAtMost(int width, int height);
  int uploadWidth() const;  // the size of the GPU copy this picture gets
  int uploadHeight() const;

  // Frees both copies of a picture that can be loaded again (art not shown for a while); the next
  // draw or read loads it again. A picture that cannot be loaded again keeps them.
  void LetGoOfCopies();

  // y counts from the top of the picture, as in SDL; outside the picture reads as transparent black.
  Pixel PixelAt(int x, int y) const;

  // Takes the other's pixels (with their size and how to reload them) in place of its own, which
  // the other gets: every sprite of this texture shows the new picture. The GPU copy is made again
  // at the next draw.
  void SwapPixels(Texture& other);

  // The GPU copy for this renderer, created on first use and re-created when the renderer changes.
  // created is set when a new SDL_Texture was made, so the renderer can track what it must release.
  SDL_Texture* SdlTexture(SDL_Renderer* renderer, bool* created = nullptr);
  // Drops the GPU copy; the renderer calls this for every texture it made before it goes away.
  void ReleaseSdlTexture();
  void ReleaseSdlTextureOf(SDL_Renderer* renderer) {
    if (renderer == sdlRenderer_) ReleaseSdlTexture();
  }

 private:
  explicit Texture(SDL_Surface* rgba);
  Texture(int width, int height) : surface_(nullptr), width_(width), height_(height) {}
  void FreePixels() const;

  mutable SDL_Surface* surface_;
  std::function<std::shared_ptr<Texture>()> reload_;
  mutable int width_;
  mutable int height_;
  mutable bool made_ = true;
  int uploadLimitWidth_ = 0, uploadLimitHeight_ = 0;  // 0: no limit
  bool uploadResized_ = false;                        // the GPU copy is to be made again at the next draw
  SDL_Texture* sdlTexture_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  bool gpuFailureReported_ = false;  // a texture that cannot be made fails at every draw: said once
};

}  // namespace engine
