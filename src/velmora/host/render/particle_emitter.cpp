/*
 * Simulates and draws particles that live in world space. Each late frame Advance ages and moves
 * the living ones, removes the expired, and then, while playing, turns the emission rate into a
 * whole number of new ones through Emit. Play and outside callers use Emit as well, so the
 * particle limit holds for bursts too. Collect only reads the particles and draws each as a square
 * facing the camera, with size and colour taken from its age.
 */
#include "velmora/host/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& t) {
  t.Field("playOnEnable", &ParticleEmitter::playOnEnable)
      .Field("loop", &ParticleEmitter::loop)
      .Field("duration", &ParticleEmitter::duration)
      .Field("emissionRate", &ParticleEmitter::emissionRate)
      .Field("burst", &ParticleEmitter::burst)
      .Field("lifetime", &ParticleEmitter::lifetime)
      .Field("speed", &ParticleEmitter::speed)
      .Field("spreadAngle", &ParticleEmitter::spreadAngle)
      .Field("startSize", &ParticleEmitter::startSize)
      .Field("endSize", &ParticleEmitter::endSize)
      .Field("startColor", &ParticleEmitter::startColor)
      .Field("endColor", &ParticleEmitter::endColor)
      .Field("gravity", &ParticleEmitter::gravity)
      .Field("maxParticles", &ParticleEmitter::maxParticles)
      .Field("sprite", &ParticleEmitter::sprite)
      .Field("seed", &ParticleEmitter::seed);
  t.Operation("Play", &ParticleEmitter::Play).Operation("Emit", &ParticleEmitter::Emit);
}

namespace {

// A soft round dot for particles without a sprite.
const Texture& Dot() {
  // Built once, on first use, and shared by the emitters that have no sprite.
  static const std::shared_ptr<Texture> dot = [] {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Alpha is full up to a third of the radius and then falls to 0 at the edge: at r = 0.6 it
        // is 0.4 * 1.5 = 0.6.
        t->SetPixel(x, y, {1, 1, 1, std::clamp((1.f - r) * 1.5f, 0.f, 1.f)});
      }
    }
    return t;
  }();
  return *dot;
}

}  // namespace

std::mt19937& ParticleEmitter::Engine() {
  if (!seeded_) {
    // A seed other than 0 repeats the same sequence on each run; 0 mixes in the object's index so
    // that emitters differ. This happens once, at the first random number, so a later change of
    // seed has no effect and Play does not restart the sequence.
    engine_.seed(seed != 0 ? static_cast<uint32_t>(seed) : 0x9e3779b9u ^ Id().index);
    seeded_ = true;
  }
  return engine_;
}

float ParticleEmitter::Uniform(float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(Engine());
}

void ParticleEmitter::Play() {
  // Restarts the clock and forgets any fraction of a particle still owed, but particles already in
  // the air stay.
  playing_ = true;
  playTime_ = 0;
  emitDebt_ = 0;
  Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
  const Transform& t = GetTransform();
  const Vector3 origin = t.Position();
  const Quaternion rotation = t.Rotation();
  const float spread = std::clamp(spreadAngle, 0.f, 180.f) * std::numbers::pi_v<float> / 180.f;
  // Particles beyond the limit are dropped, not postponed, and a negative count adds none.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // A direction in the cone: uniform over the cap's area around forward.
    const float cosTheta = Uniform(std::cos(spread), 1.f);
    const float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    const float phi = Uniform(0.f, 2 * std::numbers::pi_v<float>);
    const Vector3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    // Position and velocity are stored in world space and lifetime is copied, so moving the entity
    // or editing its fields later does not alter the flight of particles already emitted.
    particles_.push_back({origin, Math::Rotate(rotation, local) * speed, 0.f, lifetime});
  }
}

void ParticleEmitter::Advance(float delta) {
  for (Particle& p : particles_) {
    p.age += delta;
    // Velocity is updated before position, so gravity already counts in this step: from rest, with
    // gravity -10 and delta 0.1, velocity becomes -1 and the particle moves -0.1.
    p.velocity += gravity * delta;
    p.position += p.velocity * delta;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Moving and expiring come before this test, so particles fly on to their end after emission
  // stops. Emission comes last, so new ones take their first step on the next frame.
  if (!playing_) return;
  playTime_ += delta;
  // The frame that reaches the duration emits nothing; a looping emitter ignores the duration.
  if (!loop && playTime_ >= duration) {
    playing_ = false;
    return;
  }
  // The fraction is carried over so that slow rates still emit at short frames: rate 10 with delta
  // 0.25 owes 2.5, emits 2 and keeps 0.5, and the next frame emits 3.
  emitDebt_ += std::max(emissionRate, 0.f) * delta;
  const int whole = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(whole);
  Emit(whole);
}

void ParticleEmitter::OnEnable() {
  RenderComponent::OnEnable();
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  RenderComponent::OnDisable();
  // Clearing as well as stopping means that an emitter enabled again does not show particles from
  // before.
  Stop(true);
}

void ParticleEmitter::OnLateFrame() { Advance(GetTime().DeltaTime()); }

void ParticleEmitter::Collect(WorldPass& pass) const {
  const Texture* texture = sprite ? sprite->GetTexture().get() : &Dot();
  const Vector2 uv0 = sprite ? sprite->UvMin() : Vector2{0, 0};
  const Vector2 uv1 = sprite ? sprite->UvMax() : Vector2{1, 1};
  const Vector3 right = pass.CameraRight(), up = pass.CameraUp();
  for (const Particle& p : particles_) {
    // A lifetime of 0 would divide by zero, so such a particle is drawn in its end state.
    const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1.f;
    const float half = (startSize + (endSize - startSize) * t) * 0.5f;
    const Color c = Color::Lerp(startColor, endColor, t);
    Vector2 screen;
    float depth = 0;
    // Only the depth of the centre is used: both triangles share it, so the square is sorted as
    // one. A particle whose centre does not project is skipped.
    if (!pass.ToScreen(p.position, screen, depth)) continue;
    // Corners are offset along the camera's right and up axes, which keeps the square facing the
    // viewer whatever the entity's rotation.
    const WorldVertex a{p.position - right * half - up * half, c, {uv0.x, uv0.y}};
    const WorldVertex b{p.position + right * half - up * half, c, {uv1.x, uv0.y}};
    const WorldVertex d{p.position + right * half + up * half, c, {uv1.x, uv1.y}};
    const WorldVertex e{p.position - right * half + up * half, c, {uv0.x, uv1.y}};
    pass.AddTriangle(texture, a, b, d, Key(), false, depth);
    pass.AddTriangle(texture, a, d, e, Key(), false, depth);
  }
}

bool ParticleEmitter::WorldBounds(Bounds& out) const {
  // The place particles start from, with room for how far they can go.
  const float reach = std::abs(speed) * lifetime + std::max(startSize, endSize) +
                      0.5f * Math::Magnitude(gravity) * lifetime * lifetime;
  // The reach adds flight at full speed, the larger size and the fall under gravity: speed 2,
  // lifetime 3, size 0.1 and gravity 10 give 6 + 0.1 + 45 = 51.1 on each axis.
  out = Bounds{GetTransform().Position(), Vector3{reach, reach, reach}};
  return true;
}

VELMORA_REGISTER(ParticleEmitter);

}  // namespace Velmora
