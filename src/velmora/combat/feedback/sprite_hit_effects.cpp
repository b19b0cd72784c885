#include "velmora/combat/feedback/sprite_hit_effects.h"

#include "velmora/combat/feedback/character_on_entity.h"
#include "velmora/core/timing/wait.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/entity.h"
#include "velmora/presentation2d/sprites/sprite_flash.h"

namespace Velmora {

namespace {

constexpr Color kSpriteHitRed{1, 0, 0, 1};

}  // namespace

void DamageHitEffect2D::Describe(TypeBuilder<DamageHitEffect2D>& t) {
  t.RunTime("_renderer", &DamageHitEffect2D::_renderer);
}

void DamageHitEffect2D::OnCreate() {
  BaseCharacter& character = FeedbackCharacter(*this);
  if (SpriteRenderer* renderer = GetEntity().GetComponent<SpriteRenderer>()) {
    _renderer = Handle<SpriteRenderer>(*renderer);
  }
  character.OnDamageAction.Add(this, &DamageHitEffect2D::Flash);
}

void DamageHitEffect2D::Flash() {
  BeginSpriteFlash(*_renderer, kSpriteHitRed);
  Wait restore(GetWorld(), kFlashTime);
  restore.OnTimeOutAction().Add(
      [this] {
        if (SpriteRenderer* renderer = _renderer.TryGet()) EndSpriteFlash(*renderer);
      },
      this);
}

void DamageHitEffect2DAdvance::Describe(TypeBuilder<DamageHitEffect2DAdvance>& t) {
  t.Field("_renderer", &DamageHitEffect2DAdvance::_renderer)
      .RunTime("_start", &DamageHitEffect2DAdvance::_start)
      .RunTime("_tang", &DamageHitEffect2DAdvance::_tang);
}

void DamageHitEffect2DAdvance::OnCreate() {
  FeedbackCharacter(*this).OnDamageAction.Add(this, &DamageHitEffect2DAdvance::Flash);
}

void DamageHitEffect2DAdvance::Flash() {
  if (_start) return;
  for (const Handle<SpriteRenderer>& renderer : _renderer)
    BeginSpriteFlash(*renderer, kSpriteHitRed);
  _start = true;
}

void DamageHitEffect2DAdvance::OnFrame() {
  if (!_start) return;
  _tang += GetTime().DeltaTime();
  if (_tang <= kFlashTime) return;
  _tang = 0;
  _start = false;
  for (const Handle<SpriteRenderer>& renderer : _renderer) EndSpriteFlash(*renderer);
}

VELMORA_REGISTER(DamageHitEffect2D);
VELMORA_REGISTER(DamageHitEffect2DAdvance);

}  // namespace Velmora
