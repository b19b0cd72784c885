#include "velmora/worldgen/minimap/mini_map_manager.h"

#include <algorithm>
#include <cmath>

#include "velmora/core/game/current_hero.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/core/log.h"
#include "velmora/host/core/time.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/worldgen/minimap/level_readiness.h"

namespace Velmora {

VELMORA_REGISTER(MiniMapManager);

void MiniMapManager::MiniMapPointClass::Describe(TypeBuilder<MiniMapPointClass>& t) {
  t.Field("_Explored", &MiniMapPointClass::_Explored).Field("_Pos", &MiniMapPointClass::_Pos);
}

void MiniMapManager::MiniMapDataClass::Describe(TypeBuilder<MiniMapDataClass>& t) {
  t.Field("_Points", &MiniMapDataClass::_Points);
}

void MiniMapManager::Describe(TypeBuilder<MiniMapManager>& t) {
  t.Needs("GameManager", "to keep the uncovered map in the player record");
  t.Field("_stepSize", &MiniMapManager::_stepSize)
      .Field("_MiniMapData", &MiniMapManager::_MiniMapData)
      .RunTime("_init", &MiniMapManager::_init)
      .Field("_dataPath", &MiniMapManager::_dataPath)
      .RunTime("_tang", &MiniMapManager::_tang)
      .Field("_MaskRenderer", &MiniMapManager::_MaskRenderer)
      .RunTime("_texture", &MiniMapManager::_texture)
      .RunTime("_sprite", &MiniMapManager::_sprite)
      .Field("_maskSize", &MiniMapManager::_maskSize)
      .Field("_pixelsPerUnit", &MiniMapManager::_pixelsPerUnit)
      .Field("_radius", &MiniMapManager::_radius);
}

void MiniMapManager::OnFrame() {
  if (!_init) Init();
  if (!_init || !CurrentHero()) return;
  if (_tang < 1) {
    _tang += GetTime().DeltaTime();
    return;
  }
  Reveal();
  _tang = 0;
}

void MiniMapManager::OnDestroy() {
  // The save operation is skipped once this manager is gone, so what it explored since the last
  // autosave goes into the record now; the game manager's next save writes it to the file.
  if (_init && GameManager::_Instance) Save();
}

void MiniMapManager::Init() {
  if (!GameManager::_Instance || !LevelsReady()) return;  // try again next frame
  if (_maskSize < 1 || _maskSize > kLargestMask) {
    GetLog().Warning("MiniMapManager on \"" + GetEntity().Path() + "\": a mask of " +
                     FormatNumber(_maskSize) + " pixels is refused; " +
                     FormatNumber(kDefaultMaskSize) + " is used");
    _maskSize = kDefaultMaskSize;
  }
  LoadSection();
  // Joined once: a mask that cannot be built (no renderer) is tried again next frame without
  // adding the save operation again.
  if (!_saveJoined) {
    GameManager::_Instance->_BeforSave.Add(this, &MiniMapManager::Save);
    _saveJoined = true;
  }
  BuildMask();
  _init = true;
}

bool MiniMapManager::OnMask(float column, float row) const {
  // NaN fails both tests.
  const float size = static_cast<float>(_maskSize);
  return column >= 0 && column < size && row >= 0 && row < size;
}

void MiniMapManager::LoadSection() {
  const std::string text = GameManager::_Instance->_Data.GetExtraData(_dataPath);
  _MiniMapData = MiniMapDataClass{};
  if (text.empty()) return;
  const std::string where = "the minimap section \"" + _dataPath + "\"";
  try {
    // Every point is kept, those off this mask too: levels share the section and their masks
    // differ in size, so such a point is another level's. Only those on the mask are drawn.
    _MiniMapData = FromJson<MiniMapDataClass>(text, where);
  } catch (const Fault& fault) {
    GetLog().Error(std::string(fault.what()) + "; the explored map starts again from nothing");
  }
}

void MiniMapManager::Save() {
  GameManager::_Instance->_Data.SetExtraDataJson(_dataPath, _MiniMapData);
}

void MiniMapManager::BuildMask() {
  if (!_texture) {
    _texture = std::make_shared<Texture>(_maskSize, _maskSize, Color(0, 0, 0, 1));
    _texture->Apply();
  }
  _sprite = Sprite::Create(_texture, {}, {0.5f, 0.5f}, _pixelsPerUnit);
  _MaskRenderer->sprite = _sprite;
  for (const MiniMapPointClass& point : _MiniMapData._Points) {
    if (!point._Explored || !OnMask(point._Pos.x, point._Pos.y)) continue;
    _texture->SetPixel(static_cast<int>(point._Pos.x), static_cast<int>(point._Pos.y),
                       Color::Clear());
    _texture->Apply();
  }
}

void MiniMapManager::Reveal() {
  const Vector3 hero = CurrentHero()->GetTransform().Position();
  const float half = static_cast<float>(_maskSize) * 0.5f;
  const float columnAt = std::trunc(half + hero.x * _pixelsPerUnit);
  const float rowAt = std::trunc(half + hero.z * _pixelsPerUnit);
  // Far off the mask (or not a number) there is nothing to uncover, and no int to make of it.
  if (!(std::fabs(columnAt) < 1e7f) || !(std::fabs(rowAt) < 1e7f)) return;
  const long long side = 2LL * _radius;
  const long long col = static_cast<long long>(columnAt) - _radius;
  const long long row = static_cast<long long>(rowAt) - _radius;
  // Only the part of the square that lies on the mask: cells off it have no pixel to clear and
  // would not read back, so they are not kept, and a huge radius costs no more than the mask.
  const long long size = _maskSize;
  const long long iFrom = std::max(0LL, -row), iTo = std::min(side, size - row);
  const long long jFrom = std::max(0LL, -col), jTo = std::min(side, size - col);
  for (long long i = iFrom; i < iTo; ++i) {
    for (long long j = jFrom; j < jTo; ++j) {
      const Vector2 cell(static_cast<float>(col + j), static_cast<float>(row + i));
      MiniMapPointClass* found = nullptr;
      for (MiniMapPointClass& point : _MiniMapData._Points) {
        if (std::fabs(point._Pos.x - cell.x) <= 0.00001f &&
            std::fabs(point._Pos.y - cell.y) <= 0.00001f) {
          found = &point;
          break;
        }
      }
      if (found) {
        found->_Explored = true;
      } else {
        _MiniMapData._Points.emplace_back(true, Vector3(cell.x, cell.y, 0));
      }
      _texture->SetPixel(static_cast<int>(col + j), static_cast<int>(row + i), Color::Clear());
    }
  }
  _texture->Apply();
}

}  // namespace Velmora
