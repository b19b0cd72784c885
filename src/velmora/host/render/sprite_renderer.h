#pragma once
// Draws a sprite in the world on its entity's transform, tinted by a colour, optionally mirrored
// about its pivot.
#include <memory>

#include "velmora/host/render/render_component.h"
#include "velmora/host/render/sprite.h"

namespace Velmora {

class SpriteRenderer : public RenderComponent {
  VELMORA_OBJECT(SpriteRenderer, RenderComponent)

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Collect(WorldPass& pass) const override;
  bool WorldBounds(Bounds& out) const override;

  static void Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
  }
};

}  // namespace Velmora
