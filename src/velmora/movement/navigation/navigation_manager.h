#pragma once
// Shows the way from the hero to the current goal as a line on the ground. The line is planned
// when the goal changes, not as the hero walks. A keep-alive manager.
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/render/line_renderer.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world_instance.h"

namespace Velmora {

class NavigationManager : public Component {
  VELMORA_OBJECT(NavigationManager, Component)
  static void Describe(TypeBuilder<NavigationManager>& t);

  static constexpr float kLineHeight = 1;  // above the path, so the ground does not hide it

  static WorldInstance<NavigationManager> _Instance;  // owned by the world

  Handle<Entity> _MaintTarget;  // none: no line
  Handle<Entity> _deltaTarget;  // the goal the line was last drawn for
  Handle<LineRenderer> _MainPathRenderer;
  std::vector<Vector3> _path;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace Velmora
