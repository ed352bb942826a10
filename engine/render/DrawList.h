// What the UI components hand to the renderer each frame: textured triangles in canvas units
// (x right, y up, origin at the canvas centre), in drawing order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct Vertex {
  Vec2 position;  // canvas units
  Color color;
  Vec2 uv;  // texture coordinates in [0, 1]; the renderer clamps them
};

class DrawList {
 public:
  struct Batch {
    std::shared_ptr<Texture> texture;  // null: untextured
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::optional<Rect> clip;  // canvas units; nothing of the batch shows outside it
  };
  // The clip rectangle of the triangles added from now on (none: the whole canvas).
  void SetClip(std::optional<Rect> clip) { clip_ = clip; }
  // Appends triangles; consecutive calls with the same texture and clip share one batch.
  void Add(const std::shared_ptr<Texture>& texture, const Vertex* vertices, int vertexCount, const int* indices,
           int indexCount);
  // Empties the list but keeps the batches' buffers for the next frame.
  void Clear();
  std::span<const Batch> batches() const { return {batches_.data(), used_}; }
  size_t batchCount() const { return used_; }
  // The same triangles with the same pictures and clips, so both lists draw the same frame.
  // Textures never change their pixels, so the same texture object means the same picture.
  bool DrawsSameAs(const DrawList& other) const;
  // How many batches from the first draw the same as other's.
  size_t LeadingBatchesSameAs(const DrawList& other) const;
  // Whether the first batches of this list draw the same as these.
  bool StartsWith(std::span<const Batch> batches) const;
  // The canvas area (x, y its lower left) where this list may draw differently from other: the
  // bounds of every triangle that differs, as drawn by either list and cut to its clip. Empty when
  // both draw the same. Batches are matched by position, so one put in between spoils the rest.
  std::optional<Rect> AreaDifferingFrom(const DrawList& other) const;

  // Whether two batches draw the same triangles with the same picture and clip.
  static bool Same(const Batch& a, const Batch& b);
  // The factor by which now fades full: the same triangles, picture, clip and colours, with
  // the alpha of every vertex full's times one factor. Nothing when now is no such fade.
  static std::optional<float> FadeOf(const Batch& now, const Batch& full);
  // The one alpha all of the batch's vertices share; nothing when they differ or it has none.
  static std::optional<float> UniformAlpha(const Batch& batch);

 private:
  std::vector<Batch> batches_;  // reused between frames to avoid reallocations
  size_t used_ = 0;
  std::optional<Rect> clip_;
};

}  // namespace engine
