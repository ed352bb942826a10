/*
 * Finds pictures and fonts in the asset folders, turns them into textures, and remembers both hits
 * and misses by a text key. A load looks up its key, checks the remembered misses and the path,
 * locates the file, then decodes it. SVGs go through the disk cache when one is configured; art
 * sized in canvas units is only queued, to be made when drawn or ahead of that in timed portions.
 * When the screen's density changes, FollowDensity gives existing Texture objects new pixels
 * instead of replacing them, so whoever holds one needs no update. The art density must be chosen
 * before any art is sized, as its pixel counts are multiplied by it.
 */
#include "engine/render/ResourceCache.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/render/JpegFile.h"
#include "engine/render/Screen.h"
#include "engine/render/SvgInSlices.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The allocator keeps freed pages for reuse; after a scene's worth of pixels, give them back.
void GiveFreedPagesBack() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Tried in this order within one folder, so a .png hides a .jpg or .svg of the same name beside
// it.
constexpr const char* kExtensions[] = {".png", ".jpg", ".svg"};
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";
constexpr int kMaxFontSize = 1000;

// The error_code overload makes an unreadable or malformed path count as no file instead of
// throwing.
bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// The pixels layoutSize canvas units cover at a density, rounded up.
std::pair<int, int> PixelsFor(Vec2 layoutSize, float density) {
  // For example 300.5 units at density 1.25 are 375.625 pixels, so 376 are asked for; rounding
  // down would leave the edge short of pixels.
  return {static_cast<int>(std::ceil(layoutSize.x * density)), static_cast<int>(std::ceil(layoutSize.y * density))};
}

// One zero side is enough to make the size unknown; LoadPicture passes {0, 0} to ask for the
// file's own size.
bool Known(Vec2 layoutSize) { return layoutSize.x > 0 && layoutSize.y > 0; }

}  // namespace

// Without rasterCacheDir in the configuration rasterCache_ stays empty, and each SVG is then
// rasterised directly from its file.
ResourceCache::ResourceCache(Engine& engine) : assetDirs_(engine.config().assetDirs) {
  const EngineConfig& config = engine.config();
  if (config.rasterCacheDir)
    rasterCache_.emplace(config.rasterCacheBase.empty() ? config.dataDir : config.rasterCacheBase,
                         *config.rasterCacheDir);
}

std::shared_ptr<Texture> ResourceCache::Rasterise(const std::filesystem::path& svg, int width, int height) {
  auto texture = RasteriseWith(rasterCache_, svg, width, height);
  // Once on the GPU the pixels are only needed again by a reader or another renderer: read back
  // from the disk cache then (a copy of it, which needs nothing of this cache to outlive it).
  if (texture)
    texture->LetGoOfPixelsOnUpload(
        [cache = rasterCache_, svg, width, height]() mutable { return RasteriseWith(cache, svg, width, height); });
  return texture;
}

// Static, with the cache passed in, so that the reload callbacks can run it on their own copy
// after this object is gone. Unless both sides are positive, the SVG comes at its own size.
std::shared_ptr<Texture> ResourceCache::RasteriseWith(std::optional<RasterCache>& cache,
                                                      const std::filesystem::path& svg, int width, int height) {
  if (cache) return cache->LoadSvg(svg, width, height);
  return width > 0 && height > 0 ? Texture::FromSvgFile(svg, width, height) : Texture::FromFile(svg);
}

