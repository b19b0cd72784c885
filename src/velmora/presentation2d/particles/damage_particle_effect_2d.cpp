/*
 * Emits sprite particles on the moments chosen by its flags and animates them from wait callbacks.
 * Emit gives each particle a timer, whose entity carries the sprite, and a fixed random direction.
 * The callback then derives position, alpha and scale from the timer's progress, while rotation
 * adds up tick by tick. Values are read through the emitter during flight, so changing its
 * distance, turn or end scale also affects particles already flying.
 */
#include "velmora/presentation2d/particles/damage_particle_effect_2d.h"

#include <cmath>

#include "velmora/core/events/character_signals.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void DamageParticleEffect2D::Describe(TypeBuilder<DamageParticleEffect2D>& t) {
  using D = DamageParticleEffect2D;
  t.Field("_EmitOnStart", &D::_EmitOnStart)
      .Field("_EmitOnEnable", &D::_EmitOnEnable)
      .Field("_EmitOnDisable", &D::_EmitOnDisable)
      .Field("_awkeOnDistroy", &D::_awkeOnDistroy)
      .Field("_EmitOnDamage", &D::_EmitOnDamage)
      .Field("_EmitOnDie", &D::_EmitOnDie)
      .Field("_EmitOnVolumeEnter", &D::_EmitOnVolumeEnter)
      .Field("_LifeTime", &D::_LifeTime)
      .Field("_ParticleCount", &D::_ParticleCount)
      .Field("_VelocityValue", &D::_VelocityValue)
      .Field("_RotateValue", &D::_RotateValue)
      .Field("_ScaleValue", &D::_ScaleValue)
      .Field("_SortingLayer", &D::_SortingLayer)
      .Field("_SortingOrder", &D::_SortingOrder)
      .Field("_Sprites", &D::_Sprites);
  t.Operation("Emit", &D::Emit);
}

void DamageParticleEffect2D::OnFirstFrame() {
  if (_EmitOnStart) Emit();
  // The damage and death flags are read once, here, so switching them later does not add or remove
  // a subscription. The other event flags are read when their event occurs.
  ICharacterSignals* character = GetComponent<ICharacterSignals>();
  if (!character) return;
  if (_EmitOnDamage) character->DamageSignal().Add([this] { Emit(); }, this);
  if (_EmitOnDie) character->DeathSignal().Add([this] { Emit(); }, this);
}
void DamageParticleEffect2D::OnEnable() {
  if (_EmitOnEnable) Emit();
}
void DamageParticleEffect2D::OnDisable() {
  if (_EmitOnDisable) Emit();
}
void DamageParticleEffect2D::OnDestroy() {
  if (_awkeOnDistroy) Emit();
}
void DamageParticleEffect2D::OnTriggerEnter2D(Entity&) {
  if (_EmitOnVolumeEnter) Emit();
}

void DamageParticleEffect2D::Emit() {
  if (_ParticleCount <= 0) return;
  Random& random = GetRandom();
  // A fractional count rounds up: 2.1 gives three particles.
  const int count = static_cast<int>(std::ceil(_ParticleCount));
  // The callback runs after Emit has returned, so it holds handles to the entities and components
  // it needs instead of the local references.
  Handle<Entity> emitter(GetEntity());
  Handle<DamageParticleEffect2D> self(*this);
  for (int i = 0; i < count; ++i) {
    Wait life(_LifeTime);
    Entity& particle = life.Object();
    particle.GetTransform().SetPosition(GetTransform().Position());
    auto& sprite = particle.AddComponent<SpriteRenderer>();
    sprite.sprite = At(_Sprites, random.Range(0, static_cast<int>(_Sprites.size())));
    sprite.sortingLayerName = _SortingLayer;
    sprite.sortingOrder = _SortingOrder;
    particle.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(random.Range(0, 360))});
    // Normalizing makes the travel distance depend on _VelocityValue and not on how far from zero
    // the random pair fell.
    const Vector3 d = Math::Normalize(Vector3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), 0});
    Handle<Entity> p(particle);
    Handle<SpriteRenderer> renderer(sprite);
    life.OnWaitAction().Add([life, p, renderer, emitter, self, d] {
      const float t = life.Tang();
      const Vector3 e = emitter->GetTransform().Position();
      Transform& tr = p->GetTransform();
      // Both ends of the path are rebuilt from the emitter's current position, which is what
      // carries the particles along with it.
      tr.SetPosition(Math::Lerp(e, e + d * self->_VelocityValue, t));
      Color c = renderer->color;
      c.a = 1 - t / 2;
      renderer->color = c;
      // This turn is added on each tick, so the total angle depends on the number of ticks. It
      // does not bend the path, because the position is set separately.
      tr.Rotate({0, 0, self->_RotateValue}, Space::Self);
      const float s = self->_ScaleValue;
      // With _ScaleValue 3, halfway through the life the x and y scales are 2 and the alpha is
      // 0.75.
      tr.SetLocalScale(Math::Lerp(Vector3{1, 1, 1}, Vector3{s, s, 1}, t));
    });
  }
}

VELMORA_REGISTER(DamageParticleEffect2D);

}  // namespace Velmora
