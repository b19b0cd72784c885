#pragma once
// One 3D trigger filter with every criterion: all, either combat side, a tag or one entity. A
// passing contact is written into HitObject and told to an ICollisionEnter / ICollisionExit on the
// same entity before the bound event. Solid contacts are not handled: with _CollisionType Solid
// the component does nothing.
#include <string>

#include "velmora/core/values/entity_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class ICollisionEnter {
 public:
  virtual ~ICollisionEnter() = default;
  virtual void CollisionEnter(Entity& other) = 0;
};

class ICollisionExit {
 public:
  virtual ~ICollisionExit() = default;
  virtual void CollisionExit(Entity& other) = 0;
};

class CollisionDetect : public Component {
  VELMORA_OBJECT(CollisionDetect, Component)
  static void Describe(TypeBuilder<CollisionDetect>& t);

 public:
  enum class CollisionTypes { Trigger = 0, Solid = 1 };
  enum class CollisionFilters { All = 0, Idamageble = 1, Ihurtable = 2, ByTag = 3, ByEntity = 4 };

  ICollisionEnter* collisionEnter = nullptr;
  ICollisionExit* collisionExit = nullptr;
  CollisionTypes _CollisionType = CollisionTypes::Trigger;
  CollisionFilters _CollisionFilter = CollisionFilters::All;
  std::string _TagName;
  EntityReference _TargetEntity;
  BoundEvent<> _BoundEventEnter;
  BoundEvent<> _BoundEvenyExit;
  EntityReference HitObject;

  bool Passes(const Entity& other) const;

 protected:
  void OnCreate() override;
  void OnTriggerEnter3D(Entity& other) override;
  void OnTriggerExit3D(Entity& other) override;
};

}  // namespace Velmora
