#pragma once
// Constant motion every frame: a world velocity, a velocity along the entity's own axes, or a spin
// in degrees per second about its own axes.
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class MoveGlobal : public Component {
  VELMORA_OBJECT(MoveGlobal, Component)
  static void Describe(TypeBuilder<MoveGlobal>& t);

 public:
  Vector3Reference _Direction;  // units per second, world space

 protected:
  void OnFrame() override;
};

class MoveLocal : public Component {
  VELMORA_OBJECT(MoveLocal, Component)
  static void Describe(TypeBuilder<MoveLocal>& t);

 public:
  FloatReference _X, _Y, _Z;  // units per second along the entity's own axes

 protected:
  void OnFrame() override;
};

class Rotate : public Component {
  VELMORA_OBJECT(Rotate, Component)
  static void Describe(TypeBuilder<Rotate>& t);

 public:
  FloatReference _X, _Y, _Z;  // degrees per second about the entity's own axes

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
