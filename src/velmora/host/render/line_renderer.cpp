#include "velmora/host/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void LineRenderer::SetPositionCount(int count) {
  positions.resize(static_cast<size_t>(std::max(count, 0)), Vector3{0, 0, 0});
}

void LineRenderer::SetPosition(int index, Vector3 position) { At(positions, index) = position; }

Vector3 LineRenderer::GetPosition(int index) const { return At(positions, index); }

std::vector<Vector3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return positions;
  std::vector<Vector3> out;
  out.reserve(positions.size());
  for (const Vector3& p : positions) out.push_back(GetTransform().TransformPoint(p));
  return out;
}

namespace {

Vector2 Perpendicular(Vector2 d) { return {-d.y, d.x}; }

// One point of the line on the screen.
struct ScreenPoint {
  Vector2 position;
  float depth;
  float halfWidth;  // pixels
  float along;      // world distance from the start
  Vector2 normal;   // unit, across the line
};

}  // namespace

void LineRenderer::Collect(WorldPass& pass) const {
  const std::vector<Vector3> world = WorldPoints();
  if (world.size() < 2) return;
  float total = 0;
  std::vector<float> along(world.size(), 0.f);
  for (size_t i = 1; i < world.size(); ++i) {
    total += Math::Distance(world[i - 1], world[i]);
    along[i] = total;
  }
  if (!(total > 0)) return;

  // Project every point; the pixel width comes from projecting a point one width above it.
  std::vector<ScreenPoint> points(world.size());
  std::vector<bool> shown(world.size(), false);
  for (size_t i = 0; i < world.size(); ++i) {
    const float t = along[i] / total;
    const float width = startWidth + (endWidth - startWidth) * t;
    Vector2 s, up;
    float depth = 0, upDepth = 0;
    if (!pass.ToScreen(world[i], s, depth)) continue;
    if (!pass.ToScreen(world[i] + pass.CameraUp() * width, up, upDepth)) continue;
    points[i] = {s, depth, Math::Distance(s, up) * 0.5f, along[i], {0, 0}};
    shown[i] = true;
  }
  // Normals at the joints: across the average of the two segments' directions.
  for (size_t i = 0; i < world.size(); ++i) {
    Vector2 direction{0, 0};
    if (i > 0 && shown[i - 1] && shown[i]) {
      direction += Math::Normalize(points[i].position - points[i - 1].position);
    }
    if (i + 1 < world.size() && shown[i + 1] && shown[i]) {
      direction += Math::Normalize(points[i + 1].position - points[i].position);
    }
    points[i].normal = Perpendicular(Math::Normalize(direction));
  }

  const Material* m = material.get();
  const Texture* texture = m ? m->mainTexture.get() : nullptr;
  const Color tint = m ? m->color : Color::White();
  const bool tile = textureMode == LineTextureMode::Tile && texture;
  auto vertexAt = [&](const ScreenPoint& a, const ScreenPoint& b, float k, float side, float u) {
    const Vector2 position = a.position + (b.position - a.position) * k;
    const Vector2 normal = Math::Normalize(a.normal + (b.normal - a.normal) * k);
    const float half = a.halfWidth + (b.halfWidth - a.halfWidth) * k;
    const float t = (a.along + (b.along - a.along) * k) / total;
    const Color c = Color::Lerp(startColor, endColor, t) * tint;
    return DrawVertex{position + normal * half * side, c, {u, side > 0 ? 1.f : 0.f}};
  };

  for (size_t i = 0; i + 1 < world.size(); ++i) {
    if (!shown[i] || !shown[i + 1]) continue;
    const ScreenPoint& a = points[i];
    const ScreenPoint& b = points[i + 1];
    const float depth = (a.depth + b.depth) * 0.5f;
    // Pieces of the segment: one, or (tiled) one per whole world unit the texture repeats over.
    std::vector<float> cuts{0.f};
    if (tile) {
      for (float d = std::floor(a.along) + 1; d < b.along; d += 1) {
        cuts.push_back((d - a.along) / (b.along - a.along));
      }
    }
    cuts.push_back(1.f);
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      const float k0 = cuts[k], k1 = cuts[k + 1];
      float u0, u1;
      if (tile) {
        const float d0 = a.along + (b.along - a.along) * k0;
        const float d1 = a.along + (b.along - a.along) * k1;
        const float tileStart = std::floor(d0 + 1e-4f);
        u0 = d0 - tileStart;
        u1 = d1 - tileStart;
      } else {
        u0 = (a.along + (b.along - a.along) * k0) / total;
        u1 = (a.along + (b.along - a.along) * k1) / total;
      }
      const DrawVertex p0 = vertexAt(a, b, k0, -1, u0), p1 = vertexAt(a, b, k1, -1, u1);
      const DrawVertex q1 = vertexAt(a, b, k1, 1, u1), q0 = vertexAt(a, b, k0, 1, u0);
      pass.AddScreenTriangle(texture, p0, p1, q1, Key(), depth);
      pass.AddScreenTriangle(texture, p0, q1, q0, Key(), depth);
    }
  }
}

bool LineRenderer::WorldBounds(Bounds& out) const {
  const std::vector<Vector3> world = WorldPoints();
  if (world.empty()) return false;
  out = Bounds{world.front(), {0, 0, 0}};
  for (const Vector3& p : world) out.Encapsulate(p);
  const float half = std::max(startWidth, endWidth) * 0.5f;
  out.extents += Vector3{half, half, half};
  return true;
}

VELMORA_REGISTER(LineRenderer);

VELMORA_ENUM_NAMES(LineTextureMode, Stretch, Tile);
}  // namespace Velmora
