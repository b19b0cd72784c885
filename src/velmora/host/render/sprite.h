#pragma once
// A region of a texture drawn as a picture: in the world at pixelsPerUnit pixels per unit, around
// its pivot; in the interface at its pixel size. The border (left, bottom, right, top, in pixels)
// marks the corners that nine-slice drawing keeps unstretched.
#include <memory>
#include <string>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/render/rect.h"
#include "velmora/host/render/texture.h"

namespace Velmora {

class Sprite : public DataAsset {
  VELMORA_OBJECT(Sprite, DataAsset)

  // The whole texture when rect is empty; pivot in [0, 1] of the rect, (0.5, 0.5) is the centre.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f,
                                        Vector4 border = {});

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  const Rect& PixelRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  Vector4 Border() const { return border_; }
  // Size in world units.
  Vector2 Size() const;
  // The name of the picture (its file name without folder or extension, or as set).
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Texture coordinates of the rect's corners.
  Vector2 UvMin() const;
  Vector2 UvMax() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.f;
  Vector4 border_{0, 0, 0, 0};
  std::string name_;
};

}  // namespace Velmora