ResourceCache::~ResourceCache() {
  // Fonts have to be closed before TTF_Quit, which frees the library they depend on. Pointers
  // handed out by LoadFont end here too.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

// The test for ".." is plain text, so a harmless name such as "a..b" is refused as well. The key
// may carry a size that the path lacks, which is why both are passed; the refusal is logged only
// when the key is new.
bool ResourceCache::Refused(std::string_view path, const std::string& key) {
  // Paths name files inside the asset folders only; anything that could climb out is refused.
  const bool bad = path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos ||
                   path.find('\0') != std::string_view::npos;
  if (!bad) return false;
  if (misses_.insert(key).second) Log::Warning("Resources: refused picture path \"" + std::string(path) + "\"");
  return true;
}

// Returns null so that a caller can log, remember and leave in one statement. Remembered keys are
// not dropped again, so a file added later under a missed key is not noticed by this cache.
std::shared_ptr<Texture> ResourceCache::Miss(const std::string& key, const std::string& message) {
  if (misses_.insert(key).second) Log::Warning(message);
  return nullptr;
}

// Folder order outranks extension order: x.svg in the first folder wins over x.png in the second.
// The extension is appended, not substituted, so "a.b" looks for "a.b.png".
std::optional<std::filesystem::path> ResourceCache::Locate(std::string_view path) const {
  for (const auto& dir : assetDirs_)
    for (const char* ext : kExtensions) {
      std::filesystem::path candidate = dir / (std::string(path) + ext);
      if (IsFile(candidate)) return candidate;
    }
  return std::nullopt;
}

// Null both for an unknown key and for a picture whose last holder has gone; the caller then
// decodes it afresh.
std::shared_ptr<Texture> ResourceCache::Cached(std::string_view key) const {
  const auto it = pictures_.find(key);
  return it == pictures_.end() ? nullptr : it->second.inUse.lock();
}

void ResourceCache::Remember(const std::string& key, const std::shared_ptr<Texture>& texture, bool keep) {
  // Forget the pictures that died with their scene, so the map does not grow level after level.
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.inUse.expired(); });
  // With keep the strong pointer stops the entry from ever expiring, so the sweep above passes
  // over it; without it only the weak one is stored and the picture dies with its users.
  pictures_[key] = {keep ? texture : nullptr, texture};
}

std::shared_ptr<Texture> ResourceCache::LoadPicture(std::string_view path) {
  // May return a JPEG that LoadPictureShownAt decoded small, since both share the plain path as
  // key; DecodeWhole then enlarges it for all its holders.
  auto picture = Load(path, {0, 0});
  DecodeWhole(picture);
  return picture;
}

std::shared_ptr<Texture> ResourceCache::LoadPictureShownAt(std::string_view path, Vec2 layoutSize) {
  auto picture = Load(path, layoutSize);
  // Needed even after a fresh decode: a cached picture may have been decoded for a smaller size,
  // and the GPU copy still has to be limited to the size shown.
  ShowPictureAt(picture, layoutSize);
  return picture;
}

std::shared_ptr<Texture> ResourceCache::Load(std::string_view path, Vec2 layoutSize) {
  if (auto cached = Cached(path)) return cached;
  const std::string key(path);
  if (misses_.contains(key) || Refused(path, key)) return nullptr;
  const auto file = Locate(path);
  if (!file) return Miss(key, "Resources: picture \"" + key + "\" not found in the asset folders");
  const bool svg = file->extension() == ".svg";
  // Only a JPEG is decoded at a chosen size here; a PNG is read whole even when its layout size is
  // known.
  const bool sized = file->extension() == ".jpg" && Known(layoutSize);
  auto texture = svg ? Rasterise(*file, 0, 0) : sized ? DecodeShownAt(*file, layoutSize) : Texture::FromFile(*file);
  if (!texture) return Miss(key, "Resources: cannot decode " + file->string() + ": " + IMG_GetError());
  // The other two branches have already set their own reload callback, at the size they used.
  if (!svg && !sized) texture->LetGoOfPixelsOnUpload([file = *file] { return Texture::FromFile(file); });
  Remember(key, texture, svg);
  return texture;
}

// The callback repeats the same width and height, so pixels read back later match those let go of.
// It captures only values, so it can outlive this cache.
std::shared_ptr<Texture> ResourceCache::DecodeJpeg(const std::filesystem::path& jpeg, int width, int height) {
  auto texture = LoadJpegAtSize(jpeg, width, height);
  if (texture) texture->LetGoOfPixelsOnUpload([jpeg, width, height] { return LoadJpegAtSize(jpeg, width, height); });
  return texture;
}

std::shared_ptr<Texture> ResourceCache::DecodeShownAt(const std::filesystem::path& jpeg, Vec2 layoutSize) {
  const auto [width, height] = PixelsFor(layoutSize, Density());
  auto texture = DecodeJpeg(jpeg, width, height);
  // Records the size asked for, not the one received: NeedsMorePixels compares the two to tell
  // whether the file has more to give.
  if (texture) shown_.push_back({texture, layoutSize, jpeg, width, height});
  return texture;
}

// Taking the width alone: asked for 800 and got 800, a need of 1000 means decode again; asked for
// 800 and got 640, the file is exhausted and the answer is no.
bool ResourceCache::ShownPicture::NeedsMorePixels(const Texture& texture, float density) const {
  if (jpeg.empty()) return false;
  const auto [width, height] = PixelsFor(layoutSize, density);
  // A side decoded smaller than asked for is its file's whole side: it cannot grow.
  return (width > decodedWidth && texture.width() == decodedWidth) ||
         (height > decodedHeight && texture.height() == decodedHeight);
}

