#pragma once
// Relays of animation-clip events with a text argument to bound events chosen by that text.
#include <string>
#include <vector>

#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class AnimationEvent : public Component {
  VELMORA_OBJECT(AnimationEvent, Component)
  static void Describe(TypeBuilder<AnimationEvent>& t);

 public:
  struct Event {
    VELMORA_RECORD(Event)
    std::string _Name;
    BoundEvent<> _Event;
    static void Describe(TypeBuilder<Event>& t) {
      t.Field("_Name", &Event::_Name).Field("_Event", &Event::_Event);
    }
  };
  std::vector<Event> _Events;

  // Every entry named _value, in list order.
  void _AnimationEvent(const std::string& _value);
};

class SimpleAnimationEvent : public Component {
  VELMORA_OBJECT(SimpleAnimationEvent, Component)
  static void Describe(TypeBuilder<SimpleAnimationEvent>& t);

 public:
  std::string _Name;
  BoundEvent<> _Event;

  void _AnimationEvent(const std::string& _value);
};

}  // namespace Velmora
