#pragma once
// What a frame draws, in order: runs of triangles that share one texture. Positions are screen
// pixels from the bottom-left corner, y up; texture coordinates run from the bottom-left (0, 0) to
// the top-right (1, 1) of the texture. Textures must stay alive until the frame is drawn.
#include <vector>

#include "velmora/host/math/types.h"
#include "velmora/host/render/texture.h"

namespace Velmora {

struct DrawVertex {
  Vector2 position{0, 0};
  Color color = Color::White();
  Vector2 uv{0, 0};
};

class DrawList {
 public:
  struct Batch {
    const Texture* texture = nullptr;  // null: plain colour
    size_t first = 0;                  // index of the first vertex
    size_t count = 0;                  // vertices, three per triangle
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

  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }
  size_t TriangleCount() const { return vertices_.size() / 3; }

 private:
  std::vector<DrawVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace Velmora
