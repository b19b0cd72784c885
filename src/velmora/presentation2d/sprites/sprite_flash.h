#pragma once
// A colour flash on a sprite that ends on the sprite's own tint, not on white. Flashes that overlap
// on one sprite (the character's own hit flash and a hit-effect component's, or two hits in a
// row) share the tint the sprite had before the first of them, so none ends on another's colour.
#include "velmora/host/math/types.h"

namespace Velmora {

class SpriteRenderer;

// Colours the sprite `flash`, first noting its tint if no flash is running on it.
void BeginSpriteFlash(SpriteRenderer& renderer, Color flash);
// Gives the sprite its noted tint back. Every end does, as every flash's end whitened it before;
// the tint is forgotten once each flash begun on the sprite has ended.
void EndSpriteFlash(SpriteRenderer& renderer);

}  // namespace Velmora
