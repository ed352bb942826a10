/*
 * Gathers a frame's triangles into batches and compares such lists, so that a caller can learn
 * what changed between two frames. Add extends the last batch or starts another when the texture
 * or clip changes. The batches before used_ are the live ones; those after it are leftovers whose
 * buffers the next frame refills, so every loop here stops at used_ and not at the vector's size.
 * The comparisons pair batches by index and share one byte-wise test, while the changed area is
 * collected as a single bounding box cut to the clips.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace engine {
namespace {

template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  // Bytes, not values: a vertex that differs only by -0 or NaN is drawn again, never skipped wrongly.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool SameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.texture == b.texture && a.clip == b.clip && SameBytes(a.indices, b.indices) &&
         SameBytes(a.vertices, b.vertices);
}

bool SameVertex(const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; }

// A growing bounding box in canvas units.
class Area {
 public:
  void Add(Vec2 p) {
    low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
    high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
  }
  // Another area, cut to a clip first.
  void Add(const Area& other, const std::optional<Rect>& clip) {
    // An empty area still holds its inverted starting corners, and adding those would stretch this
    // box across the whole number range.
    if (other.empty()) return;
    Vec2 low = other.low_, high = other.high_;
    if (clip) {
      low = {std::max(low.x, clip->x), std::max(low.y, clip->y)};
      high = {std::min(high.x, clip->x + clip->width), std::min(high.y, clip->y + clip->height)};
      // The clip misses the box: x from 0 to 10 against a clip starting at 20 gives low 20 and
      // high 10, so nothing is added.
      if (low.x > high.x || low.y > high.y) return;
    }
    Add(low);
    Add(high);
  }
  // Testing x alone is enough, as each added point sets both axes together.
  bool empty() const { return low_.x > high_.x; }
  Rect rect() const { return {low_.x, low_.y, high_.x - low_.x, high_.y - low_.y}; }

 private:
  // Starts inside out, so that the first point becomes both corners: adding (5, 7) makes low and
  // high (5, 7).
  Vec2 low_{1e30f, 1e30f}, high_{-1e30f, -1e30f};
};

void AddWholeBatch(Area& area, const DrawList::Batch& batch) {
  Area drawn;
  // Goes through the indices, so a vertex that no triangle uses does not enlarge the area. Add
  // keeps each index within the batch's vertices.
  for (int index : batch.indices) drawn.Add(batch.vertices[static_cast<size_t>(index)].position);
  area.Add(drawn, batch.clip);
}

// Two batches of one picture and one clip whose triangles only moved or changed colour: the
// triangles that differ, where each batch draws them.
void AddDifferingTriangles(Area& area, const DrawList::Batch& now, const DrawList::Batch& before) {
  // Kept apart so that each is cut to the clip before they are joined. With a clip from x 0 to 10,
  // a triangle moved from -20..-15 to 2..4 gives 2..4; one joint box would give 0..4.
  Area drawnNow, drawnBefore;
  for (size_t t = 0; t + 2 < now.indices.size(); t += 3) {
    const auto corner = [&](const DrawList::Batch& batch, size_t k) {
      return batch.vertices[static_cast<size_t>(batch.indices[t + k])];
    };
    bool differs = false;
    for (size_t k = 0; k < 3 && !differs; ++k) differs = !SameVertex(corner(now, k), corner(before, k));
    if (!differs) continue;
    for (size_t k = 0; k < 3; ++k) {
      drawnNow.Add(corner(now, k).position);
      drawnBefore.Add(corner(before, k).position);
    }
  }
  area.Add(drawnNow, now.clip);
  area.Add(drawnBefore, before.clip);
}

}  // namespace

std::optional<Rect> DrawList::AreaDifferingFrom(const DrawList& other) const {
  Area area;
  // Runs to the longer list's end, so a batch that only one list has counts in full.
  for (size_t i = 0; i < std::max(used_, other.used_); ++i) {
    const Batch* now = i < used_ ? &batches_[i] : nullptr;
    const Batch* before = i < other.used_ ? &other.batches_[i] : nullptr;
    if (now && before && SameBatch(*now, *before)) continue;
    // Equal indices and vertex counts let triangles be compared one by one, as corner k then means
    // the same vertex number in both batches.
    if (now && before && now->texture == before->texture && now->clip == before->clip &&
        SameBytes(now->indices, before->indices) && now->vertices.size() == before->vertices.size()) {
      AddDifferingTriangles(area, *now, *before);
      continue;
    }
    if (now) AddWholeBatch(area, *now);
    if (before) AddWholeBatch(area, *before);
  }
  if (area.empty()) return std::nullopt;
  return area.rect();
}

bool DrawList::Same(const Batch& a, const Batch& b) { return SameBatch(a, b); }

std::optional<float> DrawList::UniformAlpha(const Batch& batch) {
  if (batch.vertices.empty()) return std::nullopt;
  const float alpha = batch.vertices.front().color.a;
  for (const Vertex& v : batch.vertices)
    if (v.color.a != alpha) return std::nullopt;
  return alpha;
}

std::optional<float> DrawList::FadeOf(const Batch& now, const Batch& full) {
  if (now.texture != full.texture || now.clip != full.clip || !SameBytes(now.indices, full.indices) ||
      now.vertices.size() != full.vertices.size())
    return std::nullopt;
  const std::optional<float> nowAlpha = UniformAlpha(now), fullAlpha = UniformAlpha(full);
  // A full alpha of 0 has no factor to divide by, and a batch more opaque than full is no fade.
  // Alphas of 0.4 now and 0.8 in full give 0.5.
  if (!nowAlpha || !fullAlpha || *fullAlpha <= 0 || *nowAlpha > *fullAlpha) return std::nullopt;
  for (size_t i = 0; i < now.vertices.size(); ++i) {
    const Vertex& a = now.vertices[i];
    const Vertex& b = full.vertices[i];
    if (a.position != b.position || a.uv != b.uv || a.color.r != b.color.r || a.color.g != b.color.g ||
        a.color.b != b.color.b)
      return std::nullopt;
  }
  return *nowAlpha / *fullAlpha;
}

bool DrawList::DrawsSameAs(const DrawList& other) const {
  // The counts must match too: a list of 3 batches that begins a list of 5 has all 3 the same, yet
  // draws less.
  return used_ == other.used_ && LeadingBatchesSameAs(other) == used_;
}

size_t DrawList::LeadingBatchesSameAs(const DrawList& other) const {
  size_t same = 0;
  while (same < used_ && same < other.used_ && SameBatch(batches_[same], other.batches_[same])) ++same;
  return same;
}

bool DrawList::StartsWith(std::span<const Batch> batches) const {
  // Must come before the loop, which would otherwise compare leftover batches or run past the
  // vector.
  if (batches.size() > used_) return false;
  for (size_t i = 0; i < batches.size(); ++i)
    if (!SameBatch(batches_[i], batches[i])) return false;
  return true;
}

void DrawList::Clear() {
  for (size_t i = 0; i < used_; ++i) batches_[i].texture.reset();  // no picture kept alive by a stale batch
  used_ = 0;
  clip_.reset();
}

void DrawList::Add(const std::shared_ptr<Texture>& texture, const Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount) {
  if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return;
  // Only the last batch may be joined, since adding to an earlier one would change the drawing
  // order: pictures A, B, A make three batches.
  if (used_ == 0 || batches_[used_ - 1].texture != texture || batches_[used_ - 1].clip != clip_) {
    if (used_ < batches_.size()) {
      Batch& reused = batches_[used_];
      reused.texture = texture;
      // Clearing drops the previous frame's contents but keeps the capacity, which spares the
      // reallocation.
      reused.vertices.clear();
      reused.indices.clear();
      reused.clip = clip_;
    } else {
      batches_.push_back({texture, {}, {}, clip_});
    }
    ++used_;
  }
  Batch& batch = batches_[used_ - 1];
  // Indices are relative to this call's vertices; shift them into the batch's vertex range.
  const int base = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) {
    const int index = indices[i];
    if (index < 0 || index >= vertexCount) continue;  // a bad index would make SDL drop the whole batch
    // With 4 vertices already in the batch, base is 4 and the indices 0, 1, 2 become 4, 5, 6.
    batch.indices.push_back(base + index);
  }
}

}  // namespace engine
