#include "engine/render/DrawList.h"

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

}  // namespace

bool DrawList::DrawsSameAs(const DrawList& other) const {
  return used_ == other.used_ && LeadingBatchesSameAs(other) == used_;
}

size_t DrawList::LeadingBatchesSameAs(const DrawList& other) const {
  size_t same = 0;
  while (same < used_ && same < other.used_ && SameBatch(batches_[same], other.batches_[same])) ++same;
  return same;
}

bool DrawList::StartsWith(std::span<const Batch> batches) const {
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
  if (used_ == 0 || batches_[used_ - 1].texture != texture || batches_[used_ - 1].clip != clip_) {
    if (used_ < batches_.size()) {
      Batch& reused = batches_[used_];
      reused.texture = texture;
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
    batch.indices.push_back(base + index);
  }
}

}  // namespace engine
