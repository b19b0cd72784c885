#pragma once
// What a frame draws, in order: runs of triangles that share one texture. Positions are screen
// pixels from the bottom-left corner, y up; texture coordinates run from the bottom-left (0, 0) to
// the top-right (1, 1) of the texture. Textures must stay alive until the frame is drawn.
//
// World triangles also carry a depth and their projection's w (perspective-correct texturing).
// Batches in a depth group (>= 0) are tested against a depth buffer that a new group starts
// empty, so sorting layers and orders still decide what is in front across groups; batches
// outside any group (the interface) are drawn in order over everything.
#include <vector>

#include "velmora/host/math/types.h"
#include "velmora/host/render/texture.h"

namespace Velmora {

struct DrawVertex {
  Vector2 position{0, 0};
  Color color = Color::White();
  Vector2 uv{0, 0};
  float depth = 0;  // 0 nearest, 1 farthest
  float w = 1;      // the projection's w at this corner
};

class DrawList {
 public:
  struct Batch {
    const Texture* texture = nullptr;  // null: plain colour
    size_t first = 0;                  // index of the first vertex
    size_t count = 0;                  // vertices, three per triangle
    int depthGroup = -1;               // -1: no depth test
  };

  void AddTriangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b,
                   const DrawVertex& c);
  // A four-cornered shape given by its corners in order around it.
  void AddQuad(const Texture* texture, const DrawVertex& a, const DrawVertex& b,
               const DrawVertex& c, const DrawVertex& d);
  // A screen rectangle in one colour, with the texture stretched over it.
  void AddRect(const Texture* texture, Vector2 min, Vector2 max, Color color,
               Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
  void Clear();
  // Moves everything drawn so far by `offset` pixels (a letterboxed screen's band).
  void Move(Vector2 offset);
  // The group the following triangles belong to (-1: none, the default).
  void SetDepthGroup(int group) { depthGroup_ = group; }

  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  size_t TriangleCount() const { return vertices_.size() / 3; }

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<Batch> batches_;
  int depthGroup_ = -1;
};

}  // namespace Velmora
