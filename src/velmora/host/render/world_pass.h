#pragma once
// Collects the world's triangles for one camera: projects them to screen pixels, clips them at the
// near plane, drops back faces where asked, and sorts them back to front by sorting layer, order
// in layer and distance from the camera. Each run of one layer and order is a depth group of the
// draw list: the OpenGL canvas sorts it by pixel with a depth buffer, the software one draws it
// in this painter's order.
#include <cstdint>
#include <vector>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/render/draw_list.h"

namespace Velmora {

class Camera;

struct WorldVertex {
  Vector3 position{0, 0, 0};
  Color color = Color::White();
  Vector2 uv{0, 0};
};

struct SortKey {
  int layer = 0;  // SortingLayers::IndexOf
  int order = 0;  // order in layer
};

// The one directional light of a frame, and the light every surface gets anyway.
struct SceneLight {
  Vector3 direction{0, -1, 0};  // where the light travels
  Color color = Color::White();
  float intensity = 1;
  float ambient = 0.35f;

  // Lambert shading of a surface with this (unit) normal: the factor for its colour.
  Color Shade(Vector3 normal) const;
};

class WorldPass {
  struct Item;

 public:
  // The triangles of a frame; the renderer keeps one and lends it to each frame's pass, so a
  // frame like the last allocates nothing for them.
  class Storage {
    friend class WorldPass;
    std::vector<Item> items;
  };

  WorldPass(const Camera& camera, int width, int height, SceneLight light, Storage& storage);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const SceneLight& Light() const { return light_; }
  Vector3 CameraPosition() const { return cameraPosition_; }
  Vector3 CameraRight() const { return cameraRight_; }
  Vector3 CameraUp() const { return cameraUp_; }
  Vector3 CameraForward() const { return cameraForward_; }
  bool SeesLayer(int layer) const;

  // Pixels (y up) and distance in front of the camera; false when the point is not in front.
  bool ToScreen(Vector3 world, Vector2& screen, float& depth) const;

  // A world triangle. Seen from the side where its corners run clockwise; with cullBack the other
  // side is not drawn. `depth` < 0 sorts it by the distance of its farthest corner, otherwise by
  // the given one (the two triangles of a sprite stay together).
  void AddTriangle(const Texture* texture, const WorldVertex& a, const WorldVertex& b,
                   const WorldVertex& c, SortKey key, bool cullBack, float depth = -1);
  // An already projected triangle.
  void AddScreenTriangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b,
                         const DrawVertex& c, SortKey key, float depth);

  size_t TriangleCount() const { return items_.size(); }
  // Appends everything, back to front.
  void Finish(DrawList& out);

 private:
  struct Item {
    SortKey key;
    float depth;
    uint32_t sequence;
    const Texture* texture;
    DrawVertex v[3];
  };
  struct ViewVertex {
    Vector3 position;  // camera space
    Color color;
    Vector2 uv;
  };
  DrawVertex Project(const ViewVertex& v) const;

  const Camera& camera_;
  int width_, height_;
  SceneLight light_;
  Math::Matrix4 view_, projection_;
  float near_, far_;
  Vector3 cameraPosition_, cameraRight_, cameraUp_, cameraForward_;
  std::vector<Item>& items_;
};

}  // namespace Velmora
