/*
 * Matches the text sent by an animation clip against stored names and raises the bound events that
 * match. Both components expose the same operation name, one searching a list and the other
 * holding a single pair. The comparison is exact, including case, and unmatched text does nothing.
 */
#include "velmora/core/utilities/animation_events.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& t) {
  t.Field("_Events", &AnimationEvent::_Events);
  t.Operation("_AnimationEvent", &AnimationEvent::_AnimationEvent);
}
void AnimationEvent::_AnimationEvent(const std::string& _value) {
  for (const Event& e : _Events) {
    if (e._Name == _value) e._Event.Invoke();
  }
}

void SimpleAnimationEvent::Describe(TypeBuilder<SimpleAnimationEvent>& t) {
  t.Field("_Name", &SimpleAnimationEvent::_Name).Field("_Event", &SimpleAnimationEvent::_Event);
  t.Operation("_AnimationEvent", &SimpleAnimationEvent::_AnimationEvent);
}
void SimpleAnimationEvent::_AnimationEvent(const std::string& _value) {
  if (_value == _Name) _Event.Invoke();
}

VELMORA_REGISTER(AnimationEvent);
VELMORA_REGISTER(SimpleAnimationEvent);

}  // namespace Velmora
