/*
 * Three independent components for a sample scene: a writer of a moving vector, a reader that
 * turns a vector into movement, and a scene loader called as an operation. The writer and the
 * reader meet only when their references share one value. The writer runs per frame and the reader
 * per physics step, so a step uses whatever was written last.
 */
#include "velmora/samples/drive/sine_input.h"

#include <cmath>

#include "velmora/heroes/vehicles/velocity_move.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(SineInput);
VELMORA_REGISTER(VelocityMoveDriver);
VELMORA_REGISTER(SceneSwitch);

void SineInput::Describe(TypeBuilder<SineInput>& t) {
  t.Field("_Output", &SineInput::_Output)
      .Field("_Amount", &SineInput::_Amount)
      .Field("_Rate", &SineInput::_Rate)
      .RunTime("_time", &SineInput::_time);
}

void SineInput::OnFrame() {
  _time += GetTime().DeltaTime();
  // With _Rate 1, x peaks at about 1.57 seconds just as y crosses 0, and the path repeats after
  // about 6.28. The rate multiplies the whole elapsed time, so changing it midway makes the output
  // jump.
  _Output.SetValue(
      Vector3(std::sin(_time * _Rate) * _Amount.x, std::sin(2 * _time * _Rate) * _Amount.y, 0));
}

void VelocityMoveDriver::Describe(TypeBuilder<VelocityMoveDriver>& t) {
  t.Field("_Direction", &VelocityMoveDriver::_Direction)
      .Field("_Speed", &VelocityMoveDriver::_Speed);
}

void VelocityMoveDriver::OnPhysicsStep() {
  VelocityMove* mover = GetComponent<VelocityMove>();
  // The mover is looked up at each step, so its absence is a fault at the first physics step, not
  // at creation.
  if (!mover) throw MissingReference("VelocityMoveDriver needs a VelocityMove on its entity");
  const Vector3 d = _Direction.Value();
  // The input's y drives the depth: the mover works on the ground plane.
  mover->Move(Vector3(d.x, 0, d.y) * _Speed);
}

void SceneSwitch::Describe(TypeBuilder<SceneSwitch>& t) {
  t.Field("_SceneName", &SceneSwitch::_SceneName);
  t.Operation("Load", &SceneSwitch::Load);
}

void SceneSwitch::Load() { GetWorld().LoadScene(_SceneName); }

}  // namespace Velmora
