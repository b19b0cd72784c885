#pragma once
// The minimap's fog of war: a square mask, black where the ground is unexplored, that opens around
// the hero as it goes. The explored cells are kept in the player record's section _dataPath and
// restored when the scene loads again. The mask's centre lies over world x = 0, z = 0; one mask
// pixel covers 1 / _pixelsPerUnit world units.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/math/types.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/render/texture.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class MiniMapManager : public Component {
  VELMORA_OBJECT(MiniMapManager, Component)
  static void Describe(TypeBuilder<MiniMapManager>& t);

  // A mask side outside 1..kLargestMask is refused in favour of the default.
  static constexpr int kDefaultMaskSize = 128;
  static constexpr int kLargestMask = 4096;

  class MiniMapPointClass {
    VELMORA_RECORD(MiniMapPointClass)
    static void Describe(TypeBuilder<MiniMapPointClass>& t);
    bool _Explored = false;
    Vector2 _Pos{0, 0};  // the pixel's column and row
    MiniMapPointClass() = default;
    MiniMapPointClass(bool explored, Vector3 position)
        : _Explored(explored), _Pos(position.x, position.y) {}
  };
  class MiniMapDataClass {
    VELMORA_RECORD(MiniMapDataClass)
    static void Describe(TypeBuilder<MiniMapDataClass>& t);
    std::vector<MiniMapPointClass> _Points;
  };

  float _stepSize = 100;  // not read
  MiniMapDataClass _MiniMapData;
  bool _init = false;
  std::string _dataPath;  // the section's name in the player record
  float _tang = 0;
  Handle<SpriteRenderer> _MaskRenderer;
  std::shared_ptr<Texture> _texture;
  std::shared_ptr<Sprite> _sprite;
  int _maskSize = kDefaultMaskSize;
  float _pixelsPerUnit = 0.01f;
  int _radius = 1;  // each reveal opens 2 * _radius pixels square

 protected:
  void OnFrame() override;
  // A scene left before the next autosave still leaves its explored cells in the record.
  void OnDestroy() override;

 private:
  bool _saveJoined = false;

  void Init();
  void LoadSection();
  void Save();
  void BuildMask();
  void Reveal();
  // Whether the pixel lies on the mask.
  bool OnMask(float column, float row) const;
};

}  // namespace Velmora
