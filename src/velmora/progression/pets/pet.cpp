#include "velmora/progression/pets/pet.h"

#include "velmora/core/game/current_hero.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/transform.h"

namespace Velmora {

void Pet::Describe(TypeBuilder<Pet>& t) {
  t.RunTime("_Speed", &Pet::_Speed)
      .RunTime("tang", &Pet::tang)
      .RunTime("_distance", &Pet::_distance);
}

void Pet::OnFrame() {
  Entity* hero = CurrentHero();
  if (!hero) return;
  StopOnArrival();
  if (tang < kCheckPeriod) {
    tang += GetTime().DeltaTime();
    return;
  }
  tang = 0;
  Check(*hero);
}

void Pet::Check(Entity& hero) {
  const Vector3 heroAt = hero.GetTransform().Position();
  _distance = Math::Distance(GetTransform().Position(), heroAt);
  if (_distance > kFollowDistance) {
    if (!_travel || !_travel->Supporter()) _travel.emplace(GetTransform());
    _travel->Play(heroAt + kBehindHero, _Speed);
    CrossFadeUnlessPlaying("Run");
  }
  if (_distance < kStopDistance) {
    if (_travel) StopBody();
    DropTravel();
    CrossFadeUnlessPlaying("Idle");
  }
  if (_distance > kTeleportDistance) {
    DropTravel();
    GetTransform().SetPosition(heroAt + kBehindHero);
    if (Animator* anim = _anim.TryGet()) anim->CrossFade("Idle", 0);
  }
}

void Pet::DropTravel() {
  if (!_travel) return;
  _travel->Clear();
  _travel.reset();
}

// Past its last corner the travel steers no more: the pet stands there until the next check.
void Pet::StopOnArrival() {
  if (!_travel) return;
  const NavMeshTravel3DSupporter* supporter = _travel->Supporter();
  if (supporter && supporter->_Traveling) return;
  StopBody();
  DropTravel();
}

void Pet::StopBody() {
  if (auto* body = GetComponent<Rigidbody3D>()) body->SetVelocity(Math::kZero);
}

void Pet::CrossFadeUnlessPlaying(const char* state) {
  if (!_anim) {
    if (Animator* found = GetEntity().GetComponentInChildren<Animator>())
      _anim = Handle<Animator>(*found);
  }
  Animator* anim = _anim.TryGet();
  if (anim && !anim->IsInState(state)) anim->CrossFade(state, 0);
}

VELMORA_REGISTER(Pet);

}  // namespace Velmora
