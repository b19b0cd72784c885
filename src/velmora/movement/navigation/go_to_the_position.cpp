/*
 * Every frame steers the entity at the target's current position through RunTowards, so a moving
 * target is followed. The body, animator and target handles must all be set before a frame runs.
 */
#include "velmora/movement/navigation/go_to_the_position.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/movement/navigation/run_towards.h"

namespace Velmora {

VELMORA_REGISTER(GoToThePosition);

void GoToThePosition::Describe(TypeBuilder<GoToThePosition>& t) {
  t.Field("_rb", &GoToThePosition::_rb)
      .Field("_anim", &GoToThePosition::_anim)
      .Field("_Speed", &GoToThePosition::_Speed)
      .Field("_TargetObject", &GoToThePosition::_TargetObject);
}

void GoToThePosition::OnFrame() {
  RunTowards(GetTransform(), *_rb, *_anim, _TargetObject->GetTransform().Position(), _Speed);
}

}  // namespace Velmora