void ResourceCache::DecodeAgainIfBlurred(ShownPicture& entry, float density) {
  const auto picture = entry.picture.lock();
  if (!picture || !entry.NeedsMorePixels(*picture, density)) return;
  const auto [width, height] = PixelsFor(entry.layoutSize, density);
  // Neither side is asked for smaller than before: decoded at 800x600 and now needing 1000x500, it
  // asks for 1000x600.
  const int w = std::max(width, entry.decodedWidth), h = std::max(height, entry.decodedHeight);
  // A file that cannot be read again keeps the pixels it has.
  if (const auto fresh = DecodeJpeg(entry.jpeg, w, h)) {
    // The sizes are updated only after a successful decode, so a failed one is tried again at the
    // next call.
    picture->SwapPixels(*fresh);
    entry.decodedWidth = w;
    entry.decodedHeight = h;
  }
}

void ResourceCache::DecodeWhole(const std::shared_ptr<Texture>& picture) {
  if (!picture) return;
  // A picture without such an entry was not decoded at a reduced size, so there is nothing to
  // enlarge.
  const auto it = std::find_if(shown_.begin(), shown_.end(), [&](const ShownPicture& entry) {
    return !entry.jpeg.empty() && entry.picture.lock() == picture;
  });
  if (it == shown_.end()) return;
  if (const auto whole = DecodeJpeg(it->jpeg, 0, 0)) {
    picture->SwapPixels(*whole);
    // An empty path marks the picture as whole and ends further decoding, while the entry stays so
    // that its GPU copy still follows the density.
    it->jpeg.clear();
  }
}

std::shared_ptr<Texture> ResourceCache::LoadPicture(std::string_view path, int width, int height) {
  // For example "ui/logo@64x48": each size is a picture of its own, and its misses are remembered
  // apart from those of the plain path.
  const std::string key = std::string(path) + "@" + std::to_string(width) + "x" + std::to_string(height);
  if (auto cached = Cached(key)) return cached;
  if (misses_.contains(key) || Refused(path, key)) return nullptr;
  if (width <= 0 || height <= 0)
    return Miss(key, "Resources: bad size " + std::to_string(width) + "x" + std::to_string(height) + " for picture \"" +
                         std::string(path) + "\"");
  const auto file = Locate(path);
  if (!file) return Miss(key, "Resources: picture \"" + std::string(path) + "\" not found in the asset folders");
  // A raster picture is cached under its plain path, so all sizes asked for share one texture.
  if (file->extension() != ".svg") return LoadPicture(path);
  auto texture = Rasterise(*file, width, height);
  if (!texture) return Miss(key, "Resources: cannot decode " + file->string() + ": " + IMG_GetError());
  Remember(key, texture, true);
  return texture;
}

float ResourceCache::ArtDensity(float pixelsPerUnit) {
  constexpr float kSteps = 4;  // quarter pixels
  // 1.1 gives 4.4, then 4.39, rounded up to 5 quarters: 1.25. The 0.01 keeps a scale that is a
  // hair above a step through float error from jumping to the next one. Results run from 0.5 to 2,
  // so 0.3 gives 0.5 and 3 gives 2.
  return std::clamp(std::ceil(pixelsPerUnit * kSteps - 0.01f) / kSteps, 0.5f, 2.0f);
}

// Reads artDensity_ directly, so it must already be chosen; at 0 every picture would come out as
// one pixel. The minimum of 1 keeps tiny art from rounding to nothing.
std::pair<int, int> ResourceCache::ArtPixels(Vec2 layoutSize) const {
  return {std::max(1, static_cast<int>(std::lround(layoutSize.x * artDensity_))),
          std::max(1, static_cast<int>(std::lround(layoutSize.y * artDensity_)))};
}

std::shared_ptr<Texture> ResourceCache::RasteriseArt(const std::filesystem::path& svg, Vec2 layoutSize) {
  const std::pair<int, int> size = ArtPixels(layoutSize);
  const int w = size.first, h = size.second;
  // Its pixels come at the first draw or read, then go again once on the GPU, read back from the
  // disk cache when needed (a copy of it, which needs nothing of this cache to outlive it).
  auto texture =
      Texture::Deferred(w, h, [cache = rasterCache_, svg, w, h]() mutable { return RasteriseWith(cache, svg, w, h); });
  if (texture) deferred_.push_back({texture, svg, w, h, nullptr});
  return texture;
}

