#include "velmora/heroes/topdown2d/topdown_player_2d.h"

#include <cmath>

#include "velmora/audio/sound_manager.h"
#include "velmora/combat/projectiles/bullet_topdown_2d.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/input/hub/easy_input_manager.h"
#include "velmora/ui/widgets/ui_gun_bullets_count_show.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {

void TopdownPlayer2D::Describe(TypeBuilder<TopdownPlayer2D>& t) {
  t.Needs("EasyInputManager", "to read the stick and the fire button")
      .Needs("PoolManager", "to take its bullets from");
  using P = TopdownPlayer2D;
  t.RunTime("_rb", &P::_rb)
      .RunTime("_renderr", &P::_renderr)
      .RunTime("_Speed", &P::_Speed)
      .Field("_Idle", &P::_Idle)
      .Field("_Run", &P::_Run)
      .Field("_Shoot", &P::_Shoot)
      .Field("_Bullet", &P::_Bullet)
      .Field("_ShootPoint", &P::_ShootPoint)
      .RunTime("_State", &P::_State)
      .RunTime("_deltaState", &P::_deltaState)
      .Field("BulletsCount", &P::BulletsCount)
      .RunTime("_reloading", &P::_reloading)
      .RunTime("_barTang", &P::_barTang)
      .Field("_reloadingSound", &P::_reloadingSound);
  t.Operation("Shoot", &P::Shoot);
}

void TopdownPlayer2D::AfterEnabled() {
  Player::AfterEnabled();
  _rb = Handle<Rigidbody2D>(GetComponent<Rigidbody2D>());
  _renderr = Handle<SpriteRenderer>(GetComponent<SpriteRenderer>());
  OnDieAction.Add(
      [] {
        if (WindowManagerUi* windows = WindowManagerUi::_Instance.TryGet()) {
          windows->_CurrentWindow = WindowManagerUi::WindowTypeEnum::LevelFaildWindow;
        }
      },
      this);
}

void TopdownPlayer2D::OnFrame() {
  // Claims the hero slot only while it is empty, so a hero already there is kept. Trying again
  // each frame also covers a manager that appears later.
  if (GameManager* manager = GameManager::_Instance.TryGet(); manager && !manager->_Player) {
    manager->_Player = Handle<Component>(*this);
  }
  if (std::shared_ptr<Sprite> sprite = _anim.Run(); sprite && _renderr) _renderr->sprite = sprite;
  // Runs after the animation, so a magazine emptied by then starts its reload before the widget is
  // fed.
  ReloadCheck();
  if (UiGunBulletsCountShow* ammo = UiGunBulletsCountShow::_Instance.TryGet()) {
    ammo->BulletNumber = BulletsCount;
    ammo->BarTang = _barTang;
    ammo->Reload = _reloading;
  }
}

// Starts only on an exactly empty magazine and cannot be interrupted; shooting waits for its end.
void TopdownPlayer2D::ReloadCheck() {
  // The flag is needed as well as the count: in the first tenth of the reload the count is still
  // 0, and a second reload would start.
  if (BulletsCount != 0 || _reloading) return;
  if (SoundManager* sound = SoundManager::_Instance.TryGet(); sound && _reloadingSound) {
    sound->PlaySound(_reloadingSound, GetEntity());
  }
  Wait reload(kReloadTime);
  reload.OnWaitAction().Add(
      [this, reload] {
        // The cast truncates, so progress 0.55 gives 5.5 and shows 5 rounds.
        BulletsCount =
            static_cast<int>(Math::Lerp(0.f, static_cast<float>(kMagazine), reload.Tang()));
        _barTang = reload.Tang();
      },
      this);
  // The last progress tick may come before the timer's full length: end on a full magazine.
  reload.OnTimeOutAction().Add(
      [this] {
        BulletsCount = kMagazine;
        _barTang = 1;
        _reloading = false;
      },
      this);
  _reloading = true;
}

void TopdownPlayer2D::Face(float h) {
  // An h of 0 matches neither line, so the hero keeps its last facing.
  if (h > 0) GetTransform().SetLocalScale({1, 1, 1});
  if (h < 0) GetTransform().SetLocalScale({-1, 1, 1});
}

void TopdownPlayer2D::OnPhysicsStep() {
  EasyInputManager& input = *EasyInputManager::_Instance;
  const Vector3 stick = At(input._Joysticks, 0);
  const float h = stick.x;
  const float v = stick.y;
  // Held is held whatever the value: touch and keyboard held together read 2, and a Shoot left at
  // once for not reading exactly 1 would start its animation, and fire, at every step.
  const bool shooting = At(input._Buttons, 0) > 0;

  if (_State == StateEnum::Idle) {
    if (_deltaState != StateEnum::Idle) {
      _anim.Start(_Idle);
      _deltaState = _State;
    }
    if (shooting) {
      _State = StateEnum::Shoot;
    } else if (h != 0 || v != 0) {
      _State = StateEnum::Run;
    }
    _rb->SetVelocity({0, 0});
  }
  if (_State == StateEnum::Run) {
    if (_deltaState != StateEnum::Run) {
      _anim.Start(_Run);
      _deltaState = _State;
    }
    if (shooting) {
      _State = StateEnum::Shoot;
    } else if (h == 0 && v == 0) {
      _State = StateEnum::Idle;
    }
    Face(h);
    const Vector2 d = Math::Normalize(Vector2{h, v}) * _Speed;
    _rb->SetVelocity(d);
  }
  if (_State == StateEnum::Shoot) {
    if (_reloading) {
      _State = StateEnum::Idle;
      return;
    }
    if (_deltaState != StateEnum::Shoot) {
      _anim.Start(_Shoot);
      Callback<> fire;
      fire.Add([this] { Shoot(); }, this);
      _anim.SetAction(0, fire);
      _deltaState = _State;
    }
    if (!shooting) _State = StateEnum::Idle;
    Face(h);
    _rb->SetVelocity({0, 0});
  }
}

void TopdownPlayer2D::Shoot() {
  Entity& bullet =
      PoolManager::_Instance->NewPoolObject(*_Bullet, _ShootPoint->GetTransform().Position());
  const Vector3 right = GetTransform().Right();
  if (auto* b = bullet.GetComponent<BulletTopdown2D>()) {
    // Face mirrors the hero by scale, so the scale picks the bullet's direction. The test is for
    // exactly 1: a hero resized to 2 would shoot along -right even when facing right.
    b->_direction = GetTransform().LocalScale().x == 1 ? right : -right;
  }
  BulletsCount -= 1;
}

VELMORA_REGISTER(TopdownPlayer2D);
VELMORA_ENUM_NAMES(TopdownPlayer2D::StateEnum, None, Idle, Run, Shoot);

}  // namespace Velmora
