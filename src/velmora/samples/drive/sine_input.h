#pragma once
// Sample glue: a slow figure-of-eight input written into a shared vector every frame, for the
// drive sample's unmanned movers. x = sin(t x _Rate) x _Amount.x, y = sin(2 t x _Rate) x _Amount.y.
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class SineInput : public Component {
  VELMORA_OBJECT(SineInput, Component)
  static void Describe(TypeBuilder<SineInput>& t);

 public:
  Vector3Reference _Output;
  Vector3 _Amount{1, 1, 0};
  float _Rate = 1;  // radians per second
  float _time = 0;

 protected:
  void OnFrame() override;
};

// Sample glue: hands a shared vector, times _Speed, to a VelocityMove at every physics step.
class VelocityMoveDriver : public Component {
  VELMORA_OBJECT(VelocityMoveDriver, Component)
  static void Describe(TypeBuilder<VelocityMoveDriver>& t);

 public:
  Vector3Reference _Direction;
  float _Speed = 1;

 protected:
  void OnPhysicsStep() override;
};

// Sample glue: loads a scene by name, for buttons and keys that switch the drive sample's scenes.
class SceneSwitch : public Component {
  VELMORA_OBJECT(SceneSwitch, Component)
  static void Describe(TypeBuilder<SceneSwitch>& t);

 public:
  std::string _SceneName;

  void Load();
};

}  // namespace Velmora
