/*
 * Moves, turns and scales an entity over time. The position and rotation components keep their own
 * clock: Play starts it, and OnFrame advances it, samples the curve and writes an offset from a
 * recorded start. The scale effects leave the timing to a Wait, whose callbacks write the scale.
 * The original scale has to be recorded before an effect changes it, since it is the target to
 * return to.
 */
#include "velmora/core/utilities/procedural_animations.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/core/time.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {
// Advances a clamped clock; returns the curve position and whether the run ended.
float Advance(float& currentTime, float length, float delta, bool& ended) {
  // Clamping makes the last step land exactly on the end: with length 2, a clock at 1.9 and a
  // delta of 0.3 give 2, so p is 1 and the run ends.
  currentTime = Math::Clamp(currentTime + delta, 0, length);
  // A zero length would divide 0 by 0; it gives p 0, and the run ends on the same call.
  const float p = length == 0 ? 0.f : Math::Clamp01(currentTime / length);
  ended = currentTime >= length;
  return p;
}

// The appear growth: from zero to the recorded scale in half a second.
void Grow(Component& c, Vector3 target) {
  Wait grow(0.5f);
  Handle<Entity> e(c.GetEntity());
  grow.OnWaitAction().Add(
      [grow, e, target] {
        Transform& tr = e->GetTransform();
        // Blends from the current scale, not from zero, so growth runs ahead of linear: towards 1,
        // progress 0.5 gives 0.5, then progress 0.6 gives 0.5 + 0.5 x 0.6 = 0.8.
        tr.SetLocalScale(Math::Lerp(tr.LocalScale(), target, grow.Tang()));
      },
      &c);
}
}  // namespace

void LocalPositionAnimation::Describe(TypeBuilder<LocalPositionAnimation>& t) {
  t.Field("_StartOnEnable", &LocalPositionAnimation::_StartOnEnable)
      .Field("_IsLoop", &LocalPositionAnimation::_IsLoop)
      .Field("_StartPosIsZero", &LocalPositionAnimation::_StartPosIsZero)
      .Field("_Value", &LocalPositionAnimation::_Value)
      .Field("_Time", &LocalPositionAnimation::_Time)
      .Field("_Curve", &LocalPositionAnimation::_Curve)
      .RunTime("_startPos", &LocalPositionAnimation::_startPos)
      .RunTime("_playing", &LocalPositionAnimation::_playing)
      .RunTime("_currentTime", &LocalPositionAnimation::_currentTime);
  t.Operation("Play", &LocalPositionAnimation::Play);
}
void LocalPositionAnimation::Play() {
  if (_playing) return;
  _playing = true;
  _currentTime = 0;
}
void LocalPositionAnimation::OnFirstFrame() {
  _startPos = _StartPosIsZero ? Vector3{0, 0, 0} : GetTransform().LocalPosition();
}
void LocalPositionAnimation::OnEnable() {
  if (!_StartOnEnable) return;
  // Taken again at each enable, so a run started here begins where the entity now stands.
  _startPos = _StartPosIsZero ? Vector3{0, 0, 0} : GetTransform().LocalPosition();
  Play();
}
void LocalPositionAnimation::OnFrame() {
  if (!_playing) return;
  bool ended = false;
  const float p = Advance(_currentTime, _Time.Value(), GetTime().DeltaTime(), ended);
  // Computed from the fixed start, so steps do not accumulate error, and written before the end
  // check, so the final curve value is applied.
  GetTransform().SetLocalPosition(_startPos + _Value.Value() * _Curve.Evaluate(p));
  if (!ended) return;
  // Has to be cleared before Play, which returns at once while it is set and would leave the clock
  // at its end.
  _playing = false;
  if (_IsLoop) Play();
}

void LocalRotationAnimation::Describe(TypeBuilder<LocalRotationAnimation>& t) {
  t.Field("_StartOnEnable", &LocalRotationAnimation::_StartOnEnable)
      .Field("_Loop", &LocalRotationAnimation::_Loop)
      .Field("_Value", &LocalRotationAnimation::_Value)
      .Field("_Time", &LocalRotationAnimation::_Time)
      .Field("_Curve", &LocalRotationAnimation::_Curve)
      .RunTime("_startRot", &LocalRotationAnimation::_startRot)
      .RunTime("_playing", &LocalRotationAnimation::_playing)
      .RunTime("_currentTime", &LocalRotationAnimation::_currentTime);
  t.Operation("Play", &LocalRotationAnimation::Play);
}
void LocalRotationAnimation::Play() {
  if (_playing) return;
  _playing = true;
  _currentTime = 0;
}
void LocalRotationAnimation::OnFirstFrame() { _startRot = GetTransform().LocalRotation(); }
void LocalRotationAnimation::OnEnable() {
  if (_StartOnEnable) Play();
}
void LocalRotationAnimation::OnFrame() {
  if (!_playing) return;
  bool ended = false;
  const float p = Advance(_currentTime, _Time.Value(), GetTime().DeltaTime(), ended);
  GetTransform().SetLocalRotation(_startRot * Math::Euler(_Value.Value() * _Curve.Evaluate(p)));
  if (!ended) return;
  _playing = false;
  if (_Loop) Play();
}

