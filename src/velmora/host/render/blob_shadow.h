#pragma once
// A soft dark disc on the ground under its entity: the cheap shadow that tells where a character
// stands and how high it jumps. The disc lies flat at the given world height below the entity's
// position and fades from the middle to its rim; it shrinks and pales as the entity rises.
#include "velmora/host/render/render_component.h"

namespace Velmora {

class BlobShadow : public RenderComponent {
  VELMORA_OBJECT(BlobShadow, RenderComponent)

  float radius = 0.6f;
  float opacity = 0.45f;
  // World height of the ground the disc lies on (a little above it keeps it off the floor).
  float groundHeight = 0.02f;
  // Height above the ground at which the shadow is gone.
  float fadeHeight = 4.f;

  void Collect(WorldPass& pass) const override;
  bool WorldBounds(Bounds& out) const override;

  static void Describe(TypeBuilder<BlobShadow>& t) {
    t.Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("groundHeight", &BlobShadow::groundHeight)
        .Field("fadeHeight", &BlobShadow::fadeHeight);
  }
};

}  // namespace Velmora
