#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PixelCopy.h"
#include "engine/render/PngFile.h"
#include "engine/render/ResourceCache.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowSurfacePresenter.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

void SetDrawColor(SDL_Renderer* renderer, Color c) {
  const SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
}

// A pixel margin around a changed area: edge pixels that a triangle only touches still change.
constexpr int kDamageMargin = 2;

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const RendererOptions& options) {
  Uint32 windowFlags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  windowFlags |= options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen && !options.headless) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int x = options.x && options.y ? *options.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const int y = options.x && options.y ? *options.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
  const auto createWindow = [&](Uint32 flags) {
    return SDL_CreateWindow(options.title.c_str(), x, y, std::max(options.width, 1), std::max(options.height, 1),
                            flags);
  };
  // A window made for OpenGL from the start: otherwise the renderer destroys it and makes it
  // anew, mapped twice on the way to the first frame.
  const bool openGlWindow = !options.headless && !options.software;
  SDL_Window* window = openGlWindow ? createWindow(windowFlags | SDL_WINDOW_OPENGL) : nullptr;
  if (!window) window = createWindow(windowFlags);  // headless, in software, or no OpenGL to be had
  if (!window) {
    Log::Error(std::string("Renderer: cannot create the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, options.minimumWidth, options.minimumHeight);
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
  if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = options.software ? nullptr : SDL_CreateRenderer(window, -1, rendererFlags);
  if (!renderer && !options.software)
    Log::Warning(std::string("Renderer: no accelerated renderer (") + SDL_GetError() +
                 "), falling back to the software renderer");
  const bool software = !renderer;
  if (software) {
    // Into the window's own pixels: else SDL would show them through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> made(new SdlRenderer(options, window, renderer, software));
  if (!options.headless)
    made->KeepBackBuffer(software ? CreateWindowSurfacePresenter(window) : CreateSubBufferPresenter(renderer, window));
  return made;
}

std::unique_ptr<Renderer> CreateSdlRenderer(const RendererOptions& options) { return SdlRenderer::Create(options); }

SdlRenderer::SdlRenderer(const RendererOptions& options, SDL_Window* window, SDL_Renderer* renderer, bool software)
    : options_(options), window_(window), renderer_(renderer), software_(software) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The engine hears of the size at the first frame (or from whoever made the renderer): while
  // the window opens, another thread may still be building the first scene.
  FitCanvas();
}

SdlRenderer::~SdlRenderer() {
  // SDL frees a renderer's textures with it; drop our handles first so none dangles.
  for (auto& weak : madeTextures_)
    if (auto texture = weak.lock()) texture->ReleaseSdlTextureOf(renderer_);
  list_.Clear();
  building_.Clear();
  layerBatches_.clear();
  ReleaseFadingLayers();
  if (layerTexture_) SDL_DestroyTexture(layerTexture_);
  if (frameTexture_) SDL_DestroyTexture(frameTexture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlRenderer::FitCanvas() {
  int pixelW = 0, pixelH = 0, windowW = 0, windowH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH) != 0) SDL_GetWindowSize(window_, &pixelW, &pixelH);
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const Rect viewportBefore = canvas_.viewport();
  const int pixelWidthBefore = canvas_.pixelWidth(), pixelHeightBefore = canvas_.pixelHeight();
  canvas_.Fit(pixelW, pixelH, windowW, windowH);
  if (canvas_.viewport() != viewportBefore || pixelW != pixelWidthBefore || pixelH != pixelHeightBefore) stale_ = true;
}

void SdlRenderer::OnWindowResized() {
  FitCanvas();
  if (!Engine::Running()) return;
  Engine::Get().Service<ScreenState>().Set(canvas_.pixelWidth(), canvas_.pixelHeight(), canvas_.scale());
  // Art drawn for another size would show blurred or wasted: drawn again, it needs a new frame.
  if (Engine::Get().Service<ResourceCache>().FollowDensity(canvas_.scale())) stale_ = true;
}

void SdlRenderer::Render(World& world) {
  // Cheap, and catches size or DPI changes the application did not report.
  OnWindowResized();
  BuildDrawList(world, building_);
  std::swap(building_, list_);
  DrawLastFrame(ChangedArea());
  LetGoOfUnseenArt();
}

bool SdlRenderer::RenderIfChanged(World& world) {
  OnWindowResized();
  // Building the list is cheap next to rasterising it, above all on software OpenGL.
  BuildDrawList(world, building_);
  if (!stale_ && building_.DrawsSameAs(list_)) return false;
  std::swap(building_, list_);
  DrawLastFrame(ChangedArea());
  LetGoOfUnseenArt();
  return true;
}

void SdlRenderer::LetGoOfUnseenArt() {
  if (!Engine::Running()) return;
  shownTextures_.clear();
  for (const DrawList::Batch& batch : list_.batches()) shownTextures_.insert(batch.texture.get());
  Engine& engine = Engine::Get();
  engine.Service<ResourceCache>().LetGoOfUnseenArt(shownTextures_, engine.time().realtimeSinceStartup());
}

std::optional<SDL_Rect> SdlRenderer::ChangedArea() const {
  const SDL_Rect whole{0, 0, canvas_.pixelWidth(), canvas_.pixelHeight()};
  if (stale_) return whole;
  // building_ holds the frame drawn before this one.
  const std::optional<Rect> area = list_.AreaDifferingFrom(building_);
  if (!area) return std::nullopt;
  SDL_Rect pixels = CanvasToPixels(*area, Rounding::Outwards), visible{};
  if (!SDL_IntersectRect(&pixels, &whole, &visible)) return std::nullopt;
  return visible;
}

void SdlRenderer::KeepBackBuffer(std::unique_ptr<BackBufferPresenter> presenter) {
  presenter_ = std::move(presenter);
  unshown_.reset();
  stale_ = true;  // the back buffer holds no frame yet
}

void SdlRenderer::DrawLastFrame(std::optional<SDL_Rect> changed) {
  SDL_Texture* const kept = frameTexture_;
  const SDL_Rect whole{0, 0, canvas_.pixelWidth(), canvas_.pixelHeight()};
  if (presenter_ && !frameTexture_ && !firstFrameShown_) {
    // The first frame goes straight to the window: making the kept texture and copying it out
    // would only delay the first picture. The next frame that changes is drawn whole into it.
    firstFrameShown_ = true;
    DrawFrame();
    ShowLater(whole);
    stale_ = false;
    return;
  }
  if (!EnsureTargetTexture(frameTexture_, frameWidth_, frameHeight_)) {
    DrawFrame();  // no render targets: every frame drawn in full, straight to the window
    if (presenter_) ShowLater(whole);
    stale_ = false;
    return;
  }
  if (frameTexture_ != kept) changed = whole;  // a new texture holds nothing yet
  // The frame is kept in a texture, where only the changed area is drawn again: drawn straight
  // into the window, triangle edges that fall on pixel centres would round the other way.
  if (changed) {
    SetTarget(frameTexture_);
    damage_ = changed;
    DrawFrame();
    damage_.reset();
    SetTarget(nullptr);
  }
  ApplyClip(std::nullopt);
  stale_ = false;
  if (!presenter_) {
    // What a window's back buffer holds after a swap is undefined: it gets the whole frame.
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
    return;
  }
  // A back buffer that is not swapped keeps the frames before: it needs only the changed area.
  if (backBufferLost_) {
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
    backBufferLost_ = false;
  } else if (changed) {
    SDL_RenderCopy(renderer_, frameTexture_, &*changed, &*changed);
  }
  if (changed) ShowLater(*changed);
}

void SdlRenderer::ShowLater(const SDL_Rect& area) {
  SDL_Rect both = area;
  if (unshown_) SDL_UnionRect(&*unshown_, &area, &both);
  unshown_ = both;
}

void SdlRenderer::DrawFrame() {
  size_t cached = DrawFadingLayers();
  if (cached == 0) cached = DrawCachedLayer();
  if (cached == 0) DrawBase();
  for (size_t i = cached; i < list_.batchCount(); ++i) SubmitBatch(list_.batches()[i]);
  ApplyClip(std::nullopt);
}

void SdlRenderer::SetTarget(SDL_Texture* target) {
  SDL_SetRenderTarget(renderer_, target);
  target_ = target;
  clipKnown_ = false;  // SDL keeps each target's clip apart
}

void SdlRenderer::DrawBase() {
  // One fill for the whole area. On software OpenGL a second full-window fill, mostly covered,
  // costs as much as a layer of art.
  SetDrawColor(renderer_, options_.background);
  if (!damage_) {
    SDL_RenderClear(renderer_);
    return;
  }
  // A clear ignores the clip, so a changed area is filled instead, replacing what was there.
  ApplyClip(std::nullopt);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

size_t SdlRenderer::DrawCachedLayer() {
  const std::span<const DrawList::Batch> batches = list_.batches();
  if (canvas_.pixelWidth() != layerWidth_ || canvas_.pixelHeight() != layerHeight_) layerBatches_.clear();
  if (!layerBatches_.empty() && !list_.StartsWith(layerBatches_) && CanPatchLayer()) {
    // The layer shows the frame before's first batches, and where they changed lies inside the
    // area being drawn: drawing them there brings the layer up to date (a landing highlight
    // moving under a dragged piece) without drawing it all again.
    const size_t count = layerBatches_.size();
    SDL_Texture* const frameTarget = target_;
    SetTarget(layerTexture_);
    DrawBase();
    for (size_t i = 0; i < count; ++i) SubmitBatch(batches[i]);
    SetTarget(frameTarget);
    layerBatches_.assign(batches.begin(), batches.begin() + static_cast<ptrdiff_t>(count));
  }
  if (layerBatches_.empty() || !list_.StartsWith(layerBatches_)) {
    layerBatches_.clear();
    // building_ holds the frame drawn before this one. Cache the batches that stayed the same
    // when they did so twice running: a change point that wanders would cost a re-make a frame.
    const size_t same = list_.LeadingBatchesSameAs(building_);
    const bool steady = same == lastLeadingSame_;
    lastLeadingSame_ = same;
    if (!steady || same == 0 || same >= batches.size() ||
        !EnsureTargetTexture(layerTexture_, layerWidth_, layerHeight_))
      return 0;
    // Made in full, whatever part of the frame changed.
    SDL_Texture* const frameTarget = target_;
    const std::optional<SDL_Rect> damage = damage_;
    damage_.reset();
    SetTarget(layerTexture_);
    DrawBase();
    for (size_t i = 0; i < same; ++i) SubmitBatch(batches[i]);
    SetTarget(frameTarget);
    damage_ = damage;
    layerBatches_.assign(batches.begin(), batches.begin() + static_cast<ptrdiff_t>(same));
  }
  ApplyClip(std::nullopt);
  // The layer is opaque (it starts from the background), so it replaces whatever was there.
  SDL_RenderCopy(renderer_, layerTexture_, nullptr, nullptr);
  return layerBatches_.size();
}

bool SdlRenderer::CanPatchLayer() const {
  // damage_ covers every triangle that differs from building_, the frame before.
  return damage_ && layerTexture_ && layerBatches_.size() < list_.batchCount() && building_.StartsWith(layerBatches_);
}

bool SdlRenderer::EnsureTargetTexture(SDL_Texture*& texture, int& width, int& height) {
  const int w = canvas_.pixelWidth(), h = canvas_.pixelHeight();
  if (texture && w == width && h == height) return true;
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
  if (w <= 0 || h <= 0 || !SDL_RenderTargetSupported(renderer_)) return false;
  texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  // Copied pixel for pixel: filtering would cost the software rasteriser for nothing.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  width = w;
  height = h;
  return true;
}

void SdlRenderer::SubmitBatch(const DrawList::Batch& batch) {
  if (batch.vertices.empty() || batch.indices.empty()) return;
  SDL_Texture* sdlTexture = nullptr;
  if (batch.texture) {
    bool created = false;
    sdlTexture = batch.texture->SdlTexture(renderer_, &created);
    if (!sdlTexture) return;  // drawing it untextured would show a solid block instead of the picture
    if (created) {
      madeTextures_.push_back(batch.texture);
      if (madeTextures_.size() >= pruneAt_) {
        std::erase_if(madeTextures_, [](const std::weak_ptr<Texture>& w) { return w.expired(); });
        pruneAt_ = std::max<size_t>(64, madeTextures_.size() * 2);
      }
    }
  }
  if (!ApplyClip(batch.clip)) return;  // nothing of it lies in the area being drawn
  sdlVertices_.resize(batch.vertices.size());
  for (size_t i = 0; i < batch.vertices.size(); ++i) {
    const Vertex& v = batch.vertices[i];
    const Vec2 pixel = canvas_.CanvasToPixel(v.position);
    // SDL rejects the whole call when a texture coordinate strays outside [0, 1], even by rounding.
    sdlVertices_[i] = {
        {pixel.x, pixel.y}, ToSdl(v.color), {std::clamp(v.uv.x, 0.f, 1.f), std::clamp(v.uv.y, 0.f, 1.f)}};
  }
  if (software_ && sdlTexture && CopyInSoftware(sdlTexture, batch.indices)) return;
  if (SDL_RenderGeometry(renderer_, sdlTexture, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                         batch.indices.data(), static_cast<int>(batch.indices.size())) != 0 &&
      !geometryFailureLogged_) {
    geometryFailureLogged_ = true;
    Log::Error(std::string("Renderer: SDL_RenderGeometry failed: ") + SDL_GetError());
  }
}

bool SdlRenderer::CopyInSoftware(SDL_Texture* texture, std::span<const int> indices) {
  int width = 0, height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
  const std::optional<PixelCopy> copy = AsPixelCopy(sdlVertices_, indices, width, height);
  if (!copy) return false;
  // A copy takes its colour from the texture: set for this copy only (SDL records it with it).
  SDL_SetTextureColorMod(texture, copy->color.r, copy->color.g, copy->color.b);
  SDL_SetTextureAlphaMod(texture, copy->color.a);
  const bool copied = SDL_RenderCopy(renderer_, texture, &copy->source, &copy->destination) == 0;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return copied;
}

bool SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
  if (clipKnown_ && clip == appliedClip_) return appliedVisible_;  // most batches share the unclipped state
  appliedClip_ = clip;
  clipKnown_ = true;
  std::optional<SDL_Rect> pixels = damage_;
  if (clip) {
    const SDL_Rect own = CanvasToPixels(*clip, Rounding::Nearest);
    SDL_Rect both{};
    if (!pixels)
      pixels = own;
    else if (SDL_IntersectRect(&own, &*pixels, &both))
      pixels = both;
    else
      pixels = SDL_Rect{0, 0, 0, 0};
  }
  // SDL takes an empty clip rectangle for no clip at all: nothing may be drawn then instead.
  appliedVisible_ = !pixels || (pixels->w > 0 && pixels->h > 0);
  SDL_RenderSetClipRect(renderer_, pixels && appliedVisible_ ? &*pixels : nullptr);
  return appliedVisible_;
}

SDL_Rect SdlRenderer::CanvasToPixels(const Rect& area, Rounding rounding) const {
  // Canvas y points up, pixels down: the area's top edge gives the pixel rectangle's first row.
  const Vec2 topLeft = canvas_.CanvasToPixel({area.x, area.y + area.height});
  const Vec2 bottomRight = canvas_.CanvasToPixel({area.x + area.width, area.y});
  if (rounding == Rounding::Nearest) {
    const int left = static_cast<int>(std::lround(topLeft.x)), top = static_cast<int>(std::lround(topLeft.y));
    return {left, top, std::max(1, static_cast<int>(std::lround(bottomRight.x)) - left),
            std::max(1, static_cast<int>(std::lround(bottomRight.y)) - top)};
  }
  const int left = static_cast<int>(std::floor(topLeft.x)) - kDamageMargin;
  const int top = static_cast<int>(std::floor(topLeft.y)) - kDamageMargin;
  const int right = static_cast<int>(std::ceil(bottomRight.x)) + kDamageMargin;
  const int bottom = static_cast<int>(std::ceil(bottomRight.y)) + kDamageMargin;
  return {left, top, right - left, bottom - top};
}

void SdlRenderer::Present() {
  if (!presenter_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_RenderFlush(renderer_);
  if (unshown_ && presenter_->Show(*unshown_)) backBufferLost_ = true;
  unshown_.reset();
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& png) {
  // After a swap the back buffer's content is undefined, so copy the last frame again first (a
  // back buffer never swapped holds it already).
  DrawLastFrame(std::nullopt);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Error(std::string("Renderer: screenshot: no output size: ") + SDL_GetError());
    return false;
  }
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!frame) {
    Log::Error(std::string("Renderer: screenshot: ") + SDL_GetError());
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) == 0;
  if (!ok) Log::Error(std::string("Renderer: screenshot: cannot read the frame back: ") + SDL_GetError());
  if (ok) {
    if (const std::string error = SavePng(frame, png); !error.empty()) {
      ok = false;
      Log::Error("Renderer: screenshot: " + png.string() + ": " + error);
    }
  }
  SDL_FreeSurface(frame);
  return ok;
}

}  // namespace engine
