/*
 * Builds the shadow as flat, untextured black triangles at the ground height under the entity.
 * Collect turns the entity's height into a rise from 0 to 1 that lowers both darkness and size,
 * then hands the triangles to the pass.
 */
#include "velmora/host/render/blob_shadow.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

namespace {

constexpr int kShadowSegments = 20;

// 0 on the ground, 1 at the fade height and above.
float Rise(const BlobShadow& shadow, float y) {
  // A fade height of zero or less turns fading off and keeps the division below from dividing by
  // zero.
  if (shadow.fadeHeight <= 0) return 0;
  return std::clamp((y - shadow.groundHeight) / shadow.fadeHeight, 0.f, 1.f);
}

}  // namespace

void BlobShadow::Collect(WorldPass& pass) const {
  const Vector3 at = GetTransform().Position();
  // With the default fields and the entity at y = 2.02, rise is 0.5, alpha 0.225 and r 0.45.
  const float rise = Rise(*this, at.y);
  const float alpha = std::clamp(opacity, 0.f, 1.f) * (1.f - rise);
  const float r = radius * (1.f - 0.5f * rise);
  if (alpha <= 0 || r <= 0) return;
  const Vector3 centre{at.x, groundHeight, at.z};
  const WorldVertex middle{centre, {0, 0, 0, alpha}, {0, 0}};
  // The inner ring keeps the full darkness; the rim fades out.
  constexpr float kInner = 0.55f;
  for (int i = 0; i < kShadowSegments; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / kShadowSegments;
    const float a1 = 6.2831853f * static_cast<float>(i + 1) / kShadowSegments;
    const Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    const WorldVertex in0{centre + d0 * (r * kInner), {0, 0, 0, alpha}, {0, 0}};
    const WorldVertex in1{centre + d1 * (r * kInner), {0, 0, 0, alpha}, {0, 0}};
    const WorldVertex out0{centre + d0 * r, {0, 0, 0, 0}, {0, 0}};
    const WorldVertex out1{centre + d1 * r, {0, 0, 0, 0}, {0, 0}};
    // Each wedge is one evenly dark inner triangle and two more that fill the ring, where alpha
    // falls to 0.
    pass.AddTriangle(nullptr, middle, in0, in1, Key(), false);
    pass.AddTriangle(nullptr, in0, out0, out1, Key(), false);
    pass.AddTriangle(nullptr, in0, out1, in1, Key(), false);
  }
}

bool BlobShadow::WorldBounds(Bounds& out) const {
  const Vector3 at = GetTransform().Position();
  // Uses the full radius, not the shrunken one, so the box holds the disc at any rise.
  out = Bounds{{at.x, groundHeight, at.z}, {radius, 0.005f, radius}};
  return true;
}

VELMORA_REGISTER(BlobShadow);

}  // namespace Velmora
