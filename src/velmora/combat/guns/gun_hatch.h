#pragma once
// A turret's hatch: each Rotate call turns it one step towards a direction, upright, at
// `_MoveSpeed` (the share of the remaining turn per second). A scene helper outside the gameplay
// namespace; game code calls Rotate.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/scene/component.h"

class GunHatch : public Velmora::Component {
  VELMORA_OBJECT(GunHatch, Velmora::Component)
  static void Describe(Velmora::TypeBuilder<GunHatch>& t);

 public:
  Velmora::FloatReference _MoveSpeed;
  Velmora::Handle<Velmora::Entity> _HatchTransform;

  void Rotate(Velmora::Vector3 _dir);
};
