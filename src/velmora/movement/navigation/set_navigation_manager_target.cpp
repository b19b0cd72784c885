/*
 * While enabled, keeps writing its entity into the shared NavigationManager goal, and takes it
 * back when disabled.
 */
#include "velmora/movement/navigation/set_navigation_manager_target.h"

#include "velmora/host/reflection/type_registry.h"
#include "velmora/movement/navigation/navigation_manager.h"

namespace Velmora {

VELMORA_REGISTER(SetNavigationManagerTarget);

void SetNavigationManagerTarget::Describe(TypeBuilder<SetNavigationManagerTarget>& t) {
  t.RunTime("_start", &SetNavigationManagerTarget::_start);
}

void SetNavigationManagerTarget::OnEnable() { _start = true; }

void SetNavigationManagerTarget::OnFrame() {
  // Looked up every frame, so a manager that appears later still receives the goal.
  NavigationManager* manager = NavigationManager::_Instance.TryGet();
  if (!_start || !manager) return;
  if (manager->_MaintTarget.TryGet() != &GetEntity()) manager->_MaintTarget = GetEntity();
}

void SetNavigationManagerTarget::OnDisable() {
  _start = false;
  NavigationManager* manager = NavigationManager::_Instance.TryGet();
  // Clears the goal only while it is this entity, so a goal set by another component survives.
  if (manager && manager->_MaintTarget.TryGet() == &GetEntity()) manager->_MaintTarget.Reset();
}

}  // namespace Velmora
