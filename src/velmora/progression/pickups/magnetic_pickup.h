#pragma once
// What coins and health potions share: while on screen, a hero closer than five units draws the
// pickup in. It stops colliding, lifts off and flies towards a point ten units above the hero over
// one second, then bursts into its effect, plays its sound, gives what it holds and goes back to
// the pool. A reused pickup is fresh again. A hero gone during the flight leaves the pickup where
// it is until the burst; what it holds is then given to nobody (a coin still counts).
#include <cstdint>
#include <memory>

#include "velmora/core/timing/wait.h"
#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class MagneticPickup : public Component {
  VELMORA_OBJECT(MagneticPickup, Component)
  static void Describe(TypeBuilder<MagneticPickup>& t);

 public:
  static constexpr float kReach = 5;
  static constexpr float kFlightTime = 1;
  static constexpr float kLiftAboveHero = 10;

  bool _isScreen = false;    // run time: seen by some camera
  Handle<Entity> _Particle;  // template of the burst
  std::shared_ptr<AudioClip> _Sound;
  bool _procces = false;  // run time: being collected

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnBecameVisible() override { _isScreen = true; }
  void OnBecameInvisible() override { _isScreen = false; }

  // What the pickup gives at the end of its flight; `hero` may be null.
  virtual void Give(Entity* hero) = 0;

 private:
  uint32_t _flight = 0;  // which flight a timer belongs to, as the pickup is reused
  // The current flight's timer and hero, kept here so its listeners hold only the flight number
  // (small enough for a listener to keep without allocating).
  Wait _flightWait;
  Handle<Entity> _flightTarget;
  void StartFlight(Entity& hero);
  void Burst(uint32_t flight, Handle<Entity> hero);
};

// Adds one to the player's coins.
class Coin : public MagneticPickup {
  VELMORA_OBJECT(Coin, MagneticPickup)
  static void Describe(TypeBuilder<Coin>& t) {
    t.Needs("GameManager", "to count the coin in the player record");
  }

 protected:
  void Give(Entity* hero) override;
};

// Heals the hero by 20 through its IHealable.
class HealthPostion : public MagneticPickup {
  VELMORA_OBJECT(HealthPostion, MagneticPickup)
  static void Describe(TypeBuilder<HealthPostion>& t) {
    t.Needs("EnemyManagerUi", "to show the amount it heals");
  }

  static constexpr float kHeal = 20;

 protected:
  void Give(Entity* hero) override;
};

}  // namespace Velmora
