#pragma once
// Posts guards along a generated road: once the road is laid, a pooled copy of the guard template
// stands on every _Every-th tile, leaving the first _Skip tiles and the far end free.
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/worldgen/road/road_dungeon_genarator.h"

namespace Velmora {

class RoadGuards : public Component {
  VELMORA_OBJECT(RoadGuards, Component)
  static void Describe(TypeBuilder<RoadGuards>& t);

  Handle<RoadDungeonGenarator> _Road;
  Handle<Entity> _Guard;  // the template
  int _Every = 6;
  int _Skip = 4;
  bool _posted = false;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
