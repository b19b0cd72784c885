#pragma once
// Sample glue: plays a state of an animator at the moments its flags choose (for a boss's flinch,
// the character's damage; a hit-reaction layer keeps the state machine's own steps playing
// underneath), or whenever Play is called from an event. An animator is required; a state the
// layer does not have is the animator's warning.
#include <string>

#include "velmora/core/events/commen_events.h"
#include "velmora/host/animation/animator.h"

namespace Velmora {

class PlayAnimatorState : public CommenEvents {
  VELMORA_OBJECT(PlayAnimatorState, CommenEvents)
  static void Describe(TypeBuilder<PlayAnimatorState>& t);

 public:
  Handle<Animator> _Animator;
  std::string _State;
  int _Layer = 0;
  float _FadeTime = 0;  // seconds of cross-fade; 0 cuts

  void Play();

 protected:
  void AfterCreated() override;
};

}  // namespace Velmora