// True means there is nothing more to do for this entry, which includes a picture that has died or
// could not be drawn; false means the time ran out and the bands so far wait in art.slices.
bool ResourceCache::MakeSome(UnmadeArt& art, double budgetSeconds) {
  const auto texture = art.texture.lock();
  if (!texture || texture->made()) return true;
  if (!art.slices) {
    // The disk is asked only before the first band; once slices exist, later calls go straight on
    // drawing.
    if (rasterCache_)
      if (const auto cached = rasterCache_->Find(art.svg, art.width, art.height)) {
        texture->TakeFirstPixels(*cached);
        return true;
      }
    art.slices = std::make_unique<SvgInSlices>(art.svg, art.width, art.height);
  }
  if (!art.slices->Step(budgetSeconds)) return false;
  // A file that cannot be drawn is tried again, and said so, where it is drawn.
  if (const auto made = art.slices->Take()) {
    if (rasterCache_) rasterCache_->Keep(art.svg, art.width, art.height, *made);
    texture->TakeFirstPixels(*made);
  }
  art.slices.reset();
  return true;
}

bool ResourceCache::MakeArt(const std::shared_ptr<Texture>& picture, double budgetSeconds) {
  // The entry stays queued after it is made; PrepareDeferredArt drops it later, as MakeSome
  // returns true at once for a made texture. A null picture can only match a dead entry, which
  // also gives true.
  const auto it = std::find_if(deferred_.begin(), deferred_.end(),
                               [&](const UnmadeArt& art) { return art.texture.lock() == picture; });
  return it == deferred_.end() || MakeSome(*it, budgetSeconds);
}

bool ResourceCache::PrepareDeferredArt(double budgetSeconds) {
  const Stopwatch spent;
  while (!deferred_.empty()) {
    // Each picture gets what is left of the budget: of 4 ms, after one that took 1 ms, the next
    // has 3 ms. An unfinished one stays at the back and is resumed next time, unless newer art is
    // queued behind it.
    if (!MakeSome(deferred_.back(), budgetSeconds - spent.seconds())) return true;  // more of it next time
    deferred_.pop_back();
    if (spent.seconds() >= budgetSeconds) break;
  }
  return !deferred_.empty();
}

std::shared_ptr<Texture> ResourceCache::LoadArt(std::string_view path, Vec2 layoutSize) {
  const std::string key = std::string(path) + "@" + std::to_string(layoutSize.x) + "x" + std::to_string(layoutSize.y);
  if (const auto it = art_.find(key); it != art_.end()) return it->second.texture;
  if (misses_.contains(key) || Refused(path, key)) return nullptr;
  if (layoutSize.x <= 0 || layoutSize.y <= 0)
    return Miss(key, "Resources: bad size for art \"" + std::string(path) + "\"");
  const auto file = Locate(path);
  if (!file) return Miss(key, "Resources: picture \"" + std::string(path) + "\" not found in the asset folders");
  if (file->extension() != ".svg") return LoadPicture(path);
  // Called for its effect: it sets artDensity_, which RasteriseArt relies on for the pixel size.
  Density();
  auto texture = RasteriseArt(*file, layoutSize);
  if (!texture) return Miss(key, "Resources: cannot decode " + file->string() + ": " + IMG_GetError());
  // Counting as seen at load time gives new art kUnseenSeconds to appear before its pixels may go.
  art_[key] = {*file, layoutSize, texture, Engine::Get().time().realtimeSinceStartup()};
  return texture;
}

void ResourceCache::LetGoOfUnseenArt(const std::unordered_set<const Texture*>& shown, double now) {
  bool freed = false;
  for (auto& [key, art] : art_) {
    if (shown.contains(art.texture.get())) {
      art.lastSeen = now;
      art.held = true;
    } else if (art.held && now - art.lastSeen >= kUnseenSeconds) {
      art.texture->LetGoOfCopies();
      art.held = false;
      freed = true;
    }
  }
  if (freed) GiveFreedPagesBack();
}

float ResourceCache::Density() {
  // ArtDensity returns at least 0.5, so 0 can only mean not chosen yet.
  if (artDensity_ <= 0) artDensity_ = ArtDensity(Engine::Get().Service<ScreenState>().canvasScale());
  return artDensity_;
}

void ResourceCache::ShownPicture::Upload(float density) const {
  if (const auto texture = picture.lock()) {
    const auto [width, height] = PixelsFor(layoutSize, density);
    texture->UploadAtMost(width, height);
  }
}

