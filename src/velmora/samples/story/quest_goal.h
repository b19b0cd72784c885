#pragma once
// A goal of the current quest step in the scene: while step `_QuestIndex` is under way, the step
// is done when `_KillsNeeded` more kills have been counted (with `_KillsNeeded` above 0), or else
// when the hero enters this trigger volume. Done completes the step, starts the next one when
// `_StartNext` is set (a step that needs no giver) and raises `_OnReached`.
#include "velmora/core/values/float_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class QuestGoal : public Component {
  VELMORA_OBJECT(QuestGoal, Component)
  static void Describe(TypeBuilder<QuestGoal>& t);

 public:
  int _QuestIndex = 0;
  FloatReference _Kills;
  int _KillsNeeded = 0;
  bool _StartNext = false;
  BoundEvent<> _OnReached;

 protected:
  void OnFrame() override;
  void OnTriggerEnter3D(Entity& other) override;

 private:
  bool _counting = false;
  float _killsAtStart = 0;

  bool UnderWay() const;
  void Reach();
};

}  // namespace Velmora
