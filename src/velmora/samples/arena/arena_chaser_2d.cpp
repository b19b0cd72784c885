#include "velmora/samples/arena/arena_chaser_2d.h"

#include <cmath>

#include "velmora/combat/character/base_character.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(ArenaChaser2D);

void ArenaChaser2D::Describe(TypeBuilder<ArenaChaser2D>& t) {
  t.Field("_Target", &ArenaChaser2D::_Target)
      .Field("_Claw", &ArenaChaser2D::_Claw)
      .Field("_Speed", &ArenaChaser2D::_Speed)
      .Field("_Reach", &ArenaChaser2D::_Reach)
      .Field("_AttackInterval", &ArenaChaser2D::_AttackInterval)
      .Field("_KnockBack", &ArenaChaser2D::_KnockBack)
      .Field("_Score", &ArenaChaser2D::_Score)
      .Field("_Points", &ArenaChaser2D::_Points)
      .RunTime("_tang", &ArenaChaser2D::_tang)
      .RunTime("_attached", &ArenaChaser2D::_attached);
}

void ArenaChaser2D::OnFirstFrame() {
  // Callbacks stay attached for the component's life, so once.
  if (_attached) return;
  auto* character = GetEntity().GetComponent<BaseCharacter>();
  if (!character) throw MissingReference("a character on " + GetEntity().Path());
  character->OnDamageAction.Add(this, &ArenaChaser2D::Hit);
  character->OnDieAction.Add(this, &ArenaChaser2D::Died);
  _attached = true;
}

void ArenaChaser2D::OnFrame() {
  const Entity* target = _Target.TryGet();
  if (!target || !target->ActiveInHierarchy()) return;
  Transform& self = GetTransform();
  const Vector3 at = self.Position();
  const float dx = target->GetTransform().Position().x - at.x;
  const Vector3 scale = self.LocalScale();
  // The goblin is drawn facing left.
  if (dx != 0) self.SetLocalScale({(dx < 0 ? 1.f : -1.f) * std::abs(scale.x), scale.y, scale.z});
  if (std::abs(dx) > _Reach) {
    const float step = std::min(std::abs(dx) - _Reach, _Speed * GetTime().DeltaTime());
    self.SetPosition({at.x + (dx > 0 ? step : -step), at.y, at.z});
    return;
  }
  _tang += GetTime().DeltaTime();
  if (_tang < _AttackInterval) return;
  _tang = 0;
  PoolManager::_Instance->NewPoolObject(*_Claw, target->GetTransform().Position());
}

void ArenaChaser2D::Hit() {
  const Entity* target = _Target.TryGet();
  if (!target) return;
  Transform& self = GetTransform();
  const Vector3 at = self.Position();
  const float away = at.x < target->GetTransform().Position().x ? -_KnockBack : _KnockBack;
  self.SetPosition({at.x + away, at.y, at.z});
  _tang = 0;  // a hit spoils its swing
}

void ArenaChaser2D::Died() { _Score.SetValue(_Score.Value() + _Points); }

}  // namespace Velmora
