#include "velmora/samples/dungeon/road_guards.h"

#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(RoadGuards);

void RoadGuards::Describe(TypeBuilder<RoadGuards>& t) {
  t.Needs("PoolManager", "to take its guards from");
  t.Field("_Road", &RoadGuards::_Road)
      .Field("_Guard", &RoadGuards::_Guard)
      .Field("_Every", &RoadGuards::_Every)
      .Field("_Skip", &RoadGuards::_Skip)
      .RunTime("_posted", &RoadGuards::_posted);
}

void RoadGuards::OnFrame() {
  if (_posted || _Road->_date.empty()) return;
  _posted = true;
  const Entity& road = _Road->GetEntity();
  // A step of 0 would never end the loop, so anything below 1 counts as 1. With 20 tiles, _Skip 4
  // and _Every 6, guards stand on tiles 4, 10 and 16. Testing i + 1 against the count also copes
  // with a road that has no children.
  const size_t every = static_cast<size_t>(_Every > 0 ? _Every : 1);
  // The tiles are the road's children in road order.
  for (size_t i = static_cast<size_t>(_Skip > 0 ? _Skip : 0); i + 1 < road.ChildCount();
       i += every) {
    PoolManager::_Instance->NewPoolObject(*_Guard, road.Child(i).GetTransform().Position());
  }
}

}  // namespace Velmora
