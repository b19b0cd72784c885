/*
 * Compares the distance to the hero with two thresholds each frame and either runs, stops or
 * leaves things alone. The gap between them keeps the companion from flickering between running
 * and idling at a single boundary.
 */
#include "velmora/movement/navigation/player_follow_npc_character.h"

#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/movement/navigation/run_towards.h"
#include "velmora/core/game/current_hero.h"

namespace Velmora {

VELMORA_REGISTER(PlayerFollowNPCCharacter);

void PlayerFollowNPCCharacter::Describe(TypeBuilder<PlayerFollowNPCCharacter>& t) {
  t.Field("_rb", &PlayerFollowNPCCharacter::_rb)
      .Field("_anim", &PlayerFollowNPCCharacter::_anim)
      .Field("_Speed", &PlayerFollowNPCCharacter::_Speed);
}

void PlayerFollowNPCCharacter::OnFrame() {
  Entity* hero = CurrentHero();
  // Nothing is written without a hero, so the body keeps its last velocity.
  if (!hero) return;
  const Vector3 target = hero->GetTransform().Position();
  const float d = Math::Distance(GetTransform().Position(), target);
  if (d > kStartDistance) {
    RunTowards(GetTransform(), *_rb, *_anim, target, _Speed);
  }
  // At a distance of 9.5 neither branch runs: a running companion keeps its last velocity and
  // heading.
  if (d < kStopDistance) {
    _rb->SetVelocity(Math::kZero);
    PlayIfNotCurrent(*_anim, "Idle");
  }
}

}  // namespace Velmora
