#include "velmora/host/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmora {
namespace {

// The pixels a changed triangle may touch, grown by one for the rasteriser's rounding.
struct DamageBox {
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;

  void Add(const DrawVertex* corners) {
    for (int i = 0; i < 3; ++i) {
      const Vector2 p = corners[i].position;
      // A corner that is not a number could be anywhere.
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        minX = minY = -INFINITY;
        maxX = maxY = INFINITY;
        return;
      }
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  }
  Rect Within(int width, int height) const {
    if (!(minX <= maxX)) return {};
    const float x0 = std::max(0.f, std::floor(minX) - 1);
    const float y0 = std::max(0.f, std::floor(minY) - 1);
    const float x1 = std::min(static_cast<float>(width), std::ceil(maxX) + 1);
    const float y1 = std::min(static_cast<float>(height), std::ceil(maxY) + 1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

bool SameVertices(const DrawVertex* a, const DrawVertex* b, size_t count) {
  return std::memcmp(a, b, count * sizeof(DrawVertex)) == 0;
}

}  // namespace

Rect FrameDamage::Update(const DrawList& list, Color clear, int width, int height) {
  const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  const auto& batches = list.Batches();
  const auto& vertices = list.Vertices();
  bool comparable = valid_ && width == width_ && height == height_ && clear == clear_ &&
                    batches.size() == batches_.size() && vertices.size() == vertices_.size();
  DamageBox box;
  for (size_t b = 0; comparable && b < batches.size(); ++b) {
    const DrawList::Batch& now = batches[b];
    const DrawList::Batch& then = batches_[b];
    if (now.first != then.first || now.count != then.count || now.depthGroup != then.depthGroup) {
      comparable = false;
      break;
    }
    const Stamp stamp = now.texture ? Stamp{now.texture->Id(), now.texture->Version()} : Stamp{};
    const bool sameTexture =
        stamp.texture == stamps_[b].texture && stamp.version == stamps_[b].version;
    const DrawVertex* a = vertices.data() + now.first;
    const DrawVertex* z = vertices_.data() + now.first;
    if (sameTexture && SameVertices(a, z, now.count)) continue;
    for (size_t t = 0; t + 3 <= now.count; t += 3) {
      if (sameTexture && SameVertices(a + t, z + t, 3)) continue;
      box.Add(a + t);
      box.Add(z + t);
    }
  }
  const Rect damage = comparable ? box.Within(width, height) : whole;
  Remember(list, clear, width, height);
  return damage;
}

void FrameDamage::Remember(const DrawList& list, Color clear, int width, int height) {
  // As much room as the list has, so a frame with a few more triangles than any before (the list
  // had room for them) makes no allocation here either.
  vertices_.reserve(list.Vertices().capacity());
  batches_.reserve(list.Batches().capacity());
  stamps_.reserve(list.Batches().capacity());
  vertices_.assign(list.Vertices().begin(), list.Vertices().end());
  batches_.assign(list.Batches().begin(), list.Batches().end());
  stamps_.resize(batches_.size());
  for (size_t b = 0; b < batches_.size(); ++b) {
    const Texture* texture = batches_[b].texture;
    stamps_[b] = texture ? Stamp{texture->Id(), texture->Version()} : Stamp{};
    batches_[b].texture = nullptr;  // kept only as its stamp: it may be gone by the next frame
  }
  clear_ = clear;
  width_ = width;
  height_ = height;
  valid_ = true;
}

}  // namespace Velmora
