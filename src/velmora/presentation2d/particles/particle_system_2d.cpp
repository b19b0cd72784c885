#include "velmora/presentation2d/particles/particle_system_2d.h"

#include <cmath>

#include "velmora/core/events/character_signals.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

void ParticleSystem2D::Describe(TypeBuilder<ParticleSystem2D>& t) {
  using P = ParticleSystem2D;
  t.Field("_EmitOnStart", &P::_EmitOnStart)
      .Field("_EmitOnEnable", &P::_EmitOnEnable)
      .Field("_EmitOnDisable", &P::_EmitOnDisable)
      .Field("_AwkeOnDistroy", &P::_AwkeOnDistroy)
      .Field("_EmitOnDamage", &P::_EmitOnDamage)
      .Field("_EmitOnDie", &P::_EmitOnDie)
      .Field("_EmitOnVolumeEnter2D", &P::_EmitOnVolumeEnter2D)
      .Field("_EmitOnVolumeExit2D", &P::_EmitOnVolumeExit2D)
      .Field("Loop", &P::Loop)
      .Field("MaxRepeatCount", &P::MaxRepeatCount)
      .Field("RepeatInterval", &P::RepeatInterval)
      .Field("Delay", &P::Delay)
      .Field("_LifeTime", &P::_LifeTime)
      .Field("_ParticleCount", &P::_ParticleCount)
      .Field("_Volume", &P::_Volume)
      .Field("_ReturenVelocityMode", &P::_ReturenVelocityMode)
      .Field("_StartVelocity", &P::_StartVelocity)
      .Field("_StartRandomVelocity", &P::_StartRandomVelocity)
      .Field("_StartRandomVelocityValues", &P::_StartRandomVelocityValues)
      .Field("_VelocityCurveOverLifeTime", &P::_VelocityCurveOverLifeTime)
      .Field("_StartDirectionValue", &P::_StartDirectionValue)
      .Field("_StartRandomDirection", &P::_StartRandomDirection)
      .Field("_StartRotationValue", &P::_StartRotationValue)
      .Field("_RandomStartRotation", &P::_RandomStartRotation)
      .Field("_RotateOverLifeTimeValue", &P::_RotateOverLifeTimeValue)
      .Field("_RotationCurveOverLifeTime", &P::_RotationCurveOverLifeTime)
      .Field("_StartScaleValue", &P::_StartScaleValue)
      .Field("_RandomStartScale", &P::_RandomStartScale)
      .Field("_RandomStartScaleValue", &P::_RandomStartScaleValue)
      .Field("_ScaleCurveOverLifeTime", &P::_ScaleCurveOverLifeTime)
      .Field("_SortingLayer", &P::_SortingLayer)
      .Field("_SortingOrder", &P::_SortingOrder)
      .Field("_Sprites", &P::_Sprites)
      .RunTime("IsStart", &P::IsStart)
      .RunTime("delayTang", &P::delayTang)
      .RunTime("intervalTang", &P::intervalTang)
      .RunTime("currentRepeatCount", &P::currentRepeatCount);
  t.Operation("StartEmitor", &P::StartEmitor).Operation("StopEmiter", &P::StopEmiter);
}

void ParticleSystem2D::StopEmiter() {
  delayTang = 0;
  IsStart = false;
  currentRepeatCount = 0;
  _startedAtDeath = false;
}

void ParticleSystem2D::OnFirstFrame() {
  if (_EmitOnStart) StartEmitor();
  ICharacterSignals* character = GetComponent<ICharacterSignals>();
  if (!character) return;
  if (_EmitOnDamage) character->DamageSignal().Add([this] { StartEmitor(); }, this);
  if (_EmitOnDie) {
    character->DeathSignal().Add(
        [this] {
          StartEmitor();
          _startedAtDeath = true;
        },
        this);
  }
}
void ParticleSystem2D::OnEnable() {
  if (_EmitOnEnable) StartEmitor();
}
void ParticleSystem2D::OnDisable() {
  if (_EmitOnDisable) Emit();
  if (_startedAtDeath && IsStart) {
    Emit();
    StopEmiter();
  }
}
void ParticleSystem2D::OnDestroy() {
  if (_AwkeOnDistroy) Emit();
}
void ParticleSystem2D::OnTriggerEnter2D(Entity&) {
  if (_EmitOnVolumeEnter2D) StartEmitor();
}
void ParticleSystem2D::OnTriggerExit2D(Entity&) {
  if (_EmitOnVolumeExit2D) StartEmitor();
}

