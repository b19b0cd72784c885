#include "velmora/movement/navigation/navigation_manager.h"

#include "velmora/core/game/current_hero.h"
#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(NavigationManager);

WorldInstance<NavigationManager> NavigationManager::_Instance;

void NavigationManager::Describe(TypeBuilder<NavigationManager>& t) {
  t.KeptAcrossScenes();
  t.Field("_MaintTarget", &NavigationManager::_MaintTarget)
      .RunTime("_deltaTarget", &NavigationManager::_deltaTarget)
      .Field("_MainPathRenderer", &NavigationManager::_MainPathRenderer)
      .RunTime("_path", &NavigationManager::_path);
}

void NavigationManager::OnCreate() { ClaimKeepAliveInstance(_Instance, *this); }

void NavigationManager::OnFrame() {
  Entity* hero = CurrentHero();
  // Without a hero _deltaTarget is left as it was, so a waiting goal is still seen as new once a
  // hero exists.
  if (!hero || _MaintTarget == _deltaTarget) return;
  if (Entity* goal = _MaintTarget.TryGet()) {
    GetWorld().GetService<NavigationMesh>().FindPath(hero->GetTransform().Position(),
                                                     goal->GetTransform().Position(), _path);
    LineRenderer& line = *_MainPathRenderer;
    line.textureMode = LineTextureMode::Tile;
    line.SetPositions(_path);
    for (int i = 0; i < line.PositionCount(); ++i) {
      line.SetPosition(i, line.GetPosition(i) + Vector3(0, kLineHeight, 0));
    }
  } else {
    // Reached when the changed goal resolves to no entity; zero points take the old line away.
    _MainPathRenderer->SetPositionCount(0);
  }
  // Recorded after either branch, so the following frames return early until the goal changes
  // again.
  _deltaTarget = _MaintTarget;
}

}  // namespace Velmora
