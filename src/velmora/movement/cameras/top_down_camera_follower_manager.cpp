/*
 * Steers a camera rig that looks at the hero, or at the midpoint between hero and boss while a
 * boss exists. Every late frame picks a look point and eases the viewing distance, then places the
 * rig and turns the main camera. In play a small state machine runs solo, soloToBoss, boss,
 * bossToSolo and back to solo, with none standing in while a timed glide moves _target. A
 * cinematic bypasses it and looks at the hero.
 */
#include "velmora/movement/cameras/top_down_camera_follower_manager.h"

#include <optional>

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/movement/cameras/game_screen_state.h"
#include "velmora/core/game/game_manager.h"

namespace Velmora {

VELMORA_REGISTER(TopDownCameraFollowerManager);
VELMORA_ENUM_NAMES(TopDownCameraFollowerManager::CameraStateEnum, none, solo, soloToBoss, boss,
                   bossToSolo);

WorldInstance<TopDownCameraFollowerManager> TopDownCameraFollowerManager::_Instance;

void TopDownCameraFollowerManager::Describe(TypeBuilder<TopDownCameraFollowerManager>& t) {
  t.Field("_GameStateYDistance", &TopDownCameraFollowerManager::_GameStateYDistance)
      .Field("_CinamaticYDistance", &TopDownCameraFollowerManager::_CinamaticYDistance)
      .RunTime("_CurrentYDistance", &TopDownCameraFollowerManager::_CurrentYDistance)
      .RunTime("_State", &TopDownCameraFollowerManager::_State)
      .RunTime("_target", &TopDownCameraFollowerManager::_target)
      .RunTime("_deltaY", &TopDownCameraFollowerManager::_deltaY);
}

void TopDownCameraFollowerManager::OnCreate() {
  // A second rig destroys its own entity, and the first keeps the role.
  if (_Instance && _Instance.TryGet() != this) {
    GetWorld().Destroy(GetEntity());
  } else {
    _Instance = *this;
  }
  _CurrentYDistance = _GameStateYDistance;
  _State = CameraStateEnum::solo;
}

void TopDownCameraFollowerManager::EaseDistance(float towards, float delta) {
  // Covers a share of the remaining gap each frame: with a share of 0.1, going from 10 to 20 gives
  // 11, then 11.9.
  _CurrentYDistance = Math::Lerp(_CurrentYDistance, towards, kDistanceEase * delta);
}

namespace {
Entity* RigEntityOf(const Handle<Component>& handle) {
  Component* c = handle.TryGet();
  return c ? &c->GetEntity() : nullptr;
}
}  // namespace

// Being a template defined in a source file, it can be used only from the code here.
template <class Destination>
void TopDownCameraFollowerManager::Glide(Destination destination, CameraStateEnum then) {
  Wait glide(GetWorld(), kTransitionTime);
  // With none set, OnLateFrame starts no second glide; the timeout sets the state that follows.
  _State = CameraStateEnum::none;
  glide.OnWaitAction().Add(
      [this, glide, destination] {
        // An empty destination leaves _target where it is. If the boss vanishes during the glide,
        // the state still becomes boss, and the next frame in play moves on to bossToSolo.
        if (std::optional<Vector3> to = destination()) {
          _target = Math::Lerp(_target, *to, glide.Tang());
        }
      },
      this);
  glide.OnTimeOutAction().Add([this, then] { _State = then; }, this);
}

void TopDownCameraFollowerManager::OnLateFrame() {
  GameManager* manager = GameManager::_Instance.TryGet();
  if (!manager) return;
  Entity* hero = RigEntityOf(manager->_Player);
  Component* camera = manager->_MainCam.TryGet();
  if (!hero || !camera) return;
  const float delta = GetTime().DeltaTime();
  const Vector3 p = hero->GetTransform().Position();

  const IGameScreenState* screen = GameScreenState::_Role.TryGet();
  if (screen && screen->InCinematicState()) {
    EaseDistance(_CinamaticYDistance, delta);
    _target = p;
  } else {
    EaseDistance(_GameStateYDistance, delta);
    switch (_State) {
      case CameraStateEnum::solo:
        if (RigEntityOf(manager->_Boss)) {
          // The glide begins on the next late frame, and _target holds still for this one.
          _State = CameraStateEnum::soloToBoss;
        } else {
          _target = p;
        }
        break;
      case CameraStateEnum::soloToBoss:
        // Towards the midpoint of the hero where it stood now and the boss where it is each frame.
        Glide(
            [p]() -> std::optional<Vector3> {
              GameManager* m = GameManager::_Instance.TryGet();
              Entity* boss = m ? RigEntityOf(m->_Boss) : nullptr;
              if (!boss) return std::nullopt;
              return (p + boss->GetTransform().Position()) * 0.5f;
            },
            CameraStateEnum::boss);
        break;
      case CameraStateEnum::boss:
        if (Entity* boss = RigEntityOf(manager->_Boss)) {
          _target = (p + boss->GetTransform().Position()) * 0.5f;
        } else {
          _State = CameraStateEnum::bossToSolo;
        }
        break;
      case CameraStateEnum::bossToSolo:
        Glide([p]() -> std::optional<Vector3> { return p; }, CameraStateEnum::solo);
        break;
      case CameraStateEnum::none:
        break;
    }
  }

  // A height gap above kHeightSnap is jumped at once, and a smaller one is eased. Only the height
  // is treated so; x and z follow _target directly.
  if (std::abs(_deltaY - _target.y) > kHeightSnap) _deltaY = _target.y;
  _deltaY = Math::Lerp(_deltaY, _target.y, kHeightEase * delta);
  const Vector3 look(_target.x, _deltaY, _target.z);
  GetTransform().SetPosition(look + kViewDirection * _CurrentYDistance);
  camera->GetTransform().LookAt(look, Math::kUp);
}

}  // namespace Velmora
