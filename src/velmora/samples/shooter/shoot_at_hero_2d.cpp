#include "velmora/samples/shooter/shoot_at_hero_2d.h"

#include <cmath>

#include "velmora/audio/sound_manager.h"
#include "velmora/combat/projectiles/bullet_topdown_2d.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(ShootAtHero2D);

void ShootAtHero2D::Describe(TypeBuilder<ShootAtHero2D>& t) {
  t.Field("_Bullet", &ShootAtHero2D::_Bullet)
      .Field("_Muzzle", &ShootAtHero2D::_Muzzle)
      .Field("_Shots", &ShootAtHero2D::_Shots)
      .Field("_Spread", &ShootAtHero2D::_Spread)
      .Field("_Sound", &ShootAtHero2D::_Sound);
  t.Operation("Shoot", &ShootAtHero2D::Shoot);
}

void ShootAtHero2D::Shoot() {
  GameManager* game = GameManager::_Instance.TryGet();
  Component* hero = game ? game->_Player.TryGet() : nullptr;
  if (!hero || !hero->GetEntity().ActiveInHierarchy()) return;
  Entity& bullet = *_Bullet;
  const Entity* muzzle = _Muzzle.TryGet();
  const Vector3 from = (muzzle ? *muzzle : GetEntity()).GetTransform().Position();
  const Vector3 to = hero->GetTransform().Position();
  const float aim = std::atan2(to.y - from.y, to.x - from.x);
  const float step = _Spread * 3.14159265f / 180.f;
  for (int i = 0; i < _Shots; ++i) {
    const float angle =
        aim + (static_cast<float>(i) - 0.5f * static_cast<float>(_Shots - 1)) * step;
    Entity& copy = PoolManager::_Instance->NewPoolObject(bullet, from);
    auto* shot = copy.GetComponent<BulletTopdown2D>();
    if (!shot) throw MissingReference("BulletTopdown2D on " + copy.Path());
    shot->_direction = {std::cos(angle), std::sin(angle), 0};
  }
  if (SoundManager* sound = SoundManager::_Instance.TryGet(); sound && _Sound) {
    sound->PlaySound(_Sound, GetEntity());
  }
}

}  // namespace Velmora