void ParticleSystem2D::OnFrame() {
  if (!IsStart) return;
  const float dt = GetTime().DeltaTime();
  if (delayTang != Delay) {
    delayTang = Math::Clamp(delayTang + dt, 0, Delay);
    return;
  }
  if (!Loop) {
    Emit();
    StopEmiter();
    return;
  }
  if (intervalTang == 0) {
    Emit();
    _startedAtDeath = false;  // its burst is out
    if (++currentRepeatCount == MaxRepeatCount) {
      StopEmiter();
      return;
    }
  }
  intervalTang = Math::Clamp(intervalTang + dt, 0, RepeatInterval);
  if (intervalTang >= RepeatInterval) intervalTang = 0;
}

void ParticleSystem2D::Emit() {
  if (_ParticleCount <= 0) return;
  Random& random = GetRandom();
  const Vector3 origin = GetTransform().Position();
  const int count = static_cast<int>(std::ceil(_ParticleCount));
  for (int i = 0; i < count; ++i) {
    Wait life(_LifeTime);
    Entity& particle = life.Object();
    particle.GetTransform().SetPosition(origin);
    auto& sprite = particle.AddComponent<SpriteRenderer>();
    sprite.sprite = At(_Sprites, random.Range(0, static_cast<int>(_Sprites.size())));
    sprite.sortingLayerName = _SortingLayer;
    sprite.sortingOrder = _SortingOrder;

    // Start points spread over a square that reaches _Volume to either side of the emitter.
    const Vector3 start =
        origin + Vector3{random.Range(-_Volume, _Volume), random.Range(-_Volume, _Volume), 0};
    particle.GetTransform().SetPosition(start);
    const float speed = _StartRandomVelocity ? random.Range(_StartRandomVelocityValues.x,
                                                            _StartRandomVelocityValues.y)
                                             : _StartVelocity;
    // The configured direction is not normalized, so its length multiplies the speed: (0, 2) moves
    // twice as far as (0, 1). A random direction is normalized below.
    Vector3 direction{_StartDirectionValue.x, _StartDirectionValue.y, 0};
    if (_StartRandomDirection) {
      direction = Math::Normalize(Vector3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), 0});
    }
    const float rotation =
        _RandomStartRotation ? static_cast<float>(random.Range(0, 360)) : _StartRotationValue;
    particle.GetTransform().SetLocalEulerAngles({0, 0, rotation});
    const float scale = _RandomStartScale
                            ? random.Range(_RandomStartScaleValue.x, _RandomStartScaleValue.y)
                            : _StartScaleValue;
    // Keeps the particle from showing at full size before its first tick applies the scale curve.
    particle.GetTransform().SetLocalScale({0, 0, 0});

    // The particle keeps its own copy of the settings: it outlives a destroyed emitter.
    struct Life {
      bool returning;
      AnimationCurve velocity, rotate, scale;
      float rotateValue;
    };
    // Shared so that copies of the callback use one set of curves. Later edits to the emitter
    // reach only particles emitted after them.
    auto settings = std::make_shared<Life>(Life{_ReturenVelocityMode, _VelocityCurveOverLifeTime,
                                                _RotationCurveOverLifeTime, _ScaleCurveOverLifeTime,
                                                _RotateOverLifeTimeValue});
    Handle<Entity> self(particle);
    Handle<SpriteRenderer> renderer(sprite);
    life.OnWaitAction().Add([life, self, renderer, settings, start, speed, direction, scale] {
      const float t = life.Tang();
      Transform& tr = self->GetTransform();
      const float a = settings->velocity.Evaluate(t) * speed;
      if (settings->returning) {
        // The offset is measured from the start point, so a curve that falls back to 0 brings the
        // particle home. With speed 3 and a curve value of 0.5 it is 1.5 units away along a unit
        // direction.
        tr.SetPosition(start + direction * a);
      } else {
        // Steps add up per tick, with no frame time involved: a step of 0.1 over 30 ticks covers 3
        // units. They follow the particle's own axes, so its start rotation and later turning
        // steer the path.
        tr.Translate(direction * a, Space::Self);
      }
      Color c = renderer->color;
      // Alpha is set from progress and ends at one half, replacing whatever alpha the renderer
      // had.
      c.a = 1 - t / 2;
      renderer->color = c;
      // The curve scales a turn in degrees per tick, so the angle accumulates, unlike the scale
      // below, which is recomputed from the start scale.
      tr.Rotate({0, 0, settings->rotate.Evaluate(t) * settings->rotateValue}, Space::Self);
      const float k = settings->scale.Evaluate(t) * scale;
      tr.SetLocalScale({k, k, 1});
    });
  }
}

VELMORA_REGISTER(ParticleSystem2D);

}  // namespace Velmora
