#pragma once
// A line through a list of points, drawn as a band facing the camera. Its width and colour run
// from the start values to the end values along its length; the texture is stretched over the
// whole line or repeated once per world unit.
#include <memory>
#include <vector>

#include "velmora/host/render/material.h"
#include "velmora/host/render/render_component.h"

namespace Velmora {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public RenderComponent {
  VELMORA_OBJECT(LineRenderer, RenderComponent)

  std::vector<Vector3> positions;
  bool useWorldSpace = true;  // otherwise the points are in the entity's own space
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  LineTextureMode textureMode = LineTextureMode::Stretch;
  std::shared_ptr<Material> material;  // colour and texture; the light does not shade lines

  int PositionCount() const { return static_cast<int>(positions.size()); }
  // New points are at the origin; 0 clears the line.
  void SetPositionCount(int count);
  // Throws IndexOutOfRange outside [0, PositionCount()).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& points) { positions = points; }

  void Collect(WorldPass& pass) const override;
  bool WorldBounds(Bounds& out) const override;

  static void Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("textureMode", &LineRenderer::textureMode)
        .Field("material", &LineRenderer::material);
  }

 private:
  // One point of the line on the screen.
  struct ScreenPoint {
    Vector3 world;
    Vector2 position;
    float depth;
    float halfWidth;  // pixels
    float along;      // world distance from the start
    Vector2 normal;   // unit, across the line
    bool shown;       // in front of the camera
  };

  Vector3 WorldPoint(size_t index) const;

  // Drawing's working space, kept from frame to frame so a line of unchanged length allocates
  // nothing when it is drawn.
  mutable std::vector<ScreenPoint> points_;
};

}  // namespace Velmora