void LocalScaleSquashAndStretchAnimation::Describe(
    TypeBuilder<LocalScaleSquashAndStretchAnimation>& t) {
  t.Field("_Time", &LocalScaleSquashAndStretchAnimation::_Time)
      .Field("_Value", &LocalScaleSquashAndStretchAnimation::_Value)
      .RunTime("_originalScale", &LocalScaleSquashAndStretchAnimation::_originalScale);
  t.Operation("SquashAndStretch", &LocalScaleSquashAndStretchAnimation::SquashAndStretch);
}
void LocalScaleSquashAndStretchAnimation::AfterCreated() {
  CommenEvents::AfterCreated();
  _OnAllAction.Add([this] { SquashAndStretch(); }, this);
  _originalScale = GetTransform().LocalScale();
}
void LocalScaleSquashAndStretchAnimation::SquashAndStretch() {
  Wait squash(_Time);
  const Vector3 o = _originalScale;
  const float v = _Value;
  squash.OnWaitAction().Add(
      [this, squash, o, v] {
        Transform& tr = GetTransform();
        const Vector3 s = tr.LocalScale();
        const float p = squash.Tang();
        float x, y;
        // With o.x and o.y at 1 and v at 0.1, p 0.165 gives f 0.5, so x is 1.05 and y 0.95.
        if (p < 0.33f) {
          const float f = Math::InverseLerp(0, 0.33f, p);
          x = Math::Lerp(o.x, o.x + o.x * v, f);
          y = Math::Lerp(o.y, o.y - o.y * v, f);
        } else if (p < 0.66f) {
          const float f = Math::InverseLerp(0.33f, 0.66f, p);
          // From here on the blend starts at the scale the previous step left, so the phases join
          // without a jump.
          x = Math::Lerp(s.x, o.x - o.x * v, f);
          y = Math::Lerp(s.y, o.y + o.y * v, f);
        } else {
          const float f = Math::InverseLerp(0.66f, 1.f, p);
          x = Math::Lerp(s.x, o.x, f);
          y = Math::Lerp(s.y, o.y, f);
        }
        tr.SetLocalScale({x, y, s.z});
      },
      this);
  // The last step may stop short of p 1, so the exact original is put back at time-out.
  squash.OnTimeOutAction().Add([this, o] { GetTransform().SetLocalScale(o); }, this);
}

void ObjectAppearScaleEffect::Describe(TypeBuilder<ObjectAppearScaleEffect>& t) {
  t.RunTime("_originalScale", &ObjectAppearScaleEffect::_originalScale);
}
// Has to run before OnEnable zeroes the scale, or zero would be recorded as the target.
void ObjectAppearScaleEffect::OnCreate() { _originalScale = GetTransform().LocalScale(); }
void ObjectAppearScaleEffect::OnEnable() {
  GetTransform().SetLocalScale({0, 0, 0});
  Grow(*this, _originalScale);
}

void ObjectAppearScaleEffectOffset::Describe(TypeBuilder<ObjectAppearScaleEffectOffset>& t) {
  t.RunTime("_delayMax", &ObjectAppearScaleEffectOffset::_delayMax)
      .RunTime("_originalScale", &ObjectAppearScaleEffectOffset::_originalScale);
}
void ObjectAppearScaleEffectOffset::OnCreate() {
  // Index 0 waits 0.1 seconds and index 2 waits 0.3; later reordering does not change the delay.
  _delayMax = static_cast<float>(GetEntity().SiblingIndex() + 1) * 0.1f;
  _originalScale = GetTransform().LocalScale();
}
void ObjectAppearScaleEffectOffset::OnEnable() {
  // Zeroed before the delay, so the entity does not show at full size while it waits.
  GetTransform().SetLocalScale({0, 0, 0});
  Wait delay(_delayMax);
  delay.OnTimeOutAction().Add([this] { Grow(*this, _originalScale); }, this);
}

VELMORA_REGISTER(LocalPositionAnimation);
VELMORA_REGISTER(LocalRotationAnimation);
VELMORA_REGISTER(LocalScaleSquashAndStretchAnimation);
VELMORA_REGISTER(ObjectAppearScaleEffect);
VELMORA_REGISTER(ObjectAppearScaleEffectOffset);
VELMORA_REGISTER(TransformActions);
VELMORA_REGISTER(LocalScaleAnimation);

}  // namespace Velmora
