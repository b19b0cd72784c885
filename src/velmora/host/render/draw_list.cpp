#include "velmora/host/render/draw_list.h"

namespace Velmora {

void DrawList::AddTriangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b,
                           const DrawVertex& c) {
  // A batch is extended only while texture and depth group both match the last one, which keeps
  // the order of drawing: textures A, A, B, A give three batches, not two.
  if (batches_.empty() || batches_.back().texture != texture ||
      batches_.back().depthGroup != depthGroup_) {
    batches_.push_back({texture, vertices_.size(), 0, depthGroup_});
  }
  vertices_.insert(vertices_.end(), {a, b, c});
  batches_.back().count += 3;
}

void DrawList::AddQuad(const Texture* texture, const DrawVertex& a, const DrawVertex& b,
                       const DrawVertex& c, const DrawVertex& d) {
  AddTriangle(texture, a, b, c);
  AddTriangle(texture, a, c, d);
}

void DrawList::AddRect(const Texture* texture, Vector2 min, Vector2 max, Color color, Vector2 uvMin,
                       Vector2 uvMax) {
  AddQuad(texture, {{min.x, min.y}, color, {uvMin.x, uvMin.y}},
          {{max.x, min.y}, color, {uvMax.x, uvMin.y}}, {{max.x, max.y}, color, {uvMax.x, uvMax.y}},
          {{min.x, max.y}, color, {uvMin.x, uvMax.y}});
}

void DrawList::Move(Vector2 offset) {
  for (DrawVertex& v : vertices_) v.position += offset;
}

void DrawList::Clear() {
  vertices_.clear();
  batches_.clear();
  depthGroup_ = -1;
}

}  // namespace Velmora