void ResourceCache::ShowPictureAt(const std::shared_ptr<Texture>& picture, Vec2 layoutSize) {
  if (!picture || !Known(layoutSize)) return;
  std::erase_if(shown_, [](const ShownPicture& entry) { return entry.picture.expired(); });
  auto it = std::find_if(shown_.begin(), shown_.end(),
                         [&](const ShownPicture& entry) { return entry.picture.lock() == picture; });
  // A new entry starts at size 0, so the maximum below takes the given size, and with no JPEG
  // path, so it is never decoded again.
  if (it == shown_.end()) it = shown_.insert(shown_.end(), {picture, {0, 0}, {}, 0, 0});
  // Each side grows by itself: shown at 300x200 and at 200x400, the picture is followed at
  // 300x400.
  it->layoutSize = {std::max(it->layoutSize.x, layoutSize.x), std::max(it->layoutSize.y, layoutSize.y)};
  // Decoding comes first, so that the upload draws on the larger pixels.
  DecodeAgainIfBlurred(*it, Density());
  it->Upload(Density());
}

bool ResourceCache::FollowDensity(float pixelsPerUnit) {
  const float density = ArtDensity(pixelsPerUnit);
  // Most small resizes end here: scales 1.05 and 1.2 both give density 1.25.
  if (density == artDensity_) return false;
  // Must be set before the loop, because RasteriseArt sizes the new art by it.
  artDensity_ = density;
  bool redrawn = false;
  for (auto& [key, art] : art_) {
    // A file that cannot be drawn again keeps its old pixels: blurred beats blank.
    if (const auto fresh = RasteriseArt(art.file, art.layoutSize)) {
      art.texture->SwapPixels(*fresh);
      // Made at the new density when needed, or ahead; bands drawn at the old one are dropped.
      std::erase_if(deferred_, [&, redone = art.texture](const UnmadeArt& unmade) {
        const auto texture = unmade.texture.lock();
        return !texture || texture == redone || texture == fresh;
      });
      const auto [w, h] = ArtPixels(art.layoutSize);
      // RasteriseArt queued the temporary texture, which dies with this pass; the lasting one is
      // queued in its place, at the new size.
      deferred_.push_back({art.texture, art.file, w, h, nullptr});
      art.held = true;  // new pixels, let go of again if it stays unseen
      redrawn = true;
    }
  }
  std::erase_if(shown_, [](const ShownPicture& entry) { return entry.picture.expired(); });
  for (ShownPicture& entry : shown_) {
    DecodeAgainIfBlurred(entry, density);
    entry.Upload(density);
  }
  // Pictures shown at a size count as drawn again whenever one is alive, even if none needed
  // decoding.
  return redrawn || !shown_.empty();
}

TTF_Font* ResourceCache::LoadFont(int pointSize, bool bold) {
  // Clamped before the lookup, so that sizes 0 and 1 share one font instead of opening it twice.
  pointSize = std::clamp(pointSize, 1, kMaxFontSize);
  if (auto it = fonts_.find({pointSize, bold}); it != fonts_.end()) return it->second;
  // A miss is kept per weight, not per size. Sizes already open are still returned, as they are
  // looked up first.
  if (missingFonts_.contains(bold)) return nullptr;
  if (!ttfStarted_) {
    if (TTF_Init() != 0) {
      // Marks both weights missing, so that a failed TTF_Init is neither retried nor logged again.
      missingFonts_ = {false, true};
      Log::Error(std::string("Resources: TTF_Init failed: ") + TTF_GetError());
      return nullptr;
    }
    ttfStarted_ = true;
  }
  const std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::vector<std::filesystem::path> candidates;
  for (const auto& dir : assetDirs_) candidates.push_back(dir / "fonts" / name);
  candidates.push_back(std::filesystem::path(kSystemFontDir) / name);
  for (const auto& file : candidates) {
    if (!IsFile(file)) continue;
    // The font belongs to this cache and is closed in the destructor; callers must not close it. A
    // file that fails to open only moves the search on to the next folder.
    if (TTF_Font* font = TTF_OpenFont(file.c_str(), pointSize)) {
      fonts_.emplace(std::pair{pointSize, bold}, font);
      return font;
    }
    Log::Warning("Resources: cannot open font " + file.string() + ": " + TTF_GetError());
  }
  missingFonts_.insert(bold);
  Log::Error("Resources: font " + name + " not found in the asset folders nor in " + kSystemFontDir);
  return nullptr;
}

}  // namespace engine
