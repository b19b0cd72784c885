#pragma once
// The base of many small components: designer flags choose which host moments (create, frame,
// enable, disable, the character's damage and death, 2D trigger contacts) run the component's
// action. Each moment invokes its own callback and then _OnAllAction, to which a derived component
// attaches its action in AfterCreated.
//
// A derived component that declares its own frame, enable, disable, first-frame or trigger hook
// replaces the hook of that kind here, and with it that moment's dispatch.
#include "velmora/host/events/callback.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class CommenEvents : public Component {
  VELMORA_OBJECT(CommenEvents, Component)
  static void Describe(TypeBuilder<CommenEvents>& t);

 public:
  // Only _OnStarAction: at that point derived components have not attached to _OnAllAction yet.
  bool _OnStart = false;
  bool _OnUpdate = false;
  bool _OnEnable = false;
  bool _OnDisable = false;
  bool _OnDamage = false;  // non-lethal damage of the BaseCharacter on this entity
  bool _onDie = false;     // death of the BaseCharacter on this entity
  bool _onTrigger2DEnter = false;
  bool _onTrigger2DExit = false;
  bool _onTrigger2DStay = false;
  bool _OnPlayerTrigger2DEnter = false;  // with an entity that has an IHurtable component
  bool _OnPlayerTrigger2dExit = false;

  Callback<> _OnStarAction;
  Callback<> _OnUpdateAction;
  Callback<> _OnEnableAction;
  Callback<> _OnDisableAction;
  Callback<> _OnDamageAction;
  Callback<> _OnDieAction;
  Callback<> _OnTrigger2DEnterAction;
  Callback<> _OnTrigger2DExitAction;
  Callback<> _OnTrigger2DStayAction;
  Callback<> _OnPlayerTrigger2DEnterAction;
  Callback<> _OnPlayerTrigger2dExitAction;
  Callback<> _OnAllAction;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter2D(Entity& other) override;
  void OnTriggerExit2D(Entity& other) override;
  void OnTriggerStay2D(Entity& other) override;

  // At the end of the create hook: overrides call this first, then attach to _OnAllAction.
  virtual void AfterCreated() {}
  // At the end of every frame hook.
  virtual void AfterTick() {}

 private:
  // The moment's own callback, then _OnAllAction.
  void Raise(const Callback<>& moment) const;
};

}  // namespace Velmora
