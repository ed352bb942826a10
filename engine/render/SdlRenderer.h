// Draws the hierarchy into an SDL window with SDL_Renderer (hidden and offscreen when headless):
// the canvas fitted into the drawable area (what lies past its edges is cut off unless it is a
// backdrop's, see ScreenBleed), each DrawList batch sent as one SDL_RenderGeometry.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/render/BackBufferPresenter.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

class SdlRenderer final : public Renderer {
 public:
  // Needs SDL video initialised. Null with a log line when no window or renderer can be made.
  // Leaves the engine alone (another thread may be building a scene meanwhile): the engine hears
  // the window's size at the first frame drawn, or sooner from OnWindowResized.
  static std::unique_ptr<SdlRenderer> Create(const RendererOptions& options);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Render(World& world) override;
  bool RenderIfChanged(World& world) override;
  void Invalidate() override { stale_ = true; }
  void Present() override;
  bool SaveScreenshot(const std::filesystem::path& png) override;
  Vec2 WindowToCanvas(Vec2 windowPoint) const override { return canvas_.WindowToCanvas(windowPoint); }
  const Canvas& canvas() const override { return canvas_; }
  void OnWindowResized() override;
  SDL_Window* window() const override { return window_; }

  // From now on the window's back buffer is never swapped: each frame copies only its changed area
  // into it, and presenter puts only that on screen. Null: the whole frame copied and swapped.
  void KeepBackBuffer(std::unique_ptr<BackBufferPresenter> presenter);

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  bool software() const { return software_; }
  const DrawList& lastFrame() const { return list_; }

 private:
  // Fits the canvas to the window's current size; the engine is not told.
  void FitCanvas();
  SdlRenderer(const RendererOptions& options, SDL_Window* window, SDL_Renderer* renderer, bool software);
  // The pixels of the window that list_ draws differently from the frame before (all of them
  // when the window is stale); empty when none.
  std::optional<SDL_Rect> ChangedArea() const;
  // Brings the kept frame up to date where it changed, then copies it to the window.
  void DrawLastFrame(std::optional<SDL_Rect> changed);
  void ShowLater(const SDL_Rect& area);  // adds area to what the next Present shows
  // Art the frames no longer show gives back its memory (see ResourceCache::LetGoOfUnseenArt).
  void LetGoOfUnseenArt();
  void DrawFrame();  // list_ into the current target, within damage_ if set
  void DrawBase();   // the canvas's background over the whole area drawn
  // Draws the unchanged first batches from the cached layer, re-made when they changed; returns
  // how many batches it covered (0: none, draw them all).
  size_t DrawCachedLayer();
  // Draws the frame's first batches from the fading pair when they are one fading picture under
  // still ones, the pair made anew when the previous frame shows it fading; returns how many
  // batches it covered (0: none). See SdlRendererFading.cpp.
  size_t DrawFadingLayers();
  bool MakeFadingLayers();
  // The alpha of the fading batch if list_ starts with fadeBatches_ but for it (0: it is left
  // out, as a picture that has faded away is), else nothing; sets how many batches that covers.
  std::optional<float> FadeInCachedLayers(size_t& covered) const;
  void ReleaseFadingLayers();
  // Where the two layers differ, as rows of tiles: all that a change of alpha changes.
  void FindWhereTheFadeShows();
  // Whether the cached layer can be brought up to date by drawing its batches in damage_ only.
  bool CanPatchLayer() const;
  // A render target of the window's pixel size; false when the renderer has none.
  bool EnsureTargetTexture(SDL_Texture*& texture, int& width, int& height);
  void SetTarget(SDL_Texture* target);  // null: the window
  void SubmitBatch(const DrawList::Batch& batch);
  // In software, the batch just converted into sdlVertices_ drawn as one plain copy when it is a
  // picture at its own size; false when it is not (or SDL refused), to be drawn as triangles.
  bool CopyInSoftware(SDL_Texture* texture, std::span<const int> indices);
  // Clips to the batch's clip and the area being drawn; false when they leave nothing to draw.
  bool ApplyClip(const std::optional<Rect>& clip);
  // Nearest: a clip's pixels, as the edges round; Outwards: every pixel the area touches, and a
  // margin, for a changed area.
  enum class Rounding { Nearest, Outwards };
  SDL_Rect CanvasToPixels(const Rect& area, Rounding rounding) const;

  RendererOptions options_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool software_;
  Canvas canvas_;
  DrawList list_;                        // the frame last drawn
  DrawList building_;                    // the frame being built, compared with list_
  bool stale_ = true;                    // list_ is not what the window shows (new window, resize, exposure)
  std::vector<SDL_Vertex> sdlVertices_;  // reused every frame
  // Textures that hold a GPU copy made by this renderer, released before the renderer goes away.
  std::vector<std::weak_ptr<Texture>> madeTextures_;
  size_t pruneAt_ = 64;
  bool geometryFailureLogged_ = false;
  std::unordered_set<const Texture*> shownTextures_;  // kept to reuse its buckets frame after frame
  std::optional<Rect> appliedClip_;                   // what SDL clips to now
  bool appliedVisible_ = true;                        // whether anything shows within it
  bool clipKnown_ = false;                            // false after a change of target, whose clip SDL keeps apart
  // The whole frame, kept between frames so that a frame draws only the area that changed (a
  // dragged piece's old and new place, a pulsing light) and copies the rest.
  SDL_Texture* frameTexture_ = nullptr;
  int frameWidth_ = 0, frameHeight_ = 0;
  // Shows the parts of a back buffer that keeps its pixels; null: the back buffer is swapped.
  std::unique_ptr<BackBufferPresenter> presenter_;
  std::optional<SDL_Rect> unshown_;  // what presenter_ has yet to show of the back buffer
  bool backBufferLost_ = false;      // presenter_ swapped: the back buffer needs the whole frame again
  bool firstFrameShown_ = false;     // the first frame, drawn straight into the window, is on screen
  SDL_Texture* target_ = nullptr;    // what SDL draws into now; null: the window
  std::optional<SDL_Rect> damage_;   // the pixels being drawn again; empty: all of them
  // The first batches of a frame that stayed the same while later ones changed (a still board
  // under a moving piece), drawn once into a texture of the window's size and copied each frame:
  // on software OpenGL every drawn pixel costs CPU.
  SDL_Texture* layerTexture_ = nullptr;
  int layerWidth_ = 0, layerHeight_ = 0;
  std::vector<DrawList::Batch> layerBatches_;  // what layerTexture_ shows; empty: nothing cached
  size_t lastLeadingSame_ = 0;
  // A picture fading under still ones (a pulsing light behind the board): the first batches drawn
  // without it and with it at full alpha. A frame is the first blended over the second at its
  // alpha, exact since blending is linear in it: two copies instead of every triangle above it.
  SDL_Texture* fadeWithout_ = nullptr;
  SDL_Texture* fadeWith_ = nullptr;
  int fadeWithoutWidth_ = 0, fadeWithoutHeight_ = 0, fadeWithWidth_ = 0, fadeWithHeight_ = 0;
  std::vector<DrawList::Batch> fadeBatches_;  // what the pair shows, the fading one at full alpha
  size_t fadingBatch_ = 0;                    // its index in fadeBatches_
  std::vector<SDL_Rect> fadeShows_;           // where the layers differ (the rest hides the picture)
};

std::unique_ptr<Renderer> CreateSdlRenderer(const RendererOptions& options);

}  // namespace engine
