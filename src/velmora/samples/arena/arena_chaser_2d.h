#pragma once
// Sample glue for the arena's goblins: walks along x towards _Target until within _Reach, then
// claws every _AttackInterval (a pooled copy of _Claw, a hurt volume, put on the target), facing
// the way it goes. A hit on it knocks it back by _KnockBack; its death adds _Points to _Score.
// Its character (an Enemy on the same entity) does the rest.
#include "velmora/core/values/int_reference.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class ArenaChaser2D : public Component {
  VELMORA_OBJECT(ArenaChaser2D, Component)
  static void Describe(TypeBuilder<ArenaChaser2D>& t);

 public:
  Handle<Entity> _Target;
  Handle<Entity> _Claw;  // the template
  float _Speed = 1.5f;
  float _Reach = 1.4f;
  float _AttackInterval = 1.5f;
  float _KnockBack = 0.6f;
  IntReference _Score;
  int _Points = 10;

  float _tang = 0;
  bool _attached = false;

 protected:
  void OnEnable() override { _tang = 0; }
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Hit();
  void Died();
};

}  // namespace Velmora
