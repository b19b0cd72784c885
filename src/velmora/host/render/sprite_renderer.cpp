/*
 * Draws a sprite as two triangles. LocalCorners lays the quad out around the pivot, which sits at
 * the entity's origin, and the entity's matrix carries the corners into world space. Collect pairs
 * them with texture coordinates and the tint and passes them on under the component's sort key.
 */
#include "velmora/host/render/sprite_renderer.h"

#include <algorithm>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

namespace {

// The corners of the texture's bottom-left, bottom-right, top-right and top-left in the entity's
// own space. Flipping mirrors them about the pivot.
void LocalCorners(const Sprite& sprite, bool flipX, bool flipY, Vector3 (&out)[4]) {
  const Vector2 size = sprite.Size();
  const Vector2 pivot = sprite.Pivot();
  const float sx = flipX ? -1.f : 1.f, sy = flipY ? -1.f : 1.f;
  // A sprite 2 units wide with pivot x 0.25 runs from -0.5 to 1.5; flipped, x0 is 0.5 and x1 is
  // -1.5. The corner order stays the same, so the picture is mirrored without touching the texture
  // coordinates.
  const float x0 = -pivot.x * size.x * sx, x1 = (1 - pivot.x) * size.x * sx;
  const float y0 = -pivot.y * size.y * sy, y1 = (1 - pivot.y) * size.y * sy;
  out[0] = {x0, y0, 0};
  out[1] = {x1, y0, 0};
  out[2] = {x1, y1, 0};
  out[3] = {x0, y1, 0};
}

}  // namespace

void SpriteRenderer::Collect(WorldPass& pass) const {
  if (!sprite || color.a <= 0) return;
  Vector3 local[4];
  LocalCorners(*sprite, flipX, flipY, local);
  const Math::Matrix4 toWorld = GetTransform().LocalToWorld();
  const Vector2 uv0 = sprite->UvMin(), uv1 = sprite->UvMax();
  // Same order as LocalCorners: bottom-left, bottom-right, top-right, top-left.
  const Vector2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
  WorldVertex corners[4];
  for (int i = 0; i < 4; ++i) {
    // The fourth component of 1 makes the matrix's translation apply.
    const Vector3 world = Vector3(toWorld * glm::vec4(local[i], 1.f));
    corners[i] = {world, color, uv[i]};
  }
  Vector2 screen;
  float depth = 0;
  // Depth is taken once, at the entity's position, so both triangles sort by the same value even
  // when the sprite is tilted.
  pass.ToScreen(GetTransform().Position(), screen, depth);
  // Sprites show from both sides and keep their two triangles together in the order.
  const float sortDepth = std::max(depth, 0.f);
  const Texture* texture = sprite->GetTexture().get();
  pass.AddTriangle(texture, corners[0], corners[1], corners[2], Key(), false, sortDepth);
  pass.AddTriangle(texture, corners[0], corners[2], corners[3], Key(), false, sortDepth);
}

bool SpriteRenderer::WorldBounds(Bounds& out) const {
  if (!sprite) return false;
  Vector3 local[4];
  LocalCorners(*sprite, false, false, local);
  const Math::Matrix4 toWorld = GetTransform().LocalToWorld();
  // Starts as a box of no size at the first corner, so only the sprite's own corners shape the
  // result. A rotated sprite gets the larger upright box around it.
  out = Bounds::FromMinMax(Vector3(toWorld * glm::vec4(local[0], 1.f)),
                           Vector3(toWorld * glm::vec4(local[0], 1.f)));
  for (const Vector3& corner : local) out.Encapsulate(Vector3(toWorld * glm::vec4(corner, 1.f)));
  return true;
}

VELMORA_REGISTER(SpriteRenderer);

}  // namespace Velmora
