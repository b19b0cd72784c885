/*
 * Builds sprites from a texture region and converts that region from pixels to world units and
 * texture coordinates. Create settles the rect and the scale once, and the other methods rely on
 * those stored values.
 */
#include "velmora/host/render/sprite.h"

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  auto sprite = std::make_shared<Sprite>();
  // Both sides must be empty for the whole texture to be taken. The size is read here, before the
  // texture pointer is moved away.
  if (texture && rect.width <= 0 && rect.height <= 0) {
    rect = Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  }
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // A pixels-per-unit of zero would make the sprite infinitely large; keep the default instead.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
  sprite->border_ = border;
  return sprite;
}

Vector2 Sprite::Size() const { return rect_.Size() / pixelsPerUnit_; }

// With no usable texture size to divide by, the pair spans 0 to 1. Otherwise a rect at x = 32, 32
// wide, in a texture 128 wide gives u from 0.25 to 0.5.
Vector2 Sprite::UvMin() const {
  if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0) return {0, 0};
  return {rect_.x / texture_->Width(), rect_.y / texture_->Height()};
}

Vector2 Sprite::UvMax() const {
  if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0) return {1, 1};
  return {rect_.XMax() / texture_->Width(), rect_.YMax() / texture_->Height()};
}

VELMORA_REGISTER(Sprite);
VELMORA_REGISTER(Rect);

}  // namespace Velmora
