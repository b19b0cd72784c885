/*
 * Runs a pooled pickup through its life: enabled, drawn in, burst, disabled. OnFrame waits for a
 * hero in reach and starts a timer whose listeners move the pickup and finally burst it, with the
 * subclass's Give deciding the reward. Because the same object is reused, `_flight` numbers each
 * life and flight, and listeners carrying an old number do nothing.
 */
#include "velmora/progression/pickups/magnetic_pickup.h"

#include "velmora/audio/sound_manager.h"
#include "velmora/combat/character/combat_sides.h"
#include "velmora/core/game/current_hero.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void MagneticPickup::Describe(TypeBuilder<MagneticPickup>& t) {
  t.RunTime("_isScreen", &MagneticPickup::_isScreen)
      .Field("_Particle", &MagneticPickup::_Particle)
      .Field("_Sound", &MagneticPickup::_Sound)
      .RunTime("_procces", &MagneticPickup::_procces);
}

void MagneticPickup::OnEnable() {
  // Undoes what StartFlight changed, since a reused pickup comes back with its collider off and
  // its body kinematic.
  if (Rigidbody3D* body = GetComponent<Rigidbody3D>()) body->SetKinematic(false);
  if (BoxCollider3D* box = GetComponent<BoxCollider3D>()) box->SetEnabled(true);
  _procces = false;
  ++_flight;  // a timer of an earlier life no longer acts on this one
}

void MagneticPickup::OnFrame() {
  if (!_isScreen || _procces) return;
  Entity* hero = CurrentHero();
  if (!hero) return;
  const float distance = Math::Distance(hero->GetTransform().Position(), GetTransform().Position());
  if (distance < kReach) StartFlight(*hero);
}

void MagneticPickup::StartFlight(Entity& hero) {
  if (BoxCollider3D* box = GetComponent<BoxCollider3D>()) box->SetEnabled(false);
  // Kinematic, so that gravity and forces don't compete with the positions set during the flight.
  if (Rigidbody3D* body = GetComponent<Rigidbody3D>()) body->SetKinematic(true);
  // Keeps OnFrame from starting a second flight; it stays set through the burst until the next
  // OnEnable.
  _procces = true;
  const uint32_t flight = _flight;
  _flightTarget = Handle<Entity>(hero);
  _flightWait = Wait(kFlightTime);
  _flightWait.OnWaitAction().Add(
      [this, flight] {
        const Entity* to = _flightTarget.TryGet();
        if (flight != _flight || !to) return;
        const Vector3 goal = to->GetTransform().Position() + Vector3{0, kLiftAboveHero, 0};
        // Starts from the present position, not the take-off point, so each update covers a share
        // of what is left: with Tang() at 0.5, 8 units become 4. The goal is recomputed each time
        // and so follows a moving hero.
        GetTransform().SetPosition(Math::Lerp(GetTransform().Position(), goal, _flightWait.Tang()));
      },
      this);
  _flightWait.OnTimeOutAction().Add(
      [this, flight] {
        if (flight == _flight) Burst(flight, _flightTarget);
      },
      this);
}

void MagneticPickup::Burst(uint32_t flight, Handle<Entity> hero) {
  if (flight != _flight || !_procces) return;
  // If flight 4 bursts, the number becomes 5 and the next OnEnable makes it 6, so a late listener
  // still holding 4 is turned away.
  ++_flight;  // one burst per flight, even when something below fails
  // Back to the pool whatever happens below, so a failing heal or sound cannot keep the pickup
  // hanging in the air.
  struct BackToPool {
    Entity& pickup;
    ~BackToPool() { pickup.SetActive(false); }
  } backToPool{GetEntity()};
  const Vector3 at = GetTransform().Position();
  if (const Entity* effect = _Particle.TryGet()) PoolManager::_Instance->NewPoolObject(*effect, at);
  if (_Sound) SoundManager::_Instance->PlaySound(_Sound, GetEntity());
  Give(hero.TryGet());
}

// Ignores the hero, so the coin counts even when the hero is gone.
void Coin::Give(Entity*) { GameManager::_Instance->_Data._Coin += 1; }

void HealthPostion::Give(Entity* hero) {
  if (!hero) return;
  if (IHealable* healable = hero->GetComponent<IHealable>()) healable->Heal(kHeal);
}

VELMORA_REGISTER(Coin);
VELMORA_REGISTER(HealthPostion);

}  // namespace Velmora
