#pragma once
// Simple particles: points sent out from the entity in a cone around its forward axis, living for
// a while, growing or shrinking and fading between two colours, drawn as camera-facing squares
// (soft dots without a sprite). Its random numbers are its own, so effects never shift the game's
// shared random sequence.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "velmora/host/render/render_component.h"
#include "velmora/host/render/sprite.h"

namespace Velmora {

class ParticleEmitter : public RenderComponent {
  VELMORA_OBJECT(ParticleEmitter, RenderComponent)

  bool playOnEnable = true;
  bool loop = true;
  float duration = 5;       // seconds of emission per play, unless looping
  float emissionRate = 10;  // particles per second while playing
  int burst = 0;            // particles sent out at once when play starts
  float lifetime = 1;       // seconds
  float speed = 2;          // units per second
  float spreadAngle = 25;   // degrees around forward; 180 sends them everywhere
  float startSize = 0.2f;   // world units
  float endSize = 0.2f;
  Color startColor = Color::White();
  Color endColor = {1, 1, 1, 0};
  Vector3 gravity{0, 0, 0};  // acceleration, units per second squared
  int maxParticles = 500;
  std::shared_ptr<Sprite> sprite;
  int seed = 0;  // 0: one taken from the emitter's identity

  void Play();
  // Stops emitting; particles already out live on unless `clear`.
  void Stop(bool clear = false);
  void Emit(int count);
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }
  // Emitting, or particles still out.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Moves the particles on by `delta` seconds (the late-frame hook does it with the frame time).
  void Advance(float delta);

  void Collect(WorldPass& pass) const override;
  bool WorldBounds(Bounds& out) const override;

  static void Describe(TypeBuilder<ParticleEmitter>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
  };
  std::mt19937& Engine();
  float Uniform(float lo, float hi);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0;
  float emitDebt_ = 0;  // fraction of a particle owed by the rate
  std::mt19937 engine_;
  bool seeded_ = false;
};

}  // namespace Velmora
