// Pictures and fonts loaded from the asset folders by path without extension; a miss is remembered
// so that it is logged once per path, not once per call. SVG art (a small set, slow to rasterise)
// and fonts are kept for the life of the engine; a decoded PNG or JPEG (a level picture) only as
// long as something holds it, so that it dies with the scene that shows it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterCache.h"
#include "engine/render/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Engine;
class SvgInSlices;
class Texture;

class ResourceCache {
 public:
  explicit ResourceCache(Engine& engine);
  ~ResourceCache();
  ResourceCache(const ResourceCache&) = delete;
  ResourceCache& operator=(const ResourceCache&) = delete;

  // "level/level7" -> the first of level/level7.png, .jpg, .svg found in the asset folders, in order.
  // At the file's own size: a picture still held that was decoded smaller for the size it is shown
  // at (LoadPictureShownAt) is decoded again whole, in place.
  std::shared_ptr<Texture> LoadPicture(std::string_view path);
  // A picture shown over layoutSize canvas units (a level picture): a JPEG is decoded at that size
  // for the density art is drawn at (never larger than its file), and decoded again larger when the
  // density rises or it is shown larger, so that it never looks blurred; other pictures, or an
  // unknown size (0), load as by LoadPicture. Followed as by ShowPictureAt.
  std::shared_ptr<Texture> LoadPictureShownAt(std::string_view path, Vec2 layoutSize);
  // An SVG rendered to fit width x height pixels, keeping its aspect (SDL_image's rule); a raster
  // picture found first is returned at its own size.
  std::shared_ptr<Texture> LoadPicture(std::string_view path, int width, int height);
  // SVG art shown at layoutSize canvas units, rasterised for the screen's density and drawn again
  // in place when that changes (FollowDensity), so that every sprite made of it stays sharp. A
  // raster picture found first is returned at its own size.
  std::shared_ptr<Texture> LoadArt(std::string_view path, Vec2 layoutSize);
  // A picture (a level picture, often larger than the screen shows it) shown over layoutSize canvas
  // units: its GPU copy is made at that size at the density art is drawn at, and made again when
  // that changes. A picture shown at several sizes gets the largest; it is followed while it lives.
  void ShowPictureAt(const std::shared_ptr<Texture>& picture, Vec2 layoutSize);
  // Brings the live art, and the pictures shown at a size, to the density of pixelsPerUnit (the
  // canvas's scale on screen); true when any was drawn again, so the screen must be drawn again too.
  bool FollowDensity(float pixelsPerUnit);
  // After a drawn frame: art that no frame has shown for kUnseenSeconds lets go of its pixels on
  // both sides (a hidden panel's, the last scene's), to be read back from the disk cache when it is
  // shown again. shown holds the textures of the frame just drawn; now is the engine's real time.
  void LetGoOfUnseenArt(const std::unordered_set<const Texture*>& shown, double now);
  static constexpr double kUnseenSeconds = 3;
  // Art is rasterised when first drawn or read, so that a first start (an empty disk cache)
  // rasterises what its first frame shows first. After that frame the rest is made ahead, for
  // about budgetSeconds a call (a band of a picture at least, see MakeArt), so that a panel
  // opened later shows at once; true while any is left.
  bool PrepareDeferredArt(double budgetSeconds);
  // Makes art not made yet (a drawable's UnmadePicture) for about budgetSeconds, a band of rows
  // at least, read back from the disk cache when it is there; true once the picture is made, or
  // when it is no art waiting to be made. A large picture thus takes several calls, none long.
  bool MakeArt(const std::shared_ptr<Texture>& picture, double budgetSeconds);
  bool deferredArtLeft() const { return !deferred_.empty(); }

  // Pixels per canvas unit that art is rasterised at for a scale: one of a few steps from half a
  // pixel to two, rounded up, so that a resize redraws art only now and then and never blurs it.
  static float ArtDensity(float pixelsPerUnit);

  // DejaVu Sans (or Bold) at a point size (in pixels, as SDL_ttf renders at 72 dpi); null when no font file is found.
  TTF_Font* LoadFont(int pointSize, bool bold);

  // Where a path would be loaded from, for diagnostics and tests; empty when nothing matches.
  std::optional<std::filesystem::path> Locate(std::string_view path) const;

 private:
  bool Refused(std::string_view path, const std::string& key);
  std::shared_ptr<Texture> Miss(const std::string& key, const std::string& message);
  std::shared_ptr<Texture> Cached(std::string_view key) const;
  std::shared_ptr<Texture> Rasterise(const std::filesystem::path& svg, int width, int height);
  static std::shared_ptr<Texture> RasteriseWith(std::optional<RasterCache>& cache, const std::filesystem::path& svg,
                                                int width, int height);
  void Remember(const std::string& key, const std::shared_ptr<Texture>& texture, bool keep);

  struct CachedPicture {
    std::shared_ptr<Texture> kept;  // null for pictures that live only while in use
    std::weak_ptr<Texture> inUse;
  };

  // Art is a small set that scenes come back to: kept for the life of the engine.
  struct LiveArt {
    std::filesystem::path file;
    Vec2 layoutSize;
    std::shared_ptr<Texture> texture;
    double lastSeen = 0;  // the engine's real time
    bool held = true;     // its copies are kept: it has been seen since they were last let go of
  };
  std::shared_ptr<Texture> RasteriseArt(const std::filesystem::path& svg, Vec2 layoutSize);
  std::pair<int, int> ArtPixels(Vec2 layoutSize) const;  // at artDensity_
  float Density();                                       // artDensity_, chosen from the screen at first use

  // Art not made yet, in the order it was asked for, and the bands drawn of it so far.
  struct UnmadeArt {
    std::weak_ptr<Texture> texture;
    std::filesystem::path svg;
    int width = 0, height = 0;
    std::unique_ptr<SvgInSlices> slices;  // once begun
  };
  bool MakeSome(UnmadeArt& art, double budgetSeconds);

  struct ShownPicture {
    std::weak_ptr<Texture> picture;
    Vec2 layoutSize;
    // A JPEG decoded for decodedWidth x decodedHeight pixels, to decode again when it needs more;
    // empty when the picture holds its file's whole size or is no JPEG.
    std::filesystem::path jpeg;
    int decodedWidth = 0, decodedHeight = 0;
    void Upload(float density) const;
    bool NeedsMorePixels(const Texture& texture, float density) const;
  };
  std::shared_ptr<Texture> Load(std::string_view path, Vec2 layoutSize);
  std::shared_ptr<Texture> DecodeShownAt(const std::filesystem::path& jpeg, Vec2 layoutSize);
  static std::shared_ptr<Texture> DecodeJpeg(const std::filesystem::path& jpeg, int width, int height);
  void DecodeAgainIfBlurred(ShownPicture& entry, float density);
  void DecodeWhole(const std::shared_ptr<Texture>& picture);

  std::vector<std::filesystem::path> assetDirs_;
  std::map<std::string, LiveArt, std::less<>> art_;  // by path and layout size
  float artDensity_ = 0;  // what art_ is drawn at; 0: not chosen yet (the screen's, at first use)
  std::vector<ShownPicture> shown_;
  std::vector<UnmadeArt> deferred_;  // art not rasterised yet, made ahead from the last
  std::optional<RasterCache> rasterCache_;
  std::map<std::string, CachedPicture, std::less<>> pictures_;
  std::set<std::string, std::less<>> misses_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::set<bool> missingFonts_;
  bool ttfStarted_ = false;
};

}  // namespace engine
