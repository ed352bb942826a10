// SdlRenderer's pair of layers for one picture fading under still ones.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/SdlRenderer.h"

namespace engine {

size_t SdlRenderer::DrawFadingLayers() {
  if (canvas_.pixelWidth() != fadeWithWidth_ || canvas_.pixelHeight() != fadeWithHeight_) fadeBatches_.clear();
  size_t covered = 0;
  std::optional<float> alpha = FadeInCachedLayers(covered);
  if (!alpha && MakeFadingLayers()) alpha = FadeInCachedLayers(covered);
  if (!alpha) {
    ReleaseFadingLayers();
    return 0;
  }
  ApplyClip(std::nullopt);
  // Both are opaque (they start from the background): the first replaces what was there, and the
  // second is blended only where it differs, which is all a software blend costs.
  SDL_RenderCopy(renderer_, fadeWithout_, nullptr, nullptr);
  SDL_SetTextureBlendMode(fadeWith_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(fadeWith_, static_cast<Uint8>(std::lround(std::clamp(*alpha, 0.f, 1.f) * 255.f)));
  SDL_Rect visible{};
  for (const SDL_Rect& shows : fadeShows_)
    if (!damage_ || SDL_IntersectRect(&shows, &*damage_, &visible))
      SDL_RenderCopy(renderer_, fadeWith_, &shows, &shows);
  return covered;
}

std::optional<float> SdlRenderer::FadeInCachedLayers(size_t& covered) const {
  if (fadeBatches_.empty()) return std::nullopt;
  const std::span<const DrawList::Batch> now = list_.batches();
  const size_t count = fadeBatches_.size(), fading = fadingBatch_;
  const auto sameBut = [&](size_t shift) {  // shift 1: the fading batch is left out of now
    for (size_t i = 0; i < count; ++i)
      if (i != fading && !DrawList::Same(now[i < fading ? i : i - shift], fadeBatches_[i])) return false;
    return true;
  };
  if (now.size() >= count && sameBut(0))
    if (const std::optional<float> alpha = DrawList::FadeOf(now[fading], fadeBatches_[fading])) {
      covered = count;
      return alpha;
    }
  if (now.size() + 1 >= count && sameBut(1)) {
    covered = count - 1;
    return 0.f;
  }
  return std::nullopt;
}

bool SdlRenderer::MakeFadingLayers() {
  // building_ holds the frame drawn before this one: the fade shows as one batch drawn at two alphas.
  const std::span<const DrawList::Batch> now = list_.batches(), before = building_.batches();
  const size_t fading = list_.LeadingBatchesSameAs(building_);
  if (fading >= now.size() || fading >= before.size()) return false;
  const std::optional<float> alphaNow = DrawList::UniformAlpha(now[fading]);
  const std::optional<float> alphaBefore = DrawList::UniformAlpha(before[fading]);
  if (!alphaNow || !alphaBefore) return false;
  const DrawList::Batch& brighter = *alphaNow >= *alphaBefore ? now[fading] : before[fading];
  const DrawList::Batch& dimmer = *alphaNow >= *alphaBefore ? before[fading] : now[fading];
  if (!DrawList::FadeOf(dimmer, brighter)) return false;
  size_t count = fading + 1;
  while (count < now.size() && count < before.size() && DrawList::Same(now[count], before[count])) ++count;
  // Worth it only under still content: else the layer of leading batches costs as little.
  if (count == fading + 1) return false;
  if (!EnsureTargetTexture(fadeWithout_, fadeWithoutWidth_, fadeWithoutHeight_) ||
      !EnsureTargetTexture(fadeWith_, fadeWithWidth_, fadeWithHeight_)) {
    ReleaseFadingLayers();
    return false;
  }
  fadeBatches_.assign(now.begin(), now.begin() + static_cast<ptrdiff_t>(count));
  fadingBatch_ = fading;
  for (Vertex& v : fadeBatches_[fading].vertices) v.color.a = 1;
  // Made in full, whatever part of the frame changed.
  SDL_Texture* const frameTarget = target_;
  const std::optional<SDL_Rect> damage = damage_;
  damage_.reset();
  for (SDL_Texture* layer : {fadeWithout_, fadeWith_}) {
    SetTarget(layer);
    DrawBase();
    for (size_t i = 0; i < count; ++i)
      if (i != fading || layer == fadeWith_) SubmitBatch(fadeBatches_[i]);
  }
  FindWhereTheFadeShows();
  SetTarget(frameTarget);
  damage_ = damage;
  return true;
}

void SdlRenderer::FindWhereTheFadeShows() {
  fadeShows_.clear();
  const int w = fadeWithWidth_, h = fadeWithHeight_;
  const SDL_Rect whole{0, 0, w, h};
  std::vector<Uint32> without(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::vector<Uint32> with(without.size());
  const int pitch = w * static_cast<int>(sizeof(Uint32));
  bool read = true;
  for (auto [layer, pixels] : {std::pair{fadeWithout_, &without}, std::pair{fadeWith_, &with}}) {
    SetTarget(layer);
    read = read && SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_ARGB8888, pixels->data(), pitch) == 0;
  }
  if (!read) {
    fadeShows_.push_back(whole);  // blended everywhere: slower, never wrong
    return;
  }
  // Tiles small enough to follow the gaps between opaque pictures above, and runs of them in a
  // row merged into one copy.
  constexpr int kTile = 16;
  for (int top = 0; top < h; top += kTile) {
    const int rows = std::min(kTile, h - top);
    std::optional<SDL_Rect> run;
    for (int left = 0; left < w; left += kTile) {
      const int columns = std::min(kTile, w - left);
      bool differs = false;
      for (int y = top; y < top + rows && !differs; ++y) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(left);
        differs = std::memcmp(&without[at], &with[at], static_cast<size_t>(columns) * sizeof(Uint32)) != 0;
      }
      if (differs && run)
        run->w += columns;
      else if (differs)
        run = SDL_Rect{left, top, columns, rows};
      if (!differs && run) {
        fadeShows_.push_back(*run);
        run.reset();
      }
    }
    if (run) fadeShows_.push_back(*run);
  }
}

void SdlRenderer::ReleaseFadingLayers() {
  fadeBatches_.clear();
  fadeShows_.clear();
  for (SDL_Texture** layer : {&fadeWithout_, &fadeWith_}) {
    if (*layer) SDL_DestroyTexture(*layer);
    *layer = nullptr;
  }
  fadeWithoutWidth_ = fadeWithoutHeight_ = fadeWithWidth_ = fadeWithHeight_ = 0;
}

}  // namespace engine
