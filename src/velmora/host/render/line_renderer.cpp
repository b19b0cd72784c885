/*
 * Draws a polyline as flat bands on the screen. Collect first measures the length along the points
 * in world space, then projects them and finds a pixel half-width for each, then a normal at each
 * joint, and last emits two triangles per piece of segment. Each pass needs the results of the one
 * before, all held in points_. Width, colour and stretched texture all follow the distance
 * travelled, not the point's index.
 */
#include "velmora/host/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void LineRenderer::SetPositionCount(int count) {
  // A negative count is treated as 0, and points that remain keep their positions.
  positions.resize(static_cast<size_t>(std::max(count, 0)), Vector3{0, 0, 0});
}

void LineRenderer::SetPosition(int index, Vector3 position) { At(positions, index) = position; }

Vector3 LineRenderer::GetPosition(int index) const { return At(positions, index); }

Vector3 LineRenderer::WorldPoint(size_t index) const {
  return useWorldSpace ? positions[index] : GetTransform().TransformPoint(positions[index]);
}

namespace {

Vector2 Perpendicular(Vector2 d) { return {-d.y, d.x}; }

}  // namespace

void LineRenderer::Collect(WorldPass& pass) const {
  const size_t count = positions.size();
  if (count < 2) return;
  std::vector<ScreenPoint>& points = points_;
  points.resize(count);
  float total = 0;
  for (size_t i = 0; i < count; ++i) {
    points[i].world = WorldPoint(i);
    if (i > 0) total += Math::Distance(points[i - 1].world, points[i].world);
    points[i].along = total;
  }
  // Later steps divide by the total length, so a line whose points all coincide stops here;
  // written this way, the test also stops a NaN length.
  if (!(total > 0)) return;

  // Project every point; the pixel width comes from projecting a point one width above it.
  for (size_t i = 0; i < count; ++i) {
    ScreenPoint& p = points[i];
    // The entry may still hold the last frame's values, so the flag is cleared before either
    // projection can fail. A point left unshown drops the segments on both sides of it.
    p.shown = false;
    const float t = p.along / total;
    const float width = startWidth + (endWidth - startWidth) * t;
    Vector2 s, up;
    float depth = 0, upDepth = 0;
    if (!pass.ToScreen(p.world, s, depth)) continue;
    if (!pass.ToScreen(p.world + pass.CameraUp() * width, up, upDepth)) continue;
    p.position = s;
    p.depth = depth;
    p.halfWidth = Math::Distance(s, up) * 0.5f;
    p.shown = true;
  }
  // Normals at the joints: across the average of the two segments' directions.
  for (size_t i = 0; i < count; ++i) {
    // An end point has one neighbour and takes that segment's direction. At a corner from (1, 0)
    // to (0, 1) the sum normalises to about (0.7, 0.7), giving the normal (-0.7, 0.7); both
    // segments use it, so their edges meet.
    Vector2 direction{0, 0};
    if (i > 0 && points[i - 1].shown && points[i].shown) {
      direction += Math::Normalize(points[i].position - points[i - 1].position);
    }
    if (i + 1 < count && points[i + 1].shown && points[i].shown) {
      direction += Math::Normalize(points[i + 1].position - points[i].position);
    }
    points[i].normal = Perpendicular(Math::Normalize(direction));
  }

  const Material* m = material.get();
  const Texture* texture = m ? m->mainTexture.get() : nullptr;
  const Color tint = m ? m->color : Color::White();
  const bool tile = textureMode == LineTextureMode::Tile && texture;
  // Builds the corner at fraction k of segment a-b, on the side given by the sign of side (-1 or
  // 1). Colour is blended by distance along the whole line, so cutting a segment into tiles does
  // not change its gradient.
  auto vertexAt = [&](const ScreenPoint& a, const ScreenPoint& b, float k, float side, float u) {
    const Vector2 position = a.position + (b.position - a.position) * k;
    const Vector2 normal = Math::Normalize(a.normal + (b.normal - a.normal) * k);
    const float half = a.halfWidth + (b.halfWidth - a.halfWidth) * k;
    const float t = (a.along + (b.along - a.along) * k) / total;
    const Color c = Color::Lerp(startColor, endColor, t) * tint;
    return DrawVertex{position + normal * half * side, c, {u, side > 0 ? 1.f : 0.f}};
  };

  for (size_t i = 0; i + 1 < count; ++i) {
    if (!points[i].shown || !points[i + 1].shown) continue;
    const ScreenPoint& a = points[i];
    const ScreenPoint& b = points[i + 1];
    const float depth = (a.depth + b.depth) * 0.5f;
    // Pieces of the segment: one, or (tiled) one per whole world unit the texture repeats over.
    float k0 = 0.f;
    float cut = std::floor(a.along) + 1;  // the next whole unit along the line
    // A tiled segment from 0.5 to 2.25 is cut at 1 and 2, giving pieces with u from 0.5 to 1, 0 to
    // 1 and 0 to 0.25. The division is reached only when a cut lies before the segment's end, so a
    // segment of no length makes one piece without dividing.
    for (bool last = false; !last;) {
      float k1 = 1.f;
      if (tile && cut < b.along) {
        k1 = (cut - a.along) / (b.along - a.along);
        cut += 1;
      } else {
        last = true;
      }
      float u0, u1;
      if (tile) {
        const float d0 = a.along + (b.along - a.along) * k0;
        const float d1 = a.along + (b.along - a.along) * k1;
        // A piece starting at a cut may come out as 0.99999 instead of 1 after rounding; the small
        // nudge puts it in the tile it begins, so u starts near 0 rather than near 1.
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
      k0 = k1;
    }
  }
}

bool LineRenderer::WorldBounds(Bounds& out) const {
  if (positions.empty()) return false;
  out = Bounds{WorldPoint(0), {0, 0, 0}};
  for (size_t i = 1; i < positions.size(); ++i) out.Encapsulate(WorldPoint(i));
  // The band turns with the camera, so half the larger width is added on every axis: widths 0.1
  // and 0.4 add 0.2.
  const float half = std::max(startWidth, endWidth) * 0.5f;
  out.extents += Vector3{half, half, half};
  return true;
}

VELMORA_REGISTER(LineRenderer);

VELMORA_ENUM_NAMES(LineTextureMode, Stretch, Tile);
}  // namespace Velmora
