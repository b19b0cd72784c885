#include "velmora/enemies/topdown/enemy_senses.h"

#include "velmora/core/game/current_hero.h"
#include "velmora/host/math/vector_math.h"

namespace Velmora {

void HeroSearch::Run(const Entity& self, float delta, Handle<Entity>& _player, float& _tang,
                     float& _Distance) {
  Entity* hero = CurrentHero();
  if (!hero) return;
  // Between measurements the caller's distance and handle keep their old values, for about a
  // second.
  if (_tang < kPeriod) {
    _tang += delta;
    return;
  }
  _tang = 0;
  _Distance = Math::Distance(self.GetTransform().Position(), hero->GetTransform().Position());
  _player = _Distance < kRange ? Handle<Entity>(*hero) : Handle<Entity>();
}

void TurnTowardsHorizontally(Transform& self, Vector3 target, float delta) {
  const Vector3 position = self.Position();
  const Vector3 facing(target.x - position.x, 0, target.z - position.z);
  // At a delta of 0.02 the factor is 0.2, a fifth of the remaining turn; from 0.1 on it is a full
  // turn.
  self.SetRotation(Math::Lerp(self.Rotation(), Math::LookRotation(facing, Math::kUp), 10 * delta));
}

}  // namespace Velmora
