#pragma once
// Sample glue: raises _OnPlayerEnter the first time the player's side (an IHurtable) enters this
// entity's 3D trigger volume, so a scene can wake a boss when the hero walks into its room.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class PlayerEnterEvent3D : public Component {
  VELMORA_OBJECT(PlayerEnterEvent3D, Component)
  static void Describe(TypeBuilder<PlayerEnterEvent3D>& t);

 public:
  BoundEvent<> _OnPlayerEnter;
  bool _raised = false;

 protected:
  void OnTriggerEnter3D(Entity& other) override;
};

}  // namespace Velmora
