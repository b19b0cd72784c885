#pragma once
// Trigger volumes that play a cinematic when the hero walks in. The 2D one switches the window
// manager to the dialogue window and plays once; the 3D one switches the game screen to its
// cinematic state and plays again at each new entry, one run at a time.
#include "velmora/host/events/bound_event.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/progression/dialogue/cinamatic_manager.h"

namespace Velmora {

class CinamaticBoxTrigger2D : public Component {
  VELMORA_OBJECT(CinamaticBoxTrigger2D, Component)
  static void Describe(TypeBuilder<CinamaticBoxTrigger2D>& t);

 public:
  CinamaticManager::CinamaticPartClass _CinamaticPart;
  BoundEvent<> _OnCinamaticEnd;

 protected:
  void OnTriggerEnter2D(Entity& other) override;
};

class CinamaticBoxTrigger3D : public Component {
  VELMORA_OBJECT(CinamaticBoxTrigger3D, Component)
  static void Describe(TypeBuilder<CinamaticBoxTrigger3D>& t);

 public:
  CinamaticManager::CinamaticPartClass _CinamaticPart;
  BoundEvent<> _OnCinamaticEnd;

 protected:
  void OnTriggerEnter3D(Entity& other) override;

 private:
  int _run = 0;  // the run this trigger started last; 0 for none
};

}  // namespace Velmora
