#pragma once
// Trigger filters that pass one side of combat: Enemy looks for IDamageble on the touching entity,
// Player for IHurtable. The returning variants hand the entity to their events, and the 3D one
// also keeps the last one that entered in _Resault until it leaves.
#include "velmora/core/values/entity_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class TriggerType2D : public Component {
  VELMORA_OBJECT(TriggerType2D, Component)
  static void Describe(TypeBuilder<TriggerType2D>& t);

 public:
  enum class TargetType { Enemy = 0, Player = 1 };
  TargetType _TargetType = TargetType::Enemy;
  BoundEvent<> OnTrggierEnter;
  BoundEvent<> OnVolumeExit;

 protected:
  void OnTriggerEnter2D(Entity& other) override;
  void OnTriggerExit2D(Entity& other) override;
};

class TriggerType3D : public Component {
  VELMORA_OBJECT(TriggerType3D, Component)
  static void Describe(TypeBuilder<TriggerType3D>& t);

 public:
  enum class TargetType { Enemy = 0, Player = 1 };
  TargetType _TargetType = TargetType::Enemy;
  BoundEvent<> _OnTrggierEnter;
  BoundEvent<> _OnVolumeExit;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
  void OnTriggerExit3D(Entity& other) override;
};

class TriggerTypeReturn2D : public Component {
  VELMORA_OBJECT(TriggerTypeReturn2D, Component)
  static void Describe(TypeBuilder<TriggerTypeReturn2D>& t);

 public:
  enum class TargetType { Enemy = 0, Player = 1 };
  TargetType _TargetType = TargetType::Enemy;
  BoundEvent<Entity&> OnTrggierEnter;
  BoundEvent<Entity&> OnVolumeExit;

 protected:
  void OnTriggerEnter2D(Entity& other) override;
  void OnTriggerExit2D(Entity& other) override;
};

class TriggerTypeReturn3D : public Component {
  VELMORA_OBJECT(TriggerTypeReturn3D, Component)
  static void Describe(TypeBuilder<TriggerTypeReturn3D>& t);

 public:
  enum class TargetType { Enemy = 0, Player = 1 };
  TargetType _TargetType = TargetType::Enemy;
  EntityReference _Resault;
  BoundEvent<Entity&> _OnTrggierEnter;
  BoundEvent<Entity&> _OnVolumeExit;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
  void OnTriggerExit3D(Entity& other) override;
};

}  // namespace Velmora
